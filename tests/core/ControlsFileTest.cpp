/*
 * Checks the text form of the controls and how ControlsFile loads and saves it as controls.cfg.
 * The text tests send what controlsText writes through readControls, either untouched, with single
 * lines swapped by withLine, or cut down to format 1. The disk tests begin with a
 * ScopedWorkingDirectory, because controls.cfg is named by a relative path and must not be found
 * in the folder the tests were started from. The line helpers rely on one fixed order: the format
 * line, a key line per action, a pad line per action, then the pad inputs if there are any.
 */
#include <gtest/gtest.h>

#include <SFML/Window/Joystick.hpp>
#include <filesystem>
#include <string>

#include "core/ControlsFile.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

// Controls that differ from the defaults in every way the file can say.
Controls changedControls() {
    // The checks in here are EXPECTs because an ASSERT returns without a value, which does not
    // compile in a function that returns Controls. A failure counts against whichever test made
    // the call.
    Controls controls = defaultControls();
    EXPECT_FALSE(bindKey(controls, Action::Speed, sf::Keyboard::G));
    EXPECT_FALSE(bindKey(controls, Action::Pause, sf::Keyboard::Pause));
    EXPECT_FALSE(bindPadButton(controls, Action::Records, PadButton::Y));
    controls.pad[actionIndex(Action::OpenBar)] = std::nullopt;
    // Mapping one input brings a whole mapping with it: the written text holds this input as
    // "padinput lb axis Z -" and also "padinput start button 7", which nothing here sets.
    EXPECT_TRUE(mapPadInput(controls, JoystickDriver::Windows, 0, PadButton::LeftShoulder,
                            {PadInput::Kind::AxisMinus, sf::Joystick::Z}));
    return controls;
}

// The text with one line replaced (lines counted from 1, the format line first).
std::string withLine(const std::string& text, int number, const std::string& line) {
    // Each step moves start past one newline, so number 1 leaves it at 0 and number 3 skips two
    // lines. The old newline is kept, so the new line is given without one. The line must exist
    // and end in a newline, since substr throws when end is npos.
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    return text.substr(0, start) + line + text.substr(end);
}

// The line of an action's keys, and of its pad button.
int keyLine(Action action) { return 2 + actionIndex(action); }
int padLine(Action action) { return 2 + actionCount + actionIndex(action); }
// Only a text with a pad mapping has these lines, and the count holds as long as PadButton's
// values follow the order in which they are written.
int padInputLine(PadButton button) { return 2 + 2 * actionCount + static_cast<int>(button); }

}  // namespace

TEST(ControlsFileTest, TheDefaultsAreWrittenOneLinePerActionAndNoPadMapping) {
    const std::string text = controlsText(defaultControls());
    // The inner find gives the first newline and the outer one the second, so exactly two whole
    // lines are compared.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "shorewatch-controls 2\nkey speed F\n");
    // The newlines on both sides pin the whole line; a third key after Space would fail.
    EXPECT_NE(text.find("\nkey pause P Space\n"), std::string::npos);
    EXPECT_NE(text.find("\nkey build1 Num1 Numpad1\n"), std::string::npos);
    EXPECT_NE(text.find("\npad records none\n"), std::string::npos);
    EXPECT_NE(text.find("\npad act a\n"), std::string::npos);
    EXPECT_EQ(text.find("padinput"), std::string::npos);
    EXPECT_LT(text.size(), controlsByteLimit);
}

// controls.cfg as the game wrote it before the watching had keys of its own:
// format 1, the lines of the actions up to the tile cursor's only.
std::string format1Text(const Controls& controls) {
    std::string text;
    for (const std::string& line : linesOf(controlsText(controls))) {
        bool newer = false;
        // The space after the name keeps an action from matching another whose name merely begins
        // the same way. Lines starting with "padinput" match neither prefix and stay in the text.
        for (int action = actionIndex(lastActionOfFormat1) + 1; action < actionCount; ++action) {
            const std::string name(actionRows[action].name);
            newer = newer || line.rfind("key " + name + " ", 0) == 0 || line.rfind("pad " + name + " ", 0) == 0;
        }
        // While text is still empty the line at hand is the format line, which is replaced by that
        // of format 1.
        if (!newer) text += (text.empty() ? std::string("shorewatch-controls 1") : line) + "\n";
    }
    return text;
}

