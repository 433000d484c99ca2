/*
 * Checks turret upgrades from their tables up to a battle in play: level values and panel texts
 * first, then refunds, then buying, firing, hitting and selling. The plain tests ask free
 * functions about the shared turret kinds and need no island. The fixture tests put turrets and
 * monsters on one island and read the outcome from the entities, the crystals and the world's
 * event list. Levels count from 1 to topTurretLevel, and many expected numbers are worked out by
 * hand for three levels, so a changed price, reload or reach in the tables must be followed up
 * here.
 */
#include <gtest/gtest.h>

#include <string>

#include "OpenIsland.h"
#include "sim/Kinds.h"
#include "sim/Projectile.h"
#include "sim/Reach.h"
#include "sim/Rules.h"
#include "sim/SaleRefund.h"
#include "sim/Selling.h"
#include "sim/Upgrades.h"

// Each kind's two upgrades: level I is exactly the shared rules, each level
// improves the kind's own best use and worsens nothing, and every price is even
// (so that a refund of half of it needs no rounding of its own).
TEST(TurretUpgradeRowsTest, LevelOneIsTheSharedRulesAndEachLevelImprovesTheKindsOwnUse) {
    struct Case {
        const char* spriteName;
        // A false flag is a claim too: together with the checks that no level is worse than the
        // one before, it means the top level's value equals level I's.
        bool reload, damage, reach, slow, stun;  // what improves over the two levels
    };
    const Case cases[] = {
        {"turret", true, false, false, false, false},
        {"turret_fire", false, true, false, false, false},
        {"turret_ice", false, false, true, true, false},
        {"turret_magic", false, false, false, false, true},
    };
    // A new kind stops the test here until it gets a row of its own, instead of going unchecked.
    ASSERT_EQ(std::size(cases), turretKindCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spriteName);
        const TurretKind& kind = turretKind(c.spriteName);
        EXPECT_EQ(turretReload(kind, 1), turretReloadSeconds);
        EXPECT_EQ(turretReachOf(kind, 1), turretReach);
        EXPECT_EQ(&turretShot(kind, 1), &kind.shot);
        EXPECT_EQ(kind.price % 2, 0);
        for (int level = 2; level <= topTurretLevel; ++level) {
            SCOPED_TRACE(level);
            const ShotEffect& before = turretShot(kind, level - 1);
            const ShotEffect& after = turretShot(kind, level);
            EXPECT_EQ(upgradeTo(kind, level).price % 2, 0);
            EXPECT_GT(upgradeTo(kind, level).price, 0);
            EXPECT_LE(turretReload(kind, level), turretReload(kind, level - 1));
            EXPECT_GE(turretReachOf(kind, level), turretReachOf(kind, level - 1));
            EXPECT_GE(after.damage, before.damage);
            EXPECT_GE(after.slowFactor, before.slowFactor);
            EXPECT_GE(after.stunSeconds, before.stunSeconds);
            // The checks above also pass for a level that changes nothing, so one strict gain is
            // asked for here. The ice turret passes at II by its reach (3 to 4 tiles) and at III
            // by its slow (x2 to x3).
            const bool better = turretReload(kind, level) < turretReload(kind, level - 1) ||
                                turretReachOf(kind, level) > turretReachOf(kind, level - 1) ||
                                after.damage > before.damage || after.slowFactor > before.slowFactor ||
                                after.stunSeconds > before.stunSeconds;
            EXPECT_TRUE(better) << "each level brings something";
        }
        const ShotEffect& top = turretShot(kind, topTurretLevel);
        // Both sides are bools, so a missing improvement fails and so does one the row does not
        // name.
        EXPECT_EQ(turretReload(kind, topTurretLevel) < turretReloadSeconds, c.reload);
        EXPECT_EQ(top.damage > kind.shot.damage, c.damage);
        EXPECT_EQ(turretReachOf(kind, topTurretLevel) > turretReach, c.reach);
        EXPECT_EQ(top.slowFactor > kind.shot.slowFactor, c.slow);
        EXPECT_EQ(top.stunSeconds > kind.shot.stunSeconds, c.stun);
        // The end of the ladder is a null pointer, so a caller must test the result before reading
        // a price from it.
        EXPECT_EQ(nextUpgrade(kind, topTurretLevel), nullptr);
    }
    EXPECT_EQ(turretLevelPicture("turret_fire", 1), "turret_fire");
    EXPECT_EQ(turretLevelPicture("turret_fire", 3), "turret_fire_3");
    EXPECT_EQ(turretLevelPicture("turret", 2), "turret_2");
}

