/*
 * Sets a game's keys through loadControls and checks the result in three cases: no file, a good
 * file and a damaged one. The good file is followed into a battle, where real key events show
 * which key changes the speed. The damaged one is followed to the options screen, whose draw list
 * must carry the warning until the player leaves it. The last test measures that warning in an 800
 * by 600 window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ControlsFile.h"
#include "core/GameFixture.h"
#include "hud/OptionsScreen.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

class ControlsLoadingTest : public GameFixture {
protected:
    // Sends the press and its release, so that no key is left held down between two taps.
    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }

    // The texts the options screen draws in the warning's red.
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text && command.color == warningRed) texts.push_back(command.name);
        return texts;
    }

    // Relative, as the game reads it: from the player's folder, the working one.
    const fs::path path = "controls.cfg";
};

// bindKey returns the clash that stopped it, so an empty result means that G was taken for the
// speed.
Controls speedOnG() {
    Controls controls = defaultControls();
    EXPECT_FALSE(bindKey(controls, Action::Speed, sf::Keyboard::G));
    return controls;
}

}  // namespace

TEST_F(ControlsLoadingTest, AMissingFileGivesTheDefaultKeysAndWritesNothing) {
    // Start from keys that are not the defaults, or the comparison below would pass even if
    // loadControls did nothing.
    game.controls = speedOnG();
    game.loadControls(path.string());
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(game.controlsKeptAside.as, std::nullopt);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ControlsLoadingTest, AReboundSpeedKeyIsHonouredInTheBattleAndTheOldOneIsNot) {
    writeFile(path, controlsText(speedOnG()));
    game.loadControls(path.string());
    EXPECT_EQ(game.controls, speedOnG());
    // Loading only reads: the file keeps the very text it had.
    EXPECT_EQ(readFile(path), controlsText(speedOnG()));
    enterGame();
    ASSERT_EQ(game.battle->speed, 1);
    // The old key goes first, while the speed is still 1, so that a change by F cannot be hidden
    // by G's.
    tap(sf::Keyboard::F);
    EXPECT_EQ(game.battle->speed, 1);
    tap(sf::Keyboard::G);
    EXPECT_EQ(game.battle->speed, 2);
}

TEST_F(ControlsLoadingTest, AnUnreadableFileIsKeptAsideTheDefaultsApplyAndTheOptionsSaySoOnce) {
    // The speed is given F in both its places, which the reader refuses.
    const std::string damaged = "shorewatch-controls 1\nkey speed F F\n";
    writeFile(path, damaged);
    game.loadControls(path.string());
    EXPECT_EQ(game.controls, defaultControls());
    ASSERT_NE(game.controlsKeptAside.as, std::nullopt);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readFile(*game.controlsKeptAside.as), damaged);
    EXPECT_FALSE(game.controlsKeptAside.why.empty());

    game.gameState = Options;
    game.hud->updateHudElements(Options);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"controls.cfg could not be read (" + game.controlsKeptAside.why +
                                                    "): kept as " + *game.controlsKeptAside.as}));
    leaveOptions(game);
    // Leaving the options is what clears the note, so a second visit does not show it.
    EXPECT_EQ(game.controlsKeptAside.as, std::nullopt);
    EXPECT_TRUE(warnings().empty());
}

// The note fits the smallest window, at the pixel scale it fits, below the options' rows.
TEST(ControlsLoadingFitTest, TheKeptAsideNoteFitsTheSmallestWindow) {
    Game game(800, 600, automaticScale, false);
    game.controlsKeptAside = {std::string("controls.cfg.unreadable.2"), "damaged controls file (line 27)"};
    game.gameState = Options;
    game.hud->updateHudElements(Options);
    const DrawList list = optionsDrawList(*game.hud);
    // The note is the last thing the options screen draws; the colour check below guards that
    // order.
    const DrawCommand& note = list.commands.back();
    ASSERT_EQ(note.color, warningRed);
    const sf::FloatRect area =
        game.drawText(static_cast<int>(note.x), static_cast<int>(note.y), note.name, note.size, note.color, true,
                      note.font, false)
            .getGlobalBounds();
    EXPECT_GE(area.left, 0);
    EXPECT_LE(area.left + area.width, 800.f);
    EXPECT_LE(area.top + area.height, 600.f);
    EXPECT_GT(area.top, game.hud->hudElements.back().rect.top) << "below Back";
}
