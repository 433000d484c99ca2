#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"

using namespace std::string_literals;

namespace {

const std::string missingLine = "ERROR: game.cfg doesn't exist. Creating new one...";
const std::string incompleteLine = "ERROR: game.cfg is incomplete. Creating new one...";

struct Start {
    std::string console;
    RecordingPlatform platform;
    int settings[3] = {-1, -1, -1};
};

// One start of the game on the game.cfg in the working folder.
void start(Start& s) {
    testing::internal::CaptureStdout();
    loadSettings(s.settings, s.platform);
    s.console = testing::internal::GetCapturedStdout();
}

}  // namespace

// Bytes that no editor should leave in a settings file, and line ends from other systems.
TEST(SettingsInputTest, StrangeBytesAreReadByTheSameRules) {
    struct Case {
        const char* name;
        std::string text;
        bool complete;
        int width, height, fullscreen;
    };
    const std::string bigNumber(100000, '9');
    const std::vector<Case> cases = {
        {"CRLF line ends", "width=800\r\nheight=600\r\nfullscreenMode=true\r\n", true, 800, 600, 1},
        {"CRLF and false", "width=800\r\nheight=600\r\nfullscreenMode=false\r\n", true, 800, 600, 0},
        {"CRLF empty lines are ignored lines", "\r\n\r\nwidth=800\r\nheight=600\r\nfullscreenMode=true\r\n", true,
         800, 600, 1},
        {"old Mac line ends make one ignored line", "width=800\rheight=600\rfullscreenMode=true\r", false, 800, 0,
         0},
        {"tabs and other blanks before a number", "width=\t\v\f 800\nheight=600\nfullscreenMode=true\n", true, 800,
         600, 1},
        {"a control character before a number", "width=\x01" "800\nheight=600\nfullscreenMode=true\n", false, 0, 600,
         1},
        {"a control character after a number", "width=800\x07\nheight=600\x1b[0m\nfullscreenMode=true\x7f\n", true,
         800, 600, 1},
        {"a NUL byte ends the number", "width=8\0" "00\nheight=600\nfullscreenMode=true\n"s, true, 8,
         600, 1},
        {"a NUL byte inside a key", "wid\0th=800\nheight=600\nfullscreenMode=true\n"s, false, 0,
         600, 1},
        {"a NUL byte as the separator", "width\0" "800\nheight=600\nfullscreenMode=true\n"s, true,
         800, 600, 1},
        {"a byte-order mark hides the first key", "\xEF\xBB\xBFwidth=800\nheight=600\nfullscreenMode=true\n", false,
         0, 600, 1},
        {"high bytes after the values", "width=800\xff\nheight=600\xc3\xa9\nfullscreenMode=true\xe2\x80\x94\n", true,
         800, 600, 1},
        {"100000 digits do not fit", "width=" + bigNumber + "\nheight=600\nfullscreenMode=true\n", false, 0, 600, 1},
        {"100000 zeros and a 1 fit", "width=" + std::string(100000, '0') + "1\nheight=600\nfullscreenMode=true\n",
         true, 1, 600, 1},
        {"a megabyte of comment", "#" + std::string(1 << 20, 'x') + "\nwidth=800\nheight=600\nfullscreenMode=true",
         true, 800, 600, 1},
        {"a megabyte after true", "width=800\nheight=600\nfullscreenMode=true" + std::string(1 << 20, 'x'), true, 800,
         600, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_EQ(parsed.complete, c.complete);
        if (c.complete) {
            EXPECT_EQ(parsed.values[0], c.width);
            EXPECT_EQ(parsed.values[1], c.height);
            EXPECT_EQ(parsed.values[2], c.fullscreen);
        }
    }
}

// Whatever the file holds, a start either has three settings and no message, or
// rewrites the default file, shows the box once and ends with status 0.
TEST(SettingsInputTest, EveryStartEndsInOneOfTheTwoOutcomes) {
    const std::vector<std::string> texts = {
        "width=800\r\nheight=600\r\nfullscreenMode=true\r\n",
        "width=800\nheight=600\nfullscreenMode=true",  // no final newline
        "width=99999999999\nheight=600\nfullscreenMode=true\n",
        "\0\0\0\0"s,
        "\x01\x02\x03\n\x04",
        std::string(300000, '\n'),
        "width=800\nheight=600\nfullscreenMode=true\n" + std::string(100000, '#'),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        ScopedWorkingDirectory folder;
        writeFile("game.cfg", text);
        Start s;
        start(s);
        // A file past the size limit is broken however it reads.
        if (parseSettings(text).complete && text.size() <= settingsByteLimit) {
            EXPECT_EQ(s.console, "");
            EXPECT_TRUE(s.platform.messageBoxes.empty());
            EXPECT_TRUE(s.platform.exitStatuses.empty());
            EXPECT_EQ(readFile("game.cfg"), text);
        } else {
            EXPECT_EQ(s.console, incompleteLine);
            EXPECT_EQ(s.platform.messageBoxes.size(), 1u);
            EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
            EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
        }
    }
}

// A complete game.cfg is read up to the size limit, comments and all; one byte
// longer, or a gigabyte longer (a sparse file, never read whole), it is a broken
// file: the box, the default file written, the exit.
TEST(SettingsInputTest, AFileLongerThanTheLimitIsABrokenOne) {
    const std::string valid = "width=800\nheight=600\nfullscreenMode=true\n";
    const auto padded = [&](std::size_t size) { return valid + "#" + std::string(size - valid.size() - 2, 'x') + "\n"; };
    const struct {
        const char* name;
        std::size_t size;
        bool taken;
    } cases[] = {{"at the limit", settingsByteLimit, true},
                 {"a byte past it", settingsByteLimit + 1, false},
                 {"a gigabyte", std::size_t{1} << 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkingDirectory folder;
        if (c.size <= settingsByteLimit + 1) {
            writeFile("game.cfg", padded(c.size));
        } else {
            writeFile("game.cfg", valid);
            std::filesystem::resize_file("game.cfg", c.size);
        }
        ASSERT_EQ(std::filesystem::file_size("game.cfg"), c.size);
        Start s;
        start(s);
        if (c.taken) {
            EXPECT_EQ(s.console, "");
            EXPECT_TRUE(s.platform.messageBoxes.empty());
            EXPECT_EQ(s.settings[0], 800);
        } else {
            EXPECT_EQ(s.console, incompleteLine);
            EXPECT_EQ(s.platform.messageBoxes.size(), 1u);
            EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
            EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
        }
    }
}

// A folder in the file's place cannot be read as settings nor replaced by them:
// the game says so, shows the box and ends, and leaves the folder and what is in it.
TEST(SettingsInputTest, AFolderNamedGameCfgEndsTheGameWithTheBox) {
    ScopedWorkingDirectory folder;
    std::filesystem::create_directories("game.cfg/keep");
    writeFile("game.cfg/keep/note", "mine");
    Start s;
    start(s);
    EXPECT_TRUE(s.console == missingLine || s.console == incompleteLine) << s.console;
    ASSERT_EQ(s.platform.messageBoxes.size(), 1u);
    EXPECT_EQ(s.platform.messageBoxes[0].title, "Error");
    EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
    EXPECT_TRUE(std::filesystem::is_directory("game.cfg"));
    EXPECT_EQ(readFile("game.cfg/keep/note"), "mine");
    EXPECT_EQ(s.settings[0], -1);
}

// An empty folder in the file's place is taken away and the default file written.
TEST(SettingsInputTest, AnEmptyFolderNamedGameCfgGivesWayToTheDefaultFile) {
    ScopedWorkingDirectory folder;
    std::filesystem::create_directory("game.cfg");
    Start s;
    start(s);
    EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
    EXPECT_EQ(s.platform.messageBoxes.size(), 1u);
    ASSERT_TRUE(std::filesystem::is_regular_file("game.cfg"));
    EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
}

// A file the player may not read counts as missing: it is replaced by the default file.
TEST(SettingsInputTest, AnUnreadableFileIsReplaced) {
    ScopedWorkingDirectory folder;
    writeFile("game.cfg", "width=800\nheight=600\nfullscreenMode=true\n");
    ::chmod("game.cfg", 0);
    if (std::ifstream("game.cfg").is_open()) GTEST_SKIP() << "this user reads every file (root)";
    Start s;
    start(s);
    EXPECT_EQ(s.console, missingLine);
    EXPECT_EQ(s.platform.messageBoxes.size(), 1u);
    EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
    EXPECT_EQ(s.settings[0], -1);
}

// A file that opens but cannot be read (reading /proc/self/mem from its start
// fails): nothing is read, so the file is incomplete and is replaced.
TEST(SettingsInputTest, AFileThatFailsToReadIsReplaced) {
    ScopedWorkingDirectory folder;
    std::filesystem::create_symlink("/proc/self/mem", "game.cfg");
    Start s;
    start(s);
    EXPECT_EQ(s.console, incompleteLine);
    EXPECT_EQ(s.platform.messageBoxes.size(), 1u);
    EXPECT_EQ(s.platform.exitStatuses, std::vector<int>{0});
    EXPECT_FALSE(std::filesystem::is_symlink("game.cfg"));
    EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
}
