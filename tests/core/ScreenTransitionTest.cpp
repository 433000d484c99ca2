/*
 * Drives the wipe between screens one drawScreenTransition call at a time and checks the state it
 * leaves in the shared game object. A request through changeGameState starts the wipe; the draw
 * calls then take it through closing (phase 0), covered (phase 1) and opening (phase 2), at a pace
 * set by deltaTime. The shown screen changes at the end of the covered phase, so what a test reads
 * before and after that call differs. Later tests cover requests made during a wipe, the pixels
 * drawn, and the score screen's buttons, whose effects arrive through the same wipe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/HudLayout.h"
#include "sim/Elements.h"
#include "world/World.h"

using ScreenTransitionTest = GameFixture;

namespace {

// The window's back buffer as it stands, before display.
sf::Image capture(sf::RenderWindow& window) {
    // The texture needs its storage, at the window's size, before update can copy the window's
    // pixels into it.
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

}  // namespace

// No frame is drawn here, so these are the effects of the request alone: the target is noted and
// the counter stands at 0, while the shown state stays MainMenu until draw calls have carried the
// wipe to its switch.
TEST_F(ScreenTransitionTest, RequestStartsAClosingWipe) {
    game.changeGameState(Credits);
    EXPECT_EQ(game.screenTransition, 1.0);
    EXPECT_EQ(game.nextGameState, Credits);
    EXPECT_EQ(game.screenTransitionPhase, 0);
    EXPECT_EQ(game.screenTransitionValue, 0);
    EXPECT_EQ(game.gameState, MainMenu);
}

// A call first tests the value it finds against the phase's bound and only then moves it, so a
// phase ends one call after the bound is passed. Closing at 200 a frame reaches 1000 in the fifth
// call, still in phase 0, and the sixth call finds 1000 and moves on to phase 1 with the counter
// back at 0.
TEST_F(ScreenTransitionTest, PhasesRunAtTwoThousandPixelsASecond) {
    game.changeGameState(Credits);
    game.deltaTime = 0.1;  // 200 pixels a frame
    // Closing: the bars grow until a frame finds them at half the width (960).
    for (double expected : {200.0, 400.0, 600.0, 800.0, 1000.0}) {
        game.drawScreenTransition();
        EXPECT_EQ(game.screenTransitionPhase, 0);
        EXPECT_DOUBLE_EQ(game.screenTransitionValue, expected);
    }
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransitionPhase, 1);
    EXPECT_EQ(game.screenTransitionValue, 0);

    // Covered: the counter passes 250, then the screen switches.
    game.deltaTime = 0.05;  // 100 a frame
    // Paused beforehand so that the false read after the switch shows that the switch itself
    // cleared it.
    game.battle->paused = true;
    for (double expected : {100.0, 200.0, 300.0}) {
        game.drawScreenTransition();
        EXPECT_EQ(game.screenTransitionPhase, 1);
        EXPECT_DOUBLE_EQ(game.screenTransitionValue, expected);
        EXPECT_EQ(game.gameState, MainMenu);
    }
    // This call finds 300, switches the screen and sets the counter to 960 for the opening without
    // also moving it, so the first opening frame ends at 960 - 200 = 760.
    game.drawScreenTransition();
    EXPECT_EQ(game.gameState, Credits);
    EXPECT_FALSE(game.battle->paused);
    EXPECT_EQ(game.screenTransitionPhase, 2);
    EXPECT_EQ(game.screenTransitionValue, 960);
    EXPECT_TRUE(hasElement(1));  // the credits' way back

    // Opening: the bars shrink until a frame finds them at 0 or less.
    game.deltaTime = 0.1;
    for (double expected : {760.0, 560.0, 360.0, 160.0, -40.0}) {
        game.drawScreenTransition();
        EXPECT_EQ(game.screenTransitionPhase, 2);
        EXPECT_DOUBLE_EQ(game.screenTransitionValue, expected);
    }
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.screenTransitionPhase, 0);
    EXPECT_EQ(game.screenTransitionValue, 0);
    EXPECT_EQ(game.gameState, Credits);
}

// The bound is inclusive. A call that finds 249.999 stays covered and adds 2 (0.001 s at 2000 a
// second); one that finds exactly 250 switches. The phase is set by hand to skip the closing.
TEST_F(ScreenTransitionTest, CoveredPhaseEndsAtExactly250) {
    game.changeGameState(Score);
    game.screenTransitionPhase = 1;
    game.deltaTime = 0.001;
    game.screenTransitionValue = 249.999;
    game.drawScreenTransition();
    EXPECT_EQ(game.gameState, MainMenu);
    game.screenTransitionValue = 250;
    game.drawScreenTransition();
    EXPECT_EQ(game.gameState, Score);
}

TEST_F(ScreenTransitionTest, LongFramesJumpPastABoundAndEndThePhaseNextFrame) {
    game.changeGameState(NewGameScreen);
    // Ten seconds make a step of 20000, far past the bounds. The value is not clamped, and one
    // call does not run through several phases: each phase takes one call to overshoot and one to
    // end.
    game.deltaTime = 10;
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransitionValue, 20000);
    EXPECT_EQ(game.screenTransitionPhase, 0);
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransitionPhase, 1);
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransitionValue, 20000);
    game.drawScreenTransition();
    EXPECT_EQ(game.gameState, NewGameScreen);
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransitionValue, 960 - 20000);
    EXPECT_EQ(game.screenTransition, 1.0);
    game.drawScreenTransition();
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(ScreenTransitionTest, LaterRequestWhileClosingOrCoveredReplacesTheTarget) {
    for (double phase : {0.0, 1.0}) {
        SCOPED_TRACE(phase);
        // The previous pass ended on NewGameScreen, so the starting screen is put back.
        game.gameState = MainMenu;
        game.changeGameState(Credits);
        game.screenTransitionPhase = phase;
        game.screenTransitionValue = 100;
        game.changeGameState(NewGameScreen);
        // The second request changes only the target; phase and counter carry on, so the bars do
        // not jump back to the start.
        EXPECT_EQ(game.screenTransitionPhase, phase);
        EXPECT_EQ(game.screenTransitionValue, 100);
        EXPECT_EQ(game.nextGameState, NewGameScreen);
        game.deltaTime = 1;
        while (game.screenTransition != 0) game.drawScreenTransition();
        EXPECT_EQ(game.gameState, NewGameScreen);
    }
}

// While opening, the screen has already switched, so a new target can't replace the old one. The
// request waits in queuedGameState and nextGameState keeps Credits until the bars are gone.
TEST_F(ScreenTransitionTest, RequestWhileOpeningRunsAsTheNextTransition) {
    game.changeGameState(Credits);
    game.deltaTime = 1;
    while (game.screenTransitionPhase != 2) game.drawScreenTransition();
    ASSERT_EQ(game.gameState, Credits);

    game.battle->time = 3;
    game.changeGameState(InGame);
    EXPECT_EQ(game.battle->time, 0);  // at the request, as always
    EXPECT_EQ(game.nextGameState, Credits);
    EXPECT_EQ(game.screenTransitionPhase, 2);

    game.drawScreenTransition();  // 960 -> -1040
    game.drawScreenTransition();  // open: the queued request starts a wipe of its own
    EXPECT_EQ(game.screenTransition, 1.0);
    EXPECT_EQ(game.screenTransitionPhase, 0);
    EXPECT_EQ(game.screenTransitionValue, 0);
    EXPECT_EQ(game.nextGameState, InGame);
    EXPECT_FALSE(game.queuedGameState.has_value());

    while (game.screenTransition != 0) game.drawScreenTransition();
    EXPECT_EQ(game.gameState, InGame);
}

TEST_F(ScreenTransitionTest, RequestForTheShownStateRunsAWholeWipe) {
    game.battle->paused = true;
    // Emptied so that elements 1 to 5 found at the end must have been put back by the wipe,
    // although the state did not change.
    game.hud->hudElements.clear();
    game.changeGameState(MainMenu);
    game.deltaTime = 0.05;
    int frames = 0;
    while (game.screenTransition != 0) {
        game.drawScreenTransition();
        ++frames;
    }
    // Closing finds 0..900 then 1000; covered 0..200 then 300; opening 960..60 then -40.
    EXPECT_EQ(frames, 11 + 4 + 11);
    EXPECT_EQ(game.gameState, MainMenu);
    EXPECT_FALSE(game.battle->paused);
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(hasElement(id)) << id;
}

TEST_F(ScreenTransitionTest, ScoreAskedForEveryFrameSwitchesOnce) {
    enterGame();
    game.battle->time = 10;
    game.battle->hearts = 0;
    int switches = 0;
    int previous = game.gameState;
    for (int i = 0; i < 200; ++i) {
        frame(0.01);
        if (game.gameState != previous) ++switches;
        previous = game.gameState;
    }
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(game.gameState, Score);
    // Counting switches would miss a second wipe from Score to Score. One wipe at 20 pixels a
    // frame takes about 112 frames, so a repeated one would still be running after 200 and would
    // fail here.
    EXPECT_EQ(game.screenTransition, 0);
}

TEST_F(ScreenTransitionTest, BarsCoverFromBothSidesThenTheWholeWindow) {
    game.changeGameState(Credits);
    // The bars are drawn at the value the call finds, not the one it leaves: at 100 they cover
    // columns 0 to 99 and 1820 to 1919, and column 100 is still white although the counter then
    // grows by 20.
    game.screenTransitionValue = 100;
    game.deltaTime = 0.01;
    game.window->clear(sf::Color::White);
    game.drawScreenTransition();
    sf::Image image = capture(*game.window);
    EXPECT_EQ(image.getPixel(0, 540), sf::Color::Black);
    EXPECT_EQ(image.getPixel(99, 1079), sf::Color::Black);
    EXPECT_EQ(image.getPixel(100, 540), sf::Color::White);
    EXPECT_EQ(image.getPixel(1819, 540), sf::Color::White);
    EXPECT_EQ(image.getPixel(1820, 0), sf::Color::Black);
    EXPECT_EQ(image.getPixel(1919, 540), sf::Color::Black);

    // Covered, the whole window is black even with the counter at 0, since here the counter
    // measures the wait and not a bar's width.
    game.screenTransitionPhase = 1;
    game.screenTransitionValue = 0;
    game.window->clear(sf::Color::White);
    game.drawScreenTransition();
    image = capture(*game.window);
    EXPECT_EQ(image.getPixel(960, 540), sf::Color::Black);
    EXPECT_EQ(image.getPixel(0, 0), sf::Color::Black);
    EXPECT_EQ(image.getPixel(1919, 1079), sf::Color::Black);
}

// "Retry" on the score screen, clicked or taken with the keys: a new Classic
// game of the same difficulty and element on a new island, set up only once
// the wipe covers the score screen, whose numbers stay the finished game's
// while the bars close over them.
TEST_F(ScreenTransitionTest, RetryOnTheScoreScreenStartsTheSameKindOfGameOnANewIsland) {
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "by the keys" : "by a click");
        game.gameState = Score;
        game.selectedItem = hudId::none;
        game.battle->mode = Mode::Classic;
        game.battle->world->createNewWorld(7);
        game.battle->world->difficulty = 2;
        game.battle->world->element = airElement;
        game.battle->monstersKilled = 31;
        game.battle->crystalsEarned = 120;
        game.battle->hearts = 0;
        game.battle->crystals = 3;
        game.hud->updateHudElements(Score);
        ASSERT_TRUE(hasElement(hudId::retryGame));
        // Copies the cells out as one run of size * size ints, because the map is rebuilt in place
        // and a pointer to it would show the new island on both sides of the comparison.
        const auto island = [&] {
            const int* cells = &game.battle->world->map[0][0];
            return std::vector<int>(cells, cells + World::size * World::size);
        };
        const std::vector<int> islandBefore = island();
        if (byKeys) {
            // The first arrow shows the keys' line on "OK", the next one goes down to "Retry".
            for (int press = 0; press < 2; ++press)
                game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Down));
            ASSERT_EQ(game.hud->keyFocusedItem(), hudId::retryGame);
            game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter));
        } else {
            // The click pass sets the selected item by hand and runs the menu action directly,
            // without mouse events.
            game.selectedItem = hudId::retryGame;
            game.hud->executeMenuAction();
        }
        ASSERT_EQ(game.nextGameState, InGame);
        game.deltaTime = 0.1;
        // The numbers are checked before each draw while the score screen shows. At 0.1 s a frame
        // that is nine calls: six to close and three covered, the last of which switches and sets
        // up the new game.
        while (game.gameState == Score) {
            EXPECT_EQ(game.battle->monstersKilled, 31);
            EXPECT_EQ(game.battle->crystalsEarned, 120);
            game.drawScreenTransition();
        }
        EXPECT_EQ(game.gameState, InGame);
        EXPECT_EQ(game.battle->mode, Mode::Classic);
        EXPECT_EQ(game.battle->world->difficulty, 2);
        EXPECT_EQ(game.battle->world->element, airElement);
        EXPECT_EQ(game.battle->monstersKilled, 0);
        EXPECT_EQ(game.battle->crystalsEarned, 0);
        EXPECT_EQ(game.battle->hearts, 5);
        EXPECT_EQ(game.battle->crystals, 1000);
        EXPECT_NE(island(), islandBefore);
        // The choice is used up by the game it started and does not linger into a later one.
        EXPECT_FALSE(game.hud->retryChosen.has_value());
        while (game.screenTransition != 0) game.drawScreenTransition();
    }
}

// "OK" still leaves for the main menu, and leaves the game that ended as it was.
TEST_F(ScreenTransitionTest, OkOnTheScoreScreenStillLeavesForTheMainMenu) {
    game.gameState = Score;
    game.battle->world->difficulty = 1;
    // Retry brings this count back to 0 at the switch; leaving for the main menu must not.
    game.battle->monstersKilled = 9;
    game.hud->updateHudElements(Score);
    game.selectedItem = hudId::leaveScreen;
    game.hud->executeMenuAction();
    game.deltaTime = 0.1;
    while (game.screenTransition != 0) game.drawScreenTransition();
    EXPECT_EQ(game.gameState, MainMenu);
    EXPECT_EQ(game.battle->monstersKilled, 9);
}
