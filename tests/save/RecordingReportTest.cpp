#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "save/Recording.h"
#include "save/RecordingReport.h"
#include "save/Verification.h"
#include "sim/Battle.h"
#include "sim/Kinds.h"
#include "support/FileText.h"
#include "support/JsonReader.h"

// The battle report of every recording of the corpus (tests/data/recordings),
// against what the recording claims and what --verify replays.

namespace {

std::vector<std::string> corpusFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("tests/data/recordings"))
        if (entry.is_regular_file() && entry.path().extension() == ".rec") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

Recording corpusRecording(const std::string& path) {
    RecordingRead read = loadRecording(path);
    EXPECT_TRUE(read.recording.has_value()) << path << ": " << read.error;
    return read.recording ? std::move(*read.recording) : Recording{};
}

}  // namespace

// The report's kills add up to the score screen's (the recording's claimed end,
// the same the score screen showed), each foe kind's monsters are all told for,
// and one second of the battle's time is one sample.
TEST(RecordingReportTest, EveryCorpusReportAddsUpToItsBattle) {
    const std::vector<std::string> files = corpusFiles();
    ASSERT_GE(files.size(), 10u);
    int altarBlows = 0, turretsSeen = 0, splitOffs = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const Recording recording = corpusRecording(path);
        ASSERT_TRUE(recording.end.has_value());
        const BattleReport report = reportOfRecording(recording);
        EXPECT_EQ(report.totalKills, recording.end->kills - recording.start.monstersKilled);
        EXPECT_EQ(report.turretKills() + report.killsAtAltar + report.killsByNoTurret, report.totalKills);
        EXPECT_EQ(report.heartsAtEnd, recording.end->hearts);
        int spawned = 0, died = 0, arrived = 0;
        for (const FoeRecord& foe : report.foes) {
            EXPECT_EQ(foe.spawned, foe.killed + foe.reachedAltar + foe.left) << foe.kind->type;
            spawned += foe.spawned;
            arrived += foe.reachedAltar;
            died += foe.killed;
        }
        // Every monster that came ashore is one of the foes; the others broke off or were there.
        EXPECT_GE(spawned, static_cast<int>(report.spawns.size()));
        splitOffs += spawned - static_cast<int>(report.spawns.size());
        // A monster that never reached the altar and died was killed by a turret or a blow no turret owns.
        EXPECT_LE(died, report.turretKills() + report.killsByNoTurret);
        int lost = 0;
        for (const HeartsLostRecord& stretch : report.heartsLost) lost += stretch.hearts;
        EXPECT_EQ(lost, report.heartsAtStart - report.heartsAtEnd);
        if (lost > 0) {
            EXPECT_GT(arrived, 0);
        }
        altarBlows += lost;
        for (const TurretRecord& turret : report.turrets) {
            EXPECT_LE(turret.kills, turret.damage) << turret.kind->spriteName;
            EXPECT_LE(turret.kills, turret.shots) << turret.kind->spriteName;
        }
        turretsSeen += static_cast<int>(report.turrets.size());
        ASSERT_FALSE(report.series.empty());
        EXPECT_EQ(report.series.front().time, static_cast<int>(std::floor(recording.start.time)));
        EXPECT_EQ(report.series.back().time, static_cast<int>(std::ceil(recording.end->time)));
        for (std::size_t i = 1; i < report.series.size(); ++i)
            ASSERT_EQ(report.series[i].time, report.series[i - 1].time + 1);
        EXPECT_EQ(report.series.back().hearts, recording.end->hearts);
    }
    // The corpus has altar blows, turrets and monsters that split, so the sums above were put to the test.
    EXPECT_GT(altarBlows, 0);
    EXPECT_GT(turretsSeen, 0);
    EXPECT_GT(splitOffs, 0);
}

