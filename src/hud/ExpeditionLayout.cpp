#include "hud/ExpeditionLayout.h"

#include <cstdio>

#include "save/Progress.h"

namespace {

constexpr int islandsPerRow = expeditionIslandCount / 2;

}  // namespace

sf::Vector2f ExpeditionMapLayout::islandCentre(int island) const {
    const int row = island / islandsPerRow;
    // The snake: the second row runs back from right to left.
    const int column = row == 0 ? island : expeditionIslandCount - 1 - island;
    const float spacing = static_cast<float>(windowWidth) / (islandsPerRow + 1);
    const int pitch = grid.textSize + grid.lineGap;
    const float top = static_cast<float>(grid.lineTop(row == 0 ? -1 : 1)) + static_cast<float>(row * pitch) / 2;
    return {spacing * static_cast<float>(column + 1), top};
}

sf::FloatRect ExpeditionMapLayout::islandArea(int island) const {
    const sf::Vector2f centre = islandCentre(island);
    const float width = islandWidth * pictureScale * scale;
    const float height = islandHeight * pictureScale * scale;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

sf::Vector2f ExpeditionMapLayout::starsCorner(int island) const {
    const sf::FloatRect area = islandArea(island);
    const float width = (mostStars * starSize + (mostStars - 1) * starGap) * scale;
    return {area.left + area.width / 2 - width / 2, area.top + area.height + 2 * scale};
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
