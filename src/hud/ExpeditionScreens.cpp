/*
 * Builds the expedition map and the end-of-island screen as draw lists, and turns clicks and keys
 * into a started battle, a new focus or another screen. Focus has two sources: the item under the
 * pointer, which wins, and the keyboard's mapFocus and mapChallenge, which remain when the pointer
 * leaves. Drawing and text measuring both ask focusedIsland and focusedChallenge, so they agree on
 * what is lit. Drawn pictures and click areas match because both build the layout from the same
 * grid, window size and scale. Starting or retrying an island goes through playExpeditionIsland,
 * which refuses what is not open yet.
 */
#include "hud/ExpeditionScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/ChallengeTexts.h"
#include "hud/Hud.h"
#include "hud/ReportScreen.h"
#include "hud/MenuFocus.h"
#include "hud/MenuScreens.h"
#include "hud/WriteWarnings.h"
#include "world/World.h"

namespace {

// Islands count from 0 and the index is not checked here, so callers must pass one below
// expeditionIslandCount. The result is a reference into the game's progress, not a copy.
const IslandBest& bestOf(const Game& game, int island) {
    return game.progress.progress.islands[static_cast<std::size_t>(island)];
}

// The island the pointer is on (or on one of its badges), or else the keyboard's.
int focusedIsland(const Hud& hud) {
    // Island 0 is a valid answer, so the optional is tested for holding a value, not the number
    // inside it.
    if (const std::optional<int> hovered = islandOfId(hud.game->selectedItem)) return *hovered;
    if (const std::optional<IslandChallenge> badge = challengeOfId(hud.game->selectedItem)) return badge->island;
    return hud.mapFocus;
}

// "3. Saltcliff": an island's number and name in the language shown (the
// islands' table holds their English names).
std::string islandName(const Game& game, int island) {
    // The table's English name is the key that text() looks up, and the shown number is one above
    // the index: island 2 reads "3. ".
    const ExpeditionIsland& script = expeditionIslands()[static_cast<std::size_t>(island)];
    return std::to_string(island + 1) + ". " + game.assetManager.text(script.name);
}

// The box's size goes in where other sprites pass a scale, so one small picture is stretched to
// any box.
void addBox(DrawList& list, const sf::FloatRect& box, sf::Color tint) {
    list.sprite(box.left, box.top, "pixel", box.width, box.height, false, tint);
}

// The box's rim: a line of one texture pixel round it.
void addRim(DrawList& list, const sf::FloatRect& box, float scale, sf::Color tint) {
    // All four strips lie inside the box: the bottom and right ones step back by their own
    // thickness. The strips overlap at the corners, so a translucent tint is laid on twice there.
    list.sprite(box.left, box.top, "pixel", box.width, scale, false, tint);
    list.sprite(box.left, box.top + box.height - scale, "pixel", box.width, scale, false, tint);
    list.sprite(box.left, box.top, "pixel", scale, box.height, false, tint);
    list.sprite(box.left + box.width - scale, box.top, "pixel", scale, box.height, false, tint);
}

// Stars are the only record of a win that the map reads: badges, challenges and litIsland all take
// 0 stars as not won.
bool islandWon(const Game& game, int island) { return bestOf(game, island).stars > 0; }

// The way to play the focused island: the badge the pointer is on, none on an
// island, or else the keyboard's choice (a challenge only on a won island).
Challenge focusedChallenge(const Hud& hud) {
    // The order matters: a badge is asked for first, then a hovered island answers None even if
    // the keyboard had picked a challenge. A leftover mapChallenge is ignored while its island has
    // not been won.
    if (const std::optional<IslandChallenge> badge = challengeOfId(hud.game->selectedItem)) return badge->challenge;
    if (islandOfId(hud.game->selectedItem)) return Challenge::None;
    return islandWon(*hud.game, hud.mapFocus) ? hud.mapChallenge : Challenge::None;
}

// A challenge's badge under a won island, lit once it is won; the one focused
// stands on a light frame.
void drawBadges(DrawList& list, const Hud& hud, const ExpeditionMapLayout& layout, int island) {
    const IslandBest& best = bestOf(*hud.game, island);
    const sf::Color dimmed = badgeNotWonTint;
    for (const Challenge challenge : mapChallenges) {
        const sf::FloatRect area = layout.badgeArea(island, challenge);
        // Both tests are needed: focusedChallenge names no island, so alone it would frame the
        // same badge under each won island. The frame is added before the picture, which then
        // covers all but a rim one texture pixel wide.
        if (focusedIsland(hud) == island && focusedChallenge(hud) == challenge)
            list.sprite(area.left - layout.scale, area.top - layout.scale, "pixel", area.width + 2 * layout.scale,
                        area.height + 2 * layout.scale, false, menuHighlightGrey);
        // Any challenge other than Heroic gets the iron picture, so a new entry in mapChallenges
        // needs a case of its own here.
        const std::string picture = challenge == Challenge::Heroic ? "badge_heroic" : "badge_iron";
        list.sprite(area.left, area.top, picture, layout.scale, layout.scale, false,
                    best.challengeWon(challenge) ? sf::Color::White : dimmed);
    }
}

// The open sea, tile by tile, and wave marks scattered over it the same way every time.
void drawSea(DrawList& list, const ExpeditionMapLayout& layout, int windowHeight) {
    // The scale must be above 0, or the loops below would never advance. A tile is drawn wherever
    // its corner is inside the window, so the last ones may hang over the edge: at scale 2 a
    // height of 600 takes rows at 0, 256 and 512.
    const float tile = 128 * layout.scale;
    for (float y = 0; y < static_cast<float>(windowHeight); y += tile)
        for (float x = 0; x < static_cast<float>(layout.windowWidth); x += tile)
            list.sprite(x, y, "map_sea", layout.scale, layout.scale);
    // The division drops the partly visible row, and the 1 added brings it back: a height of 800
    // at scale 2 gives 800 / 180 = 4, so 5 rows. The columns work the same way.
    const int rows = static_cast<int>(static_cast<float>(windowHeight) / (90 * layout.scale)) + 1;
    const int columns = static_cast<int>(static_cast<float>(layout.windowWidth) / (120 * layout.scale)) + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The cell's own numbers are scrambled instead of drawing random ones, so the waves do
            // not jump between frames. The multiplication is unsigned because it is meant to wrap.
            // Different bits feed x and y, up to 99 across and 69 down, which keeps a mark's
            // corner in its own 120 by 90 cell. Row 0, column 1 gives shifts of 75 and 53, so the
            // mark stands at (195, 53) before scaling.
            const unsigned shift = static_cast<unsigned>(row * 7919 + column * 104729) * 2654435761u;
            const float x = static_cast<float>(column * 120 + static_cast<int>((shift >> 8) % 100));
            const float y = static_cast<float>(row * 90 + static_cast<int>((shift >> 20) % 70));
            list.sprite(x * layout.scale, y * layout.scale, "map_wave", layout.scale, layout.scale);
        }
}

