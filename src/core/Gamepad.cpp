/*
 * Reads joystick events into presses of the game's pad buttons and turns held directions into
 * repeats. take picks the pad with follow, then passes each mapped button, axis or stick position
 * to set, which reports only the moment a button goes down; advance later adds up the frame time
 * of the directions that set left held. Each button is tracked per source, so the cross and the
 * left stick can hold the same direction without disturbing each other.
 */
#include "core/Gamepad.h"

#include <SFML/Window/Joystick.hpp>
#include <algorithm>

namespace {

constexpr int mappedSource = 0;
constexpr int stickSource = 1;

bool isDirection(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

bool isJoystickEvent(const sf::Event& event) {
    return event.type == sf::Event::JoystickButtonPressed || event.type == sf::Event::JoystickButtonReleased ||
           event.type == sf::Event::JoystickMoved || event.type == sf::Event::JoystickConnected ||
           event.type == sf::Event::JoystickDisconnected;
}

unsigned joystickOf(const sf::Event& event) {
    switch (event.type) {
        case sf::Event::JoystickButtonPressed:
        case sf::Event::JoystickButtonReleased: return event.joystickButton.joystickId;
        case sf::Event::JoystickMoved: return event.joystickMove.joystickId;
        default: return event.joystickConnect.joystickId;
    }
}

}  // namespace

Gamepad::Gamepad()
    : vendorOf([](unsigned joystick) { return sf::Joystick::getIdentification(joystick).vendorId; }) {}

void Gamepad::follow(unsigned id, const Controls& controls) {
    // The mapping is fetched again on each event followed, so changed controls count from the next
    // one. The held buttons are cleared only when another pad takes over, as its release events
    // would not match them.
    mapping = padMappingFor(controls, driver, vendorOf(id));
    if (joystick != static_cast<int>(id)) {
        down = {};
        joystick = static_cast<int>(id);
    }
}

bool Gamepad::set(PadButton button, int source, bool isDown) {
    const int i = static_cast<int>(button);
    // Read before the write, since only the change from no source to at least one is a press. With
    // the cross already holding Left, pushing the stick left returns false, and letting go of one
    // of them keeps Left held.
    const bool was = held(button);
    down[i][source] = isDown;
    if (!was && held(button)) {
        heldFor[i] = 0;
        nextAt[i] = firstRepeat;
        return true;
    }
    return false;
}

bool Gamepad::held(PadButton button) const {
    const auto& sourcesDown = down[static_cast<int>(button)];
    return std::any_of(sourcesDown.begin(), sourcesDown.end(), [](bool d) { return d; });
}

std::vector<PadButton> Gamepad::take(const sf::Event& event, const Controls& controls) {
    std::vector<PadButton> pressed;
    // A disconnect returns before follow, so unplugging some other pad does not make it the pad in
    // use.
    if (!isJoystickEvent(event) || event.type == sf::Event::JoystickDisconnected) return pressed;
    follow(joystickOf(event), controls);
    if (event.type == sf::Event::JoystickButtonPressed || event.type == sf::Event::JoystickButtonReleased) {
        const PadInput input{PadInput::Kind::Button, static_cast<int>(event.joystickButton.button)};
        if (const auto button = padButtonOf(mapping, input))
            if (set(*button, mappedSource, event.type == sf::Event::JoystickButtonPressed)) pressed.push_back(*button);
    }
    if (event.type == sf::Event::JoystickMoved) {
        const int axis = static_cast<int>(event.joystickMove.axis);
        const float position = event.joystickMove.position;
        // The cross, or whatever the mapping puts on an axis.
        for (int b = 0; b < padButtonCount; ++b) {
            const PadInput& input = mapping[b];
            if (input.kind == PadInput::Kind::Button || input.number != axis) continue;
            const bool isDown = input.kind == PadInput::Kind::AxisPlus ? position >= padAxisThreshold
                                                                         : position <= -padAxisThreshold;
            if (set(static_cast<PadButton>(b), mappedSource, isDown)) pressed.push_back(static_cast<PadButton>(b));
        }
        // The left stick moves as the cross does; down is its Y axis's plus end on every system.
        const auto stick = [&](PadButton minus, PadButton plus) {
            // Both ends are set on each move, so a stick swung straight from left to right lets go
            // of Left as it presses Right.
            if (set(minus, stickSource, position <= -padAxisThreshold)) pressed.push_back(minus);
            if (set(plus, stickSource, position >= padAxisThreshold)) pressed.push_back(plus);
        };
        if (axis == sf::Joystick::X) stick(PadButton::Left, PadButton::Right);
        if (axis == sf::Joystick::Y) stick(PadButton::Up, PadButton::Down);
    }
    return pressed;
}

std::vector<PadButton> Gamepad::advance(double frameTime) {
    std::vector<PadButton> repeated;
    for (int b = 0; b < padButtonCount; ++b) {
        const PadButton button = static_cast<PadButton>(b);
        if (!isDirection(button) || !held(button)) continue;
        heldFor[b] += frameTime;
        // A long frame can owe several repeats: held for 0.5 s at once, a direction comes at 0.35
        // and 0.47, and nextAt moves on to 0.59.
        while (heldFor[b] >= nextAt[b]) {
            repeated.push_back(button);
            nextAt[b] += nextRepeat;
        }
    }
    return repeated;
}

bool Gamepad::unplugged(const sf::Event& event) const {
    return event.type == sf::Event::JoystickDisconnected &&
           static_cast<int>(event.joystickConnect.joystickId) == joystick;
}
