/*
 * Checks what buildings do on their turns: turrets pick a tile and shoot at it, mines bring in
 * crystals, and trees, altar parts and walls stay idle. A test sets up a small scene on the open
 * island, hands the building frame times, then reads the outcome from the battle's projectiles,
 * crystals and particles. Those lists outlive a scene, so tests that fire in several scenes clear
 * both entities and projectiles in between. Timing rests on timeToNextMove, which counts up while
 * a building waits and returns to zero when it acts.
 */
#include <gtest/gtest.h>

#include "OpenIsland.h"

namespace {

// A power of two, so sums such as 40 * eighth are exact in binary and can be compared with
// EXPECT_EQ.
constexpr double eighth = 0.125;

}  // namespace

class BuildingTest : public ScreenFreeIsland {
protected:
    // The tile the turret's only shot was aimed at, or (-1, -1) when it did not fire.
    sf::Vector2i shotTile() const {
        // Two or more shots also give (-1, -1), so a turret that fires twice fails a case that
        // expects a tile.
        if (battle.projectiles.size() != 1) return {-1, -1};
        return {battle.projectiles[0].targetTileX, battle.projectiles[0].targetTileY};
    }
};

// The d in the case names is the squared distance: from (5, 5), (6, 3) gives 1 + 4 = 5 and (5, 7)
// gives 0 + 4 = 4. In the tie cases the expected winner is added last, so the order of adding
// cannot decide the result.
TEST_F(BuildingTest, TurretPicksTheNearestMonsterInTheSmallestSquare) {
    struct Case {
        const char* rule;
        std::vector<sf::Vector2i> monsters;
        sf::Vector2i expected;
    };
    // The turret stands on (5, 5).
    const Case cases[] = {
        {"in the 3x3, d = 1 beats d = 2 found earlier", {{4, 4}, {6, 5}, {7, 5}}, {6, 5}},
        {"in the 5x5, d = 4 beats d = 5 found earlier", {{6, 3}, {5, 7}}, {5, 7}},
        {"equal distance: the lower row first", {{5, 6}, {5, 4}}, {5, 4}},
        {"equal distance, same row: the lower column first", {{6, 5}, {4, 5}}, {4, 5}},
        {"three tiles along both axes is in reach", {{8, 8}}, {8, 8}},
        {"three tiles on the other diagonal is in reach", {{2, 2}}, {2, 2}},
        {"four tiles away is out of reach", {{9, 5}}, {-1, -1}},
        {"four tiles away does not count beside one in reach", {{5, 9}, {2, 8}}, {2, 8}},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        // A shot left from the case before would make two in the list, and shotTile() would then
        // report none.
        battle.projectiles.clear();
        Building* turret = addTurret(5, 5);
        for (sf::Vector2i m : c.monsters) addMonster(m.x, m.y, "slime", 7);
        // Three eighths make 0.375 s, enough for one shot and too little for a second.
        run(turret, eighth, 3);
        EXPECT_EQ(shotTile(), c.expected) << c.rule;
    }
}

TEST_F(BuildingTest, TurretAtTheEdgeSearchesOnlyTheIsland) {
    // A reach of three tiles would span -3 to 3 here and 20 to 26 at the far corner; both monsters
    // stand at the limit of the part on the island.
    Building* corner = addTurret(0, 0);
    addMonster(3, 3);
    run(corner, eighth, 3);
    EXPECT_EQ(shotTile(), sf::Vector2i(3, 3));
    world.clearEntities();
    battle.projectiles.clear();
    Building* far = addTurret(23, 23);
    addMonster(20, 23);
    run(far, eighth, 3);
    EXPECT_EQ(shotTile(), sf::Vector2i(20, 23));
}

TEST_F(BuildingTest, TurretFiresOnlyAfterMoreThanAThirdOfASecondBetweenShots) {
    Building* turret = addTurret(5, 5);
    addMonster(6, 5);
    // 0.25 s, then 0.375 s: the second frame fires.
    run(turret, eighth, 2);
    EXPECT_TRUE(battle.projectiles.empty());
    turret->performAction(eighth);
    EXPECT_EQ(battle.projectiles.size(), 1u);
    EXPECT_EQ(turret->timeToNextMove, 0);
    // The timer restarts from zero and drops the surplus: had the 0.075 s beyond 0.3 been kept,
    // these two eighths would reach 0.325 s and fire.
    run(turret, eighth, 2);
    EXPECT_EQ(battle.projectiles.size(), 1u);
    turret->performAction(eighth);
    EXPECT_EQ(battle.projectiles.size(), 2u);
    // Exactly 0.3 s in one frame is not enough; a little more is.
    turret->performAction(0.3);
    EXPECT_EQ(battle.projectiles.size(), 2u);
    turret->performAction(0.001);
    EXPECT_EQ(battle.projectiles.size(), 3u);
}

