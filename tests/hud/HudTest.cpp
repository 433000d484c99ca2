#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "sim/Elements.h"
#include "render/DrawListChecks.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// Keeps the list's order, so comparing the result also checks which of two overlapping elements
// wins the pointer.
std::vector<int> idsOf(const Hud& hud) {
    std::vector<int> ids;
    for (const Hud::hudElement& element : hud.hudElements) ids.push_back(element.id);
    return ids;
}

// The bounds of a menu line measured as the screens lay it out.
sf::FloatRect measured(Game& game, const std::string& text, int top) {
    return game.drawText(game.hud->grid.windowCentreX, top, text, game.hud->grid.textSize, sf::Color::White, true,
                         "pixelmix", false)
        .getGlobalBounds();
}

// Works for games 1920 wide, as the centre is fixed at 960. The top must be a whole number,
// because measuring takes an int and the rectangles are compared exactly.
void expectMenuLine(Game& game, const Hud::hudElement& element, int id, const std::string& text,
                    float top) {
    SCOPED_TRACE(text);
    EXPECT_EQ(element.id, id);
    EXPECT_FLOAT_EQ(element.rect.top, top);
    EXPECT_GT(element.rect.width, 0.0f);
    EXPECT_GT(element.rect.height, 0.0f);
    EXPECT_NEAR(element.rect.left + element.rect.width / 2, 960.0f, 0.01f);
    EXPECT_EQ(element.rect, measured(game, text, static_cast<int>(top)));
}

// A free, dry tile picked with the right button, the way the frame loop does it.
void openBuildBar(Game& game, sf::Vector2i tile) {
    game.battle->world->clearEntities();
    game.battle->world->map[tile.x][tile.y] = Plain;
    game.gameState = InGame;
    game.battle->paused = false;
    game.battle->selectedTile = tile;
    game.battle->buildMenuOpen = true;
    game.hud->updateHudElements(InGame);
}

}  // namespace

TEST(HudTest, SizesFollowTheScale) {
    struct Case {
        float scale;
        int titleSize, textSize, lineGap;
    };
    // 16 * 1.3 * 1.3 * 2 = 54.08 and 16 * 1.3 * 1.3 / 2 = 13.52 are cut toward zero.
    // Above 2 the sizes grow with the scale from those at 2, as the pictures
    // do: at 3 half as large again, at 4 twice as large.
    for (const Case& c : {Case{2.0f, 128, 32, 16}, Case{1.3f, 54, 13, 6}, Case{3.0f, 192, 48, 24},
                          Case{4.0f, 256, 64, 32}}) {
        SCOPED_TRACE(c.scale);
        Game game(1920, 1080, c.scale, false);
        EXPECT_EQ(game.hud->grid.titleSize, c.titleSize);
        EXPECT_EQ(game.hud->grid.textSize, c.textSize);
        EXPECT_EQ(game.hud->grid.lineGap, c.lineGap);
        EXPECT_EQ(game.hud->selectedDifficulty, 0);
        EXPECT_EQ(game.hud->difficultyNames.size(), 3u);
        EXPECT_EQ(game.hud->difficultyNames.at(2), "Hard");
    }
}

TEST(HudTest, PointerOnLeftAndTopEdgesHitsButNotOnRightAndBottom) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    // The game starts with the main menu laid out; without this its elements would stay in front
    // of the two added here.
    hud.hudElements.clear();
    hud.addHudElement(sf::FloatRect(10, 20, 30, 40), 7);
    hud.addHudElement(sf::FloatRect(0, 0, 100, 100), 8);  // behind the first
    struct Case {
        float x, y;
        int id;
    };
    // The first rectangle spans x 10 to 40 and y 20 to 60, with 40 and 60 outside. A pointer at
    // (40, 20) therefore falls through to element 8, and one at (100, 50) is past both and gives
    // 0.
    for (const Case& c : {Case{10, 20, 7}, Case{39.99f, 59.99f, 7}, Case{40, 20, 8}, Case{10, 60, 8},
                          Case{9.99f, 30, 8}, Case{100, 50, 0}, Case{50, 100, 0}, Case{0, 0, 8}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(hud.checkMouse({c.x, c.y}), c.id);
    }
}

