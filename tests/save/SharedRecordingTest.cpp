/*
 * Plays battles on one fixed island code, writes them as recordings or saved games, reads the text
 * back and compares, then damages the line that carries the code and expects a refusal. A
 * recording takes its start before the first frame and its end after the last; its bytes are then
 * read and replayed by the verification. Saved games go from a battle to text and into another
 * battle. The helpers play the shared battle and pick single lines out of a text.
 */
#include <gtest/gtest.h>

#include <SFML/System/Time.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "save/Recording.h"
#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "save/Verification.h"
#include "sim/Battle.h"
#include "sim/IslandCode.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// Recordings and saved games of battles whose island has a code, and of shared games.

namespace {

// Classic battles below are started with the same seed, difficulty and element, so both kinds of
// battle have this code.
const IslandCode code{islandCodeRules, 424242u, 1, 2};

// Goes through the tiles column by column. The skip count falls only on tiles where a turret may
// be built, because && stops at a refusal, so skip 1 gives the second free tile. The answer holds
// only for the battle's present state, and without enough free tiles it is (-1, -1).
sf::Vector2i freeTurretTile(const Battle& battle, int skip) {
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y)
            if (battle.buildRefusal("turret", {x, y}) == Battle::BuildRefusal::None && skip-- == 0) return {x, y};
    return {-1, -1};
}

// A shared battle played and recorded frame by frame: frame times as machines
// measure them (whole microseconds around 60, then 30, then 144 a second), three
// turrets and a speed change along the way.
Recording recordedSharedBattle(Battle& battle, int frames) {
    // The start is taken after startShared and before the first step, so that a replay sets out
    // from the same state.
    battle.startShared(code);
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(battle);
    for (int i = 0; i < frames; ++i) {
        RecordedFrame frame;
        // With 2400 frames, the first 800 take about 16667 microseconds, the next 800 about 33333
        // and the rest about 6944.
        const int mean = i < frames / 3 ? 16667 : i < 2 * frames / 3 ? 33333 : 6944;
        // Adds a spread of -300 to 299 microseconds that depends only on the frame number, so
        // every run plays the same frames. Frame 0 lasts 16367.
        frame.frameTime = sf::microseconds(mean - 300 + (i * 37) % 600).asSeconds();
        // The remainders of 5, 700 and 1500 by 3 are 2, 1 and 0, so each turret skips a different
        // number of free tiles. A run needs more than 1500 frames to include all three.
        if (i == 5 || i == 700 || i == 1500) frame.commands = {Command::build("turret", freeTurretTile(battle, i % 3))};
        if (i == 1000) frame.commands = {{Command::Kind::CycleSpeed}};
        // Commands take effect before the step of the frame they are stored with. A replay has to
        // keep this order to reach the same end.
        for (const Command& command : frame.commands) battle.apply(command);
        battle.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(battle);
    return recording;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Text after the last line end is left out, so only finished lines are returned, without their
    // line end.
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

std::string lineStarting(const std::string& text, const std::string& head) {
    // Searching backwards from position 0 can match only at the start of the line. An empty result
    // means that no line begins with the head, and tests use it to show that the line is absent.
    for (const std::string& line : linesOf(text))
        if (line.rfind(head, 0) == 0) return line;
    return "";
}

}  // namespace

TEST(SharedRecordingTest, ASharedRecordingVerifiesAndItsSharedLineIsWhatItReplaysBy) {
    Battle battle;
    Recording recording = recordedSharedBattle(battle, 2400);
    // Makes sure the battle had some fighting in it, since a recording in which little happens
    // would match too easily.
    ASSERT_GT(battle.monstersKilled, 3);
    const std::string bytes = recordingBytes(recording);
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->format, codesRecordingFormat);
    EXPECT_EQ(read.recording->start, recording.start);
    ASSERT_TRUE(read.recording->start.shared.has_value());
    // Verifies the recording that was read, not the one in memory, so anything lost in the bytes
    // would show up as a different end.
    const Verdict verdict = verifyRecording(*read.recording);
    EXPECT_TRUE(verdict.matches);
    EXPECT_EQ(verdict.result, *recording.end);
    // --verify names the island and that it was a shared game.
    const std::string path = ::testing::TempDir() + "shared-verify.rec";
    {
        // Binary mode keeps line ends from being translated on Windows. The file is closed before
        // the command reads it, so that all bytes are written out.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    std::string output;
    EXPECT_EQ(verifyCommand(path, output), 0) << output;
    // The line ends inside the searched text tie it to one whole line of the output.
    EXPECT_NE(output.find("\nIsland: " + islandCodeText(code) + ", a shared game\n"), std::string::npos) << output;
    std::remove(path.c_str());
    // Without its shared line the same frames play Classic's rules, and come to another end.
    Recording classic = *read.recording;
    classic.start.shared.reset();
    EXPECT_FALSE(verifyRecording(classic).matches);
}

TEST(SharedRecordingTest, TheLineHoldsTheCodeAloneForAClassicIslandAndNothingWithoutACode) {
    Battle battle;
    battle.startClassic(code.seed, code.difficulty, code.element);
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(battle);
    const std::string bytes = recordingBytes(recording);
    // Compares the whole line: nothing may follow the code of a Classic island. On reading, this
    // gives a start with a code but no shared part.
    EXPECT_EQ(lineStarting(bytes, "shared"), "shared " + islandCodeText(code));
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->start.code, code);
    EXPECT_FALSE(read.recording->start.shared.has_value());
    recording.start.code.reset();
    EXPECT_EQ(lineStarting(recordingBytes(recording), "shared"), "");
    // An older format never writes it.
    battle.startShared(code);
    recording.start = battleStartOf(battle);
    // The start is now that of a shared game, so the format alone is what keeps the line out.
    recording.format = namedCommandsRecordingFormat;
    EXPECT_EQ(lineStarting(recordingBytes(recording), "shared"), "");
}

