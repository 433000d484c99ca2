/*
 * Checks how game.cfg is turned into settings and back, first on plain text and then through a
 * real file. parseSettings reads text into a SettingsParse, and settingsText and saveSettings go
 * the other way, so several tests write, read back and compare. loadSettings joins the two: a
 * usable file fills the caller's three ints and the optional display and play objects, while a
 * missing or unusable one is replaced by the default text, followed by a message box and an exit
 * request. RecordingPlatform notes boxes and exits and then returns, which lets a test go on past
 * the point where the game would end. The path is relative, so tests that touch the file create a
 * ScopedWorkingDirectory first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// English wording of the message box, compared whole: changing one character of the game's text
// means changing it here too. The language test also expects it for "it", where the box falls back
// to English.
const std::string brokenFileBox = "game.cfg file doesn't exist or is broken. Generating new one...";

}  // namespace

// Feeds parseSettings texts that count as whole files. Together the cases show the line rule: the
// key stands at the very start of the line, one character after it is passed over, be it '=', ':'
// or a blank, and what follows is the value.
TEST(SettingsTest, FilesAreReadByTheirKeyLines) {
    struct Case {
        const char* name;
        std::string text;
        bool complete;
        // Expected values[0], values[1] and values[2] in that order; full screen is the int 1, a
        // window 0.
        int width, height, fullscreen;
    };
    // Numbers may have leading blanks and a sign and end at the first other character, so "  +640"
    // gives 640 and "1280px" gives 1280. Full screen needs the value to begin with exactly "true":
    // "trueish" and "true # note" give 1, while " true", "TRUE" and "1" give 0. "#width=1" is no
    // key line because it starts with '#', which leaves 900 as the width. The smallest int is
    // spelled as a subtraction because 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {
        {"the default file", defaultSettingsText(), true, 1920, 1080, 1},
        {"any separator after the key", "width:1280\nheight 720\nfullscreenMode=false\n", true, 1280, 720, 0},
        {"upper-case TRUE is a window", "width=800\nheight=600\nfullscreenMode=TRUE\n", true, 800, 600, 0},
        {"trueish is full screen", "width=800\nheight=600\nfullscreenMode=trueish\n", true, 800, 600, 1},
        {"a note after true", "width=800\nheight=600\nfullscreenMode=true # note\n", true, 800, 600, 1},
        {"a blank before true is a window", "width=800\nheight=600\nfullscreenMode= true\n", true, 800, 600, 0},
        {"1 is a window", "width=800\nheight=600\nfullscreenMode=1\n", true, 800, 600, 0},
        {"digits stop at the first non-digit", "width=1280px\nheight=720\nfullscreenMode=true\n", true, 1280, 720, 1},
        {"leading blanks and a sign", "width=  +640\nheight=-480\nfullscreenMode=x\n", true, 640, -480, 0},
        {"keys in any order among comments",
         "# hello\n\nfullscreenMode=true\nvsync=on\nheight=700\n#width=1\nwidth=900\n", true, 900, 700, 1},
        {"largest int", "width=2147483647\nheight=-2147483648\nfullscreenMode=true\n", true, 2147483647,
         -2147483647 - 1, 1},
        {"no final newline", "width=800\nheight=600\nfullscreenMode=true", true, 800, 600, 1},
        {"a key alone without a value is a window",
         "width=800\nheight=600\nfullscreenMode\n", true, 800, 600, 0},
    };
    for (const Case& c : cases) {
        // The checks below are shared by the whole table, so a failure would not tell which text
        // caused it without this name.
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_EQ(parsed.complete, c.complete);
        // The slots have the same order as the int array that loadSettings fills: width, height,
        // full screen.
        EXPECT_EQ(parsed.values[0], c.width);
        EXPECT_EQ(parsed.values[1], c.height);
        EXPECT_EQ(parsed.values[2], c.fullscreen);
    }
}

// Texts that must not count as whole files. One flag reports them, whether a key is missing,
// repeated or has a value that is no int.
TEST(SettingsTest, IncompleteOrBrokenFilesAreRejected) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Having three key lines is not enough: width twice plus height also makes three and is
    // rejected, as is a fourth line that repeats a key. In "width = 1920" the blank is taken as
    // the separator, so the value starts with '=' and holds no number. 2147483648 and -2147483649
    // lie one step outside the int range on either side. A bare "width" fails here, although a
    // bare "fullscreenMode" passes in the test above as a window.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"only comments", "# width=800\n#height=600\n# fullscreenMode=true\n"},
        {"indented width is ignored", "  width=800\nheight=600\nfullscreenMode=true\n"},
        {"commented width is ignored", "#width=800\nheight=600\nfullscreenMode=true\n"},
        {"an unknown key does not count", "vsync=on\nheight=600\nfullscreenMode=true\n"},
        {"a key twice makes four", "width=800\nheight=600\nfullscreenMode=true\nwidth=1024\n"},
        {"width twice and no fullscreenMode", "width=800\nwidth=1024\nheight=600\n"},
        {"width alone has no value", "width\nheight=600\nfullscreenMode=true\n"},
        {"width with only its separator", "width=\nheight=600\nfullscreenMode=true\n"},
        {"a blank as separator leaves '='", "width = 1920\nheight=600\nfullscreenMode=true\n"},
        {"height not a number", "width=800\nheight=abc\nfullscreenMode=true\n"},
        {"a sign without digits", "width=-\nheight=600\nfullscreenMode=true\n"},
        {"width beyond int", "width=2147483648\nheight=600\nfullscreenMode=true\n"},
        {"height below int", "width=800\nheight=-2147483649\nfullscreenMode=true\n"},
        {"a huge number", "width=99999999999999999999999\nheight=600\nfullscreenMode=true\n"},
        {"case matters in keys", "Width=800\nheight=600\nfullscreenMode=true\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the flag is checked; what values[] holds after a rejected parse is left open, so
        // callers have to look at complete first.
        EXPECT_FALSE(parseSettings(c.text).complete);
    }
}

// Fixes the layout of the default text: eleven '#' lines, one blank line, a heading and the three
// keys, 11 + 1 + 1 + 3 = 16 lines.
TEST(SettingsTest, DefaultFileHasTheBannerAndTheDisplaySettings) {
    const std::string text = defaultSettingsText();
    // Has to stop the test here, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = linesOf(text);
    // An assertion rather than an expectation, because the indexes below go up to 15. The text
    // ends in a line break and still gives 16 lines, so linesOf must not add an empty entry after
    // the last break.
    ASSERT_EQ(lines.size(), 16u);
    for (int i = 0; i < 11; ++i) {
        // Counts from 1, so a failure names the line as an editor would.
        SCOPED_TRACE(i + 1);
        ASSERT_FALSE(lines[i].empty());
        EXPECT_EQ(lines[i][0], '#');
    }
    // The banner draws something on each of its seven lines.
    for (int i = 0; i < 7; ++i) EXPECT_GT(lines[i].size(), 20u);
    EXPECT_EQ(lines[7], "#");
    EXPECT_EQ(lines[8], "#   Shorewatch v1.0");
    EXPECT_EQ(lines[10], "#");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "# Display Settings");
    EXPECT_EQ(lines[13], "width=1920");
    EXPECT_EQ(lines[14], "height=1080");
    EXPECT_EQ(lines[15], "fullscreenMode=true");
}

// A usable file is loaded quietly: no console text, no box, no exit and no change to the file.
TEST(SettingsTest, CompleteFileFillsTheSettingsAndEndsNothing) {
    ScopedWorkingDirectory folder;
    writeFile("game.cfg", "width:1280\nheight 720\nfullscreenMode=false\n");
    RecordingPlatform platform;
    // -1 is not among the values expected below, so a slot that loadSettings failed to fill shows
    // up.
    int settings[3] = {-1, -1, -1};
    // Capturing has to begin before the call and ends with GetCapturedStdout; GoogleTest allows
    // one capture of stdout at a time.
    testing::internal::CaptureStdout();
    loadSettings(settings, platform);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(settings[0], 1280);
    EXPECT_EQ(settings[1], 720);
    EXPECT_EQ(settings[2], 0);
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(platform.exitStatuses.empty());
    // The unusual separators must survive: loading does not tidy up a file it can already read.
    EXPECT_EQ(readFile("game.cfg"), "width:1280\nheight 720\nfullscreenMode=false\n");
}

// Plays two starts in one folder for each case: the first finds no usable file, replaces it and
// asks to end, the second loads what the first one wrote.
TEST(SettingsTest, MissingOrUnusableFileIsRewrittenThenTheGameEnds) {
    struct Case {
        const char* name;
        bool exists;
        std::string text;
        std::string console;
    };
    // Both console texts are compared whole and have no line break at the end.
    const std::string missing = "ERROR: game.cfg doesn't exist. Creating new one...";
    const std::string incomplete = "ERROR: game.cfg is incomplete. Creating new one...";
    // The parser alone would let the bad sizes through, as it reports height=-480 as complete in
    // the first test. loadSettings therefore needs its own size check after parsing, and it
    // answers a bad size with the same "incomplete" message as a broken file. An empty file
    // differs from a missing one just in the console line.
    const std::vector<Case> cases = {
        {"missing", false, "", missing},
        {"empty", true, "", incomplete},
        {"a key twice", true, "width=1\nheight=2\nfullscreenMode=true\nwidth=3\n", incomplete},
        {"broken width", true, "width = 1920\nheight=1080\nfullscreenMode=true\n", incomplete},
        // Sizes no window can have: an X error, a 65531-pixel window and a hang before.
        {"width 0", true, "width=0\nheight=1080\nfullscreenMode=false\n", incomplete},
        {"width -5", true, "width=-5\nheight=1080\nfullscreenMode=false\n", incomplete},
        {"height 0", true, "width=1920\nheight=0\nfullscreenMode=true\n", incomplete},
        {"height 70000", true, "width=1920\nheight=70000\nfullscreenMode=false\n", incomplete},
        {"width beyond the ceiling", true, "width=16385\nheight=600\nfullscreenMode=false\n", incomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkingDirectory folder;
        // Skipped for the missing case, because writing even an empty text would create the file
        // and lead to the other message.
        if (c.exists) writeFile("game.cfg", c.text);
        RecordingPlatform platform;
        int settings[3] = {-1, -1, -1};
        testing::internal::CaptureStdout();
        loadSettings(settings, platform);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console);
        EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
        // Asserted because element 0 is read next, and exactly one because a second box would be a
        // change for the player.
        ASSERT_EQ(platform.messageBoxes.size(), 1u);
        EXPECT_EQ(platform.messageBoxes[0].title, "Error");
        EXPECT_EQ(platform.messageBoxes[0].text, brokenFileBox);
        // Braces make this a list with one element, the status 0; round brackets would make an
        // empty list. Replacing the file thus counts as a normal end, requested once.
        EXPECT_EQ(platform.exitStatuses, std::vector<int>{0});
        // The settings are left alone; the real platform never comes back here.
        EXPECT_EQ(settings[0], -1);

        // The next start finds the new file: 1920 by 1080, full screen.
        RecordingPlatform secondStart;
        // The second start reuses settings, still untouched from the first, but has its own
        // recorder, so the box and exit of the first start do not count against it.
        testing::internal::CaptureStdout();
        loadSettings(settings, secondStart);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(settings[0], 1920);
        EXPECT_EQ(settings[1], 1080);
        EXPECT_EQ(settings[2], 1);
        EXPECT_TRUE(secondStart.exitStatuses.empty());
    }
}

// Both sides must lie between 1 and largestSide, with both ends included. The limit is passed in,
// so the table does not depend on the machine it runs on.
TEST(SettingsTest, AWindowSideIsOneToTheLargestTheDriverAllows) {
    struct Case {
        int width, height, largestSide;
        bool fits;
    };
    // The edges come in pairs: 4096 fits within 4096 and 4097 does not, 1 fits and 0 does not.
    // Width and height are each broken alone, so a check that forgot one of them would fail.
    const Case cases[] = {
        {800, 600, 16384, true},    {3840, 2160, 16384, true}, {1, 1, 16384, true},
        {16384, 16384, 16384, true}, {3840, 2160, 4096, true}, {4096, 600, 4096, true},
        {4097, 600, 4096, false},   {600, 4097, 4096, false},  {0, 600, 16384, false},
        {600, 0, 16384, false},     {-5, 600, 16384, false},   {600, -1, 16384, false},
        {70000, 600, 16384, false}, {16385, 600, 16384, false},
    };
    // The sizes are streamed into the failure message here, as these cases carry no name.
    for (const Case& c : cases)
        EXPECT_EQ(windowSizeFits(c.width, c.height, c.largestSide), c.fits)
            << c.width << " x " << c.height << " within " << c.largestSide;
    // The limit here: the driver's, never beyond the ceiling, and room for a 4K screen.
    EXPECT_LE(largestWindowSide(), windowSideCeiling);
    // This limit comes from the machine, so it is held between two bounds instead of compared with
    // one number. A driver that allows less than 3840 fails the test.
    EXPECT_GE(largestWindowSide(), 3840);
}

// Common sizes must pass the size check in loadSettings and reach the caller unchanged, so that a
// tighter limit cannot turn them into a rewritten file.
TEST(SettingsTest, SizesPlayersUseStart) {
    const int sizes[][2] = {{800, 600}, {1366, 768}, {1920, 1080}, {3840, 2160}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size[0]);
        ScopedWorkingDirectory folder;
        // Kept in a variable because the file is compared with it after loading.
        const std::string text =
            "width=" + std::to_string(size[0]) + "\nheight=" + std::to_string(size[1]) + "\nfullscreenMode=false\n";
        // Must come before loadSettings, which would otherwise find no file and write the default
        // one.
        writeFile("game.cfg", text);
        RecordingPlatform platform;
        int settings[3] = {-1, -1, -1};
        testing::internal::CaptureStdout();
        loadSettings(settings, platform);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(platform.exitStatuses.empty());
        EXPECT_EQ(readFile("game.cfg"), text);
        EXPECT_EQ(settings[0], size[0]);
        EXPECT_EQ(settings[1], size[1]);
        EXPECT_EQ(settings[2], 0);
    }
}

// A failed write must not hold up the rest: the player still gets the box, and the game still asks
// to end with status 0. The subfolder keeps game.cfg from being an empty folder, which a plain
// remove could delete.
TEST(SettingsTest, UnwritableFileStillShowsTheBoxAndEnds) {
    ScopedWorkingDirectory folder;
    // A folder in the file's place cannot be opened for writing.
    std::filesystem::create_directories("game.cfg/inside");
    RecordingPlatform platform;
    // Called directly, without loadSettings, so reading the file plays no part here.
    createNewSettingsFile(platform);
    EXPECT_TRUE(std::filesystem::is_directory("game.cfg"));
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].text, brokenFileBox);
    EXPECT_EQ(platform.exitStatuses, std::vector<int>{0});
}

// The box is a new player's first sight of the game: it speaks the system's
// language, and English for one the game does not speak.
TEST(SettingsTest, TheBoxSpeaksTheSystemsLanguage) {
    // The folder holds no game.cfg, so each case takes the path that writes the file and shows the
    // box.
    struct Case {
        const char* language;
        const char* title;
        std::string text;
    };
    // Title and text have to change together, and both are compared exactly, accented and Cyrillic
    // letters included.
    const Case cases[] = {
        {"en", "Error", brokenFileBox},
        {"de", "Fehler", "Die Datei game.cfg fehlt oder ist beschädigt. Eine neue wird angelegt..."},
        {"ru", "Ошибка", "Файл game.cfg отсутствует или повреждён. Создаётся новый..."},
        {"it", "Error", brokenFileBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ScopedWorkingDirectory folder;
        RecordingPlatform platform;
        // Set before loadSettings, since the box is shown during that call.
        platform.language = c.language;
        int settings[3] = {-1, -1, -1};
        testing::internal::CaptureStdout();
        loadSettings(settings, platform);
        // The text is dropped, but the call is still needed: it ends the capture, and the next
        // round could not start one otherwise.
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(platform.messageBoxes.size(), 1u);
        EXPECT_EQ(platform.messageBoxes[0].title, c.title);
        EXPECT_EQ(platform.messageBoxes[0].text, c.text);
        EXPECT_TRUE(parseSettings(readFile("game.cfg")).complete) << "a whole file is written in every language";
    }
}

// Starts from 5000 bytes of filler. If the write did not cut the old content off, a shorter new
// text would be followed by leftover x's and the comparison would fail.
TEST(SettingsTest, NewFileReplacesAnExistingOne) {
    ScopedWorkingDirectory folder;
    writeFile("game.cfg", std::string(5000, 'x'));
    RecordingPlatform platform;
    createNewSettingsFile(platform);
    EXPECT_EQ(readFile("game.cfg"), defaultSettingsText());
}

// The two keys may be absent, stand before or after the three required ones, or hold nonsense; the
// file stays complete in each case.
TEST(SettingsTest, TheFrameCapAndThePixelScaleAreOptionalKeys) {
    const std::string keys = "width=1280\nheight=720\nfullscreenMode=false\n";
    struct Case {
        const char* name;
        std::string text;
        int frameLimit;
        float scale;
    };
    // Unlike the sizes, these values are matched whole against what is offered: "60fps" and "1.50"
    // give the defaults, 240 and automaticScale, where "1280px" would still give a width. The
    // separator must be '='. A carriage return at the line's end is dropped before matching, or
    // "144\r" would not be found. Repeating one of these keys is allowed and the later line wins,
    // while repeating a required key spoils the file.
    const std::vector<Case> cases = {
        {"a file of today without them", keys, 240, automaticScale},
        {"the default file", defaultSettingsText(), 240, automaticScale},
        {"both", keys + "frameLimit=60\nscale=1.5\n", 60, 1.5f},
        {"before the three keys", "scale=1\nframeLimit=144\n" + keys, 144, 1.0f},
        {"vertical sync and scale 2", keys + "frameLimit=vsync\nscale=2\n", verticalSyncFrameLimit, 2.0f},
        {"automatic", keys + "frameLimit=240\nscale=auto\n", 240, automaticScale},
        {"line ends of Windows", "width=1280\r\nheight=720\r\nfullscreenMode=false\r\nframeLimit=144\r\nscale=1.5\r\n",
         144, 1.5f},
        {"values not offered read as the defaults", keys + "frameLimit=30\nscale=5\n", 240, automaticScale},
        {"the larger windows' scales", keys + "frameLimit=60\nscale=3\n", 60, 3.0f},
        {"and the largest", keys + "scale=4\n", 240, 4.0f},
        {"nor near misses", keys + "frameLimit=60fps\nscale=1.50\n", 240, automaticScale},
        {"nor another separator", keys + "frameLimit:60\nscale 1.5\n", 240, automaticScale},
        {"the last line counts", keys + "scale=1\nscale=2\n", 240, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_TRUE(parsed.complete);
        EXPECT_EQ(parsed.frameLimit, c.frameLimit);
        // Exact comparison of floats works here because 1, 1.5, 2, 3 and 4 have exact binary
        // forms.
        EXPECT_EQ(parsed.scale, c.scale);
    }
    // They never make a file complete on their own, nor count among the three keys.
    EXPECT_FALSE(parseSettings("frameLimit=60\nscale=1.5\nwidth=800\nheight=600\n").complete);
}

// Turns settings into text and back and expects equal objects. It also guards the format for
// readers that know just the three required keys.
TEST(SettingsTest, WrittenSettingsReadBackWholeAndStayReadableByOlderVersions) {
    DisplaySettings windowed;
    windowed.width = 1280;
    windowed.height = 720;
    windowed.fullscreen = false;
    windowed.frameLimit = 60;
    windowed.scale = 1.5f;
    // The size is left at its default; vertical sync takes the place of a number, which is written
    // as a word.
    DisplaySettings synced;
    synced.frameLimit = verticalSyncFrameLimit;
    synced.scale = 1.0f;
    for (const DisplaySettings& display : {DisplaySettings{}, windowed, synced}) {
        const std::string text = settingsText(display, PlaySettings{});
        const SettingsParse parsed = parseSettings(text);
        // Stops before displaySettingsOf, since values from an incomplete parse would say nothing
        // about the round trip.
        ASSERT_TRUE(parsed.complete) << text;
        EXPECT_EQ(displaySettingsOf(parsed), display) << text;
        // An older reader takes every line that starts with one of its keys: the new keys start with none.
        int oldKeyLines = 0;
        // rfind with position 0 looks for the key at the start of the line and nowhere else.
        // "fullscreenMode=true" adds one, "frameLimit=60" adds none.
        for (const std::string& line : linesOf(text))
            for (const char* key : {"width", "height", "fullscreenMode"})
                if (line.rfind(key, 0) == 0) ++oldKeyLines;
        // A new key beginning with "width", for example, would make this four, and a reader that
        // counts key lines would reject the file just as it rejects a repeated key.
        EXPECT_EQ(oldKeyLines, 3) << text;
        // The default file's comments stay at the top.
        EXPECT_EQ(text.substr(0, 200), defaultSettingsText().substr(0, 200));
    }
    // The leading line break in the searched text proves that frameLimit starts its own line, and
    // the single string proves that scale follows directly. A whole scale is written as "1", which
    // matters because the parser wants the exact spelling.
    EXPECT_NE(settingsText(windowed, PlaySettings{}).find("\nframeLimit=60\nscale=1.5\n"), std::string::npos);
    EXPECT_NE(settingsText(synced, PlaySettings{}).find("\nframeLimit=vsync\nscale=1\n"), std::string::npos);
    EXPECT_NE(settingsText(DisplaySettings{}, PlaySettings{}).find("\nscale=auto\n"), std::string::npos);
}

// Saves over an existing default file and loads it again. The result must equal settingsText
// exactly, so nothing of the old content is merged in.
TEST(SettingsTest, SavedDisplaySettingsReplaceTheFileWhole) {
    ScopedWorkingDirectory folder;
    writeFile("game.cfg", defaultSettingsText());
    DisplaySettings display;
    display.width = 1280;
    display.height = 720;
    display.fullscreen = false;
    ASSERT_TRUE(saveSettings(display, PlaySettings{}));
    EXPECT_EQ(readFile("game.cfg"), settingsText(display, PlaySettings{}));
    int settings[3] = {0, 0, 0};
    RecordingPlatform platform;
    DisplaySettings loaded;
    // The third argument is optional; given one, loadSettings fills it as well as the int array,
    // and the two must agree.
    loadSettings(settings, platform, &loaded);
    EXPECT_EQ(loaded, display);
    EXPECT_EQ(settings[0], 1280);
    EXPECT_EQ(settings[2], 0);
    // No temporary file is left beside it.
    int files = 0;
    // Adds 1 for each entry not called "assets", which may also be in the working folder; game.cfg
    // alone gives 1.
    for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.path().filename() != "assets";
    EXPECT_EQ(files, 1);
}

// healthBars and startSpeed follow the same rules as frameLimit and scale: matched whole, '=' as
// separator, default on anything else.
TEST(SettingsTest, ThePlayKeysAreOptionalAndReadOnlyAsOffered) {
    const std::string keys = "width=1280\nheight=720\nfullscreenMode=false\n";
    struct Case {
        const char* name;
        std::string text;
        bool healthBars;
        int startSpeed;
    };
    // The offered values are 0 and 1 for the bars and 1, 2 and 3 for the speed. "00" and "02" are
    // turned down although they are equal as numbers, so the match is made on the text.
    const std::vector<Case> cases = {
        {"a file of today without them: bars on, x1", keys, true, 1},
        {"the default file", defaultSettingsText(), true, 1},
        {"bars off, x3", keys + "healthBars=0\nstartSpeed=3\n", false, 3},
        {"bars on, x2, before the three keys", "startSpeed=2\nhealthBars=1\n" + keys, true, 2},
        {"line ends of Windows", "width=800\r\nheight=600\r\nfullscreenMode=true\r\nhealthBars=0\r\nstartSpeed=2\r\n",
         false, 2},
        {"values not offered read as the defaults", keys + "healthBars=no\nstartSpeed=4\n", true, 1},
        {"nor near misses", keys + "healthBars=00\nstartSpeed=02\n", true, 1},
        {"nor empty values", keys + "healthBars=\nstartSpeed=\n", true, 1},
        {"nor another separator", keys + "healthBars:0\nstartSpeed 3\n", true, 1},
        {"nor speeds out of range", keys + "startSpeed=0\nstartSpeed=-1\n", true, 1},
        {"the last line counts", keys + "healthBars=0\nhealthBars=1\nstartSpeed=3\nstartSpeed=2\n", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_TRUE(parsed.complete);
        EXPECT_EQ(parsed.play.healthBars, c.healthBars);
        EXPECT_EQ(parsed.play.startSpeed, c.startSpeed);
    }
    // They never make a file complete on their own, nor count among the three keys.
    EXPECT_FALSE(parseSettings("healthBars=0\nstartSpeed=2\nwidth=800\nheight=600\n").complete);
}

// Writes display and play settings into one text and checks that neither disturbs the other, then
// does the same through the file.
TEST(SettingsTest, ThePlayKeysAreWrittenWithTheDisplayAndReadBack) {
    DisplaySettings windowed;
    windowed.width = 1280;
    windowed.height = 720;
    windowed.fullscreen = false;
    windowed.frameLimit = 144;
    // The braces fill the fields in the order they are declared, health bars and then start speed,
    // so reordering them would change what these cases mean.
    for (const PlaySettings& play : {PlaySettings{}, PlaySettings{false, 3}, PlaySettings{true, 2}}) {
        // PlaySettings is put into the trace field by field through a Message.
        SCOPED_TRACE(testing::Message() << play.healthBars << " " << play.startSpeed);
        const std::string text = settingsText(windowed, play);
        const SettingsParse parsed = parseSettings(text);
        ASSERT_TRUE(parsed.complete) << text;
        EXPECT_EQ(parsed.play, play) << text;
        EXPECT_EQ(displaySettingsOf(parsed), windowed) << text;
        // Older readers see their three keys once, as before.
        int oldKeyLines = 0;
        for (const std::string& line : linesOf(text))
            for (const char* key : {"width", "height", "fullscreenMode"})
                if (line.rfind(key, 0) == 0) ++oldKeyLines;
        EXPECT_EQ(oldKeyLines, 3) << text;
    }
    EXPECT_NE(settingsText(windowed, PlaySettings{false, 3}).find("\nhealthBars=0\nstartSpeed=3\n"), std::string::npos);
    EXPECT_NE(settingsText(windowed, PlaySettings{}).find("\nhealthBars=1\nstartSpeed=1\n"), std::string::npos);

    // Through the file: saved whole, and loaded into both.
    ScopedWorkingDirectory folder;
    // Asserted, because after a failed save loadSettings would find no file and the checks below
    // would report the wrong cause.
    ASSERT_TRUE(saveSettings(windowed, PlaySettings{false, 2}));
    int settings[3] = {0, 0, 0};
    RecordingPlatform platform;
    DisplaySettings display;
    PlaySettings play;
    loadSettings(settings, platform, &display, &play);
    EXPECT_TRUE(platform.exitStatuses.empty());
    EXPECT_EQ(display, windowed);
    // The extra round brackets are needed: a macro splits its arguments at the comma inside bare
    // braces.
    EXPECT_EQ(play, (PlaySettings{false, 2}));

    // A file of today, without them, loads as the game always played.
    writeFile("game.cfg", defaultSettingsText());
    // Starts from values other than the defaults, so the check below proves that loading resets
    // keys the file lacks instead of leaving the caller's old ones.
    play = PlaySettings{false, 3};
    loadSettings(settings, platform, &display, &play);
    EXPECT_EQ(play, PlaySettings{});
}

// A language counts when its value is exactly one of the codes the game knows; anything else reads
// as if no language had been chosen, and the file stays complete.
TEST(SettingsTest, TheLanguageIsAnOptionalKeyReadOnlyAsOneOfTheGamesLanguages) {
    const std::string keys = "width=800\nheight=600\nfullscreenMode=true\n";
    struct Case {
        const char* name;
        std::string text;
        std::string language;
    };
    // Matching is strict about case and length: "pt_BR" is taken but "pt_br" is not, and
    // "de_DE.UTF-8" does not pass as "de". A trailing blank spoils the value, while the carriage
    // return of a Windows line does not.
    const std::vector<Case> cases = {
        {"a file of today without it: the system's", keys, ""},
        {"the default file", defaultSettingsText(), ""},
        {"German", keys + "language=de\n", "de"},
        {"Brazilian Portuguese, before the three keys", "language=pt_BR\n" + keys, "pt_BR"},
        {"English chosen", keys + "language=en\n", "en"},
        {"line ends of Windows", "width=800\r\nheight=600\r\nfullscreenMode=true\r\nlanguage=ru\r\n", "ru"},
        {"a language the game does not speak", keys + "language=it\n", ""},
        {"nor a locale name", keys + "language=de_DE.UTF-8\n", ""},
        {"nor another spelling", keys + "language=pt_br\nlanguage=DE\n", ""},
        {"nor a blank after it", keys + "language=fr \n", ""},
        {"nor another separator", keys + "language:fr\n", ""},
        {"nor an empty value", keys + "language=\n", ""},
        {"the last line counts", keys + "language=pl\nlanguage=es\n", "es"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_TRUE(parsed.complete);
        EXPECT_EQ(parsed.play.language, c.language);
        // Index 0 of both lists must stay the default, 240 and 1 as the tests above expect;
        // reordering a list would change what a file without these keys means.
        EXPECT_EQ(parsed.frameLimit, frameLimits[0]);
        EXPECT_EQ(parsed.play.startSpeed, startSpeeds[0]);
    }
    // Three lines are there, but language does not stand in for the missing fullscreenMode.
    EXPECT_FALSE(parseSettings("language=de\nwidth=800\nheight=600\n").complete);
}

// The language line appears at the end of the text once a known language is chosen; until then the
// key is left out altogether.
TEST(SettingsTest, TheLanguageIsWrittenOnlyWhenThePlayerChoseOne) {
    DisplaySettings windowed;
    windowed.width = 1280;
    windowed.height = 720;
    windowed.fullscreen = false;
    const std::string unchosen = settingsText(windowed, PlaySettings{});
    EXPECT_EQ(unchosen.find("language"), std::string::npos);
    // "startSpeed=1" and its line break are 13 characters, so this shows that the speed is the
    // last line when no language is written.
    EXPECT_EQ(unchosen.substr(unchosen.size() - 13), "startSpeed=1\n");

    PlaySettings german;
    german.language = "de";
    german.startSpeed = 2;
    const std::string text = settingsText(windowed, german);
    // Cuts off the last two characters, "1" and the line break, and puts "2", a line break and the
    // language line in their place. The rest of the text must therefore stay the same.
    EXPECT_EQ(text, unchosen.substr(0, unchosen.size() - 2) + "2\nlanguage=de\n");
    const SettingsParse parsed = parseSettings(text);
    ASSERT_TRUE(parsed.complete);
    EXPECT_EQ(parsed.play, german);

    // Through the file, and a language the game does not speak is never written.
    ScopedWorkingDirectory folder;
    ASSERT_TRUE(saveSettings(windowed, german));
    int settings[3] = {0, 0, 0};
    RecordingPlatform platform;
    DisplaySettings display;
    PlaySettings play;
    loadSettings(settings, platform, &display, &play);
    EXPECT_EQ(play, german);
    PlaySettings unknown;
    // Set directly on the object, past the parser, so it is settingsText itself that has to leave
    // out an unknown code.
    unknown.language = "it";
    EXPECT_EQ(settingsText(windowed, unknown), unchosen);
}

// elementMarks reads as always or never when spelled exactly so, and as auto otherwise. Writing
// mirrors this: auto leaves the line out.
TEST(SettingsTest, TheElementMarksAreAnOptionalKeyAbsentForAuto) {
    const std::string keys = "width=800\nheight=600\nfullscreenMode=true\n";
    struct Case {
        const char* name;
        std::string text;
        ElementMarks marks;
    };
    const std::vector<Case> cases = {
        {"a file of today without it", keys, ElementMarks::Auto},
        {"the default file", defaultSettingsText(), ElementMarks::Auto},
        {"always", keys + "elementMarks=always\n", ElementMarks::Always},
        {"never, before the three keys", "elementMarks=never\n" + keys, ElementMarks::Never},
        {"auto written out", keys + "elementMarks=auto\n", ElementMarks::Auto},
        {"line ends of Windows", "width=800\r\nheight=600\r\nfullscreenMode=true\r\nelementMarks=never\r\n",
         ElementMarks::Never},
        {"another spelling is auto", keys + "elementMarks=Always\n", ElementMarks::Auto},
        {"a blank after it is auto", keys + "elementMarks=never \n", ElementMarks::Auto},
        {"an empty value is auto", keys + "elementMarks=\n", ElementMarks::Auto},
        {"the last line counts", keys + "elementMarks=never\nelementMarks=always\n", ElementMarks::Always},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SettingsParse parsed = parseSettings(c.text);
        EXPECT_TRUE(parsed.complete);
        EXPECT_EQ(parsed.play.elementMarks, c.marks);
        // A neighbouring play setting has to keep its default whatever the marks line says.
        EXPECT_TRUE(parsed.play.healthBars);
    }

    // Auto is never written, so a file the player never changed stays as it was.
    DisplaySettings windowed;
    windowed.width = 1280;
    windowed.height = 720;
    windowed.fullscreen = false;
    const std::string untouched = settingsText(windowed, PlaySettings{});
    EXPECT_EQ(untouched.find("elementMarks"), std::string::npos);
    // Pairs a choice with the exact line it must add to the text.
    struct Written {
        ElementMarks marks;
        std::string line;
    };
    for (const Written& w : {Written{ElementMarks::Always, "elementMarks=always\n"},
                             Written{ElementMarks::Never, "elementMarks=never\n"}}) {
        SCOPED_TRACE(w.line);
        PlaySettings play;
        play.elementMarks = w.marks;
        // A language is set as well to fix the order of the two optional lines: language first,
        // then the marks.
        play.language = "fr";
        const std::string text = settingsText(windowed, play);
        // Built from the untouched text, so the two lines may only be added at the end and nothing
        // before them may change.
        EXPECT_EQ(text, untouched + "language=fr\n" + w.line);
        const SettingsParse parsed = parseSettings(text);
        ASSERT_TRUE(parsed.complete);
        EXPECT_EQ(parsed.play, play);
    }
}
