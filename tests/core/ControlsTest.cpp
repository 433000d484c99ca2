/*
 * Checks the table that ties each action to its keys and pad button, and the functions that read
 * and change it. Most tests start from a fresh defaultControls, change one entry and look at the
 * answer of findClash, keyDoes or padButtonOf. Binding goes through bindKey and bindPadButton,
 * which refuse a clash and leave the table as it was. Pad input takes one step more: a mapping
 * turns a raw button or axis into a PadButton, and the table then tells what that button does.
 */
#include <gtest/gtest.h>

#include <SFML/Window/Joystick.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "hud/Hud.h"
#include "hud/MenuFocus.h"

namespace {

using Key = sf::Keyboard::Key;

// Leaves out the empty places, so an action with one key compares equal to a list of one. The
// order stays: the first key comes before the second.
std::vector<Key> keysOf(const Controls& controls, Action action) {
    std::vector<Key> keys;
    for (const Key key : controls.keys[actionIndex(action)])
        if (key != noKey) keys.push_back(key);
    return keys;
}

// SFML numbers its keys from 0 up to KeyCount, with Unknown at -1, so the loop meets each real key
// once and never Unknown.
std::vector<Key> everyKey() {
    std::vector<Key> keys;
    for (int key = 0; key < sf::Keyboard::KeyCount; ++key) keys.push_back(static_cast<Key>(key));
    return keys;
}

}  // namespace

// The keys the game reads today (Game::handleEvent, Watching, the options and
// menus), each with the action it is.
TEST(ControlsTest, TheDefaultKeysAreTheOnesTheGameHasAlwaysRead) {
    struct Case {
        Action action;
        std::vector<Key> keys;
    };
    // The keys are compared in order, so Pause must have P first and Space second. Enter stands
    // under both MenuEnter and Act, which is allowed because menus and battle are read apart.
    const Case cases[] = {
        {Action::Speed, {sf::Keyboard::F}},
        {Action::Pause, {sf::Keyboard::P, sf::Keyboard::Space}},
        {Action::Back, {sf::Keyboard::Escape}},
        {Action::Options, {sf::Keyboard::O}},
        {Action::Records, {sf::Keyboard::R}},
        {Action::Mute, {sf::Keyboard::M}},
        {Action::Debug, {sf::Keyboard::LShift}},
        {Action::NextWave, {sf::Keyboard::N}},
        {Action::Build1, {sf::Keyboard::Num1, sf::Keyboard::Numpad1}},
        {buildAction(5), {sf::Keyboard::Num5, sf::Keyboard::Numpad5}},
        {Action::MenuUp, {sf::Keyboard::Up}},
        {Action::MenuEnter, {sf::Keyboard::Enter}},
        {Action::CursorLeft, {sf::Keyboard::Left}},
        {Action::Act, {sf::Keyboard::Enter}},
        {Action::OpenBar, {sf::Keyboard::B}},
    };
    const Controls controls = defaultControls();
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(controls, c.action), c.keys) << actionRows[actionIndex(c.action)].name;
}

// A build option, a build key: "build1" in controls.cfg, the digit 1 and the
// keypad's 1, read in the battle, and so on for each turret row and the mine.
TEST(ControlsTest, EveryBuildOptionHasAKeyOfItsOwn) {
    // A new build option without a key of its own fails here first; the loop below only goes as
    // far as buildKeyCount.
    EXPECT_EQ(buildKeyCount, static_cast<int>(buildOptions.size()));
    const Controls controls = defaultControls();
    // Buttons count from 1, as the digits do.
    for (int button = 1; button <= buildKeyCount; ++button) {
        const ActionRow& row = actionRows[actionIndex(buildAction(button))];
        const std::string digit = std::to_string(button);
        EXPECT_EQ(row.action, buildAction(button));
        EXPECT_EQ(row.name, "build" + digit);
        EXPECT_EQ(row.label, "Build " + digit);
        EXPECT_EQ(row.contexts, InBattle);
        // Relies on SFML's digit keys following one another: button 3 gives Num1 + 3 - 1, which is
        // Num3, and likewise Numpad3.
        EXPECT_EQ(keysOf(controls, buildAction(button)),
                  (std::vector<Key>{static_cast<Key>(sf::Keyboard::Num1 + button - 1),
                                    static_cast<Key>(sf::Keyboard::Numpad1 + button - 1)}))
            << digit;
    }
    // The build actions lie in one run that ends just before MenuUp. An action put between them
    // would shift what buildAction finds for a number.
    EXPECT_EQ(actionIndex(buildAction(buildKeyCount)) + 1, actionIndex(Action::MenuUp));
}