TEST(TurretUpgradeRowsTest, ThePanelStatesEachLevelsNumbersAndWhatTheNextBrings) {
    EXPECT_EQ(turretNumbersText(turretKind("turret"), 1), "Damage 1, every 0.3 s, reach 3 tiles");
    EXPECT_EQ(turretNumbersText(turretKind("turret"), 3), "Damage 1, every 0.15 s, reach 3 tiles");
    EXPECT_EQ(turretNumbersText(turretKind("turret_ice"), 3), "Slows x3, every 0.3 s, reach 4 tiles");
    EXPECT_EQ(turretNumbersText(turretKind("turret_magic"), 2), "Stuns 4 s, every 0.3 s, reach 3 tiles");
    EXPECT_EQ(upgradeGainText(turretKind("turret_fire"), 1), "Damage 2 -> 3");
    EXPECT_EQ(upgradeGainText(turretKind("turret_ice"), 1), "Reach 3 -> 4 tiles");
    EXPECT_EQ(upgradeGainText(turretKind("turret_ice"), 2), "Slow x2 -> x3");
    EXPECT_EQ(upgradeGainText(turretKind("turret"), 2), "Reload 0.2 -> 0.15 s");
    // At the top level there is nothing to gain, and the answer is an empty text.
    EXPECT_EQ(upgradeGainText(turretKind("turret_magic"), 3), "");
}

// Classic keeps half the price, then the health share, each rounded down; in
// the expedition a turret brings back half of all that was paid for it times
// the health share, rounded once.
TEST(TurretUpgradeRefundTest, HalfOfAllThatWasPaidTimesTheHealthLeftRoundedOnce) {
    struct Case {
        const char* what;
        const char* spriteName;
        int level;
        int health;
        int refund;
    };
    // The divisor 20 is the 2 of the half times the 10 of full health. The fire turret at III has
    // cost 350 + 150 + 250 = 750; at 7 health that is 5250 / 20 = 262.5, which is rounded down to
    // 262.
    const Case cases[] = {
        {"a whole basic turret at I: half of 200", "turret", 1, 10, 100},
        {"a basic turret at III: half of 200 + 100 + 150", "turret", 3, 10, 225},
        {"a basic turret at III at 7 of 10: 450 * 7 / 20 = 157.5", "turret", 3, 7, 157},
        {"a fire turret at II at 3 of 10: 500 * 3 / 20", "turret_fire", 2, 3, 75},
        {"a fire turret at III at 7 of 10: 750 * 7 / 20 = 262.5", "turret_fire", 3, 7, 262},
        {"an ice turret at II at 9 of 10: 180 * 9 / 20", "turret_ice", 2, 9, 81},
        {"an ice turret at III at 3 of 10: 330 * 3 / 20 = 49.5", "turret_ice", 3, 3, 49},
        {"a magic turret at II at 7 of 10: 300 * 7 / 20", "turret_magic", 2, 7, 105},
        {"a magic turret at III at 1 of 10: 450 / 20 = 22.5", "turret_magic", 3, 1, 22},
        {"health beyond full counts as full", "turret_magic", 3, 12, 225},
        {"no health left brings nothing", "turret_fire", 3, 0, 0},
    };
    for (const Case& c : cases) {
        // The call takes health before level while the rows list level before health; both are
        // ints, so a swap would compile.
        const std::optional<int> refund = saleRefundOf(turretType, c.spriteName, c.health, c.level, Mode::Expedition);
        // Must stop the test on an empty optional, because the next line dereferences it.
        ASSERT_TRUE(refund) << c.what;
        EXPECT_EQ(*refund, c.refund) << c.what;
    }
    // A turret never upgraded brings the same in both modes, at every health.
    for (const TurretKind& kind : turretKinds)
        for (int health = -1; health <= turretHealth + 1; ++health)
            EXPECT_EQ(saleRefundOf(turretType, kind.spriteName, health, 1, Mode::Expedition),
                      saleRefundOf(turretType, kind.spriteName, health))
                << kind.spriteName << " at " << health;
    // A mine has no upgrades and sells as in Classic.
    EXPECT_EQ(saleRefundOf(mineKind.type, mineKind.spriteName, 3, 1, Mode::Expedition), 60);
}

