#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim/Battle.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "world/World.h"

// The expedition's own monsters in whole frames of play: turrets, shots,
// monsters and the world together, on an open island with exactly the entities
// a test puts there: in a battle of its own (ScreenFreeIsland) or in a game
// (core/GameIsland.h's OpenIsland), which also shows and sounds it.
template <typename Island>
class ExpeditionFoesOn : public Island {
protected:
    template <typename... Made>
    explicit ExpeditionFoesOn(Made&&... made) : Island(std::forward<Made>(made)...) {
        battle.mode = Mode::Expedition;
        // Long before the waves: no monster arrives unless a test puts it there.
        battle.time = -1000;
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

    // One frame of 1/60 s, of the battle or of the game around it; counts what happened in it.
    virtual void step(double frameTime) { battle.step(frameTime); }
    void frame() {
        step(1.0 / 60);
        for (const GameEvent& event : world.events) {
            landed += event.what == GameEvent::What::ShotLanded;
            effects += event.what == GameEvent::What::ElementTook;
            altarBlows += event.what == GameEvent::What::AltarStruck;
        }
    }

    // Frames until the condition holds (at most a minute of play); false if it never did.
    bool playUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3600; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    void playSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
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

    using Island::addAltar;
    using Island::battle;
    using Island::world;

    int landed = 0;
    int effects = 0;
    int altarBlows = 0;
};
