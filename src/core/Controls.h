#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/Platform.h"
#include "hud/BuildOptions.h"

// The player's actions and what sets them off: up to two keys and one pad
// button each. The defaults are the keys the game has always read; a pad's raw
// buttons and axes reach the actions through a PadMapping.

// Where an action is read. An action read in several places lists them all; two
// actions that share a place may not share a key or a pad button.
enum Context : unsigned {
    InBattle = 1,          // the battle, the pause screen over it included
    OnMenus = 2,           // the menus, the options, the records, the expedition's map and end
    WhileWatching = 4,     // watching a recorded battle
    Everywhere = InBattle | OnMenus | WhileWatching,
};

enum class Action {
    Speed,        // the next game speed
    Pause,        // pause and resume the battle or the watched recording
    Back,         // leave a screen; in a battle it pauses and resumes, as Pause does
    Options,      // open the options (main menu, pause screen)
    Records,      // open the records (main menu)
    Mute,         // sound off and on
    Debug,        // the debug overlay, while held
    NextWave,     // call the next wave early (expedition)
    // The build bar's buttons, one for each build option (buildAction(k) is the
    // k-th); the first is also the sell bar's "Sell", the second the upgrade bar's "Upgrade".
    Build1,
    MenuUp = Build1 + static_cast<int>(buildOptionCount),  // walk a menu's lines
    MenuDown,
    MenuLeft,     // change a menu line's value
    MenuRight,
    MenuEnter,    // take the marked line
    CursorUp,     // move the battle's tile cursor
    CursorDown,
    CursorLeft,
    CursorRight,
    Act,          // what a left click does, at the cursor
    OpenBar,      // what a right click does, at the cursor: the build bar on its tile
    SeekBack,     // a watched recording 10 s back, or forward
    SeekForward,
    FrameBack,    // a paused watched recording one frame back, or forward
    FrameForward,
    TakeOver,     // a practice battle from the watched moment on
};
// The last action controls.cfg's format 1 lists; the ones after it came with format 2.
constexpr Action lastActionOfFormat1 = Action::OpenBar;

// The pad's buttons as the game names them, whatever the pad calls them: A is
// the bottom face button (the cross on a PlayStation pad), B the right one, X
// the left one and Y the top one; the shoulders are the upper ones; the four
// directions are the cross (the d-pad).
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, Up, Down, Left, Right };
constexpr int padButtonCount = static_cast<int>(PadButton::Right) + 1;

// A key that stands for none: an action's second key when it has one only.
constexpr sf::Keyboard::Key noKey = sf::Keyboard::Unknown;
constexpr int keysPerAction = 2;

struct ActionRow {
    Action action;
    std::string_view name;   // in controls.cfg
    std::string_view label;  // on the Controls page and in a clash's message
    unsigned contexts;       // Context flags
    std::array<sf::Keyboard::Key, keysPerAction> keys;
    std::optional<PadButton> pad;
};

constexpr int actionIndex(Action action) { return static_cast<int>(action); }

// The action of the build bar's `button`th button, 1 to buildOptionCount.
constexpr Action buildAction(int button) { return static_cast<Action>(actionIndex(Action::Build1) + button - 1); }
constexpr int buildKeyCount = actionIndex(Action::MenuUp) - actionIndex(Action::Build1);

