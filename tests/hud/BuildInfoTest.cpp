#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameDrawing.h"
#include "core/GameFixture.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "hud/BuildOptions.h"
#include "hud/GameHud.h"
#include "hud/HudLayout.h"
#include "render/DrawListChecks.h"
#include "render/FieldFeedback.h"
#include "sim/Command.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// A Classic battle with the build bar open on a free tile of grass in the island's middle.
class BuildInfoTest : public GameFixture {
protected:
    BuildInfoTest() {
        game.battle->world->createNewWorld(4242u);
        enterGame();
        openBarOn(tile);
    }

    void openBarOn(sf::Vector2i at) {
        World& world = *game.battle->world;
        world.map[at.x][at.y] = Plain;
        delete world.entities[at.x][at.y];
        world.entities[at.x][at.y] = nullptr;
        game.apply({Command::Kind::OpenBar, at});
        game.hud->updateHudElements(InGame);
    }

    // The texts of the HUD as drawn, with their colours.
    const DrawCommand* drawnText(const std::string& text) {
        list = gameHudDrawList(*game.hud);
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Text && command.name == text) return &command;
        return nullptr;
    }

    const sf::Vector2i tile{12, 14};
    DrawList list;
};

}  // namespace

// Each button's kind, read from its row: its name, what it does, its reach (a
// turret's numbers hold it; a mine stands on a deposit) and its price, red
// while the crystals are too few, as the bar's price strip has it.
TEST_F(BuildInfoTest, TheBoxSaysWhatTheButtonsKindIsDoesReachesAndCosts) {
    ASSERT_TRUE(game.hud->buildBar().shown);
    for (const BuildOption& option : buildOptions) {
        SCOPED_TRACE(std::string(option.spriteName));
        game.selectedItem = option.id;
        const std::vector<std::string> lines = buildInfoLines(game, option);
        ASSERT_EQ(lines.size(), 4u);
        const TurretKind* turret = findTurretKind(option.spriteName);
        EXPECT_EQ(lines[0], turret != nullptr ? turret->panel.name : "MINE");
        EXPECT_EQ(lines[1], turret == nullptr                 ? "Mines 20 crystals every 5 seconds."
                            : *turret->panel.effect != '\0' ? turret->panel.effect
                                                              : turret->panel.description);
        if (turret != nullptr) {
            EXPECT_NE(lines[2].find("reach 3 tiles"), std::string::npos) << lines[2];
        } else {
            EXPECT_EQ(lines[2], "Stands on a crystal deposit only.");
        }
        EXPECT_EQ(lines[3], "Price: " + std::to_string(option.price) + " crystals");
        for (const std::string& line : lines) EXPECT_NE(drawnText(line), nullptr) << line;
        for (const int crystals : {option.price, option.price - 1}) {
            game.battle->crystals = crystals;
            const DrawCommand* price = drawnText(lines[3]);
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->color, crystals < option.price ? sf::Color::Red : sf::Color::White) << crystals;
        }
    }
}

// No box while the pointer is on the bar's background, off the bar, on the
// sell bar's button, or while the game is paused.
TEST_F(BuildInfoTest, NoBoxOffTheBarsButtons) {
    const std::string price = buildInfoLines(game, buildOptions[0]).back();
    game.selectedItem = buildOptions[0].id;
    ASSERT_NE(drawnText(price), nullptr);
    for (const int id : {hudId::buildBarBackground, hudId::none, hudId::gameSpeed}) {
        game.selectedItem = id;
        EXPECT_EQ(drawnText(price), nullptr) << id;
    }
    game.selectedItem = buildOptions[0].id;
    game.apply({Command::Kind::SelectTile, {-1, -1}});
    EXPECT_EQ(drawnText(price), nullptr) << "the bar closed";
}

