/*
 * Plays the new-game, battle, score and records screens through menu actions, key events and timed
 * frames, to test islands shared by a ten-letter code and the daily island. A code entered on the
 * island line sets the difficulty and element and is what the started battle is built from. For
 * daily battles the tests compare the running game with daily.cfg, read back through a separate
 * DailyFile. Starting a game or leaving a battle runs a wipe, so frames must pass before the next
 * screen can be checked.
 */
#include <gtest/gtest.h>

#include <SFML/Window/Clipboard.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/FinishedGame.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/IslandEntry.h"
#include "hud/RecordsFocus.h"
#include "hud/RecordsScreen.h"
#include "render/DrawList.h"
#include "render/AssetManager.h"
#include "save/Daily.h"
#include "sim/IslandCode.h"
#include "support/FileText.h"
#include "support/WindowShot.h"
#include "world/World.h"
#include "core/GameFixture.h"

// The new-game screen's island line, the score screen's code, and the daily island.
namespace {

// Fixed, so that each run writes the same code. Its difficulty is not the 0 a new hud starts with,
// so a check that the code set the difficulty cannot pass by itself.
const IslandCode code{islandCodeRules, 77001u, 2, 1};

// Each test starts on the new-game screen, put there directly so that no wipe is running.
class IslandCodeScreenTest : public GameFixture {
protected:
    IslandCodeScreenTest() {
        game.gameState = NewGameScreen;
        game.hud->updateHudElements(NewGameScreen);
    }

    // Runs a menu line's action by its id, without needing a pointer over the line.
    void act(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    // Sends text events only, with no key presses around them. The cast keeps a negative char from
    // turning into a huge character number.
    void type(const std::string& text) {
        for (char letter : text) {
            sf::Event event{};
            event.type = sf::Event::TextEntered;
            event.text.unicode = static_cast<unsigned char>(letter);
            game.handleEvent(event);
        }
    }

    // The press and its release share one event, so Control is held in both. No text event is
    // sent, so pressing V with Control pastes without also typing a V.
    void press(sf::Keyboard::Key code, bool control = false) {
        sf::Event event = key(sf::Event::KeyPressed, code);
        event.key.control = control;
        game.handleEvent(event);
        event.type = sf::Event::KeyReleased;
        game.handleEvent(event);
    }

    // Frames until the wipe has opened on the score screen (at most five seconds).
    void untilScore() {
        // The state can change while the wipe is still covering the screen, so both conditions
        // must hold. The limit of 300 frames at 1/60 second keeps a battle that never ends from
        // hanging the test.
        for (int i = 0; i < 300 && (game.gameState != Score || game.screenTransition != 0); ++i) frame(1.0 / 60);
        ASSERT_EQ(game.gameState, Score);
    }

    // Frames until the wipe has opened on the battle (at most five seconds).
    void untilInGame() {
        for (int i = 0; i < 300 && (game.gameState != InGame || game.screenTransition != 0); ++i) frame(1.0 / 60);
        ASSERT_EQ(game.gameState, InGame);
    }
};

}  // namespace

TEST_F(IslandCodeScreenTest, ACodeTypedOnTheIslandLineBeginsASharedGameOfItsIsland) {
    EXPECT_EQ(game.hud->islandLineText(), "Island: Random");
    act(hudId::island);
    ASSERT_TRUE(game.hud->islandEntry.editing);
    // Small letters are taken as capitals; O, which no code has, is not taken at all.
    std::string text = islandCodeText(code);
    std::string small;
    for (char letter : text) small += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The typed text must equal the code exactly, which shows both that the leading O took no
    // place and that the small letters were raised.
    type("O" + small);
    EXPECT_EQ(game.hud->islandEntry.typed, text);
    press(sf::Keyboard::Enter);
    ASSERT_TRUE(game.hud->islandEntry.code.has_value());
    EXPECT_EQ(*game.hud->islandEntry.code, code);
    EXPECT_EQ(game.hud->islandLineText(), "Island: " + text);
    EXPECT_EQ(game.hud->selectedDifficulty, code.difficulty);
    EXPECT_EQ(game.hud->selectedElement, code.element);
    act(hudId::startGame);
    untilInGame();
    ASSERT_TRUE(game.battle->shared.has_value());
    EXPECT_EQ(game.battle->code, code);
    EXPECT_EQ(game.battle->world->difficulty, code.difficulty);
    // The island is the code's, as a Classic game of its seed makes it.
    Battle classic;
    // A battle made straight from the seed, difficulty and element, without the hud or the code's
    // text, gives the map to compare with.
    classic.startClassic(code.seed, code.difficulty, code.element);
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) ASSERT_EQ(game.battle->world->map[x][y], classic.world->map[x][y]);
}

