/*
 * Checks what a sale pays and what it leaves behind. The first tests call the refund arithmetic
 * directly, by kind name and by plain numbers. The SellingTest fixture then places buildings in a
 * battle without a screen and sells them by tile through sellBuilding, looking at crystals,
 * entities, auras, events and score afterwards. Refused sales and a shot still in flight at the
 * moment of sale are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "OpenIsland.h"
#include "sim/Kinds.h"
#include "sim/SaleRefund.h"
#include "sim/Selling.h"
#include "sim/TurretAura.h"
#include "world/IsoProjection.h"

TEST(SaleRefundTest, HalfThePriceTimesTheHealthLeftRoundedDownAtEachStep) {
    struct Case {
        const char* building;
        const char* type;
        const char* spriteName;
        int health;
        int refund;
    };
    const Case cases[] = {
        {"a whole basic turret", "turret", "turret", 10, 100},
        {"a basic turret at 9 of 10", "turret", "turret", 9, 90},
        {"a basic turret at 1 of 10", "turret", "turret", 1, 10},
        {"a whole ice turret", "turret", "turret_ice", 10, 50},
        {"an ice turret at 3 of 10", "turret", "turret_ice", 3, 15},
        {"a whole fire turret: half of 350", "turret", "turret_fire", 10, 175},
        {"a fire turret at 7 of 10: 175 * 7 / 10 = 122.5", "turret", "turret_fire", 7, 122},
        {"a magic turret at 5 of 10", "turret", "turret_magic", 5, 50},
        {"an unknown turret sells as a basic one", "turret", "turret_poison", 10, 100},
        {"a whole mine", "mine", "mine", 5, 100},
        {"a mine at 2 of 5", "mine", "mine", 2, 40},
        {"a mine at 1 of 5", "mine", "mine", 1, 20},
        {"health beyond full counts as full", "turret", "turret", 99, 100},
        {"no health left brings nothing", "mine", "mine", 0, 0},
        {"health below nothing brings nothing", "turret", "turret", -3, 0},
    };
    for (const Case& c : cases) {
        // An empty result means not for sale, which differs from a refund of 0: a mine with no
        // health left still has a value here. The ASSERT comes first because reading an empty
        // optional is undefined.
        const std::optional<int> refund = saleRefundOf(c.type, c.spriteName, c.health);
        ASSERT_TRUE(refund.has_value()) << c.building;
        EXPECT_EQ(*refund, c.refund) << c.building;
    }
    // Half an odd price is rounded down before the health share is taken.
    EXPECT_EQ(saleRefund(175, 10, 10), 87);
    // 175 / 2 gives 87, then 87 * 5 / 10 = 43.5 gives 43.
    EXPECT_EQ(saleRefund(175, 5, 10), 43);
    // A full health of zero has to give 0 rather than divide by it.
    EXPECT_EQ(saleRefund(200, 3, 0), 0);
}

// These names must yield no refund at all, however much health is passed, so that a sale can be
// told apart from one worth nothing.
TEST(SaleRefundTest, AltarPartsTreesAndMonstersAreNotForSale) {
    EXPECT_FALSE(saleRefundOf("base", "main_base", 9999));
    EXPECT_FALSE(saleRefundOf("base", "", 9999));
    EXPECT_FALSE(saleRefundOf("tree", "tree", 9999));
    EXPECT_FALSE(saleRefundOf("wasp", "wasp_red", 5));
    EXPECT_FALSE(saleRefundOf("slime", "slime_blue", 7));
}

class SellingTest : public ScreenFreeIsland {
protected:
    // Puts up the turret together with its aura, because addTurret alone leaves out the particle
    // that a sale has to remove. No crystals are taken, so tests count from the battle's starting
    // amount.
    Building* buyTurret(int x, int y, const std::string& spriteName) {
        Building* turret = addTurret(x, y, spriteName);
        battle.addTurretParticle(turretAura(IsoProjection::battle(), x, y, spriteName), x, y);
        return turret;
    }
};

TEST_F(SellingTest, ASoldTurretGoesWithItsAuraAndOnlyTheCrystalsGrow) {
    buyTurret(4, 4, "turret_fire");
    buyTurret(5, 4, "turret_ice");
    // With 6 of 10 health left the fire turret brings 175 * 6 / 10 = 105, which takes the crystals
    // from 30 to 135.
    world.getEntity(4, 4)->health = 6;
    battle.crystals = 30;
    battle.crystalsEarned = 12;
    battle.monstersKilled = 3;

    ASSERT_TRUE(sellBuilding(battle, {4, 4}));
    EXPECT_EQ(world.getEntity(4, 4), nullptr);
    EXPECT_EQ(battle.crystals, 30 + 175 * 6 / 10);
    EXPECT_EQ(battle.crystalsEarned, 12) << "selling earns no score";
    EXPECT_EQ(battle.monstersKilled, 3);
    // Only the neighbour's aura is left; no explosion, nothing recorded as knocked down.
    ASSERT_EQ(battle.turretParticles.size(), 1u);
    // Auras are matched by tile, so the one left must carry the neighbour's tile; removing by
    // position in the list could drop the wrong one.
    EXPECT_EQ(battle.turretParticles[0].tile, sf::Vector2i(5, 4));
    EXPECT_TRUE(battle.particles.empty());
    EXPECT_TRUE(world.events.empty());
    EXPECT_NE(world.getEntity(5, 4), nullptr);
}

TEST_F(SellingTest, AMineSellsForItsHealthShare) {
    addBuilding(7, 7, "mine", "mine", 2);
    battle.crystals = 0;
    ASSERT_TRUE(sellBuilding(battle, {7, 7}));
    EXPECT_EQ(battle.crystals, 40);
    EXPECT_EQ(world.getEntity(7, 7), nullptr);
}

TEST_F(SellingTest, NothingElseCanBeSoldAndARefusalChangesNothing) {
    addAltar();
    addBuilding(3, 3, "tree", "tree", 9999);
    addMonster(6, 6);
    // In order: two altar tiles, the tree, the monster, an empty tile, and two tiles that test the
    // bounds, one with a negative column.
    const sf::Vector2i tiles[] = {{10, 10}, {11, 11}, {3, 3}, {6, 6}, {8, 8}, {-1, 5}, {24, 0}};
    for (sf::Vector2i tile : tiles) {
        // The world is only asked about tiles on the island. The pointer is kept to show that the
        // very same entity stands there after the refusal.
        const Entity* before = World::isOnIsland(tile.x, tile.y) ? world.getEntity(tile.x, tile.y) : nullptr;
        EXPECT_FALSE(sellBuilding(battle, tile)) << tile.x << "," << tile.y;
        if (World::isOnIsland(tile.x, tile.y)) {
            EXPECT_EQ(world.getEntity(tile.x, tile.y), before);
        }
    }
    EXPECT_EQ(battle.crystals, 1000);
}

TEST_F(SellingTest, ShotsFlyingAtASoldTurretLandOnAnEmptyTile) {
    // A shot keeps only its tile: aim one at the turret's tile, sell the
    // turret while it flies, and let it land there.
    Building* shooter = buyTurret(2, 2, "turret");
    Building* sold = buyTurret(4, 2, "turret_ice");
    // The target is the turret about to be sold, so the shot is in the air when its entity goes
    // away.
    shooter->createProjectile(4, 2, sold);
    ASSERT_EQ(battle.projectiles.size(), 1u);
    ASSERT_TRUE(sellBuilding(battle, {4, 2}));
    // Dropped here so that the check after the flight sees only what the landing itself records.
    world.events.clear();

    // The shot is moved by hand, at most 100 times 0.01 seconds. When update reports arrival the
    // test empties the list itself, since no battle step runs to do it.
    for (int frame = 0; frame < 100 && !battle.projectiles.empty(); ++frame) {
        if (battle.projectiles[0].update(0.01)) battle.projectiles.clear();
    }
    EXPECT_TRUE(battle.projectiles.empty()) << "the shot arrived";
    EXPECT_EQ(world.getEntity(4, 2), nullptr);
    for (const GameEvent& event : world.events) EXPECT_NE(event.what, GameEvent::What::ShotLanded);
    // The whole ice turret brings 50, and the landing shot changes nothing more.
    EXPECT_EQ(battle.crystals, 1000 + 50);
}
