#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Controls.h"
#include "core/Game.h"
#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/Almanac.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/KeyFocus.h"
#include "save/SaveFile.h"
#include "sim/Kinds.h"
#include "sim/Ruleset.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

namespace {

// A player who has met the basic and the fire turret, the mine, the slime and the crab.
void meetSome(Game& game) {
    for (const char* name : {"turret", "turret_fire", "mine", "slime", "crab", "gull"}) game.metKinds.met.meet(name);
}

}  // namespace

// The almanac in English and German at 1920 x 1080 and 1280 x 800, on the fire
// turret: almanac.png, almanac_de.png, almanac_1280x800.png, almanac_1280x800_de.png;
// a foe's page, almanac_foe.png, and a turret not met, almanac_unmet_1280x800.png:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=AlmanacScreenTest.Screenshots
TEST(AlmanacScreenTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScopedWorkingDirectory scratch;
    struct Shot {
        int width;
        int height;
        const char* language;
        int entry;
        const char* file;
    };
    const int fire = 2;
    const int crab = static_cast<int>(turretKindCount) + 1 + 2;
    for (const Shot& shot :
         {Shot{1920, 1080, "en", fire, "almanac.png"}, Shot{1920, 1080, "de", fire, "almanac_de.png"},
          Shot{1280, 800, "en", fire, "almanac_1280x800.png"}, Shot{1280, 800, "de", fire, "almanac_1280x800_de.png"},
          Shot{1920, 1080, "en", crab, "almanac_foe.png"}, Shot{1280, 800, "en", 1, "almanac_unmet_1280x800.png"}}) {
        Game game(shot.width, shot.height, automaticScale, false);
        game.useLanguage(shot.language);
        game.pointerOverride = sf::Vector2i(5, 5);
        meetSome(game);
        game.gameState = Almanac;
        game.hud->almanac.focus = shot.entry;
        game.hud->focusByKeys = true;
        game.hud->updateHudElements(Almanac);
        game.drawBackdrop();
        game.drawList(almanacDrawList(*game.hud));
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + shot.file));
    }
    // The books that open it, lit under the pointer: main_menu_almanac.png and
    // pause_almanac.png; and the almanac over the paused battle, almanac_over_battle.png.
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    meetSome(game);
    game.selectedItem = hudId::almanac;
    game.drawBackdrop();
    game.hud->drawMainMenu();
    ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/main_menu_almanac.png"));
    game.startClassicBattle(4242u, 1, 0);
    game.gameState = InGame;
    game.battle->paused = true;
    game.hud->updateHudElements(InGame);
    for (const bool over : {false, true}) {
        game.hud->almanac.overGame = over;
        game.selectedItem = over ? hudId::firstAlmanacEntry : hudId::almanacFromPause;
        game.window->clear(sf::Color::Black);
        game.drawBackdrop();
        game.drawEntities();
        game.hud->drawGameHud(20);
        game.hud->drawPauseOverlay();
        ASSERT_TRUE(savedWindowShot(*game.window,
                                    std::string(folder) + (over ? "/almanac_over_battle.png" : "/pause_almanac.png")));
    }
}

namespace {

class AlmanacWalkTest : public GameFixture {
protected:
    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }
    void show(int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
    }
    // Frames until the screen change has run its course, on the screen it went to.
    void finishTransition(int state) {
        for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(1.0 / 60);
        ASSERT_EQ(game.screenTransition, 0);
        ASSERT_EQ(game.gameState, state);
    }
    // The pointer on the middle of an element, found for the next frame.
    void pointAt(int id) {
        for (const Hud::hudElement& element : game.hud->hudElements)
            if (element.id == id) {
                game.pointerOverride = sf::Vector2i(static_cast<int>(element.rect.left + element.rect.width / 2),
                                                    static_cast<int>(element.rect.top + element.rect.height / 2));
                // The mouse moving takes the lead back from the keyboard.
                sf::Event moved{};
                moved.type = sf::Event::MouseMoved;
                game.handleEvent(moved);
                frame(1.0 / 60);
                ASSERT_EQ(game.selectedItem, id);
                return;
            }
        FAIL() << "no element " << id;
    }
    void click(int id) {
        pointAt(id);
        game.handleEvent(mousePress(sf::Mouse::Left));
    }
    int entries() const { return static_cast<int>(almanacEntries(*game.battle->rules).size()); }
    int turrets() const { return static_cast<int>(game.battle->rules->buildableCount()); }
    // The foes' shelf comes after the turrets' and the paths'.
    int foesStart() const { return static_cast<int>(almanacShelves(*game.battle->rules)[0].entries.size() +
                                                    almanacShelves(*game.battle->rules)[1].entries.size()); }
};

}  // namespace

