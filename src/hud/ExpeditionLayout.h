#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>

#include "hud/HudLayout.h"
#include "sim/Expedition.h"

// Where the expedition's map and an island's end put things, and their ids:
// values only, as HudLayout (the screens themselves: hud/ExpeditionScreens.h).

// The map: the title at the top, then the islands on the open sea along a
// winding route from the bottom left (island 1) to the top right (10), a
// dotted path from each to the next, its number over each island and its stars
// under it. The island the pointer or the keyboard is on is named below the
// islands, with its story line and best time, and "Back" under them goes back
// to the new-game screen. Everything is in texture pixels at the game's scale.
struct ExpeditionMapLayout {
    // An island's picture; its foot's middle, where the route meets it, is
    // `footX`, `footY` from its top left corner.
    static constexpr float islandWidth = 64;
    static constexpr float islandHeight = 48;
    static constexpr float footX = 32;
    static constexpr float footY = 32;
    // A star's picture and the pitch from one to the next; the first star's
    // corner is starsLeft, starsTop from the island's foot.
    static constexpr float starSize = 11;
    static constexpr float starPitch = 12;
    static constexpr float starsLeft = -17;
    static constexpr float starsTop = 17;
    // A won island's two challenge badges either side of its number (clear of
    // the marks of the focused one, "> 10 <"), heroic left and iron right,
    // over the island's picture (under the stars the text
    // lines below the islands would cut them on a short window): each
    // badgeWidth wide, badgePitch apart, the first's corner badgesLeft,
    // badgesTop from the island's foot.
    static constexpr float badgeWidth = 11;
    static constexpr float badgeHeight = 10;
    static constexpr float badgePitch = 49;
    static constexpr float badgesLeft = -30;
    static constexpr float badgesTop = -47;
    // The island's number, centred this far above its foot.
    static constexpr float numberAbove = 46;
    // The title's top below the window's top.
    static constexpr float titleMargin = 16;
    // The islands' feet lie between these shares of the window's height.
    static constexpr float routeTop = 0.24f;
    static constexpr float routeBottom = 0.58f;
    // The lines of the focused island's name, its story, and "Back".
    static constexpr int nameLine = 3;
    static constexpr int storyLine = 4;
    static constexpr int backLine = 5;

    MenuGrid grid;
    int windowWidth = 0;
    float scale = 1;

    int windowHeight = 0;

    // The middle of island `island`'s foot (0-based), where the route meets it.
    sf::Vector2f islandCentre(int island) const;
    int titleTop() const { return static_cast<int>(titleMargin * scale); }
    // What a click on the island hits: its picture.
    sf::FloatRect islandArea(int island) const;
    // The top left of the island's first star.
    sf::Vector2f starsCorner(int island) const;
    // A challenge's badge under a won island (Heroic or Iron), what a click on it hits.
    sf::FloatRect badgeArea(int island, Challenge challenge) const;
};

// A challenge's badge not won yet is drawn this dark, on the map and the records.
inline const sf::Color badgeNotWonTint(60, 60, 84, 200);

// The challenges a won island offers, in the order of their badges and of the
// keyboard's walk (after the island played as it is).
inline constexpr Challenge mapChallenges[] = {Challenge::Heroic, Challenge::Iron};

// The map's islands' ids: clear of "Back" (hudId::leaveScreen).
constexpr int firstMapIslandId = 200;
constexpr int mapIslandId(int island) { return firstMapIslandId + island; }
std::optional<int> islandOfId(int id);
// A won island's challenge badges' ids, clear of the islands'.
constexpr int firstMapHeroicId = 220;
constexpr int firstMapIronId = 240;
constexpr int mapChallengeId(int island, Challenge challenge) {
    return (challenge == Challenge::Heroic ? firstMapHeroicId : firstMapIronId) + island;
}
// The island and challenge of a badge's id.
struct IslandChallenge {
    int island;
    Challenge challenge;
};
std::optional<IslandChallenge> challengeOfId(int id);

// The end screen's actions: to the map ("Continue" after a win, "Map"
// after a loss) and "Retry". A win shows "Continue" first, a loss "Retry".
// A win that may keep going shows "Keep going" under them, all three a line
// higher (the island's hearts and time then share a line), so that they and
// "Report" under them fit the window's bottom as three do.
namespace hudId {
constexpr int toMap = 1;
constexpr int retryIsland = 2;
// Clear of the end's "Report" (hudId::openReport, 3).
constexpr int keepGoing = 4;
}  // namespace hudId
constexpr int firstEndActionLine = confirmLine;
// The line of an end screen's action, with or without "Keep going" shown.
int endActionLine(bool won, int id, bool keepGoingShown = false);
std::string endActionLabel(bool won, int id);
// "Report" (hudId::openReport) stands under both, when the battle left a recording.
constexpr int endReportLine = firstEndActionLine + 2;

// "7:05": minutes and seconds of game time.
std::string minutesAndSeconds(double seconds);