// What makes the sea a chart: faint lines of its grid, a frame round it and
// the compass rose in its bottom right corner.
void drawChartMarks(DrawList& list, const ExpeditionMapLayout& layout) {
    const float s = layout.scale;
    const float width = static_cast<float>(layout.windowWidth), height = static_cast<float>(layout.windowHeight);
    const float pitch = ExpeditionMapLayout::gridPitch * s;
    // The first line stands half a pitch in, so no grid line runs along the window's left or top
    // edge.
    for (float x = pitch / 2; x < width; x += pitch) list.sprite(x, 0, "pixel", s, height, false, chartGridTint);
    for (float y = pitch / 2; y < height; y += pitch) list.sprite(0, y, "pixel", width, s, false, chartGridTint);
    const float inset = ExpeditionMapLayout::frameInset * s;
    addRim(list, {inset, inset, width - 2 * inset, height - 2 * inset}, s, chartFrameTint);
    const sf::Vector2f compass = layout.compassCorner();
    list.sprite(compass.x, compass.y, "map_compass", s, s);
}

// A stud every 9 texture pixels from each island's foot to the next one's, none
// on the islands; beyond the lit island, dimmed.
void drawRoute(DrawList& list, const ExpeditionMapLayout& layout, int lit) {
    const float studPitch = 9 * layout.scale;
    const sf::Color dimmed(120, 130, 160, 200);
    for (int island = 0; island + 1 < expeditionIslandCount; ++island) {
        const sf::Vector2f from = layout.islandCentre(island);
        const sf::Vector2f to = layout.islandCentre(island + 1);
        const sf::Vector2f along = to - from;
        // Two islands at the same spot would give length 0; the stud loop then never runs, so the
        // division by length is not reached.
        const float length = std::hypot(along.x, along.y);
        // Clear of the islands' feet: an ellipse 36 by 20 texture pixels around each.
        const auto clear = [&](sf::Vector2f stud, sf::Vector2f foot) {
            // Distances are measured in units of the ellipse's half axes, so a sum above 1 means
            // outside. At scale 1, a stud 27 right of the foot gives 0.75 squared, about 0.56, and
            // is dropped; one 45 away gives 1.25 squared, about 1.56, and stays.
            const float u = (stud.x - foot.x) / (36 * layout.scale);
            const float v = (stud.y - foot.y) / (20 * layout.scale);
            return u * u + v * v > 1;
        };
        for (float at = 0; at < length; at += studPitch) {
            const sf::Vector2f stud = from + along * (at / length);
            // Each stud is tested against both ends, as a leg leaves one island's foot and runs
            // into the next one's.
            if (!clear(stud, from) || !clear(stud, to)) continue;
            // A leg belongs to the island it starts from. With island 2 lit, legs 0 and 1, which
            // lead up to it, are white, and leg 2, which leaves it, is dimmed.
            list.sprite(stud.x - 2.5f * layout.scale, stud.y - 2 * layout.scale, "map_path", layout.scale,
                        layout.scale, false, island < lit ? sf::Color::White : dimmed);
        }
    }
}

