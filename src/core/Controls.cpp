/*
 * Keeps the tables that name keys and pad buttons, and the rules for changing what sets off an
 * action. A raw pad input becomes a game button through a mapping, either the player's own or a
 * default chosen by driver and vendor, and that button is then compared with the one bound to an
 * action; keys are compared directly. Each change is tried on a copy and stored only when it is
 * accepted, so a refusal leaves the caller's controls as they were. The tables are indexed by enum
 * value, so their order matters as much as their content.
 */
#include "core/Controls.h"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <iterator>

namespace {

// The name has no spaces and is what keyNamed looks up, while the label is for the player: Numpad1
// is named "Numpad1" and labelled "Numpad 1".
struct KeyRow {
    sf::Keyboard::Key key;
    std::string_view name;
    std::string_view label;
};

// Every key SFML 2.5 knows, in the order of its enum.
constexpr KeyRow keyRows[] = {
    {.key = sf::Keyboard::A, .name = "A", .label = "A"},
    {.key = sf::Keyboard::B, .name = "B", .label = "B"},
    {.key = sf::Keyboard::C, .name = "C", .label = "C"},
    {.key = sf::Keyboard::D, .name = "D", .label = "D"},
    {.key = sf::Keyboard::E, .name = "E", .label = "E"},
    {.key = sf::Keyboard::F, .name = "F", .label = "F"},
    {.key = sf::Keyboard::G, .name = "G", .label = "G"},
    {.key = sf::Keyboard::H, .name = "H", .label = "H"},
    {.key = sf::Keyboard::I, .name = "I", .label = "I"},
    {.key = sf::Keyboard::J, .name = "J", .label = "J"},
    {.key = sf::Keyboard::K, .name = "K", .label = "K"},
    {.key = sf::Keyboard::L, .name = "L", .label = "L"},
    {.key = sf::Keyboard::M, .name = "M", .label = "M"},
    {.key = sf::Keyboard::N, .name = "N", .label = "N"},
    {.key = sf::Keyboard::O, .name = "O", .label = "O"},
    {.key = sf::Keyboard::P, .name = "P", .label = "P"},
    {.key = sf::Keyboard::Q, .name = "Q", .label = "Q"},
    {.key = sf::Keyboard::R, .name = "R", .label = "R"},
    {.key = sf::Keyboard::S, .name = "S", .label = "S"},
    {.key = sf::Keyboard::T, .name = "T", .label = "T"},
    {.key = sf::Keyboard::U, .name = "U", .label = "U"},
    {.key = sf::Keyboard::V, .name = "V", .label = "V"},
    {.key = sf::Keyboard::W, .name = "W", .label = "W"},
    {.key = sf::Keyboard::X, .name = "X", .label = "X"},
    {.key = sf::Keyboard::Y, .name = "Y", .label = "Y"},
    {.key = sf::Keyboard::Z, .name = "Z", .label = "Z"},
    {.key = sf::Keyboard::Num0, .name = "Num0", .label = "0"},
    {.key = sf::Keyboard::Num1, .name = "Num1", .label = "1"},
    {.key = sf::Keyboard::Num2, .name = "Num2", .label = "2"},
    {.key = sf::Keyboard::Num3, .name = "Num3", .label = "3"},
    {.key = sf::Keyboard::Num4, .name = "Num4", .label = "4"},
    {.key = sf::Keyboard::Num5, .name = "Num5", .label = "5"},
    {.key = sf::Keyboard::Num6, .name = "Num6", .label = "6"},
    {.key = sf::Keyboard::Num7, .name = "Num7", .label = "7"},
    {.key = sf::Keyboard::Num8, .name = "Num8", .label = "8"},
    {.key = sf::Keyboard::Num9, .name = "Num9", .label = "9"},
    {.key = sf::Keyboard::Escape, .name = "Escape", .label = "Escape"},
    {.key = sf::Keyboard::LControl, .name = "LControl", .label = "Left Ctrl"},
    {.key = sf::Keyboard::LShift, .name = "LShift", .label = "Left Shift"},
    {.key = sf::Keyboard::LAlt, .name = "LAlt", .label = "Left Alt"},
    {.key = sf::Keyboard::LSystem, .name = "LSystem", .label = "Left System"},
    {.key = sf::Keyboard::RControl, .name = "RControl", .label = "Right Ctrl"},
    {.key = sf::Keyboard::RShift, .name = "RShift", .label = "Right Shift"},
    {.key = sf::Keyboard::RAlt, .name = "RAlt", .label = "Right Alt"},
    {.key = sf::Keyboard::RSystem, .name = "RSystem", .label = "Right System"},
    {.key = sf::Keyboard::Menu, .name = "Menu", .label = "Menu"},
    {.key = sf::Keyboard::LBracket, .name = "LBracket", .label = "["},
    {.key = sf::Keyboard::RBracket, .name = "RBracket", .label = "]"},
    {.key = sf::Keyboard::Semicolon, .name = "Semicolon", .label = ";"},
    {.key = sf::Keyboard::Comma, .name = "Comma", .label = ","},
    {.key = sf::Keyboard::Period, .name = "Period", .label = "."},
    {.key = sf::Keyboard::Quote, .name = "Quote", .label = "'"},
    {.key = sf::Keyboard::Slash, .name = "Slash", .label = "/"},
    {.key = sf::Keyboard::Backslash, .name = "Backslash", .label = "\\"},
    {.key = sf::Keyboard::Tilde, .name = "Tilde", .label = "~"},
    {.key = sf::Keyboard::Equal, .name = "Equal", .label = "="},
    {.key = sf::Keyboard::Hyphen, .name = "Hyphen", .label = "-"},
    {.key = sf::Keyboard::Space, .name = "Space", .label = "Space"},
    {.key = sf::Keyboard::Enter, .name = "Enter", .label = "Enter"},
    {.key = sf::Keyboard::Backspace, .name = "Backspace", .label = "Backspace"},
    {.key = sf::Keyboard::Tab, .name = "Tab", .label = "Tab"},
    {.key = sf::Keyboard::PageUp, .name = "PageUp", .label = "Page Up"},
    {.key = sf::Keyboard::PageDown, .name = "PageDown", .label = "Page Down"},
    {.key = sf::Keyboard::End, .name = "End", .label = "End"},
    {.key = sf::Keyboard::Home, .name = "Home", .label = "Home"},
    {.key = sf::Keyboard::Insert, .name = "Insert", .label = "Insert"},
    {.key = sf::Keyboard::Delete, .name = "Delete", .label = "Delete"},
    {.key = sf::Keyboard::Add, .name = "Add", .label = "Numpad +"},
    {.key = sf::Keyboard::Subtract, .name = "Subtract", .label = "Numpad -"},
    {.key = sf::Keyboard::Multiply, .name = "Multiply", .label = "Numpad *"},
    {.key = sf::Keyboard::Divide, .name = "Divide", .label = "Numpad /"},
    {.key = sf::Keyboard::Left, .name = "Left", .label = "Left"},
    {.key = sf::Keyboard::Right, .name = "Right", .label = "Right"},
    {.key = sf::Keyboard::Up, .name = "Up", .label = "Up"},
    {.key = sf::Keyboard::Down, .name = "Down", .label = "Down"},
    {.key = sf::Keyboard::Numpad0, .name = "Numpad0", .label = "Numpad 0"},
    {.key = sf::Keyboard::Numpad1, .name = "Numpad1", .label = "Numpad 1"},
    {.key = sf::Keyboard::Numpad2, .name = "Numpad2", .label = "Numpad 2"},
    {.key = sf::Keyboard::Numpad3, .name = "Numpad3", .label = "Numpad 3"},
    {.key = sf::Keyboard::Numpad4, .name = "Numpad4", .label = "Numpad 4"},
    {.key = sf::Keyboard::Numpad5, .name = "Numpad5", .label = "Numpad 5"},
    {.key = sf::Keyboard::Numpad6, .name = "Numpad6", .label = "Numpad 6"},
    {.key = sf::Keyboard::Numpad7, .name = "Numpad7", .label = "Numpad 7"},
    {.key = sf::Keyboard::Numpad8, .name = "Numpad8", .label = "Numpad 8"},
    {.key = sf::Keyboard::Numpad9, .name = "Numpad9", .label = "Numpad 9"},
    {.key = sf::Keyboard::F1, .name = "F1", .label = "F1"},
    {.key = sf::Keyboard::F2, .name = "F2", .label = "F2"},
    {.key = sf::Keyboard::F3, .name = "F3", .label = "F3"},
    {.key = sf::Keyboard::F4, .name = "F4", .label = "F4"},
    {.key = sf::Keyboard::F5, .name = "F5", .label = "F5"},
    {.key = sf::Keyboard::F6, .name = "F6", .label = "F6"},
    {.key = sf::Keyboard::F7, .name = "F7", .label = "F7"},
    {.key = sf::Keyboard::F8, .name = "F8", .label = "F8"},
    {.key = sf::Keyboard::F9, .name = "F9", .label = "F9"},
    {.key = sf::Keyboard::F10, .name = "F10", .label = "F10"},
    {.key = sf::Keyboard::F11, .name = "F11", .label = "F11"},
    {.key = sf::Keyboard::F12, .name = "F12", .label = "F12"},
    {.key = sf::Keyboard::F13, .name = "F13", .label = "F13"},
    {.key = sf::Keyboard::F14, .name = "F14", .label = "F14"},
    {.key = sf::Keyboard::F15, .name = "F15", .label = "F15"},
    {.key = sf::Keyboard::Pause, .name = "Pause", .label = "Pause"},
};
// With one row per key, the range check in keyName and keyLabel is enough to keep their indexing
// inside the table.
static_assert(std::size(keyRows) == sf::Keyboard::KeyCount, "a name for every key");

// Row i must hold key i, because keyName and keyLabel index the table by the key itself and never
// look at the row's key field. Two swapped rows would give both keys the wrong names, so the order
// is checked while compiling.
constexpr bool keyRowsFollowTheEnum() {
    for (std::size_t i = 0; i < std::size(keyRows); ++i)
        if (keyRows[i].key != static_cast<sf::Keyboard::Key>(i)) return false;
    return true;
}
static_assert(keyRowsFollowTheEnum(), "keyRows lists every key once, in the order of the enum");

// A row does not say which button it belongs to; its place is the only link to PadButton. The
// assertion after the table checks the count, not the order, so a new row must go where its button
// stands in the enum.
struct PadButtonRow {
    std::string_view name;
    std::string_view label;
};

// In PadButton's order.
constexpr PadButtonRow padButtonRows[] = {
    {.name = "a", .label = "A"},
    {.name = "b", .label = "B"},
    {.name = "x", .label = "X"},
    {.name = "y", .label = "Y"},
    {.name = "lb", .label = "LB"},
    {.name = "rb", .label = "RB"},
    {.name = "back", .label = "Back"},
    {.name = "start", .label = "Start"},
    {.name = "up", .label = "Up"},
    {.name = "down", .label = "Down"},
    {.name = "left", .label = "Left"},
    {.name = "right", .label = "Right"},
};
static_assert(std::size(padButtonRows) == padButtonCount, "padButtonRows names every pad button once");

PadInput button(int number) { return {PadInput::Kind::Button, number}; }
// The two ends of one axis are different inputs, so they can stand for two different buttons, as
// the cross needs.
PadInput plus(sf::Joystick::Axis axis) { return {PadInput::Kind::AxisPlus, axis}; }
PadInput minus(sf::Joystick::Axis axis) { return {PadInput::Kind::AxisMinus, axis}; }

// The cross on the hat: up is PovY's minus end on Linux, its plus end on Windows.
void putCross(PadMapping& mapping, JoystickDriver driver) {
    // Any driver other than Linux gets the Windows direction. Only up and down depend on this;
    // left and right are the same ends of PovX on both.
    const bool upIsMinus = driver == JoystickDriver::Linux;
    mapping[static_cast<int>(PadButton::Up)] = upIsMinus ? minus(sf::Joystick::PovY) : plus(sf::Joystick::PovY);
    mapping[static_cast<int>(PadButton::Down)] = upIsMinus ? plus(sf::Joystick::PovY) : minus(sf::Joystick::PovY);
    mapping[static_cast<int>(PadButton::Left)] = minus(sf::Joystick::PovX);
    mapping[static_cast<int>(PadButton::Right)] = plus(sf::Joystick::PovX);
}

// The contexts are bit flags, so one common bit is enough. Speed has 1 | 4 = 5 and Menu up has 2,
// and 5 & 2 is 0, so those two may share a key. Next wave has 1, and 5 & 1 is 1, so it may not
// share one with Speed.
bool inContextTogether(const ActionRow& a, const ActionRow& b) { return (a.contexts & b.contexts) != 0; }

// Compares both keys of one action with both keys of the other. The two numbers index actionRows
// and the controls alike.
std::optional<Clash> clashOfKeys(const Controls& controls, int first, int second) {
    for (const sf::Keyboard::Key key : controls.keys[first]) {
        // Most actions have an empty second slot; without this skip, two empty slots would count
        // as a shared key.
        if (key == noKey) continue;
        for (const sf::Keyboard::Key other : controls.keys[second])
            if (other == key) return Clash{actionRows[first].action, actionRows[second].action, key, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

// noKey is SFML's Unknown, which is -1, so the lower bound catches it before it could index the
// table. The view points into the static table and stays valid as long as the program runs.
std::string_view keyName(sf::Keyboard::Key key) {
    if (key < 0 || key >= sf::Keyboard::KeyCount) return {};
    return keyRows[key].name;
}

std::string_view keyLabel(sf::Keyboard::Key key) {
    if (key < 0 || key >= sf::Keyboard::KeyCount) return {};
    return keyRows[key].label;
}

// The match is exact and against names, not labels: "PageUp" is found, "Page Up" is not.
std::optional<sf::Keyboard::Key> keyNamed(std::string_view name) {
    for (const KeyRow& row : keyRows)
        if (row.name == name) return row.key;
    return std::nullopt;
}

// There is no range check here or in padButtonLabel, so the button must be one of the enum's
// values.
std::string_view padButtonName(PadButton button) { return padButtonRows[static_cast<int>(button)].name; }
std::string_view padButtonLabel(PadButton button) { return padButtonRows[static_cast<int>(button)].label; }

// Case matters, because the names are in small letters: "lb" gives the left shoulder, "LB" gives
// nothing.
std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (int i = 0; i < padButtonCount; ++i)
        if (padButtonRows[i].name == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

// Every vendor but Sony, an unknown one included, falls back to the Xbox layout.
PadFamily padFamilyOf(unsigned vendorId) {
    return vendorId == sonyVendorId ? PadFamily::PlayStation : PadFamily::Xbox;
}

PadMapping defaultPadMapping(JoystickDriver driver, PadFamily family) {
    // A fresh entry reads as raw button 0, so all twelve places have to be filled below. One left
    // out would claim the same input as another button.
    PadMapping mapping{};
    // A, B, X, Y: the bottom, right, left and top face buttons.
    std::array<int, 4> faces{0, 1, 2, 3};
    // Each place holds the raw number for A, B, X and Y in turn. On Linux a PlayStation pad
    // numbers triangle 2 and square 3, so X, the left button, takes 3 and Y takes 2. On Windows
    // square comes first, so A, the cross, takes 1 and X takes 0.
    if (family == PadFamily::PlayStation)
        faces = driver == JoystickDriver::Linux ? std::array<int, 4>{0, 1, 3, 2} : std::array<int, 4>{1, 2, 0, 3};
    const bool playStation = family == PadFamily::PlayStation;
    mapping[static_cast<int>(PadButton::A)] = button(faces[0]);
    mapping[static_cast<int>(PadButton::B)] = button(faces[1]);
    mapping[static_cast<int>(PadButton::X)] = button(faces[2]);
    mapping[static_cast<int>(PadButton::Y)] = button(faces[3]);
    mapping[static_cast<int>(PadButton::LeftShoulder)] = button(4);
    mapping[static_cast<int>(PadButton::RightShoulder)] = button(5);
    // A PlayStation pad's raw buttons 6 and 7 are left without a game button, as Back and Start
    // sit at 8 and 9 there.
    mapping[static_cast<int>(PadButton::Back)] = button(playStation ? 8 : 6);
    mapping[static_cast<int>(PadButton::Start)] = button(playStation ? 9 : 7);
    putCross(mapping, driver);
    return mapping;
}

// If two buttons held the same input, the earlier one in the enum would win. mapPadInput refuses
// to create such a pair.
std::optional<PadButton> padButtonOf(const PadMapping& mapping, const PadInput& input) {
    for (int i = 0; i < padButtonCount; ++i)
        if (mapping[i] == input) return static_cast<PadButton>(i);
    return std::nullopt;
}

// padMapping stays empty, which is what lets padMappingFor choose a default for each pad.
Controls defaultControls() {
    Controls controls;
    for (int i = 0; i < actionCount; ++i) {
        controls.keys[i] = actionRows[i].keys;
        controls.pad[i] = actionRows[i].pad;
    }
    return controls;
}

PadMapping padMappingFor(const Controls& controls, JoystickDriver driver, unsigned vendorId) {
    // The player's mapping is a single one for all pads: once it is set, driver and vendor no
    // longer matter.
    if (controls.padMapping) return *controls.padMapping;
    return defaultPadMapping(driver, padFamilyOf(vendorId));
}

bool keyDoes(const Controls& controls, Action action, sf::Keyboard::Key key) {
    // SFML reports keys it does not know as Unknown, the same value as an empty slot. Without this
    // test such a key would set off every action that has only one key.
    if (key == noKey) return false;
    const auto& keys = controls.keys[actionIndex(action)];
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool padButtonDoes(const Controls& controls, Action action, PadButton button) {
    // An action without a pad button holds an empty optional, which equals no button, so it is
    // never set off.
    return controls.pad[actionIndex(action)] == button;
}

// Goes through the table once, looking first at an action's own two keys and then at each later
// action, keys before pad buttons. The first of a reported pair is therefore always the earlier in
// the table, whichever of them the player changed; bindKey and bindPadButton rely on that when
// they put the pair in order.
std::optional<Clash> findClash(const Controls& controls) {
    for (int first = 0; first < actionCount; ++first) {
        const auto& keys = controls.keys[first];
        // Two empty slots are equal too, but an action without keys is no clash.
        if (keys[0] != noKey && keys[0] == keys[1])
            return Clash{actionRows[first].action, actionRows[first].action, keys[0], std::nullopt};
        for (int second = first + 1; second < actionCount; ++second) {
            if (!inContextTogether(actionRows[first], actionRows[second])) continue;
            if (const std::optional<Clash> clash = clashOfKeys(controls, first, second)) return clash;
            // Two empty optionals compare equal, so the first must be known to hold a button
            // before the comparison means anything.
            if (controls.pad[first] && controls.pad[first] == controls.pad[second])
                return Clash{actionRows[first].action, actionRows[second].action, std::nullopt, controls.pad[first]};
        }
    }
    return std::nullopt;
}

std::string clashMessage(const Clash& clash) {
    // findClash fills in either the key or the pad button, so the fallback to A only serves a
    // clash made with neither. The sentence names the clash's first action, which must be the one
    // already holding the input.
    const std::string_view input = clash.key ? keyLabel(*clash.key) : padButtonLabel(clash.pad.value_or(PadButton::A));
    const std::string_view action = actionRows[actionIndex(clash.first)].label;
    return std::string(input) + " is already used for " + std::string(action);
}

// The old first key is lost and the second is kept. With the default Pause on P and Space, binding
// Space first makes it Space and an empty slot; without that clearing, findClash would refuse the
// action for having one key twice.
std::optional<Clash> bindKey(Controls& controls, Action action, sf::Keyboard::Key key) {
    Controls changed = controls;
    auto& keys = changed.keys[actionIndex(action)];
    keys[0] = key;
    // The second key, pressed as the first, is no longer needed twice.
    if (keys[1] == key) keys[1] = noKey;
    // The whole table is checked, not just this action. From the defaults, binding Speed to N
    // finds Speed and Next wave in table order; the swap below puts Next wave first, so the
    // message says "N is already used for Next wave". Binding Next wave to F finds Speed first and
    // needs no swap.
    if (std::optional<Clash> clash = findClash(changed)) {
        // The message names the action that holds the key already.
        if (clash->first == action) std::swap(clash->first, clash->second);
        return clash;
    }
    controls = changed;
    return std::nullopt;
}

// An action has one pad button, so the new one simply replaces the old. From the defaults, giving
// Y to Next wave is refused because Speed has it in battle too.
std::optional<Clash> bindPadButton(Controls& controls, Action action, PadButton button) {
    Controls changed = controls;
    changed.pad[actionIndex(action)] = button;
    if (std::optional<Clash> clash = findClash(changed)) {
        if (clash->first == action) std::swap(clash->first, clash->second);
        return clash;
    }
    controls = changed;
    return std::nullopt;
}

bool mapPadInput(Controls& controls, JoystickDriver driver, unsigned vendorId, PadButton button,
                 const PadInput& input) {
    // Starts from the mapping in force, so the player's first change copies the rest of this pad's
    // default layout along with it.
    PadMapping mapping = padMappingFor(controls, driver, vendorId);
    const std::optional<PadButton> holder = padButtonOf(mapping, input);
    // Pressing the input a button already has is accepted. With the Xbox defaults, giving raw
    // button 0 to X is refused, since A holds it; giving it raw button 9, which nothing holds,
    // works and leaves raw button 2 without a game button.
    if (holder && *holder != button) return false;
    mapping[static_cast<int>(button)] = input;
    controls.padMapping = mapping;
    return true;
}
