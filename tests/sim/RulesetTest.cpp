/*
 * Checks that a battle plays by the Ruleset it is given. The standard rules are first tied to the
 * built-in kind tables; then a battle built on WiderRules buys the added turret and plays the
 * added island until it is cleared or lost. Last, a standard battle is asked for that same turret
 * and must refuse it without spending a crystal.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/Battle.h"
#include "sim/Building.h"
#include "sim/Rules.h"
#include "sim/Ruleset.h"
#include "support/WiderRules.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// The first free, dry tile from the altar outwards, in rows.
sf::Vector2i freeDryTile(const World& world) {
    for (int y = 8; y < World::size; ++y)
        for (int x = 8; x < World::size; ++x)
            if (world.map[x][y] != Water && world.getEntity(x, y) == nullptr) return {x, y};
    // World::isOnIsland guards against this result in the island test, before the tile is used for
    // building.
    return {-1, -1};
}

}  // namespace

TEST(RulesetTest, TheGameOwnRulesAreTheKindsTablesRowForRow) {
    const Ruleset& rules = standardRuleset();
    ASSERT_EQ(rules.turrets.size(), turretKindCount);
    // Addresses are compared, not values: the rules must refer to the table rows themselves, so a
    // copied table would fail here even with equal numbers.
    for (std::size_t i = 0; i < turretKindCount; ++i) EXPECT_EQ(&rules.turrets[i], &turretKinds[i]);
    EXPECT_EQ(&rules.classicMonsters.front(), &monsterKinds[0]);
    EXPECT_EQ(rules.islands.size(), static_cast<std::size_t>(expeditionIslandCount));
    // The mine comes after the turrets in the buildable list, so its index is turretKindCount and
    // the count is one more.
    EXPECT_EQ(rules.buildableCount(), turretKindCount + 1);
    EXPECT_STREQ(rules.buildable(turretKindCount).spriteName, mineKind.spriteName);
    EXPECT_EQ(rules.spawnInterval(0), firstSpawnInterval);
    EXPECT_EQ(Battle().rules, &rules);
}

TEST(RulesetTest, ABattleOfWiderRulesBuysTheNewTurretAndPlaysTheNewIsland) {
    // Declared before the battle so that it outlives it: the battle and its turrets point at rows
    // inside these rules.
    const WiderRules wider;
    Battle battle(wider.rules);
    battle.setUpExpeditionIsland(WiderRules::eleventhIsland, 7);
    EXPECT_STREQ(battle.islandScript().name, "Storm Atoll");
    EXPECT_EQ(battle.islandScript().seed, 11007u);
    const sf::Vector2i tile = freeDryTile(*battle.world);
    ASSERT_TRUE(World::isOnIsland(tile.x, tile.y));

    // The bar's fifth button offers the storm turret, the sixth the mine.
    ASSERT_TRUE(battle.buildableInSlot(5));
    EXPECT_STREQ(battle.buildableInSlot(5)->spriteName, WiderRules::storm);
    EXPECT_STREQ(battle.buildableInSlot(6)->spriteName, mineKind.spriteName);
    EXPECT_FALSE(battle.buildableInSlot(7));

    ASSERT_EQ(battle.apply({Command::Kind::OpenBar, tile}), CommandResult::Done);
    ASSERT_EQ(battle.apply(Command::build(WiderRules::storm, tile)), CommandResult::Done);
    EXPECT_EQ(battle.crystals, 1000 - 150);
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->turret, &wider.rules.turrets.back());
    EXPECT_EQ(battle.turretParticles.size(), 1u);

    // The island plays its script to its end: both waves come, and it is cleared or lost.
    bool stormFired = false;
    // At 240 steps a second this allows 72000 frames, five minutes of play, so a battle that never
    // ends fails the checks below instead of hanging.
    for (int frame = 0; frame < 240 * 60 * 5 && !battle.expeditionCleared() && battle.hearts > 0; ++frame) {
        battle.step(1.0 / 240);
        for (const GameEvent& event : battle.world->events)
            stormFired |= event.what == GameEvent::What::ShotFired && event.turret == turret->turret;
    }
    EXPECT_EQ(battle.expedition.wave, 2);
    EXPECT_TRUE(battle.expeditionCleared() || battle.hearts <= 0);
    EXPECT_TRUE(stormFired);
}

TEST(RulesetTest, TheGameOwnRulesRefuseAKindTheyDoNotHave) {
    Battle battle;
    battle.startClassic(3, 0, -1);
    const sf::Vector2i tile = freeDryTile(*battle.world);
    // buildRefusal gives the reason, while apply reports only that the command was refused, so
    // both are asked.
    EXPECT_EQ(battle.buildRefusal(WiderRules::storm, tile), Battle::BuildRefusal::UnknownKind);
    EXPECT_EQ(battle.apply(Command::build(WiderRules::storm, tile)), CommandResult::Refused);
    EXPECT_EQ(battle.crystals, 1000);
    EXPECT_EQ(battle.world->getEntity(tile.x, tile.y), nullptr);
}
