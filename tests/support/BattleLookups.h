#pragma once

#include <SFML/System/Vector2.hpp>

#include "core/Game.h"
#include "hud/BuildOptions.h"
#include "hud/HudLayout.h"
#include "save/Recording.h"
#include "sim/Command.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// What the tests that play a whole battle by keys or by pad look up in it.

// The build bar's button that places a mine.
inline int mineButton() {
    for (int id = 1; id <= BuildBarLayout::slots; ++id)
        if (buildOptionAt(id)->type == "mine") return id;
    return 0;
}

// The first free crystal deposit, x then y; {-1, -1} for none.
inline sf::Vector2i freeDeposit(const Game& game) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (game.battle->world->map[x][y] == CrystalDeposit && game.battle->world->getEntity(x, y) == nullptr) return {x, y};
    return {-1, -1};
}

// How many commands of a kind a recording holds.
inline int countOf(const Recording& recording, Command::Kind kind) {
    int count = 0;
    for (const RecordedFrame& frame : recording.frames)
        for (const Command& command : frame.commands) count += command.kind == kind;
    return count;
}
