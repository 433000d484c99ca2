#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sim/Battle.h"
#include "sim/Enemy.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/World.h"

namespace {

// A monster as it came ashore, and where the script stood then.
struct Arrival {
    double elapsed;
    int wave;
    std::string type;
    std::string spriteName;
    int health;
};

// An expedition's island played on a battle alone, without a defender: the
// monsters come as the island's script says, whatever they do once ashore.
class ExpeditionBattleTest : public ::testing::Test {
protected:
    // Frames of 10 ms. A turn counts its whole time against the timers, so a
    // monster comes within a frame of its due time, either way.
    static constexpr double frame = 0.01;

    void begin(int island, int difficulty = 1) {
        battle.setUpExpeditionIsland(island, 42);
        battle.world->difficulty = difficulty;
        battle.time = 0;
    }

    // Plays frames until the island's last monster has come (or the limit).
    std::vector<Arrival> playUntilAllHaveCome(double limitSeconds = 3600) {
        std::vector<Arrival> arrivals;
        const auto& waves = expeditionIslands()[static_cast<std::size_t>(battle.expedition.island)].waves;
        while (battle.expedition.elapsed < limitSeconds &&
               !(battle.expedition.wave == static_cast<int>(waves.size()) && battle.expedition.toCome == 0)) {
            battle.step(frame);
            // The altar does not fall in this test: the script runs whatever the hearts.
            battle.hearts = 5;
            for (const GameEvent& event : battle.world->events) {
                if (event.what != GameEvent::What::MonsterArrived) continue;
                const Entity* monster = battle.world->getEntity(event.tile.x, event.tile.y);
                EXPECT_NE(monster, nullptr);
                if (monster == nullptr) continue;
                arrivals.push_back({battle.expedition.elapsed, battle.expedition.wave, monster->type, monster->spriteName,
                                    monster->health});
            }
        }
        return arrivals;
    }

    Battle battle;
};

}  // namespace

// Every monster of the script, in its order, of its kind, colour and health, and
// each after the pause or the interval before it (late by one frame at most).
TEST_F(ExpeditionBattleTest, TheFirstIslandsScriptComesAsWrittenThroughWholeFrames) {
    for (int island : {0, expeditionIslandCount - 1}) {
        begin(island, 2);
        const std::vector<Wave>& waves = expeditionIslands()[static_cast<std::size_t>(island)].waves;
        const std::vector<Arrival> arrivals = playUntilAllHaveCome();
        std::size_t next = 0;
        double due = quietStartSeconds + waves.front().pause;
        for (std::size_t w = 0; w < waves.size(); ++w) {
            const int count = monsterCount(waves[w]);
            for (int i = 0; i < count; ++i, ++next) {
                ASSERT_LT(next, arrivals.size()) << "island " << island << " wave " << w + 1;
                const WaveGroup& group = groupOfMonster(waves[w], i);
                const Arrival& arrival = arrivals[next];
                EXPECT_EQ(arrival.wave, static_cast<int>(w) + 1);
                EXPECT_EQ(arrival.type, group.monster);
                EXPECT_EQ(arrival.spriteName, monsterSpriteName(monsterKind(group.monster), group.colour));
                EXPECT_EQ(arrival.health, group.health + 2) << "the difficulty is added";
                EXPECT_GE(arrival.elapsed, due - frame - 1e-9) << "island " << island << " wave " << w + 1 << " #" << i;
                EXPECT_LE(arrival.elapsed, due + frame + 1e-9) << "island " << island << " wave " << w + 1 << " #" << i;
                // The next one is counted from this one's arrival.
                due = arrival.elapsed;
                if (i + 1 < count)
                    due += groupOfMonster(waves[w], i + 1).interval;
                else if (w + 1 < waves.size())
                    due += waves[w + 1].pause;
            }
        }
        EXPECT_EQ(arrivals.size(), next);
    }
}