// The HUD's own key tests, which the game reads today, agree with the table
// on every key there is.
TEST(ControlsTest, TheDefaultsAgreeWithTheHudsKeyTestsOnEveryKey) {
    const Controls controls = defaultControls();
    const std::pair<MenuKey, Action> menu[] = {{MenuKey::Up, Action::MenuUp},
                                               {MenuKey::Down, Action::MenuDown},
                                               {MenuKey::Left, Action::MenuLeft},
                                               {MenuKey::Right, Action::MenuRight},
                                               {MenuKey::Enter, Action::MenuEnter}};
    for (const Key key : everyKey()) {
        // Both sides are compared as yes or no, so a key that only one of them knows fails,
        // whichever side it is.
        EXPECT_EQ(isPauseKey(key), keyDoes(controls, Action::Pause, key)) << keyName(key);
        // A key that builds nothing must give a number outside 1 to buildKeyCount, or it would
        // match one of the buttons here.
        for (int button = 1; button <= buildKeyCount; ++button)
            EXPECT_EQ(buildButtonOfKey(key) == button, keyDoes(controls, buildAction(button), key)) << keyName(key);
        for (const auto& [menuKey, action] : menu)
            EXPECT_EQ(menuKeyOf(key) == menuKey, keyDoes(controls, action, key)) << keyName(key);
    }
}

TEST(ControlsTest, TheDefaultsHaveNoClashAndEveryActionAKey) {
    const Controls controls = defaultControls();
    EXPECT_FALSE(findClash(controls).has_value());
    // Without this an action could lose its key unseen, since an empty place clashes with nothing.
    for (const ActionRow& row : actionRows) EXPECT_FALSE(keysOf(controls, row.action).empty()) << row.name;
    EXPECT_EQ(controls.pad[actionIndex(Action::Act)], PadButton::A);
    EXPECT_EQ(controls.pad[actionIndex(Action::Back)], PadButton::B);
    EXPECT_EQ(controls.pad[actionIndex(Action::Pause)], PadButton::Start);
    EXPECT_EQ(controls.pad[actionIndex(Action::CursorUp)], PadButton::Up);
    EXPECT_FALSE(controls.padMapping.has_value());
}

TEST(ControlsTest, EveryKeyHasANameThatReadsBackAsIt) {
    // A set keeps equal names once, so its size at the end shows whether two keys share a name.
    std::set<std::string_view> names;
    for (const Key key : everyKey()) {
        const std::string_view name = keyName(key);
        ASSERT_FALSE(name.empty()) << key;
        // controls.cfg parts the keys on a line by spaces, as in "key speed F F", so a name with a
        // space would read back as two.
        EXPECT_EQ(name.find(' '), std::string_view::npos) << name;
        EXPECT_FALSE(keyLabel(key).empty()) << name;
        EXPECT_EQ(keyNamed(name), key) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(sf::Keyboard::KeyCount));
    EXPECT_EQ(keyName(noKey), "");
    // Near misses: names are matched to the letter, so "f" is not F, and a trailing space is not
    // dropped. "none" is no key either.
    for (const char* notAKey : {"", "none", "f", "Unknown", "Num10", "Space "}) EXPECT_FALSE(keyNamed(notAKey)) << notAKey;
}

TEST(ControlsTest, EveryPadButtonHasANameThatReadsBackAsIt) {
    for (int i = 0; i < padButtonCount; ++i) {
        const PadButton button = static_cast<PadButton>(i);
        EXPECT_EQ(padButtonNamed(padButtonName(button)), button) << padButtonName(button);
    }
    // The name in the file is not the label on the screen: clashMessage writes "A", yet "A" does
    // not read back as a button.
    EXPECT_FALSE(padButtonNamed("A"));
    EXPECT_FALSE(padButtonNamed("none"));
}

