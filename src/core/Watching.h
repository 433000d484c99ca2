#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/Replay.h"
#include "hud/Feedback.h"
#include "render/DrawList.h"
#include "sim/Battle.h"

class AssetManager;
class Game;

// A recorded battle being watched on the game's screen. It plays on an island
// of its own, with its own generator and counters: the game's own battle is put
// aside while it plays and comes back, untouched, when it ends.
struct Watching {
    Watching(Recording recording, int returnTo) : replay(std::move(recording)), returnTo(returnTo) {}

    Replay replay;
    int returnTo = MainMenu;
    // Recorded frames per frame: 1, 2, 4 or 8.
    int speed = 1;
    static constexpr int fastestSpeed = 8;
    bool paused = false;
    // The wipe has opened on the recorded battle.
    bool begun = false;

    // The recorded battle, on an island of its own: the game's own battle is
    // not touched while it plays (Game::battle points here meanwhile).
    Battle battle;
    // The HUD's rewards and flashes of the game's own battle, and its clock and
    // speed, which asking for the battle's screen resets, as they were.
    Feedback ownFeedback;
    long double ownTime = 0;
    double ownSpawnTimer = 0;
    int ownSpeed = 1;
};

// What the corner says while a recording is watched: "REPLAY  x2", "REPLAY  paused", "REPLAY  end";
// in the language of the assets' texts, or in English.
std::string watchingLabel(const Watching& watched, const AssetManager& assets);
std::string watchingLabel(const Watching& watched);
// What is written over a watched game in the bottom left corner: the label,
// and the keys under it. Game::drawWatchingLabel draws exactly this list.
DrawList watchingDrawList(const Game& game);
