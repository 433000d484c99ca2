/*
 * Checks that sound settings survive reading, writing and damaged input. Parsing starts from the
 * defaults 80, 60 and not muted, and a line that is not understood changes nothing, so one bad
 * line never costs the good ones. The file tests work on sound.cfg in a scoped working directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio/SoundSettings.h"
#include "support/ScopedWorkingDirectory.h"

TEST(SoundSettingsTest, LinesAreReadAndBadOnesIgnored) {
    struct Case {
        const char* text;
        SoundSettings expected;
    };
    // A refused value leaves its field alone: effects=101 keeps 80 and does not become 100. Spaces
    // around key and value and a carriage return are accepted, while muted takes only lower-case
    // true or false.
    const Case cases[] = {
        {"", {80, 60, false}},
        {"effects=80\nmusic=60\nmuted=false\n", {80, 60, false}},
        {"effects=0\nmusic=100\nmuted=true", {0, 100, true}},
        {"# a comment\n\n  effects = 35 \r\nmusic=7\r\n", {35, 7, false}},
        {"music=60\neffects=10\nmusic=20\n", {10, 20, false}},  // the last line of a key wins
        {"effects=101\nmusic=-1\n", {80, 60, false}},           // out of range
        {"effects=loud\nmusic=50%\nmuted=yes\n", {80, 60, false}},
        {"effects=9999999999999999999\n", {80, 60, false}},  // no overflow
        {"effects\nmusic\n=12\nvolume=3\n", {80, 60, false}},
        {"muted=TRUE\n", {80, 60, false}},
        {"effects=\nmusic= \n", {80, 60, false}},
        {"#effects=10\nmuted=true\n", {80, 60, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseSoundSettings(c.text), c.expected) << c.text;
    }
}

TEST(SoundSettingsTest, ANulByteInsideAValueMakesTheLineBad) {
    // The length is given because a plain C string would end at the nul: 12 bytes for the first
    // line and 9 for the second. The literal is split so that \0 and the digit 0 stay two
    // characters.
    std::string text("effects=4\0" "0\nmusic=30\n", 21);
    EXPECT_EQ(parseSoundSettings(text), (SoundSettings{80, 30, false}));
}

TEST(SoundSettingsTest, WrittenSettingsReadBack) {
    ScopedWorkingDirectory directory;
    const SoundSettings cases[] = {{0, 0, true}, {100, 100, false}, {33, 66, true}};
    for (const SoundSettings& settings : cases) {
        ASSERT_TRUE(saveSoundSettings("sound.cfg", settings));
        EXPECT_EQ(loadSoundSettings("sound.cfg"), settings);
    }
    EXPECT_EQ(soundSettingsText({80, 60, false}),
              "# Shorewatch sound settings: volumes 0 to 100; M in the game mutes and unmutes.\n"
              "effects=80\nmusic=60\nmuted=false\n");
}

TEST(SoundSettingsTest, AMissingOrUnreadableFileGivesTheDefaults) {
    ScopedWorkingDirectory directory;
    EXPECT_EQ(loadSoundSettings("sound.cfg"), SoundSettings{});
    // A directory of that name exists but cannot be read as a file.
    std::filesystem::create_directory("sound.cfg");
    EXPECT_EQ(loadSoundSettings("sound.cfg"), SoundSettings{});
    // The four junk bytes share a line with muted=true and spoil its key, so muted stays false.
    std::ofstream("binary.cfg", std::ios::binary) << std::string("\xff\xfe\x00\x01muted=true", 14);
    EXPECT_EQ(loadSoundSettings("binary.cfg"), (SoundSettings{80, 60, false}));
}
