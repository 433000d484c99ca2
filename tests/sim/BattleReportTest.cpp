#include <gtest/gtest.h>

#include <optional>

#include "FramesOfPlay.h"
#include "OpenIsland.h"
#include "sim/BattleReport.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"

// What the report's gatherer makes of a few scenes on the open island: whose
// blows took how much health and which deaths, and where the altar's strikers came from.
class BattleReportTest : public FramesOfPlay<ScreenFreeIsland> {
protected:
    // Watches from now on, as the report's replay does.
    void gather() { gatherer.emplace(battle); }

    void step(double frameTime) override {
        if (gatherer) gatherer->stepBegins();
        battle.step(frameTime);
        if (gatherer) gatherer->stepEnded();
    }

    const TurretRecord* turretOn(const BattleReport& report, int x, int y) const {
        for (const TurretRecord& turret : report.turrets)
            if (turret.tile == sf::Vector2i(x, y)) return &turret;
        return nullptr;
    }

    std::optional<ReportGatherer> gatherer;
};

TEST_F(BattleReportTest, TwoTurretsShareAMonstersHealthAndTheOneWhoseShotKillsItOwnsTheKill) {
    addTurret(5, 5);
    addTurret(9, 5);
    addMonster(7, 5, "wasp", 10);
    gather();
    ASSERT_TRUE(playUntil([&] { return battle.monstersKilled == 1; }));
    const BattleReport report = gatherer->finish();
    ASSERT_EQ(report.turrets.size(), 2u);
    const int shotDamage = turretShot(standardRuleset().turret("turret"), 1).damage;
    long long damage = 0;
    int kills = 0;
    for (const TurretRecord& turret : report.turrets) {
        EXPECT_EQ(turret.kind, &standardRuleset().turret("turret"));
        EXPECT_EQ(turret.level, 1);
        EXPECT_GT(turret.shots, 0);
        EXPECT_LE(turret.damage, static_cast<long long>(turret.shots) * shotDamage);
        damage += turret.damage;
        kills += turret.kills;
    }
    // No more than the monster's health, however hard the last shot.
    EXPECT_EQ(damage, 10);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(report.totalKills, 1);
    EXPECT_EQ(report.killsAtAltar, 0);
    ASSERT_EQ(report.foes.size(), 1u);
    EXPECT_EQ(report.foes[0].kind->type, std::string("wasp"));
    EXPECT_EQ(report.foes[0].spawned, 1);
    EXPECT_EQ(report.foes[0].killed, 1);
    EXPECT_EQ(report.foes[0].reachedAltar + report.foes[0].left, 0);
}

TEST_F(BattleReportTest, AFireDeathsExplosionsAndTheirKillsAreOwedToTheTurretWhoseShotBeganThem) {
    world.element = fireElement;
    const int blow = elementKinds[fireElement].damage;
    addTurret(5, 5, "turret_fire");
    addMonster(7, 5, "slime", 1);
    addMonster(8, 5, "slime", blow);  // dies of the target's explosion
    addMonster(8, 6, "slime", 10);    // beside both: two blows
    addMonster(9, 5, "slime", 10);    // beside the second only
    gather();
    ASSERT_TRUE(playUntil([&] { return battle.monstersKilled >= 2; }));
    world.destroyEntity(5, 5);  // the turret goes before it fires again
    battle.projectiles.clear();
    const BattleReport report = gatherer->finish();
    const TurretRecord* turret = turretOn(report, 5, 5);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->kills, 2);
    EXPECT_EQ(turret->damage, 1 + blow + 2 * blow + blow);
    EXPECT_EQ(report.damageByNoTurret, 0);
    ASSERT_EQ(report.foes.size(), 1u);
    EXPECT_EQ(report.foes[0].spawned, 4);
    EXPECT_EQ(report.foes[0].killed, 2);
    EXPECT_EQ(report.foes[0].left, 2);
}

