#include "hud/ExpeditionScreens.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/MenuFocus.h"
#include "world/World.h"

namespace {

constexpr int islandsPerRow = expeditionIslandCount / 2;

const IslandBest& bestOf(const Game& game, int island) {
    return game.progress.progress.islands[static_cast<std::size_t>(island)];
}

// The island the pointer is on, or else the keyboard's.
int focusedIsland(const Hud& hud) {
    if (const std::optional<int> hovered = islandOfId(hud.game->selectedItem)) return *hovered;
    return hud.mapFocus;
}

void drawPath(DrawList& list, const ExpeditionMapLayout& layout) {
    const float dotSpacing = 6 * layout.scale;
    const float clear = ExpeditionMapLayout::islandWidth * ExpeditionMapLayout::pictureScale * layout.scale / 2;
    for (int island = 0; island + 1 < expeditionIslandCount; ++island) {
        const sf::Vector2f from = layout.islandCentre(island);
        const sf::Vector2f to = layout.islandCentre(island + 1);
        const sf::Vector2f along = to - from;
        const float length = std::hypot(along.x, along.y);
        for (float at = clear; at < length - clear; at += dotSpacing) {
            const sf::Vector2f dot = from + along * (at / length);
            list.sprite(dot.x - layout.scale, dot.y - layout.scale, "map_path", layout.scale, layout.scale);
        }
    }
}

void drawStars(DrawList& list, const ExpeditionMapLayout& layout, sf::Vector2f corner, int stars) {
    for (int star = 0; star < mostStars; ++star)
        list.sprite(corner.x + star * (ExpeditionMapLayout::starSize + ExpeditionMapLayout::starGap) * layout.scale,
                    corner.y, star < stars ? "star_full" : "star_empty", layout.scale, layout.scale);
}

void drawIsland(DrawList& list, const Hud& hud, const ExpeditionMapLayout& layout, int island) {
    const Game& game = *hud.game;
    const bool open = game.progress.progress.unlocked(island);
    const sf::FloatRect area = layout.islandArea(island);
    const float pictureScale = ExpeditionMapLayout::pictureScale * layout.scale;
    const std::string picture = !open ? "map_island_locked" : island == litIsland(game) ? "map_island_lit" : "map_island";
    list.sprite(area.left, area.top, picture, pictureScale, pictureScale);
    const bool focused = focusedIsland(hud) == island;
    const std::string number = focused ? highlighted(std::to_string(island + 1)) : std::to_string(island + 1);
    list.text(static_cast<int>(area.left + area.width / 2), static_cast<int>(area.top - hud.grid.textSize * 1.2f),
              number, hud.grid.textSize * 3 / 4, focused ? sf::Color::White : menuLabelGrey, true, "pixelmix");
    if (open) drawStars(list, layout, layout.starsCorner(island), bestOf(game, island).stars);
}

// "3. Saltcliff - best 7:32": the focused island's name, and its best time once won.
std::string islandTitle(const Game& game, int island) {
    const ExpeditionIsland& script = expeditionIslands()[static_cast<std::size_t>(island)];
    std::string title = std::to_string(island + 1) + ". " + script.name;
    if (!game.progress.progress.unlocked(island)) return title + " - locked";
    if (const std::optional<long long>& best = bestOf(game, island).milliseconds)
        title += " - best " + minutesAndSeconds(static_cast<double>(*best) / 1000);
    return title;
}

void clickableLine(DrawList& list, const Hud& hud, const std::string& label, int line, int id, bool keyboard) {
    const bool marked = hud.game->selectedItem == id || (hud.game->selectedItem == hudId::none && keyboard);
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), label, hud.grid.textSize, sf::Color::White, true,
              "pixelmix");
    if (marked)
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), highlighted(label), hud.grid.textSize,
                  menuHighlightGrey, true, "pixelmix");
}

}  // namespace




int litIsland(const Game& game) {
    const Progress& progress = game.progress.progress;
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (progress.unlocked(island) && progress.islands[static_cast<std::size_t>(island)].stars == 0) return island;
    int last = 0;
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (progress.unlocked(island)) last = island;
    return last;
}

DrawList expeditionMapDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const ExpeditionMapLayout layout{hud.grid, game.windowWidth, game.projection.scale};
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    list.text(hud.grid.windowCentreX, hud.grid.titleTop(), "EXPEDITION", hud.grid.titleSize, sf::Color::White, true,
              "arcade");
    drawPath(list, layout);
    for (int island = 0; island < expeditionIslandCount; ++island) drawIsland(list, hud, layout, island);
    const int focused = focusedIsland(hud);
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::nameLine), islandTitle(game, focused),
              hud.grid.textSize, sf::Color::White, true, "pixelmix");
    list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::storyLine),
              expeditionIslands()[static_cast<std::size_t>(focused)].story, descriptionSize(hud.grid), menuLabelGrey,
              true, "pixelmix");
    clickableLine(list, hud, "Back", ExpeditionMapLayout::backLine, hudId::leaveScreen, false);
    // A progress.cfg that could not be read was kept aside: the map says so once.
    if (game.progress.keptAsideAs)
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(ExpeditionMapLayout::backLine + 1),
                  "progress.cfg could not be read (" + game.progress.whyKeptAside + "): kept as " +
                      *game.progress.keptAsideAs,
                  descriptionSize(hud.grid), warningRed, true, "pixelmix");
    return list;
}