// Watching a battle for its report changes nothing of it: every recording
// still comes to the end it claims with the gatherer watching.
TEST(RecordingReportTest, TheGathererLeavesEveryBattleAsItIs) {
    for (const std::string& path : corpusFiles()) {
        SCOPED_TRACE(path);
        const Recording recording = corpusRecording(path);
        Battle battle;
        enterBattleStart(battle, recording.start);
        ReportGatherer gatherer(battle);
        BattleReplay replay(recording);
        while (replay.playFrame(battle)) {
        }
        ASSERT_TRUE(recording.end.has_value());
        EXPECT_EQ(battleEndOf(battle), *recording.end);
    }
}

TEST(RecordingReportTest, TheJsonReadsBackAsTheReport) {
    const Recording recording = corpusRecording("tests/data/recordings/classic-hard-fire-lost.rec");
    const BattleReport report = reportOfRecording(recording);
    const std::optional<JsonValue> json = JsonReader::read(reportJson(report));
    ASSERT_TRUE(json.has_value()) << reportJson(report);
    const JsonValue& turrets = (*json)["turrets"];
    ASSERT_EQ(turrets.items.size(), report.turrets.size());
    ASSERT_FALSE(report.turrets.empty());
    long long damage = 0;
    for (std::size_t i = 0; i < report.turrets.size(); ++i) {
        const JsonValue& turret = turrets.items[i];
        EXPECT_EQ(turret["tile"].items.at(0).whole(), report.turrets[i].tile.x);
        EXPECT_EQ(turret["tile"].items.at(1).whole(), report.turrets[i].tile.y);
        EXPECT_EQ(turret["kind"].text, report.turrets[i].kind->spriteName);
        for (const char* field : {"level", "shots", "damage", "kills"}) EXPECT_TRUE(turret.has(field)) << field;
        EXPECT_EQ(turret["shots"].whole(), report.turrets[i].shots);
        EXPECT_EQ(turret["kills"].whole(), report.turrets[i].kills);
        damage += turret["damage"].whole();
    }
    long long reportedDamage = 0;
    for (const TurretRecord& turret : report.turrets) reportedDamage += turret.damage;
    EXPECT_EQ(damage, reportedDamage);
    const JsonValue& foes = (*json)["foes"];
    ASSERT_EQ(foes.items.size(), report.foes.size());
    for (const JsonValue& foe : foes.items)
        EXPECT_EQ(foe["spawned"].whole(), foe["killed"].whole() + foe["reachedAltar"].whole() + foe["left"].whole());
    ASSERT_EQ((*json)["spawns"].items.size(), report.spawns.size());
    for (const JsonValue& spawn : (*json)["spawns"].items) {
        EXPECT_EQ(spawn["time"].type, JsonValue::Type::Number);
        EXPECT_EQ(spawn["tile"].items.size(), 2u);
        EXPECT_TRUE(spawn["colour"].text == "red" || spawn["colour"].text == "green" || spawn["colour"].text == "blue")
            << spawn["colour"].text;
    }
    ASSERT_EQ((*json)["series"].items.size(), report.series.size());
    EXPECT_EQ((*json)["series"].items.back()["hearts"].whole(), recording.end->hearts);
    // The battle was lost: five hearts went, and the costliest minute is one of the stretches.
    const JsonValue& lost = (*json)["heartsLost"];
    EXPECT_EQ(lost["per"].text, "minute");
    long long hearts = 0;
    for (const JsonValue& stretch : lost["stretches"].items) hearts += stretch["hearts"].whole();
    EXPECT_EQ(hearts, report.heartsAtStart - report.heartsAtEnd);
    ASSERT_EQ(lost["costliest"].type, JsonValue::Type::Object);
    EXPECT_EQ(lost["costliest"]["hearts"].whole(), report.costliest()->hearts);
    EXPECT_EQ((*json)["kills"]["total"].whole(), recording.end->kills);
}

