/*
 * Works out where the expedition map's islands and stars lie in the window, and the lines and
 * labels of the end screen's actions. The other positions start from an island's foot, which is
 * kept as shares of the window and so follows its size.
 */
#include "hud/ExpeditionLayout.h"

#include <cstdio>

#include "save/Progress.h"

namespace {

// The route's bends: each island's foot as a share of the window's width, and
// of the route's height from its top (0) to its bottom (1).
constexpr float routeSpots[expeditionIslandCount][2] = {
    {0.083f, 1.00f}, {0.188f, 0.70f}, {0.302f, 0.96f}, {0.406f, 0.59f}, {0.510f, 0.93f},
    {0.615f, 0.52f}, {0.719f, 0.85f}, {0.813f, 0.41f}, {0.917f, 0.74f}, {0.906f, 0.00f},
};

}  // namespace

// The index is not checked and must lie from 0 to expeditionIslandCount - 1. A height share of 0
// gives routeTop and 1 gives routeBottom.
sf::Vector2f ExpeditionMapLayout::islandCentre(int island) const {
    const float* spot = routeSpots[island];
    const float height = static_cast<float>(windowHeight);
    return {spot[0] * static_cast<float>(windowWidth),
            (routeTop + spot[1] * (routeBottom - routeTop)) * height};
}

sf::FloatRect ExpeditionMapLayout::islandArea(int island) const {
    const sf::Vector2f foot = islandCentre(island);
    return {foot.x - footX * scale, foot.y - footY * scale, islandWidth * scale, islandHeight * scale};
}

sf::Vector2f ExpeditionMapLayout::starsCorner(int island) const {
    const sf::Vector2f foot = islandCentre(island);
    return {foot.x + starsLeft * scale, foot.y + starsTop * scale};
}

std::optional<int> islandOfId(int id) {
    const int island = id - firstMapIslandId;
    if (island < 0 || island >= expeditionIslandCount) return std::nullopt;
    return island;
}

// Continue comes first after a win and Retry after a loss; another id gets the second line.
int endActionLine(bool won, int id) {
    const int first = won ? hudId::toMap : hudId::retryIsland;
    return id == first ? firstEndActionLine : firstEndActionLine + 1;
}

std::string endActionLabel(bool won, int id) {
    if (id == hudId::retryIsland) return "Retry";
    return won ? "Continue" : "Map";
}

std::string minutesAndSeconds(double seconds) {
    // Fractions are cut off and negative times become 0: 125.9 gives "2:05". Hours stay in the
    // minutes, so 3600 gives "60:00".
    const long long whole = seconds < 0 ? 0 : static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
