#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BattleScenes.h"
#include "core/DisplayModes.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "sim/Kinds.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "support/WindowShot.h"
#include "world/TileKind.h"

// Frames of an expedition's battle drawn by the game itself, at 1920 x 1080
// and at 1280 x 800: the path bar of a turret of each kind at level III with
// the pointer on each of its two paths, the panel telling what the path is for,
// its rule and its price; and the eight turrets on their paths beside the four
// at level III. With SHOREWATCH_SCREENSHOTS set to a folder, they are saved
// there as path_bar_<path>.png and turret_paths.png, with "_1280x800" before
// the extension for the smaller window (docs/ holds them).

namespace {

struct Window {
    int width;
    int height;
    const char* suffix;
};
const Window windows[] = {{1920, 1080, ""}, {1280, 800, "_1280x800"}};

class PathScreenshotTest : public testing::TestWithParam<Window> {
protected:
    PathScreenshotTest() : game(std::make_unique<Game>(GetParam().width, GetParam().height, automaticScale, false)) {}

    sf::Image frame() {
        game->draw();
        return windowPicture(*game->window);
    }

    void save(const sf::Image& image, const std::string& name) {
        if (const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            EXPECT_TRUE(image.saveToFile(std::string(folder) + "/" + name + GetParam().suffix + ".png"));
        }
    }

    void pointAt(sf::Vector2i pixel) {
        game->pointerOverride = pixel;
        game->step(0);
    }

    sf::Vector2i tileMiddle(sf::Vector2i tile) const {
        const sf::Vector2i corner = game->projection.tileCornerPixels(tile.x, tile.y);
        return {corner.x + static_cast<int>(game->projection.tileSize),
                corner.y + static_cast<int>(game->projection.tileSize / 2)};
    }

    // The expedition's second island's rules on the early game's island, its waves far off.
    void enterExpedition() {
        battleScenes::earlyGame(*game);
        game->battle->mode = Mode::Expedition;
        game->battle->expedition = ExpeditionBattle{};
        game->battle->expedition.island = 1;
        game->battle->expedition.waveTimer = 30;
        game->hud->updateHudElements(InGame);
    }

    // A turret of the kind at level III on the tile, in place of what stood there.
    void putTurretAtThree(sf::Vector2i tile, const TurretKind& kind, int path = 0) {
        World& world = *game->battle->world;
        delete world.entities[tile.x][tile.y];
        world.entities[tile.x][tile.y] = nullptr;
        game->battle->destroyTurretParticle(tile.x, tile.y);
        world.map[tile.x][tile.y] = Plain;
        ASSERT_TRUE(world.placeNewBuilding(tile.x, tile.y, turretType, kind.spriteName, turretXOffset, turretYOffset,
                                           turretHealth));
        world.getEntity(tile.x, tile.y)->level = topTurretLevel;
        world.getEntity(tile.x, tile.y)->path = path;
        game->battle->addTurretParticle(turretAura(IsoProjection::battle(), tile.x, tile.y, kind.spriteName), tile.x,
                                        tile.y);
    }

    std::unique_ptr<Game> game;
};

}  // namespace

TEST_P(PathScreenshotTest, ThePathBarWithThePointerOnEachPath) {
    enterExpedition();
    const sf::Vector2i tile{14, 13};
    const sf::IntRect panel{0, game->windowHeight - static_cast<int>(60 * game->projection.scale),
                            static_cast<int>(210 * game->projection.scale), static_cast<int>(56 * game->projection.scale)};
    for (const TurretKind& kind : turretKinds) {
        SCOPED_TRACE(kind.spriteName);
        putTurretAtThree(tile, kind);
        game->battle->crystals = 1000;
        pointAt(tileMiddle(tile));
        game->handleEvent([] {
            sf::Event event{};
            event.type = sf::Event::MouseButtonPressed;
            event.mouseButton.button = sf::Mouse::Right;
            return event;
        }());
        ASSERT_TRUE(game->hud->pathBarShown());
        const BuildBarLayout bar = game->hud->sellBar();
        sf::Image shots[2];
        for (int path = 1; path <= pathCount; ++path) {
            const sf::FloatRect button = bar.buttonArea(BuildBarLayout::pathSlots[path - 1]);
            pointAt({static_cast<int>(button.left + button.width / 2), static_cast<int>(button.top + button.height / 2)});
            ASSERT_EQ(game->selectedItem, hudId::pathButtons[path - 1]);
            shots[path - 1] = frame();
            save(shots[path - 1], std::string("path_bar_") + kind.paths[path - 1].name);
        }
        // The panels of the two paths tell other things.
        EXPECT_GT(differingPixels(shots[0], shots[1], panel), 500) << "the two paths' panels";
        game->apply({Command::Kind::CloseBar});
    }
}

TEST_P(PathScreenshotTest, EachKindAtLevelThreeAndOnItsTwoPaths) {
    enterExpedition();
    World& world = *game->battle->world;
    world.clearEntities();
    game->clearParticlesAndProjectiles();
    for (auto& column : world.map)
        for (int& cell : column) cell = Plain;
    // A row on the screen for each kind: level III, then its two paths, from left to right.
    const auto tileOf = [](std::size_t kind, int path) {
        return sf::Vector2i(10 + path + 2 * static_cast<int>(kind), 12 - path + 2 * static_cast<int>(kind));
    };
    for (std::size_t k = 0; k < turretKindCount; ++k)
        for (int path = 0; path <= pathCount; ++path) putTurretAtThree(tileOf(k, path), turretKinds[k], path);
    game->battle->time = 1;  // the countdown's quiet start, no monster yet
    pointAt({4, 4});
    const sf::Image turrets = frame();
    const float s = game->projection.scale;
    const sf::Vector2i topLeft = game->projection.tileCornerPixels(tileOf(0, 0).x, tileOf(0, 0).y);
    const sf::Vector2i bottomRight =
        game->projection.tileCornerPixels(tileOf(turretKindCount - 1, pathCount).x, tileOf(turretKindCount - 1, pathCount).y);
    const sf::IntRect crop{topLeft.x - static_cast<int>(24 * s), topLeft.y - static_cast<int>(24 * s),
                           bottomRight.x - topLeft.x + static_cast<int>(80 * s),
                           bottomRight.y - topLeft.y + static_cast<int>(56 * s)};
    sf::Image shown;
    shown.create(static_cast<unsigned>(crop.width), static_cast<unsigned>(crop.height));
    shown.copy(turrets, 0, 0, crop);
    save(shown, "turret_paths");
    // Each path is drawn with its own picture: it differs from level III's and from the other path's.
    const int side = static_cast<int>(18 * s);
    for (std::size_t k = 0; k < turretKindCount; ++k) {
        sf::IntRect areas[3];
        for (int path = 0; path <= pathCount; ++path) {
            const sf::Vector2i corner = game->projection.tileCornerPixels(tileOf(k, path).x, tileOf(k, path).y);
            areas[path] = {corner.x + static_cast<int>(7 * s), corner.y - static_cast<int>(10 * s), side, side};
        }
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                int count = 0;
                for (int dy = 0; dy < side; ++dy)
                    for (int dx = 0; dx < side; ++dx)
                        count += turrets.getPixel(static_cast<unsigned>(areas[a].left + dx),
                                                  static_cast<unsigned>(areas[a].top + dy)) !=
                                 turrets.getPixel(static_cast<unsigned>(areas[b].left + dx),
                                                  static_cast<unsigned>(areas[b].top + dy));
                EXPECT_GT(count, 10) << turretKinds[k].spriteName << " paths " << a << " and " << b;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PathScreenshotTest, testing::ValuesIn(windows),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