DrawList expeditionEndDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    const IslandOutcome outcome = game.islandOutcome.value_or(IslandOutcome{});
    const int cx = grid.windowCentreX;
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    list.text(cx, grid.titleTop(), outcome.won ? "VICTORY" : "ISLAND LOST", grid.titleSize, sf::Color::White, true,
              "arcade");
    const ExpeditionIsland& island = expeditionIslands()[static_cast<std::size_t>(outcome.island)];
    list.text(cx, grid.lineTop(-2), std::to_string(outcome.island + 1) + ". " + island.name, grid.textSize,
              sf::Color::White, true, "pixelmix");
    if (outcome.won) {
        const ExpeditionMapLayout layout{grid, game.windowWidth, game.projection.scale};
        const float starsWidth =
            (mostStars * ExpeditionMapLayout::starSize + (mostStars - 1) * ExpeditionMapLayout::starGap) * 2 *
            layout.scale;
        const float starScale = layout.scale * 2;
        for (int star = 0; star < mostStars; ++star)
            list.sprite(static_cast<float>(cx) - starsWidth / 2 +
                            star * (ExpeditionMapLayout::starSize + ExpeditionMapLayout::starGap) * starScale,
                        static_cast<float>(grid.lineTop(-1)), star < outcome.stars ? "star_full" : "star_empty",
                        starScale, starScale);
    }
    const std::string lines[] = {
        "Hearts left: " + std::to_string(outcome.hearts),
        "Time: " + minutesAndSeconds(outcome.seconds),
        "Monsters killed: " + std::to_string(outcome.kills),
        "Crystals earned: " + std::to_string(outcome.crystals),
    };
    for (int i = 0; i < 4; ++i) list.text(cx, grid.lineTop(i), lines[i], grid.textSize, menuLabelGrey, true, "pixelmix");
    for (int id : {hudId::toMap, hudId::retryIsland})
        clickableLine(list, hud, endActionLabel(outcome.won, id), endActionLine(outcome.won, id), id, false);
    return list;
}

void playExpeditionIsland(Game& game, int island) {
    if (!game.progress.progress.unlocked(island)) return;
    game.changeGameState(InGame);
    game.setUpExpeditionIsland(island, static_cast<unsigned>(std::time(nullptr)));
    game.world->difficulty = game.hud->selectedDifficulty;
    game.world->element = game.hud->selectedElement;
    game.hud->mapFocus = island;
}

void expeditionMapAction(Hud& hud, int id) {
    if (id == hudId::leaveScreen) {
        hud.game->changeGameState(NewGameScreen);
    } else if (const std::optional<int> island = islandOfId(id)) {
        playExpeditionIsland(*hud.game, *island);
    }
}

void expeditionEndAction(Hud& hud, int id) {
    const IslandOutcome outcome = hud.game->islandOutcome.value_or(IslandOutcome{});
    if (id == hudId::toMap) {
        hud.mapFocus = litIsland(*hud.game);
        hud.game->changeGameState(ExpeditionMap);
    } else if (id == hudId::retryIsland) {
        playExpeditionIsland(*hud.game, outcome.island);
    }
}

void Hud::drawExpeditionMap() { game->drawList(expeditionMapDrawList(*this)); }
void Hud::drawExpeditionEnd() { game->drawList(expeditionEndDrawList(*this)); }

void Hud::addMapIslands() {
    const ExpeditionMapLayout layout{grid, game->windowWidth, game->projection.scale};
    for (int island = 0; island < expeditionIslandCount; ++island)
        if (game->progress.progress.unlocked(island)) addHudElement(layout.islandArea(island), mapIslandId(island));
}

bool Hud::takeMapKey(const sf::Event& event) {
    if (game->gameState != ExpeditionMap || event.type != sf::Event::KeyPressed) return false;
    const MenuKey key = menuKeyOf(event.key.code);
    if (key == MenuKey::None) return false;
    if (key == MenuKey::Enter) {
        game->sound.play(SoundId::MenuClick);
        playExpeditionIsland(*game, mapFocus);
        return true;
    }
    const int step = key == MenuKey::Left || key == MenuKey::Up ? -1 : 1;
    // The keyboard walks the open islands, round and round.
    int open = 0;
    while (open < expeditionIslandCount && game->progress.progress.unlocked(open)) ++open;
    mapFocus = ((mapFocus + step) % open + open) % open;
    return true;
}

void Hud::openExpeditionMap() {
    mapFocus = litIsland(*game);
    game->changeGameState(ExpeditionMap);
}
