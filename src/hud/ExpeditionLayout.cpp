#include "hud/ExpeditionLayout.h"

#include <cstdio>

#include "save/Progress.h"

// The route bends at each island's spot on the map (its row in sim/ExpeditionIslands.cpp).
sf::Vector2f ExpeditionMapLayout::islandCentre(int island) const {
    const MapSpot spot = expeditionIslands()[static_cast<std::size_t>(island)].spot;
    const float height = static_cast<float>(windowHeight);
    return {spot.across * static_cast<float>(windowWidth),
            (routeTop + spot.down * (routeBottom - routeTop)) * height};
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

int endActionLine(bool won, int id) {
    const int first = won ? hudId::toMap : hudId::retryIsland;
    return id == first ? firstEndActionLine : firstEndActionLine + 1;
}

std::string endActionLabel(bool won, int id) {
    if (id == hudId::retryIsland) return "Retry";
    return won ? "Continue" : "Map";
}

std::string minutesAndSeconds(double seconds) {
    const long long whole = seconds < 0 ? 0 : static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
