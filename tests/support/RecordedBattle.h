#pragma once

#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Replay.h"
#include "save/Recording.h"
#include "sim/Command.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// Battles played and recorded for the tests of recordings, replays and the
// records screen.

// Frame times as the game measures them: whole microseconds, jittering around 60 frames a second.
inline double frameTimeOf(int frame) { return sf::microseconds(16600 + (frame * 37) % 150).asSeconds(); }

// A free, dry tile of plain ground next to the altar, where a turret may stand.
inline sf::Vector2i freeTileNearAltar(const Game& game, sf::Vector2i after = {-1, -1}) {
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y) {
            const int kind = game.battle->world->map[x][y];
            if (sf::Vector2i(x, y) == after || game.battle->world->getEntity(x, y) != nullptr) continue;
            if (kind != Water && kind != CrystalDeposit && kind != TreeGround) return {x, y};
        }
    return {-1, -1};
}

// The first `frames` frames of a battle on a new island of the seed, played on
// a game without a window and recorded as the game records them: a turret is
// bought by the altar in the tenth frame, then the monsters come. The end is
// what the battle had come to after the last frame.
inline Recording recordedBattle(int frames, unsigned seed, int difficulty) {
    Game game(Game::WithoutWindow{});
    game.battle->world->createNewWorld(seed);
    game.battle->world->difficulty = difficulty;
    game.gameState = InGame;
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(*game.battle);
    for (int i = 0; i < frames; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 10) {
            const sf::Vector2i tile = freeTileNearAltar(game);
            frame.commands = {{Command::Kind::OpenBar, tile}, Command::build("turret", tile)};
        }
        for (const Command& command : frame.commands) game.apply(command);
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(*game.battle);
    return recording;
}