void drawStars(DrawList& list, const ExpeditionMapLayout& layout, sf::Vector2f corner, int stars) {
    // Every star place is drawn, full or empty, so the row keeps its width: 2 stars fill the first
    // two places and the rest stay empty.
    for (int star = 0; star < mostStars; ++star)
        list.sprite(corner.x + star * ExpeditionMapLayout::starPitch * layout.scale, corner.y,
                    star < stars ? "star_full" : "star_empty", layout.scale, layout.scale);
}

void drawIsland(DrawList& list, const Hud& hud, const ExpeditionMapLayout& layout, int island) {
    const Game& game = *hud.game;
    const bool open = game.progress.progress.unlocked(island);
    const sf::FloatRect area = layout.islandArea(island);
    list.sprite(area.left, area.top, chartIslandPicture(island, open, island == litIsland(game)), layout.scale,
                layout.scale);
    const bool focused = focusedIsland(hud) == island;
    const sf::Vector2f nameTop = layout.nameTop(island);
    // The plate goes in before the name so that it lies behind it. It is measured from the same
    // string, size and font as the text below; change one and the other must follow.
    addBox(list, islandNameBox(hud, island), namePlateTint);
    list.text(static_cast<int>(nameTop.x), static_cast<int>(nameTop.y), islandNameShown(hud, island),
              descriptionSize(hud.grid), focused || open ? sf::Color::White : lockedNameGrey, true, "pixelmix");
    // An open island not won yet shows a row of empty stars, while a locked one shows no stars at
    // all.
    if (open) drawStars(list, layout, layout.starsCorner(island), bestOf(game, island).stars);
    if (islandWon(game, island)) drawBadges(list, hud, layout, island);
}

// "3. Saltcliff - best 7:32": the focused island's name, and its best time once
// won, and the furthest wave it kept going to; or its challenge focused, and
// whether it is won.
std::string islandTitle(const Game& game, int island, Challenge challenge) {
    const AssetManager& assets = game.assetManager;
    const std::string name = islandName(game, island);
    const IslandBest& best = bestOf(game, island);
    // The challenges are answered before the lock is looked at, since focusedChallenge gives one
    // only for a won island or a badge, and badges are offered under won islands.
    if (challenge == Challenge::Heroic)
        return filledIn(assets.text(best.heroicWon ? "%1 - Heroic, won" : "%1 - Heroic"), {name});
    if (challenge == Challenge::Iron)
        return filledIn(assets.text(best.ironWon ? "%1 - Iron, won" : "%1 - Iron"), {name});
    if (!game.progress.progress.unlocked(island)) return filledIn(assets.text("%1 - locked"), {name});
    std::string title = name;
    // The stored time is in milliseconds and the formatter takes seconds: 452000 becomes 452,
    // shown as 7:32. An island without a stored time keeps its bare name.
    if (const std::optional<long long>& time = best.milliseconds)
        title = filledIn(assets.text("%1 - best %2"), {name, minutesAndSeconds(static_cast<double>(*time) / 1000)});
    // The title built so far goes in as %1, so the parts chain up: name, then best time, then
    // furthest wave. Either part may be missing without disturbing the other.
    if (best.bestWave > 0)
        title = filledIn(assets.text("%1 - furthest wave %2"), {title, std::to_string(best.bestWave)});
    return title;
}