TEST_F(IslandCodeScreenTest, AWrongCodeIsRefusedWithANoteAndTheLineStaysOpen) {
    std::string text = islandCodeText(code);
    // The fifth letter becomes K, or M if it was K already, so the text always differs from the
    // right code in exactly one place.
    text[4] = text[4] == 'K' ? 'M' : 'K';
    act(hudId::island);
    type(text);
    press(sf::Keyboard::Enter);
    EXPECT_TRUE(game.hud->islandEntry.editing);
    EXPECT_TRUE(game.hud->islandEntry.refused);
    EXPECT_FALSE(game.hud->islandEntry.code.has_value());
    // "OK" with the wrong code written starts nothing.
    act(hudId::startGame);
    // Starting a game would set a wipe going, so a transition still at 0 shows that nothing began.
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.gameState, NewGameScreen);
    // Back closes the line and keeps the island as it was, without leaving the screen.
    press(sf::Keyboard::Escape);
    // These frames give a wipe back to the main menu the chance to begin, so the check below would
    // notice if Escape had also left the screen.
    for (int i = 0; i < 5; ++i) frame(1.0 / 60);
    EXPECT_FALSE(game.hud->islandEntry.editing);
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.hud->islandLineText(), "Island: Random");
}

TEST_F(IslandCodeScreenTest, TheArrowsPickTheLettersAsThePadDoes) {
    act(hudId::island);
    const std::string text = islandCodeText(code);
    for (char letter : text) {
        // The picker stays where the previous letter left it. The loop below ends only because
        // each letter of a code is in islandCodeLetters and Down comes round to it, even from a
        // later letter.
        const int wanted = static_cast<int>(islandCodeLetters.find(letter));
        while (game.hud->islandEntry.pickedLetter != wanted) press(sf::Keyboard::Down);
        press(sf::Keyboard::Right);
    }
    press(sf::Keyboard::Right);  // an eleventh letter has no room
    EXPECT_EQ(game.hud->islandEntry.typed, text);
    press(sf::Keyboard::Left);  // Left takes the last letter back
    EXPECT_EQ(game.hud->islandEntry.typed, text.substr(0, 9));
    // The tenth letter comes from the keyboard this time: typed and picked letters go into the
    // same text.
    type(text.substr(9));
    press(sf::Keyboard::Enter);
    EXPECT_EQ(game.hud->islandEntry.code, code);
}

TEST_F(IslandCodeScreenTest, CtrlVPastesACodeAndAnotherDifficultyMakesTheIslandRandomAgain) {
    sf::Clipboard::setString("not a code");
    // The island line has not been opened: pasting works from the new-game screen itself. The text
    // goes through the system's clipboard.
    press(sf::Keyboard::V, true);
    EXPECT_TRUE(game.hud->islandEntry.refused);
    EXPECT_FALSE(game.hud->islandEntry.code.has_value());
    // The space and the line break stand for what is often copied along with a code; the paste
    // must drop them and also clear the earlier refusal.
    sf::Clipboard::setString(" " + islandCodeText(code) + "\n");
    press(sf::Keyboard::V, true);
    ASSERT_EQ(game.hud->islandEntry.code, code);
    EXPECT_FALSE(game.hud->islandEntry.refused);
    // The code carries its own difficulty, so it cannot stay once the player picks another.
    act(hudId::difficulty);
    EXPECT_FALSE(game.hud->islandEntry.code.has_value());
}

