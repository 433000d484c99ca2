#include <gtest/gtest.h>

#include "OpenIsland.h"

class ProjectileTest : public ScreenFreeIsland {
protected:
    // Updates in frames of dt until the shot is done; returns the number of updates, at most 1000.
    static int flyUntilDone(Projectile& shot, double dt) {
        for (int i = 1; i <= 1000; ++i)
            if (shot.update(dt)) return i;
        return 1000;
    }
};

TEST_F(ProjectileTest, RemembersTheTargetsTileAndWorldOnly) {
    Enemy* wasp = addMonster(6, 5);
    const Projectile shot(958, 302, 976, 332, "projectile", wasp);
    EXPECT_EQ(shot.targetTileX, 6);
    EXPECT_EQ(shot.targetTileY, 5);
    EXPECT_EQ(shot.world, &world);
    EXPECT_EQ(shot.age, 0);
    EXPECT_EQ(shot.getPosition(), sf::Vector2f(958, 302));
    EXPECT_EQ(shot.getSpriteName(), "projectile");
}

TEST_F(ProjectileTest, FliesAThousandPixelsASecondTowardItsAim) {
    Enemy* wasp = addMonster(6, 5);
    Projectile shot(0, 0, 300, 400, "projectile", wasp);
    EXPECT_FALSE(shot.update(0.01));
    EXPECT_NEAR(shot.x, 6, 1e-4);
    EXPECT_NEAR(shot.y, 8, 1e-4);
    EXPECT_DOUBLE_EQ(shot.age, 0.01);
}

TEST_F(ProjectileTest, ArrivesOnceWithinTwentyPixelsOfItsAim) {
    Enemy* wasp = addMonster(6, 5);
    // 145 pixels to go in steps of 15.625: after 8 steps exactly 20 remain, which is not below 20.
    Projectile shot(0, 0, 145, 0, "projectile", wasp);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(shot.update(1.0 / 64)) << i;
    EXPECT_EQ(shot.x, 125);
    EXPECT_EQ(wasp->health, 5);
    EXPECT_TRUE(shot.update(1.0 / 64));
    EXPECT_EQ(wasp->health, 4);
}

TEST_F(ProjectileTest, EachKindOfShotActsOnTheMonster) {
    struct Case {
        const char* sprite;
        int health;
        int multiplier;
        double timer;
    };
    const Case cases[] = {
        {"projectile", 6, 1, 0.25},
        {"projectile_fire", 5, 1, 0.25},
        {"projectile_ice", 7, 2, 0.25},
        {"projectile_magic", 7, 1, -3.0},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        Enemy* slime = addMonster(6, 5, "slime", 7);
        slime->timeToNextMove = 0.25;
        slime->isMoving = true;
        Projectile shot(958, 302, 976, 332, c.sprite, slime);
        EXPECT_TRUE(shot.update(0.02)) << c.sprite;
        EXPECT_EQ(slime->health, c.health) << c.sprite;
        EXPECT_EQ(slime->actionMultipier, c.multiplier) << c.sprite;
        EXPECT_EQ(slime->timeToNextMove, c.timer) << c.sprite;
        EXPECT_EQ(slime->isMoving, c.timer > 0) << c.sprite;
    }
}

TEST_F(ProjectileTest, ASecondIceHitChangesNothingMore) {
    Enemy* slime = addMonster(6, 5, "slime", 7);
    for (int i = 0; i < 2; ++i) {
        Projectile shot(958, 302, 976, 332, "projectile_ice", slime);
        EXPECT_TRUE(shot.update(0.02));
    }
    EXPECT_EQ(slime->actionMultipier, 2);
    EXPECT_DOUBLE_EQ(slime->pause(), 1.6);
}

TEST_F(ProjectileTest, HitsWhateverStandsOnTheTileWhenItArrives) {
    Enemy* wasp = addMonster(6, 5);
    Projectile shot(958, 302, 976, 332, "projectile_fire", wasp);
    // The wasp steps away and a slime steps in before the shot lands.
    wasp->path = {{7, 5}};
    wasp->performAction(1.0);
    Enemy* slime = addMonster(6, 5, "slime", 7);
    EXPECT_TRUE(shot.update(0.02));
    EXPECT_EQ(slime->health, 5);
    EXPECT_EQ(wasp->health, 5);
}

TEST_F(ProjectileTest, AShotAtAnEmptyTileDoesNothingAndIsDone) {
    Enemy* wasp = addMonster(6, 5);
    Projectile shot(958, 302, 976, 332, "projectile", wasp);
    wasp->path = {{7, 5}};
    wasp->performAction(1.0);
    EXPECT_TRUE(shot.update(0.02));
    EXPECT_EQ(wasp->health, 5);
    EXPECT_EQ(battle.monstersKilled, 0);
}

TEST_F(ProjectileTest, AShotWhoseMonsterWasKilledByAnEarlierShotDoesNothing) {
    // Both shots are in the game's list; the first kills and deletes the monster.
    Building* turret = addTurret(5, 5);
    Enemy* wasp = addMonster(6, 5, "wasp", 1);
    turret->createProjectile(6, 5, wasp);
    turret->createProjectile(6, 5, wasp);
    EXPECT_TRUE(battle.projectiles[0].update(0.02));
    EXPECT_EQ(world.getEntity(6, 5), nullptr);
    EXPECT_EQ(battle.monstersKilled, 1);
    EXPECT_TRUE(battle.projectiles[1].update(0.02));
    EXPECT_EQ(battle.monstersKilled, 1);
    EXPECT_EQ(battle.crystals, 1005);
}

TEST_F(ProjectileTest, ShotsOfADestroyedTurretFlyOnAndHit) {
    Building* turret = addTurret(5, 5);
    Enemy* slime = addMonster(6, 5, "slime", 7);
    turret->createProjectile(6, 5, slime);
    world.destroyEntity(5, 5);
    EXPECT_TRUE(battle.projectiles[0].update(0.02));
    EXPECT_EQ(slime->health, 6);
}

TEST_F(ProjectileTest, ALongFrameCannotCarryAShotThroughItsTarget) {
    Enemy* wasp = addMonster(6, 5);
    // 150 pixels to go in steps of 100: the second step ends 50 pixels past the aim.
    Projectile shot(0, 0, 150, 0, "projectile", wasp);
    EXPECT_FALSE(shot.update(0.1));
    EXPECT_EQ(wasp->health, 5);
    EXPECT_TRUE(shot.update(0.1));
    EXPECT_EQ(wasp->health, 4);
}

TEST_F(ProjectileTest, AShotPassingTheAimSidewaysStillArrivesWhenItsLineComesClose) {
    // One frame from 60 pixels before the aim to 60 pixels past it.
    Enemy* wasp = addMonster(6, 5);
    Projectile shot(0, 0, 60, 0, "projectile_fire", wasp);
    EXPECT_TRUE(shot.update(0.12));
    EXPECT_EQ(wasp->health, 3);
}

TEST_F(ProjectileTest, ShortFramesArriveInTheFirstFrameWithinTwentyPixels) {
    // Frames just under 0.04 s: each moves 39 pixels; 200 pixels to go.
    Enemy* wasp = addMonster(6, 5);
    Projectile shot(0, 0, 0, 200, "projectile", wasp);
    // After 4 frames 44 remain, after 5 frames 5 remain.
    EXPECT_EQ(flyUntilDone(shot, 0.039), 5);
    EXPECT_EQ(wasp->health, 4);
}