namespace {

// A battle of the expedition's second island on an open island: a turret of
// each kind, and the crystals to spend.
class UpgradeTest : public ScreenFreeIsland {
protected:
    // Islands count from 0, so 1 is the second one, where upgrades are open. The 5000 crystals are
    // far more than a turret's two upgrades cost (400 for fire), so a test that wants a shortage
    // sets its own sum.
    UpgradeTest() {
        battle.mode = Mode::Expedition;
        battle.expedition.island = 1;
        battle.crystals = 5000;
    }

    // Adds each comparison as 0 or 1. The list keeps growing from one upgrade to the next, so the
    // result covers the whole test so far.
    int upgradeEvents() const {
        int count = 0;
        for (const GameEvent& event : world.events) count += event.what == GameEvent::What::TurretUpgraded;
        return count;
    }
};

}  // namespace

TEST_F(UpgradeTest, TwoUpgradesCostTheirPricesThenTheTurretIsAtTheTop) {
    addTurret(4, 4, "turret_fire");
    ASSERT_TRUE(upgradeTurret(battle, {4, 4}));
    EXPECT_EQ(world.getEntity(4, 4)->level, 2);
    EXPECT_EQ(battle.crystals, 5000 - 150);
    // Guards the indexing below, and shows that placing the turret with addTurret records no event
    // of its own.
    ASSERT_EQ(world.events.size(), 1u);
    EXPECT_EQ(world.events[0].what, GameEvent::What::TurretUpgraded);
    EXPECT_EQ(world.events[0].tile, sf::Vector2i(4, 4));
    // The event points at the shared kind itself, so identity is checked and not equal contents.
    EXPECT_EQ(world.events[0].turret, &turretKind("turret_fire"));
    EXPECT_EQ(world.events[0].crystals, 150);
    ASSERT_TRUE(upgradeTurret(battle, {4, 4}));
    EXPECT_EQ(world.getEntity(4, 4)->level, 3);
    EXPECT_EQ(battle.crystals, 5000 - 150 - 250);
    EXPECT_EQ(battle.crystalsEarned, 0) << "an upgrade earns no score";
    // Asking for the refusal changes nothing; the attempt after it must also leave level, crystals
    // and event count as they were.
    EXPECT_EQ(upgradeRefusal(battle, {4, 4}), UpgradeRefusal::TopLevel);
    EXPECT_FALSE(upgradeTurret(battle, {4, 4}));
    EXPECT_EQ(world.getEntity(4, 4)->level, 3);
    EXPECT_EQ(battle.crystals, 5000 - 400);
    EXPECT_EQ(upgradeEvents(), 2);
}

