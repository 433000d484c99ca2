#include "hud/Hud.h"

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/HudLayout.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// The clickable part of the build bar, relative to its corner, in texture pixels:
// five square buttons 30 apart, then the whole bar behind them.
struct BuildBarCell {
    int id;
    float left;
    float width;
    float height;
};
constexpr BuildBarCell buildBarCells[] = {
    {1, 6, 24, 24}, {2, 36, 24, 24}, {3, 66, 24, 24}, {4, 96, 24, 24}, {5, 126, 24, 24},
    {-3, 0, 152, 40},
};

}  // namespace

Hud::Hud(Game* game_) : game(game_) {
    // Formed in floating point, then cut to whole character sizes.
    titleSize = static_cast<int>(game->tileSize * game->scale * 2);
    textSize = static_cast<int>(game->tileSize * game->scale / 2);
    lineGap = textSize / 2;
    selectedDifficulty = 0;
}

void Hud::addHudElement(sf::FloatRect rect, int id) { hudElements.push_back({rect, id}); }

int Hud::checkMouse(sf::Vector2f point) const {
    for (const hudElement& element : hudElements) {
        const sf::FloatRect& r = element.rect;
        // Left and top edges belong to the element, right and bottom ones do not.
        if (point.x >= r.left && point.x < r.left + r.width && point.y >= r.top &&
            point.y < r.top + r.height)
            return element.id;
    }
    return 0;
}

// The area of a menu line: the glyphs of the text laid out as the screens draw
// it, centred on the window's centre with its top at y.
static sf::FloatRect measuredLine(Hud& hud, const std::string& text, int y) {
    sf::Text laidOut = hud.game->drawText(hud.game->mapOriginX, y, text, hud.textSize,
                                          sf::Color::White, true, "pixelmix", false);
    return laidOut.getGlobalBounds();
}

static void addMeasuredLine(Hud& hud, const std::string& text, int line, int id) {
    hud.addHudElement(measuredLine(hud, text, menuLineTop(hud, line)), id);
}

// The bar is offered only on a free, dry island tile picked with the right button.
static bool buildBarWanted(const Game& game) {
    if (!game.checkIfValidTileSelected()) return false;
    if (!game.buildMenuOpen) return false;
    const sf::Vector2i tile = game.selectedTile;
    if (game.world->map[tile.x][tile.y] == Water) return false;
    return game.world->getEntity(tile.x, tile.y) == nullptr;
}

static void addBuildBar(Hud& hud) {
    const Game& game = *hud.game;
    const float s = game.scale;
    sf::Vector2i corner = buildBarCorner(game, game.selectedTile);
    const int x0 = static_cast<int>(corner.x + 4 * s);
    const int y0 = static_cast<int>(corner.y + 4 * s);
    for (const BuildBarCell& cell : buildBarCells)
        hud.addHudElement(sf::FloatRect(x0 + cell.left * s, static_cast<float>(y0), cell.width * s,
                                        cell.height * s),
                          cell.id);
}

void Hud::updateHudElements(int state) {
    hudElements.clear();
    switch (state) {
        case MainMenu:
            for (const MainMenuLine& line : mainMenuLines)
                addMeasuredLine(*this, line.label, lineOfMainMenuId(line.id), line.id);
            break;
        case NewGameScreen:
            addMeasuredLine(*this, highlighted(difficultyNames[selectedDifficulty]), -1, 1);
            addMeasuredLine(*this, highlighted("OK"), confirmLine, 3);
            break;
        case InGame:
            if (game->paused) {
                addMeasuredLine(*this, "Return to game", 1, -1);
                addMeasuredLine(*this, "Save & Exit", 2, -2);
            } else if (buildBarWanted(*game)) {
                addBuildBar(*this);
            }
            break;
        case Score:
            addMeasuredLine(*this, highlighted("OK"), confirmLine, 1);
            break;
        case Credits:
            addMeasuredLine(*this, highlighted("Back"), confirmLine, 1);
            break;
        default:
            break;
    }
}