// Two actions read in one place may not share a key or a pad button; actions
// read in different places may (Enter takes a menu line and acts in a battle).
TEST(ControlsTest, FindsAClashOnlyWhereTwoActionsAreReadTogether) {
    struct Case {
        const char* what;
        Action action;
        Key key;
        bool clashes;
    };
    // Each case moves one action's first key onto a key that others may hold. Speed on P clashes
    // with Pause, as both are read in the battle; Records on Num1 does not clash with Build1, as
    // the records are not opened there.
    const Case cases[] = {
        {"speed on pause's key", Action::Speed, sf::Keyboard::P, true},
        {"next wave on the cursor's key", Action::NextWave, sf::Keyboard::Up, true},
        {"mute, read everywhere, on a menu key", Action::Mute, sf::Keyboard::Enter, true},
        {"records on the first build key", Action::Records, sf::Keyboard::Num1, false},
        {"act on the menus' Enter", Action::Act, sf::Keyboard::Enter, false},
        {"next wave on records' key", Action::NextWave, sf::Keyboard::R, false},
        {"a free key", Action::Speed, sf::Keyboard::G, false},
    };
    for (const Case& c : cases) {
        Controls controls = defaultControls();
        // Written straight into the table, since bindKey would refuse the very clashes that
        // findClash is to find.
        controls.keys[actionIndex(c.action)][0] = c.key;
        EXPECT_EQ(findClash(controls).has_value(), c.clashes) << c.what;
    }
    Controls sameKeyTwice = defaultControls();
    // One action holding the same key twice counts as a clash with itself, so both sides of the
    // result name Pause.
    sameKeyTwice.keys[actionIndex(Action::Pause)] = {sf::Keyboard::P, sf::Keyboard::P};
    const std::optional<Clash> twice = findClash(sameKeyTwice);
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->first, Action::Pause);
    EXPECT_EQ(twice->second, Action::Pause);

    Controls padClash = defaultControls();
    // A is Act's button by default, and Act is read in the battle together with NextWave.
    padClash.pad[actionIndex(Action::NextWave)] = PadButton::A;
    const std::optional<Clash> pad = findClash(padClash);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->pad, PadButton::A);
    // findClash sees only the table, not which entry came last, so the message names Next wave
    // although that is the action just changed. After bindKey it names the action that had the key
    // before, as the next test shows.
    EXPECT_EQ(clashMessage(*pad), "A is already used for Next wave");
}

TEST(ControlsTest, BindingAKeyThatClashesIsRefusedWithAMessageAndChangesNothing) {
    Controls controls = defaultControls();
    // The clash comes back instead of being stored, and the table must equal the defaults
    // afterwards: a refused binding may not leave the new key behind.
    const std::optional<Clash> clash = bindKey(controls, Action::NextWave, sf::Keyboard::F);
    ASSERT_TRUE(clash);
    EXPECT_EQ(clashMessage(*clash), "F is already used for Speed");
    EXPECT_EQ(controls, defaultControls());

    const std::optional<Clash> padClash = bindPadButton(controls, Action::OpenBar, PadButton::Start);
    ASSERT_TRUE(padClash);
    EXPECT_EQ(clashMessage(*padClash), "Start is already used for Pause");
    EXPECT_EQ(controls, defaultControls());
}

TEST(ControlsTest, BindingAFreeKeyReplacesTheFirstKeyAndKeepsTheSecond) {
    Controls controls = defaultControls();
    // Pause goes from P and Space to K and Space: only the first place is replaced.
    EXPECT_FALSE(bindKey(controls, Action::Pause, sf::Keyboard::K));
    EXPECT_EQ(keysOf(controls, Action::Pause), (std::vector<Key>{sf::Keyboard::K, sf::Keyboard::Space}));
    // The second key pressed as the first is not kept twice.
    EXPECT_FALSE(bindKey(controls, Action::Pause, sf::Keyboard::Space));
    // Space moves to the first place and the second is emptied. Left as Space and Space, the
    // action would clash with itself.
    EXPECT_EQ(keysOf(controls, Action::Pause), (std::vector<Key>{sf::Keyboard::Space}));
    EXPECT_FALSE(bindPadButton(controls, Action::Records, PadButton::Y));
    EXPECT_TRUE(padButtonDoes(controls, Action::Records, PadButton::Y));
    EXPECT_FALSE(findClash(controls));
}

