#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Replay.h"
#include "core/GameFixture.h"
#include "hud/BuildOptions.h"
#include "hud/ExpeditionLayout.h"
#include "hud/KeyFocus.h"
#include "hud/MenuScreens.h"
#include "sim/Elements.h"
#include "sim/Rules.h"
#include "save/Recording.h"
#include "sim/Command.h"
#include "support/BattleLookups.h"
#include "support/RecordedBattle.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

class KeyboardPlayTest : public GameFixture {
protected:
    // A key pressed and let go, as the keyboard sends them.
    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }
    void show(int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
    }
    // Frames of the game as it measures them.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) frame(frameTimeOf(played++));
    }
    // Frames until the screen change has run its course, on the screen it went to.
    void finishTransition(int state) {
        for (int i = 0; i < 400 && game.screenTransition != 0; ++i) play(1);
        ASSERT_EQ(game.screenTransition, 0);
        ASSERT_EQ(game.gameState, state);
    }
    // The arrows walk the tile cursor to a tile.
    // (An open bar takes Left and Right for its buttons: the walk gives up
    // after as many steps as the grid has tiles across.)
    void cursorTo(sf::Vector2i tile) {
        for (int step = 0; step < World::size && game.tileCursor.x < tile.x; ++step) tap(sf::Keyboard::Right);
        for (int step = 0; step < World::size && game.tileCursor.x > tile.x; ++step) tap(sf::Keyboard::Left);
        for (int step = 0; step < World::size && game.tileCursor.y < tile.y; ++step) tap(sf::Keyboard::Down);
        for (int step = 0; step < World::size && game.tileCursor.y > tile.y; ++step) tap(sf::Keyboard::Up);
        ASSERT_EQ(game.tileCursor, tile);
        ASSERT_EQ(game.hoveredTile, tile);
    }
    bool hasText(const DrawList& list, const std::string& text) const {
        return std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& command) {
            return command.kind == DrawCommand::Text && command.name == text;
        });
    }
    int played = 0;
};

sf::Keyboard::Key numberKey(int n) { return static_cast<sf::Keyboard::Key>(sf::Keyboard::Num1 + n - 1); }

}  // namespace