// A file of format 1 keeps reading as the player left it; the actions it does
// not list get their default keys and buttons, but not a key the file gave an
// action read while watching too: that new action goes without it.
TEST(ControlsFileTest, AFileOfTheFirstFormatKeepsItsKeysAndTheNewActionsGetTheFreeDefaults) {
    // Where no key is in the way, the actions missing from the file get all their defaults.
    const ControlsRead plain = readControls(format1Text(defaultControls()));
    ASSERT_TRUE(plain.controls) << plain.error;
    EXPECT_EQ(*plain.controls, defaultControls());

    Controls mine = changedControls();
    // Period, T and Comma are taken here, and the three actions named in the loop below are
    // expected to go without a key for it.
    mine.keys[actionIndex(Action::Speed)] = {sf::Keyboard::Period, noKey};
    mine.keys[actionIndex(Action::Mute)] = {sf::Keyboard::T, sf::Keyboard::Comma};
    const std::string text = format1Text(mine);
    // Makes sure the text really lacks a newer action; otherwise the test would not exercise the
    // filling in.
    ASSERT_EQ(text.find("seekback"), std::string::npos);
    const ControlsRead read = readControls(text);
    ASSERT_TRUE(read.controls) << read.error;
    const Controls defaults = defaultControls();
    for (int action = 0; action < actionCount; ++action) {
        SCOPED_TRACE(actionRows[action].name);
        const Action named = static_cast<Action>(action);
        const bool unbound = named == Action::FrameBack || named == Action::FrameForward || named == Action::TakeOver;
        // Actions up to the last one of format 1 come from the file, the later ones from the
        // defaults.
        const Controls& expected = action <= actionIndex(lastActionOfFormat1) ? mine : defaults;
        if (unbound)
            EXPECT_EQ(read.controls->keys[action][0], noKey);
        else
            EXPECT_EQ(read.controls->keys[action], expected.keys[action]);
        // Checked for the three unbound actions too: losing the key does not cost them their pad
        // button.
        EXPECT_EQ(read.controls->pad[action], expected.pad[action]);
    }
    EXPECT_EQ(read.controls->padMapping, mine.padMapping);
    // Written again, it is a file of the newest format that reads back the same.
    const ControlsRead again = readControls(controlsText(*read.controls));
    ASSERT_TRUE(again.controls) << again.error;
    EXPECT_EQ(*again.controls, *read.controls);
}

TEST(ControlsFileTest, WhatTheWriterWritesReadsBackAsTheSameControls) {
    for (const Controls& controls : {defaultControls(), changedControls()}) {
        const std::string text = controlsText(controls);
        const ControlsRead read = readControls(text);
        ASSERT_TRUE(read.controls) << read.error << "\n" << text;
        EXPECT_EQ(*read.controls, controls);
        // Comparing the text as well shows that reading and writing again changes no byte.
        EXPECT_EQ(controlsText(*read.controls), text);
        EXPECT_LT(text.size(), controlsByteLimit);
    }
    EXPECT_NE(controlsText(changedControls()).find("\npadinput lb axis Z -\n"), std::string::npos);
    EXPECT_NE(controlsText(changedControls()).find("\npadinput start button 7\n"), std::string::npos);
}

