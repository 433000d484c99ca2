/*
 * Drives single monsters with hand-fed frames on an otherwise open island and checks what each
 * frame does to the grid, the battle's counters and the particles. A test places entities, feeds
 * performAction a fixed time slice directly or through run, then reads the result at the frame
 * where a timer passes its limit. One timer, timeToNextMove, paces both blows and steps, and it
 * must exceed the pause, not merely reach it. Each expected count therefore comes from adding up
 * slices, and changing a pause or a slice moves the frame at which things happen.
 */
#include <gtest/gtest.h>

#include "OpenIsland.h"

namespace {

using Route = std::vector<sf::Vector2i>;

// 1/8 s: an exact binary fraction, so timers add up without rounding.
constexpr double eighth = 0.125;

}  // namespace

class EnemyTest : public ScreenFreeIsland {};

TEST_F(EnemyTest, WaspStrikesADiagonalTurretEveryPauseAndTheTenthBlowDestroysIt) {
    Enemy* wasp = addMonster(5, 5);
    Building* turret = addTurret(6, 6);
    // 4 x 1/8 s = 0.5 s is not more than the pause; the fifth frame strikes.
    run(wasp, eighth, 4);
    EXPECT_EQ(turret->health, 10);
    wasp->performAction(eighth);
    EXPECT_EQ(turret->health, 9);
    EXPECT_EQ(wasp->timeToNextMove, 0);
    EXPECT_EQ(countParticles("particles/hit"), 1);
    // The timer restarts from zero after each blow, so 40 frames at five a blow make eight blows,
    // and health goes from 9 to 1.
    run(wasp, eighth, 5 * 8);
    EXPECT_EQ(turret->health, 1);
    EXPECT_EQ(world.getEntity(6, 6), turret);
    run(wasp, eighth, 5);
    EXPECT_EQ(world.getEntity(6, 6), nullptr);
    EXPECT_EQ(countParticles("particles/hit"), 10);
    EXPECT_EQ(countParticles("particles/explosion"), 1);
    // Losing a turret pays nothing: the crystals stay at 1000, whereas a monster's death adds 5.
    EXPECT_EQ(battle.crystals, 1000);
}

TEST_F(EnemyTest, FifthBlowDestroysAMine) {
    Enemy* wasp = addMonster(5, 5);
    Building* mine = addBuilding(5, 4, "mine", "mine", 5);
    run(wasp, eighth, 5 * 4);
    EXPECT_EQ(mine->health, 1);
    run(wasp, eighth, 5);
    EXPECT_EQ(world.getEntity(5, 4), nullptr);
}

TEST_F(EnemyTest, HitParticleStandsOnTheStruckTile) {
    Enemy* wasp = addMonster(4, 4);
    addTurret(3, 4);
    run(wasp, eighth, 5);
    ASSERT_EQ(battle.particles.size(), 1u);
    const Particle& hit = battle.particles[0];
    // Tile (3, 4) has its corner at (896, 268); the effect is 9 right and 11 up.
    EXPECT_EQ(hit.getPosition(), sf::Vector2i(905, 257));
    EXPECT_EQ(hit.spriteName, "particles/hit");
    EXPECT_EQ(hit.lastFrame, 6);
    EXPECT_FLOAT_EQ(hit.scale, 1.5f);
}

TEST_F(EnemyTest, TreesAndMonstersAreNeverStruck) {
    Enemy* wasp = addMonster(5, 5);
    addBuilding(4, 4, "tree", "tree", 9999);
    Enemy* other = addMonster(6, 5);
    EXPECT_FALSE(wasp->checkForNearBuildings());
    run(wasp, eighth, 10);
    EXPECT_EQ(other->health, 5);
    // A blow leaves a hit particle, so the empty list also shows that the tree was spared. Ten
    // frames are 1.25 s, well past the pause.
    EXPECT_TRUE(battle.particles.empty());
}

