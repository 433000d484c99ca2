/*
 * Drives the options screen as a player would, with key events and menu actions on a real Game,
 * and checks the state, the row texts, the laid-out rectangles, the draw list and the written
 * game.cfg. The screen opens in two ways: from the main menu through a wipe that ends in the
 * Options state, or over a paused battle, where the state stays InGame and a flag on the options
 * marks them open. Most tests share one fixture game and open the screen, put the focus on a row,
 * step it and read the result. The fit and scale tests do without the fixture, because they need
 * windows of many sizes. The two screenshot tests skip themselves unless an environment variable
 * names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DisplayModes.h"
#include "core/GameFixture.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "hud/OptionsScreen.h"
#include "save/SaveFile.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/TextFit.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

// Keys go through game.handleEvent, so these tests cover the key routing as well as the screen. A
// test must have the options open before it calls focusOn, which presses Down until the wanted row
// has the focus and has no other way out of its loop.
class OptionsScreenTest : public GameFixture {
protected:
    // Keeps the order of the elements, so comparing the result with a list checks which elements
    // are there, that none is doubled and that they stand in the expected order.
    std::vector<int> ids() const {
        std::vector<int> result;
        for (const Hud::hudElement& element : game.hud->hudElements) result.push_back(element.id);
        return result;
    }

    // Sends both halves of the stroke, because a screen may act on either one. What a key does on
    // release therefore shows up in these tests too.
    void pressAndRelease(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }

    // Runs the wipe to its end, as the frames would.
    void finishWipe() {
        // The bound of 200 frames, 2.0 of game time in steps of 0.01, stops a wipe that never ends
        // from hanging the run. The loop then just ends, and the state check after the call
        // reports the failure.
        for (int i = 0; i < 200 && game.screenTransition != 0; ++i) frame(0.01);
    }

    // A failed ASSERT in a helper leaves the helper but not the test that called it, so after a
    // failure here the test body still runs on and may report follow-up failures.
    void openFromMainMenu() {
        pressAndRelease(sf::Keyboard::O);
        finishWipe();
        ASSERT_EQ(game.gameState, Options);
    }

    // Presses Down until the keyboard is on the row.
    void focusOn(int row) {
        while (game.hud->options.focus != row) pressAndRelease(sf::Keyboard::Down);
    }

    // One id per row from top to bottom: the row at index 0 has id 1, the one at index 12 has id
    // 13. A row added to the screen needs its id here, or each comparison with this list fails.
    const std::vector<int> rowIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
};

}  // namespace

TEST_F(OptionsScreenTest, OOnTheMainMenuOpensTheOptionsThroughTheWipeAndEscapeLeadsBack) {
    pressAndRelease(sf::Keyboard::O);
    // The key only starts the wipe. Until it has run, the target waits in nextGameState, which is
    // why gameState is looked at after finishWipe.
    EXPECT_NE(game.screenTransition, 0);
    EXPECT_EQ(game.nextGameState, Options);
    finishWipe();
    ASSERT_EQ(game.gameState, Options);
    // Asserted rather than expected, since the loop below indexes hudElements by row and would
    // read past the end of a shorter list.
    ASSERT_EQ(ids(), rowIds);
    // Each row's "> text <" centred on its line, one line pitch apart, from three lines above the centre.
    for (int row = 0; row < optionRows; ++row) {
        // Worked through for the 1920 x 1080 window: row 0 has its top at 540 + 48 * (0 - 3) =
        // 396, row 3 at 540 and row 12 at 972. The middle of each row is at 960, half the width,
        // give or take half a pixel for widths that do not halve evenly.
        const sf::FloatRect area = game.hud->hudElements[static_cast<std::size_t>(row)].rect;
        EXPECT_FLOAT_EQ(area.top, static_cast<float>(540 + 48 * (row - 3))) << row;
        EXPECT_NEAR(area.left + area.width / 2, 960.0f, 0.5f) << row;
    }
    pressAndRelease(sf::Keyboard::Escape);
    finishWipe();
    EXPECT_EQ(game.gameState, MainMenu);
    // The main menu's ids 1 to 8 are option row ids as well, so it is the length of the list that
    // tells the two screens apart here.
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(OptionsScreenTest, TheGearOpensThemAndBackLeaves) {
    // Stands for a click: the item under the pointer is set by hand and its action run, with no
    // mouse event. The other click checks in these tests work the same way.
    game.selectedItem = hudId::openOptions;
    game.hud->executeMenuAction();
    finishWipe();
    ASSERT_EQ(game.gameState, Options);
    // Menu actions take element ids, while focus and optionRowText take row numbers. optionRowId
    // turns a row into its id, and leaving it out would pick another row.
    game.selectedItem = optionRowId(BackRow);
    game.hud->executeMenuAction();
    finishWipe();
    EXPECT_EQ(game.gameState, MainMenu);
}

TEST_F(OptionsScreenTest, FromThePauseScreenTheyOpenOverThePausedBattle) {
    enterGame();
    // A mark on the battle. If opening or closing the options replaced the battle, the check for 2
    // hearts at the end would be very likely to notice.
    game.battle->hearts = 2;
    pressAndRelease(sf::Keyboard::Escape);
    ASSERT_TRUE(game.battle->paused);
    // The pause screen's ids are negative and the option rows' positive. With gameState at InGame
    // for both, the list of ids shows which of the two is in front.
    ASSERT_EQ(ids(), (std::vector<int>{-1, -2, -16, -7}));
    pressAndRelease(sf::Keyboard::O);
    EXPECT_EQ(game.screenTransition, 0) << "no wipe over the battle";
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_TRUE(game.hud->options.overGame);
    EXPECT_EQ(ids(), rowIds);
    // Escape leads back to the pause screen, a second one to the battle.
    pressAndRelease(sf::Keyboard::Escape);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_FALSE(game.hud->options.overGame);
    EXPECT_EQ(ids(), (std::vector<int>{-1, -2, -16, -7}));
    pressAndRelease(sf::Keyboard::Escape);
    EXPECT_FALSE(game.battle->paused);
    EXPECT_EQ(game.battle->hearts, 2);

    // The pause screen's gear opens them too; O does nothing in the running battle.
    pressAndRelease(sf::Keyboard::O);
    EXPECT_FALSE(game.hud->options.overGame);
    // Pauses again, because the gear tried next belongs to the pause screen and has its own id,
    // apart from the main menu's openOptions.
    pressAndRelease(sf::Keyboard::Escape);
    game.selectedItem = hudId::openOptionsFromPause;
    game.hud->executeMenuAction();
    EXPECT_TRUE(game.hud->options.overGame);
    EXPECT_EQ(ids(), rowIds);
}

// Over the paused battle the options keep the pause keys: neither their press
// nor their release resumes the battle under them, and Escape still leads back.
TEST_F(OptionsScreenTest, PAndSpaceDoNotReachTheBattleUnderThem) {
    enterGame();
    pressAndRelease(sf::Keyboard::Escape);
    pressAndRelease(sf::Keyboard::O);
    ASSERT_TRUE(game.hud->options.overGame);
    // Checks after each half of the stroke, not after the whole. A press that resumed the battle
    // and a release that paused it again would cancel out and go unseen otherwise.
    for (const sf::Keyboard::Key code : {sf::Keyboard::P, sf::Keyboard::Space}) {
        for (const sf::Event::EventType type : {sf::Event::KeyPressed, sf::Event::KeyReleased}) {
            SCOPED_TRACE(testing::Message() << "key " << code << " event " << type);
            game.handleEvent(key(type, code));
            EXPECT_TRUE(game.battle->paused);
            EXPECT_TRUE(game.hud->options.overGame);
            EXPECT_EQ(ids(), rowIds);
        }
    }
    pressAndRelease(sf::Keyboard::Escape);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_FALSE(game.hud->options.overGame);
    EXPECT_EQ(ids(), (std::vector<int>{-1, -2, -16, -7}));
}

TEST_F(OptionsScreenTest, TheArrowsMoveAndChangeRoundAndRound) {
    openFromMainMenu();
    // A fresh screen has its first row focused, so Up goes round to Back, the last one.
    EXPECT_EQ(game.hud->options.focus, ScreenRow);
    pressAndRelease(sf::Keyboard::Up);
    EXPECT_EQ(game.hud->options.focus, BackRow);
    // Three presses from Back: the first goes round to the top row, the next two lead down to the
    // third row, the frame cap.
    pressAndRelease(sf::Keyboard::Down);
    pressAndRelease(sf::Keyboard::Down);
    pressAndRelease(sf::Keyboard::Down);
    ASSERT_EQ(game.hud->options.focus, FrameCapRow);
    struct Step {
        sf::Keyboard::Key key;
        std::string text;
        int frameLimit;
    };
    // Each step builds on the one before, so their order matters. The ring runs 144, 60, the
    // display's refresh, 240; Enter moves forward like Right, and the last Left undoes the Right
    // before it. The display's refresh is kept in frameLimit as the constant
    // verticalSyncFrameLimit, not as a rate read from the monitor.
    for (const Step& step : {Step{sf::Keyboard::Right, "Frame cap: 144", 144}, Step{sf::Keyboard::Enter, "Frame cap: 60", 60},
                             Step{sf::Keyboard::Right, "Frame cap: Display's refresh", verticalSyncFrameLimit},
                             Step{sf::Keyboard::Right, "Frame cap: 240", 240},
                             Step{sf::Keyboard::Left, "Frame cap: Display's refresh", verticalSyncFrameLimit}}) {
        pressAndRelease(step.key);
        EXPECT_EQ(optionRowText(game, FrameCapRow), step.text);
        EXPECT_EQ(game.display.frameLimit, step.frameLimit);
    }
    // Enter was among the keys pressed, and on a value row it must step the value without leaving
    // the screen.
    EXPECT_EQ(game.gameState, Options);
}

TEST_F(OptionsScreenTest, SoundChangesAreTakenAtOnce) {
    openFromMainMenu();
    focusOn(EffectsRow);
    // The later numbers rest on this start and on steps of 10: 80, 90, 100, then round to 0, and
    // Left from 0 goes back to 100.
    ASSERT_EQ(game.sound.settings.effects, 80);
    pressAndRelease(sf::Keyboard::Right);
    pressAndRelease(sf::Keyboard::Right);
    EXPECT_EQ(game.sound.settings.effects, 100);
    pressAndRelease(sf::Keyboard::Right);
    EXPECT_EQ(game.sound.settings.effects, 0) << "past 100 comes 0";
    pressAndRelease(sf::Keyboard::Left);
    EXPECT_EQ(optionRowText(game, EffectsRow), "Effects volume: 100");
    focusOn(MusicRow);
    pressAndRelease(sf::Keyboard::Left);
    // One step down from 60. The click at the end of the test steps the same row forward and so
    // returns it to 60.
    EXPECT_EQ(game.sound.settings.music, 50);
    focusOn(SoundRow);
    pressAndRelease(sf::Keyboard::Enter);
    EXPECT_TRUE(game.sound.settings.muted);
    EXPECT_EQ(optionRowText(game, SoundRow), "Sound: Muted");
    // A click steps forward like Right.
    game.selectedItem = optionRowId(MusicRow);
    game.hud->executeMenuAction();
    EXPECT_EQ(game.sound.settings.music, 60);
}

TEST_F(OptionsScreenTest, AScaleChangeLaysTheGameOutAgainWithoutLosingIt) {
    enterGame();
    // Clears the world so that the turret is placed on known ground. The turret, the particle and
    // the 4 hearts then mark the world, the effects and the battle's own values, and each must
    // still be there after the new layout.
    game.battle->world->clearEntities();
    ASSERT_TRUE(game.battle->world->placeNewBuilding(6, 7, "turret", "turret_fire", 0, 0, 100));
    game.battle->addParticle(Particle(100, 100, "particles/hit", 3, 2));
    game.battle->hearts = 4;
    pressAndRelease(sf::Keyboard::Escape);
    pressAndRelease(sf::Keyboard::O);
    focusOn(PixelScaleRow);
    // The fixture's game asks for 2; automatic comes before it.
    EXPECT_EQ(optionRowText(game, PixelScaleRow), "Pixel scale: 2");
    pressAndRelease(sf::Keyboard::Left);
    EXPECT_EQ(optionRowText(game, PixelScaleRow), "Pixel scale: Automatic (2)");
    // The setting keeps the choice of automatic, not the scale it comes to. The 2 in brackets in
    // the row's text is what this window gets from it.
    EXPECT_EQ(game.display.scale, automaticScale);
    pressAndRelease(sf::Keyboard::Right);  // 2
    pressAndRelease(sf::Keyboard::Right);  // 1.5
    EXPECT_EQ(optionRowText(game, PixelScaleRow), "Pixel scale: 1.5");
    // Compares the whole projection with one built from nothing for the same window and scale, so
    // a part left over from the old scale would show.
    EXPECT_EQ(game.projection, IsoProjection::centredIn(1920, 1080, 1.5f));
    EXPECT_EQ(game.hud->grid.textSize, 18);
    // Effects keep the battle's own pixels through a new layout.
    EXPECT_EQ(game.battle->particles.size(), 1u);
    EXPECT_NE(game.battle->world->getEntity(6, 7), nullptr);
    EXPECT_EQ(game.battle->hearts, 4);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_EQ(ids(), rowIds) << "still the options, over the battle";
    // The line pitch is 27 at this scale against 48 at scale 2, so the first row moves down from
    // 396 to 540 - 81 = 459.
    EXPECT_FLOAT_EQ(game.hud->hudElements[0].rect.top, static_cast<float>(540 - 3 * 27));
}

TEST_F(OptionsScreenTest, ASizeChangeMakesTheWindowAnewAndWritesGameCfg) {
    ScopedWorkingDirectory folder;
    // A relative path: the game's write and the readFile below both resolve it against the current
    // directory, so that must be the same for both.
    game.displaySettingsPath = "game.cfg";
    openFromMainMenu();
    focusOn(SizeRow);
    ASSERT_EQ(optionRowText(game, SizeRow), "Size: 1920 x 1080");
    // The system's handle tells a window made anew: the old one is deleted
    // first, so the new one may well stand at the same address.
    const sf::WindowHandle before = game.window->getSystemHandle();
    pressAndRelease(sf::Keyboard::Left);  // the next smaller common size
    EXPECT_EQ(optionRowText(game, SizeRow), "Size: 1680 x 1050");
    EXPECT_NE(game.window->getSystemHandle(), before);
    EXPECT_EQ(game.window->getSize(), sf::Vector2u(1680, 1050));
    // The new size has to reach the game and the layout as well as the window itself: the centre
    // line moves from 960 to 840, half of 1680.
    EXPECT_EQ(game.windowWidth, 1680);
    EXPECT_EQ(game.hud->grid.windowCentreX, 840);
    EXPECT_EQ(game.gameState, Options);
    const SettingsParse written = parseSettings(readFile("game.cfg"));
    // Stops here if the file did not parse completely, so the values below are compared only when
    // they come from a whole file.
    ASSERT_TRUE(written.complete);
    EXPECT_EQ(written.values[0], 1680);
    EXPECT_EQ(written.values[1], 1050);
    EXPECT_EQ(written.values[2], 0);
    EXPECT_EQ(written.scale, 2.0f) << "the fixture's scale, kept";
}

TEST_F(OptionsScreenTest, ThePlayRowsSwitchHealthBarsAndTheStartSpeedAndWriteGameCfg) {
    game.displaySettingsPath = "game.cfg";
    openFromMainMenu();
    // A copy from before the rows are touched. The play rows must leave the display's settings as
    // they were, both in the game and in the file they write.
    const DisplaySettings display = game.display;
    // Reads the file afresh at each call, so every check sees the latest write and not an earlier
    // one. It uses EXPECT because googletest's ASSERT macros return without a value and cannot
    // stand in a function that returns one.
    auto written = [] {
        const SettingsParse parsed = parseSettings(readFile("game.cfg"));
        EXPECT_TRUE(parsed.complete);
        return parsed;
    };
    focusOn(HealthBarsRow);
    EXPECT_EQ(optionRowText(game, HealthBarsRow), "Health bars: On");
    pressAndRelease(sf::Keyboard::Enter);
    EXPECT_FALSE(game.play.healthBars);
    EXPECT_EQ(optionRowText(game, HealthBarsRow), "Health bars: Off");
    EXPECT_FALSE(written().play.healthBars);
    EXPECT_EQ(displaySettingsOf(written()), display) << "the display's keys are written too";

    focusOn(StartSpeedRow);
    EXPECT_EQ(optionRowText(game, StartSpeedRow), "Games start at: x1");
    struct Step {
        sf::Keyboard::Key key;
        int speed;
    };
    // Three speeds in a ring: 1, 2, 3, then 1 again, and Left from 1 goes round to 3. The file is
    // read after each step, so a write that came only on leaving the screen would fail.
    for (const Step& step : {Step{sf::Keyboard::Right, 2}, Step{sf::Keyboard::Enter, 3}, Step{sf::Keyboard::Right, 1},
                             Step{sf::Keyboard::Left, 3}}) {
        pressAndRelease(step.key);
        EXPECT_EQ(game.play.startSpeed, step.speed);
        EXPECT_EQ(optionRowText(game, StartSpeedRow), "Games start at: x" + std::to_string(step.speed));
        EXPECT_EQ(written().play.startSpeed, step.speed);
        EXPECT_FALSE(written().play.healthBars) << "the other play key is kept";
    }
    EXPECT_EQ(game.battle->speed, 1) << "the start speed is the next game's";

    // A click on a row steps it forward, as on the other rows.
    game.selectedItem = optionRowId(HealthBarsRow);
    game.hud->executeMenuAction();
    EXPECT_TRUE(game.play.healthBars);
    // The focus was on the start speed row, so this shows that a click also moves the keyboard's
    // focus to the clicked row.
    EXPECT_EQ(game.hud->options.focus, HealthBarsRow);
    game.selectedItem = optionRowId(StartSpeedRow);
    game.hud->executeMenuAction();
    // The steps above ended at 3, so one step forward goes round to 1.
    EXPECT_EQ(game.play.startSpeed, 1);
    EXPECT_TRUE(written().play.healthBars);
    EXPECT_EQ(written().play.startSpeed, 1);
    EXPECT_EQ(game.gameState, Options);

    // A display change keeps the play keys in the file.
    game.play.startSpeed = 2;
    // The 2 above was put straight into the game's settings, and the file still holds 1. Finding 2
    // there afterwards shows that the frame cap's write takes the play settings along.
    focusOn(FrameCapRow);
    pressAndRelease(sf::Keyboard::Right);
    EXPECT_EQ(written().play.startSpeed, 2);
    EXPECT_EQ(written().frameLimit, game.display.frameLimit);
}

TEST_F(OptionsScreenTest, NewAndLoadedGamesStartAtTheChosenSpeed) {
    {
        // Puts a saved game in place before the loop, since each pass loads it. The 600 crystals
        // are the mark by which a loaded battle is known below.
        Battle saved;
        saved.world->createNewWorld(7);
        saved.time = 30;
        saved.hearts = 4;
        saved.crystals = 600;
        saved.monstersKilled = 7;
        saved.world->difficulty = 1;
        saveBattle(saved);
    }
    for (const int speed : {2, 3, 1}) {
        SCOPED_TRACE(speed);
        game.play.startSpeed = speed;

        // No frames run in this test, so a wipe begun by an earlier action would still stand.
        // Transition, state and elements are therefore set by hand before each action.
        game.screenTransition = 0;
        game.gameState = NewGameScreen;
        game.hud->updateHudElements(NewGameScreen);
        // Gives the battle a speed that differs from the chosen one, so the check cannot pass on a
        // value left over: 2 gives 3, 3 gives 1 and 1 gives 2. The same is done before the load
        // below.
        game.battle->speed = speed % 3 + 1;
        game.selectedItem = hudId::startGame;
        game.hud->executeMenuAction();
        // The action only names the next state, as the wipe has yet to run. The battle is already
        // set up by then, so its speed can be checked at once.
        ASSERT_EQ(game.nextGameState, InGame);
        EXPECT_EQ(game.battle->speed, speed) << "a new game";

        game.screenTransition = 0;
        game.gameState = MainMenu;
        game.hud->updateHudElements(MainMenu);
        game.battle->speed = speed % 3 + 1;
        game.selectedItem = hudId::loadGame;
        game.hud->executeMenuAction();
        ASSERT_EQ(game.nextGameState, InGame);
        EXPECT_EQ(game.battle->crystals, 600) << "the saved game was loaded";
        EXPECT_EQ(game.battle->speed, speed) << "a loaded game";
    }
}

TEST_F(OptionsScreenTest, TheFocusedOrHoveredRowIsHighlighted) {
    openFromMainMenu();
    // Works on the draw list, so no pixels need to be read back. It returns each text in the
    // highlight colour, which lets the checks below also catch two rows lit at once.
    auto highlightedTexts = [&] {
        std::vector<std::string> texts;
        for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text && command.color == menuHighlightGrey) texts.push_back(command.name);
        return texts;
    };
    EXPECT_EQ(highlightedTexts(), (std::vector<std::string>{"> Screen: Window <"}));
    // The keyboard's focus stays on the first row here. With an item hovered, that one alone is
    // lit and the focused row goes back to the plain colour.
    game.selectedItem = optionRowId(BackRow);
    EXPECT_EQ(highlightedTexts(), (std::vector<std::string>{"> Back <"}));
    const DrawList list = optionsDrawList(*game.hud);
    // Guards the two reads by index that follow. The overlay comes ahead of the title, and the fit
    // test below counts on finding the title at index 1.
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].name, "overlay");
    EXPECT_EQ(list.commands[1].name, "OPTIONS");
}

// Every row, and the title above them, lies on the small windows the game
// offers, each at the pixel scale it fits.
TEST(OptionsScreenFitTest, TheRowsAndTheTitleFitSmallWindows) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1366, 768}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        // A Game of its own for each size, with the scale left to automatic so that it is chosen
        // for that window.
        Game game(size.width, size.height, automaticScale, false);
        game.gameState = Options;
        game.hud->updateHudElements(Options);
        // Covers the case of an empty or short list, for which the loop below would check too
        // little and the read of the first row further down would be out of range.
        ASSERT_EQ(game.hud->hudElements.size(), static_cast<std::size_t>(optionRows));
        for (const Hud::hudElement& row : game.hud->hudElements) {
            EXPECT_GE(row.rect.left, 0) << row.id;
            EXPECT_GE(row.rect.top, 0) << row.id;
            EXPECT_LE(row.rect.left + row.rect.width, static_cast<float>(size.width)) << row.id;
            EXPECT_LE(row.rect.top + row.rect.height, static_cast<float>(size.height)) << row.id;
        }
        const DrawList list = optionsDrawList(*game.hud);
        ASSERT_EQ(list.commands[1].name, "OPTIONS");
        const DrawCommand& heading = list.commands[1];
        // The title is no HUD element and has no stored rectangle. It is drawn again with the
        // position and size from its draw command, only to measure it.
        const sf::FloatRect title = game.drawText(static_cast<int>(heading.x), static_cast<int>(heading.y), "OPTIONS",
                                                  heading.size, sf::Color::White, true, "arcade", false)
                                        .getGlobalBounds();
        EXPECT_GE(title.top, 0);
        EXPECT_LT(title.top + title.height, game.hud->hudElements[0].rect.top) << "above the first row";
    }
}

// Writes the options over a paused battle, for a person to look at:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=OptionsScreenTest.Screenshot
TEST_F(OptionsScreenTest, Screenshot) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    game.battle->world->createNewWorld(7);
    enterGame();
    pressAndRelease(sf::Keyboard::Escape);
    pressAndRelease(sf::Keyboard::O);
    focusOn(MusicRow);
    // No frame is run here, so the layers are drawn by hand from back to front. Each call paints
    // over the ones before it, which is why the pause overlay comes last.
    game.drawBackdrop();
    game.drawEntities();
    game.hud->drawGameHud(20);
    game.hud->drawPauseOverlay();
    ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/options_over_battle.png"));
}

// Writes the options on the small windows, each at the pixel scale it fits, for a person to look at,
// in English, and in German and Russian with a kept-aside controls.cfg's note:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=OptionsScreenFitTest.Screenshots
TEST(OptionsScreenFitTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    for (const std::string language : {"en", "de", "ru"})
        for (const sf::Vector2i size : {sf::Vector2i(800, 600), sf::Vector2i(1366, 768), sf::Vector2i(1600, 900)}) {
            // Three languages at three sizes make nine pictures, each from a new Game, so that
            // nothing set for one picture carries over into the next.
            Game game(size.x, size.y, automaticScale, false);
            game.useLanguage(language);
            // A fixed pointer in the top left corner, away from the centred rows, so that no row
            // is lit because of where the mouse happens to be.
            game.pointerOverride = sf::Vector2i(5, 5);
            game.gameState = Options;
            if (language != "en") {
                game.controlsKeptAside.as = "controls.cfg.unreadable";
                game.controlsKeptAside.why = "damaged controls file (line 3)";
            }
            game.hud->updateHudElements(Options);
            game.hud->options.focus = language == "en" ? StartSpeedRow : LanguageRow;
            game.drawBackdrop();
            game.hud->drawOptions();
            // English has no language part in the name: options_800x600.png, but
            // options_de_800x600.png for German. Without that part the languages would overwrite
            // each other's pictures.
            const std::string name = "/options_" + std::string(language == "en" ? "" : language + "_") +
                                     std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + name));
        }
}

TEST_F(OptionsScreenTest, TheElementMarksRowStepsThroughAutoAlwaysAndNeverAndWritesOnlyWhatIsNotAuto) {
    ScopedWorkingDirectory folder;
    game.displaySettingsPath = "game.cfg";
    openFromMainMenu();
    focusOn(ElementMarksRow);
    EXPECT_EQ(optionRowText(game, ElementMarksRow), "Element marks: Auto");
    struct Step {
        sf::Keyboard::Key key;
        ElementMarks marks;
        const char* text;
    };
    // The ring is Auto, Always, Never and round again. The two Lefts at the end walk it backwards,
    // from Auto to Never to Always, where the loop leaves the row.
    for (const Step& step : {Step{sf::Keyboard::Right, ElementMarks::Always, "Element marks: Always"},
                             Step{sf::Keyboard::Enter, ElementMarks::Never, "Element marks: Never"},
                             Step{sf::Keyboard::Right, ElementMarks::Auto, "Element marks: Auto"},
                             Step{sf::Keyboard::Left, ElementMarks::Never, "Element marks: Never"},
                             Step{sf::Keyboard::Left, ElementMarks::Always, "Element marks: Always"}}) {
        SCOPED_TRACE(step.text);
        pressAndRelease(step.key);
        EXPECT_EQ(game.play.elementMarks, step.marks);
        EXPECT_EQ(optionRowText(game, ElementMarksRow), step.text);
        const std::string file = readFile("game.cfg");
        EXPECT_EQ(parseSettings(file).play.elementMarks, step.marks);
        // Both sides are true or both false: the key is missing from the file exactly when the
        // choice is Auto. Together with the line above this shows that a file without the key is
        // read as Auto.
        EXPECT_EQ(file.find("elementMarks=") == std::string::npos, step.marks == ElementMarks::Auto);
    }
    // Back to Auto, the file is the one a player who never changed it has.
    pressAndRelease(sf::Keyboard::Right);
    // Two steps are needed from Always, where the loop ended: the first gives Never, the second
    // Auto.
    pressAndRelease(sf::Keyboard::Right);
    EXPECT_EQ(game.play.elementMarks, ElementMarks::Auto);
    EXPECT_EQ(readFile("game.cfg"), settingsText(game.display, game.play));
    EXPECT_EQ(readFile("game.cfg").find("elementMarks"), std::string::npos);
}

// The language row steps through every language the game speaks and round
// again, each shown at once (the row's own text, the title and the other rows
// with it) and kept in game.cfg, from which the next start reads it back.
TEST_F(OptionsScreenTest, TheLanguageRowStepsThroughEveryLanguageShowsItAtOnceAndGameCfgKeepsIt) {
    game.displaySettingsPath = "game.cfg";
    ASSERT_TRUE(saveSettings(game.display, game.play, "game.cfg"));
    openFromMainMenu();
    focusOn(LanguageRow);
    ASSERT_EQ(game.assetManager.language, "en");
    EXPECT_EQ(optionRowText(game, LanguageRow), "Language: English");
    auto drawn = [&](const std::string& text) {
        for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text && command.name == text) return true;
        return false;
    };
    struct Step {
        sf::Keyboard::Key key;
        const char* language;
        const char* row;
        const char* title;
        const char* back;
    };
    // The ring has seven languages: en, de, fr, es, pt_BR, pl, ru and round to en, from which Left
    // leads to ru. The title is OPTIONS in both French and English, so the row's and Back's texts
    // are needed to tell those two apart.
    for (const Step& step : {Step{sf::Keyboard::Right, "de", "Sprache: Deutsch", "OPTIONEN", "Zurück"},
                             Step{sf::Keyboard::Enter, "fr", "Langue : Français", "OPTIONS", "Retour"},
                             Step{sf::Keyboard::Right, "es", "Idioma: Español", "OPCIONES", "Volver"},
                             Step{sf::Keyboard::Right, "pt_BR", "Idioma: Português (Brasil)", "OPÇÕES", "Voltar"},
                             Step{sf::Keyboard::Right, "pl", "Język: Polski", "OPCJE", "Wstecz"},
                             Step{sf::Keyboard::Right, "ru", "Язык: Русский", "НАСТРОЙКИ", "Назад"},
                             Step{sf::Keyboard::Right, "en", "Language: English", "OPTIONS", "Back"},
                             Step{sf::Keyboard::Left, "ru", "Язык: Русский", "НАСТРОЙКИ", "Назад"},
                             Step{sf::Keyboard::Left, "pl", "Język: Polski", "OPCJE", "Wstecz"}}) {
        SCOPED_TRACE(step.language);
        pressAndRelease(step.key);
        EXPECT_EQ(game.assetManager.language, step.language);
        EXPECT_EQ(game.play.language, step.language);
        EXPECT_EQ(optionRowText(game, LanguageRow), step.row);
        EXPECT_EQ(optionRowText(game, BackRow), step.back);
        EXPECT_TRUE(drawn(step.title)) << step.title;
        EXPECT_TRUE(drawn(step.row)) << "the row is drawn in its new words";
        // The row's element is measured again in the new words.
        const sf::Text measured = placedText(game.assetManager, game.hud->grid.windowCentreX,
                                             game.hud->grid.lineTop(lineOfOptionRow(LanguageRow)),
                                             highlighted(step.row), game.hud->grid.textSize, sf::Color::White, true,
                                             "pixelmix");
        // The element is as wide as the marked form "> text <", not the bare text. The read by row
        // number also relies on the elements standing in row order.
        EXPECT_EQ(game.hud->hudElements[LanguageRow].rect, measured.getGlobalBounds());
        const SettingsParse written = parseSettings(readFile("game.cfg"));
        EXPECT_TRUE(written.complete);
        EXPECT_EQ(written.play.language, step.language);
        EXPECT_EQ(game.gameState, Options);
    }
    // A click steps forward too.
    game.selectedItem = optionRowId(LanguageRow);
    // The loop ended on pl, so one step forward gives ru.
    game.hud->executeMenuAction();
    EXPECT_EQ(game.assetManager.language, "ru");

    // The next start reads the choice back, whatever the system speaks; a
    // game.cfg without the key leaves it to the system.
    int values[3] = {0, 0, 0};
    DisplaySettings display;
    PlaySettings play;
    // The system's language is set to one that differs from the saved ru, so the result shows
    // which of the two was used.
    recorder.language = "fr";
    loadSettings(values, recorder, &display, &play);
    EXPECT_EQ(display, game.display);
    EXPECT_EQ(play, game.play);
    EXPECT_EQ(languageToShow(play.language, recorder), "ru");
    PlaySettings unchosen = game.play;
    unchosen.language.clear();
    ASSERT_TRUE(saveSettings(game.display, unchosen, "game.cfg"));
    EXPECT_EQ(readFile("game.cfg").find("language="), std::string::npos);
    // play still holds ru from the first load. Getting fr now shows that loading a file without
    // the key clears the old choice instead of leaving it in place.
    loadSettings(values, recorder, &display, &play);
    EXPECT_EQ(languageToShow(play.language, recorder), "fr");
}

// The options in every language, at every window size the options offer and
// every pixel scale at which the island fits it: no text reaches out of the
// window and none overlaps another, the note of a controls.cfg kept aside included.
TEST(OptionsScreenFitTest, EveryTextFitsInEveryLanguageAtEverySizeAndScale) {
    // One Game serves every combination and is laid out anew for each, so whatever a pass changes
    // has to be set again or put back before the next one.
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = Options;
    game.controlsKeptAside.as = "controls.cfg.unreadable.3";
    game.controlsKeptAside.why = "damaged controls file (two pad buttons are one input)";
    game.play.elementMarks = ElementMarks::Always;
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2u size : windowSizes(sf::VideoMode(1920, 1080)))
            for (const float scale : pixelScales) {
                const int width = static_cast<int>(size.x);
                const int height = static_cast<int>(size.y);
                // Skips the scales at which the island would not fit this window, for which no
                // promise is made about the texts.
                if (scale > fittingScale(width, height)) continue;
                SCOPED_TRACE(testing::Message() << language << " " << width << " x " << height << " at " << scale);
                game.layOut(width, height, scale);
                // Each row in turn marked "> so <", the pixel scale's widest line among them.
                game.display.scale = automaticScale;
                for (int row = 0; row < optionRows; ++row) {
                    game.hud->options.focus = row;
                    // The helper returns text, empty when all is well, so a failure prints what it
                    // found instead of a bare false. The draw list is built again for each row,
                    // because the marks around the focused row change its width.
                    EXPECT_EQ(textsThatDoNotFit(optionsDrawList(*game.hud), game.assetManager, width, height), "")
                        << "marked row " << row;
                }
                // The notes of game.cfg and sound.cfg not written, for each reason, under the kept-aside one.
                for (const WriteProblem problem : writeProblems) {
                    // Both files get the same reason at once. With the kept-aside note still
                    // showing, that puts three notes on the screen together.
                    game.settingsProblem = problem;
                    game.sound.settingsProblem = problem;
                    EXPECT_EQ(textsThatDoNotFit(optionsDrawList(*game.hud), game.assetManager, width, height), "")
                        << "both files not written, reason " << static_cast<int>(problem);
                }
                // Puts both back, so that the rows at the next size and scale are checked without
                // these notes.
                game.settingsProblem = WriteProblem::None;
                game.sound.settingsProblem = WriteProblem::None;
            }
        // The larger windows, at the larger scales they get.
        for (const sf::Vector2i size : {sf::Vector2i(2560, 1440), sf::Vector2i(3840, 2160)}) {
            SCOPED_TRACE(testing::Message() << language << " " << size.x << " x " << size.y);
            // Only the largest fitting scale is tried at these two sizes, unlike the loop above,
            // which goes through each scale that fits.
            game.layOut(size.x, size.y, fittingScale(size.x, size.y));
            game.display.scale = automaticScale;
            for (int row = 0; row < optionRows; ++row) {
                game.hud->options.focus = row;
                EXPECT_EQ(textsThatDoNotFit(optionsDrawList(*game.hud), game.assetManager, size.x, size.y), "")
                    << "marked row " << row;
            }
        }
    }
}

// The scale row offers the larger windows' scales where the island fits at
// them: 3 from 2560 x 1440, 4 at 3840 x 2160; a 1920 x 1080 window keeps the
// scales it had.
TEST(OptionsScaleTest, LargerWindowsAreOfferedLargerPixelScales) {
    // The lists are compared in order, not just by content: automatic first, then from the largest
    // scale down. That is the order in which Right steps through the scale row. At 2560 x 1440 the
    // 3 joins the list but the 4 does not; at 3840 x 2160 both are in it.
    struct Case {
        int width, height;
        std::vector<float> offered;
    };
    const Case cases[] = {
        {1920, 1080, {automaticScale, 2, 1.5f, 1}},
        {1366, 768, {automaticScale, 2, 1.5f, 1}},
        {2560, 1440, {automaticScale, 3, 2, 1.5f, 1}},
        {3840, 2160, {automaticScale, 4, 3, 2, 1.5f, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(offeredScales(c.width, c.height), c.offered) << c.width << " x " << c.height;
}