TEST(SharedRecordingTest, AMalformedSharedLineIsRefused) {
    Battle battle;
    battle.startShared(code);
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(battle);
    const std::string bytes = recordingBytes(recording);
    const std::string line = lineStarting(bytes, "shared ");
    ASSERT_FALSE(line.empty());
    const std::string text = islandCodeText(code);
    std::string changedLetter = text;
    changedLetter[3] = changedLetter[3] == 'A' ? 'B' : 'A';
    // This code is well formed in itself. It is refused because its difficulty 0 contradicts the
    // difficulty 1 of the recorded start.
    const std::string otherDifficulty = islandCodeText({islandCodeRules, code.seed, 0, code.element});
    // Skips the 7 characters of the key with its space and then the code, so the rest begins with
    // the space before the next field. Cutting at the last space removes exactly one field.
    const std::string rest = line.substr(7 + text.size());
    const std::size_t lastSpace = rest.rfind(' ');
    // The case with zeros is as long as the real line but has one long field in place of many, so
    // the right length is not enough.
    const std::string cases[] = {
        "shared " + changedLetter + rest,
        "shared " + otherDifficulty + rest,
        "shared " + text + rest.substr(0, lastSpace) + " 2",
        "shared " + text + rest.substr(0, lastSpace),
        "shared " + text + " " + std::string(rest.size(), '0').substr(1),
        "shared " + text + rest + " 0",
        "shared " + text.substr(0, 9),
        "shared ",
    };
    for (const std::string& damaged : cases) {
        std::string edited = bytes;
        edited.replace(edited.find(line), line.size(), damaged);
        const RecordingRead read = readRecording(edited);
        EXPECT_FALSE(read.recording) << damaged;
        // The error has to name the line, which shows that the refusal came from it and not from
        // another check.
        EXPECT_NE(read.error.find("shared"), std::string::npos) << damaged << ": " << read.error;
    }
    // A carry of a whole step or more is no carry the game leaves.
    std::string wholeStep = bytes;
    // Three searches from the end find the space before the third field from last, the carry,
    // which is written as 16 hexadecimal digits.
    const std::size_t carryAt = line.rfind(' ', line.rfind(' ', line.rfind(' ') - 1) - 1);
    const std::string carry = line.substr(carryAt + 1, 16);
    char hex[17];
    const double step = sharedStepSeconds;
    std::uint64_t bits;
    // Copies the bits of the double unchanged. Padding to 16 digits then gives a replacement of
    // the same width, so the rest of the line stays where it was.
    std::memcpy(&bits, &step, sizeof bits);
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
    wholeStep.replace(wholeStep.find(line) + carryAt + 1, 16, hex);
    EXPECT_FALSE(readRecording(wholeStep).recording) << carry;
}