TEST_F(EnemyTest, WaspDiesFromItsFirstBlowOnTheAltarOnEasy) {
    addAltar();
    Enemy* wasp = addMonster(12, 12, "wasp", 5);
    run(wasp, eighth, 4);
    // The blow kills the wasp: it must not be touched after this turn.
    wasp->performAction(eighth);
    EXPECT_EQ(world.getEntity(12, 12), nullptr);
    EXPECT_EQ(battle.hearts, 4);
    EXPECT_EQ(battle.crystals, 1005);
    EXPECT_EQ(battle.crystalsEarned, 5);
    EXPECT_EQ(battle.monstersKilled, 1);
    // A blow on the altar costs one heart, takes one point from the struck part, and takes 5
    // health from the monster itself. That is the wasp's whole health, so it dies and is paid for
    // as a kill.
    EXPECT_EQ(world.getEntity(11, 11)->health, 9998);
    EXPECT_EQ(countParticles("particles/hit"), 1);
    EXPECT_EQ(countParticles("particles/explosion"), 1);
}

TEST_F(EnemyTest, SlimeSurvivesOneBlowOnTheAltarAndDiesFromTheSecond) {
    addAltar();
    Enemy* slime = addMonster(9, 11, "slime", 7);
    // 7 x 1/8 s = 0.875 s is the first frame past the slime's 0.8 s pause.
    run(slime, eighth, 7);
    EXPECT_EQ(battle.hearts, 4);
    EXPECT_EQ(slime->health, 2);
    EXPECT_EQ(world.getEntity(10, 10)->health, 9998);
    // After the first blow the timer starts again from zero. Six frames give 0.75 s, still short
    // of 0.8 s; the seventh gives 0.875 s and brings the second blow, which the remaining 2 health
    // cannot survive.
    run(slime, eighth, 6);
    EXPECT_EQ(world.getEntity(9, 11), slime);
    slime->performAction(eighth);
    EXPECT_EQ(world.getEntity(9, 11), nullptr);
    EXPECT_EQ(battle.hearts, 3);
    EXPECT_EQ(battle.monstersKilled, 1);
    EXPECT_EQ(battle.crystals, 1005);
}

// Row means y and column means x here: the search goes through y first and through x within each
// y. A turret on (13, 9) is struck before the altar part on (11, 10) because 9 is less than 10,
// although its x is higher.
TEST_F(EnemyTest, StrikesTheFirstBuildingByRowThenColumn) {
    struct Case {
        sf::Vector2i turret;
        sf::Vector2i struck;
    };
    // The monster stands on (12, 9); the altar part (11, 10) is below-left of it.
    const Case cases[] = {
        {{13, 9}, {13, 9}},    // a lower row goes first
        {{13, 8}, {13, 8}},
        {{13, 10}, {11, 10}},  // the same row: the lower column goes first
        {{12, 10}, {11, 10}},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        addAltar();
        addTurret(c.turret.x, c.turret.y);
        Enemy* monster = addMonster(12, 9);
        run(monster, eighth, 5);
        // Only the struck building is read. In the altar cases the blow costs the monster all of
        // its 5 health, so its pointer must not be used after the run.
        const Entity* struck = world.getEntity(c.struck.x, c.struck.y);
        EXPECT_EQ(struck->health, struck->type == "base" ? 9998 : 9) << c.turret.x << "," << c.turret.y;
        EXPECT_EQ(battle.hearts, struck->type == "base" ? 4 : 5) << c.turret.x << "," << c.turret.y;
        // Clearing the entities does not restore the hearts, so a heart lost in one case would
        // spoil the next case's count.
        battle.hearts = 5;
    }
}