// A whole expedition battle on the second island with no mouse at all: the
// menus walked with the arrows and Enter, a turret and a mine built at the
// tile cursor with B and the number keys, the turret upgraded, the mine sold,
// the speed changed, the battle paused and resumed, saved and left by the
// pause screen and loaded again from the main menu. Its recording holds the
// keys' commands and plays again to the same end.
TEST_F(KeyboardPlayTest, AWholeBattleWithTheKeyboardAloneIsRecordedAndPlaysAgainToItsEnd) {
    game.replaysFolder = "replays";
    game.progress.progress.unlockedIslands = 2;
    ASSERT_EQ(game.gameState, MainMenu);

    // The first key shows the mark on "New Game"; Enter takes it.
    tap(sf::Keyboard::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::newGame);
    tap(sf::Keyboard::Enter);
    finishTransition(NewGameScreen);
    // Down twice to the mode, Right to Expedition, Down to "OK".
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Right);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    tap(sf::Keyboard::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::startGame);
    tap(sf::Keyboard::Enter);
    finishTransition(ExpeditionMap);
    for (int i = 0; i < 4 && game.hud->mapFocus != 1; ++i) tap(sf::Keyboard::Right);
    ASSERT_EQ(game.hud->mapFocus, 1);
    tap(sf::Keyboard::Enter);
    finishTransition(InGame);
    ASSERT_EQ(game.battle->mode, Mode::Expedition);
    ASSERT_EQ(game.battle->expedition.island, 1);
    play(30);

    // The first arrow shows the cursor by the altar.
    EXPECT_FALSE(game.cursorByKeys);
    tap(sf::Keyboard::Up);
    EXPECT_TRUE(game.cursorByKeys);
    EXPECT_EQ(game.tileCursor, sf::Vector2i(10, 12));

    // A turret by the altar: B opens the build bar on the cursor's tile, 1 buys.
    const sf::Vector2i turretTile = freeTileNearAltar(game);
    cursorTo(turretTile);
    tap(sf::Keyboard::B);
    EXPECT_EQ(game.battle->selectedTile, turretTile);
    ASSERT_TRUE(game.hud->buildBar().shown);
    const int crystalsBefore = game.battle->crystals;
    tap(sf::Keyboard::Num1);
    ASSERT_NE(game.battle->world->getEntity(turretTile.x, turretTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->type, turretType);
    EXPECT_LT(game.battle->crystals, crystalsBefore);
    play(20);

    // A mine on a deposit.
    const sf::Vector2i depositTile = freeDeposit(game);
    ASSERT_TRUE(World::isOnIsland(depositTile.x, depositTile.y));
    cursorTo(depositTile);
    tap(sf::Keyboard::B);
    ASSERT_TRUE(game.hud->buildBar().shown);
    tap(numberKey(mineButton()));
    ASSERT_NE(game.battle->world->getEntity(depositTile.x, depositTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(depositTile.x, depositTile.y)->type, mineKind.type);
    play(20);

    // Enter is a left click: the tile is selected, no bar opens.
    tap(sf::Keyboard::Enter);
    EXPECT_EQ(game.battle->selectedTile, depositTile);
    EXPECT_FALSE(game.battle->buildMenuOpen);

    // The turret upgraded on its bar with 2.
    cursorTo(turretTile);
    tap(sf::Keyboard::B);
    ASSERT_TRUE(game.hud->upgradeBarShown());
    tap(sf::Keyboard::Num2);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->level, 2);
    play(20);
    // The upgrade bar stays open for the next level; while the keys lead,
    // Escape closes it, as the pad's B does, and pauses nothing.
    ASSERT_TRUE(game.hud->upgradeBarShown());
    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(game.hud->sellBar().shown);
    EXPECT_FALSE(game.battle->paused);

    // The mine sold on its bar with 1.
    cursorTo(depositTile);
    tap(sf::Keyboard::B);
    ASSERT_TRUE(game.hud->sellBar().shown);
    tap(sf::Keyboard::Num1);
    EXPECT_EQ(game.battle->world->getEntity(depositTile.x, depositTile.y), nullptr);
    play(20);

    // The speed, and a pause and its end.
    const int speedBefore = game.battle->speed;
    tap(sf::Keyboard::F);
    EXPECT_NE(game.battle->speed, speedBefore);
    play(20);
    tap(sf::Keyboard::P);
    EXPECT_TRUE(game.battle->paused);
    // Paused, the arrows walk the pause screen, not the cursor: the keyboard
    // is on "Return to game" from the start.
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::returnToGame);
    const sf::Vector2i cursorBefore = game.tileCursor;
    tap(sf::Keyboard::Down);
    EXPECT_EQ(game.tileCursor, cursorBefore);
    play(5);
    EXPECT_EQ(game.selectedItem, hudId::saveAndExit);
    tap(sf::Keyboard::P);
    EXPECT_FALSE(game.battle->paused);
    play(60);

    // Escape pauses; Down to "Save & Exit" and Enter.
    tap(sf::Keyboard::Escape);
    ASSERT_TRUE(game.battle->paused);
    tap(sf::Keyboard::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::saveAndExit);
    const int crystalsSaved = game.battle->crystals;
    tap(sf::Keyboard::Enter);
    finishTransition(MainMenu);

    const RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& recording = *read.recording;
    EXPECT_EQ(countOf(recording, Command::Kind::OpenBar), 4);
    EXPECT_EQ(countOf(recording, Command::Kind::SelectTile), 2);
    EXPECT_EQ(countOf(recording, Command::Kind::Build), 2);
    EXPECT_EQ(countOf(recording, Command::Kind::UpgradeTile), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::SellTile), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::CycleSpeed), 1);
    EXPECT_EQ(countOf(recording, Command::Kind::TogglePause), 3);
    const Verdict verdict = verifyRecording(recording);
    EXPECT_TRUE(verdict.matches);
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(verdict.result, *recording.end);

    // "Load Game" is the main menu's second line: the battle comes back as it was saved.
    tap(sf::Keyboard::Down);
    play(1);
    EXPECT_EQ(game.selectedItem, hudId::loadGame);
    tap(sf::Keyboard::Enter);
    finishTransition(InGame);
    EXPECT_EQ(game.battle->mode, Mode::Expedition);
    EXPECT_EQ(game.battle->expedition.island, 1);
    EXPECT_EQ(game.battle->crystals, crystalsSaved);
    ASSERT_NE(game.battle->world->getEntity(turretTile.x, turretTile.y), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(turretTile.x, turretTile.y)->level, 2);
    EXPECT_EQ(game.battle->world->getEntity(depositTile.x, depositTile.y), nullptr);
}

