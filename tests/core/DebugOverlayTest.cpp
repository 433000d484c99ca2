/*
 * Checks the debug overlay twice over: as the lines of text that debugInfoLines makes from the
 * game's fields, and as pixels once drawDebugInfo has drawn them. The text tests set the fields by
 * hand and pass the mouse position in, so neither a running frame nor a real pointer is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/DebugOverlay.h"
#include "support/WindowShot.h"

namespace {

class DebugOverlayTest : public testing::Test {
protected:
    DebugOverlayTest() : game(1920, 1080, 2.0f, false) {}
    Game game;
};

}  // namespace

TEST_F(DebugOverlayTest, FreshGameShowsItsStartValues) {
    // The frame rate is one over the frame time: 1 / 0.005 gives 200.
    game.deltaTime = 0.005;
    const std::vector<std::string> expected = {
        "fps=200",       "mousePos=12,34", "hoveredTile=-1,-1", "gameState=0", "selectedItem=0",
        "screenTransitionValue=0.000000", "crystals=1000",
    };
    EXPECT_EQ(debugInfoLines(game, {12, 34}), expected);
}

TEST_F(DebugOverlayTest, FrameRateDropsTheFraction) {
    struct Case {
        double deltaTime;
        const char* line;
    };
    // The fraction is cut, not rounded: 1 / 0.007 is 142.86 and shows 142. A frame time of 0 shows
    // 0 instead of dividing by it, and 1e-12 would give a million million, so it stops at the
    // largest int.
    const std::vector<Case> cases = {
        {0.005, "fps=200"}, {0.007, "fps=142"}, {1.0 / 240, "fps=240"}, {0.3, "fps=3"}, {2.0, "fps=0"},
        {0.0, "fps=0"},     {1e-12, "fps=2147483647"},
    };
    for (const Case& c : cases) {
        game.deltaTime = c.deltaTime;
        EXPECT_EQ(debugInfoLines(game, {0, 0})[0], c.line) << c.deltaTime;
    }
}

TEST_F(DebugOverlayTest, LinesFollowTheGame) {
    game.deltaTime = 0.01;
    game.hoveredTile = {-16, 11};
    game.gameState = InGame;
    game.selectedItem = -2;
    // Six decimals are kept, so the seventh is gone from the line.
    game.screenTransitionValue = 123.4567891;
    game.battle->crystals = -5;
    const std::vector<std::string> expected = {
        "fps=100",          "mousePos=-7,1080",   "hoveredTile=-16,11", "gameState=2", "selectedItem=-2",
        "screenTransitionValue=123.456789", "crystals=-5",
    };
    EXPECT_EQ(debugInfoLines(game, {-7, 1080}), expected);
}

TEST_F(DebugOverlayTest, OverlayIsWrittenInTheTopLeftCorner) {
    // A fixed pointer keeps the drawn text the same wherever the real mouse is.
    game.pointerOverride = sf::Vector2i(500, 500);
    game.deltaTime = 0.005;
    game.window->clear(sf::Color::Black);
    game.drawDebugInfo();
    const sf::Image image = windowPicture(*game.window);
    int lit = 0;
    for (unsigned x = 10; x < 200; ++x)
        for (unsigned y = 10; y < 120; ++y) lit += image.getPixel(x, y) != sf::Color::Black;
    EXPECT_GT(lit, 200);
    int elsewhere = 0;
    // Every seventh pixel is enough to catch stray text, and looking at each would be slow.
    for (unsigned x = 600; x < 1900; x += 7)
        for (unsigned y = 130; y < 1070; y += 7) elsewhere += image.getPixel(x, y) != sf::Color::Black;
    EXPECT_EQ(elsewhere, 0);
}