TEST_F(EnemyTest, WaitsFacingATakenTileAndStepsInOnceItIsFree) {
    Enemy* wasp = addMonster(3, 3);
    wasp->path = {{4, 3}};
    addMonster(4, 3, "slime", 7);
    run(wasp, eighth, 5);
    EXPECT_EQ(wasp->direction, 1);
    EXPECT_EQ(wasp->getX(), 3);
    EXPECT_FALSE(wasp->isMoving);
    // A blocked step does not reset the timer. It is already past the pause, so the monster moves
    // in the first frame after the tile is freed.
    EXPECT_EQ(wasp->timeToNextMove, 5 * eighth);
    world.destroyEntity(4, 3);
    wasp->performAction(eighth);
    EXPECT_EQ(world.getEntity(4, 3), wasp);
    EXPECT_EQ(world.getEntity(3, 3), nullptr);
    EXPECT_EQ(wasp->getX(), 4);
    EXPECT_TRUE(wasp->path.empty());
}

// Monsters do not swap places: each needs the other's tile empty first, so neither ever moves,
// though both turn to face their goal.
TEST_F(EnemyTest, TwoMonstersWaitingForEachOthersTileWaitForEver) {
    Enemy* a = addMonster(3, 3);
    Enemy* b = addMonster(4, 3);
    a->path = {{4, 3}};
    b->path = {{3, 3}};
    for (int i = 0; i < 100; ++i) {
        a->performAction(eighth);
        b->performAction(eighth);
    }
    EXPECT_EQ(world.getEntity(3, 3), a);
    EXPECT_EQ(world.getEntity(4, 3), b);
    EXPECT_EQ(a->direction, 1);
    EXPECT_EQ(b->direction, 3);
}

TEST_F(EnemyTest, WithoutRouteOrBuildingAMonsterStandsStill) {
    Enemy* wasp = addMonster(3, 3);
    run(wasp, eighth, 100);
    EXPECT_EQ(world.getEntity(3, 3), wasp);
    EXPECT_FALSE(wasp->isMoving);
    EXPECT_EQ(wasp->timeToNextMove, 100 * eighth);
}

TEST_F(EnemyTest, StepTurnsMovesOnTheGridAndStartsFromTheOldTile) {
    struct Case {
        sf::Vector2i next;
        int direction;
        float moveX, moveY;
    };
    // The offset is measured from the new tile back to the old one, so the picture starts where it
    // stood although the grid already holds the monster on the new tile.
    const Case cases[] = {
        {{5, 4}, 0, -16, 8},
        {{6, 5}, 1, -15, -8},
        {{5, 6}, 2, 16, -8},
        {{4, 5}, 3, 15, 8},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        Enemy* wasp = addMonster(5, 5);
        // A route is stored backwards: the next tile is the last element and is removed when the
        // step is taken, leaving (11, 11).
        wasp->path = {{11, 11}, c.next};
        run(wasp, eighth, 5);
        EXPECT_EQ(wasp->direction, c.direction);
        EXPECT_EQ(world.getEntity(c.next.x, c.next.y), wasp);
        EXPECT_EQ(world.getEntity(5, 5), nullptr);
        EXPECT_EQ(sf::Vector2i(wasp->x, wasp->y), c.next);
        EXPECT_EQ(wasp->path, (Route{{11, 11}}));
        EXPECT_TRUE(wasp->getIsMoving());
        EXPECT_EQ(wasp->timeToNextMove, 0);
        EXPECT_EQ(wasp->getMoveX(), c.moveX);
        EXPECT_EQ(wasp->getMoveY(), c.moveY);
    }
}

