/*
 * Checks the values an entity is given on creation, how blows take its health, and what the grid,
 * the hearts and the kill count show afterwards. The fixture supplies the world and battle that
 * the tests act on and read back.
 */
#include <gtest/gtest.h>

#include "sim/OpenIsland.h"

class EntityTest : public ScreenFreeIsland {};

TEST_F(EntityTest, CreateEntitySetsTheFieldsInItsArgumentOrder) {
    Building building;
    building.createEntity(3, 4, "mine", "mine", 3, 2, 5, &world);
    EXPECT_EQ(building.getX(), 3);
    EXPECT_EQ(building.getY(), 4);
    EXPECT_EQ(building.getType(), "mine");
    EXPECT_EQ(building.getSpriteName(), "mine");
    EXPECT_EQ(building.getXOffset(), 3);
    EXPECT_EQ(building.getYOffset(), 2);
    EXPECT_EQ(building.getHealth(), 5);
    EXPECT_EQ(building.getWorld(), &world);
    // Both targets start at -1, a place outside the grid, whose tiles count from 0.
    EXPECT_EQ(building.targetX, -1);
    EXPECT_EQ(building.targetY, -1);
    EXPECT_EQ(building.getTimeToNextMove(), 0);
    EXPECT_EQ(building.actionMultipier, 1);
}

TEST_F(EntityTest, HealthFallingToExactlyZeroDestroys) {
    Building* mine = addBuilding(3, 4, "mine", "mine", 2);
    mine->decreaseHealth(1);
    EXPECT_EQ(world.getEntity(3, 4), mine);
    EXPECT_EQ(mine->getHealth(), 1);
    // This blow takes the health from 1 to 0. Afterwards the tile is asked, and mine is no longer
    // read.
    mine->decreaseHealth(1);
    EXPECT_EQ(world.getEntity(3, 4), nullptr);
}

TEST_F(EntityTest, HealthFallingBelowZeroDestroys) {
    addMonster(3, 4, "wasp", 1);
    world.getEntity(3, 4)->decreaseHealth(2);
    EXPECT_EQ(world.getEntity(3, 4), nullptr);
    EXPECT_EQ(battle.monstersKilled, 1);
}

TEST_F(EntityTest, EveryBlowOnTheAltarCostsOneHeartWhateverItsStrength) {
    addAltar();
    // The three blows take 1 + 2 + 5 = 8 from this part's health, but one heart each, leaving 2 of
    // 5.
    for (int amount : {1, 2, 5}) world.getEntity(11, 10)->decreaseHealth(amount);
    EXPECT_EQ(battle.hearts, 2);
    EXPECT_EQ(world.getEntity(11, 10)->getHealth(), 9999 - 8);
}

TEST_F(EntityTest, OtherEntitiesCostNoHearts) {
    addTurret(3, 4);
    world.getEntity(3, 4)->decreaseHealth(1);
    addMonster(5, 5, "slime", 7);
    world.getEntity(5, 5)->decreaseHealth(1);
    EXPECT_EQ(battle.hearts, 5);
}

TEST_F(EntityTest, SettersWriteTheTimerAndTheMultiplier) {
    Enemy* wasp = addMonster(3, 3);
    wasp->setTimeToNextMove(-3.0);
    wasp->setActionMultipier(2);
    EXPECT_EQ(wasp->getTimeToNextMove(), -3.0);
    EXPECT_EQ(wasp->actionMultipier, 2);
    wasp->setIsMoving(true);
    EXPECT_TRUE(wasp->getIsMoving());
}
