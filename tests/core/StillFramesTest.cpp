// Screens where nothing moves are drawn from kept pictures: a menu's veil
// lies in the backdrop's picture, and a menu or a paused battle with its HUD
// and the pause's veils is kept once it stands still, and copied. Every frame looks as it looked
// when everything was painted anew each time: every pixel is compared.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <string>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"
#include "render/BattleScenes.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

namespace {

// A frame as the game drew every one of them before the pictures were kept:
// the backdrop with its ground, then every layer straight into the window.
sf::Image paintedAnew(Game& game) {
    game.drawBackdrop();
    if (game.gameState == InGame) {
        game.drawReach();
        game.drawEntities();
        game.drawHealthBars();
        game.drawProjectiles();
        game.drawParticles();
        game.hud->drawGameHud(20);
        if (game.watchingBegun()) game.drawWatchingLabel();
        game.drawList(countdownDrawList(game));
    } else {
        game.drawList(screenDrawList(game));
    }
    if (game.battle->paused) game.hud->drawPauseOverlay();
    const sf::Vector2i pointer = game.pointerPosition();
    game.drawSprite(static_cast<float>(pointer.x), static_cast<float>(pointer.y), "cursor", 1, 1, true, false);
    return windowPicture(*game.window);
}

sf::Image drawn(Game& game) {
    game.draw();
    return windowPicture(*game.window);
}

int differing(const Game& game, const sf::Image& a, const sf::Image& b) {
    return differingPixels(a, b, {0, 0, game.windowWidth, game.windowHeight});
}

class StillFramesTest : public testing::Test {
protected:
    ScopedWorkingDirectory folder;
    Game game{1920, 1080, 2.0f, false};
};

}  // namespace

// Each menu: its first frame painted, the second kept, the third copied.
TEST_F(StillFramesTest, EveryMenuLooksAsPaintedAnewWithItsVeilInTheBackdrop) {
    battleScenes::mainMenu(game);
    for (const int screen : {MainMenu, NewGameScreen, Credits, Score, RecordsScreen, Options, ExpeditionMap, ExpeditionEnd}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen);
        game.gameState = screen;
        game.hud->updateHudElements(screen);
        const sf::Image expected = paintedAnew(game);
        const int kept = game.stillFrame.paintings;
        EXPECT_EQ(differing(game, expected, drawn(game)), 0);
        EXPECT_EQ(differing(game, expected, drawn(game)), 0) << "the second frame, kept";
        EXPECT_EQ(differing(game, expected, drawn(game)), 0) << "the third frame, copied";
        EXPECT_EQ(game.stillFrame.paintings, kept + 1);
    }
    game.gameState = MainMenu;
    game.draw();
    EXPECT_EQ(game.backdrop.paintedFrom.veils, 1) << "the main menu's veil lies in the backdrop";
}

// The worst battle, paused: the pause, then the options over it, a line
// hovered; the picture is kept once and copied in the frames after it.
TEST_F(StillFramesTest, APausedBattleIsPaintedOnceAndLooksAsPaintedAnew) {
    battleScenes::WorstBattle worst;
    worst.setUp(game, 4);
    game.battle->selectedTile = {9, 14};
    game.battle->buildMenuOpen = true;
    game.apply({Command::Kind::TogglePause});
    game.step(1.0 / 240);  // the pointer's element found on the pause screen
    const sf::Image expected = paintedAnew(game);
    const int before = game.stillFrame.paintings;
    EXPECT_EQ(differing(game, expected, drawn(game)), 0);
    for (int frame = 0; frame < 3; ++frame) {
        game.step(1.0 / 240);
        EXPECT_EQ(differing(game, expected, drawn(game)), 0) << "frame " << frame;
    }
    EXPECT_EQ(game.stillFrame.paintings, before + 1) << "kept once, then copied";

    // The pointer on a line lights it over the same picture.
    game.selectedItem = hudId::returnToGame;
    EXPECT_EQ(differing(game, paintedAnew(game), drawn(game)), 0);
    EXPECT_EQ(game.stillFrame.paintings, before + 1);

    openOptions(game);
    EXPECT_EQ(differing(game, paintedAnew(game), drawn(game)), 0) << "the options over the battle";
    // What the options change shows at once: the health bars, the language.
    game.play.healthBars = !game.play.healthBars;
    EXPECT_EQ(differing(game, paintedAnew(game), drawn(game)), 0) << "health bars turned off";
    game.useLanguage("de");
    EXPECT_EQ(differing(game, paintedAnew(game), drawn(game)), 0) << "in German";
    game.layOut(1280, 720, 1.5f);
    EXPECT_EQ(differing(game, paintedAnew(game), drawn(game)), 0) << "laid out for another size";
}

// During the quiet start the countdown goes on while paused: the picture follows it.
TEST_F(StillFramesTest, ThePausedCountdownStillCounts) {
    battleScenes::enterGame(game, 11);
    game.battle->time = 1.5;
    game.apply({Command::Kind::TogglePause});
    const sf::Image atThree = drawn(game);
    EXPECT_EQ(differing(game, paintedAnew(game), atThree), 0);
    game.battle->time = 2.5;
    EXPECT_EQ(countdownDrawList(game).commands.at(0).name, "Starting in 2...");
    const sf::Image atTwo = drawn(game);
    EXPECT_EQ(differing(game, paintedAnew(game), atTwo), 0);
    EXPECT_GT(differing(game, atThree, atTwo), 0);
}