// The book left of the trophy opens the almanac through the wipe, and Escape
// (on its release) or "Back" leads back to the main menu; the main menu's
// keys reach the book too, after the trophy.
TEST_F(AlmanacWalkTest, TheMainMenusBookOpensItThroughTheWipeAndBackLeadsBack) {
    show(MainMenu);
    click(hudId::almanac);
    finishTransition(Almanac);
    EXPECT_TRUE(almanacShown(game));
    EXPECT_TRUE(hasElement(hudId::leaveScreen));
    for (int entry = 0; entry < entries(); ++entry) EXPECT_TRUE(hasElement(hudId::firstAlmanacEntry + entry)) << entry;
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Escape));
    EXPECT_EQ(game.screenTransition, 0) << "Escape leaves on its release";
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
    finishTransition(MainMenu);

    click(hudId::almanac);
    finishTransition(Almanac);
    click(hudId::leaveScreen);
    finishTransition(MainMenu);

    // Up from the first line goes round to the last: the book.
    game.pointerOverride = sf::Vector2i(5, 5);
    frame(1.0 / 60);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Up);
    frame(1.0 / 60);
    EXPECT_EQ(game.selectedItem, hudId::almanac);
    tap(sf::Keyboard::Enter);
    finishTransition(Almanac);
}

// The arrows walk the cells: Left and Right along the entries round and
// round, Up and Down to the same column of the shelf above or below (its last
// cell where it is shorter), "Back" under the last row and above the first;
// Enter on "Back" leaves. A click on a cell shows it.
TEST_F(AlmanacWalkTest, TheArrowsWalkTheCellsAndBackRoundAndRound) {
    show(Almanac);
    const AlmanacScreen& screen = game.hud->almanac;
    ASSERT_EQ(screen.focus, 0);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(screen.focus, entries() - 1);
    tap(sf::Keyboard::Right);
    tap(sf::Keyboard::Right);
    EXPECT_EQ(screen.focus, 1);
    tap(sf::Keyboard::Down);
    EXPECT_EQ(screen.focus, turrets() + 1) << "the paths' second cell";
    tap(sf::Keyboard::Down);
    EXPECT_EQ(screen.focus, foesStart() + 1) << "the foes' second cell";
    tap(sf::Keyboard::Down);
    EXPECT_EQ(screen.focus, entries()) << "Back";
    frame(1.0 / 60);
    EXPECT_EQ(game.selectedItem, hudId::leaveScreen);
    EXPECT_EQ(shownAlmanacEntry(*game.hud), foesStart() + 1) << "the panel keeps the last entry";
    tap(sf::Keyboard::Left);
    EXPECT_EQ(screen.focus, entries()) << "Left and Right leave Back where it is";
    tap(sf::Keyboard::Down);
    EXPECT_EQ(screen.focus, 0);
    tap(sf::Keyboard::Up);
    EXPECT_EQ(screen.focus, entries());
    tap(sf::Keyboard::Up);
    EXPECT_EQ(screen.focus, foesStart()) << "the foes' first cell";
    tap(sf::Keyboard::Left);
    EXPECT_EQ(screen.focus, foesStart() - 1) << "the paths' last cell";
    tap(sf::Keyboard::Down);
    EXPECT_EQ(screen.focus, entries() - 1) << "a shorter shelf below: its last cell";
    tap(sf::Keyboard::Up);
    EXPECT_EQ(screen.focus, turrets() + (entries() - 1 - foesStart())) << "the same column above";
    tap(sf::Keyboard::Up);
    EXPECT_EQ(screen.focus, turrets() - 1) << "a shorter shelf above: its last cell";
    frame(1.0 / 60);
    EXPECT_EQ(game.selectedItem, hudId::firstAlmanacEntry + turrets() - 1);

    click(hudId::firstAlmanacEntry + 2);
    EXPECT_EQ(screen.focus, 2);
    game.pointerOverride = sf::Vector2i(5, 5);
    frame(1.0 / 60);
    EXPECT_EQ(shownAlmanacEntry(*game.hud), 2);

    game.hud->almanac.focus = entries();
    tap(sf::Keyboard::Enter);
    finishTransition(MainMenu);
}

