#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BattleScenes.h"
#include "core/Game.h"
#include "hud/GameHud.h"
#include "hud/MenuScreens.h"
#include "hud/ScoreScreen.h"
#include "render/DrawList.h"
#include "render/DrawListChecks.h"
#include "core/GameDrawing.h"
#include "render/PlayField.h"
#include "render/SpriteBatch.h"
#include "support/WindowShot.h"

// The play field is drawn through the sprite atlas in a handful of draws, and
// the backdrop (black, background, tint and the island's ground) is copied
// from a cache. Both must give the very picture that drawing every sprite on
// its own, in the game's order, gives: every pixel is compared.

namespace {

struct Difference {
    int count = 0;
    int firstX = -1;
    int firstY = -1;
};

Difference compare(const sf::Image& a, const sf::Image& b) {
    Difference difference;
    const sf::Vector2u size = a.getSize();
    if (size != b.getSize()) return {-1, -1, -1};
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color p = a.getPixel(x, y);
            const sf::Color q = b.getPixel(x, y);
            // The window keeps no alpha of its own; the colours are what is seen.
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            if (difference.count++ == 0) {
                difference.firstX = static_cast<int>(x);
                difference.firstY = static_cast<int>(y);
            }
        }
    return difference;
}

class BatchedDrawingTest : public testing::Test {
protected:
    BatchedDrawingTest() : game(1920, 1080, 2.0f, false) {}

    sf::Image capture() { return windowPicture(*game.window); }

    // Every picture on its own through the drawing primitive, in the frame's order.
    sf::Image spriteBySprite() {
        game.window->clear(sf::Color(0, 0, 0, 255));
        game.drawSprite(0, 0, "bg", 3, 3, true, false);
        game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
        if (game.gameState == InGame) {
            mapDrawList(game).drawOneByOne(*game.window, game.assetManager);
            entityDrawList(game).drawOneByOne(*game.window, game.assetManager);
            projectileDrawList(game).drawOneByOne(*game.window, game.assetManager);
            particleDrawList(game).drawOneByOne(*game.window, game.assetManager);
        }
        return capture();
    }

    // The game's own way: the cached backdrop, then the batches.
    sf::Image batched() {
        game.window->clear(sf::Color(200, 40, 40, 255));  // must be covered entirely
        game.drawBackdrop();
        if (game.gameState == InGame) {
            game.drawEntities();
            game.drawProjectiles();
            game.drawParticles();
        }
        return capture();
    }

    void expectSamePicture(const char* what) {
        const sf::Image expected = spriteBySprite();
        const sf::Image actual = batched();
        const Difference difference = compare(expected, actual);
        EXPECT_EQ(difference.count, 0) << what << ": first differing pixel at " << difference.firstX << ","
                                       << difference.firstY;
    }

    Game game;
};

}  // namespace

TEST_F(BatchedDrawingTest, TheWorstBattleLooksTheSame) {
    battleScenes::WorstBattle battle;
    battle.setUp(game, 4);
    ASSERT_GE(game.battle->particles.size(), 300u);
    ASSERT_GE(game.battle->projectiles.size(), 200u);
    ASSERT_GE(battleScenes::entitiesWhere(game, battleScenes::isTurret).size(), 40u);
    expectSamePicture("worst battle");
    // Frames later: monsters mid-step, mirrored, shots and effects moved on.
    for (int frame = 0; frame < 37; ++frame) game.step(battleScenes::frameTime);
    expectSamePicture("37 frames later");
    // Frame times as a clock measures them, a few microseconds off 1/240 s,
    // put walking monsters a hair away from half pixels.
    for (int picture = 1; picture <= 6; ++picture) {
        for (int frame = 0; frame < 13; ++frame) game.step((4167 + (frame * 7919 + picture) % 23 - 11) / 1e6);
        expectSamePicture(("measured frame times, picture " + std::to_string(picture)).c_str());
    }
}

TEST_F(BatchedDrawingTest, MarkersPauseAndChangedGroundLookTheSame) {
    battleScenes::earlyGame(game);
    struct Case {
        const char* what;
        sf::Vector2i hovered;
        sf::Vector2i selected;
        bool paused;
        int selectedItem;
    };
    const Case cases[] = {
        {"hover and selection", {6, 9}, {7, 7}, false, 0},
        {"hover on the last tile, selection on the first", {23, 23}, {0, 0}, false, 0},
        {"paused: no markers", {6, 9}, {7, 7}, true, 0},
        {"pointer over the HUD: no hover marker", {6, 9}, {7, 7}, false, 3},
        {"nothing marked", {-1, -1}, {30, 2}, false, 0},
    };
    for (const Case& c : cases) {
        game.hoveredTile = c.hovered;
        game.battle->selectedTile = c.selected;
        game.battle->paused = c.paused;
        game.selectedItem = c.selectedItem;
        expectSamePicture(c.what);
    }
    // Water on the lower edges, with its falls down to the window's bottom.
    game.battle->world->map[23][23] = Water;
    game.battle->world->map[0][23] = Water;
    game.battle->world->map[23][4] = Water;
    expectSamePicture("new water on the edges");
}

TEST_F(BatchedDrawingTest, MenusAndEarlyGameLookTheSame) {
    battleScenes::mainMenu(game);
    expectSamePicture("main menu backdrop");
    battleScenes::earlyGame(game);
    expectSamePicture("early game");
}