TEST_F(ExpeditionBattleTest, NextWaveComesAtOnceForABonusThatGrowsWithTheTimeSaved) {
    begin(0);
    // The quiet start: nothing to call yet.
    battle.step(frame);
    battle.apply({Command::Kind::CallNextWave});
    EXPECT_EQ(battle.expedition.wave, 0);

    // Past the quiet start, in the first wave's pause.
    while (battle.time <= quietStartSeconds + 1) battle.step(frame);
    ASSERT_EQ(battle.expedition.wave, 0);
    const double saved = battle.expedition.waveTimer;
    const int crystals = battle.crystals;
    battle.apply({Command::Kind::CallNextWave});
    EXPECT_EQ(battle.crystals, crystals + nextWaveBonus(saved));
    EXPECT_GT(nextWaveBonus(saved), 0);
    // The wave sets out in the frame's first turn, and says so; its first monster comes with it.
    battle.step(frame);
    EXPECT_EQ(battle.expedition.wave, 1);
    EXPECT_TRUE(std::any_of(battle.world->events.begin(), battle.world->events.end(),
                            [](const GameEvent& event) { return event.what == GameEvent::What::WaveCalled; }));
    EXPECT_EQ(battle.expedition.toCome, monsterCount(expeditionIslands()[0].waves[0]) - 1) << "its first monster came";

    // While a wave is still coming there is no next wave to call.
    const int wave = battle.expedition.wave;
    battle.apply({Command::Kind::CallNextWave});
    EXPECT_EQ(battle.expedition.wave, wave);

    // Paused, the call waits for the player.
    while (battle.expedition.toCome > 0) battle.step(frame);
    battle.apply({Command::Kind::TogglePause});
    battle.apply({Command::Kind::CallNextWave});
    EXPECT_EQ(battle.expedition.wave, wave);
    battle.apply({Command::Kind::TogglePause});
    battle.apply({Command::Kind::CallNextWave});
    battle.step(frame);
    EXPECT_EQ(battle.expedition.wave, wave + 1);
}

TEST(NextWaveBonusTest, GrowsWithEachWholeSecondSaved) {
    EXPECT_EQ(nextWaveBonus(0), 0);
    EXPECT_EQ(nextWaveBonus(0.99), 0);
    EXPECT_EQ(nextWaveBonus(1), nextWaveBonusPerSecond);
    EXPECT_EQ(nextWaveBonus(15.5), 15 * nextWaveBonusPerSecond);
    EXPECT_EQ(nextWaveBonus(-3), 0);
}

TEST(StarsTest, ThreeWithNoHeartLostTwoWithThreeOrFourOneOtherwise) {
    const int stars[] = {0, 1, 1, 2, 2, 3};
    for (int hearts = 1; hearts <= 5; ++hearts) EXPECT_EQ(starsForHeartsLeft(hearts), stars[hearts]) << hearts;
}

// Each island is built from its seed, whatever the draws after it.
TEST_F(ExpeditionBattleTest, AnIslandIsTheSameIslandOnEveryAttemptWithOtherDraws) {
    begin(3);
    int firstMap[World::size][World::size];
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) firstMap[x][y] = battle.world->map[x][y];
    const Random firstDraws = battle.world->random;
    battle.setUpExpeditionIsland(3, 43);
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) ASSERT_EQ(battle.world->map[x][y], firstMap[x][y]);
    EXPECT_NE(battle.world->random.text(), firstDraws.text());
    EXPECT_EQ(battle.mode, Mode::Expedition);
    EXPECT_EQ(battle.expedition.island, 3);
    EXPECT_EQ(battle.expedition.waveTimer, expeditionIslands()[3].waves.front().pause);
}

// The preview's countdown: the quiet start left, the monsters of the wave under
// way still to come, each its group's interval after the one before, and the
// next wave's pause; none once the last wave is called.
TEST(SecondsToNextWaveTest, AddsTheQuietStartTheMonstersStillToComeAndThePause) {
    const std::vector<Wave>& waves = expeditionIslands()[0].waves;
    const double firstInterval = waves[0].groups[0].interval;
    ASSERT_EQ(waves[0].groups.size(), 1u);
    ASSERT_GE(waves[0].groups[0].count, 4);
    struct Case {
        const char* what;
        int wave, toCome;
        double waveTimer;
        long double time;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"the countdown", 0, 0, waves[0].pause, 0, quietStartSeconds + waves[0].pause},
        {"late in the countdown", 0, 0, waves[0].pause, 3, quietStartSeconds - 3 + waves[0].pause},
        {"the first wave's pause", 0, 0, 7.5, 20, 7.5},
        {"a wave coming", 1, 4, 1.5, 30, 1.5 + 3 * firstInterval + waves[1].pause},
        {"its last monster to come", 1, 1, 0.5, 30, 0.5 + waves[1].pause},
        {"a monster waiting for a free tile", 1, 1, -0.25, 30, waves[1].pause},
        {"all of it come", 1, 0, 11, 30, 11},
        {"the last wave called", static_cast<int>(waves.size()), 0, 0, 200, std::nullopt},
        {"the last wave coming", static_cast<int>(waves.size()), 3, 1, 200, std::nullopt},
    };
    for (const Case& c : cases) {
        ExpeditionBattle battle;
        battle.wave = c.wave;
        battle.toCome = c.toCome;
        battle.waveTimer = c.waveTimer;
        const std::optional<double> seconds = secondsToNextWave(battle, c.time);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.what;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.what;
        }
    }
    // A wave of two groups, the first one's last monster next: then each of the
    // second group, one interval apart, then the next wave's pause.
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const std::vector<Wave>& script = expeditionIslands()[static_cast<std::size_t>(island)].waves;
        for (std::size_t w = 0; w + 1 < script.size(); ++w) {
            if (script[w].groups.size() != 2) continue;
            const WaveGroup& second = script[w].groups[1];
            ExpeditionBattle battle;
            battle.island = island;
            battle.wave = static_cast<int>(w) + 1;
            battle.toCome = second.count + 1;
            battle.waveTimer = 1;
            EXPECT_NEAR(*secondsToNextWave(battle, 500), 1 + second.count * second.interval + script[w + 1].pause, 1e-9)
                << "island " << island + 1 << " wave " << w + 1;
        }
    }
}