// The actions before the build bar's buttons and after them, in the order of the
// enum, which is the order of the Controls page and of controls.cfg.
inline constexpr ActionRow actionRowsBeforeTheBuildKeys[] = {
    {.action = Action::Speed, .name = "speed", .label = "Speed", .contexts = InBattle | WhileWatching,
     .keys = {sf::Keyboard::F, noKey}, .pad = PadButton::Y},
    {.action = Action::Pause, .name = "pause", .label = "Pause", .contexts = InBattle | WhileWatching,
     .keys = {sf::Keyboard::P, sf::Keyboard::Space}, .pad = PadButton::Start},
    {.action = Action::Back, .name = "back", .label = "Back", .contexts = Everywhere,
     .keys = {sf::Keyboard::Escape, noKey}, .pad = PadButton::B},
    {.action = Action::Options, .name = "options", .label = "Options", .contexts = InBattle | OnMenus,
     .keys = {sf::Keyboard::O, noKey}, .pad = PadButton::Back},
    {.action = Action::Records, .name = "records", .label = "Records", .contexts = OnMenus,
     .keys = {sf::Keyboard::R, noKey}, .pad = std::nullopt},
    {.action = Action::Mute, .name = "mute", .label = "Mute", .contexts = Everywhere,
     .keys = {sf::Keyboard::M, noKey}, .pad = std::nullopt},
    {.action = Action::Debug, .name = "debug", .label = "Debug info", .contexts = Everywhere,
     .keys = {sf::Keyboard::LShift, noKey}, .pad = std::nullopt},
    {.action = Action::NextWave, .name = "nextwave", .label = "Next wave", .contexts = InBattle,
     .keys = {sf::Keyboard::N, noKey}, .pad = PadButton::RightShoulder},
};
inline constexpr ActionRow actionRowsAfterTheBuildKeys[] = {
    {.action = Action::MenuUp, .name = "menuup", .label = "Menu up", .contexts = OnMenus,
     .keys = {sf::Keyboard::Up, noKey}, .pad = PadButton::Up},
    {.action = Action::MenuDown, .name = "menudown", .label = "Menu down", .contexts = OnMenus,
     .keys = {sf::Keyboard::Down, noKey}, .pad = PadButton::Down},
    {.action = Action::MenuLeft, .name = "menuleft", .label = "Menu left", .contexts = OnMenus,
     .keys = {sf::Keyboard::Left, noKey}, .pad = PadButton::Left},
    {.action = Action::MenuRight, .name = "menuright", .label = "Menu right", .contexts = OnMenus,
     .keys = {sf::Keyboard::Right, noKey}, .pad = PadButton::Right},
    {.action = Action::MenuEnter, .name = "menuenter", .label = "Menu enter", .contexts = OnMenus,
     .keys = {sf::Keyboard::Enter, noKey}, .pad = PadButton::A},
    {.action = Action::CursorUp, .name = "cursorup", .label = "Cursor up", .contexts = InBattle,
     .keys = {sf::Keyboard::Up, noKey}, .pad = PadButton::Up},
    {.action = Action::CursorDown, .name = "cursordown", .label = "Cursor down", .contexts = InBattle,
     .keys = {sf::Keyboard::Down, noKey}, .pad = PadButton::Down},
    {.action = Action::CursorLeft, .name = "cursorleft", .label = "Cursor left", .contexts = InBattle,
     .keys = {sf::Keyboard::Left, noKey}, .pad = PadButton::Left},
    {.action = Action::CursorRight, .name = "cursorright", .label = "Cursor right", .contexts = InBattle,
     .keys = {sf::Keyboard::Right, noKey}, .pad = PadButton::Right},
    {.action = Action::Act, .name = "act", .label = "Act", .contexts = InBattle,
     .keys = {sf::Keyboard::Enter, noKey}, .pad = PadButton::A},
    {.action = Action::OpenBar, .name = "openbar", .label = "Open bar", .contexts = InBattle,
     .keys = {sf::Keyboard::B, noKey}, .pad = PadButton::X},
    {.action = Action::SeekBack, .name = "seekback", .label = "Seek back", .contexts = WhileWatching,
     .keys = {sf::Keyboard::Left, noKey}, .pad = PadButton::Left},
    {.action = Action::SeekForward, .name = "seekforward", .label = "Seek forward", .contexts = WhileWatching,
     .keys = {sf::Keyboard::Right, noKey}, .pad = PadButton::Right},
    {.action = Action::FrameBack, .name = "frameback", .label = "Frame back", .contexts = WhileWatching,
     .keys = {sf::Keyboard::Comma, noKey}, .pad = PadButton::Down},
    {.action = Action::FrameForward, .name = "frameforward", .label = "Frame forward", .contexts = WhileWatching,
     .keys = {sf::Keyboard::Period, noKey}, .pad = PadButton::Up},
    {.action = Action::TakeOver, .name = "takeover", .label = "Take over", .contexts = WhileWatching,
     .keys = {sf::Keyboard::T, noKey}, .pad = PadButton::A},
};