TEST_F(UpgradeTest, RefusedOffTheExpeditionsLaterIslandsOffATurretAndWhenTheCrystalsAreShort) {
    addTurret(4, 4, "turret");
    addBuilding(6, 6, "mine", "mine", 5);
    addMonster(8, 8);
    struct Case {
        const char* what;
        Mode mode;
        int island;
        sf::Vector2i tile;
        int crystals;
        UpgradeRefusal refusal;
    };
    // Each row breaks one condition and meets the others, so the expected refusal does not depend
    // on the order in which the conditions are tested. The tile (-1, 30) lies outside the 24 by 24
    // grid and must be refused without being looked up there. The first upgrade of the basic
    // turret costs 100, hence 99.
    const Case cases[] = {
        {"in Classic", Mode::Classic, 1, {4, 4}, 5000, UpgradeRefusal::Locked},
        {"on the first island", Mode::Expedition, 0, {4, 4}, 5000, UpgradeRefusal::Locked},
        {"a mine", Mode::Expedition, 1, {6, 6}, 5000, UpgradeRefusal::NoTurret},
        {"a monster", Mode::Expedition, 1, {8, 8}, 5000, UpgradeRefusal::NoTurret},
        {"a free tile", Mode::Expedition, 1, {2, 2}, 5000, UpgradeRefusal::NoTurret},
        {"off the island", Mode::Expedition, 1, {-1, 30}, 5000, UpgradeRefusal::NoTurret},
        {"one crystal short", Mode::Expedition, 1, {4, 4}, 99, UpgradeRefusal::TooFewCrystals},
    };
    // The rows share the same turret and mine, so their levels are checked after each one: an
    // upgrade that slipped through would change the price and level the later rows count on.
    for (const Case& c : cases) {
        battle.mode = c.mode;
        battle.expedition.island = c.island;
        battle.crystals = c.crystals;
        EXPECT_EQ(upgradeRefusal(battle, c.tile), c.refusal) << c.what;
        EXPECT_FALSE(upgradeTurret(battle, c.tile)) << c.what;
        EXPECT_EQ(battle.crystals, c.crystals) << c.what;
        EXPECT_EQ(world.getEntity(4, 4)->level, 1) << c.what;
        EXPECT_EQ(world.getEntity(6, 6)->level, 1) << c.what;
        EXPECT_EQ(upgradeEvents(), 0) << c.what;
    }
    // The island is still 1 from the last row and the turret still at I, so mode and crystals are
    // all that must be set.
    battle.mode = Mode::Expedition;
    battle.crystals = 100;
    EXPECT_TRUE(upgradeTurret(battle, {4, 4})) << "exactly the price is enough";
    EXPECT_EQ(battle.crystals, 0);
}

// The basic turret's upgrades shorten its reload: with a monster in reach, in
// frames of 1/64 s, a turret fires once its timer passes the reload.
TEST_F(UpgradeTest, TheBasicTurretsLevelsFireMoreOften) {
    addMonster(5, 4);
    // The frame counts come from the reload times 64: 0.3 s is 19.2 frames, so the 20th fires and
    // 640 / 20 = 32; 0.2 s is 12.8, so the 13th fires and 640 / 13 gives 49 whole shots; 0.15 s is
    // 9.6, so the 10th fires, giving 64.
    const int expected[] = {32, 49, 64};  // 640 frames: a shot every 20, 13 and 10 frames
    for (int level = 1; level <= topTurretLevel; ++level) {
        Building* turret = addTurret(4, 4, "turret");
        turret->level = level;
        // The size of the list stands for the shots of this level, so those of the level before
        // must go first.
        battle.projectiles.clear();
        run(turret, 1.0 / 64, 640);
        EXPECT_EQ(battle.projectiles.size(), static_cast<std::size_t>(expected[level - 1])) << level;
        // The shot carries its turret's level with it, because its effect is worked out from that
        // level when it lands.
        for (const Projectile& shot : battle.projectiles) EXPECT_EQ(shot.level, level);
        // The grid holds plain pointers, so freeing the turret must be followed by clearing its
        // tile; otherwise the grid would keep a dangling pointer.
        delete turret;
        world.entities[4][4] = nullptr;
    }
}

