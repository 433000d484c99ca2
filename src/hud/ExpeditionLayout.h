#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>

#include "hud/HudLayout.h"
#include "sim/Expedition.h"

// Where the expedition's map and an island's end put things, and their ids:
// values only, as HudLayout (the screens themselves: hud/ExpeditionScreens.h).

// The map: the islands on the sea in a snake of two rows, island 1 at the top
// left, 5 at the top right, 6 below it and 10 at the bottom left, a dotted
// path from each to the next; under each its stars. The island the pointer or
// the keyboard is on is named below the islands, with its story line and best
// time, and "Back" under them goes back to the new-game screen.
struct ExpeditionMapLayout {
    // Texture pixels of an island's picture, drawn at twice the game's scale.
    static constexpr float islandWidth = 32;
    static constexpr float islandHeight = 20;
    static constexpr float pictureScale = 2;
    // A star's picture, and the gap between two, in texture pixels at the game's scale.
    static constexpr float starSize = 9;
    static constexpr float starGap = 2;
    // The lines of the focused island's name, its story, and "Back".
    static constexpr int nameLine = 3;
    static constexpr int storyLine = 4;
    static constexpr int backLine = 5;

    MenuGrid grid;
    int windowWidth = 0;
    float scale = 1;

    // The centre of island `island` (0-based).
    sf::Vector2f islandCentre(int island) const;
    // What a click on the island hits: its picture.
    sf::FloatRect islandArea(int island) const;
    // The top left of the island's first star.
    sf::Vector2f starsCorner(int island) const;
};

// The map's islands' ids: clear of "Back" (hudId::leaveScreen).
constexpr int firstMapIslandId = 200;
constexpr int mapIslandId(int island) { return firstMapIslandId + island; }
std::optional<int> islandOfId(int id);

// The end screen's two actions: to the map ("Continue" after a win, "Map"
// after a loss) and "Retry". A win shows "Continue" first, a loss "Retry".
namespace hudId {
constexpr int toMap = 1;
constexpr int retryIsland = 2;
}  // namespace hudId
constexpr int firstEndActionLine = confirmLine;
// The line of an end screen's action.
int endActionLine(bool won, int id);
std::string endActionLabel(bool won, int id);

// "7:05": minutes and seconds of game time.
std::string minutesAndSeconds(double seconds);