// A build button's row: "build1", read "Build 1", set off by the digit 1 and
// the keypad's 1, and so on for each build option.
inline constexpr std::string_view buildKeyNames[] = {"build1", "build2", "build3", "build4", "build5",
                                                     "build6", "build7", "build8", "build9"};
inline constexpr std::string_view buildKeyLabels[] = {"Build 1", "Build 2", "Build 3", "Build 4", "Build 5",
                                                      "Build 6", "Build 7", "Build 8", "Build 9"};
static_assert(buildKeyCount <= static_cast<int>(std::size(buildKeyNames)),
              "each build option has a digit key of its own: nine at most");
constexpr ActionRow buildKeyRow(int button) {
    const int digit = button - 1;
    return {.action = buildAction(button),
            .name = buildKeyNames[digit],
            .label = buildKeyLabels[digit],
            .contexts = InBattle,
            .keys = {static_cast<sf::Keyboard::Key>(sf::Keyboard::Num1 + digit),
                     static_cast<sf::Keyboard::Key>(sf::Keyboard::Numpad1 + digit)},
            .pad = std::nullopt};
}

constexpr auto makeActionRows() {
    constexpr std::size_t count =
        std::size(actionRowsBeforeTheBuildKeys) + buildKeyCount + std::size(actionRowsAfterTheBuildKeys);
    std::array<ActionRow, count> rows{};
    std::size_t next = 0;
    for (const ActionRow& row : actionRowsBeforeTheBuildKeys) rows[next++] = row;
    for (int button = 1; button <= buildKeyCount; ++button) rows[next++] = buildKeyRow(button);
    for (const ActionRow& row : actionRowsAfterTheBuildKeys) rows[next++] = row;
    return rows;
}

// One row per action, in the order of the enum.
inline constexpr auto actionRows = makeActionRows();
constexpr int actionCount = static_cast<int>(actionRows.size());

constexpr bool actionRowsFollowTheEnum() {
    for (int i = 0; i < actionCount; ++i)
        if (actionIndex(actionRows[i].action) != i) return false;
    return true;
}
static_assert(actionRowsFollowTheEnum(), "actionRows lists every action once, in the order of the enum");

// A key's name in controls.cfg ("F", "Space", "Numpad1": SFML's own names) and
// as the player reads it ("F", "Space", "Numpad 1"); empty for noKey and for
// anything that is not a key.
std::string_view keyName(sf::Keyboard::Key key);
std::string_view keyLabel(sf::Keyboard::Key key);
// The key of that name in controls.cfg; nothing for any other text.
std::optional<sf::Keyboard::Key> keyNamed(std::string_view name);

// A pad button's name in controls.cfg ("a", "lb", "up") and as the player reads
// it ("A", "LB", "Up").
std::string_view padButtonName(PadButton button);
std::string_view padButtonLabel(PadButton button);
std::optional<PadButton> padButtonNamed(std::string_view name);

// What a pad reports, as SFML 2.5 reports it: a raw button number, or an axis
// (sf::Joystick::Axis: X, Y, Z, R, U, V, PovX, PovY) pushed towards one end.
struct PadInput {
    enum class Kind { Button, AxisPlus, AxisMinus };
    Kind kind = Kind::Button;
    int number = 0;  // the button, 0 to 31, or the axis, 0 to 7