// The line under the title: the island's story, or what its challenge asks.
std::string islandStoryLine(const Game& game, int island, Challenge challenge) {
    const AssetManager& assets = game.assetManager;
    // The story and the iron rule come from the current battle's rules, not from the table
    // islandName reads, so game.battle must exist even while only the map is shown.
    const ExpeditionIsland& script = game.battle->rules->islands[static_cast<std::size_t>(island)];
    if (challenge == Challenge::Heroic) return heroicRuleText(assets, game.battle->rules->challenges);
    if (challenge == Challenge::Iron) return ironRuleText(assets, *game.battle->rules, script.iron);
    return assets.text(script.story);
}

// A clickable line by its English words, shown in the language shown.
void clickableLine(DrawList& list, const Hud& hud, std::string_view english, int line, int id, bool keyboard) {
    const std::string& label = hud.game->assetManager.text(english);
    // The keyboard's mark counts only while the pointer is on nothing, so two lines are not lit at
    // once by the two of them.
    const bool marked = hud.game->selectedItem == id || (hud.game->selectedItem == hudId::none && keyboard);
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), label, hud.grid.textSize, sf::Color::White, true,
              "pixelmix");
    if (marked)
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), highlighted(label), hud.grid.textSize,
                  menuHighlightGrey, true, "pixelmix");
}

}  // namespace

std::string islandNameShown(const Hud& hud, int island) {
    const std::string name = islandName(*hud.game, island);
    return focusedIsland(hud) == island ? highlighted(name) : name;
}

// Lays the name out just as drawIsland does and measures the result, so the plate fits the
// language shown and widens when focus adds its marks. The colour passed here does not affect the
// size.
sf::FloatRect islandNameBox(const Hud& hud, int island) {
    const ExpeditionMapLayout layout{hud.grid, hud.game->windowWidth, hud.game->projection.scale,
                                     hud.game->windowHeight};
    const sf::Vector2f top = layout.nameTop(island);
    const sf::Text line = placedText(hud.game->assetManager, static_cast<int>(top.x), static_cast<int>(top.y),
                                     islandNameShown(hud, island), descriptionSize(hud.grid), sf::Color::White, true,
                                     "pixelmix");
    return layout.namePlate(line.getGlobalBounds());
}

sf::FloatRect storyBox(const Hud& hud) {
    Game& game = *hud.game;
    const ExpeditionMapLayout layout{hud.grid, game.windowWidth, game.projection.scale, game.windowHeight};
    const int focused = focusedIsland(hud);
    const Challenge challenge = focusedChallenge(hud);
    // Title and story are placed with the same strings, sizes and lines as expeditionMapDrawList
    // uses; a change to either text there has to be made here too, or the box no longer fits.
    const sf::Text title = placedText(game.assetManager, hud.grid.windowCentreX,
                                      hud.grid.lineTop(ExpeditionMapLayout::nameLine),
                                      islandTitle(game, focused, challenge), hud.grid.textSize, sf::Color::White,
                                      true, "pixelmix");
    const sf::Text story = placedText(game.assetManager, hud.grid.windowCentreX,
                                      hud.grid.lineTop(ExpeditionMapLayout::storyLine),
                                      islandStoryLine(game, focused, challenge), descriptionSize(hud.grid),
                                      sf::Color::White, true, "pixelmix");
    // Both lines' letters, and the whole height of their lines.
    const sf::FloatRect a = title.getGlobalBounds(), b = story.getGlobalBounds();
    // The box must hold the wider line on each side: a title from 300 to 500 and a story from 200
    // to 620 give 200 to 620.
    const float left = std::min(a.left, b.left), right = std::max(a.left + a.width, b.left + b.width);
    // The measured bounds hug the letters actually used, so the lines' own edges are taken in as
    // well; otherwise the box would change height with the wording.
    const float top = std::min(a.top, static_cast<float>(hud.grid.lineTop(ExpeditionMapLayout::nameLine)));
    const float bottom = std::max(b.top + b.height,
                                  static_cast<float>(hud.grid.lineTop(ExpeditionMapLayout::storyLine) + descriptionSize(hud.grid)));
    return layout.storyBox({left, top, right - left, bottom - top});
}