// The player's own keys walk it: a rebound Down moves the mark and the old
// arrow no more; on the pad the cross walks it and B leaves.
TEST_F(AlmanacWalkTest, ThePlayersReboundKeysAndThePadWalkIt) {
    ASSERT_FALSE(bindKey(game.controls, Action::MenuDown, sf::Keyboard::S));
    ASSERT_FALSE(bindKey(game.controls, Action::MenuEnter, sf::Keyboard::E));
    show(Almanac);
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.hud->almanac.focus, 0);
    tap(sf::Keyboard::S);
    EXPECT_EQ(game.hud->almanac.focus, turrets());
    tap(sf::Keyboard::S);
    tap(sf::Keyboard::Enter);
    EXPECT_EQ(game.screenTransition, 0) << "Enter is no longer the menus' enter";
    game.pressPadButton(PadButton::Up);
    game.pressPadButton(PadButton::Right);
    EXPECT_EQ(game.hud->almanac.focus, turrets() + 1);
    EXPECT_TRUE(game.padUsedLast);
    game.pressPadButton(PadButton::B);
    finishTransition(MainMenu);
}

// Over the paused battle the almanac opens at once from the pause screen's
// book; no key, button or click reaches the battle under it, and Escape goes
// back to the pause screen with the battle as it was.
TEST_F(AlmanacWalkTest, OverThePausedBattleItLeavesTheBattleAsItWas) {
    game.startClassicBattle(4242u, 1, fireElement);
    enterGame();
    game.apply(Command::build("turret", {3, 3}));
    game.apply({Command::Kind::OpenBar, {6, 6}});
    game.apply({Command::Kind::Pause});
    game.hud->updateHudElements(InGame);
    click(hudId::almanacFromPause);
    ASSERT_TRUE(almanacShown(game));
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_EQ(game.screenTransition, 0) << "no wipe over the battle";
    EXPECT_TRUE(keyLinesOf(game).empty());
    EXPECT_FALSE(hasElement(hudId::returnToGame));
    const std::string before = savedBattleText(*game.battle);
    const sf::Vector2i selected = game.battle->selectedTile;
    game.recordingFrame.commands.clear();

    // The battle's own keys walk it, as they walk the pause screen; the pad too.
    tap(sf::Keyboard::Right);
    EXPECT_EQ(game.hud->almanac.focus, 1);
    game.pressPadButton(PadButton::Down);
    EXPECT_EQ(game.hud->almanac.focus, turrets() + 1);
    for (const sf::Keyboard::Key pressed : {sf::Keyboard::P, sf::Keyboard::Space, sf::Keyboard::O, sf::Keyboard::F,
                                            sf::Keyboard::N, sf::Keyboard::B, sf::Keyboard::Num1, sf::Keyboard::Num2})
        tap(pressed);
    game.pressPadButton(PadButton::Start);
    game.pressPadButton(PadButton::Y);
    game.selectedItem = hudId::none;
    game.hoveredTile = {8, 8};
    game.handleEvent(mousePress(sf::Mouse::Left));
    game.handleEvent(mousePress(sf::Mouse::Right));
    EXPECT_TRUE(almanacShown(game));
    EXPECT_FALSE(game.hud->options.overGame);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_EQ(game.battle->selectedTile, selected);
    EXPECT_TRUE(game.recordingFrame.commands.empty()) << "no command was made";
    EXPECT_EQ(savedBattleText(*game.battle), before);

    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(almanacShown(game));
    EXPECT_TRUE(game.battle->paused);
    EXPECT_TRUE(hasElement(hudId::returnToGame));
    EXPECT_TRUE(hasElement(hudId::almanacFromPause));
    EXPECT_EQ(savedBattleText(*game.battle), before);
    // The pause screen's keys reach the book after the gear.
    EXPECT_EQ(keyLinesOf(game).back(), hudId::almanacFromPause);
}