TEST_F(IslandCodeScreenTest, TheScoreScreenCopiesTheBattlesCodeWithCtrlC) {
    // Only the battle's code matters here, so the score screen is set directly without a battle
    // being played to its end.
    game.startSharedBattle(code);
    game.gameState = Score;
    game.hud->updateHudElements(Score);
    sf::Clipboard::setString("");
    press(sf::Keyboard::C, true);
    EXPECT_EQ(sf::Clipboard::getString().toAnsiString(), islandCodeText(code));
    EXPECT_TRUE(game.hud->codeCopied);
}

TEST_F(IslandCodeScreenTest, TheFirstDailyBattleOfADayIsItsAttemptAndTheNextOnesArePractice) {
    game.dailyKept = true;
    const int day = utcDayOf(recorder.now);
    // Days are written as the digits of their date, so 20270103 is 2027-01-03. The literal dates
    // further down depend on the recorder's clock starting on this day.
    ASSERT_EQ(day, 20270103);
    act(hudId::mode);
    act(hudId::mode);
    ASSERT_EQ(game.hud->selectedMode, dailyMode);
    act(hudId::startGame);
    untilInGame();
    ASSERT_TRUE(game.battle->shared.has_value());
    EXPECT_EQ(game.battle->code, dailyIslandCode(day));
    EXPECT_EQ(game.battle->shared->day, day);
    EXPECT_FALSE(game.battle->shared->practice);
    // daily.cfg names the attempt from its first moment.
    DailyFile onDisk;
    // Loaded from disk rather than taken from game.daily, so this proves that the attempt was
    // written as the battle began, not only remembered.
    ASSERT_TRUE(onDisk.load());
    ASSERT_NE(onDisk.attempts.of(day), nullptr);
    EXPECT_EQ(onDisk.attempts.of(day)->state, DailyState::Begun);
    // The attempt is lost: what it came to is kept, however it ended.
    for (int i = 0; i < 600; ++i) frame(1.0 / 60);
    game.battle->monstersKilled = 7;
    game.battle->hearts = 0;
    untilScore();
    ASSERT_TRUE(onDisk.load());
    ASSERT_NE(onDisk.attempts.of(day), nullptr);
    // Copied, because onDisk is loaded again after the practice battle and the copy is what the
    // file must still match.
    const DailyAttempt kept = *onDisk.attempts.of(day);
    EXPECT_EQ(kept.state, DailyState::Ended);
    EXPECT_EQ(kept.kills, 7);
    // A daily battle takes no place in the records table.
    EXPECT_FALSE(game.records.lastPlace.has_value());
    // The next battle of the day is practice, and leaves the attempt as it was.
    game.gameState = NewGameScreen;
    // The mode is still the daily one from before. What makes this battle practice is that the day
    // already has an attempt.
    act(hudId::startGame);
    untilInGame();
    EXPECT_TRUE(game.battle->shared->practice);
    game.battle->hearts = 0;
    untilScore();
    ASSERT_TRUE(onDisk.load());
    EXPECT_EQ(*onDisk.attempts.of(day), kept);
    // The next day's is an attempt again.
    recorder.now += 86400;
    game.gameState = NewGameScreen;
    act(hudId::startGame);
    untilInGame();
    EXPECT_EQ(game.battle->shared->day, 20270104);
    EXPECT_FALSE(game.battle->shared->practice);
}