TEST_F(BuildingTest, IdleTurretFiresInTheFirstTurnAMonsterIsInReach) {
    Building* turret = addTurret(5, 5);
    run(turret, eighth, 40);
    EXPECT_TRUE(battle.projectiles.empty());
    // Without a target the timer is not reset but runs on to 5 s, so the next turn with a monster
    // in reach fires however short it is.
    EXPECT_EQ(turret->timeToNextMove, 40 * eighth);
    addMonster(8, 2);
    turret->performAction(0.001);
    EXPECT_EQ(shotTile(), sf::Vector2i(8, 2));
}

TEST_F(BuildingTest, ShotStartsAboveTheTurretAndAimsAtTheMiddleOfTheTile) {
    struct Case {
        const char* turret;
        const char* projectile;
    };
    const Case cases[] = {{"turret", "projectile"},
                          {"turret_ice", "projectile_ice"},
                          {"turret_fire", "projectile_fire"},
                          {"turret_magic", "projectile_magic"},
                          {"cannon", "projectile"}};
    for (const Case& c : cases) {
        world.clearEntities();
        battle.projectiles.clear();
        Building* turret = addTurret(5, 5, c.turret);
        addMonster(6, 5);
        run(turret, eighth, 3);
        ASSERT_EQ(battle.projectiles.size(), 1u);
        const Projectile& shot = battle.projectiles[0];
        EXPECT_EQ(shot.spriteName, c.projectile);
        // Tile (5, 5) has its corner at (928, 316): 30 right and 14 up from there.
        EXPECT_EQ(shot.startX, 958);
        EXPECT_EQ(shot.startY, 302);
        // The position still equals the start, as the shot has not moved in the turn that fired
        // it.
        EXPECT_EQ(shot.x, 958);
        EXPECT_EQ(shot.y, 302);
        // Tile (6, 5) has its corner at (960, 332): 16 right of it.
        EXPECT_EQ(shot.aimX, 976);
        EXPECT_EQ(shot.aimY, 332);
        EXPECT_EQ(shot.world, &world);
    }
}

TEST_F(BuildingTest, MineDeliversTwentyCrystalsAfterMoreThanFiveSeconds) {
    Building* mine = addBuilding(3, 4, "mine", "mine", 5);
    // 20 quarters make exactly 5 s, which is not more than 5 s.
    run(mine, 0.25, 20);
    EXPECT_EQ(battle.crystals, 1000);
    // The 21st quarter makes 5.25 s and passes the limit.
    mine->performAction(0.25);
    EXPECT_EQ(battle.crystals, 1020);
    EXPECT_EQ(battle.crystalsEarned, 20);
    EXPECT_EQ(mine->timeToNextMove, 0);
    ASSERT_EQ(battle.particles.size(), 1u);
    const Particle& gem = battle.particles[0];
    // Tile (3, 4) has its corner at (896, 268): 26 right and 30 up from there.
    EXPECT_EQ(gem.getPosition(), sf::Vector2i(922, 238));
    EXPECT_EQ(gem.spriteName, "particles/gem");
    EXPECT_EQ(gem.lastFrame, 7);
    EXPECT_FLOAT_EQ(gem.scale, 1.0f);
    // Again 20 quarters bring nothing, because the 0.25 s of surplus was dropped; carried over, it
    // would bring the delivery one turn early.
    run(mine, 0.25, 20);
    EXPECT_EQ(battle.crystals, 1020);
    mine->performAction(0.25);
    EXPECT_EQ(battle.crystals, 1040);
    EXPECT_EQ(battle.crystalsEarned, 40);
}

TEST_F(BuildingTest, MineNeverShoots) {
    Building* mine = addBuilding(5, 5, "mine", "mine", 5);
    addMonster(6, 5);
    // These 1.25 s would be enough for a turret here to fire three times.
    run(mine, eighth, 10);
    EXPECT_TRUE(battle.projectiles.empty());
}

TEST_F(BuildingTest, TreesAltarPartsAndWallsDoNothingAndTheirTimersStandStill) {
    for (const char* type : {"tree", "base", "wall"}) {
        world.clearEntities();
        Building* building = addBuilding(5, 5, type, type, 9999);
        addMonster(6, 5);
        // Ten seconds exceed both the turret's and the mine's waiting time, so a building wrongly
        // treated as either would show it.
        run(building, 1.0, 10);
        EXPECT_EQ(building->timeToNextMove, 0) << type;
        EXPECT_TRUE(battle.projectiles.empty()) << type;
        EXPECT_EQ(battle.crystals, 1000) << type;
    }
}

TEST_F(BuildingTest, ABuildingRestsUnmirroredAndCannotBeSetMoving) {
    Building* turret = addTurret(5, 5);
    // Comes before the checks, so they also show that the request to move leaves no trace.
    turret->setIsMoving(true);
    EXPECT_FALSE(turret->getIsMoving());
    EXPECT_EQ(turret->getDirection(), 2);
    EXPECT_EQ(turret->getMoveX(), 0);
    EXPECT_EQ(turret->getMoveY(), 0);
    EXPECT_FALSE(turret->checkIfPathEmpty());
}
