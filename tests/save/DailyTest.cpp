/*
 * Checks the daily attempts first as plain text, then as a file on disk. The text tests send
 * attempts through dailyText and readDaily and compare exact bytes, so a change of format shows up
 * here. The file tests work on daily.cfg in a scoped working directory and look at what load and
 * save leave behind. Both helpers feed both halves: attempt builds the values, dayLine the line
 * expected for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "save/Daily.h"
#include "save/ScoreTable.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

const std::string header = "shorewatch-daily 1\n";

// The defaults are what a day just begun carries, which the writer puts down as "begun 0 0 0 5 -";
// an empty recording becomes the dash.
DailyAttempt attempt(int day, DailyState state, long long score = 0, int kills = 0, int seconds = 0, int hearts = 5,
                     const std::string& recording = "") {
    DailyAttempt a;
    a.day = day;
    a.state = state;
    a.score = score;
    a.kills = kills;
    a.seconds = seconds;
    a.hearts = hearts;
    a.recording = recording;
    return a;
}

// The island code is computed from the day itself, so a refused line built here is wrong only in
// its date or in the rest. The rest runs state, score, kills, seconds, hearts, recording.
std::string dayLine(int day, const std::string& rest) {
    return "day " + std::to_string(day) + ' ' + islandCodeText(dailyIslandCode(day)) + ' ' + rest + '\n';
}

}  // namespace

TEST(DailyTest, WritesADayALineOldestFirstAndReadsItBack) {
    DailyAttempts attempts;
    // Put in the order 3rd, 2nd, 4th of January, so the sorted text below cannot come from
    // insertion order alone.
    attempts.put(attempt(20270103, DailyState::Saved, 310, 12, 71, 5));
    attempts.put(attempt(20270102, DailyState::Ended, 1234, 56, 245, 0, "daily-20270102.rec"));
    attempts.put(attempt(20270104, DailyState::Begun));
    const std::string text = dailyText(attempts);
    EXPECT_EQ(text, header + dayLine(20270102, "ended 1234 56 245 0 daily-20270102.rec") +
                        dayLine(20270103, "saved 310 12 71 5 -") + dayLine(20270104, "begun 0 0 0 5 -"));
    const DailyRead read = readDaily(text);
    ASSERT_TRUE(read.attempts) << read.error;
    EXPECT_EQ(*read.attempts, attempts);
    // A day put again is replaced where it stands.
    attempts.put(attempt(20270103, DailyState::Ended, 400, 15, 90, 0));
    // Still three days: the second put for 20270103 took over the entry and added none.
    EXPECT_EQ(attempts.days.size(), 3u);
    EXPECT_EQ(attempts.of(20270103)->state, DailyState::Ended);
    EXPECT_EQ(attempts.of(20270105), nullptr);
}

TEST(DailyTest, TheOldestDaysGoOnceTheFileHoldsItsMost) {
    DailyAttempts attempts;
    int day = 20250101;
    std::vector<int> days;
    // Day 20089 after 1970 is 2025-01-01. The step raises i before it computes day, so the second
    // entry is day 20090, or 20250102, and real dates follow without gaps across month ends.
    for (std::size_t i = 0; i < dailyDaysKept + 3; ++i, day = utcDayOf((20089LL + static_cast<long long>(i)) * 86400))
        days.push_back(day);
    for (const int d : days) attempts.put(attempt(d, DailyState::Ended));
    ASSERT_EQ(attempts.days.size(), dailyDaysKept);
    // Three days more than the limit were put, so days[0] to days[2] are gone and days[3] is now
    // the oldest.
    EXPECT_EQ(attempts.days.front().day, days[3]);
    EXPECT_EQ(attempts.days.back().day, days.back());
    const DailyRead read = readDaily(dailyText(attempts));
    ASSERT_TRUE(read.attempts) << read.error;
    EXPECT_LT(dailyText(attempts).size(), dailyByteLimit);
    // Inserted straight into the vector because put would drop a day to stay within the limit.
    // 20240101 is older than the rest, so the order stays right and the count alone is refused.
    DailyAttempts tooMany = attempts;
    tooMany.days.insert(tooMany.days.begin(), attempt(20240101, DailyState::Ended));
    EXPECT_EQ(readDaily(dailyText(tooMany)).error, "damaged daily file (too many days)");
}

TEST(DailyTest, TheReaderRefusesWhatTheWriterNeverWrites) {
    // Accepted by itself further down, which shows that the doubled, misplaced and cut versions
    // are refused for what was done to them.
    const std::string good = dayLine(20270103, "ended 1234 56 245 0 daily-20270103.rec");
    // Each body breaks one rule of the format. The numbers stand for score, kills, seconds and
    // hearts, so "1 1 1 6" has one heart too many and "1 1 1000000001 1" too many seconds.
    const std::string cases[] = {
        dayLine(20270230, "ended 1 1 1 1 -"),                              // no such date
        dayLine(19691231, "ended 1 1 1 1 -"),                              // before 1970
        "day 20270103 " + islandCodeText(dailyIslandCode(20270104)) + " ended 1 1 1 1 -\n",  // another day's code
        dayLine(20270103, "won 1 1 1 1 -"),
        dayLine(20270103, "ended -1 1 1 1 -"),
        dayLine(20270103, "ended 01 1 1 1 -"),
        dayLine(20270103, "ended 1 1 1 6 -"),
        dayLine(20270103, "ended 1 1 1000000001 1 -"),
        dayLine(20270103, "ended 1 1 1 1 ../scores.cfg"),
        dayLine(20270103, "ended 1 1 1 1 daily.txt"),
        dayLine(20270103, "ended 1 1 1 1"),
        dayLine(20270103, "ended  1 1 1 1 -"),
        good + good,                                                      // a day twice
        dayLine(20270104, "ended 1 1 1 1 -") + good,                      // out of order
        good.substr(0, good.size() - 1),                                  // cut short
        "# a comment\n",
    };
    for (const std::string& body : cases) {
        const DailyRead read = readDaily(header + body);
        EXPECT_FALSE(read.attempts) << body;
        EXPECT_NE(read.error.find("damaged daily file"), std::string::npos) << body << ": " << read.error;
        EXPECT_FALSE(read.newer);
    }
    EXPECT_TRUE(readDaily(header + good).attempts);
    // A header without days is a valid file with no attempts, while empty text is refused.
    EXPECT_TRUE(readDaily(header).attempts);
    // The version is judged before the days: "day whatever" would be damage in format 1, yet the
    // error speaks of a newer game.
    const DailyRead newer = readDaily("shorewatch-daily 2\nday whatever\n");
    EXPECT_TRUE(newer.newer);
    EXPECT_EQ(newer.error, "made by a newer version of Shorewatch (format 2)");
    EXPECT_FALSE(readDaily("").attempts);
    EXPECT_FALSE(readDaily(std::string(dailyByteLimit + 1, 'x')).attempts);
}

TEST(DailyTest, AnAttemptTheFileCannotHoldIsNeverWritten) {
    ScopedWorkingDirectory folder;
    DailyFile file;
    file.attempts.put(attempt(20270103, DailyState::Ended, 5));
    ASSERT_TRUE(file.save());
    const std::string saved = readFile("daily.cfg");
    // A negative score, seven hearts, and a recording name with a space, which would split into
    // two fields when read back.
    for (const DailyAttempt& bad : {attempt(20270103, DailyState::Ended, -1), attempt(20270103, DailyState::Ended, 1, 1, 1, 7),
                                    attempt(20270103, DailyState::Ended, 1, 1, 1, 1, "a b.rec")}) {
        DailyFile other;
        other.attempts.put(bad);
        EXPECT_FALSE(isKeepableAttempt(bad));
        EXPECT_FALSE(other.save());
        // The refused save must leave the earlier file byte for byte as it was.
        EXPECT_EQ(readFile("daily.cfg"), saved);
    }
}

namespace {

// The folder is declared before the file, so it is set up first and outlives it.
class DailyFileTest : public testing::Test {
protected:
    ScopedWorkingDirectory folder;
    DailyFile file;
};

}  // namespace

TEST_F(DailyFileTest, WithoutAFileThereIsNoAttemptAndNothingIsWritten) {
    // Put before loading to show that load replaces what is in memory: a missing file counts as
    // success and empties the attempts.
    file.attempts.put(attempt(20270103, DailyState::Begun));
    EXPECT_TRUE(file.load());
    EXPECT_TRUE(file.attempts.days.empty());
    EXPECT_FALSE(fs::exists("daily.cfg"));
}

TEST_F(DailyFileTest, SavingKeepsTheDaysAnotherCopyOfTheGameWroteMeanwhile) {
    ASSERT_TRUE(file.load());
    file.attempts.put(attempt(20270103, DailyState::Begun));
    ASSERT_TRUE(file.save());
    DailyFile other;
    ASSERT_TRUE(other.load());
    other.attempts.put(attempt(20270102, DailyState::Ended, 99, 3, 40, 0));
    ASSERT_TRUE(other.save());
    // This copy never saw 20270102, so save has to take that day from the disk. For 20270103 both
    // have an entry, and the "ended" in memory wins over the "begun" on disk.
    file.attempts.put(attempt(20270103, DailyState::Ended, 7, 1, 12, 0));
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("daily.cfg"),
              header + dayLine(20270102, "ended 99 3 40 0 -") + dayLine(20270103, "ended 7 1 12 0 -"));
}

TEST_F(DailyFileTest, AnUnreadableFileIsKeptAsideAndNeverOverwritten) {
    // No header, a damaged day and a newer format: all three are moved aside under the next free
    // name.
    const std::string texts[] = {"garbage", header + "day 1 2 3\n", "shorewatch-daily 9\n"};
    const char* names[] = {"daily.cfg.unreadable", "daily.cfg.unreadable.1", "daily.cfg.unreadable.2"};
    for (int i = 0; i < 3; ++i) {
        writeFile("daily.cfg", texts[i]);
        // Load succeeds although the text was unreadable, because the file could be moved out of
        // the way.
        EXPECT_TRUE(file.load());
        EXPECT_EQ(file.keptAside.as, std::string(names[i]));
        EXPECT_TRUE(file.attempts.days.empty());
        EXPECT_EQ(readFile(names[i]), texts[i]);
    }
    // One that turned unreadable since it was loaded goes aside before the write.
    writeFile("daily.cfg", "damaged since");
    file.attempts.put(attempt(20270103, DailyState::Begun));
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("daily.cfg.unreadable.3"), "damaged since");
    EXPECT_EQ(readFile("daily.cfg"), header + dayLine(20270103, "begun 0 0 0 5 -"));
    // A folder in its place goes aside too; one that cannot be moved is never written over.
    fs::remove("daily.cfg");
    fs::create_directory("daily.cfg");
    EXPECT_TRUE(file.load());
    EXPECT_TRUE(fs::is_directory("daily.cfg.unreadable.4"));
    writeFile("daily.cfg", "garbage");
    // The steps above took the plain name and numbers 1 to 4. Filling 5 to 999 leaves load no name
    // to move the file to, so it fails, and the save after it must fail as well.
    for (int number = 5; number < 1000; ++number) writeFile("daily.cfg.unreadable." + std::to_string(number), "");
    EXPECT_FALSE(file.load());
    file.attempts.put(attempt(20270104, DailyState::Begun));
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readFile("daily.cfg"), "garbage");
}