TEST(HudTest, MainMenuLinesAreCentredOnTheLineGrid) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    hud.updateHudElements(MainMenu);
    // The five lines, then the options' gear, the trophy and the almanac's book in the top right corner.
    ASSERT_EQ(idsOf(hud), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(hud.hudElements[5].rect, sf::FloatRect(1868, 12, 40, 40));
    const char* labels[] = {"New Game", "Load Game", "How to play", "Credits", "Exit"};
    for (int i = 0; i < 5; ++i)
        expectMenuLine(game, hud.hudElements[i], i + 1, labels[i], 444.0f + 48.0f * i);
    // The texts are measured without the hover markers.
    EXPECT_LT(hud.hudElements[4].rect.width, measured(game, "> Exit <", 636).width);
    const sf::FloatRect exit = hud.hudElements[4].rect;
    EXPECT_EQ(hud.checkMouse({960, 640}), 5);
    EXPECT_EQ(hud.checkMouse({exit.left, exit.top}), 5);
    EXPECT_EQ(hud.checkMouse({exit.left + exit.width, exit.top}), 0);
    EXPECT_EQ(hud.checkMouse({960, 300}), 0);
    // The trophy, after the lines: 40 pixels square, 12 from the top and 60 from the right.
    EXPECT_EQ(hud.hudElements[6].rect, sf::FloatRect(1820, 12, 40, 40));
    EXPECT_EQ(hud.checkMouse({1820, 12}), 7);
    EXPECT_EQ(hud.checkMouse({1859.9f, 51.9f}), 7);
    EXPECT_EQ(hud.checkMouse({1860, 30}), 0);
    EXPECT_EQ(hud.checkMouse({1840, 52}), 0);
    // The book left of the trophy, as far from it as the trophy from the gear: nothing before it moved.
    EXPECT_EQ(hud.hudElements[7].rect, sf::FloatRect(1772, 12, 40, 40));
    EXPECT_EQ(hud.checkMouse({1811.9f, 30}), 8);
    EXPECT_EQ(hud.checkMouse({1815, 30}), 0);
}

TEST(HudTest, NewGameScreenHasTheDifficultyTheElementAndOk) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    hud.updateHudElements(NewGameScreen);
    // The mode's line comes after them (tests/hud/ExpeditionScreensTest.cpp), and the island's.
    ASSERT_EQ(idsOf(hud), (std::vector<int>{1, 2, 3, 4, 5}));
    expectMenuLine(game, hud.hudElements[0], 1, "> Easy <", 492);
    expectMenuLine(game, hud.hudElements[1], 2, "> Water <", 588);
    expectMenuLine(game, hud.hudElements[2], 3, "> OK <", 732);

    // The rectangle follows the name only when the list is laid out again.
    hud.selectedDifficulty = 1;
    EXPECT_EQ(hud.hudElements[0].rect, measured(game, "> Easy <", 492));
    hud.updateHudElements(NewGameScreen);
    expectMenuLine(game, hud.hudElements[0], 1, "> Normal <", 492);
}

TEST(HudTest, TheScoreHasOkAndRetryAndTheCreditsOneButton) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    hud.updateHudElements(Score);
    ASSERT_EQ(idsOf(hud), (std::vector<int>{1, 2}));
    expectMenuLine(game, hud.hudElements[0], 1, "> OK <", 732);
    expectMenuLine(game, hud.hudElements[1], 2, "> Retry <", 780);
    // With the element's name above "OK" the place goes below it, and "Retry" below that.
    game.battle->world->element = fireElement;
    hud.updateHudElements(Score);
    expectMenuLine(game, hud.hudElements[1], 2, "> Retry <", 828);
    hud.updateHudElements(Credits);
    ASSERT_EQ(idsOf(hud), (std::vector<int>{1}));
    expectMenuLine(game, hud.hudElements[0], 1, "> Back <", 732);
}

TEST(HudTest, PausedGameHasExactlyTheTwoPauseLinesTheBookAndTheGear) {
    Game game(1920, 1080, 2.0f, false);
    openBuildBar(game, {5, 5});
    ASSERT_EQ(game.hud->hudElements.size(), 7u);  // the bar's six and the speed button
    game.battle->paused = true;
    game.hud->updateHudElements(InGame);
    ASSERT_EQ(idsOf(*game.hud), (std::vector<int>{-1, -2, -16, -7}));
    expectMenuLine(game, game.hud->hudElements[0], -1, "Return to game", 588);
    expectMenuLine(game, game.hud->hudElements[1], -2, "Save & Exit", 636);
    EXPECT_EQ(game.hud->hudElements[3].rect, sf::FloatRect(1868, 64, 40, 40)) << "the options' gear, under the hearts";
    EXPECT_EQ(game.hud->hudElements[2].rect, sf::FloatRect(1820, 64, 40, 40)) << "the almanac's book, left of the gear";
}

// The hearts fill the battle's top right corner, where the main menu has its
// gear: the pause screen's gear stands under them, inside the window, at every scale.
TEST(HudTest, ThePauseScreensGearStandsClearOfTheHearts) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{1920, 1080, 2.0f}, Case{1366, 768, 1.5f}, Case{800, 600, 1.0f}}) {
        Game game(c.width, c.height, c.scale, false);
        game.changeGameState(InGame);
        game.battle->paused = true;
        game.hud->updateHudElements(InGame);
        ASSERT_EQ(game.hud->hudElements.back().id, hudId::openOptionsFromPause);
        const sf::FloatRect gear = game.hud->hudElements.back().rect;
        EXPECT_TRUE(sf::FloatRect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)).contains(
            gear.left + gear.width - 1, gear.top + gear.height - 1))
            << c.width;
        const sf::IntRect heartTexels = game.assetManager.getSprite("heart").getTextureRect();
        const auto hearts = named(gameHudDrawList(*game.hud), "heart");
        ASSERT_EQ(hearts.size(), 5u);
        for (const DrawCommand& heart : hearts) {
            const sf::FloatRect drawn(heart.x, heart.y, heartTexels.width * heart.scaleX,
                                      heartTexels.height * heart.scaleY);
            EXPECT_FALSE(drawn.intersects(gear)) << c.width << ": the heart at " << heart.x;
        }
    }
}