TEST_F(BattleReportTest, APoisonsBlowsAreOwedToTheTurretThatPoisonedEvenAfterItIsGone) {
    world.element = groundElement;
    addTurret(5, 5, "turret_ice");  // an ice shot does no damage of its own
    Enemy* slime = addMonster(7, 5, "slime", 20);
    gather();
    const int every = elementKinds[groundElement].everyNthShot;
    ASSERT_TRUE(playUntil([&] { return landed >= every; }));
    world.destroyEntity(5, 5);
    battle.projectiles.clear();
    playSeconds(elementKinds[groundElement].seconds + 1);
    const BattleReport report = gatherer->finish();
    const TurretRecord* turret = turretOn(report, 5, 5);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->damage, 20 - slime->health);
    EXPECT_EQ(turret->damage, static_cast<int>(elementKinds[groundElement].seconds) * elementKinds[groundElement].damage);
    EXPECT_EQ(turret->shots, every);
}

TEST_F(BattleReportTest, AMonsterThatComesAshoreAndStrikesTheAltarMarksItsShoreAndCostsItsMinuteAHeart) {
    addAltar();
    // Classic's stream, a minute in: one monster comes at once, then none for a long while.
    battle.time = 61;
    battle.hearts = 50;
    battle.spawnTimer = 1000;
    gather();
    frame();
    battle.spawnTimer = -1e9;
    ASSERT_TRUE(playUntil([&] { return battle.monstersKilled == 1; }));
    const BattleReport report = gatherer->finish();
    ASSERT_EQ(report.spawns.size(), 1u);
    const SpawnRecord& spawn = report.spawns[0];
    EXPECT_TRUE(spawn.tile.x == 0 || spawn.tile.y == 0 || spawn.tile.x == 23 || spawn.tile.y == 23);
    EXPECT_TRUE(spawn.colour == "red" || spawn.colour == "green" || spawn.colour == "blue") << spawn.colour;
    EXPECT_GT(spawn.time, 61);
    int shores = 0;
    for (const auto& column : report.altarShores)
        for (int count : column) shores += count;
    EXPECT_EQ(shores, 1);
    EXPECT_EQ(report.altarShores[spawn.tile.x][spawn.tile.y], 1);
    ASSERT_EQ(report.heartsLost.size(), 1u);
    EXPECT_EQ(report.heartsLost[0].period, 2);
    EXPECT_EQ(report.heartsLost[0].hearts, 50 - battle.hearts);
    EXPECT_EQ(report.costliest(), &report.heartsLost[0]);
    // It died of its blow on the altar: a kill of the battle's, of no turret's.
    EXPECT_EQ(report.killsAtAltar, 1);
    EXPECT_EQ(report.totalKills, 1);
    ASSERT_EQ(report.foes.size(), 1u);
    EXPECT_EQ(report.foes[0].reachedAltar, 1);
    EXPECT_EQ(report.foes[0].killed, 0);
}

TEST_F(BattleReportTest, AnUpgradedTurretHasARowPerLevelAndTheSeriesASampleASecond) {
    battle.mode = Mode::Expedition;
    Building* turret = addTurret(5, 5);
    addMonster(7, 5, "slime", 1000);
    battle.time = 0;
    gather();
    playSeconds(2);
    turret->level = 2;
    gatherer->commandsApplied();
    playSeconds(2.5);
    const BattleReport report = gatherer->finish();
    // Seconds 0 to 4 of the battle's 4.5, and its end.
    ASSERT_EQ(report.turrets.size(), 2u);
    EXPECT_EQ(report.turrets[0].level, 1);
    EXPECT_EQ(report.turrets[1].level, 2);
    EXPECT_GT(report.turrets[0].shots, 0);
    EXPECT_GT(report.turrets[1].shots, 0);
    ASSERT_EQ(report.series.size(), 6u);
    for (int second = 0; second < 6; ++second) {
        EXPECT_EQ(report.series[second].time, second);
        EXPECT_EQ(report.series[second].monsters, 1);
        EXPECT_EQ(report.series[second].hearts, 5);
    }
}
