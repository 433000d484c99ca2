/*
 * Pins down the almanac text, a first line naming the format followed by one "met" line for each
 * name, and the file that holds it. The text tests run names through the writer and the reader
 * without a disk and fix the exact error for each refused text. The file tests work in a folder of
 * their own and follow load and save on almanac.cfg: a save takes in the names already on disk,
 * and a file that cannot be read is renamed before a new one takes its place. If no free name is
 * left for it, both load and save fail and the file stays as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "save/MetKinds.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

const std::string header = "shorewatch-almanac 1\n";

// Directory iteration has no set order, so the names are sorted to make the lists comparable.
std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.path().filename() != "assets") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Ignores what meet returns, so a list may repeat a name on purpose.
MetKinds metOf(std::initializer_list<const char*> names) {
    MetKinds met;
    for (const char* name : names) met.meet(name);
    return met;
}

}  // namespace

TEST(MetKindsTest, TheWriterWritesEachNameOnceInByteOrderAndItReadsBackTheSame) {
    // The names come unsorted and with crab twice. In byte order a name that begins another comes
    // first, so turret stands before turret_fire.
    const MetKinds met = metOf({"turret_fire", "crab", "turret", "crab", "mine", "slime"});
    EXPECT_EQ(metKindsText(met), header + "met crab\nmet mine\nmet slime\nmet turret\nmet turret_fire\n");
    const MetKindsRead read = readMetKinds(metKindsText(met));
    EXPECT_EQ(read.error, "");
    ASSERT_TRUE(read.met);
    EXPECT_EQ(*read.met, met);
    // Nothing met yet is the first line alone, and it reads back as nothing met.
    EXPECT_EQ(metKindsText(MetKinds{}), header);
    // The assertion has to come before the dereference on the next line, since an empty optional
    // must not be read.
    ASSERT_TRUE(readMetKinds(header).met);
    EXPECT_TRUE(readMetKinds(header).met->names.empty());
}

TEST(MetKindsTest, ANameOfANewerGamesKindIsKeptAndWrittenAgain) {
    // The name needs only the right shape, not a match among known kinds; otherwise an older game
    // would drop it on its next save.
    const MetKindsRead read = readMetKinds(header + "met crab\nmet turret_storm_4\n");
    ASSERT_TRUE(read.met);
    EXPECT_TRUE(read.met->met("turret_storm_4"));
    EXPECT_EQ(metKindsText(*read.met), header + "met crab\nmet turret_storm_4\n");
}

TEST(MetKindsTest, OnlyANameTheFileCanHoldIsMet) {
    MetKinds met;
    EXPECT_TRUE(met.meet("gull"));
    // False here means nothing new was added, not that the name is bad.
    EXPECT_FALSE(met.meet("gull"));
    // One name for each broken rule: empty, a capital, a blank, a line end, and one character over
    // the longest length.
    for (const std::string& name : {std::string(), std::string("Gull"), std::string("gull cry"), std::string("gull\n"),
                                    std::string(longestKindName + 1, 'a')})
        EXPECT_FALSE(met.meet(name)) << name;
    EXPECT_TRUE(met.meet(std::string(longestKindName, 'a')));
    // Only gull and the longest name count; the repeat and the refused names left nothing behind.
    EXPECT_EQ(met.names.size(), 2u);
    // No more than the file holds.
    for (std::size_t k = met.names.size(); k < mostMetKinds; ++k) EXPECT_TRUE(met.meet("kind_" + std::to_string(k)));
    // The loop began at the current count of 2, so it added exactly as many names as still fitted
    // and the set is now full.
    EXPECT_FALSE(met.meet("one_too_many"));
    EXPECT_EQ(met.names.size(), mostMetKinds);
    EXPECT_TRUE(readMetKinds(metKindsText(met)).met);
}

TEST(MetKindsTest, ReaderRefusesWhatTheWriterNeverWrites) {
    std::string tooMany = header;
    std::vector<std::string> names;
    for (std::size_t k = 0; k <= mostMetKinds; ++k) names.push_back("kind_" + std::to_string(1000 + k));
    for (const std::string& name : names) tooMany += "met " + name + "\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "not a Shorewatch almanac file"},
        {"shorewatch-progress 1\n", "not a Shorewatch almanac file"},
        {"shorewatch-almanac 01\n", "damaged almanac file (line 1)"},
        {"shorewatch-almanac 0\n", "damaged almanac file (format 0 was never written)"},
        {"shorewatch-almanac 1", "damaged almanac file (line 1)"},
        {"shorewatch-almanac 1\r\n", "damaged almanac file (line 1)"},
        {header + "met crab", "damaged almanac file (line 2)"},
        {header + "\n", "damaged almanac file (line 2)"},
        {header + "met crab\r\n", "damaged almanac file (line 2)"},
        {header + "met  crab\n", "damaged almanac file (line 2)"},
        {header + "met crab \n", "damaged almanac file (line 2)"},
        {header + "met\n", "damaged almanac file (line 2)"},
        {header + "met crab gull\n", "damaged almanac file (line 2)"},
        {header + "seen crab\n", "damaged almanac file (line 2)"},
        {header + "met Crab\n", "damaged almanac file (line 2)"},
        {header + "met crab-red\n", "damaged almanac file (line 2)"},
        {header + "met " + std::string(longestKindName + 1, 'a') + "\n", "damaged almanac file (line 2)"},
        {header + "met gull\nmet crab\n", "damaged almanac file (line 3)"},
        {header + "met crab\nmet crab\n", "damaged almanac file (line 3)"},
        {header + "met crab\n# a comment\n", "damaged almanac file (line 3)"},
        {tooMany, "damaged almanac file (line 202)"},
        {header + std::string(metKindsByteLimit, 'a') + "\n", "damaged almanac file (too long)"},
    };
    for (const Case& c : cases) {
        // Shortened because the oversized texts would flood a failure message.
        SCOPED_TRACE(c.text.substr(0, 60));
        const MetKindsRead read = readMetKinds(c.text);
        EXPECT_FALSE(read.met);
        // A damaged file must not be reported as a newer one, even though both are refused.
        EXPECT_FALSE(read.newer);
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(MetKindsTest, ANewerFormatIsRefusedAsSuchWhateverFollows) {
    // The format number decides before anything else is looked at: the second text lacks its last
    // line end, and the third has a number too large for a 64-bit integer.
    for (const std::string& text :
         {std::string("shorewatch-almanac 2\nmet crab\n"), std::string("shorewatch-almanac 2\nanything at all"),
          std::string("shorewatch-almanac 99999999999999999999999\n")}) {
        const MetKindsRead read = readMetKinds(text);
        EXPECT_FALSE(read.met) << text;
        EXPECT_TRUE(read.newer) << text;
        EXPECT_NE(read.error.find("made by a newer version of Shorewatch"), std::string::npos) << read.error;
    }
}

namespace {

// GoogleTest builds a new fixture for each test, so no file carries over. The folder is declared
// before the file and therefore exists first and goes last.
class MetKindsFileTest : public testing::Test {
protected:
    ScopedWorkingDirectory folder;
    MetKindsFile file;
};

}  // namespace

TEST_F(MetKindsFileTest, WithoutAFileNothingIsMetAndNothingIsWritten) {
    // Met in memory only, to show that load replaces the set instead of adding to it.
    file.met.meet("crab");
    EXPECT_TRUE(file.load());
    EXPECT_TRUE(file.met.names.empty());
    EXPECT_EQ(file.keptAside.as, std::nullopt);
    EXPECT_TRUE(folderNames().empty());
}

TEST_F(MetKindsFileTest, WhatIsSavedLoadsBackAndWhatAnotherCopyWroteMeanwhileIsKept) {
    file.met.meet("turret");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("almanac.cfg"), header + "met turret\n");
    // Never loads, so it knows only gecko. That turret survives its save shows that save reads the
    // disk and joins both sets before writing.
    MetKindsFile other;
    other.met.meet("gecko");
    ASSERT_TRUE(other.save());
    EXPECT_EQ(readFile("almanac.cfg"), header + "met gecko\nmet turret\n");
    file.met.meet("mine");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("almanac.cfg"), header + "met gecko\nmet mine\nmet turret\n");
    MetKindsFile again;
    EXPECT_TRUE(again.load());
    // The first copy never met gecko itself; its last save also brought that name into memory.
    EXPECT_EQ(again.met, file.met);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"almanac.cfg"});
}

TEST_F(MetKindsFileTest, AnUnreadableFileIsKeptAsideWithItsReasonAndNothingIsMet) {
    struct Case {
        std::string text;
        const char* keptAs;
        const char* why;
    };
    // The cases share one folder, so each finds the earlier names taken: first no number, then .1,
    // then .2. Their order matters.
    const Case cases[] = {
        {"garbage", "almanac.cfg.unreadable", "not a Shorewatch almanac file"},
        {header + "met gull\nmet crab\n", "almanac.cfg.unreadable.1", "damaged almanac file (line 3)"},
        {"shorewatch-almanac 7\nwhatever comes\n", "almanac.cfg.unreadable.2",
         "made by a newer version of Shorewatch (format 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptAs);
        writeFile("almanac.cfg", c.text);
        file.met.meet("crab");
        // True although the text was refused: the file was moved out of the way, so a later save
        // can go ahead.
        EXPECT_TRUE(file.load());
        EXPECT_EQ(file.keptAside.as, std::string(c.keptAs));
        EXPECT_EQ(file.keptAside.why, c.why);
        EXPECT_TRUE(file.met.names.empty());
        EXPECT_FALSE(fs::exists("almanac.cfg"));
        EXPECT_EQ(readFile(c.keptAs), c.text);
    }
    file.met.meet("jelly");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("almanac.cfg"), header + "met jelly\n");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"almanac.cfg", "almanac.cfg.unreadable",
                                                       "almanac.cfg.unreadable.1", "almanac.cfg.unreadable.2"}));
}

TEST_F(MetKindsFileTest, SavingMovesAFileThatTurnedUnreadableAsideBeforeWriting) {
    ASSERT_TRUE(file.load());
    // Replaced after a load that found no file, so save has to check the disk again and cannot
    // rely on what load saw.
    writeFile("almanac.cfg", "shorewatch-almanac 1\r\n");
    file.met.meet("wasp");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(file.keptAside.as, std::string("almanac.cfg.unreadable"));
    EXPECT_EQ(file.keptAside.why, "damaged almanac file (line 1)");
    EXPECT_EQ(readFile("almanac.cfg.unreadable"), "shorewatch-almanac 1\r\n");
    EXPECT_EQ(readFile("almanac.cfg"), header + "met wasp\n");
}

TEST_F(MetKindsFileTest, AFolderInTheFilesPlaceIsMovedAsideToo) {
    // A folder cannot be read as text, so the reason differs from a parse error, but it is renamed
    // with its contents like a file.
    fs::create_directory("almanac.cfg");
    writeFile("almanac.cfg/inside", "kept");
    EXPECT_TRUE(file.load());
    EXPECT_EQ(file.keptAside.why, "could not be read");
    EXPECT_EQ(readFile("almanac.cfg.unreadable/inside"), "kept");
    file.met.meet("gull");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("almanac.cfg"), header + "met gull\n");
}

TEST_F(MetKindsFileTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    writeFile("almanac.cfg", "garbage");
    writeFile("almanac.cfg.unreadable", "");
    // Takes .1 to .999 besides the name without a number, which leaves no free name to move the
    // file to.
    for (int number = 1; number < 1000; ++number) writeFile("almanac.cfg.unreadable." + std::to_string(number), "");
    EXPECT_FALSE(file.load());
    EXPECT_EQ(file.keptAside.as, std::nullopt);
    file.met.meet("tortoise");
    // Refusing here is what keeps the old content: writing would destroy a file that could not be
    // set aside.
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readFile("almanac.cfg"), "garbage");
    // The kind met is still there for the rest of the session.
    EXPECT_TRUE(file.met.met("tortoise"));
}