// The bar's left edge moves 32 pixels per step of sx - sy: tile (20, 5) gives 784 + 32 * 15 =
// 1264. Its top is 48 below 156 + 16 * (sx + sy), so (20, 5) gives 556 + 48 = 604. In the bottom
// corner it is 76 above instead: (20, 20) gives 796 - 76 = 720. One high coordinate is not enough
// for that, as (19, 23) still has its bar below.
TEST(HudTest, BuildBarSitsBelowTheTileExceptAtTheBottomCorner) {
    struct Case {
        int sx, sy;
        float x0, y0;
    };
    Game game(1920, 1080, 2.0f, false);
    // The tops in the table rest on this origin, so a changed projection fails here first with a
    // clear cause.
    ASSERT_EQ(game.projection.originY, 156);
    for (const Case& c : {Case{0, 0, 784, 204}, Case{23, 23, 784, 816}, Case{20, 5, 1264, 604},
                          Case{20, 20, 784, 720}, Case{19, 23, 656, 876}}) {
        SCOPED_TRACE(testing::Message() << "tile " << c.sx << "," << c.sy);
        openBuildBar(game, {c.sx, c.sy});
        const auto& elements = game.hud->hudElements;
        // The background, -3, has to follow the five buttons: it covers them, and the first match
        // wins.
        ASSERT_EQ(idsOf(*game.hud), (std::vector<int>{1, 2, 3, 4, 5, -3, -4}));
        // Buttons are 48 wide and start 60 apart after a margin of 12, so the fifth ends at 12 +
        // 240 + 48 = 300, just inside the 304 wide bar.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(elements[i].rect, sf::FloatRect(c.x0 + 12 + 60 * i, c.y0, 48, 48));
        EXPECT_EQ(elements[5].rect, sf::FloatRect(c.x0, c.y0, 304, 80));
    }
}

TEST(HudTest, PointerOverTheBuildBar) {
    Game game(1920, 1080, 2.0f, false);
    openBuildBar(game, {0, 0});  // bar at (784, 204), 304 x 80
    const Hud& hud = *game.hud;
    struct Case {
        float x, y;
        int id;
    };
    // Button 1 spans x 796 to 844 and button 2 starts at 856, so 850 lies between them and hits
    // the background. The buttons end at y 204 + 48 = 252, the bar at 284, and from x 1088 on
    // nothing is hit.
    for (const Case& c : {Case{796, 204, 1}, Case{856, 230, 2}, Case{916, 251.9f, 3},
                          Case{976, 210, 4}, Case{1083.9f, 210, 5}, Case{1084, 210, -3},
                          Case{850, 210, -3}, Case{796, 252, -3}, Case{784, 204, -3},
                          Case{1087.9f, 283.9f, -3}, Case{1088, 210, 0}, Case{900, 284, 0},
                          Case{783.9f, 210, 0}, Case{960, 500, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(hud.checkMouse({c.x, c.y}), c.id);
    }
}

TEST(HudTest, NoBuildBarWithoutAFreeDryTilePickedWithTheRightButton) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    const std::vector<int> speedButtonOnly{hudId::gameSpeed};

    openBuildBar(game, {6, 3});
    game.battle->world->map[6][3] = Water;
    hud.updateHudElements(InGame);
    EXPECT_EQ(idsOf(hud), speedButtonOnly) << "water";

    openBuildBar(game, {6, 3});
    ASSERT_TRUE(game.battle->world->placeNewBuilding(6, 3, "tree", "tree", 0, 0, 1));
    hud.updateHudElements(InGame);
    EXPECT_EQ(idsOf(hud), speedButtonOnly) << "occupied";

    openBuildBar(game, {6, 3});
    game.battle->buildMenuOpen = false;
    hud.updateHudElements(InGame);
    EXPECT_EQ(idsOf(hud), speedButtonOnly) << "left button";

    // Off the island nothing is read from the map or the grid.
    for (sf::Vector2i tile : {sf::Vector2i{-1, -1}, sf::Vector2i{24, 0}, sf::Vector2i{0, 24},
                              sf::Vector2i{-16, 11}}) {
        game.battle->selectedTile = tile;
        game.battle->buildMenuOpen = true;
        hud.updateHudElements(InGame);
        EXPECT_EQ(idsOf(hud), speedButtonOnly) << tile.x << "," << tile.y;
    }
}

TEST(HudTest, UnknownStateEmptiesTheList) {
    Game game(1920, 1080, 2.0f, false);
    Hud& hud = *game.hud;
    ASSERT_EQ(hud.hudElements.size(), 8u);  // the main menu, its gear, trophy and book, laid out at start
    hud.updateHudElements(99);
    EXPECT_TRUE(hud.hudElements.empty());
    for (sf::Vector2f p : {sf::Vector2f{960, 444}, sf::Vector2f{960, 540}, sf::Vector2f{0, 0}})
        EXPECT_EQ(hud.checkMouse(p), 0);
}
