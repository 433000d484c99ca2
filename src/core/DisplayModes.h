#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <vector>

// Which window sizes the display can give: pure choices over the lists SFML reports.

// The full-screen size for a requested one: itself when the display has such a
// full-screen mode, the desktop's size otherwise (a 1366 x 768 laptop asked for
// 1920 x 1080 gets 1366 x 768, not a mode SFML would pick on its own).
sf::Vector2u fullScreenSize(sf::Vector2u requested, const std::vector<sf::VideoMode>& modes,
                            const sf::VideoMode& desktop);

// The full-screen sizes the options offer: each size of the display's modes
// once, largest first.
std::vector<sf::Vector2u> fullScreenSizes(const std::vector<sf::VideoMode>& modes);

// The window sizes the options offer: the common sizes that fit on the
// desktop, smallest first.
std::vector<sf::Vector2u> windowSizes(const sf::VideoMode& desktop);