// Played frame by frame, every frame's countdown comes true: the next wave is
// called when it says, late only by the frames its monsters still to come may
// each be late by.
TEST_F(ExpeditionBattleTest, TheCountdownToTheNextWaveComesTrue) {
    begin(0);
    struct Forecast {
        double callAt;
        int lateFrames;
    };
    std::vector<Forecast> forecasts;
    const int waves = static_cast<int>(expeditionIslands()[0].waves.size());
    int called = 0;
    while (battle.expedition.wave < waves && battle.expedition.elapsed < 3600) {
        const std::optional<double> seconds = secondsToNextWave(battle.expedition, battle.time);
        ASSERT_TRUE(seconds.has_value());
        forecasts.push_back({battle.expedition.elapsed + *seconds, battle.expedition.toCome + 1});
        battle.step(frame);
        battle.hearts = 5;
        if (battle.expedition.wave == called) continue;
        called = battle.expedition.wave;
        for (const Forecast& forecast : forecasts) {
            // The game's clock adds up frames in floating point: the quiet start may end a frame early.
            EXPECT_GE(battle.expedition.elapsed, forecast.callAt - 1.5 * frame) << "wave " << called;
            EXPECT_LE(battle.expedition.elapsed, forecast.callAt + (forecast.lateFrames + 1) * frame) << "wave " << called;
        }
        forecasts.clear();
    }
    EXPECT_EQ(called, waves);
    EXPECT_FALSE(secondsToNextWave(battle.expedition, battle.time).has_value());
}

// The scripts' editions differ in their stories and waves only: a battle of the
// first scripts is played on the same island, built from the same seed, and
// the map shows it at the same spot.
TEST(ExpeditionIslandsTest, BothEditionsHaveTheSameIslandsAtTheSameSpotsOnTheMap) {
    const ExpeditionIslands& first = firstExpeditionIslands();
    const ExpeditionIslands& current = currentExpeditionIslands();
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const ExpeditionIsland& old = first[static_cast<std::size_t>(island)];
        const ExpeditionIsland& now = current[static_cast<std::size_t>(island)];
        SCOPED_TRACE(now.name);
        EXPECT_STREQ(old.name, now.name);
        EXPECT_EQ(old.seed, now.seed);
        EXPECT_EQ(old.spot.across, now.spot.across);
        EXPECT_EQ(old.spot.down, now.spot.down);
        EXPECT_GE(now.spot.across, 0.0f);
        EXPECT_LE(now.spot.across, 1.0f);
        EXPECT_GE(now.spot.down, 0.0f);
        EXPECT_LE(now.spot.down, 1.0f);
    }
}

TEST(MonstersOfWaveTest, OneEntryPerKindAndColourInTheOrderTheyFirstCome) {
    const Wave wave{10, {{"slime", "red", 2, 7, 1}, {"wasp", "blue", 3, 6, 1}, {"slime", "red", 4, 7, 1},
                         {"slime", "green", 1, 7, 1}}};
    const std::vector<WaveMonsters> monsters = monstersOfWave(wave);
    ASSERT_EQ(monsters.size(), 3u);
    const std::string names[] = {"slime_red", "wasp_blue", "slime_green"};
    const int counts[] = {6, 3, 1};
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        EXPECT_EQ(std::string(monsters[i].monster) + "_" + monsters[i].colour, names[i]);
        EXPECT_EQ(monsters[i].count, counts[i]) << names[i];
    }
    // Every island's waves: the preview counts every monster of the wave.
    for (const ExpeditionIsland& island : expeditionIslands())
        for (const Wave& scripted : island.waves) {
            int total = 0;
            for (const WaveMonsters& entry : monstersOfWave(scripted)) total += entry.count;
            EXPECT_EQ(total, monsterCount(scripted)) << island.name;
        }
}

