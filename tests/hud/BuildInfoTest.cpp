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
        game.barButton = static_cast<int>(k) + 1;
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

// The keys alone: while a bar is open, the keys that move the cursor left and
// right walk its buttons (the player's keys, here rebound to J and L), each
// marked button shows its box with a last line naming those keys, and a
// turret's its reach; the act key (rebound to K) buys the marked one. Up still
// moves the cursor; the mouse moving hands the bar back to the pointer.
TEST_F(BuildInfoTest, TheKeysWalkTheBarShowEachButtonsBoxAndTheActKeyBuysIt) {
    game.controls.keys[actionIndex(Action::CursorLeft)] = {sf::Keyboard::J, noKey};
    game.controls.keys[actionIndex(Action::CursorRight)] = {sf::Keyboard::L, noKey};
    game.controls.keys[actionIndex(Action::Act)] = {sf::Keyboard::K, noKey};
    const auto press = [&](sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
        game.step(1.0 / 60);
    };
    game.pointerOverride = sf::Vector2i(5, 5);
    game.step(1.0 / 60);
    ASSERT_TRUE(game.hud->buildBar().shown);
    EXPECT_EQ(game.selectedItem, hudId::none) << "the pointer leads: no button marked";
    const std::string keysLine = "J, L: choose.   K: buy.   Esc: close.";
    EXPECT_EQ(barKeysLine(game.assetManager, game.controls), keysLine);
    // The first key only shows the cursor; from then on the keys lead, from the first button.
    press(sf::Keyboard::L);
    ASSERT_TRUE(game.cursorByKeys);
    for (std::size_t k = 0; k < buildOptions.size(); ++k) {
        SCOPED_TRACE(std::string(buildOptions[k].spriteName));
        if (k > 0) press(sf::Keyboard::L);
        ASSERT_TRUE(game.hud->buildBar().shown);
        EXPECT_EQ(game.selectedItem, buildOptions[k].id);
        EXPECT_NE(drawnText(buildInfoLines(game, buildOptions[k]).front()), nullptr);
        EXPECT_NE(drawnText(keysLine), nullptr);
        const ReachView reach = reachViewOf(game);
        EXPECT_EQ(reach.shown, findTurretKind(buildOptions[k].spriteName) != nullptr);
        if (reach.shown) {
            EXPECT_EQ(reach.square.left, tile.x - turretReach);
            EXPECT_EQ(reach.square.top, tile.y - turretReach);
        }
    }
    // The walk stops at the bar's ends; the Left arrow, no longer bound, walks nothing.
    press(sf::Keyboard::L);
    EXPECT_EQ(game.selectedItem, buildOptions.back().id);
    press(sf::Keyboard::Left);
    EXPECT_EQ(game.selectedItem, buildOptions.back().id);
    for (std::size_t k = 1; k < buildOptions.size(); ++k) press(sf::Keyboard::J);
    EXPECT_EQ(game.selectedItem, buildOptions[0].id);
    // Up moves the cursor, the bar stays open on its tile.
    const sf::Vector2i cursor = game.tileCursor;
    press(sf::Keyboard::Up);
    EXPECT_EQ(game.tileCursor, cursor + sf::Vector2i(0, -1));
    ASSERT_TRUE(game.hud->buildBar().shown);
    EXPECT_EQ(game.selectedItem, buildOptions[0].id);
    // The mouse moving hands the bar back to the pointer, which is on nothing.
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    game.handleEvent(moved);
    game.step(1.0 / 60);
    EXPECT_EQ(game.selectedItem, hudId::none);
    EXPECT_EQ(drawnText(keysLine), nullptr);
    // Keys again: the first one shows the cursor, the act key buys the marked button on the bar's tile.
    press(sf::Keyboard::J);
    const int crystals = game.battle->crystals;
    press(sf::Keyboard::K);
    const Entity* built = game.battle->world->getEntity(tile.x, tile.y);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->spriteName, buildOptions[0].spriteName);
    EXPECT_EQ(game.battle->crystals, crystals - buildOptions[0].price);
    EXPECT_FALSE(game.hud->buildBar().shown);
}

