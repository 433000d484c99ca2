#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "save/LineFile.h"

namespace {

constexpr LineFileKind testFile{.formatKey = "shorewatch-test", .kind = "test", .newestFormat = 2, .byteLimit = 40};

}  // namespace

TEST(LineFileTest, TheWriterBeginsWithTheNewestFormat) {
    EXPECT_EQ(formatLineText(testFile), "shorewatch-test 2\n");
}

// The frame every line file shares, read in the same order for each: the format
// line, then the size, then the lines.
TEST(LineFileTest, TheFrameIsReadFormatFirstThenSizeThenLines) {
    struct Case {
        std::string text;
        const char* error;
        bool newer;
        std::size_t lines;
    };
    const std::string tooLong = "shorewatch-test 1\n" + std::string(30, 'x') + "\n";
    const Case cases[] = {
        {"shorewatch-test 1\nsome line\n", "", false, 2},
        {"shorewatch-test 2\n", "", false, 1},
        {"shorewatch-test 3\nanything\n", "made by a newer version of Shorewatch (format 3)", true, 0},
        // A newer file is told as such even when it is too long for this game.
        {"shorewatch-test 3\n" + std::string(60, 'x') + "\n", "made by a newer version of Shorewatch (format 3)",
         true, 0},
        {"shorewatch-test 0\n", "damaged test file (format 0 was never written)", false, 0},
        {"shorewatch-test 01\n", "damaged test file (line 1)", false, 0},
        {"shorewatch-other 1\n", "not a Shorewatch test file", false, 0},
        {tooLong, "damaged test file (too long)", false, 0},
        {"shorewatch-test 1\nno end", "damaged test file (line 2)", false, 0},
        {"shorewatch-test 1", "damaged test file (line 1)", false, 0},
    };
    for (const Case& c : cases) {
        const LineFileRead read = readLineFile(c.text, testFile);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_EQ(read.newer, c.newer) << c.text;
        EXPECT_EQ(read.error.empty() ? read.lines.size() : 0u, c.lines) << c.text;
    }
    EXPECT_GT(tooLong.size(), testFile.byteLimit);
    EXPECT_EQ(damagedAtLine(testFile, 7), "damaged test file (line 7)");
    EXPECT_EQ(damagedBecause(testFile, "two keys are one"), "damaged test file (two keys are one)");
}