// Anything the writer never writes is refused as a whole.
TEST(ControlsFileTest, TheReaderRefusesAnythingTheWriterNeverWrites) {
    // Two starting texts are needed, since the defaults write no padinput lines and those cases
    // need a mapping to spoil.
    const std::string good = controlsText(defaultControls());
    const std::string mapped = controlsText(changedControls());
    struct Case {
        const char* what;
        std::string text;
    };
    // Most cases spoil one thing in a text that otherwise reads well, so a refusal points to that
    // one rule. The missing line is cut by length: "key mute M\n" is 11 characters. Cutting at the
    // last "padinput" drops only the final input, so a mapping short of one line is refused too.
    const Case cases[] = {
        {"empty", ""},
        {"another file", "shorewatch-progress 1\n"},
        {"format 0", withLine(good, 1, "shorewatch-controls 0")},
        {"format with a leading zero", withLine(good, 1, "shorewatch-controls 01")},
        {"format with a sign", withLine(good, 1, "shorewatch-controls +1")},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"carriage returns", withLine(good, 2, "key speed F\r")},
        {"an empty line", good + "\n"},
        {"a comment", good + "# note\n"},
        {"a line missing", std::string(good).erase(good.find("key mute M\n"), 11)},
        {"the actions out of order", withLine(withLine(good, 2, "key pause P Space"), 3, "key speed F")},
        {"an unknown key", withLine(good, keyLine(Action::Speed), "key speed F13x")},
        {"a key in lower case", withLine(good, keyLine(Action::Speed), "key speed f")},
        {"no key", withLine(good, keyLine(Action::Speed), "key speed")},
        {"three keys", withLine(good, keyLine(Action::Pause), "key pause P Space K")},
        {"one key twice", withLine(good, keyLine(Action::Pause), "key pause P P")},
        {"two spaces", withLine(good, keyLine(Action::Pause), "key pause P  Space")},
        {"a trailing space", withLine(good, keyLine(Action::Speed), "key speed F ")},
        {"a clash of keys", withLine(good, keyLine(Action::Speed), "key speed N")},
        {"a clash with a key read everywhere", withLine(good, keyLine(Action::Act), "key act M")},
        {"an unknown pad button", withLine(good, padLine(Action::Speed), "pad speed z")},
        {"a pad button in capitals", withLine(good, padLine(Action::Speed), "pad speed Y")},
        {"a clash of pad buttons", withLine(good, padLine(Action::NextWave), "pad nextwave a")},
        {"a pad line for the wrong action", withLine(good, padLine(Action::Speed), "pad pause y")},
        {"part of a pad mapping", mapped.substr(0, mapped.rfind("padinput"))},
        {"a pad mapping with one input twice", withLine(mapped, padInputLine(PadButton::B), "padinput b button 0")},
        {"a raw button past 31", withLine(mapped, padInputLine(PadButton::B), "padinput b button 32")},
        {"a raw button with a leading zero", withLine(mapped, padInputLine(PadButton::B), "padinput b button 01")},
        {"an unknown axis", withLine(mapped, padInputLine(PadButton::Up), "padinput up axis W -")},
        {"an axis without its end", withLine(mapped, padInputLine(PadButton::Up), "padinput up axis PovY")},
        {"an axis with another end", withLine(mapped, padInputLine(PadButton::Up), "padinput up axis PovY minus")},
        {"pad inputs out of order", withLine(mapped, padInputLine(PadButton::A), "padinput b button 0")},
        {"too long", good + std::string(controlsByteLimit, 'x') + "\n"},
        {"something after the mapping", mapped + "key speed F\n"},
    };
    for (const Case& c : cases) {
        const ControlsRead read = readControls(c.text);
        EXPECT_FALSE(read.controls) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        // The reason has to fit on one line.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what;
        // A damaged file must not pass for one of a newer game, not even with format 0, 01 or +1.
        EXPECT_FALSE(read.newer) << c.what;
    }
}