// Escape closes a bar the keys walk, pausing nothing; with the pointer leading
// it pauses the battle as it always has, the bar kept behind the pause.
TEST_F(BuildInfoTest, EscapeClosesABarTheKeysWalkAndPausesOneThePointerLeads) {
    const auto press = [&](sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
        game.step(1.0 / 60);
    };
    press(sf::Keyboard::Escape);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_TRUE(game.battle->buildBarOpen());
    press(sf::Keyboard::Escape);
    ASSERT_FALSE(game.battle->paused);
    press(sf::Keyboard::Right);
    ASSERT_TRUE(game.cursorByKeys);
    press(sf::Keyboard::Escape);
    EXPECT_FALSE(game.battle->paused);
    EXPECT_FALSE(game.battle->buildBarOpen());
    press(sf::Keyboard::Escape);
    EXPECT_TRUE(game.battle->paused) << "no bar open: Escape pauses";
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

// The keys alone: the bar opened with B on the cursor's tile and Right pressed
// twice mark its third button, whose box stands beside the bar with its reach
// outlined, as the pointer's hover shows it; the mouse moving takes it away.
// The pictures go to docs/ when SHOREWATCH_SCREENSHOTS names a folder:
// build_info_keys.png at 1920 x 1080 and build_info_keys_1280x800.png.
TEST(BuildInfoScreenshotTest, TheKeysMarkAButtonAndItsBoxStandsBesideTheBar) {
    struct Shot {
        int width, height;
        const char* file;
    };
    for (const Shot& shot : {Shot{1920, 1080, "build_info_keys.png"}, Shot{1280, 800, "build_info_keys_1280x800.png"}}) {
        SCOPED_TRACE(shot.file);
        ScopedWorkingDirectory folder;
        Game game(shot.width, shot.height, automaticScale, false);
        game.battle->world->createNewWorld(4242u);
        game.gameState = InGame;
        game.pointerOverride = sf::Vector2i(5, 5);
        const sf::Vector2i tile{12, 14};
        game.battle->world->map[tile.x][tile.y] = Plain;
        delete game.battle->world->entities[tile.x][tile.y];
        game.battle->world->entities[tile.x][tile.y] = nullptr;
        game.hud->updateHudElements(InGame);
        const auto press = [&](sf::Keyboard::Key code) {
            sf::Event event{};
            event.type = sf::Event::KeyPressed;
            event.key.code = code;
            game.handleEvent(event);
            event.type = sf::Event::KeyReleased;
            game.handleEvent(event);
        };
        const auto picture = [&] {
            game.step(1.0 / 60);
            game.window->clear(sf::Color::Black);
            game.drawBackdrop();
            game.drawReach();
            game.drawEntities();
            game.hud->drawGameHud(0);
            return windowPicture(*game.window);
        };
        // The first arrow shows the cursor; it walks to the tile, and B opens the bar there.
        press(sf::Keyboard::Up);
        ASSERT_TRUE(game.cursorByKeys);
        for (int step = 0; step < World::size && game.tileCursor.x != tile.x; ++step)
            press(game.tileCursor.x < tile.x ? sf::Keyboard::Right : sf::Keyboard::Left);
        for (int step = 0; step < World::size && game.tileCursor.y != tile.y; ++step)
            press(game.tileCursor.y < tile.y ? sf::Keyboard::Down : sf::Keyboard::Up);
        ASSERT_EQ(game.tileCursor, tile);
        press(sf::Keyboard::B);
        ASSERT_TRUE(game.hud->buildBar().shown);
        press(sf::Keyboard::Right);
        press(sf::Keyboard::Right);
        const sf::Image marked = picture();
        ASSERT_EQ(game.selectedItem, buildOptions[2].id);
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        game.handleEvent(moved);
        const sf::Image pointed = picture();
        ASSERT_EQ(game.selectedItem, hudId::none);
        const BuildBarLayout bar = game.hud->buildBar();
        const float s = bar.scale;
        const sf::IntRect beside(bar.corner.x + static_cast<int>((BuildBarLayout::pictureWidth + 6) * s),
                                 bar.corner.y + static_cast<int>(4 * s), static_cast<int>(40 * s),
                                 static_cast<int>(30 * s));
        EXPECT_GT(differingPixels(pointed, marked, beside), static_cast<int>(200 * s * s)) << "the box";
        if (const char* folderName = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            ASSERT_TRUE(marked.saveToFile(std::string(folderName) + "/" + shot.file));
        }
    }
}