// The pad's marked button shows its box as the pointer's hover does, and a
// turret's button its reach around the tile before it is bought.
TEST_F(BuildInfoTest, ThePadsMarkedButtonShowsItsBoxAndItsReach) {
    game.padUsedLast = true;
    for (std::size_t k = 0; k < buildOptions.size(); ++k) {
        game.padBarButton = static_cast<int>(k) + 1;
        game.step(1.0 / 60);
        ASSERT_TRUE(game.hud->buildBar().shown);
        EXPECT_EQ(game.selectedItem, buildOptions[k].id);
        EXPECT_NE(drawnText(buildInfoLines(game, buildOptions[k]).front()), nullptr) << k;
        const ReachView reach = reachViewOf(game);
        EXPECT_EQ(reach.shown, findTurretKind(buildOptions[k].spriteName) != nullptr) << k;
        if (reach.shown) {
            EXPECT_EQ(reach.square.left, tile.x - turretReach) << k;
            EXPECT_EQ(reach.square.top, tile.y - turretReach) << k;
        }
    }
}

// The window with the pointer on a build button: its box beside the bar (left
// of it by the window's right edge), a turret's reach outlined around the tile
// (BattleHudFitTest holds the box off the bar at every size). The pictures go
// to docs/ when SHOREWATCH_SCREENSHOTS names a folder: build_info.png at
// 1920 x 1080, build_info_1280x800.png, and build_info_ru_1280x800.png in
// Russian on a tile by the right edge, the pointer on the mine.
TEST(BuildInfoScreenshotTest, TheBoxStandsBesideTheBarOverTheIsland) {
    struct Shot {
        int width, height;
        const char* language;
        sf::Vector2i tile;
        int ground;
        std::size_t option;
        bool leftOfTheBar;
        const char* file;
    };
    const Shot shots[] = {
        {1920, 1080, "en", {12, 14}, Plain, 1, false, "build_info.png"},
        {1280, 800, "en", {12, 14}, Plain, 1, false, "build_info_1280x800.png"},
        {1280, 800, "ru", {22, 3}, CrystalDeposit, buildOptions.size() - 1, true, "build_info_ru_1280x800.png"},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        ScopedWorkingDirectory folder;
        Game game(shot.width, shot.height, automaticScale, false);
        game.useLanguage(shot.language);
        game.battle->world->createNewWorld(4242u);
        game.gameState = InGame;
        const sf::Vector2i tile = shot.tile;
        game.battle->world->map[tile.x][tile.y] = shot.ground;
        delete game.battle->world->entities[tile.x][tile.y];
        game.battle->world->entities[tile.x][tile.y] = nullptr;
        game.apply({Command::Kind::OpenBar, tile});
        game.hud->updateHudElements(InGame);
        const BuildOption& option = buildOptions[shot.option];
        const auto picture = [&](int item) {
            const sf::FloatRect button = game.hud->buildBar().buttonArea(item == hudId::none ? 1 : item);
            game.pointerOverride = item == hudId::none ? sf::Vector2i(5, 5)
                                                       : sf::Vector2i(static_cast<int>(button.left + 4),
                                                                      static_cast<int>(button.top + 4));
            game.step(1.0 / 60);
            game.window->clear(sf::Color::Black);
            game.drawBackdrop();
            game.drawReach();
            game.drawEntities();
            game.hud->drawGameHud(0);
            return windowPicture(*game.window);
        };
        const sf::Image plain = picture(hudId::none);
        const BuildBarLayout bar = game.hud->buildBar();
        ASSERT_TRUE(bar.shown);
        const sf::Image hovered = picture(option.id);
        ASSERT_EQ(game.selectedItem, option.id);
        const float s = bar.scale;
        const int beside = static_cast<int>(40 * s);
        const int left = shot.leftOfTheBar ? bar.corner.x - static_cast<int>(6 * s) - beside
                                           : bar.corner.x + static_cast<int>((BuildBarLayout::pictureWidth + 6) * s);
        const sf::IntRect area(left, bar.corner.y + static_cast<int>(4 * s), beside, static_cast<int>(30 * s));
        EXPECT_GT(differingPixels(plain, hovered, area), static_cast<int>(200 * s * s)) << "the box";
        if (const char* folderName = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            ASSERT_TRUE(hovered.saveToFile(std::string(folderName) + "/" + shot.file));
        }
    }
}