// The reader the test above trusts refuses what is not JSON.
TEST(RecordingReportTest, TheTestsJsonReaderRefusesWhatIsNotJson) {
    for (const char* text : {"", "{", "{\"a\": 1,}", "[1 2]", "{\"a\" 1}", "01", "1.", "\"\\x\"", "[1] 2",
                             "{\"a\": 1, \"a\": 2}", "nul", "\"open"})
        EXPECT_FALSE(JsonReader::read(text).has_value()) << text;
    const std::optional<JsonValue> value = JsonReader::read(" {\"a\": [1, -2.5e1, true, null, \"q\\\"\"]} ");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ((*value)["a"].items.at(1).number, -25);
    EXPECT_EQ((*value)["a"].items.at(4).text, "q\"");
}

// An expedition's report counts its hearts by the wave, and paints its island in the island's look.
TEST(RecordingReportTest, AnExpeditionsHeartsAreCountedByTheWave) {
    for (const std::string& path : corpusFiles()) {
        const Recording recording = corpusRecording(path);
        if (recording.start.mode != Mode::Expedition) continue;
        SCOPED_TRACE(path);
        const BattleReport report = reportOfRecording(recording);
        const std::optional<JsonValue> json = JsonReader::read(reportJson(report));
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ((*json)["heartsLost"]["per"].text, "wave");
        EXPECT_EQ((*json)["mode"].text, "expedition");
        // Its map is painted in the island's own look.
        Battle battle;
        enterBattleStart(battle, recording.start);
        EXPECT_EQ(report.look, battle.islandScript().look);
        // No monster comes before the first wave is called.
        for (const HeartsLostRecord& stretch : report.heartsLost) EXPECT_GE(stretch.period, 1);
    }
}

// --report prints the JSON on standard output with status 0; a file it cannot
// read gives status 1, a line on the error stream and nothing on standard output.
TEST(RecordingReportTest, TheCommandLinePrintsTheReportOrRefusesTheFile) {
    const std::filesystem::path broken = std::filesystem::temp_directory_path() / "shorewatch-report-broken.rec";
    writeFile(broken, "shorewatch-recording 4\nversion 1.0\nmap 12\n");
    struct Case {
        std::string file;
        int status;
        bool json;
    };
    for (const Case& c : {Case{"tests/data/recordings/classic-easy-every-command.rec", 0, true},
                          Case{broken.string(), 1, false}, Case{"tests/data/no-such-recording.rec", 1, false}}) {
        SCOPED_TRACE(c.file);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = shorewatchMain({"--report", c.file});
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(JsonReader::read(out).has_value(), c.json) << out;
        if (c.json) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(out, "");
            EXPECT_EQ(err.rfind("Cannot read the recording ", 0), 0u) << err;
        }
    }
    std::filesystem::remove(broken);
}

// A recording edited to hold a clock no battle reaches (a frame of 1e300 seconds,
// a start at the end of time) is reported as it plays, in a few samples and as
// JSON still: the seconds skipped get no samples, a clock that is not finite none.
TEST(RecordingReportTest, AClockNoBattleReachesIsReportedInAFewSamples) {
    const Recording played = corpusRecording("tests/data/recordings/classic-easy-every-command.rec");
    struct Case {
        const char* what;
        long double startTime;
        double longFrame;
    };
    for (const Case& c : {Case{"a frame of 1e300 seconds", played.start.time, 1e300},
                          Case{"a start at 1e300 seconds", 1e300L, 0},
                          Case{"a start that is not finite", std::numeric_limits<long double>::infinity(), 0}}) {
        SCOPED_TRACE(c.what);
        Recording recording = played;
        recording.start.time = c.startTime;
        if (c.longFrame != 0) recording.frames.at(recording.frames.size() / 2).frameTime = c.longFrame;
        const BattleReport report = reportOfRecording(recording);
        EXPECT_LE(report.series.size(), played.frames.size() + 2);
        const std::optional<JsonValue> json = JsonReader::read(reportJson(report));
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ((*json)["series"].items.size(), report.series.size());
    }
}
