#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/Game.h"
#include "hud/Hud.h"
#include "core/GameDrawing.h"
#include "render/PlayField.h"
#include "world/Entity.h"
#include "world/World.h"

// A battle in full swing, set up through the game's own actions and frames:
// four turrets and a mine bought from the build bar, monsters spawned by the
// waves, shots and effects in flight, the bar open with a price under the
// pointer. With SHOREWATCH_SCREENSHOT set to a file name, the frame is saved
// there as a picture (docs/battle.png is made this way).

namespace {

// Opens the bar on a tile and clicks one of its buttons, as the player would.
void buy(Game& game, sf::Vector2i tile, int option) {
    game.battle->selectedTile = tile;
    game.battle->buildMenuOpen = true;
    game.hud->updateHudElements(InGame);
    game.selectedItem = option;
    game.hud->executeMenuAction();
}

bool isFreeGround(const Game& game, int x, int y, std::initializer_list<int> kinds) {
    if (!World::isOnIsland(x, y) || game.battle->world->getEntity(x, y) != nullptr) return false;
    for (int kind : kinds)
        if (game.battle->world->map[x][y] == kind) return true;
    return false;
}

// The free tile of one of the given kinds nearest to the spot, searched in rings.
sf::Vector2i freeTileNear(const Game& game, sf::Vector2i spot, std::initializer_list<int> kinds) {
    for (int r = 0; r < World::size; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if ((std::abs(dx) == r || std::abs(dy) == r) && isFreeGround(game, spot.x + dx, spot.y + dy, kinds))
                    return {spot.x + dx, spot.y + dy};
    return {-1, -1};
}

sf::Vector2i freeGroundNear(const Game& game, sf::Vector2i spot) {
    return freeTileNear(game, spot, {Grass, Plain, Rocks, Plants});
}

std::set<std::string> entitySprites(const Game& game) {
    std::set<std::string> names;
    for (const DrawCommand& command : entityDrawList(game).commands) names.insert(command.name);
    return names;
}

bool hasMonsterOfType(const Game& game, const std::string& type, bool midStep) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = game.battle->world->getEntity(x, y);
            if (entity != nullptr && entity->getType() == type &&
                (!midStep || entity->getMoveX() != 0 || entity->getMoveY() != 0))
                return true;
        }
    return false;
}

bool battleInFullSwing(const Game& game) {
    return hasMonsterOfType(game, "slime", true) && hasMonsterOfType(game, "wasp", true) &&
           !game.battle->projectiles.empty() && !game.battle->particles.empty();
}

}  // namespace

TEST(PlayFieldScreenshotTest, BattleFrame) {
    Game game(1920, 1080, 2.0f, false);
    game.battle->world->createNewWorld(11);
    game.gameState = InGame;
    game.battle->time = 0;
    game.hud->updateHudElements(InGame);
    std::set<int> kinds;
    for (const auto& column : game.battle->world->map) kinds.insert(std::begin(column), std::end(column));
    EXPECT_EQ(kinds, (std::set<int>{Plain, Grass, Rocks, Plants, CrystalDeposit, Water, TreeGround}));

    game.battle->crystals = 5000;
    // Four turrets around the altar, clear of it so that none hides behind it.
    const sf::Vector2i turretSpots[4] = {{7, 8}, {14, 7}, {7, 14}, {15, 15}};
    for (int option = 1; option <= 4; ++option) {
        const sf::Vector2i tile = freeGroundNear(game, turretSpots[option - 1]);
        ASSERT_GE(tile.x, 0);
        buy(game, tile, option);
    }
    std::set<std::string> built = entitySprites(game);
    for (const char* name : {"turret", "turret_ice", "turret_fire", "turret_magic", "main_base", "tree"})
        EXPECT_EQ(built.count(name), 1u) << name;
    EXPECT_EQ(game.battle->turretParticles.size(), 4u);

    // Let the waves come until monsters of both kinds walk, shots fly and effects play.
    game.pointerOverride = sf::Vector2i(0, 0);
    int frames = 0;
    while (!battleInFullSwing(game) && frames < 60 * 120) {
        game.step(1.0 / 60);
        ++frames;
    }
    ASSERT_TRUE(battleInFullSwing(game)) << "after " << frames << " frames";
    game.battle->hearts = std::max(game.battle->hearts, 1);

    // Turrets the monsters struck down are bought again on the same spots.
    const char* const turretNames[4] = {"turret", "turret_ice", "turret_fire", "turret_magic"};
    for (int option = 1; option <= 4; ++option) {
        if (entitySprites(game).count(turretNames[option - 1]) == 0) {
            buy(game, freeGroundNear(game, turretSpots[option - 1]), option);
        }
    }

    // A mine bought late, so that no monster has struck it down yet.
    const sf::Vector2i deposit = freeTileNear(game, {12, 12}, {CrystalDeposit});
    ASSERT_GE(deposit.x, 0) << "the island has a free crystal deposit";
    buy(game, deposit, 5);
    built = entitySprites(game);
    for (const char* name : {"turret", "turret_ice", "turret_fire", "turret_magic", "mine"})
        EXPECT_EQ(built.count(name), 1u) << name;
    EXPECT_EQ(game.battle->turretParticles.size(), 4u);
    game.battle->crystals = 180;  // the fire turret's price then shows in red

    // Open the bar on a free tile and rest the pointer on the fire turret's button.
    const sf::Vector2i barTile = freeGroundNear(game, {3, 17});
    ASSERT_GE(barTile.x, 0);
    game.battle->selectedTile = barTile;
    game.battle->buildMenuOpen = true;
    game.hud->updateHudElements(InGame);
    const Hud::hudElement& fireButton = game.hud->hudElements.at(2);
    ASSERT_EQ(fireButton.id, 3);
    game.pointerOverride = sf::Vector2i(static_cast<int>(fireButton.rect.left + fireButton.rect.width / 2),
                                        static_cast<int>(fireButton.rect.top + fireButton.rect.height / 2));
    game.step(0);
    ASSERT_EQ(game.selectedItem, 3);
    // The panel describes the fire turret.
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = game.battle->world->getEntity(x, y))
                if (entity->getSpriteName() == "turret_fire") game.hoveredTile = {x, y};

    game.draw();
    sf::Texture frame;
    ASSERT_TRUE(frame.create(1920, 1080));
    frame.update(*game.window);
    const sf::Image image = frame.copyToImage();
    ASSERT_EQ(image.getSize(), sf::Vector2u(1920, 1080));
    // The price under the pointer is drawn in red: 350 crystals are more than 180.
    const sf::Vector2i tile = game.projection.tileCornerPixels(barTile.x, barTile.y);
    bool redPrice = false;
    for (int y = tile.y + 40 + 62; y < tile.y + 40 + 72; ++y)
        for (int x = tile.x - 152 + 48; x < tile.x - 152 + 80; ++x)
            if (image.getPixel(x, y) == sf::Color::Red) redPrice = true;
    EXPECT_TRUE(redPrice);

    if (const char* path = std::getenv("SHOREWATCH_SCREENSHOT")) {
        EXPECT_TRUE(image.saveToFile(path));
    }
}