TEST(ControlsFileTest, AFileOfANewerGameIsToldApart) {
    const std::string good = controlsText(defaultControls());
    // Only the number changes; the lines after it are still good ones, so the refusal comes from
    // the format alone.
    const ControlsRead read = readControls(withLine(good, 1, "shorewatch-controls 3"));
    EXPECT_FALSE(read.controls);
    EXPECT_TRUE(read.newer);
    EXPECT_EQ(read.error, "made by a newer version of Shorewatch (format 3)");
    // Thirty digits are more than a 64-bit integer can hold, yet the file still counts as newer.
    // No other line follows, so the first line is enough to tell.
    EXPECT_TRUE(readControls("shorewatch-controls 123456789012345678901234567890\n").newer);
}

TEST(ControlsFileTest, AMissingFileGivesTheDefaultsAndASaveWritesThemBack) {
    ScopedWorkingDirectory folder;
    ControlsFile file;
    // Starting from other controls shows that load really puts the defaults in place instead of
    // leaving what was there.
    file.controls = changedControls();
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.controls, defaultControls());
    EXPECT_FALSE(file.keptAside.as);
    // Loading alone does not create the file; only save does.
    EXPECT_FALSE(fs::exists("controls.cfg"));

    file.controls = changedControls();
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("controls.cfg"), controlsText(changedControls()));
    ControlsFile again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.controls, changedControls());
}

TEST(ControlsFileTest, AnUnreadableFileIsKeptAsideAndTheDefaultsApply) {
    ScopedWorkingDirectory folder;
    // A good key line, but with no format line before it.
    const std::string damaged = "key speed F\n";
    writeFile("controls.cfg", damaged);
    // Occupies the first name for a file kept aside, so that the next one has to get a number.
    writeFile("controls.cfg.unreadable", "an earlier one");
    ControlsFile file;
    // Load still succeeds: the damaged file is moved out of the way, and keptAside tells where it
    // went and why.
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.controls, defaultControls());
    ASSERT_TRUE(file.keptAside.as);
    EXPECT_EQ(*file.keptAside.as, "controls.cfg.unreadable.1");
    EXPECT_EQ(file.keptAside.why, "not a Shorewatch controls file");
    EXPECT_FALSE(fs::exists("controls.cfg"));
    EXPECT_EQ(readFile("controls.cfg.unreadable.1"), damaged);
    EXPECT_EQ(readFile("controls.cfg.unreadable"), "an earlier one");

    // A folder in the file's place cannot be read either.
    fs::create_directory("controls.cfg");
    // Both earlier names are taken by now, so the folder is moved to the one ending in .2.
    ControlsFile folderInPlace;
    ASSERT_TRUE(folderInPlace.load());
    EXPECT_EQ(folderInPlace.keptAside.as, "controls.cfg.unreadable.2");
    EXPECT_TRUE(fs::is_directory("controls.cfg.unreadable.2"));
}

TEST(ControlsFileTest, ASaveKeepsAnUnreadableFileAsideAndRefusesControlsThatClash) {
    ScopedWorkingDirectory folder;
    writeFile("controls.cfg", "shorewatch-controls 9\n");
    ControlsFile file;
    file.controls = changedControls();
    // There was no load before this, so save itself has to notice that it cannot read the present
    // file and keep it aside before writing.
    ASSERT_TRUE(file.save());
    EXPECT_EQ(file.keptAside.as, "controls.cfg.unreadable");
    EXPECT_EQ(file.keptAside.why, "made by a newer version of Shorewatch (format 9)");
    EXPECT_EQ(readFile("controls.cfg.unreadable"), "shorewatch-controls 9\n");
    EXPECT_EQ(readFile("controls.cfg"), controlsText(changedControls()));

    ControlsFile clashing;
    // P is Pause's key in the defaults. Writing to the array directly goes around bindKey, so the
    // clash is still there when save is called.
    clashing.controls.keys[actionIndex(Action::Speed)][0] = sf::Keyboard::P;
    EXPECT_FALSE(clashing.save());
    // A refused save leaves the file from the earlier save as it was.
    EXPECT_EQ(readFile("controls.cfg"), controlsText(changedControls()));
}
