#pragma once

#include <gtest/gtest.h>

#include <string>

#include "sim/Battle.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "world/World.h"

// A battle's island made plain ground with nothing on it, no altar and no
// trees, on which a test puts exactly the monsters and buildings it needs. Any
// battle will do: one of its own (ScreenFreeIsland) or a game's
// (core/GameIsland.h's OpenIsland).
class PlainIsland {
protected:
    explicit PlainIsland(Battle& battle) : battle(battle), world(*battle.world) {
        world.clearEntities();
        for (auto& column : world.map)
            for (int& cell : column) cell = Plain;
    }

    // A monster standing on (x, y), with no route yet and its timer at 0.
    Enemy* addMonster(int x, int y, const std::string& type = "wasp", int health = 5) {
        Enemy* monster = new Enemy();
        const bool wasp = type == "wasp";
        monster->createEntity(x, y, type, type + "_red", wasp ? 5 : 9, wasp ? 7 : 3, health, &world);
        world.entities[x][y] = monster;
        return monster;
    }

    Building* addBuilding(int x, int y, const std::string& type, const std::string& spriteName, int health) {
        Building* building = new Building();
        building->createEntity(x, y, type, spriteName, 0, 0, health, &world);
        world.entities[x][y] = building;
        return building;
    }

    Building* addTurret(int x, int y, const std::string& spriteName = "turret") {
        return addBuilding(x, y, "turret", spriteName, 10);
    }

    // The four parts of the altar on (10..11, 10..11).
    void addAltar() {
        for (int x = 10; x <= 11; ++x)
            for (int y = 10; y <= 11; ++y) addBuilding(x, y, "base", x == 10 && y == 10 ? "main_base" : "", 9999);
    }

    // Runs the entity's turn `frames` times with the same frame time.
    static void run(Entity* entity, double dt, int frames) {
        for (int i = 0; i < frames; ++i) entity->performAction(dt);
    }

    int countParticles(const std::string& spriteName) const {
        int count = 0;
        for (const Particle& particle : battle.particles) count += particle.spriteName == spriteName;
        return count;
    }

    Battle& battle;
    World& world;
};

// The battle a fixture holds, made before the island that is laid on it.
struct HeldBattle {
    Battle held;
};

// The plain island in a battle of its own, with no game, window or sound
// around it: what the simulation's tests need. No display is opened.
class ScreenFreeIsland : public ::testing::Test, private HeldBattle, protected PlainIsland {
protected:
    ScreenFreeIsland() : PlainIsland(held) {}
};
