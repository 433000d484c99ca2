/*
 * Plays a recording again from its start on a fresh battle and turns what a gatherer noted on the
 * way into JSON text. reportCommand loads the recording, reportOfRecording drives the replay frame
 * by frame through a Player that tells the gatherer about commands and steps, and reportJson
 * writes the finished report. The JSON is put together by hand from small helpers, so text values
 * have to go through quoted and floating-point ones through number to keep the output valid.
 */
#include "save/RecordingReport.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "save/Verification.h"
#include "sim/Battle.h"
#include "sim/Kinds.h"

namespace {

// Plays the frames as BattleReplay does, telling the gatherer where each frame stands.
class ReportedReplay : public BattleReplay {
public:
    using BattleReplay::BattleReplay;

    // Takes the battle's place in the replay, passing commands and steps on to it. It holds
    // references only, so the battle and the gatherer must outlive it.
    struct Player {
        Battle& battle;
        ReportGatherer& gatherer;
        // Set by a command and cleared by the next step, so several commands before one step give
        // the gatherer a single commandsApplied.
        bool commanded = false;
        void apply(const Command& command) {
            battle.apply(command);
            commanded = true;
        }
        void step(double frameTime) {
            // Commands are reported before the step begins, so that what they changed in the
            // battle can be told apart from what the step changes.
            if (commanded) gatherer.commandsApplied();
            commanded = false;
            gatherer.stepBegins();
            battle.step(frameTime);
            gatherer.stepEnded();
        }
    };
    bool playFrame(Player& player) { return playNextFrameOn(player); }
};

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Bytes are compared as unsigned, since a plain char may be signed: a UTF-8 byte such as 0xC3
    // would then count as below 0x20 and be escaped instead of passing through unchanged.
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A number as JSON has them; one that is not finite (an edited recording's clock) as null.
std::string number(double value, int decimals = 3) {
    if (!std::isfinite(value)) return "null";
    // The largest double has 309 digits before the point, so with a sign, the point and three
    // decimals it still fits.
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string tileOf(sf::Vector2i tile) { return "[" + std::to_string(tile.x) + ", " + std::to_string(tile.y) + "]"; }

std::string turretName(const TurretKind* kind) { return quoted(kind != nullptr ? kind->spriteName : "turret"); }
std::string monsterName(const MonsterKind* kind) { return quoted(kind != nullptr ? kind->type : "slime"); }

// Joins the items made by `item` for each element, one a line.
template <typename List, typename Item>
std::string listOf(const List& list, Item item) {
    // An empty list gives [] on one line; otherwise the closing bracket gets its own line,
    // indented for a key at the top level of the report.
    std::string out = "[";
    bool first = true;
    for (const auto& element : list) {
        out += first ? "\n    " : ",\n    ";
        out += item(element);
        first = false;
    }
    return out + (first ? "]" : "\n  ]");
}

std::string stretch(const HeartsLostRecord& record) {
    return "{\"period\": " + std::to_string(record.period) + ", \"hearts\": " + std::to_string(record.hearts) + "}";
}

}  // namespace

BattleReport reportOfRecording(const Recording& recording) {
    auto battle = std::make_unique<Battle>();
    enterBattleStart(*battle, recording.start);
    // Made after the battle has entered the recording's start, so that it is handed that state and
    // not a blank battle.
    ReportGatherer gatherer(*battle);
    ReportedReplay replay(recording);
    ReportedReplay::Player player{*battle, gatherer};
    // The condition does the work: a call plays a frame, and the loop ends when playFrame returns
    // false.
    while (replay.playFrame(player)) {
    }
    return gatherer.finish();
}

std::string reportJson(const BattleReport& report) {
    std::string out = "{\n";
    out += "  \"mode\": " + quoted(report.mode == Mode::Expedition ? "expedition" : "classic") + ",\n";
    out += "  \"seconds\": " + number(report.seconds) + ",\n";
    out += "  \"hearts\": {\"start\": " + std::to_string(report.heartsAtStart) +
           ", \"end\": " + std::to_string(report.heartsAtEnd) + "},\n";
    out += "  \"turrets\": " + listOf(report.turrets, [](const TurretRecord& turret) {
               return "{\"tile\": " + tileOf(turret.tile) + ", \"kind\": " + turretName(turret.kind) +
                      ", \"level\": " + std::to_string(turret.level) + ", \"shots\": " + std::to_string(turret.shots) +
                      ", \"damage\": " + std::to_string(turret.damage) + ", \"kills\": " + std::to_string(turret.kills) +
                      "}";
           }) + ",\n";
    out += "  \"foes\": " + listOf(report.foes, [](const FoeRecord& foe) {
               return "{\"kind\": " + monsterName(foe.kind) + ", \"spawned\": " + std::to_string(foe.spawned) +
                      ", \"killed\": " + std::to_string(foe.killed) +
                      ", \"reachedAltar\": " + std::to_string(foe.reachedAltar) +
                      ", \"left\": " + std::to_string(foe.left) + "}";
           }) + ",\n";
    out += "  \"spawns\": " + listOf(report.spawns, [](const SpawnRecord& spawn) {
               return "{\"time\": " + number(spawn.time) + ", \"tile\": " + tileOf(spawn.tile) +
                      ", \"kind\": " + monsterName(spawn.kind) + ", \"colour\": " + quoted(spawn.colour) + "}";
           }) + ",\n";
    out += "  \"series\": " + listOf(report.series, [](const ReportSample& sample) {
               return "{\"time\": " + number(sample.time, 0) + ", \"crystals\": " + std::to_string(sample.crystals) +
                      ", \"hearts\": " + std::to_string(sample.hearts) +
                      ", \"monsters\": " + std::to_string(sample.monsters) + "}";
           }) + ",\n";
    const HeartsLostRecord* costliest = report.costliest();
    out += "  \"heartsLost\": {\"per\": " + quoted(report.mode == Mode::Expedition ? "wave" : "minute") +
           ", \"stretches\": " + listOf(report.heartsLost, stretch) +
           ", \"costliest\": " + (costliest != nullptr ? stretch(*costliest) : "null") + "},\n";
    out += "  \"kills\": {\"total\": " + std::to_string(report.totalKills) +
           ", \"byTurrets\": " + std::to_string(report.turretKills()) +
           ", \"atAltar\": " + std::to_string(report.killsAtAltar) +
           ", \"byNoTurret\": " + std::to_string(report.killsByNoTurret) + "},\n";
    // Only tiles with a count are listed, by x and then by y.
    std::vector<std::pair<sf::Vector2i, int>> shores;
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y)
            if (report.altarShores[x][y] > 0) shores.push_back({{x, y}, report.altarShores[x][y]});
    // The last key of the object, so no comma follows it; a key added after it needs one here.
    out += "  \"altarShores\": " + listOf(shores, [](const std::pair<sf::Vector2i, int>& shore) {
               return "{\"tile\": " + tileOf(shore.first) + ", \"monsters\": " + std::to_string(shore.second) + "}";
           }) + "\n";
    return out + "}\n";
}

int reportCommand(const std::string& path, std::string& output) {
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        output = "Cannot read the recording " + path + ": " + read.error + "\n";
        return 1;
    }
    output = reportJson(reportOfRecording(*read.recording));
    return 0;
}