    bool operator==(const PadInput& other) const { return kind == other.kind && number == other.number; }
    bool operator!=(const PadInput& other) const { return !(*this == other); }
};
// SFML 2.5 has 32 buttons and 8 axes.
constexpr int padRawButtons = 32;
constexpr int padAxes = 8;
// How far an axis must be pushed (of 100) to count as pressed.
constexpr float padAxisThreshold = 50.f;

// Which raw input each of the game's pad buttons is, in PadButton's order.
using PadMapping = std::array<PadInput, padButtonCount>;

// The families of pads whose layouts the game knows.
enum class PadFamily { Xbox, PlayStation };
// Sony's USB vendor id: its pads number their buttons their own way.
constexpr unsigned sonyVendorId = 0x054C;
PadFamily padFamilyOf(unsigned vendorId);

// The default mapping of a pad family as SFML 2.5 reports it under a system's
// joystick driver. Linux (joydev): an Xbox pad (xpad, xboxdrv) numbers A, B, X,
// Y, LB, RB, Back, Start 0 to 7, a PlayStation pad (hid-sony, hid-playstation)
// cross, circle, triangle, square, L1, R1 0 to 5 and Share, Options 8 and 9;
// the cross is the hat, PovX and PovY, up being PovY's minus end. Windows
// (DirectInput, or the old joystick API): an Xbox pad numbers A, B, X, Y, LB,
// RB, Back, Start 0 to 7, a PlayStation pad square, cross, circle, triangle,
// L1, R1 0 to 5 and Share, Options 8 and 9; the cross is the point of view
// hat, which SFML turns into PovX and PovY with up at PovY's plus end.
PadMapping defaultPadMapping(JoystickDriver driver, PadFamily family);

// The pad button a raw input stands for under a mapping; nothing when none.
std::optional<PadButton> padButtonOf(const PadMapping& mapping, const PadInput& input);

// The player's controls: each action's keys and pad button, and the pad's own
// mapping when the player changed it (otherwise each pad gets its family's
// default on the system that runs the game).
struct Controls {
    std::array<std::array<sf::Keyboard::Key, keysPerAction>, actionCount> keys{};
    std::array<std::optional<PadButton>, actionCount> pad{};
    std::optional<PadMapping> padMapping;

    bool operator==(const Controls& other) const {
        return keys == other.keys && pad == other.pad && padMapping == other.padMapping;
    }
    bool operator!=(const Controls& other) const { return !(*this == other); }
};

// The keys the game has always read and the default pad buttons.
Controls defaultControls();
// The mapping in force for a pad: the player's, or its family's default.
PadMapping padMappingFor(const Controls& controls, JoystickDriver driver, unsigned vendorId);

// Whether the key, or the pad button, is one of the action's.
bool keyDoes(const Controls& controls, Action action, sf::Keyboard::Key key);
bool padButtonDoes(const Controls& controls, Action action, PadButton button);

// Two actions read in a common context that share a key or a pad button, or
// one action whose two keys are the same.
struct Clash {
    Action first;
    Action second;  // the same as first when an action has one key twice
    std::optional<sf::Keyboard::Key> key;  // the shared key, or else
    std::optional<PadButton> pad;          // the shared pad button
};
// The first clash in table order; nothing when every action can be told apart.
std::optional<Clash> findClash(const Controls& controls);
// What the Controls page says when it refuses a change: "F is already used for Speed".
std::string clashMessage(const Clash& clash);

// The player asks that an action's first key (or its pad button) be the one
// pressed. The controls change, and nothing comes back, unless the change
// would clash; then they stay as they were and the clash comes back.
std::optional<Clash> bindKey(Controls& controls, Action action, sf::Keyboard::Key key);
std::optional<Clash> bindPadButton(Controls& controls, Action action, PadButton button);
// The player's pad button now comes as this raw input; refused (false) when
// another of the mapping's buttons already is that input.
bool mapPadInput(Controls& controls, JoystickDriver driver, unsigned vendorId, PadButton button,
                 const PadInput& input);
