/*
 * Drives the new-game screen, the expedition map and an island's end by putting a HUD id in
 * selectedItem and executing it, or by handing the game a key event. What such an input asks for
 * is read back as a pending screen transition and then cancelled, so the wipe between screens is
 * not played here. Where a test goes on to another screen, it sets gameState by hand and has the
 * HUD elements built for it. The last test draws the screens into picture files, and does so only
 * when an environment variable names a folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/ExpeditionScreens.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "support/LanguageShots.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

// The new-game screen's mode, the map and an island's end, on a 1920 x 1080 window.
class ExpeditionScreensTest : public testing::Test {
protected:
    ExpeditionScreensTest() : game(1920, 1080, 2.0f, false) {}

    // Called again after a change of mode or outcome, so that element() reads rectangles laid out
    // for the new text.
    void show(int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
    }

    // The first element with this id, or null when the screen has none. The pointer leads into
    // hudElements, so a rectangle wanted after the next show() has to be copied out first.
    const Hud::hudElement* element(int id) const {
        for (const Hud::hudElement& e : game.hud->hudElements)
            if (e.id == id) return &e;
        return nullptr;
    }

    // No position is involved: the id is executed as if the pointer were on it, even when the
    // screen has no element of that id. The locked island's check relies on this.
    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    void press(sf::Keyboard::Key key) {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = key;
        game.handleEvent(event);
    }

    // A request for a screen, as the wipe will carry it out; forgotten again.
    int requestedScreen() {
        // nextGameState counts only while screenTransition is nonzero, so -1 stands for no
        // request. Setting it back to zero keeps one click's request from being taken for the next
        // one's.
        const int next = game.screenTransition != 0 ? static_cast<int>(game.nextGameState) : -1;
        game.screenTransition = 0;
        return next;
    }

    Game game;
};

}  // namespace

TEST_F(ExpeditionScreensTest, TheModeLineSitsBetweenTheDescriptionAndOkAndCyclesByAClick) {
    show(NewGameScreen);
    ASSERT_NE(element(hudId::mode), nullptr);
    ASSERT_NE(element(hudId::startGame), nullptr);
    // A copy, since the elements are built again below and this width is compared with the new
    // one.
    const sf::FloatRect mode = element(hudId::mode)->rect;
    // Measured over the whole "> Mode: Classic <", one line above "OK".
    EXPECT_EQ(mode.top, static_cast<float>(game.hud->grid.lineTop(modeLine)));
    EXPECT_LT(mode.top + mode.height, element(hudId::startGame)->rect.top);
    EXPECT_GT(mode.width, element(hudId::difficulty)->rect.width);

    // Each click moves one step on: Classic, Expedition, the daily mode, then Classic again.
    click(hudId::mode);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    show(NewGameScreen);
    EXPECT_GT(element(hudId::mode)->rect.width, mode.width) << "\"Mode: Expedition\" is longer";
    // "OK" in Expedition opens the map, and the choice stays for the next new game.
    click(hudId::startGame);
    EXPECT_EQ(requestedScreen(), ExpeditionMap);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    click(hudId::mode);
    EXPECT_EQ(game.hud->selectedMode, dailyMode);
    click(hudId::mode);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Classic));
    // Classic skips the map, and the battle has its mode as soon as "OK" is pressed, before any
    // wipe has run.
    click(hudId::startGame);
    EXPECT_EQ(requestedScreen(), InGame);
    EXPECT_EQ(game.battle->mode, Mode::Classic);
}

TEST_F(ExpeditionScreensTest, TheMapOffersTheOpenIslandsOnlyAndTheKeyboardWalksThem) {
    // Wins on islands 0 and 1 leave 0, 1 and 2 open, so the focus starts on 2 and the loop below
    // finds elements for those three alone.
    game.progress.progress.recordWin(0, 2, 400000);
    game.progress.progress.recordWin(1, 3, 500000);
    game.hud->openExpeditionMap();
    EXPECT_EQ(requestedScreen(), ExpeditionMap);
    EXPECT_EQ(game.hud->mapFocus, 2) << "the lit island: the first open one not won";
    show(ExpeditionMap);
    for (int island = 0; island < expeditionIslandCount; ++island)
        EXPECT_EQ(element(mapIslandId(island)) != nullptr, island <= 2) << island;
    ASSERT_NE(element(hudId::leaveScreen), nullptr);

    // Right from the last open island comes round to the first.
    press(sf::Keyboard::Right);
    EXPECT_EQ(game.hud->mapFocus, 0);
    press(sf::Keyboard::Left);
    EXPECT_EQ(game.hud->mapFocus, 2);
    // From 2 to 1, so Enter has to start the island in focus and not the lit one.
    press(sf::Keyboard::Left);
    press(sf::Keyboard::Enter);
    EXPECT_EQ(requestedScreen(), InGame);
    EXPECT_EQ(game.battle->mode, Mode::Expedition);
    EXPECT_EQ(game.battle->expedition.island, 1);

    // A locked island cannot be played, even when asked for by its id.
    game.gameState = ExpeditionMap;
    // Only islands 0 to 2 have elements here, yet the id is executed all the same; -1 shows that
    // nothing was requested.
    click(mapIslandId(5));
    EXPECT_EQ(requestedScreen(), -1);
    click(hudId::leaveScreen);
    EXPECT_EQ(requestedScreen(), NewGameScreen);
}

TEST_F(ExpeditionScreensTest, AnIslandsEndOffersContinueAndRetryAfterAWinRetryAndMapAfterALoss) {
    for (bool won : {true, false}) {
        IslandOutcome outcome;
        outcome.island = 1;
        outcome.won = won;
        game.islandOutcome = outcome;
        // The win on island 0 opens island 1, the one retried below.
        game.progress.progress.recordWin(0, 1, 1000);
        show(ExpeditionEnd);
        const Hud::hudElement* toMap = element(hudId::toMap);
        const Hud::hudElement* retry = element(hudId::retryIsland);
        ASSERT_NE(toMap, nullptr);
        ASSERT_NE(retry, nullptr);
        // The button to the map keeps its id in both cases: after a win it stands above the retry
        // as "Continue", after a loss below it as "Map".
        EXPECT_EQ(toMap->rect.top < retry->rect.top, won);
        EXPECT_EQ(endActionLabel(won, hudId::toMap), won ? "Continue" : "Map");

        click(hudId::retryIsland);
        EXPECT_EQ(requestedScreen(), InGame);
        EXPECT_EQ(game.battle->expedition.island, 1);
        // Put back by hand, so that the second click is made on the end screen whatever the retry
        // has changed.
        game.gameState = ExpeditionEnd;
        click(hudId::toMap);
        EXPECT_EQ(requestedScreen(), ExpeditionMap);
    }
}

TEST(MinutesAndSecondsTest, WholeSecondsAfterTheMinutes) {
    // The fraction is dropped, not rounded: 65.9 is one minute and 5 seconds. Seconds take two
    // digits, 725 is 12 x 60 + 5, and a negative time reads as zero.
    EXPECT_EQ(minutesAndSeconds(0), "0:00");
    EXPECT_EQ(minutesAndSeconds(65.9), "1:05");
    EXPECT_EQ(minutesAndSeconds(725), "12:05");
    EXPECT_EQ(minutesAndSeconds(-3), "0:00");
}

TEST_F(ExpeditionScreensTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    game.progress.progress.recordWin(0, 3, 391000);
    game.progress.progress.recordWin(1, 2, 452000);
    game.progress.progress.recordWin(2, 1, 533000);
    IslandOutcome outcome{3, true, 2, 4, 463.5, 171, 2310};
    game.islandOutcome = outcome;
    game.hud->selectedMode = static_cast<int>(Mode::Expedition);
    game.hud->mapFocus = litIsland(game);
    struct Shot {
        int state;
        int selectedItem;
        const char* file;
        // True unless given, so only the lost island's shot has to name it.
        bool won = true;
    };
    for (const char* language : screenshotLanguages) {
        game.useLanguage(language);
        for (const Shot& shot : {Shot{NewGameScreen, hudId::mode, "new_game_expedition"},
                                 Shot{ExpeditionMap, hudId::none, "map"},
                                 Shot{ExpeditionEnd, hudId::toMap, "victory"},
                                 Shot{ExpeditionEnd, hudId::retryIsland, "island_lost", false}}) {
            // One outcome is changed in place for every shot. The stars come back from the local
            // copy, because the lost shot sets them to 0 and the next language begins with a win
            // again.
            game.islandOutcome->won = shot.won;
            game.islandOutcome->stars = shot.won ? outcome.stars : 0;
            show(shot.state);
            game.selectedItem = shot.selectedItem;
            game.window->clear(sf::Color::Black);
            // Painted from back to front: the background and its overlay first, or they would
            // cover the screen's own lines.
            game.drawSprite(0, 0, "bg", 3, 3, true, false);
            game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
            switch (shot.state) {
                case NewGameScreen: game.hud->drawNewGameScreen(); break;
                case ExpeditionMap: game.hud->drawExpeditionMap(); break;
                default: game.hud->drawExpeditionEnd(); break;
            }
            ASSERT_TRUE(
                savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
    }
}
