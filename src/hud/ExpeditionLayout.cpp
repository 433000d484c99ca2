/*
 * Computes where the map's islands and their names, stars, badges and boxes stand, and turns
 * element ids back into islands. What belongs to an island is placed from its foot, islandCentre:
 * the foot moves with the window's size, while the offsets from it grow with `scale`. The id
 * lookups give nullopt for ids outside their own range, and island numbers passed in must be
 * valid, as they index the table unchecked.
 */
#include "hud/ExpeditionLayout.h"

#include <algorithm>
#include <cstdio>

#include "render/Looks.h"
#include "save/Progress.h"

// The route bends at each island's spot on the map (its row in sim/ExpeditionIslands.cpp).
sf::Vector2f ExpeditionMapLayout::islandCentre(int island) const {
    const MapSpot spot = expeditionIslands()[static_cast<std::size_t>(island)].spot;
    const float height = static_cast<float>(windowHeight);
    // `down` runs between routeTop and routeBottom: 0.5 in a window 600 high gives (0.22 + 0.5 *
    // 0.38) * 600, about 246.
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

sf::Vector2f ExpeditionMapLayout::nameTop(int island) const {
    const sf::Vector2f foot = islandCentre(island);
    return {foot.x, foot.y - nameAbove * scale};
}

sf::FloatRect ExpeditionMapLayout::namePlate(const sf::FloatRect& letters) const {
    const float pad = namePadding * scale;
    return {letters.left - pad, letters.top - pad, letters.width + 2 * pad, letters.height + 2 * pad};
}

// Only the width is limited: in a window 800 wide at scale 2 the box is at most 768, centred from
// 16.
sf::FloatRect ExpeditionMapLayout::storyBox(const sf::FloatRect& lines) const {
    const float pad = storyPadding * scale;
    const float margin = storyMargin * scale;
    const float width = std::min(lines.width + 2 * pad, static_cast<float>(windowWidth) - 2 * margin);
    return {(static_cast<float>(windowWidth) - width) / 2, lines.top - pad, width, lines.height + 2 * pad};
}

sf::Vector2f ExpeditionMapLayout::compassCorner() const {
    const float from = (compassSize + compassInset) * scale;
    return {static_cast<float>(windowWidth) - from, static_cast<float>(windowHeight) - from};
}

// Counts the earlier islands of the same look, so a third one would get the first shape again.
int chartShapeOf(int island) {
    const ExpeditionIslands& islands = expeditionIslands();
    int before = 0;
    for (int other = 0; other < island; ++other)
        if (islands[static_cast<std::size_t>(other)].look == islands[static_cast<std::size_t>(island)].look) ++before;
    return before % 2;
}

std::string chartIslandPicture(int island, bool open, bool lit) {
    std::string picture = chartShapeOf(island) == 0 ? "map_island" : "map_island_2";
    if (!open)
        picture += "_locked";
    else if (lit)
        picture += "_lit";
    return lookPicture(expeditionIslands()[static_cast<std::size_t>(island)].look, picture);
}

sf::FloatRect ExpeditionMapLayout::badgeArea(int island, Challenge challenge) const {
    const sf::Vector2f foot = islandCentre(island);
    const float pitch = challenge == Challenge::Iron ? badgePitch : 0;
    return {foot.x + (badgesLeft + pitch) * scale, foot.y + badgesTop * scale, badgeWidth * scale, badgeHeight * scale};
}

// Each challenge has its own block of ids: 243 is 23 past the heroic block's start, beyond the
// islands, then 3 past the iron one's, so island 3, Iron. The blocks must not overlap, or the
// heroic one, tried first, would win.
std::optional<IslandChallenge> challengeOfId(int id) {
    for (const Challenge challenge : mapChallenges) {
        const int island = id - mapChallengeId(0, challenge);
        if (island >= 0 && island < expeditionIslandCount) return IslandChallenge{island, challenge};
    }
    return std::nullopt;
}

std::optional<int> islandOfId(int id) {
    const int island = id - firstMapIslandId;
    if (island < 0 || island >= expeditionIslandCount) return std::nullopt;
    return island;
}

// The action that leads, by win or loss, takes the top line and the other the next; "Keep going"
// comes third, with the top moved up by one.
int endActionLine(bool won, int id, bool keepGoingShown) {
    const int top = keepGoingShown ? firstEndActionLine - 1 : firstEndActionLine;
    if (id == hudId::keepGoing) return top + 2;
    const int first = won ? hudId::toMap : hudId::retryIsland;
    return id == first ? top : top + 1;
}

std::string endActionLabel(bool won, int id) {
    if (id == hudId::retryIsland) return "Retry";
    if (id == hudId::keepGoing) return "Keep going";
    return won ? "Continue" : "Map";
}

// Fractions are cut and negative times read "0:00": 425.9 becomes 425, then 7 and 5, shown as
// "7:05".
std::string minutesAndSeconds(double seconds) {
    const long long whole = seconds < 0 ? 0 : static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}