// Looks first for an open island without stars, and only when there is none for the last open one.
// With islands 0 to 2 open and 0 and 1 won the answer is 2; once 2 is won as well, it stays 2
// until another opens. It also decides how far the route is lit.
int litIsland(const Game& game) {
    const Progress& progress = game.progress.progress;
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (progress.unlocked(island) && progress.islands[static_cast<std::size_t>(island)].stars == 0) return island;
    // Island 0 is the answer if no island is open, so the result can always be used as an index.
    int last = 0;
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (progress.unlocked(island)) last = island;
    return last;
}

DrawList expeditionMapDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const ExpeditionMapLayout layout{hud.grid, game.windowWidth, game.projection.scale, game.windowHeight};
    const AssetManager& assets = game.assetManager;
    DrawList list;
    // Later entries are painted over earlier ones: the sea has to come first, the route before the
    // islands, and the story's box before its two lines.
    drawSea(list, layout, game.windowHeight);
    drawChartMarks(list, layout);
    list.text(hud.grid.windowCentreX, layout.titleTop(), assets.text("EXPEDITION"), hud.grid.titleSize,
              sf::Color::White, true, "arcade");
    drawRoute(list, layout, litIsland(game));
    for (int island = 0; island < expeditionIslandCount; ++island) drawIsland(list, hud, layout, island);
    const int focused = focusedIsland(hud);
    const Challenge challenge = focusedChallenge(hud);
    const sf::FloatRect story = storyBox(hud);
    addBox(list, story, storyBoxTint);
    addRim(list, story, layout.scale, chartFrameTint);
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::nameLine),
              islandTitle(game, focused, challenge), hud.grid.textSize, sf::Color::White, true, "pixelmix");
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::storyLine),
              islandStoryLine(game, focused, challenge), descriptionSize(hud.grid),
              challenge == Challenge::None ? storyGrey : sf::Color::White, true, "pixelmix");
    clickableLine(list, hud, "Back", ExpeditionMapLayout::backLine, hudId::leaveScreen, false);
    // A progress.cfg that could not be read was kept aside: the map says so once.
    if (game.progress.keptAside.as)
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::backLine + 1),
                  filledIn(assets.text("progress.cfg could not be read (%1): kept as %2"),
                           {game.progress.keptAside.why, *game.progress.keptAside.as}),
                  descriptionSize(hud.grid), warningRed, true, "pixelmix");
    return list;
}

