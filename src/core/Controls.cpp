#include "core/Controls.h"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>

namespace {

struct KeyRow {
    sf::Keyboard::Key key;
    std::string_view name;
    std::string_view label;
};

// Every key SFML 2.5 knows, in the order of its enum.
constexpr KeyRow keyRows[] = {
    {sf::Keyboard::A, "A", "A"},
    {sf::Keyboard::B, "B", "B"},
    {sf::Keyboard::C, "C", "C"},
    {sf::Keyboard::D, "D", "D"},
    {sf::Keyboard::E, "E", "E"},
    {sf::Keyboard::F, "F", "F"},
    {sf::Keyboard::G, "G", "G"},
    {sf::Keyboard::H, "H", "H"},
    {sf::Keyboard::I, "I", "I"},
    {sf::Keyboard::J, "J", "J"},
    {sf::Keyboard::K, "K", "K"},
    {sf::Keyboard::L, "L", "L"},
    {sf::Keyboard::M, "M", "M"},
    {sf::Keyboard::N, "N", "N"},
    {sf::Keyboard::O, "O", "O"},
    {sf::Keyboard::P, "P", "P"},
    {sf::Keyboard::Q, "Q", "Q"},
    {sf::Keyboard::R, "R", "R"},
    {sf::Keyboard::S, "S", "S"},
    {sf::Keyboard::T, "T", "T"},
    {sf::Keyboard::U, "U", "U"},
    {sf::Keyboard::V, "V", "V"},
    {sf::Keyboard::W, "W", "W"},
    {sf::Keyboard::X, "X", "X"},
    {sf::Keyboard::Y, "Y", "Y"},
    {sf::Keyboard::Z, "Z", "Z"},
    {sf::Keyboard::Num0, "Num0", "0"},
    {sf::Keyboard::Num1, "Num1", "1"},
    {sf::Keyboard::Num2, "Num2", "2"},
    {sf::Keyboard::Num3, "Num3", "3"},
    {sf::Keyboard::Num4, "Num4", "4"},
    {sf::Keyboard::Num5, "Num5", "5"},
    {sf::Keyboard::Num6, "Num6", "6"},
    {sf::Keyboard::Num7, "Num7", "7"},
    {sf::Keyboard::Num8, "Num8", "8"},
    {sf::Keyboard::Num9, "Num9", "9"},
    {sf::Keyboard::Escape, "Escape", "Escape"},
    {sf::Keyboard::LControl, "LControl", "Left Ctrl"},
    {sf::Keyboard::LShift, "LShift", "Left Shift"},
    {sf::Keyboard::LAlt, "LAlt", "Left Alt"},
    {sf::Keyboard::LSystem, "LSystem", "Left System"},
    {sf::Keyboard::RControl, "RControl", "Right Ctrl"},
    {sf::Keyboard::RShift, "RShift", "Right Shift"},
    {sf::Keyboard::RAlt, "RAlt", "Right Alt"},
    {sf::Keyboard::RSystem, "RSystem", "Right System"},
    {sf::Keyboard::Menu, "Menu", "Menu"},
    {sf::Keyboard::LBracket, "LBracket", "["},
    {sf::Keyboard::RBracket, "RBracket", "]"},
    {sf::Keyboard::Semicolon, "Semicolon", ";"},
    {sf::Keyboard::Comma, "Comma", ","},
    {sf::Keyboard::Period, "Period", "."},
    {sf::Keyboard::Quote, "Quote", "'"},
    {sf::Keyboard::Slash, "Slash", "/"},
    {sf::Keyboard::Backslash, "Backslash", "\\"},
    {sf::Keyboard::Tilde, "Tilde", "~"},
    {sf::Keyboard::Equal, "Equal", "="},
    {sf::Keyboard::Hyphen, "Hyphen", "-"},
    {sf::Keyboard::Space, "Space", "Space"},
    {sf::Keyboard::Enter, "Enter", "Enter"},
    {sf::Keyboard::Backspace, "Backspace", "Backspace"},
    {sf::Keyboard::Tab, "Tab", "Tab"},
    {sf::Keyboard::PageUp, "PageUp", "Page Up"},
    {sf::Keyboard::PageDown, "PageDown", "Page Down"},
    {sf::Keyboard::End, "End", "End"},
    {sf::Keyboard::Home, "Home", "Home"},
    {sf::Keyboard::Insert, "Insert", "Insert"},
    {sf::Keyboard::Delete, "Delete", "Delete"},
    {sf::Keyboard::Add, "Add", "Numpad +"},
    {sf::Keyboard::Subtract, "Subtract", "Numpad -"},
    {sf::Keyboard::Multiply, "Multiply", "Numpad *"},
    {sf::Keyboard::Divide, "Divide", "Numpad /"},
    {sf::Keyboard::Left, "Left", "Left"},
    {sf::Keyboard::Right, "Right", "Right"},
    {sf::Keyboard::Up, "Up", "Up"},
    {sf::Keyboard::Down, "Down", "Down"},
    {sf::Keyboard::Numpad0, "Numpad0", "Numpad 0"},
    {sf::Keyboard::Numpad1, "Numpad1", "Numpad 1"},
    {sf::Keyboard::Numpad2, "Numpad2", "Numpad 2"},
    {sf::Keyboard::Numpad3, "Numpad3", "Numpad 3"},
    {sf::Keyboard::Numpad4, "Numpad4", "Numpad 4"},
    {sf::Keyboard::Numpad5, "Numpad5", "Numpad 5"},
    {sf::Keyboard::Numpad6, "Numpad6", "Numpad 6"},
    {sf::Keyboard::Numpad7, "Numpad7", "Numpad 7"},
    {sf::Keyboard::Numpad8, "Numpad8", "Numpad 8"},
    {sf::Keyboard::Numpad9, "Numpad9", "Numpad 9"},
    {sf::Keyboard::F1, "F1", "F1"},
    {sf::Keyboard::F2, "F2", "F2"},
    {sf::Keyboard::F3, "F3", "F3"},
    {sf::Keyboard::F4, "F4", "F4"},
    {sf::Keyboard::F5, "F5", "F5"},
    {sf::Keyboard::F6, "F6", "F6"},
    {sf::Keyboard::F7, "F7", "F7"},
    {sf::Keyboard::F8, "F8", "F8"},
    {sf::Keyboard::F9, "F9", "F9"},
    {sf::Keyboard::F10, "F10", "F10"},
    {sf::Keyboard::F11, "F11", "F11"},
    {sf::Keyboard::F12, "F12", "F12"},
    {sf::Keyboard::F13, "F13", "F13"},
    {sf::Keyboard::F14, "F14", "F14"},
    {sf::Keyboard::F15, "F15", "F15"},
    {sf::Keyboard::Pause, "Pause", "Pause"},
};
static_assert(std::size(keyRows) == sf::Keyboard::KeyCount, "a name for every key");

constexpr bool keyRowsFollowTheEnum() {
    for (std::size_t i = 0; i < std::size(keyRows); ++i)
        if (keyRows[i].key != static_cast<sf::Keyboard::Key>(i)) return false;
    return true;
}
static_assert(keyRowsFollowTheEnum(), "keyRows lists every key once, in the order of the enum");

struct PadButtonRow {
    std::string_view name;
    std::string_view label;
};

// In PadButton's order.
constexpr PadButtonRow padButtonRows[padButtonCount] = {
    {"a", "A"},         {"b", "B"},         {"x", "X"},     {"y", "Y"},       {"lb", "LB"},     {"rb", "RB"},
    {"back", "Back"},   {"start", "Start"}, {"up", "Up"},   {"down", "Down"}, {"left", "Left"}, {"right", "Right"},
};

PadInput button(int number) { return {PadInput::Kind::Button, number}; }
PadInput plus(sf::Joystick::Axis axis) { return {PadInput::Kind::AxisPlus, axis}; }
PadInput minus(sf::Joystick::Axis axis) { return {PadInput::Kind::AxisMinus, axis}; }

// The cross on the hat: up is PovY's minus end on Linux, its plus end on Windows.
void putCross(PadMapping& mapping, JoystickDriver driver) {
    const bool upIsMinus = driver == JoystickDriver::Linux;
    mapping[static_cast<int>(PadButton::Up)] = upIsMinus ? minus(sf::Joystick::PovY) : plus(sf::Joystick::PovY);
    mapping[static_cast<int>(PadButton::Down)] = upIsMinus ? plus(sf::Joystick::PovY) : minus(sf::Joystick::PovY);
    mapping[static_cast<int>(PadButton::Left)] = minus(sf::Joystick::PovX);
    mapping[static_cast<int>(PadButton::Right)] = plus(sf::Joystick::PovX);
}

bool inContextTogether(const ActionRow& a, const ActionRow& b) { return (a.contexts & b.contexts) != 0; }

std::optional<Clash> clashOfKeys(const Controls& controls, int first, int second) {
    for (const sf::Keyboard::Key key : controls.keys[first]) {
        if (key == noKey) continue;
        for (const sf::Keyboard::Key other : controls.keys[second])
            if (other == key) return Clash{actionRows[first].action, actionRows[second].action, key, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

std::string_view keyName(sf::Keyboard::Key key) {
    if (key < 0 || key >= sf::Keyboard::KeyCount) return {};
    return keyRows[key].name;
}

std::string_view keyLabel(sf::Keyboard::Key key) {
    if (key < 0 || key >= sf::Keyboard::KeyCount) return {};
    return keyRows[key].label;
}

std::optional<sf::Keyboard::Key> keyNamed(std::string_view name) {
    for (const KeyRow& row : keyRows)
        if (row.name == name) return row.key;
    return std::nullopt;
}

std::string_view padButtonName(PadButton button) { return padButtonRows[static_cast<int>(button)].name; }
std::string_view padButtonLabel(PadButton button) { return padButtonRows[static_cast<int>(button)].label; }

std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (int i = 0; i < padButtonCount; ++i)
        if (padButtonRows[i].name == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

PadFamily padFamilyOf(unsigned vendorId) {
    return vendorId == sonyVendorId ? PadFamily::PlayStation : PadFamily::Xbox;
}

PadMapping defaultPadMapping(JoystickDriver driver, PadFamily family) {
    PadMapping mapping{};
    // A, B, X, Y: the bottom, right, left and top face buttons.
    std::array<int, 4> faces{0, 1, 2, 3};
    if (family == PadFamily::PlayStation)
        faces = driver == JoystickDriver::Linux ? std::array<int, 4>{0, 1, 3, 2} : std::array<int, 4>{1, 2, 0, 3};
    const bool playStation = family == PadFamily::PlayStation;
    mapping[static_cast<int>(PadButton::A)] = button(faces[0]);
    mapping[static_cast<int>(PadButton::B)] = button(faces[1]);
    mapping[static_cast<int>(PadButton::X)] = button(faces[2]);
    mapping[static_cast<int>(PadButton::Y)] = button(faces[3]);
    mapping[static_cast<int>(PadButton::LeftShoulder)] = button(4);
    mapping[static_cast<int>(PadButton::RightShoulder)] = button(5);
    mapping[static_cast<int>(PadButton::Back)] = button(playStation ? 8 : 6);
    mapping[static_cast<int>(PadButton::Start)] = button(playStation ? 9 : 7);
    putCross(mapping, driver);
    return mapping;
}

std::optional<PadButton> padButtonOf(const PadMapping& mapping, const PadInput& input) {
    for (int i = 0; i < padButtonCount; ++i)
        if (mapping[i] == input) return static_cast<PadButton>(i);
    return std::nullopt;
}

Controls defaultControls() {
    Controls controls;
    for (int i = 0; i < actionCount; ++i) {
        controls.keys[i] = actionRows[i].keys;
        controls.pad[i] = actionRows[i].pad;
    }
    return controls;
}

PadMapping padMappingFor(const Controls& controls, JoystickDriver driver, unsigned vendorId) {
    if (controls.padMapping) return *controls.padMapping;
    return defaultPadMapping(driver, padFamilyOf(vendorId));
}

bool keyDoes(const Controls& controls, Action action, sf::Keyboard::Key key) {
    if (key == noKey) return false;
    const auto& keys = controls.keys[actionIndex(action)];
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool padButtonDoes(const Controls& controls, Action action, PadButton button) {
    return controls.pad[actionIndex(action)] == button;
}

std::optional<Clash> findClash(const Controls& controls) {
    for (int first = 0; first < actionCount; ++first) {
        const auto& keys = controls.keys[first];
        if (keys[0] != noKey && keys[0] == keys[1])
            return Clash{actionRows[first].action, actionRows[first].action, keys[0], std::nullopt};
        for (int second = first + 1; second < actionCount; ++second) {
            if (!inContextTogether(actionRows[first], actionRows[second])) continue;
            if (const std::optional<Clash> clash = clashOfKeys(controls, first, second)) return clash;
            if (controls.pad[first] && controls.pad[first] == controls.pad[second])
                return Clash{actionRows[first].action, actionRows[second].action, std::nullopt, controls.pad[first]};
        }
    }
    return std::nullopt;
}

std::string clashMessage(const Clash& clash) {
    const std::string_view input = clash.key ? keyLabel(*clash.key) : padButtonLabel(clash.pad.value_or(PadButton::A));
    const std::string_view action = actionRows[actionIndex(clash.first)].label;
    return std::string(input) + " is already used for " + std::string(action);
}

std::optional<Clash> bindKey(Controls& controls, Action action, sf::Keyboard::Key key) {
    Controls changed = controls;
    auto& keys = changed.keys[actionIndex(action)];
    keys[0] = key;
    // The second key, pressed as the first, is no longer needed twice.
    if (keys[1] == key) keys[1] = noKey;
    if (std::optional<Clash> clash = findClash(changed)) {
        // The message names the action that holds the key already.
        if (clash->first == action) std::swap(clash->first, clash->second);
        return clash;
    }
    controls = changed;
    return std::nullopt;
}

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
    PadMapping mapping = padMappingFor(controls, driver, vendorId);
    const std::optional<PadButton> holder = padButtonOf(mapping, input);
    if (holder && *holder != button) return false;
    mapping[static_cast<int>(button)] = input;
    controls.padMapping = mapping;
    return true;
}
