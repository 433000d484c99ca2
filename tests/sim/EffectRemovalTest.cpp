#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Battle.h"
#include "world/World.h"

// A frame walks the effects and the shots front to back, gives each one its
// update exactly once and drops the finished ones; the others keep their order,
// and an element that follows a finished one is not skipped.

namespace {

class EffectRemovalTest : public testing::Test {
protected:
    EffectRemovalTest() {
        battle.world->createNewWorld(1);
        battle.time = 0;  // the quiet start: no monster arrives during these frames
    }

    // An explosion that ends at its next update, or one that still has frames to play.
    static Particle explosion(int x, bool finished) {
        Particle particle(x, 0, "particles/explosion", 9, 1.5f);
        particle.frame = finished ? 9 : 2;
        particle.frameTimer = finished ? 0.06 : 0.0;
        return particle;
    }

    // A shot from the left of the window aimed far to the right; an old one expires at its next update.
    Projectile shot(int x, bool expiring) {
        Projectile projectile(x, 0, 1900, 0, "projectile", battle.world->getEntity(11, 11));
        projectile.age = expiring ? 5.0 : 0.0;
        return projectile;
    }

    Battle battle;
};

}  // namespace

TEST_F(EffectRemovalTest, FinishedEffectsGoAndTheRestKeepTheirOrderEachUpdatedOnce) {
    // Finished ones at the front, side by side, in the middle and at the back.
    const bool finished[] = {true, true, false, true, false, false, true, true};
    for (int i = 0; i < 8; ++i) battle.particles.push_back(explosion(i, finished[i]));
    battle.step(0.01);
    ASSERT_EQ(battle.particles.size(), 3u);
    const int survivors[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(battle.particles[i].x, survivors[i]);
        EXPECT_DOUBLE_EQ(battle.particles[i].frameTimer, 0.01) << "updated once";
        EXPECT_EQ(battle.particles[i].frame, 2);
    }
}

TEST_F(EffectRemovalTest, ExpiredShotsGoAndTheRestFlyOnInOrder) {
    ASSERT_NE(battle.world->getEntity(11, 11), nullptr);
    const bool expiring[] = {false, true, true, false, true};
    for (int i = 0; i < 5; ++i) battle.projectiles.push_back(shot(10 * i, expiring[i]));
    battle.step(0.01);
    ASSERT_EQ(battle.projectiles.size(), 2u);
    EXPECT_DOUBLE_EQ(battle.projectiles[0].startX, 0);
    EXPECT_DOUBLE_EQ(battle.projectiles[1].startX, 30);
    for (const Projectile& projectile : battle.projectiles) {
        EXPECT_DOUBLE_EQ(projectile.age, 0.01);
        EXPECT_DOUBLE_EQ(projectile.x, projectile.startX + 10.0);  // 1000 pixels a second, once
    }
}

TEST_F(EffectRemovalTest, AListThatEndsAltogetherIsEmptied) {
    for (int i = 0; i < 50; ++i) battle.particles.push_back(explosion(i, true));
    battle.step(0.01);
    EXPECT_TRUE(battle.particles.empty());
}