DrawList expeditionEndDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    // Without a stored outcome the screen is drawn from a default one instead of failing.
    const IslandOutcome outcome = game.islandOutcome.value_or(IslandOutcome{});
    const int cx = grid.windowCentreX;
    const AssetManager& assets = game.assetManager;
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    // The title gets a list of its own because the banner needs the top that addTitle returns, yet
    // must lie beneath the title. The list is appended once the banner is in.
    DrawList title;
    // Having kept going is tested first, so it gives the heading whatever the won flag says.
    const char* heading = outcome.keptGoing ? "KEPT GOING" : outcome.won ? "VICTORY" : "ISLAND LOST";
    const int titleTop = addTitle(title, hud, assets.text(heading), grid.titleTop(), grid.lineTop(-2));
    // A win's banner stands over the title at twice the game's scale (64 by 48 texture pixels).
    if (outcome.won) {
        // The banner is centred by half its width and stands on the title's top by its whole
        // height. At a game scale of 2 it is drawn at 4, so it starts 128 pixels left of the
        // centre and 192 above the title.
        const float bannerScale = game.projection.scale * 2;
        list.sprite(static_cast<float>(cx) - 32 * bannerScale, static_cast<float>(titleTop) - 48 * bannerScale,
                    "victory_banner", bannerScale, bannerScale);
    }
    list.append(title);
    list.text(cx, grid.lineTop(-2), islandTitle(game, outcome.island, outcome.challenge), grid.textSize,
              sf::Color::White, true, "pixelmix");
    // Kept going, the wave reached and the furthest ever take the stars' line.
    if (outcome.keptGoing)
        list.text(cx, grid.lineTop(-1),
                  filledIn(assets.text("Wave reached: %1, furthest: %2"),
                           {std::to_string(outcome.wave), std::to_string(bestOf(game, outcome.island).bestWave)}),
                  grid.textSize, sf::Color::White, true, "pixelmix");
    if (outcome.won) {
        // The stars at twice the game's scale, on the line under the island's name.
        const float starScale = game.projection.scale * 2;
        const float pitch = ExpeditionMapLayout::starPitch * starScale;
        for (int star = 0; star < mostStars; ++star)
            list.sprite(static_cast<float>(cx) - mostStars * pitch / 2 + star * pitch,
                        static_cast<float>(grid.lineTop(-1)), star < outcome.stars ? "star_full" : "star_empty",
                        starScale, starScale);
    }
    const std::string lines[] = {
        filledIn(assets.text("Hearts left: %1"), {std::to_string(outcome.hearts)}),
        filledIn(assets.text("Time: %1"), {minutesAndSeconds(outcome.seconds)}),
        filledIn(assets.text("Monsters killed: %1"), {std::to_string(outcome.kills)}),
        filledIn(assets.text("Crystals earned: %1"), {std::to_string(outcome.crystals)}),
    };
    // With "Keep going" shown the hearts and the time share a line, so that the
    // numbers take three lines and the three actions fit where two stood.
    const bool keepGoing = game.keepGoingOffered();
    std::vector<std::string> shownLines(std::begin(lines), std::end(lines));
    if (keepGoing) {
        // The time must be joined to the hearts before its own entry is erased. Four entries
        // become three: hearts with time, kills, crystals.
        shownLines[0] += "   " + shownLines[1];
        shownLines.erase(shownLines.begin() + 1);
    }
    // An entry's index is also its grid line, so removing one moves the later ones up.
    for (std::size_t i = 0; i < shownLines.size(); ++i)
        list.text(cx, grid.lineTop(static_cast<int>(i)), shownLines[i], grid.textSize, menuLabelGrey, true, "pixelmix");
    // The flag is handed on because the actions' lines depend on whether a third action has to
    // fit.
    for (int id : {hudId::toMap, hudId::retryIsland})
        clickableLine(list, hud, endActionLabel(outcome.won, id), endActionLine(outcome.won, id, keepGoing), id, false);
    if (keepGoing)
        clickableLine(list, hud, endActionLabel(outcome.won, hudId::keepGoing),
                      endActionLine(outcome.won, hudId::keepGoing, true), hudId::keepGoing, false);
    if (game.lastBattleReportable()) clickableLine(list, hud, "Report", endReportLine, hudId::openReport, false);
    std::vector<std::string> notes;
    if (game.practice) notes.push_back(assets.text(practiceNote));
    if (game.recordingProblem != WriteProblem::None)
        notes.push_back(failedWriteText(assets, "The battle's recording could not be kept: %1.", game.recordingProblem));
    addFootNotes(list, hud, notes, firstEndActionLine + 1);
    return list;
}

// Both refusals return before anything changes, so a click or key on something not open leaves the
// screen and the focus as they were.
void playExpeditionIsland(Game& game, int island, Challenge challenge) {
    if (!game.progress.progress.unlocked(island)) return;
    // A challenge is open once its island is won.
    if (challenge != Challenge::None && !islandWon(game, island)) return;
    game.changeGameState(InGame);
    // The clock is passed in whole seconds, so two starts within the same second hand over the
    // same number.
    game.startExpeditionBattle(island, static_cast<unsigned>(std::time(nullptr)), game.hud->selectedDifficulty,
                               game.hud->selectedElement, challenge);
    // The focus follows what was started, so an island picked with the pointer becomes the
    // keyboard's place too.
    game.hud->mapFocus = island;
    game.hud->mapChallenge = challenge;
}

void expeditionMapAction(Hud& hud, int id) {
    if (id == hudId::leaveScreen) {
        hud.game->changeGameState(NewGameScreen);
    } else if (const std::optional<int> island = islandOfId(id)) {
        // The challenge is left at its default of None: clicking the island plays it plainly even
        // if the keyboard had chosen a challenge, just as focusedChallenge shows it.
        playExpeditionIsland(*hud.game, *island);
    } else if (const std::optional<IslandChallenge> badge = challengeOfId(id)) {
        playExpeditionIsland(*hud.game, badge->island, badge->challenge);
    }
}

