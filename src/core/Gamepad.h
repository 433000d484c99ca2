#pragma once

#include <SFML/Window/Event.hpp>
#include <array>
#include <functional>
#include <vector>

#include "core/Controls.h"

// The pad the player holds, as the game reads it from SFML's joystick events:
// its raw buttons and axes turned, through its mapping, into the game's pad
// buttons. An axis (the cross as PovX and PovY, or the left stick) counts as
// pressed past the dead zone; a direction held repeats, as a held key does.
class Gamepad {
public:
    // What a pad is, from its joystick number: its USB vendor id. The game asks
    // SFML (real devices); tests put a pad of their own in its place.
    std::function<unsigned(unsigned)> vendorOf;
    JoystickDriver driver = joystickDriver();
    Gamepad();

    // The game's pad buttons that went down with the event, in order; none for
    // any other event. The pad's mapping follows the controls.
    std::vector<PadButton> take(const sf::Event& event, const Controls& controls);
    // A frame of the player's time: the directions held long enough come again.
    std::vector<PadButton> advance(double frameTime);
    // True when the event says the pad in use was unplugged.
    bool unplugged(const sf::Event& event) const;
    bool held(PadButton button) const;

    // The first repeat of a held direction, then the next ones.
    static constexpr double firstRepeat = 0.35;
    static constexpr double nextRepeat = 0.12;

private:
    // A joystick event's pad: its mapping is fetched on its first event.
    void follow(unsigned joystick, const Controls& controls);
    // The button is held or let go by one of its sources; true when it just went down.
    bool set(PadButton button, int source, bool down);

    static constexpr int sources = 2;  // the mapped input, and the left stick
    std::array<std::array<bool, sources>, padButtonCount> down{};
    std::array<double, padButtonCount> heldFor{};
    std::array<double, padButtonCount> nextAt{};
    PadMapping mapping{};
    int joystick = -1;
};
