#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sim/Battle.h"
#include "sim/Enemy.h"
#include "sim/FramesOfPlay.h"
#include "sim/Kinds.h"
#include "world/World.h"

// The expedition's own monsters in whole frames of play, on an open island
// with exactly the entities a test puts there: in a battle of its own
// (ScreenFreeIsland) or in a game (core/GameIsland.h's OpenIsland), which also
// shows and sounds it.
template <typename Island>
class ExpeditionFoesOn : public FramesOfPlay<Island> {
protected:
    template <typename... Made>
    explicit ExpeditionFoesOn(Made&&... made) : FramesOfPlay<Island>(std::forward<Made>(made)...) {
        battle.mode = Mode::Expedition;
    }

    // A monster of the kind's row on (x, y): its picture, offsets and the health given.
    Enemy* addKind(int x, int y, const std::string& type, int health) {
        const MonsterKind& kind = monsterKind(type);
        Enemy* monster = new Enemy();
        monster->createEntity(x, y, kind.type, monsterSpriteName(kind, "green"), kind.xOffset, kind.yOffset, health,
                              &world);
        world.entities[x][y] = monster;
        return monster;
    }

    void reset() {
        world.clearEntities();
        battle.projectiles.clear();
        battle.particles.clear();
        landed = effects = altarBlows = 0;
    }

    // The monsters on the island, by column, then row.
    std::vector<Enemy*> monsters() const {
        std::vector<Enemy*> found;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (Entity* entity = world.getEntity(x, y); entity != nullptr && isMonster(entity->type))
                    found.push_back(static_cast<Enemy*>(entity));
        return found;
    }

    using FramesOfPlay<Island>::battle;
    using FramesOfPlay<Island>::world;
    using FramesOfPlay<Island>::landed;
    using FramesOfPlay<Island>::effects;
    using FramesOfPlay<Island>::altarBlows;
};