// How SFML 2.5 numbers a pad's buttons and reports its cross, by system and by
// family, for the game's own buttons.
TEST(ControlsTest, TheDefaultPadMappingsFollowEachSystemsDriver) {
    using B = PadInput::Kind;
    // One physical input expected for one of the game's buttons, on a given system and pad maker.
    struct Case {
        JoystickDriver driver;
        unsigned vendor;
        PadButton button;
        PadInput input;
    };
    // The vendor matters as well as the system: X is button 2 on the first pad under Linux, but 3
    // on a Sony pad there and 0 on a Sony pad under Windows. The cross's vertical axis is turned
    // round too: Up is PovY minus under Linux and PovY plus under Windows.
    const Case cases[] = {
        {JoystickDriver::Linux, 0x045E, PadButton::A, {B::Button, 0}},
        {JoystickDriver::Linux, 0x045E, PadButton::B, {B::Button, 1}},
        {JoystickDriver::Linux, 0x045E, PadButton::X, {B::Button, 2}},
        {JoystickDriver::Linux, 0x045E, PadButton::Y, {B::Button, 3}},
        {JoystickDriver::Linux, 0x045E, PadButton::LeftShoulder, {B::Button, 4}},
        {JoystickDriver::Linux, 0x045E, PadButton::RightShoulder, {B::Button, 5}},
        {JoystickDriver::Linux, 0x045E, PadButton::Back, {B::Button, 6}},
        {JoystickDriver::Linux, 0x045E, PadButton::Start, {B::Button, 7}},
        {JoystickDriver::Linux, 0x045E, PadButton::Up, {B::AxisMinus, sf::Joystick::PovY}},
        {JoystickDriver::Linux, 0x045E, PadButton::Down, {B::AxisPlus, sf::Joystick::PovY}},
        {JoystickDriver::Linux, 0x045E, PadButton::Left, {B::AxisMinus, sf::Joystick::PovX}},
        {JoystickDriver::Linux, 0x045E, PadButton::Right, {B::AxisPlus, sf::Joystick::PovX}},
        {JoystickDriver::Linux, sonyVendorId, PadButton::A, {B::Button, 0}},
        {JoystickDriver::Linux, sonyVendorId, PadButton::X, {B::Button, 3}},
        {JoystickDriver::Linux, sonyVendorId, PadButton::Y, {B::Button, 2}},
        {JoystickDriver::Linux, sonyVendorId, PadButton::Start, {B::Button, 9}},
        {JoystickDriver::Windows, 0x045E, PadButton::A, {B::Button, 0}},
        {JoystickDriver::Windows, 0x045E, PadButton::Start, {B::Button, 7}},
        {JoystickDriver::Windows, 0x045E, PadButton::Up, {B::AxisPlus, sf::Joystick::PovY}},
        {JoystickDriver::Windows, 0x045E, PadButton::Down, {B::AxisMinus, sf::Joystick::PovY}},
        {JoystickDriver::Windows, 0x045E, PadButton::Right, {B::AxisPlus, sf::Joystick::PovX}},
        {JoystickDriver::Windows, sonyVendorId, PadButton::A, {B::Button, 1}},
        {JoystickDriver::Windows, sonyVendorId, PadButton::B, {B::Button, 2}},
        {JoystickDriver::Windows, sonyVendorId, PadButton::X, {B::Button, 0}},
        {JoystickDriver::Windows, sonyVendorId, PadButton::Back, {B::Button, 8}},
    };
    for (const Case& c : cases) {
        // The default controls hold no mapping of the player's, so the driver and the vendor alone
        // decide here.
        const PadMapping mapping = padMappingFor(defaultControls(), c.driver, c.vendor);
        const std::string where = std::string(c.driver == JoystickDriver::Linux ? "Linux " : "Windows ") +
                                  std::to_string(c.vendor) + " " + std::string(padButtonName(c.button));
        // Checked both ways, from button to input and from input back to button, since the game
        // receives inputs and must find the button.
        EXPECT_EQ(mapping[static_cast<int>(c.button)], c.input) << where;
        EXPECT_EQ(padButtonOf(mapping, c.input), c.button) << where;
    }
    // Every default mapping tells its twelve buttons apart.
    for (const JoystickDriver driver : {JoystickDriver::Linux, JoystickDriver::Windows})
        for (const PadFamily family : {PadFamily::Xbox, PadFamily::PlayStation}) {
            const PadMapping mapping = defaultPadMapping(driver, family);
            // If two buttons shared an input, padButtonOf could return only one of them and the
            // other would fail here.
            for (int i = 0; i < padButtonCount; ++i) EXPECT_EQ(padButtonOf(mapping, mapping[i]), static_cast<PadButton>(i));
        }
    // An input that no button uses gives an empty result, not some nearest button.
    EXPECT_FALSE(padButtonOf(defaultPadMapping(JoystickDriver::Linux, PadFamily::Xbox), {B::Button, 10}));
}

TEST(ControlsTest, ThePlayersPadMappingReplacesTheDefaultsAndRefusesAnInputTwice) {
    Controls controls = defaultControls();
    const PadInput leftTrigger{PadInput::Kind::AxisPlus, sf::Joystick::Z};
    // The first change stores a whole mapping, built from the defaults for this driver and vendor
    // with Start's input replaced. That is why A is still button 0 below.
    EXPECT_TRUE(mapPadInput(controls, JoystickDriver::Linux, 0, PadButton::Start, leftTrigger));
    ASSERT_TRUE(controls.padMapping);
    // The player's mapping holds for every pad, a PlayStation one too.
    const PadMapping mapping = padMappingFor(controls, JoystickDriver::Linux, sonyVendorId);
    EXPECT_EQ(padButtonOf(mapping, leftTrigger), PadButton::Start);
    EXPECT_EQ(padButtonOf(mapping, {PadInput::Kind::Button, 0}), PadButton::A);
    // Button 7 was Start under Linux. The new input replaces it and is not added to it, so button
    // 7 now does nothing.
    EXPECT_FALSE(padButtonOf(mapping, {PadInput::Kind::Button, 7}));

    const Controls before = controls;
    // The trigger already belongs to Start, so giving it to B returns false and leaves Start's
    // input and the rest of the controls alone.
    EXPECT_FALSE(mapPadInput(controls, JoystickDriver::Linux, 0, PadButton::B, leftTrigger));
    EXPECT_EQ(controls, before);
}
