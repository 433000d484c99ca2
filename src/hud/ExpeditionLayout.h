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

// The map, a sea chart: the title at the top, then the islands on the open sea
// along a winding route from the bottom left (island 1) to the top right (10),
// a dotted path from each to the next, each island in its look and shape, its
// number and name over it on a plate of its own and its stars under it; faint
// lines of the chart's grid, a frame and a compass rose. The island the pointer
// or the keyboard is on has its name, best time and story line in a box of its
// own below the islands, and "Back" under the box goes back to the new-game
// screen. Everything is in texture pixels at the game's scale.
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
    // The island's number and name: its line's top this far above its foot, centred on it.
    static constexpr float nameAbove = 44;
    // The dark plate under an island's name, this far round the letters.
    static constexpr float namePadding = 2;
    // A won island's two challenge badges either side of its stars, heroic
    // left and iron right (over the island the name's plate stands, under the
    // stars the lines below the islands would cut them on a short window):
    // each badgeWidth wide, badgePitch apart, the first's corner badgesLeft,
    // badgesTop from the island's foot.
    static constexpr float badgeWidth = 11;
    static constexpr float badgeHeight = 10;
    static constexpr float badgePitch = 51;
    static constexpr float badgesLeft = -31;
    static constexpr float badgesTop = starsTop;
    // The title's top below the window's top.
    static constexpr float titleMargin = 16;
    // The islands' feet lie between these shares of the window's height.
    static constexpr float routeTop = 0.22f;
    static constexpr float routeBottom = 0.60f;
    // The lines of the focused island's name and its story, in the story box,
    // and of "Back" under it.
    static constexpr int nameLine = 5;
    static constexpr int storyLine = 6;
    static constexpr int backLine = 8;
    // The story box: this far round its lines, and never nearer the window's sides than its margin.
    static constexpr float storyPadding = 6;
    static constexpr float storyMargin = 8;
    // The chart's frame this far in from the window's edges, its grid's lines
    // this far apart, and the compass rose (41 x 41) this far in from the bottom right corner.
    static constexpr float frameInset = 6;
    static constexpr float gridPitch = 160;
    static constexpr float compassSize = 41;
    static constexpr float compassInset = 16;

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
    // The middle of the top of island `island`'s name line.
    sf::Vector2f nameTop(int island) const;
    // The plate round letters that cover `letters` in the window.
    sf::FloatRect namePlate(const sf::FloatRect& letters) const;
    // The story box round lines that cover `lines` in the window, kept
    // `storyMargin` in from the window's sides.
    sf::FloatRect storyBox(const sf::FloatRect& lines) const;
    sf::Vector2f compassCorner() const;
    // A challenge's badge beside a won island's stars (Heroic or Iron), what a click on it hits.
    sf::FloatRect badgeArea(int island, Challenge challenge) const;
};

// Which of its look's two chart shapes island `island` has: the first island
// of a look the first, the next one the second.
int chartShapeOf(int island);
// The island's picture on the chart, in its look and shape: "marsh/map_island_2_lit".
std::string chartIslandPicture(int island, bool open, bool lit);

// The chart's colours. Its texts stand on dark plates, so that they read on
// the lightest water: an island's name (white, or grey when locked) on its
// plate, the focused island's story (a lighter grey than the menus') in its
// nearly opaque box, rimmed in the frame's colour.
inline const sf::Color namePlateTint(14, 12, 26, 200);
inline const sf::Color lockedNameGrey(182, 182, 190);
inline const sf::Color storyBoxTint(14, 12, 26, 225);
inline const sf::Color storyGrey(200, 200, 214);
inline const sf::Color chartFrameTint(236, 210, 150, 170);
inline const sf::Color chartGridTint(200, 220, 240, 34);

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