TEST_F(IslandCodeScreenTest, ADailyAttemptSavedResumesAsTheSameAttemptAndAClosedWindowEndsIt) {
    game.dailyKept = true;
    const int day = utcDayOf(recorder.now);
    game.hud->selectedMode = dailyMode;
    act(hudId::startGame);
    untilInGame();
    for (int i = 0; i < 400; ++i) frame(1.0 / 60);
    // Noted before pausing, to compare with the clock after loading. That comparison has to come
    // before untilInGame, whose frames let the clock run on.
    const long double played = game.battle->time;
    game.apply({Command::Kind::Pause});
    game.hud->updateHudElements(InGame);
    act(hudId::saveAndExit);
    for (int i = 0; i < 300 && (game.gameState != MainMenu || game.screenTransition != 0); ++i) frame(1.0 / 60);
    DailyFile onDisk;
    ASSERT_TRUE(onDisk.load());
    EXPECT_EQ(onDisk.attempts.of(day)->state, DailyState::Saved);
    act(hudId::loadGame);
    // The clock goes on from where it was saved (it runs again as the wipe opens on the battle).
    EXPECT_NEAR(static_cast<double>(game.battle->time), static_cast<double>(played), 1e-3);
    untilInGame();
    ASSERT_TRUE(game.battle->shared.has_value());
    EXPECT_EQ(game.battle->shared->day, day);
    EXPECT_FALSE(game.battle->shared->practice);
    game.battle->monstersKilled = 3;
    sf::Event closed{};
    closed.type = sf::Event::Closed;
    // No frame runs between this event and the reading of the file, so closing the window must
    // itself write the attempt as ended, with its kills.
    game.handleEvent(closed);
    ASSERT_TRUE(onDisk.load());
    EXPECT_EQ(onDisk.attempts.of(day)->state, DailyState::Ended);
    EXPECT_EQ(onDisk.attempts.of(day)->kills, 3);
}

// The new-game screen with a code on its island line, and the score screen of
// its battle, at 1920 x 1080 and 1280 x 800; to SHOREWATCH_SCREENSHOTS when set.
TEST(IslandCodeScreenshotTest, TheNewGameAndScoreScreensShowTheCode) {
    for (const sf::Vector2i size : {sf::Vector2i(1920, 1080), sf::Vector2i(1280, 800)}) {
        // Declared before the game, so it is destroyed after it and the folder lasts as long as
        // the game does.
        ScopedWorkingDirectory folder;
        Game game(size.x, size.y, automaticScale, false);
        RecordingPlatform platform;
        game.platform = &platform;
        // A fixed pointer in the empty top left corner, so that no line is drawn as hovered,
        // wherever the real mouse is.
        game.pointerOverride = sf::Vector2i(5, 5);
        // Entering a code sets the code, the difficulty and the element together; set by hand, all
        // three must agree or the screen would show a mixture.
        game.hud->islandEntry.code = code;
        game.hud->selectedDifficulty = code.difficulty;
        game.hud->selectedElement = code.element;
        game.gameState = NewGameScreen;
        game.hud->updateHudElements(NewGameScreen);
        game.drawBackdrop();
        game.hud->drawNewGameScreen();
        const sf::Image newGame = windowPicture(*game.window);
        // The line being written: four letters, the arrows on the fifth, the letters to pick under the screen.
        game.hud->islandEntry.begin();
        game.hud->islandEntry.typed = islandCodeText(code).substr(0, 4);
        game.hud->islandEntry.pickedLetter = 9;
        game.hud->updateHudElements(NewGameScreen);
        game.drawBackdrop();
        game.hud->drawNewGameScreen();
        const sf::Image typing = windowPicture(*game.window);
        // A loose bound: it shows that the screen visibly changed, without fixing what the picture
        // looks like.
        EXPECT_GT(differingPixels(newGame, typing, {0, 0, size.x, size.y}), 1000);
        game.hud->islandEntry.cancel();
        game.startSharedBattle(code);
        // The battle of a day's practice names its island and says it is practice.
        game.battle->shared->day = 20270103;
        game.battle->shared->practice = true;
        game.gameState = InGame;
        game.hud->updateHudElements(InGame);
        game.drawBackdrop();
        game.drawEntities();
        game.hud->drawGameHud(0);
        const sf::Image battle = windowPicture(*game.window);
        const DrawList hud = gameHudDrawList(*game.hud);
        // For text, a draw command's name is the text itself. The whole line must match, with the
        // day 20270103 written as 2027-01-03.
        EXPECT_TRUE(std::any_of(hud.commands.begin(), hud.commands.end(), [&](const DrawCommand& command) {
            return command.name == "Daily island 2027-01-03, practice: " + islandCodeText(code);
        }));
        game.battle->shared->day = 0;
        game.battle->shared->practice = false;
        game.battle->monstersKilled = 41;
        game.battle->crystalsEarned = 230;
        game.gameState = Score;
        game.hud->updateHudElements(Score);
        game.drawBackdrop();
        game.hud->drawScore();
        const sf::Image score = windowPicture(*game.window);
        EXPECT_GT(differingPixels(newGame, score, {0, 0, size.x, size.y}), 1000);
        if (const char* shots = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            // The second size gets its own file names, or its pictures would replace those of the
            // first.
            const std::string suffix = size.x == 1920 ? "" : "_1280x800";
            ASSERT_TRUE(newGame.saveToFile(std::string(shots) + "/new_game_code" + suffix + ".png"));
            ASSERT_TRUE(typing.saveToFile(std::string(shots) + "/new_game_code_typing" + suffix + ".png"));
            ASSERT_TRUE(score.saveToFile(std::string(shots) + "/score_code" + suffix + ".png"));
            ASSERT_TRUE(battle.saveToFile(std::string(shots) + "/battle_practice" + suffix + ".png"));
        }
    }
}

