#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SFML/System/Time.hpp>

#include "core/Replay.h"
#include "save/Recording.h"
#include "sim/Battle.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/GameEvent.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/Entity.h"
#include "world/World.h"

// The recordings of tests/data/recordings/ were made by the game as it was
// when they were recorded (the folder's README says how). Every one must go on
// playing to the end it claims, and together they must go on holding every
// kind of thing a battle's recording can hold, so that a change to the rules
// or to the recordings that plays an old battle otherwise is caught here.

namespace {

const char* const corpusFolder = "tests/data/recordings";

std::vector<std::string> corpusFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpusFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".rec") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// A frame time the game itself measures is whole microseconds; any other is written raw.
bool wholeMicroseconds(double frameTime) {
    const double us = std::round(frameTime * 1e6);
    return std::abs(us) <= 1e12 && static_cast<double>(sf::microseconds(static_cast<sf::Int64>(us)).asSeconds()) == frameTime;
}

const Entity* entityAt(const Battle& battle, sf::Vector2i tile) {
    return World::isOnIsland(tile.x, tile.y) ? battle.world->getEntity(tile.x, tile.y) : nullptr;
}

// What the building on a tile is, as the corpus counts its purchases and sales:
// a turret by its kind's look, the mine by its type.
std::string buildingName(const Entity* entity) {
    if (entity == nullptr) return "";
    return entity->type == turretType ? entity->spriteName : entity->type;
}

// The small ones a dead monster of a splitting kind left on the tiles around it.
bool smallOnesAround(const Battle& battle, const MonsterKind& kind, sf::Vector2i tile) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Entity* entity = entityAt(battle, tile + sf::Vector2i(dx, dy));
            if ((dx != 0 || dy != 0) && entity != nullptr && entity->spriteName == kind.split.spriteName) return true;
        }
    return false;
}

// What the recordings hold together, found by reading them and playing them again.
struct Coverage {
    std::set<int> formats;
    std::set<Command::Kind> commands;
    std::set<std::pair<Mode, int>> difficulties;
    std::set<int> elements;
    std::set<std::string> bought;
    std::set<std::string> sold;
    std::set<int> levelsReached;
    std::set<int> pathsTaken;
    int refusedPaths = 0;
    std::set<int> speeds;
    int refusedBuys = 0;
    int buysWhilePaused = 0;
    int refusedUpgrades = 0;
    int earlyWaves = 0;
    int refusedCalls = 0;
    int pauses = 0;
    int resumes = 0;
    int jellySplits = 0;
    int tortoisesArrived = 0;
    int tortoisesFallen = 0;
    int islandsWon = 0;
    std::set<Mode> battlesLost;
    bool loadedStart = false;
    bool upgradedStart = false;
    bool startOnAPath = false;
    bool rawFrameTime = false;
    double shortestFrame = 1;
    double longestFrame = 0;
};

// The tile a command acts on: its own, or for the bars' buttons of the older
// formats the selected one.
sf::Vector2i tileOf(const Battle& battle, const Command& command) {
    switch (command.kind) {
        case Command::Kind::Build:
        case Command::Kind::SellTile:
        case Command::Kind::UpgradeTile:
        case Command::Kind::ChoosePath: return command.tile;
        default: return battle.selectedTile;
    }
}

