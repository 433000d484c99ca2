#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Platform.h"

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
    Build1,       // the build bar's buttons; the first is also the sell bar's one button
    Build2,
    Build3,
    Build4,
    Build5,
    MenuUp,       // walk a menu's lines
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
};

// The pad's buttons as the game names them, whatever the pad calls them: A is
// the bottom face button (the cross on a PlayStation pad), B the right one, X
// the left one and Y the top one; the shoulders are the upper ones; the four
// directions are the cross (the d-pad).
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, Up, Down, Left, Right };
constexpr int padButtonCount = 12;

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

// One row per action, in the order of the enum, which is the order of the
// Controls page and of controls.cfg.
inline constexpr std::array<ActionRow, 24> actionRows{{
    {Action::Speed, "speed", "Speed", InBattle | WhileWatching, {sf::Keyboard::F, noKey}, PadButton::Y},
    {Action::Pause, "pause", "Pause", InBattle | WhileWatching, {sf::Keyboard::P, sf::Keyboard::Space},
     PadButton::Start},
    {Action::Back, "back", "Back", Everywhere, {sf::Keyboard::Escape, noKey}, PadButton::B},
    {Action::Options, "options", "Options", InBattle | OnMenus, {sf::Keyboard::O, noKey}, PadButton::Back},
    {Action::Records, "records", "Records", OnMenus, {sf::Keyboard::R, noKey}, std::nullopt},
    {Action::Mute, "mute", "Mute", Everywhere, {sf::Keyboard::M, noKey}, std::nullopt},
    {Action::Debug, "debug", "Debug info", Everywhere, {sf::Keyboard::LShift, noKey}, std::nullopt},
    {Action::NextWave, "nextwave", "Next wave", InBattle, {sf::Keyboard::N, noKey}, PadButton::RightShoulder},
    {Action::Build1, "build1", "Build 1", InBattle, {sf::Keyboard::Num1, sf::Keyboard::Numpad1}, std::nullopt},
    {Action::Build2, "build2", "Build 2", InBattle, {sf::Keyboard::Num2, sf::Keyboard::Numpad2}, std::nullopt},
    {Action::Build3, "build3", "Build 3", InBattle, {sf::Keyboard::Num3, sf::Keyboard::Numpad3}, std::nullopt},
    {Action::Build4, "build4", "Build 4", InBattle, {sf::Keyboard::Num4, sf::Keyboard::Numpad4}, std::nullopt},
    {Action::Build5, "build5", "Build 5", InBattle, {sf::Keyboard::Num5, sf::Keyboard::Numpad5}, std::nullopt},
    {Action::MenuUp, "menuup", "Menu up", OnMenus, {sf::Keyboard::Up, noKey}, PadButton::Up},
    {Action::MenuDown, "menudown", "Menu down", OnMenus, {sf::Keyboard::Down, noKey}, PadButton::Down},
    {Action::MenuLeft, "menuleft", "Menu left", OnMenus, {sf::Keyboard::Left, noKey}, PadButton::Left},
    {Action::MenuRight, "menuright", "Menu right", OnMenus, {sf::Keyboard::Right, noKey}, PadButton::Right},
    {Action::MenuEnter, "menuenter", "Menu enter", OnMenus, {sf::Keyboard::Enter, noKey}, PadButton::A},
    {Action::CursorUp, "cursorup", "Cursor up", InBattle, {sf::Keyboard::Up, noKey}, PadButton::Up},
    {Action::CursorDown, "cursordown", "Cursor down", InBattle, {sf::Keyboard::Down, noKey}, PadButton::Down},
    {Action::CursorLeft, "cursorleft", "Cursor left", InBattle, {sf::Keyboard::Left, noKey}, PadButton::Left},
    {Action::CursorRight, "cursorright", "Cursor right", InBattle, {sf::Keyboard::Right, noKey}, PadButton::Right},
    {Action::Act, "act", "Act", InBattle, {sf::Keyboard::Enter, noKey}, PadButton::A},
    {Action::OpenBar, "openbar", "Open bar", InBattle, {sf::Keyboard::B, noKey}, PadButton::X},
}};
constexpr int actionCount = static_cast<int>(actionRows.size());

constexpr int actionIndex(Action action) { return static_cast<int>(action); }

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