// The records screen names the marked game's island, and Tab turns to the last
// 30 days of the daily island; to SHOREWATCH_SCREENSHOTS when set.
TEST_F(IslandCodeScreenTest, TheRecordsShowAGamesCodeAndTabTheLastThirtyDailyIslands) {
    game.records.table.add(1, GameRecord{1200, 30, 150, 1, 95, "2027-01-03T10:00:00Z", islandCodeText(code)});
    DailyAttempt today;
    today.day = 20270103;
    today.state = DailyState::Ended;
    today.score = 845;
    today.kills = 21;
    today.seconds = 130;
    today.hearts = 0;
    game.daily.attempts.put(today);
    DailyAttempt older = today;
    older.day = 20261220;
    older.state = DailyState::Saved;
    game.daily.attempts.put(older);
    game.hud->openRecords();
    game.gameState = RecordsScreen;
    game.screenTransition = 0;
    // The game was added to table 1 and is the only one there, so this marks it: place 0 of that
    // table. The island's line is shown for the marked game.
    game.hud->recordsFocus = RecordsFocus{1, 0};
    game.hud->updateHudElements(RecordsScreen);
    // Builds the draw list anew on each call, so the same question can be asked before and after
    // Tab. Only a whole text counts: "845" is not found inside a longer one.
    const auto shows = [&](const std::string& text) {
        const DrawList list = recordsDrawList(*game.hud);
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Text && command.name == text) return true;
        return false;
    };
    EXPECT_TRUE(shows("Island: " + islandCodeText(code)));
    EXPECT_FALSE(shows("DAILY ISLANDS"));
    game.drawBackdrop();
    game.hud->drawRecords();
    const sf::Image records = windowPicture(*game.window);
    press(sf::Keyboard::Tab);
    ASSERT_TRUE(game.hud->recordsShowDaily);
    EXPECT_TRUE(shows("DAILY ISLANDS"));
    EXPECT_TRUE(shows("2027-01-03"));
    EXPECT_TRUE(shows("845"));
    // Counting back from 2027-01-03, three days lie in January and 27 in December, from the 31st
    // to the 5th. No attempt was put for this day, so days without one are listed too.
    EXPECT_TRUE(shows("2026-12-05"));   // the thirtieth day shown
    EXPECT_FALSE(shows("2026-12-04"));  // and no more
    // The day of the older attempt, the fifteenth of the thirty, is shown with its island's code.
    EXPECT_TRUE(shows(islandCodeText(dailyIslandCode(20261220))));
    game.drawBackdrop();
    game.hud->drawRecords();
    const sf::Image daily = windowPicture(*game.window);
    if (const char* shots = std::getenv("SHOREWATCH_SCREENSHOTS")) {
        ASSERT_TRUE(records.saveToFile(std::string(shots) + "/records_code.png"));
        ASSERT_TRUE(daily.saveToFile(std::string(shots) + "/records_daily.png"));
    }
    press(sf::Keyboard::Tab);
    EXPECT_FALSE(game.hud->recordsShowDaily);
}