// The ice turret's second level reaches a fourth tile out; the others' do not.
TEST_F(UpgradeTest, TheIceTurretsUpgradeReachesFarther) {
    // Four columns away from both turrets, one more than the shared reach of 3 tiles.
    Enemy* far = addMonster(8, 4);
    Building* ice = addTurret(4, 4, "turret_ice");
    Building* fire = addTurret(4, 5, "turret_fire");
    EXPECT_EQ(ice->chooseTarget(), nullptr);
    // The level is changed on turrets already standing, so reach has to follow the current level
    // and not the one at placing.
    ice->level = 2;
    fire->level = 3;
    EXPECT_EQ(ice->chooseTarget(), far);
    EXPECT_EQ(fire->chooseTarget(), nullptr);
    // With reach 4 around (4, 4) the square spans 0 to 8 on both axes. Its corner (8, 0) counts as
    // inside although it is farther off in a straight line; column 9 is outside.
    const TileSquare square = turretReachSquare(4, 4, turretReachOf(turretKind("turret_ice"), 2));
    EXPECT_TRUE(square.holds(8, 0));
    EXPECT_FALSE(square.holds(9, 4));
}

// What a shot does on arrival follows the level of the turret that fired it.
TEST_F(UpgradeTest, AShotDoesWhatItsTurretsLevelDoes) {
    struct Case {
        const char* projectile;
        int level;
        int healthLost;
        int slowFactor;
        // The expected timeToNextMove after the hit: a stun of 4 s leaves -4, and a shot without a
        // stun leaves 0.
        double stun;
    };
    const Case cases[] = {
        {"projectile_fire", 1, 2, 1, 0.0}, {"projectile_fire", 2, 3, 1, 0.0}, {"projectile_fire", 3, 4, 1, 0.0},
        {"projectile_ice", 1, 0, 2, 0.0},  {"projectile_ice", 2, 0, 2, 0.0},  {"projectile_ice", 3, 0, 3, 0.0},
        {"projectile_magic", 1, 0, 1, -3.0}, {"projectile_magic", 2, 0, 1, -4.0}, {"projectile_magic", 3, 0, 1, -5.0},
        {"projectile", 3, 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.projectile) + " at " + std::to_string(c.level));
        // A fresh monster for each row, since slow and stun would carry over. Its 20 health
        // outlasts the strongest hit of 4, so it is still there to be read.
        Enemy* monster = addMonster(6, 6, "slime", 20);
        Projectile shot(0, 0, 10, 10, c.projectile, monster);
        shot.level = c.level;
        // Lands the shot directly, without flying it to the target.
        shot.hitTargetTile();
        EXPECT_EQ(monster->health, 20 - c.healthLost);
        EXPECT_EQ(monster->actionMultipier, c.slowFactor);
        EXPECT_EQ(monster->timeToNextMove, c.stun);
        delete monster;
        world.entities[6][6] = nullptr;
    }
}

// A monster slowed by an ice turret at III stays that slow when a turret at I hits it later.
TEST_F(UpgradeTest, AWeakerSlowDoesNotLiftAStrongerOne) {
    Enemy* monster = addMonster(6, 6, "slime", 20);
    Projectile strong(0, 0, 10, 10, "projectile_ice", monster);
    strong.level = 3;
    strong.hitTargetTile();
    Projectile weak(0, 0, 10, 10, "projectile_ice", monster);
    // No level is set here, so this shot keeps the one a Projectile starts with. If the later hit
    // simply overwrote the slow, the factor would drop to 2.
    weak.hitTargetTile();
    EXPECT_EQ(monster->actionMultipier, 3);
}

// Sold in the expedition, an upgraded and damaged turret brings half of all
// that was paid for it times its health share.
TEST_F(UpgradeTest, SellingAnUpgradedTurretRefundsItsUpgradesToo) {
    addTurret(4, 4, "turret_ice");
    // Exactly the 80 + 150 of the two upgrades, so the purse is empty before the sale and
    // afterwards holds the refund alone.
    battle.crystals = 230;
    ASSERT_TRUE(upgradeTurret(battle, {4, 4}));
    ASSERT_TRUE(upgradeTurret(battle, {4, 4}));
    ASSERT_EQ(battle.crystals, 0);
    world.getEntity(4, 4)->health = 7;
    ASSERT_TRUE(sellBuilding(battle, {4, 4}));
    // Whole-number arithmetic from left to right: 330 * 7 = 2310, and 2310 / 20 gives 115.
    // Dividing 7 by 20 first would give 0.
    EXPECT_EQ(battle.crystals, (100 + 80 + 150) * 7 / 20);
}