namespace {

bool sameWaves(const std::vector<Wave>& a, const std::vector<Wave>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t w = 0; w < a.size(); ++w) {
        if (a[w].pause != b[w].pause || a[w].groups.size() != b[w].groups.size()) return false;
        for (std::size_t g = 0; g < a[w].groups.size(); ++g) {
            const WaveGroup& x = a[w].groups[g];
            const WaveGroup& y = b[w].groups[g];
            if (std::string(x.monster) != y.monster || x.count != y.count || x.health != y.health ||
                x.interval != y.interval)
                return false;
        }
    }
    return true;
}

}  // namespace

// The current edition's change of a script, on an island of two waves: each
// number scaled and rounded, never below one, the tyrant alone whatever the count.
TEST(ScriptChangeTest, ScalesHealthCountsAndPausesKeepingEachAboveNothingAndTheTyrantAlone) {
    ExpeditionIsland island{.name = "Test Key", .story = "", .seed = 1u, .spot = {0.5f, 0.5f},
                            .waves = {{20, {{"slime", "red", 4, 10, 2.0}, {"wasp", "blue", 1, 1, 1.0}}},
                                      {10, {{"crab", "", 3, 7, 1.5}, {"tortoise", "", 1, 60, 2.0}}}}};
    struct Case {
        const char* what;
        ScriptChange change;
        double pauses[2];
        int counts[4];   // slime, wasp, crab, tortoise
        int healths[4];
        std::size_t waves;
    };
    const Case cases[] = {
        {"as it was", {100, 100, 100, 0}, {20, 10}, {4, 1, 3, 1}, {10, 1, 7, 60}, 2},
        {"tougher", {115, 150, 80, 0}, {16, 8}, {6, 2, 5, 1}, {12, 1, 8, 69}, 2},
        {"gentler, never below one", {10, 10, 50, 0}, {10, 5}, {1, 1, 1, 1}, {1, 1, 1, 6}, 2},
        {"the last wave twice more", {100, 100, 100, 2}, {20, 10}, {4, 1, 3, 1}, {10, 1, 7, 60}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExpeditionIsland changed = changedIsland(island, c.change);
        ASSERT_EQ(changed.waves.size(), c.waves);
        const WaveGroup* groups[] = {&changed.waves[0].groups[0], &changed.waves[0].groups[1],
                                     &changed.waves[1].groups[0], &changed.waves[1].groups[1]};
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(groups[g]->count, c.counts[g]) << groups[g]->monster;
            EXPECT_EQ(groups[g]->health, c.healths[g]) << groups[g]->monster;
            EXPECT_EQ(groups[g]->interval, g < 2 ? island.waves[0].groups[g].interval : island.waves[1].groups[g - 2].interval);
        }
        EXPECT_DOUBLE_EQ(changed.waves[0].pause, c.pauses[0]);
        EXPECT_DOUBLE_EQ(changed.waves[1].pause, c.pauses[1]);
        for (std::size_t w = 2; w < changed.waves.size(); ++w) EXPECT_TRUE(sameWaves({changed.waves[w]}, {changed.waves[1]}));
        EXPECT_STREQ(changed.name, island.name);
        EXPECT_EQ(changed.seed, island.seed);
    }
}

// A battle started on the upgrades' edition (a recording or a save of it) plays
// that edition's waves; a new one plays the current edition's, made from them
// by the island's change.
TEST_F(ExpeditionBattleTest, EachEditionOfTheScriptsPlaysItsOwnWaves) {
    for (int island = 0; island < expeditionIslandCount; ++island) {
        SCOPED_TRACE(island + 1);
        begin(island);
        const std::size_t at = static_cast<std::size_t>(island);
        EXPECT_EQ(battle.expedition.scripts, currentScripts);
        EXPECT_TRUE(sameWaves(battle.islandScript().waves,
                              changedIsland(upgradeExpeditionIslands()[at], choiceScriptChanges[at]).waves));
        battle.expedition.scripts = upgradeScripts;
        EXPECT_TRUE(sameWaves(battle.islandScript().waves, upgradeExpeditionIslands()[at].waves));
        battle.expedition.scripts = firstScripts;
        EXPECT_TRUE(sameWaves(battle.islandScript().waves, firstExpeditionIslands()[at].waves));
    }
}