TEST_F(EnemyTest, StepAnimationSlidesOntoTheTileAndEndsAtExactlyZero) {
    Enemy* wasp = addMonster(5, 5);
    wasp->path = {{5, 4}};
    run(wasp, eighth, 5);
    ASSERT_TRUE(wasp->isMoving);
    // 1/64 s per frame: 64 texture pixels per second is one pixel a frame.
    const double frame = 1.0 / 64;
    run(wasp, frame, 8);
    // Eight of the sixteen pixels are covered. The vertical offset shrinks at half that rate, from
    // 8 to 4, so both reach zero together.
    EXPECT_EQ(wasp->moveX, -8);
    EXPECT_EQ(wasp->moveY, 4);
    run(wasp, frame, 8);
    // 16/64 s = 0.25 s has not passed 0.25 s yet.
    EXPECT_TRUE(wasp->isMoving);
    EXPECT_EQ(wasp->moveX, 0);
    wasp->performAction(frame);
    EXPECT_FALSE(wasp->isMoving);
    EXPECT_EQ(wasp->moveX, 0);
    EXPECT_EQ(wasp->moveY, 0);
    EXPECT_EQ(wasp->timeToNextMove, 0);
}

TEST_F(EnemyTest, AWaspAdvancesEverySixFramesOfAnEighthSecond) {
    // Three frames of animation (0.375 s > 0.25 s), then five of pause (0.625 s > 0.5 s).
    Enemy* wasp = addMonster(0, 5);
    wasp->path = {{3, 5}, {2, 5}, {1, 5}};
    run(wasp, eighth, 5);
    EXPECT_EQ(wasp->x, 1);
    // A full cycle is eight frames: three to finish the slide and five of pause. Seven frames
    // leave the pause at exactly 0.5 s, so the wasp is still on x = 1.
    run(wasp, eighth, 3 + 4);
    EXPECT_EQ(wasp->x, 1);
    wasp->performAction(eighth);
    EXPECT_EQ(wasp->x, 2);
}

TEST_F(EnemyTest, IceDoublesThePause) {
    Enemy* slime = addMonster(5, 5, "slime", 7);
    Building* turret = addTurret(6, 5);
    EXPECT_DOUBLE_EQ(slime->pause(), 0.8);
    slime->setActionMultipier(2);
    EXPECT_DOUBLE_EQ(slime->pause(), 1.6);
    // Twelve frames are 1.5 s, short of the doubled 1.6 s; the thirteenth makes 1.625 s and
    // strikes.
    run(slime, eighth, 12);
    EXPECT_EQ(turret->health, 10);
    slime->performAction(eighth);
    EXPECT_EQ(turret->health, 9);
}

TEST_F(EnemyTest, StunStopsAStepWhereItIsAndDelaysTheNextAction) {
    Enemy* wasp = addMonster(5, 5);
    wasp->path = {{5, 3}, {5, 4}};
    run(wasp, eighth, 5);
    run(wasp, 1.0 / 64, 4);
    wasp->setTimeToNextMove(-3.0);
    wasp->setIsMoving(false);
    // Four frames moved the picture from -16 to -12 and from 8 to 6. Clearing the moving flag
    // freezes it there, while the grid already has the wasp on (5, 4).
    EXPECT_EQ(wasp->moveX, -12);
    EXPECT_EQ(wasp->moveY, 6);
    // -3 s plus 0.5 s: 28 eighths reach exactly 0.5, the 29th passes it.
    run(wasp, eighth, 28);
    EXPECT_EQ(wasp->y, 4);
    EXPECT_EQ(wasp->moveX, -12);
    wasp->performAction(eighth);
    EXPECT_EQ(wasp->y, 3);
    // The next step sets a fresh offset instead of adding to the frozen -12.
    EXPECT_EQ(wasp->moveX, -16);
}

TEST_F(EnemyTest, AtTheIslandEdgeOnlyTilesOnTheIslandAreSearched) {
    Enemy* wasp = addMonster(0, 0);
    EXPECT_FALSE(wasp->checkForNearBuildings());
    addTurret(1, 1);
    EXPECT_TRUE(wasp->checkForNearBuildings());
    // The opposite corner checks the upper bound, as (0, 0) checks the lower one: neighbours with
    // a coordinate of 24 must be skipped.
    Enemy* corner = addMonster(23, 23);
    EXPECT_FALSE(corner->checkForNearBuildings());
}