// Carries out one command as a replay does and notes what it did.
void applyNoting(Battle& battle, const Command& command, Coverage& coverage) {
    const sf::Vector2i tile = tileOf(battle, command);
    const Entity* before = entityAt(battle, tile);
    const std::string beforeName = buildingName(before);
    const int levelBefore = before != nullptr ? before->level : 0;
    const int pathBefore = before != nullptr ? before->path : 0;
    const int crystals = battle.crystals;
    const bool paused = battle.paused;
    battle.apply(command);
    const Entity* after = entityAt(battle, tile);
    coverage.commands.insert(command.kind);
    switch (command.kind) {
        case Command::Kind::Build:
        case Command::Kind::Buy:
            if (battle.crystals < crystals && before == nullptr && after != nullptr) {
                coverage.bought.insert(buildingName(after));
                coverage.buysWhilePaused += paused;
            } else {
                ++coverage.refusedBuys;
            }
            break;
        case Command::Kind::SellTile:
        case Command::Kind::Sell:
            if (before != nullptr && after == nullptr) coverage.sold.insert(beforeName);
            break;
        case Command::Kind::UpgradeTile:
        case Command::Kind::Upgrade:
            if (after != nullptr && after == before && after->level > levelBefore)
                coverage.levelsReached.insert(after->level);
            else
                ++coverage.refusedUpgrades;
            break;
        case Command::Kind::ChoosePath:
            if (after != nullptr && after == before && after->path != pathBefore)
                coverage.pathsTaken.insert(after->path);
            else
                ++coverage.refusedPaths;
            break;
        default: break;
    }
    coverage.pauses += !paused && battle.paused;
    coverage.resumes += paused && !battle.paused;
}

// Plays a recording again frame by frame on a battle of its own, as checking
// a recording does, noting what happens.
void playNoting(const Recording& recording, Coverage& coverage) {
    const BattleStart& start = recording.start;
    coverage.formats.insert(recording.format);
    coverage.difficulties.insert({start.mode, start.difficulty});
    coverage.elements.insert(start.element);
    bool monsters = false;
    bool buildings = false;
    for (const RecordedEntity& entity : start.entities) {
        monsters = monsters || isMonster(entity.type);
        buildings = buildings || entity.type == turretType;
        coverage.upgradedStart = coverage.upgradedStart || entity.level > 1;
        coverage.startOnAPath = coverage.startOnAPath || entity.path != 0;
    }
    coverage.loadedStart = coverage.loadedStart || (monsters && buildings && start.time > quietStartSeconds);

    Battle battle;
    enterBattleStart(battle, start);
    for (const RecordedFrame& frame : recording.frames) {
        const int wavesCalled = battle.expedition.wave;
        for (const Command& command : frame.commands) applyNoting(battle, command, coverage);
        battle.step(frame.frameTime);
        // A wave called early sets out in the frame's first turn.
        const bool calling = std::any_of(frame.commands.begin(), frame.commands.end(), [](const Command& command) {
            return command.kind == Command::Kind::CallNextWave;
        });
        if (calling) ++(battle.expedition.wave > wavesCalled ? coverage.earlyWaves : coverage.refusedCalls);
        coverage.speeds.insert(battle.speed);
        coverage.rawFrameTime = coverage.rawFrameTime || !wholeMicroseconds(frame.frameTime);
        coverage.shortestFrame = std::min(coverage.shortestFrame, frame.frameTime);
        coverage.longestFrame = std::max(coverage.longestFrame, frame.frameTime);
        for (const GameEvent& event : battle.world->events) {
            if (event.monster == nullptr) continue;
            const bool tortoise = std::string_view(event.monster->type) == "tortoise";
            if (event.what == GameEvent::What::MonsterArrived) coverage.tortoisesArrived += tortoise;
            if (event.what != GameEvent::What::MonsterKilled) continue;
            coverage.tortoisesFallen += tortoise;
            if (event.monster->split.count > 0 && smallOnesAround(battle, *event.monster, event.tile))
                ++coverage.jellySplits;
        }
    }
    if (battle.mode == Mode::Expedition && battle.hearts > 0 && battle.expeditionCleared()) ++coverage.islandsWon;
    if (battle.hearts <= 0) coverage.battlesLost.insert(battle.mode);
}

}  // namespace

TEST(RecordingCorpusTest, EveryRecordingPlaysToTheEndItClaims) {
    const std::vector<std::string> files = corpusFiles();
    ASSERT_FALSE(files.empty()) << "no recordings in " << corpusFolder;
    for (const std::string& file : files) {
        std::string output;
        EXPECT_EQ(verifyCommand(file, output), 0) << output;
    }
}