TEST(SharedRecordingTest, ASavedSharedGameResumesWithItsDrawsClocksAndDay) {
    Battle battle;
    // Only the battle is wanted here. 1800 frames go past the last turret, so its draws and clocks
    // are well away from their start.
    recordedSharedBattle(battle, 1800);
    // Sets both by hand to values other than zero and false, so that losing either in the saved
    // text would show.
    battle.shared->day = 20270103;
    battle.shared->practice = true;
    const std::string text = savedBattleText(battle);
    EXPECT_NE(lineStarting(text, "code:" + islandCodeText(code) + " "), "");
    Battle resumed;
    ASSERT_TRUE(loadSavedBattleText(text, resumed));
    EXPECT_EQ(resumed.code, code);
    ASSERT_TRUE(resumed.shared.has_value());
    EXPECT_EQ(resumed.shared->spawns, battle.shared->spawns);
    EXPECT_EQ(resumed.shared->monstersCome, battle.shared->monstersCome);
    EXPECT_EQ(resumed.shared->day, 20270103);
    EXPECT_TRUE(resumed.shared->practice);
    // The carry and the clocks may differ by a millionth after the trip through text, while the
    // draws above must come back exactly.
    EXPECT_NEAR(resumed.shared->carry, battle.shared->carry, 1e-6);
    EXPECT_NEAR(static_cast<double>(resumed.time), static_cast<double>(battle.time), 1e-6);
    EXPECT_NEAR(resumed.spawnTimer, battle.spawnTimer, 1e-6);
    // A Classic island keeps its code alone; a game of before codes has none, and loads as ever.
    Battle classic;
    classic.startClassic(code.seed, code.difficulty, code.element);
    EXPECT_EQ(lineStarting(savedBattleText(classic), "code:"), "code:" + islandCodeText(code));
    classic.code.reset();
    const std::string old = savedBattleText(classic);
    EXPECT_EQ(lineStarting(old, "code:"), "");
    // Loads into the battle that still holds the shared game, so loading has to clear the old code
    // and shared part, not just leave them alone.
    ASSERT_TRUE(loadSavedBattleText(old, resumed));
    EXPECT_FALSE(resumed.code.has_value());
    EXPECT_FALSE(resumed.shared.has_value());
}

TEST(SharedRecordingTest, AMalformedCodeLineRefusesTheSavedGame) {
    Battle battle;
    battle.startShared(code);
    const std::string text = savedBattleText(battle);
    const std::string line = lineStarting(text, "code:");
    // Splitting starts after the 5 characters of the key. The last field has no space behind it
    // and is added after the loop.
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> split;
        std::size_t from = 5;
        for (std::size_t end; (end = line.find(' ', from)) != std::string::npos; from = end + 1)
            split.push_back(line.substr(from, end - from));
        split.push_back(line.substr(from));
        return split;
    }();
    // The cases below change fields by number, so a change in the layout has to stop the test
    // here.
    ASSERT_EQ(fields.size(), 40u);
    // Works on a copy, so each case differs from the valid line in one field only.
    const auto with = [&](std::size_t field, const std::string& value) {
        std::vector<std::string> changed = fields;
        changed[field] = value;
        std::string joined = "code:" + changed[0];
        for (std::size_t i = 1; i < changed.size(); ++i) joined += ' ' + changed[i];
        return joined;
    };
    const std::string cases[] = {
        "code:" + islandCodeText({islandCodeRules, code.seed, 0, code.element}),  // another difficulty
        "code:" + islandCodeText(code).substr(1),
        with(0, "0" + fields[0].substr(1)),
        with(32, "5"),        // front not three ahead of the rear
        with(34, "-1"),       // monsters come
        with(35, "4167"),     // a carry of a whole step
        with(37, "2"),        // practice
        with(38, "+5"),       // the clock
        line + " 0",
    };
    for (const std::string& damaged : cases) {
        std::string edited = text;
        edited.replace(edited.find(line), line.size(), damaged);
        Battle loaded;
        EXPECT_FALSE(loadSavedBattleText(edited, loaded)) << damaged;
    }
    // Builds a line with a valid code and a generator table of nothing but zeros. Front 3 and rear
    // 0 keep the distance of three, so the refusal does not come from that rule.
    std::string zeros = "code:" + fields[0];
    for (int i = 0; i < Random::tableSize; ++i) zeros += " 0";
    zeros += " 3 0 0 0 0 0 0 0";
    std::string edited = text;
    edited.replace(edited.find(line), line.size(), zeros);
    Battle loaded;
    EXPECT_FALSE(loadSavedBattleText(edited, loaded));
}
