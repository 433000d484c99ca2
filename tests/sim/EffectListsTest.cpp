/*
 * Fills the battle's lists through its own add calls and reads the vectors back, with no frame
 * stepped in between. One test shows that what is stored is independent of the caller's record,
 * the other that removal by tile takes out each match and keeps the rest in order.
 */
#include <gtest/gtest.h>

#include "OpenIsland.h"

// The game's lists of effects, auras and shots.
class EffectListsTest : public ScreenFreeIsland {};

TEST_F(EffectListsTest, AddingCopiesTheRecordIn) {
    Particle hit(1, 2, "particles/hit", 6, 1.5f);
    battle.addParticle(hit);
    // Changed after the call on purpose: a list that merely referred to the caller's particle
    // would now show frame 4 instead of 0.
    hit.frame = 4;
    ASSERT_EQ(battle.particles.size(), 1u);
    EXPECT_EQ(battle.particles[0].frame, 0);
    EXPECT_EQ(battle.particles[0].getPosition(), sf::Vector2i(1, 2));

    // The particle's position (5, 6) differs from the tile (7, 8), so swapping the two would show.
    battle.addTurretParticle(Particle(5, 6, "particles/fire", 5, 1.0f), 7, 8);
    ASSERT_EQ(battle.turretParticles.size(), 1u);
    EXPECT_EQ(battle.turretParticles[0].tile, sf::Vector2i(7, 8));
    EXPECT_EQ(battle.turretParticles[0].particle.spriteName, "particles/fire");

    Enemy* wasp = addMonster(3, 3);
    battle.addProjectile(Projectile(10, 20, 30, 40, "projectile_ice", wasp));
    ASSERT_EQ(battle.projectiles.size(), 1u);
    EXPECT_EQ(battle.projectiles[0].aimX, 30);
    EXPECT_EQ(battle.projectiles[0].spriteName, "projectile_ice");
}

TEST_F(EffectListsTest, DestroyTurretParticleRemovesEveryAuraOfTheTileOnly) {
    struct Case {
        std::vector<sf::Vector2i> tiles;
        sf::Vector2i removed;
        std::vector<sf::Vector2i> left;
    };
    // Neighbouring matches catch a loop that skips the element after an erased one; (3, 1) and (1,
    // 3) share one coordinate with (3, 3) and must stay.
    const Case cases[] = {
        {{{1, 1}, {2, 2}}, {3, 3}, {{1, 1}, {2, 2}}},
        {{{3, 3}, {3, 3}}, {3, 3}, {}},
        {{{1, 1}, {3, 3}, {3, 3}, {2, 2}, {3, 3}}, {3, 3}, {{1, 1}, {2, 2}}},
        {{{3, 1}, {1, 3}, {3, 3}}, {3, 3}, {{3, 1}, {1, 3}}},
    };
    for (const Case& c : cases) {
        battle.turretParticles.clear();
        for (std::size_t i = 0; i < c.tiles.size(); ++i)
            battle.addTurretParticle(Particle(static_cast<int>(i), 0, "particles/magic", 5, 1.0f), c.tiles[i].x,
                                   c.tiles[i].y);
        battle.destroyTurretParticle(c.removed.x, c.removed.y);
        std::vector<sf::Vector2i> left;
        for (const turretParticle& aura : battle.turretParticles) left.push_back(aura.tile);
        EXPECT_EQ(left, c.left);
    }
}
