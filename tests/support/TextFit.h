#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "render/AssetManager.h"
#include "render/DrawList.h"

// What a screen's texts look like on the window, for the tests that check that
// every text fits in every language at every window size.
struct ShownText {
    std::string text;
    float x = 0;
    float y = 0;
    sf::FloatRect area;
};

// Each text command of the list with the area its letters cover, measured in
// the faces the assets hold (the language's).
inline std::vector<ShownText> shownTexts(const DrawList& list, AssetManager& assets) {
    std::vector<ShownText> shown;
    for (const DrawCommand& command : list.commands) {
        if (command.kind != DrawCommand::Text || command.name.empty()) continue;
        const sf::Text laidOut = placedText(assets, static_cast<int>(command.x), static_cast<int>(command.y),
                                            command.name, command.size, command.color, command.centred, command.font);
        shown.push_back({command.name, command.x, command.y, laidOut.getGlobalBounds()});
    }
    return shown;
}

// Every way the list's texts fail to fit a window of this size, one a line:
// a text reaching out of the window, and (with `apart`) two texts whose letters
// overlap. Two texts placed at the same point are one line and its highlight
// drawn over it. Empty when everything fits.
inline std::string textsThatDoNotFit(const DrawList& list, AssetManager& assets, int width, int height,
                                     bool apart = true) {
    const std::vector<ShownText> shown = shownTexts(list, assets);
    std::ostringstream problems;
    for (const ShownText& text : shown) {
        const sf::FloatRect& a = text.area;
        if (a.left < 0 || a.top < 0 || a.left + a.width > width || a.top + a.height > height)
            problems << "out of the window: \"" << text.text << "\" at " << a.left << ',' << a.top << " size "
                     << a.width << 'x' << a.height << '\n';
    }
    if (!apart) return problems.str();
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].x == shown[j].x && shown[i].y == shown[j].y) continue;
            if (shown[i].area.intersects(shown[j].area))
                problems << "overlapping: \"" << shown[i].text << "\" and \"" << shown[j].text << "\"\n";
        }
    return problems.str();
}
