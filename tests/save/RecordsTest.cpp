/*
 * Checks the table of best games together with the file it lives in. Each fixture test runs in a
 * working folder that starts with nothing but the assets link, drives a Records object through
 * load and enter, and then compares its fields with the text and file names left on disk. Because
 * names are relative, a second Records in the same folder shares scores.cfg. The order that
 * matters is read, set aside what cannot be read, then write, so that no earlier contents are
 * lost.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "save/AtomicFile.h"
#include "save/Records.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

// Only the score varies between these games, so it alone decides their rank. The constant
// noElement appears in the written line as -1.
GameRecord game(long long score) { return GameRecord{score, 3, 20, noElement, 95, "2026-12-16T05:56:23Z"}; }

// Keeps the file's order, which is the ranking, and ignores its other lines, so the tests depend
// on nothing but the records.
std::vector<std::string> recordLines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : linesOf(text))
        if (line.rfind("record:", 0) == 0) lines.push_back(line);
    return lines;
}

// Every name in the working folder apart from the assets link.
std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().filename() != "assets") names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order, so they are sorted before being compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

class RecordsTest : public testing::Test {
protected:
    // Declared before records, so the working folder is already in place when the table is built
    // and outlives it.
    ScopedWorkingDirectory folder;
    Records records;
};

}  // namespace

TEST_F(RecordsTest, WithoutAFileTheTableIsEmptyAndNothingIsWritten) {
    // This game exists only in memory. Finding the table empty after load shows that load replaces
    // the table even when there is no file, and that a missing file counts as success.
    records.table.add(0, game(5));
    EXPECT_TRUE(records.load());
    EXPECT_TRUE(records.table.games[0].empty());
    EXPECT_EQ(records.keptAsideAs, std::nullopt);
    EXPECT_TRUE(folderNames().empty());
}

TEST_F(RecordsTest, EachFinishedGameThatPlacesAddsItsLine) {
    records.enter(1, game(396));
    ASSERT_TRUE(records.lastPlace);
    EXPECT_EQ(records.lastPlace->difficulty, 1);
    EXPECT_EQ(records.lastPlace->place, 1);
    EXPECT_EQ(recordLines(readFile("scores.cfg")),
              std::vector<std::string>{"record:1 396 3 20 -1 95 2026-12-16T05:56:23Z"});

    // Places count from 1: 500 goes ahead of 396 and takes place 1, then 400 falls between the two
    // and takes place 2.
    records.enter(1, game(500));
    EXPECT_EQ(records.lastPlace->place, 1);
    records.enter(1, game(400));
    EXPECT_EQ(records.lastPlace->place, 2);
    EXPECT_EQ(recordLines(readFile("scores.cfg")),
              (std::vector<std::string>{"record:1 500 3 20 -1 95 2026-12-16T05:56:23Z",
                                        "record:1 400 3 20 -1 95 2026-12-16T05:56:23Z",
                                        "record:1 396 3 20 -1 95 2026-12-16T05:56:23Z"}));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"scores.cfg"});
}

TEST_F(RecordsTest, AGameOutsideTheTenLeavesTheFileAlone) {
    // Scores 100 to 109 fill the ten places of difficulty 2.
    for (int k = 0; k < recordsPerDifficulty; ++k) records.enter(2, game(100 + k));
    const std::string full = readFile("scores.cfg");
    ASSERT_EQ(recordLines(full).size(), 10u);
    // A tie with the lowest score, 100, does not push it out, and lastPlace from the previous game
    // is cleared.
    records.enter(2, game(100));
    EXPECT_EQ(records.lastPlace, std::nullopt);
    EXPECT_EQ(readFile("scores.cfg"), full);
    records.enter(3, game(100000));  // a difficulty only an edited save has
    EXPECT_EQ(records.lastPlace, std::nullopt);
    EXPECT_EQ(readFile("scores.cfg"), full);
}

TEST_F(RecordsTest, TheFileIsReadAgainBeforeAGameIsEntered) {
    records.enter(0, game(50));
    // Another copy of the game ends a better game meanwhile.
    Records other;
    other.enter(0, game(80));
    // This object has seen only its own 50. Without reading the file again it would put 60 first
    // and write the 80 out of existence.
    records.enter(0, game(60));
    EXPECT_EQ(records.lastPlace->place, 2);
    EXPECT_EQ(recordLines(readFile("scores.cfg")),
              (std::vector<std::string>{"record:0 80 3 20 -1 95 2026-12-16T05:56:23Z",
                                        "record:0 60 3 20 -1 95 2026-12-16T05:56:23Z",
                                        "record:0 50 3 20 -1 95 2026-12-16T05:56:23Z"}));
}

TEST_F(RecordsTest, AnUnreadableFileIsKeptAsideAndANewTableBegins) {
    const std::string broken = "record:0 5 1 1 -1 1 yesterday\n";
    struct Case {
        const char* keptAs;
    };
    // The order of the cases matters: files set aside in earlier rounds stay, so each round has to
    // find the next free name, first without a number, then with .1 and .2.
    for (const Case& c : {Case{"scores.cfg.unreadable"}, Case{"scores.cfg.unreadable.1"},
                          Case{"scores.cfg.unreadable.2"}}) {
        SCOPED_TRACE(c.keptAs);
        writeFile("scores.cfg", broken);
        records.table.add(0, game(5));
        EXPECT_TRUE(records.load());
        EXPECT_EQ(records.keptAsideAs, std::string(c.keptAs));
        EXPECT_TRUE(records.table.games[0].empty());
        EXPECT_FALSE(fs::exists("scores.cfg"));
        EXPECT_EQ(readFile(c.keptAs), broken);
    }
    records.enter(0, game(5));
    EXPECT_EQ(records.lastPlace->place, 1);
    EXPECT_EQ(recordLines(readFile("scores.cfg")).size(), 1u);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"scores.cfg", "scores.cfg.unreadable",
                                                       "scores.cfg.unreadable.1", "scores.cfg.unreadable.2"}));
}

TEST_F(RecordsTest, AFinishedGameMovesAnUnreadableFileAsideBeforeWriting) {
    writeFile("scores.cfg", "garbage");
    // There is no load before this, so enter itself has to notice the bad file and set it aside.
    records.enter(1, game(7));
    EXPECT_EQ(records.keptAsideAs, std::string("scores.cfg.unreadable"));
    EXPECT_EQ(readFile("scores.cfg.unreadable"), "garbage");
    EXPECT_EQ(recordLines(readFile("scores.cfg")),
              std::vector<std::string>{"record:1 7 3 20 -1 95 2026-12-16T05:56:23Z"});
}

TEST_F(RecordsTest, AFolderInTheFilesPlaceIsMovedAsideToo) {
    fs::create_directory("scores.cfg");
    // The file inside shows that the folder is moved whole, with its contents.
    writeFile("scores.cfg/inside", "kept");
    EXPECT_TRUE(records.load());
    EXPECT_EQ(readFile("scores.cfg.unreadable/inside"), "kept");
    records.enter(0, game(5));
    EXPECT_TRUE(fs::is_regular_file("scores.cfg"));
}

TEST_F(RecordsTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    writeFile("scores.cfg", "garbage");
    writeFile("scores.cfg.unreadable", "");
    // Together with the name without a number this takes 1000 names, up to .999, which leaves load
    // none to move the file to.
    for (int number = 1; number < 1000; ++number) writeFile("scores.cfg.unreadable." + std::to_string(number), "");
    EXPECT_FALSE(records.load());
    EXPECT_EQ(records.keptAsideAs, std::nullopt);
    records.enter(0, game(5));
    EXPECT_EQ(readFile("scores.cfg"), "garbage");
    // The score screen claims no place the file does not hold, and says the record was not kept.
    EXPECT_FALSE(records.lastPlace);
    EXPECT_NE(records.notKept, WriteProblem::None);
}

// A recording is deleted only with its record: the game that drops off the ten
// takes its recording along, and every other recording stays.
TEST_F(RecordsTest, TheGameThatDropsOffTheTenTakesItsRecordingAlong) {
    records.replaysFolder = "replays";
    fs::create_directories("replays");
    // Uses difficulty 1, as the enter calls below do; the names have to agree for a dropped game's
    // recording to be found.
    auto recordingOf = [](const GameRecord& record) { return "replays/" + recordingFileName(1, record); };
    for (long long score = 10; score <= 100; score += 10) {
        const GameRecord record = game(score);
        writeFileAtomically(recordingOf(record), "recording\n");
        records.enter(1, record);
    }
    const GameRecord worse = game(5);
    records.enter(1, worse);  // does not place: nothing goes
    for (long long score = 10; score <= 100; score += 10) EXPECT_TRUE(fs::exists(recordingOf(game(score)))) << score;

    // With 10 to 100 in the table, 55 lands between 50 and 60 and pushes out 10, whose recording
    // must be the one to go.
    const GameRecord better = game(55);
    writeFileAtomically(recordingOf(better), "recording\n");
    records.enter(1, better);
    EXPECT_FALSE(fs::exists(recordingOf(game(10))));
    for (long long score = 20; score <= 100; score += 10) EXPECT_TRUE(fs::exists(recordingOf(game(score)))) << score;
    EXPECT_TRUE(fs::exists(recordingOf(better)));
}

TEST(RecordingFileNameTest, NamesARecordByItsDifficultyDateAndScoreWithoutColons) {
    const GameRecord record{1234, 3, 20, noElement, 95, "2026-12-16T05:56:23Z"};
    // Colons in the time become hyphens, while the score at the end keeps games of the same second
    // but different scores apart.
    EXPECT_EQ(recordingFileName(2, record), "2-2026-12-16T05-56-23Z-1234.rec");
}
