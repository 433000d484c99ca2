/*
 * Checks the expedition progress in three layers: the rules for wins, hints and merging in memory,
 * the strict text form, and the file progress.cfg. In memory a win can only improve an island's
 * stars or time and open islands, and a merge keeps the better of each. The writer gives one exact
 * text for a progress, and the reader refuses anything else with the line at fault, which many
 * tests use by reading back what was written. The file tests go through load and save in a folder
 * of their own, where a save first joins in what is on disk, sets an unreadable file aside and
 * refuses a progress that breaks the rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "save/Progress.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

const std::string header = "shorewatch-progress 1\n";

// Every name in the working folder apart from the assets link.
std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().filename() != "assets") names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting makes the result comparable with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Each island's stars, island 1 first.
std::vector<int> stars(const Progress& progress) {
    std::vector<int> result;
    for (const IslandBest& best : progress.islands) result.push_back(best.stars);
    return result;
}

// Falls back to a fresh progress when the text is refused, so a failure shows up as a failed
// expectation and not as a read of an empty optional.
Progress parsed(const std::string& text) {
    const ProgressRead read = readProgress(text);
    EXPECT_EQ(read.error, "");
    return read.progress.value_or(Progress{});
}

}  // namespace

TEST(ProgressTest, AFreshProgressHasTheFirstIslandOpenAndNothingElse) {
    const Progress fresh;
    EXPECT_TRUE(fresh.unlocked(0));
    // Islands count from 0 in code and from 1 in the file, so island 0 here is "island 1" in the
    // text.
    for (int island = 1; island < expeditionIslandCount; ++island) EXPECT_FALSE(fresh.unlocked(island)) << island;
    EXPECT_FALSE(fresh.unlocked(-1));
    // Parentheses matter: this is one zero for each island, while braces would make a list of two
    // numbers.
    EXPECT_EQ(stars(fresh), std::vector<int>(expeditionIslandCount, 0));
    for (const HintName& row : hintNames) EXPECT_FALSE(fresh.hintSeen(row.hint)) << row.name;
    EXPECT_TRUE(fresh.isConsistent());
    EXPECT_EQ(progressText(fresh), header + "unlocked 1\n");
}

TEST(ProgressTest, WritesOneLinePerWonIslandThenTheHintsInTheTablesOrder) {
    // Wins and hints are entered in the reverse of the expected order, so the text can only come
    // out right if the writer orders them itself. Winning index 1 opens the island after it, which
    // makes three open; the later win of index 0 leaves that at three.
    Progress progress;
    ASSERT_TRUE(progress.recordWin(1, 1, 380250));
    ASSERT_TRUE(progress.recordWin(0, 3, 412345));
    progress.sawHint(Hint::Speed);
    progress.sawHint(Hint::Build);
    EXPECT_EQ(progressText(progress), header +
                                          "unlocked 3\n"
                                          "island 1 3 412345\n"
                                          "island 2 1 380250\n"
                                          "hint build\n"
                                          "hint speed\n");
}

TEST(ProgressTest, WhatIsWrittenReadsBackTheSame) {
    Progress everything;
    // Stars cycle through the allowed values: index 0 gets 1, index 1 gets 2, index 2 gets 3, and
    // index 3 starts at 1 again. The last island carries the longest time allowed, so the upper
    // limit makes the round trip too.
    for (int island = 0; island < expeditionIslandCount; ++island)
        ASSERT_TRUE(everything.recordWin(island, island % mostStars + 1, island == 9 ? longestWinMilliseconds : 7));
    for (const HintName& row : hintNames) everything.sawHint(row.hint);
    Progress someHints;
    someHints.sawHint(Hint::NextWave);
    someHints.sawHint(Hint::Reach);
    Progress lastIslandOnly;  // a win of an island that was never opened still opens the next
    lastIslandOnly.recordWin(expeditionIslandCount - 1, 2, 0);
    for (const Progress& progress : {Progress{}, everything, someHints, lastIslandOnly}) {
        const std::string text = progressText(progress);
        SCOPED_TRACE(text);
        const ProgressRead read = readProgress(text);
        ASSERT_TRUE(read.progress);
        EXPECT_EQ(*read.progress, progress);
        // Comparing the text as well as the value shows that there is one spelling for each
        // progress.
        EXPECT_EQ(progressText(*read.progress), text);
    }
    // No island follows the last one, so the count stops at the number of islands and does not go
    // one past it.
    EXPECT_EQ(lastIslandOnly.unlockedIslands, expeditionIslandCount);
}

TEST(ProgressTest, ReaderTakesWhatAConsistentProgressWrites) {
    struct Case {
        const char* what;
        std::string text;
        int unlocked;
        std::vector<int> stars;
    };
    // The open count may be larger than the wins call for, but not smaller. A win on island 4
    // needs at least 5 open, while island 10 needs only 10 because there is no eleventh. Gaps are
    // fine: island 4 may be won without 2 and 3.
    const Case cases[] = {
        {"nothing won", header + "unlocked 1\n", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"more open than won", header + "unlocked 4\nisland 1 2 5\n", 4, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a gap among the won", header + "unlocked 5\nisland 1 1 9\nisland 4 3 0\n", 5, {1, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
        {"the last island won", header + "unlocked 10\nisland 9 1 7\nisland 10 3 1000000000000\n", 10,
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Progress progress = parsed(c.text);
        EXPECT_EQ(progress.unlockedIslands, c.unlocked);
        EXPECT_EQ(stars(progress), c.stars);
        EXPECT_EQ(progressText(progress), c.text);
    }
    // Compares a number too large for 32 bits, so a time squeezed through an int on the way would
    // show.
    EXPECT_EQ(parsed(header + "unlocked 10\nisland 10 3 1000000000000\n").islands[9].milliseconds,
              1000000000000LL);
}

TEST(ProgressTest, ReaderRefusesWhatTheWriterNeverWrites) {
    const std::string start = header + "unlocked 3\n";
    std::string huge = start + "island 1 1 1\n";
    while (huge.size() <= progressByteLimit) huge += "hint build\n";
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"an empty file", "", "not a Shorewatch progress file"},
        {"another file's first line", "shorewatch-recording 1\nunlocked 1\n", "not a Shorewatch progress file"},
        {"a capital letter", "Shorewatch-progress 1\nunlocked 1\n", "not a Shorewatch progress file"},
        {"no format number", "shorewatch-progress\nunlocked 1\n", "damaged progress file (line 1)"},
        {"format 0", "shorewatch-progress 0\nunlocked 1\n", "damaged progress file (format 0 was never written)"},
        {"a leading zero in the format", "shorewatch-progress 01\nunlocked 1\n", "damaged progress file (line 1)"},
        {"a plus sign in the format", "shorewatch-progress +1\nunlocked 1\n", "damaged progress file (line 1)"},
        {"a Windows line end", "shorewatch-progress 1\r\nunlocked 1\r\n", "damaged progress file (line 1)"},
        {"only the first line", header, "damaged progress file (line 2)"},
        {"no line end", header + "unlocked 1", "damaged progress file (line 2)"},
        {"no line end after an island", start + "island 1 1 5", "damaged progress file (line 3)"},
        {"an empty line", start + "\n", "damaged progress file (line 3)"},
        {"a comment", start + "# my progress\n", "damaged progress file (line 3)"},
        {"an unknown key", start + "stars 1 1 5\n", "damaged progress file (line 3)"},
        {"a blank before the key", start + " island 1 1 5\n", "damaged progress file (line 3)"},
        {"two spaces", start + "island 1  1 5\n", "damaged progress file (line 3)"},
        {"a trailing space", start + "island 1 1 5 \n", "damaged progress file (line 3)"},
        {"a missing field", start + "island 1 1\n", "damaged progress file (line 3)"},
        {"unlocked missing", header + "island 1 1 5\n", "damaged progress file (line 2)"},
        {"unlocked twice", start + "unlocked 3\n", "damaged progress file (line 3)"},
        {"unlocked 0", header + "unlocked 0\n", "damaged progress file (line 2)"},
        {"unlocked 11", header + "unlocked 11\n", "damaged progress file (line 2)"},
        {"unlocked -1", header + "unlocked -1\n", "damaged progress file (line 2)"},
        {"unlocked with a leading zero", header + "unlocked 03\n", "damaged progress file (line 2)"},
        {"unlocked with a plus sign", header + "unlocked +3\n", "damaged progress file (line 2)"},
        {"island 0", start + "island 0 1 5\n", "damaged progress file (line 3)"},
        {"island 11", header + "unlocked 10\nisland 11 1 5\n", "damaged progress file (line 3)"},
        {"no stars", start + "island 1 0 5\n", "damaged progress file (line 3)"},
        {"four stars", start + "island 1 4 5\n", "damaged progress file (line 3)"},
        {"a negative time", start + "island 1 1 -5\n", "damaged progress file (line 3)"},
        {"a time beyond the longest", start + "island 1 1 1000000000001\n", "damaged progress file (line 3)"},
        {"a time beyond long long", start + "island 1 1 99999999999999999999\n", "damaged progress file (line 3)"},
        {"a leading zero in a time", start + "island 1 1 05\n", "damaged progress file (line 3)"},
        {"a zero time with a leading zero", start + "island 1 1 00\n", "damaged progress file (line 3)"},
        {"a plus sign in the stars", start + "island 1 +1 5\n", "damaged progress file (line 3)"},
        {"a letter in a number", start + "island 1 1 5x\n", "damaged progress file (line 3)"},
        {"an island twice", start + "island 1 1 5\nisland 1 2 5\n", "damaged progress file (line 4)"},
        {"islands out of order", start + "island 2 1 5\nisland 1 1 5\n", "damaged progress file (line 4)"},
        {"a won island beyond the open ones", start + "island 4 1 5\n", "damaged progress file (line 3)"},
        {"a won island whose next is not open", start + "island 3 1 5\n", "damaged progress file (line 3)"},
        {"an unknown hint", start + "hint fly\n", "damaged progress file (line 3)"},
        {"a hint in capitals", start + "hint Build\n", "damaged progress file (line 3)"},
        {"a hint without a name", start + "hint\n", "damaged progress file (line 3)"},
        {"a hint twice", start + "hint build\nhint build\n", "damaged progress file (line 4)"},
        {"hints out of order", start + "hint speed\nhint build\n", "damaged progress file (line 4)"},
        {"an island after a hint", start + "hint build\nisland 1 1 5\n", "damaged progress file (line 4)"},
        {"unlocked after the islands", header + "island 1 1 5\nunlocked 3\n", "damaged progress file (line 2)"},
        {"more than the byte limit", huge, "damaged progress file (too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgressRead read = readProgress(c.text);
        EXPECT_FALSE(read.progress);
        EXPECT_EQ(read.error, c.error);
        // Keeps damage apart from a newer format; both leave the progress empty, and only this
        // flag tells them apart.
        EXPECT_FALSE(read.newer);
    }
}

TEST(ProgressTest, ANewerFormatIsRefusedAsSuchWhateverFollows) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The format is judged before line ends, keys and size, so a missing last line end or a text
    // twice the byte limit changes nothing. A format of 20 digits no longer fits a 64-bit integer
    // and is still quoted in the message; one of 40 digits is left out of it.
    const Case cases[] = {
        {"shorewatch-progress 3\nunlocked 1\n", "made by a newer version of Shorewatch (format 3)"},
        {"shorewatch-progress 3\nstars 7\n\r\n", "made by a newer version of Shorewatch (format 3)"},
        {"shorewatch-progress 3", "made by a newer version of Shorewatch (format 3)"},
        {"shorewatch-progress 99999999999999999999\n",
         "made by a newer version of Shorewatch (format 99999999999999999999)"},
        {"shorewatch-progress " + std::string(40, '9') + "\n", "made by a newer version of Shorewatch"},
        {"shorewatch-progress 4\n" + std::string(2 * progressByteLimit, '#'),
         "made by a newer version of Shorewatch (format 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const ProgressRead read = readProgress(c.text);
        EXPECT_FALSE(read.progress);
        EXPECT_TRUE(read.newer);
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(ProgressTest, AWinKeepsTheMostStarsAndApartTheShortestTime) {
    struct Case {
        int stars;
        long long milliseconds;
        int bestStars;
        long long bestMilliseconds;
    };
    // The rows build on each other in one progress, so their order counts. Stars are a running
    // maximum and time a running minimum, kept apart: after the third row the island has 3 stars
    // from the 400000 run and still the 300000 of the one-star run.
    const Case wins[] = {
        {2, 500000, 2, 500000},
        {1, 300000, 2, 300000},  // fewer stars, but faster
        {3, 400000, 3, 300000},  // more stars, but slower
        {2, 200000, 3, 200000},
        {3, 200001, 3, 200000},
        {1, 0, 3, 0},
    };
    Progress progress;
    for (const Case& c : wins) {
        SCOPED_TRACE(c.milliseconds);
        ASSERT_TRUE(progress.recordWin(4, c.stars, c.milliseconds));
        EXPECT_EQ(progress.islands[4].stars, c.bestStars);
        EXPECT_EQ(progress.islands[4].milliseconds, c.bestMilliseconds);
        // Compares the whole row of islands, so a win that spilled over to a neighbour would be
        // caught.
        EXPECT_EQ(stars(progress), (std::vector<int>{0, 0, 0, 0, c.bestStars, 0, 0, 0, 0, 0}));
    }
}

TEST(ProgressTest, WinningAnIslandOpensTheNextAndNeverClosesOne) {
    struct Case {
        int island;
        int unlocked;
    };
    // Island 10 has no next one; an earlier win closes nothing again.
    const Case wins[] = {{0, 2}, {1, 3}, {0, 3}, {5, 7}, {2, 7}, {9, 10}, {8, 10}};
    // Shared by all rows, and the open count never falls. Index 5 lifts it from 3 to 7 although
    // islands between were not won; index 2 would ask for 4 and leaves 7; index 9 would ask for 11
    // and gets 10.
    Progress progress;
    for (const Case& c : wins) {
        SCOPED_TRACE(c.island);
        ASSERT_TRUE(progress.recordWin(c.island, 1, 1000));
        EXPECT_EQ(progress.unlockedIslands, c.unlocked);
        // Open means an index below the count: with 3 open, indexes 0, 1 and 2 are open and 3 is
        // not.
        for (int island = 0; island < expeditionIslandCount; ++island)
            EXPECT_EQ(progress.unlocked(island), island < c.unlocked) << island;
        EXPECT_TRUE(progress.isConsistent());
    }
    // The index just past the last island is closed even with all of them open.
    EXPECT_FALSE(progress.unlocked(expeditionIslandCount));
}

TEST(ProgressTest, AWinTheFileCannotHoldChangesNothing) {
    struct Case {
        const char* what;
        int island;
        int stars;
        long long milliseconds;
    };
    // Each row breaks one argument and keeps the other two valid, so the refusal can be pinned on
    // that argument.
    const Case cases[] = {
        {"island -1", -1, 1, 5},
        {"an island beyond the last", expeditionIslandCount, 1, 5},
        {"no stars", 0, 0, 5},
        {"four stars", 0, 4, 5},
        {"a negative time", 0, 1, -1},
        {"a time beyond the longest", 0, 1, longestWinMilliseconds + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress progress;
        // Begins with a win on record, so a refused call that cleared or overwrote something would
        // differ from the copy taken next.
        progress.recordWin(2, 2, 700);
        const Progress before = progress;
        // The check on its own and recordWin have to agree, or a caller asking first would get a
        // different answer from the recording.
        EXPECT_FALSE(isWinRecordable(c.island, c.stars, c.milliseconds));
        EXPECT_FALSE(progress.recordWin(c.island, c.stars, c.milliseconds));
        EXPECT_EQ(progress, before);
    }
    // The outermost values still count as valid: the last island with most stars and the longest
    // time, then the first with one star and no time at all.
    EXPECT_TRUE(isWinRecordable(expeditionIslandCount - 1, mostStars, longestWinMilliseconds));
    EXPECT_TRUE(isWinRecordable(0, 1, 0));
}

TEST(ProgressTest, EachHintIsRememberedOnItsOwn) {
    for (const HintName& shown : hintNames) {
        SCOPED_TRACE(shown.name);
        Progress progress;
        progress.sawHint(shown.hint);
        // Goes through the whole table for each hint, so two hints sharing one place in memory
        // would be noticed.
        for (const HintName& row : hintNames) EXPECT_EQ(progress.hintSeen(row.hint), row.hint == shown.hint);
        EXPECT_EQ(progressText(progress), header + "unlocked 1\nhint " + std::string(shown.name) + "\n");
    }
}

TEST(ProgressTest, MergingTakesTheBestOfBoth) {
    // The two overlap so that neither side is better throughout. Index 0 has 3 stars here and the
    // faster time there, giving 3 and 60000; index 1 is the other way round, giving 2 and 50000.
    // Index 2 is won on one side only.
    Progress mine;
    mine.recordWin(0, 3, 90000);
    mine.recordWin(1, 1, 50000);
    mine.sawHint(Hint::Build);
    Progress theirs;
    theirs.recordWin(0, 2, 60000);
    theirs.recordWin(1, 2, 70000);
    theirs.recordWin(2, 1, 80000);
    theirs.sawHint(Hint::Sell);

    Progress merged = mine;
    merged.merge(theirs);
    EXPECT_EQ(stars(merged), (std::vector<int>{3, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(merged.islands[0].milliseconds, 60000);
    EXPECT_EQ(merged.islands[1].milliseconds, 50000);
    EXPECT_EQ(merged.islands[2].milliseconds, 80000);
    // Won by neither, so there is no time at all; a zero would be a real and unbeatable best time.
    EXPECT_EQ(merged.islands[3].milliseconds, std::nullopt);
    // The larger of the two counts: the win of index 2 opened four there, against three here.
    EXPECT_EQ(merged.unlockedIslands, 4);
    EXPECT_TRUE(merged.hintSeen(Hint::Build));
    EXPECT_TRUE(merged.hintSeen(Hint::Sell));
    EXPECT_FALSE(merged.hintSeen(Hint::Mine));
    EXPECT_TRUE(merged.isConsistent());

    // The other way round gives the same.
    Progress mergedTheOtherWay = theirs;
    // The order must not matter, because which copy of the game saves last is up to chance.
    mergedTheOtherWay.merge(mine);
    EXPECT_EQ(mergedTheOtherWay, merged);
}

TEST(ProgressTest, AProgressTheGameCannotReachIsNotConsistent) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*spoil)(Progress&);
    };
    // Each row spoils a progress with index 0 won and two islands open. Stars and time must come
    // as a pair, so taking one away or adding one alone breaks it. The last row wins index 2,
    // which needs four islands open.
    const Case cases[] = {
        {"no island open", [](Progress& p) { p.unlockedIslands = 0; }},
        {"more islands open than there are", [](Progress& p) { p.unlockedIslands = expeditionIslandCount + 1; }},
        {"stars without a time", [](Progress& p) { p.islands[0].milliseconds.reset(); }},
        {"a time without stars", [](Progress& p) { p.islands[3].milliseconds = 5; }},
        {"four stars", [](Progress& p) { p.islands[0].stars = 4; }},
        {"a negative time", [](Progress& p) { p.islands[0].milliseconds = -1; }},
        {"a won island whose next is closed", [](Progress& p) { p.islands[2] = IslandBest{1, 5}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress progress;
        progress.recordWin(0, 2, 100);
        // Shows the starting point is good, so the failure expected below is the work of the
        // spoiling step.
        ASSERT_TRUE(progress.isConsistent());
        c.spoil(progress);
        EXPECT_FALSE(progress.isConsistent());
        // Whatever the writer makes of it, no text reads back to it.
        const ProgressRead read = readProgress(progressText(progress));
        // Passes either when the reader refuses the text or when it yields a different progress.
        // The first half of the condition also keeps an empty optional from being dereferenced.
        EXPECT_FALSE(read.progress && *read.progress == progress);
    }
}

namespace {

// Each test gets a new object of this type and so a folder and a progress of its own. Members are
// built in order, so the folder is in place before the file object exists.
class ProgressFileTest : public testing::Test {
protected:
    ScopedWorkingDirectory folder;
    ProgressFile file;
};

}  // namespace

TEST_F(ProgressFileTest, WithoutAFileTheProgressIsFreshAndNothingIsWritten) {
    // Only in memory, so the comparison after load proves that a missing file resets the progress
    // and is not skipped over.
    file.progress.recordWin(0, 3, 100);
    EXPECT_TRUE(file.load());
    EXPECT_EQ(file.progress, Progress{});
    EXPECT_EQ(file.keptAside.as, std::nullopt);
    EXPECT_TRUE(folderNames().empty());
}

TEST_F(ProgressFileTest, WhatIsSavedLoadsBack) {
    file.progress.recordWin(0, 2, 412345);
    file.progress.sawHint(Hint::Mine);
    ASSERT_TRUE(file.save());
    // Index 0 is written as island 1, and its win opens the second island.
    EXPECT_EQ(readFile("progress.cfg"), header + "unlocked 2\nisland 1 2 412345\nhint mine\n");
    ProgressFile again;
    EXPECT_TRUE(again.load());
    EXPECT_EQ(again.progress, file.progress);
    // One name only: a finished save leaves no working file beside the real one.
    EXPECT_EQ(folderNames(), std::vector<std::string>{"progress.cfg"});
}

TEST_F(ProgressFileTest, SavingKeepsWhatAnotherCopyOfTheGameWroteMeanwhile) {
    ASSERT_TRUE(file.load());
    file.progress.recordWin(0, 1, 90000);
    ASSERT_TRUE(file.save());
    // Another copy, started earlier, wins the first island better and sees a hint.
    ProgressFile other;
    // This copy never loaded, so it does not know the 90000 on disk. Its save joins both: 3 stars
    // from here with the time from there.
    other.progress.recordWin(0, 3, 120000);
    other.progress.sawHint(Hint::Reach);
    ASSERT_TRUE(other.save());
    EXPECT_EQ(readFile("progress.cfg"), header + "unlocked 2\nisland 1 3 90000\nhint reach\n");

    // The first copy still holds one star for island 1 in memory. Writing that straight out would
    // lose the better result, so save has to read the disk first.
    file.progress.recordWin(1, 2, 70000);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("progress.cfg"), header + "unlocked 3\nisland 1 3 90000\nisland 2 2 70000\nhint reach\n");
    // After a save memory and disk agree, so the game also shows what the other copy achieved.
    EXPECT_EQ(file.progress, parsed(readFile("progress.cfg")));
}

TEST_F(ProgressFileTest, AnUnreadableFileIsKeptAsideWithItsReasonAndAFreshProgressBegins) {
    struct Case {
        std::string text;
        const char* keptAs;
        const char* why;
    };
    // Run in one folder and in this order: each file set aside takes the next free name, from no
    // number to .1 and .2.
    const Case cases[] = {
        {"garbage", "progress.cfg.unreadable", "not a Shorewatch progress file"},
        {header + "unlocked 1\nisland 1 4 5\n", "progress.cfg.unreadable.1", "damaged progress file (line 3)"},
        {"shorewatch-progress 7\nwhatever comes\n", "progress.cfg.unreadable.2",
         "made by a newer version of Shorewatch (format 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptAs);
        writeFile("progress.cfg", c.text);
        // Gives load something to discard, so the fresh progress expected below is not just what
        // was there before.
        file.progress.recordWin(0, 1, 5);
        // Setting the file aside counts as success; false is kept for a file that stays in the
        // way.
        EXPECT_TRUE(file.load());
        EXPECT_EQ(file.keptAside.as, std::string(c.keptAs));
        EXPECT_EQ(file.keptAside.why, c.why);
        EXPECT_EQ(file.progress, Progress{});
        // Moved and not copied, so the name is free for the next save.
        EXPECT_FALSE(fs::exists("progress.cfg"));
        EXPECT_EQ(readFile(c.keptAs), c.text);
    }
    file.progress.recordWin(0, 1, 5);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("progress.cfg"), header + "unlocked 2\nisland 1 1 5\n");
    // Files set aside earlier stay as they are when a save succeeds.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"progress.cfg", "progress.cfg.unreadable",
                                                       "progress.cfg.unreadable.1", "progress.cfg.unreadable.2"}));
}

TEST_F(ProgressFileTest, SavingMovesAFileThatTurnedUnreadableAsideBeforeWriting) {
    ASSERT_TRUE(file.load());
    writeFile("progress.cfg", "shorewatch-progress 1\r\n");
    file.progress.sawHint(Hint::Sell);
    ASSERT_TRUE(file.save());
    // The save reports the move the same way load does, with both the new name and the reason.
    EXPECT_EQ(file.keptAside.as, std::string("progress.cfg.unreadable"));
    EXPECT_EQ(file.keptAside.why, "damaged progress file (line 1)");
    EXPECT_EQ(readFile("progress.cfg.unreadable"), "shorewatch-progress 1\r\n");
    EXPECT_EQ(readFile("progress.cfg"), header + "unlocked 1\nhint sell\n");
}

TEST_F(ProgressFileTest, AFolderInTheFilesPlaceIsMovedAsideToo) {
    // Opening a folder as a file fails before there is a text to parse, hence a reason without a
    // line number. The rename takes its contents along.
    fs::create_directory("progress.cfg");
    writeFile("progress.cfg/inside", "kept");
    EXPECT_TRUE(file.load());
    EXPECT_EQ(file.keptAside.why, "could not be read");
    EXPECT_EQ(readFile("progress.cfg.unreadable/inside"), "kept");
    // Nothing was won or seen, yet save still writes: a fresh progress is valid content, and a
    // regular file now has the folder's old place.
    ASSERT_TRUE(file.save());
    EXPECT_TRUE(fs::is_regular_file("progress.cfg"));
}

TEST_F(ProgressFileTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    writeFile("progress.cfg", "garbage");
    writeFile("progress.cfg.unreadable", "");
    // Together with the name without a number this fills all the names up to .999, so there is
    // nowhere left to move the file.
    for (int number = 1; number < 1000; ++number) writeFile("progress.cfg.unreadable." + std::to_string(number), "");
    EXPECT_FALSE(file.load());
    EXPECT_EQ(file.keptAside.as, std::nullopt);
    // A failed load still leaves a usable fresh progress, so play can go on without a file.
    EXPECT_EQ(file.progress, Progress{});
    file.progress.recordWin(0, 3, 5);
    // Save meets the same obstacle and gives up before writing, which leaves the old text in
    // place.
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readFile("progress.cfg"), "garbage");
    // The win is still there for the rest of the session.
    EXPECT_TRUE(file.progress.unlocked(1));
}

TEST_F(ProgressFileTest, AProgressTheReaderWouldRefuseIsNeverWritten) {
    file.progress.recordWin(0, 2, 100);
    ASSERT_TRUE(file.save());
    const std::string saved = readFile("progress.cfg");
    // Set directly, since recordWin would have opened the next island as well. Index 5 needs seven
    // islands open and only two are.
    file.progress.islands[5] = IslandBest{2, 100};  // won, but island 7 was never opened
    // Refused before the disk is touched: the earlier save stays byte for byte, and nothing is set
    // aside or left beside it.
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readFile("progress.cfg"), saved);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"progress.cfg"});
}
