/*
 * Filters and orders lists of sizes without touching a window or keeping state. Full-screen sizes
 * come from the modes passed in, window sizes from a fixed table cut down to the desktop.
 */
#include "core/DisplayModes.h"

#include <algorithm>
#include <array>

namespace {

// Width decides first and height breaks ties: 1920 x 1200 comes before 1920 x 1080, and both
// before 1680 x 1050.
bool largerFirst(sf::Vector2u a, sf::Vector2u b) { return a.x != b.x ? a.x > b.x : a.y > b.y; }

// Window sizes players often choose, from an old monitor's to a 4K one's.
const std::array<sf::Vector2u, 11> commonSizes{{{800, 600},
                                                    {1024, 768},
                                                    {1280, 720},
                                                    {1280, 800},
                                                    {1366, 768},
                                                    {1440, 900},
                                                    {1600, 900},
                                                    {1680, 1050},
                                                    {1920, 1080},
                                                    {2560, 1440},
                                                    {3840, 2160}}};

}  // namespace

sf::Vector2u fullScreenSize(sf::Vector2u requested, const std::vector<sf::VideoMode>& modes,
                            const sf::VideoMode& desktop) {
    const bool offered = std::any_of(modes.begin(), modes.end(), [requested](const sf::VideoMode& mode) {
        return mode.width == requested.x && mode.height == requested.y;
    });
    return offered ? requested : sf::Vector2u(desktop.width, desktop.height);
}

std::vector<sf::Vector2u> fullScreenSizes(const std::vector<sf::VideoMode>& modes) {
    std::vector<sf::Vector2u> sizes;
    for (const sf::VideoMode& mode : modes) sizes.emplace_back(mode.width, mode.height);
    // Modes may share a size and differ in colour depth. Sorting puts equal sizes side by side,
    // which unique needs because it drops only neighbouring repeats.
    std::sort(sizes.begin(), sizes.end(), largerFirst);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

std::vector<sf::Vector2u> windowSizes(const sf::VideoMode& desktop) {
    std::vector<sf::Vector2u> sizes;
    // Both sides must fit, and the table's order is kept. A 1366 x 768 desktop gets 800 x 600,
    // 1024 x 768, 1280 x 720 and 1366 x 768, but not 1280 x 800.
    for (const sf::Vector2u size : commonSizes)
        if (size.x <= desktop.width && size.y <= desktop.height) sizes.push_back(size);
    return sizes;
}