// Each screen without a walk of its own walks its actionable lines top to
// bottom, every one of them laid out as the mouse finds it: the first key only
// marks the first line, Down and Up go round, and the mouse moving hands the
// marking back to the pointer.
TEST_F(KeyboardPlayTest, TheArrowsWalkEachScreensLinesRoundAndRound) {
    struct Case {
        const char* screen;
        int state;
        bool paused;
        std::vector<int> lines;
        bool won = false;  // the island's end: a won island's lines come the other way round
    };
    const Case cases[] = {
        {"main menu", MainMenu, false,
         {hudId::newGame, hudId::loadGame, hudId::howToPlay, hudId::credits, hudId::exitGame, hudId::openOptions,
          hudId::records, hudId::almanac}},
        {"new game", NewGameScreen, false,
         {hudId::difficulty, hudId::element, hudId::mode, hudId::startGame, hudId::island}},
        {"pause", InGame, true,
         {hudId::returnToGame, hudId::saveAndExit, hudId::openOptionsFromPause, hudId::almanacFromPause}},
        {"score", Score, false, {hudId::leaveScreen, hudId::retryGame}},
        {"credits", Credits, false, {hudId::leaveScreen}},
        {"island lost", ExpeditionEnd, false, {hudId::retryIsland, hudId::toMap}},
        {"island won", ExpeditionEnd, false, {hudId::toMap, hudId::retryIsland}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        game.islandOutcome = IslandOutcome{};
        game.islandOutcome->won = c.won;
        game.battle->paused = c.paused;
        show(c.state);
        game.hud->focusByKeys = false;
        EXPECT_EQ(keyLinesOf(game), c.lines);
        for (int id : c.lines) EXPECT_TRUE(hasElement(id)) << id;
        const int count = static_cast<int>(c.lines.size());
        play(1);
        EXPECT_EQ(game.selectedItem, hudId::none);
        tap(sf::Keyboard::Down);
        play(1);
        EXPECT_EQ(game.selectedItem, c.lines[0]);
        tap(sf::Keyboard::Down);
        play(1);
        EXPECT_EQ(game.selectedItem, c.lines[1 % count]);
        tap(sf::Keyboard::Up);
        tap(sf::Keyboard::Up);
        play(1);
        EXPECT_EQ(game.selectedItem, c.lines[count - 1]);
        sf::Event moved{};
        moved.type = sf::Event::MouseMoved;
        game.handleEvent(moved);
        play(1);
        EXPECT_EQ(game.selectedItem, hudId::none);
        EXPECT_EQ(game.screenTransition, 0);
    }
    // A battle running has no lines: the arrows are the tile cursor's.
    game.battle->paused = false;
    show(InGame);
    EXPECT_TRUE(keyLinesOf(game).empty());
}

// The marked line is drawn as the pointer's is, and only once a key was used.
TEST_F(KeyboardPlayTest, TheKeyboardsLineIsDrawnMarkedOnceAKeyWasUsed) {
    show(MainMenu);
    play(1);
    EXPECT_FALSE(hasText(mainMenuDrawList(*game.hud), highlighted("New Game")));
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    play(1);
    EXPECT_FALSE(hasText(mainMenuDrawList(*game.hud), highlighted("New Game")));
    EXPECT_TRUE(hasText(mainMenuDrawList(*game.hud), highlighted("Load Game")));
}

// Left and Right change the new-game lines' values, both ways round; on "OK" they do nothing.
TEST_F(KeyboardPlayTest, LeftAndRightChangeTheNewGameLinesValues) {
    show(NewGameScreen);
    tap(sf::Keyboard::Down);  // marks the difficulty
    ASSERT_EQ(game.hud->selectedDifficulty, 0);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(game.hud->selectedDifficulty, 2);
    tap(sf::Keyboard::Right);
    tap(sf::Keyboard::Right);
    EXPECT_EQ(game.hud->selectedDifficulty, 1);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(game.hud->selectedElement, elementCount - 1);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Right);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Right);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(game.hud->selectedMode, static_cast<int>(Mode::Expedition));
    EXPECT_EQ(game.screenTransition, 0);
}

// In a battle the first arrow shows the cursor by the altar; it stays on the
// grid, and the mouse moving gives the hovered tile back to the pointer.
TEST_F(KeyboardPlayTest, TheTileCursorStaysOnTheGridAndGivesWayToTheMouse) {
    enterGame();
    tap(sf::Keyboard::Left);
    EXPECT_EQ(game.tileCursor, sf::Vector2i(altarFirstTile, altarLastTile + 1));
    for (int i = 0; i < 30; ++i) tap(sf::Keyboard::Left);
    for (int i = 0; i < 30; ++i) tap(sf::Keyboard::Down);
    EXPECT_EQ(game.tileCursor, sf::Vector2i(0, World::size - 1));
    play(1);
    EXPECT_EQ(game.hoveredTile, game.tileCursor);
    sf::Event moved{};
    moved.type = sf::Event::MouseMoved;
    game.handleEvent(moved);
    play(1);
    EXPECT_FALSE(game.cursorByKeys);
    EXPECT_EQ(game.hoveredTile, game.projection.toTile(*game.pointerOverride));
    // Enter with no cursor shown only shows it: no command reaches the battle.
    game.battle->selectedTile = {-1, -1};
    tap(sf::Keyboard::Enter);
    EXPECT_TRUE(game.cursorByKeys);
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(-1, -1));
}

// Writes the tile cursor in a battle and a line marked by the keyboard, for a person to look at:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=KeyboardPlayTest.Screenshots
TEST_F(KeyboardPlayTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const auto save = [&](const char* file) {
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + file));
    };
    game.battle->world->createNewWorld(7);
    enterGame();
    play(1);
    for (int i = 0; i < 3; ++i) tap(sf::Keyboard::Left);
    play(1);
    game.window->clear(sf::Color::Black);
    game.drawBackdrop();
    game.drawMap();
    game.drawEntities();
    game.hud->drawGameHud(20);
    save("keyboard_cursor.png");

    show(NewGameScreen);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    play(1);
    game.window->clear(sf::Color::Black);
    game.drawSprite(0, 0, "bg", 3, 3, true, false);
    game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
    game.hud->drawNewGameScreen();
    save("keyboard_menu.png");
}
