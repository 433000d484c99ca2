#include <gtest/gtest.h>

#include "OpenIsland.h"

// Whole frames of play: every entity's turn, the effects, the shots and the waves together.
class CombatTest : public ScreenFreeIsland {
protected:
    CombatTest() {
        // Far from the end of the start countdown, so no monster arrives unless a test wants it.
        battle.time = -1000;
    }

    // Every entity stands on the cell that holds it, and no monster stands on water or a tree's ground.
    void expectGridConsistent() const {
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                const Entity* entity = world.getEntity(x, y);
                if (entity == nullptr) continue;
                ASSERT_EQ(entity->x, x);
                ASSERT_EQ(entity->y, y);
                if (entity->type == "wasp" || entity->type == "slime") {
                    ASSERT_NE(world.map[x][y], Water);
                    ASSERT_NE(world.map[x][y], TreeGround);
                }
            }
    }
};

TEST_F(CombatTest, AFireTurretKillsAPassingWaspAndThePlayerIsPaid) {
    // The wasp walks along y = 0 toward the altar; a fire turret stands beside its way.
    addAltar();
    addTurret(6, 2, "turret_fire");
    Enemy* wasp = addMonster(0, 0, "wasp", 4);
    wasp->findPath();
    int frames = 0;
    while (battle.monstersKilled == 0 && frames < 2000) {
        battle.step(1.0 / 64);
        ++frames;
    }
    EXPECT_EQ(battle.monstersKilled, 1);
    EXPECT_EQ(battle.crystals, 1005);
    EXPECT_EQ(battle.crystalsEarned, 5);
    EXPECT_EQ(battle.hearts, 5);
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(world.getEntity(6, 2)->health, 10);
}

TEST_F(CombatTest, AWaspThatReachesTheAltarCostsAHeartAndDies) {
    addAltar();
    Enemy* wasp = addMonster(14, 11, "wasp", 5);
    wasp->findPath();
    for (int i = 0; i < 400 && battle.monstersKilled == 0; ++i) battle.step(1.0 / 64);
    EXPECT_EQ(battle.hearts, 4);
    EXPECT_EQ(battle.monstersKilled, 1);
    EXPECT_EQ(world.getEntity(12, 11), nullptr);
    // From (12, 11) the part on the row above, (11, 10), is the first one found.
    EXPECT_EQ(world.getEntity(11, 10)->health, 9998);
    EXPECT_EQ(world.getEntity(11, 11)->health, 9999);
}

TEST_F(CombatTest, ALongSiegeKeepsTheGridSound) {
    // A generated island under a monster every frame: the edge fills up, turrets and
    // mines fall, monsters die at the altar and under fire, shots outlive their turrets.
    world.createNewWorld(31337);
    battle.monstersKilled = 400;
    battle.hearts = 1000000;
    const int turrets[][2] = {{8, 8}, {13, 13}, {8, 13}, {13, 8}, {5, 11}, {17, 11}, {11, 4}, {11, 18}};
    const char* kinds[] = {"turret", "turret_ice", "turret_fire", "turret_magic"};
    for (int i = 0; i < 8; ++i) {
        const int x = turrets[i][0];
        const int y = turrets[i][1];
        world.map[x][y] = Plain;
        if (world.placeNewBuilding(x, y, "turret", kinds[i % 4], 7, 8, 10))
            battle.addTurretParticle(Particle(0, 0, "particles/poison", 5, 1.0f), x, y);
    }
    world.random.seed(4);
    battle.time = 5.5;
    for (int frame = 0; frame < 1500; ++frame) {
        battle.step(frame % 50 == 0 ? 0.25 : 1.0 / 60);
        expectGridConsistent();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(battle.monstersKilled, 400);
    EXPECT_LT(battle.hearts, 1000000);
}