// Together the recordings hold every command of every format the game reads,
// each purchase, sale and upgrade, the speeds and pauses, each difficulty in
// both modes and each element, the expedition's own foes (a jelly that split,
// the giant tortoise), battles won and lost, loaded battles and uneven frames.
TEST(RecordingCorpusTest, TheRecordingsHoldWhatTheyCover) {
    Coverage coverage;
    for (const std::string& file : corpusFiles()) {
        SCOPED_TRACE(file);
        const RecordingRead read = loadRecording(file);
        ASSERT_TRUE(read.recording) << read.error;
        playNoting(*read.recording, coverage);
    }

    // Every format from the first to the newest the game writes.
    for (int format = classicRecordingFormat; format <= recordingFormat; ++format)
        EXPECT_TRUE(coverage.formats.count(format)) << "no recording of format " << format;
    // Every kind of command, each in the formats that hold it: the bars' buttons
    // in the older formats, the named deeds in the newest.
    // A number that names no kind (one kept for a kind to come) is held by no format.
    const auto someFormatHolds = [](Command::Kind kind) {
        for (int format = classicRecordingFormat; format <= recordingFormat; ++format)
            if (formatHoldsCommand(format, kind)) return true;
        return false;
    };
    for (int kind = 1; kind <= Command::lastKind; ++kind) {
        if (!someFormatHolds(static_cast<Command::Kind>(kind))) continue;
        EXPECT_TRUE(coverage.commands.count(static_cast<Command::Kind>(kind))) << "no command of kind " << kind;
    }

    std::set<std::string> everyBuilding = {mineKind.type};
    for (const TurretKind& kind : turretKinds) everyBuilding.insert(kind.spriteName);
    EXPECT_EQ(coverage.bought, everyBuilding);
    EXPECT_GE(coverage.refusedBuys, 5);
    EXPECT_GE(coverage.buysWhilePaused, 1);
    EXPECT_TRUE(coverage.sold.count(mineKind.type));
    EXPECT_GE(coverage.sold.size(), 3u);  // the mine and two kinds of turret at least

    EXPECT_EQ(coverage.levelsReached, (std::set<int>{2, 3}));
    EXPECT_FALSE(coverage.pathsTaken.empty());
    EXPECT_GE(coverage.refusedPaths, 3);
    EXPECT_GE(coverage.refusedUpgrades, 3);
    EXPECT_GE(coverage.earlyWaves, 5);
    EXPECT_GE(coverage.refusedCalls, 2);
    EXPECT_EQ(coverage.speeds, (std::set<int>{1, 2, 3}));
    EXPECT_GE(coverage.pauses, 3);
    EXPECT_GE(coverage.resumes, 3);

    for (const Mode mode : {Mode::Classic, Mode::Expedition})
        for (int difficulty = 0; difficulty <= 2; ++difficulty)  // Easy, Normal, Hard
            EXPECT_TRUE(coverage.difficulties.count({mode, difficulty}))
                << "mode " << static_cast<int>(mode) << ", difficulty " << difficulty;
    for (int element = noElement; element < elementCount; ++element)
        EXPECT_TRUE(coverage.elements.count(element)) << "element " << element;

    EXPECT_GE(coverage.jellySplits, 5);
    EXPECT_GE(coverage.tortoisesArrived, 2);
    EXPECT_GE(coverage.tortoisesFallen, 1);
    EXPECT_GE(coverage.islandsWon, 2);
    EXPECT_EQ(coverage.battlesLost, (std::set<Mode>{Mode::Classic, Mode::Expedition}));
    EXPECT_TRUE(coverage.loadedStart);
    EXPECT_TRUE(coverage.upgradedStart);
    EXPECT_TRUE(coverage.startOnAPath);
    EXPECT_TRUE(coverage.rawFrameTime);
    EXPECT_LT(coverage.shortestFrame, 0.005);  // 240 frames a second
    EXPECT_GT(coverage.longestFrame, 0.05);    // a frame held back
}