void expeditionEndAction(Hud& hud, int id) {
    const IslandOutcome outcome = hud.game->islandOutcome.value_or(IslandOutcome{});
    if (id == hudId::toMap) {
        // Going back does not return to the island just played but to the one litIsland picks,
        // which after a first win may be the next island.
        hud.mapFocus = litIsland(*hud.game);
        hud.mapChallenge = Challenge::None;
        hud.game->changeGameState(ExpeditionMap);
    } else if (id == hudId::retryIsland) {
        // A retry keeps the challenge and passes through the same checks as a start from the map.
        playExpeditionIsland(*hud.game, outcome.island, outcome.challenge);
    } else if (id == hudId::keepGoing && hud.game->keepGoingOffered()) {
        hud.game->keepGoing();
    } else if (id == hudId::openReport) {
        openBattleReport(*hud.game, hud.game->lastRecordingPath, ExpeditionEnd);
    }
}

void Hud::drawExpeditionMap() { game->drawList(expeditionMapDrawList(*this)); }
void Hud::drawExpeditionEnd() { game->drawList(expeditionEndDrawList(*this)); }

void Hud::addMapIslands() {
    const ExpeditionMapLayout layout{grid, game->windowWidth, game->projection.scale, game->windowHeight};
    for (int island = 0; island < expeditionIslandCount; ++island) {
        // A locked island gets no click area, and badges get theirs only under a won island,
        // matching what drawIsland paints.
        if (game->progress.progress.unlocked(island)) addHudElement(layout.islandArea(island), mapIslandId(island));
        if (game->progress.progress.islands[static_cast<std::size_t>(island)].stars > 0)
            for (const Challenge challenge : mapChallenges)
                addHudElement(layout.badgeArea(island, challenge), mapChallengeId(island, challenge));
    }
}

// Returns true when the key was used up by the map; false leaves the event to the caller.
bool Hud::takeMapKey(const sf::Event& event) {
    if (game->gameState != ExpeditionMap || event.type != sf::Event::KeyPressed) return false;
    const MenuKey key = menuKeyOf(game->controls, event.key.code);
    if (key == MenuKey::None) return false;
    if (key == MenuKey::Enter) {
        game->sound.play(SoundId::MenuClick);
        // Enter plays the keyboard's own focus, wherever the pointer is, and drops a challenge the
        // island is not yet won for.
        playExpeditionIsland(*game, mapFocus, islandWon(*game, mapFocus) ? mapChallenge : Challenge::None);
        return true;
    }
    const int step = key == MenuKey::Left || key == MenuKey::Up ? -1 : 1;
    // On a won island Up and Down walk its ways to play: as it is, then its
    // challenges, round and round; Left and Right always walk the islands.
    if ((key == MenuKey::Up || key == MenuKey::Down) && islandWon(*game, mapFocus)) {
        constexpr int ways = static_cast<int>(std::size(mapChallenges)) + 1;
        const int way = static_cast<int>(mapChallenge);
        // The casts need Challenge to count from 0 for None upwards without gaps. Adding ways
        // before the second remainder handles stepping back from 0, since -1 % 3 is -1 in C++:
        // with three ways, (-1 + 3) % 3 gives 2, the last one.
        mapChallenge = static_cast<Challenge>(((way + step) % ways + ways) % ways);
        return true;
    }
    // Moving to another island starts at its plain way to play, so a challenge is not carried
    // over.
    mapChallenge = Challenge::None;
    // The keyboard walks the open islands, round and round.
    int open = 0;
    while (open < expeditionIslandCount && game->progress.progress.unlocked(open)) ++open;
    // The count stops at the first locked island, so the walk covers the unbroken run from island
    // 0, which must be open or the remainder would divide by 0. With 3 open, a step on from 2
    // gives 0 and a step back from 0 gives 2.
    mapFocus = ((mapFocus + step) % open + open) % open;
    return true;
}

void Hud::openExpeditionMap() {
    // Focus and challenge are set before the screen changes, so the map opens with them already in
    // place.
    mapFocus = litIsland(*game);
    mapChallenge = Challenge::None;
    game->changeGameState(ExpeditionMap);
}