TEST_F(BatchedDrawingTest, DrawMapAloneMatchesItsListOverAnyPicture) {
    battleScenes::earlyGame(game);
    game.hoveredTile = {5, 5};
    game.battle->selectedTile = {9, 3};
    game.window->clear(sf::Color(30, 90, 160, 255));
    mapDrawList(game).drawOneByOne(*game.window, game.assetManager);
    const sf::Image expected = capture();
    game.window->clear(sf::Color(30, 90, 160, 255));
    game.drawMap();
    const Difference difference = compare(expected, capture());
    EXPECT_EQ(difference.count, 0) << "first at " << difference.firstX << "," << difference.firstY;
}

TEST_F(BatchedDrawingTest, TheBackdropIsPaintedAgainOnlyWhenItChanges) {
    battleScenes::earlyGame(game);
    game.hoveredTile = {4, 4};
    game.drawBackdrop();
    const int painted = game.backdrop.paintings;
    game.drawBackdrop();
    game.step(battleScenes::frameTime);  // monsters move, shots fly: the ground stays
    game.hoveredTile = {4, 4};
    game.drawBackdrop();
    EXPECT_EQ(game.backdrop.paintings, painted);
    struct Change {
        const char* what;
        void (*apply)(Game&);
    };
    const Change changes[] = {
        {"hover", [](Game& g) { g.hoveredTile = {5, 4}; }},
        {"selection", [](Game& g) { g.battle->selectedTile = {2, 2}; }},
        {"pointer over the HUD", [](Game& g) { g.selectedItem = 2; }},
        {"pause", [](Game& g) { g.battle->paused = true; }},
        {"ground", [](Game& g) { g.battle->world->map[3][3] = Water; }},
        {"a new island", [](Game& g) { g.battle->world->createNewWorld(99); }},
        {"the main menu", [](Game& g) { g.gameState = MainMenu; }},
    };
    int expected = painted;
    for (const Change& change : changes) {
        change.apply(game);
        game.hoveredTile = game.hoveredTile;  // frames keep their state
        game.drawBackdrop();
        game.drawBackdrop();
        EXPECT_EQ(game.backdrop.paintings, ++expected) << change.what;
    }
    // Paused, the ground shows no marker: the pointer and the selection change nothing.
    game.gameState = InGame;
    game.battle->paused = true;
    game.drawBackdrop();
    expected = game.backdrop.paintings;
    game.selectedItem = 0;
    game.hoveredTile = {7, 7};
    game.battle->selectedTile = {8, 8};
    game.drawBackdrop();
    EXPECT_EQ(game.backdrop.paintings, expected);
}

TEST_F(BatchedDrawingTest, TheWorstBattleNeedsAFewDrawsInsteadOfOnePerSprite) {
    battleScenes::WorstBattle battle;
    battle.setUp(game, 4);
    DrawList scene = entityDrawList(game);
    scene.append(projectileDrawList(game));
    scene.append(particleDrawList(game));
    ASSERT_GT(scene.commands.size(), 800u);
    SpriteBatch batch(game.assetManager, *game.window);
    for (const DrawCommand& command : scene.commands) batch.add(command);
    batch.flush();
    // Pictures whose texel borders fall on pixel centres go alone; the rest share draws.
    EXPECT_LE(batch.drawCalls * 10, static_cast<int>(scene.commands.size()));
}

TEST_F(BatchedDrawingTest, EveryScreensListLooksTheSameThroughTheBatch) {
    battleScenes::earlyGame(game);
    game.battle->selectedTile = {8, 13};
    game.battle->buildMenuOpen = true;
    game.hoveredTile = {10, 10};  // the altar's panel
    game.selectedItem = 3;        // a hovered button with its price
    game.battle->crystals = 120;          // too few: the price in red
    struct Screen {
        const char* what;
        DrawList (*list)(const Hud&);
    };
    const Screen screens[] = {
        {"main menu", mainMenuDrawList}, {"new game", newGameDrawList}, {"credits", creditsDrawList},
        {"pause", pauseDrawList},        {"score", scoreDrawList},      {"game HUD", gameHudDrawList},
    };
    for (const Screen& screen : screens) {
        const DrawList list = screen.list(*game.hud);
        ASSERT_FALSE(texts(list).empty()) << screen.what;
        game.window->clear(sf::Color(30, 90, 160, 255));
        game.drawMap();
        list.drawOneByOne(*game.window, game.assetManager);
        const sf::Image expected = capture();
        game.window->clear(sf::Color(30, 90, 160, 255));
        game.drawMap();
        game.drawList(list);
        const Difference difference = compare(expected, capture());
        EXPECT_EQ(difference.count, 0) << screen.what << ": first at " << difference.firstX << ","
                                       << difference.firstY;
    }
}

// A driver that cannot make the backdrop's texture (a window larger than its
// largest texture, or out of memory) used to leave the frame without a
// background and the window uncleared. The backdrop is then painted straight
// into the window every frame, and the frame looks the same; the texture is
// not asked for again every frame.
TEST_F(BatchedDrawingTest, WithoutTheBackdropsTextureEveryFrameIsPaintedStraightIntoTheWindow) {
    int asked = 0;
    game.backdrop.picture.reset();
    game.backdrop.createTexture = [&asked](sf::RenderTexture&, unsigned, unsigned) {
        ++asked;
        return false;
    };
    battleScenes::mainMenu(game);
    expectSamePicture("main menu backdrop");
    battleScenes::earlyGame(game);
    expectSamePicture("early game");
    game.hoveredTile = {5, 5};
    game.battle->selectedTile = {9, 3};
    expectSamePicture("hover and selection");
    game.battle->paused = true;
    expectSamePicture("paused");
    EXPECT_EQ(game.backdrop.picture, nullptr);
    EXPECT_EQ(asked, 1);
}
