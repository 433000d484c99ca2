#include "hud/GameHud.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "hud/BuildOptions.h"
#include "hud/Hud.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const std::string hudFont = "pixelmix";

// The icon and up to four lines of the panel for one building.
struct PanelContent {
    std::string icon;
    float iconX;  // texture pixels right of the panel's corner
    float iconY;  // texture pixels below it
    float iconScale;  // in multiples of the game's scale
    std::vector<std::string> lines;
};

bool describe(const Entity& entity, int gameElement, PanelContent& content) {
    const std::string type = entity.getType();
    const std::string health = std::to_string(entity.getHealth());
    if (type == "base") {
        content = {"main_base", 4, 6, 0.75f,
                   {"DARK ALTAR", "Filled with unharnessed dark", "power coming from creatures",
                    "out of this world."}};
    } else if (type == turretType) {
        // An unknown turret sprite shows the basic turret's lines.
        const TurretPanel& panel = turretKind(entity.getSpriteName()).panel;
        // In a game with an element the turret tells what its element adds.
        const ElementKind* element = findElementKind(gameElement);
        content = {entity.getSpriteName(), 10, 8, 1.5f,
                   {panel.name, element != nullptr ? element->panel : panel.description, panel.effect,
                    "HP: " + health + "/" + std::to_string(turretHealth)}};
    } else if (type == mineKind.type) {
        // The mine's timer counts the seconds since its last delivery.
        const int interval = static_cast<int>(mineKind.deliverySeconds);
        const int secondsLeft = interval - static_cast<int>(entity.getTimeToNextMove());
        content = {mineKind.spriteName, 6, 10, 1.5f,
                   {"MINE",
                    "Mines " + std::to_string(mineKind.delivery) + " crystals every " + std::to_string(interval) +
                        " seconds.",
                    "Next delivery in " + std::to_string(secondsLeft) + " seconds...",
                    "HP: " + health + "/" + std::to_string(mineKind.health)}};
    } else if (type == "tree") {
        content = {"tree", 14, 4, 1.5f, {"TREE", "Weird looking tree."}};
    } else {
        return false;
    }
    return true;
}

void addCrystalCounter(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    list.sprite(8 * s, 8 * s, "gem", 2 * s, 2 * s);
    list.text(static_cast<int>(8 * s + 24 * s), static_cast<int>(9 * s), std::to_string(game.crystals),
              static_cast<int>(16 * s), sf::Color::White, false, hudFont);
}

// The game's element under the crystal count: its mark and its name.
void addElement(const Game& game, DrawList& list) {
    const ElementKind* element = findElementKind(game.world->element);
    if (element == nullptr) return;
    const float s = game.projection.scale;
    list.sprite(10 * s, 32 * s, element->mark, 2 * s, 2 * s);
    list.text(static_cast<int>(8 * s + 24 * s), static_cast<int>(34 * s), element->name, static_cast<int>(8 * s),
              sf::Color::White, false, hudFont);
}

// The first heart is the rightmost; each further one stands 26 texture pixels to its left.
void addHearts(const Game& game, DrawList& list) {
    const float s = game.projection.scale;
    for (int i = 0; i < game.hearts; ++i) {
        list.sprite(game.windowWidth - 8 * s - 2 * s * 11 - 26 * s * i, 8 * s, "heart", 2 * s, 2 * s);
    }
}

void addInformationPanel(const Game& game, DrawList& list) {
    if (!game.checkIfValidTileHovered()) return;
    const Entity* entity = game.world->getEntity(game.hoveredTile.x, game.hoveredTile.y);
    PanelContent content;
    if (entity == nullptr || !describe(*entity, game.world->element, content)) return;

    const float s = game.projection.scale;
    const int px = static_cast<int>(8 * s);
    const int py = static_cast<int>(game.windowHeight - 56 * s);
    list.sprite(px, py, "info_hud", 1.5f * s, 1.5f * s);
    const float iconScale = content.iconScale * s;
    list.sprite(px + content.iconX * s, py + content.iconY * s, content.icon, iconScale, iconScale);
    for (std::size_t k = 0; k < content.lines.size(); ++k) {
        list.text(static_cast<int>(px + 48 * s), static_cast<int>(py + 9 * s * (k + 0.75f)), content.lines[k],
                  static_cast<int>(6 * s), sf::Color::White, false, hudFont);
    }
}

void addBuildBar(const Game& game, const BuildBarLayout& bar, DrawList& list) {
    if (!bar.shown) return;
    const float s = bar.scale;
    const int bx = bar.corner.x;
    const int by = bar.corner.y;
    const sf::Vector2i tile = game.selectedTile;

    list.sprite(bx, by, "build_hud", s, s);
    if (const BuildOption* option = buildOptionAt(game.selectedItem)) {
        const sf::Vector2f frame = bar.highlightCorner(option->id);
        list.sprite(frame.x, frame.y, "build_hud_selected", s, s);
        const sf::Color priceColor = game.crystals < option->price ? sf::Color::Red : sf::Color::White;
        const sf::Vector2i price = bar.priceCorner();
        list.text(price.x, price.y, std::to_string(option->price), static_cast<int>(5 * s), priceColor, false,
                  hudFont);
    }
    if (game.world->map[tile.x][tile.y] != CrystalDeposit) {
        list.sprite(bx + 124 * s, by + 4 * s, "build_hud_disabled", s, s);
    }
    for (const BuildOption& option : buildOptions) {
        list.sprite(bx + option.iconX * s, by + option.iconY * s, std::string(option.spriteName), s, s);
    }
}

}  // namespace

DrawList gameHudDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    DrawList list;
    addCrystalCounter(game, list);
    addElement(game, list);
    addHearts(game, list);
    addInformationPanel(game, list);
    addBuildBar(game, hud.buildBar(), list);
    return list;
}

// The argument has no effect on the HUD.
void Hud::drawGameHud(int) { game->drawList(gameHudDrawList(*this)); }
