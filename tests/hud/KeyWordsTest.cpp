/*
 * Checks that the lines telling the player which key does what follow the keys held in the game's
 * controls. The fixture gathers ten such lines in a fixed order from the keys panel, the hints,
 * the watching overlay and the records screen. The tests compare them by position, so the
 * gathering order and the expected lists must change together. The two fixture tests start
 * watching a recording before they gather, because one line comes from the watching draw list. The
 * last test needs no Game and calls buildKeyWords directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "core/Watching.h"
#include "hud/GameHud.h"
#include "hud/Hints.h"
#include "hud/Hud.h"
#include "hud/KeyWords.h"
#include "hud/RecordsScreen.h"
#include "save/Recording.h"
#include "sim/Elements.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// The player's own keys for every action a line of the game names.
Controls reboundControls() {
    // Starting from the defaults leaves a valid key on every action that is not rebound below.
    Controls controls = defaultControls();
    // Overwrites both key slots. Leaving out the second key clears it, so Pause loses its default
    // Space here and the rebound line reads "K, Tab: pause", with Tab coming from Back.
    const auto bind = [&](Action action, sf::Keyboard::Key first, sf::Keyboard::Key second = noKey) {
        controls.keys[actionIndex(action)] = {first, second};
    };
    bind(Action::Speed, sf::Keyboard::G);
    bind(Action::Pause, sf::Keyboard::K);
    bind(Action::Back, sf::Keyboard::Tab);
    bind(Action::Mute, sf::Keyboard::U);
    bind(Action::Debug, sf::Keyboard::RShift);
    bind(Action::NextWave, sf::Keyboard::J);
    bind(Action::MenuEnter, sf::Keyboard::Space);
    const sf::Keyboard::Key build[] = {sf::Keyboard::Z, sf::Keyboard::X, sf::Keyboard::C, sf::Keyboard::V,
                                       sf::Keyboard::H};
    // Build actions count from 1 and the array from 0, so k = 0 puts Z on the first build button.
    for (int k = 0; k < 5; ++k) bind(buildAction(k + 1), build[k]);
    return controls;
}


class KeyWordsTest : public testing::Test {
protected:
    KeyWordsTest() {
        game.pointerOverride = sf::Vector2i(5, 5);
        game.records.table.add(1, GameRecord{100, 12, 340, noElement, 245, "2026-12-16T05:56:23Z"});
    }

    // Returns three panel lines for the build bar, three for the upgrade bar, the two hints, the
    // last text of the watching overlay and the records legend, in that order. game.watching must
    // be set first, and back() relies on the overlay drawing at least one text.
    std::vector<std::string> keyedLines() {
        std::vector<std::string> lines;
        for (const bool upgrades : {false, true})
            for (const std::string& line : keysPanelLines(game.assetManager, game.controls, upgrades))
                lines.push_back(line);
        for (const Hint hint : {Hint::Speed, Hint::NextWave})
            lines.push_back(hintShown(game.assetManager, game.controls, false, hint));
        lines.push_back(drawnTexts(watchingDrawList(game)).back());
        lines.push_back(legendLine());
        return lines;
    }

    static std::vector<std::string> drawnTexts(const DrawList& list) {
        std::vector<std::string> texts;
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Text) texts.push_back(command.name);
        return texts;
    }

    // The records' legend's first line as the records screen draws it.
    std::string legendLine() {
        // Finds the legend by the pattern's text after its %1 placeholder, so the search works
        // whatever key name was put in and whatever the language. If no drawn text ends that way,
        // the empty string returned fails the callers' comparisons.
        const std::string pattern = game.assetManager.text(recordsLegendPattern);
        const std::string tail = pattern.substr(pattern.find("%1") + 2);
        for (const std::string& text : drawnTexts(recordsDrawList(*game.hud)))
            if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
                return text;
        return "";
    }

    // Declared before the game, so the game is built, used and destroyed while the scoped working
    // directory is in force.
    ScopedWorkingDirectory folder;
    Game game{1920, 1080, 2.0f, false};
};

}  // namespace

// With the keys the game has always read, every line reads as it always did.
TEST_F(KeyWordsTest, TheDefaultKeysReadAsTheyAlwaysDid) {
    Recording recording;
    recording.frames.assign(2, RecordedFrame{{}, 1.0 / 60});
    game.watching = new Watching(recording, RecordsScreen);
    const std::vector<std::string> expected = {
        "F: game speed x1, x2, x3.   P, Space, Esc: pause.",
        "1-5: the build bar's buttons.   1: sell on the sell bar.",
        "M: mute.   Left Shift (hold): debug.",
        "F: game speed x1, x2, x3.   P, Space, Esc: pause.",
        "1-5: the build bar's buttons.   1: sell, 2: upgrade.",
        "M: mute.   Left Shift (hold): debug.",
        "The speed button (or F) plays x1, x2 or x3",
        "Next wave (or N) calls it early for crystals",
        "F: speed     P: pause     Esc: back",
        "Enter or click a game to watch it. Grey games have no recording.",
    };
    EXPECT_EQ(keyedLines(), expected);
    // These overloads take neither controls nor assets and must still agree with the default
    // lines: entry 1 is the build panel's middle line, entry 4 the upgrade panel's.
    EXPECT_EQ(buildKeysLine(BuildBarLayout::slots), expected[1]);
    EXPECT_EQ(upgradeKeysLine(BuildBarLayout::slots), expected[4]);
    game.endWatching();
}

// After the keys are rebound every line names the player's keys: in English
// word for word, and in every language with each key's name as the Controls
// page gives it, and none of the lines as it read with the default keys.
TEST_F(KeyWordsTest, ReboundKeysAreNamedInEveryLineInEveryLanguage) {
    Recording recording;
    recording.frames.assign(2, RecordedFrame{{}, 1.0 / 60});
    game.watching = new Watching(recording, RecordsScreen);
    const std::vector<std::string> english = {
        "G: game speed x1, x2, x3.   K, Tab: pause.",
        "Z, X, C, V, H: the build bar's buttons.   Z: sell on the sell bar.",
        "U: mute.   Right Shift (hold): debug.",
        "G: game speed x1, x2, x3.   K, Tab: pause.",
        "Z, X, C, V, H: the build bar's buttons.   Z: sell, X: upgrade.",
        "U: mute.   Right Shift (hold): debug.",
        "The speed button (or G) plays x1, x2 or x3",
        "Next wave (or J) calls it early for crystals",
        "G: speed     K: pause     Tab: back",
        "Space or click a game to watch it. Grey games have no recording.",
    };
    // The key each line must name, in the order of the lines.
    const std::vector<sf::Keyboard::Key> named = {sf::Keyboard::K,      sf::Keyboard::Z, sf::Keyboard::RShift,
                                                  sf::Keyboard::Tab,    sf::Keyboard::X, sf::Keyboard::U,
                                                  sf::Keyboard::G,      sf::Keyboard::J, sf::Keyboard::Tab,
                                                  sf::Keyboard::Space};
    for (const std::string_view language : languages) {
        SCOPED_TRACE(std::string(language));
        game.useLanguage(std::string(language));
        game.controls = defaultControls();
        // Gathered again in each language, so a difference between before and after can only come
        // from the keys and not from the translation.
        const std::vector<std::string> before = keyedLines();
        game.controls = reboundControls();
        const std::vector<std::string> after = keyedLines();
        // The loop below indexes named by the positions in after, so a different count has to stop
        // the test here.
        ASSERT_EQ(after.size(), named.size());
        if (language == "en") {
            EXPECT_EQ(after, english);
        }
        for (std::size_t k = 0; k < after.size(); ++k) {
            SCOPED_TRACE(after[k]);
            EXPECT_NE(after[k], before[k]);
            EXPECT_NE(after[k].find(keyText(game.assetManager, named[k])), std::string::npos);
        }
    }
    game.useLanguage("en");
    game.endWatching();
}

// The build keys: a range while they are the digits in order, each key otherwise;
// the buttons past the five the player binds keep their digits.
TEST(BuildKeyWordsTest, ARangeForTheDigitsInOrderAndEachKeyOtherwise) {
    const AssetManager english{AssetManager::NoFiles{}};
    Controls controls = defaultControls();
    EXPECT_EQ(buildKeyWords(english, controls, 5), "1-5");
    EXPECT_EQ(buildKeyWords(english, controls, 3), "1-3");
    EXPECT_EQ(buildKeyWords(english, controls, 7), "1-7");
    // The range ends at 9 even when more buttons are asked for, as there is no single digit beyond
    // it.
    EXPECT_EQ(buildKeyWords(english, controls, 12), "1-9");
    // Numpad 2 is a different key from the 2 in the digit row, so it breaks the range and each
    // button is then listed by itself.
    controls.keys[actionIndex(buildAction(2))] = {sf::Keyboard::Numpad2, noKey};
    EXPECT_EQ(buildKeyWords(english, controls, 5), "1, Numpad 2, 3, 4, 5");
    EXPECT_EQ(buildKeyWords(english, controls, 7), "1, Numpad 2, 3, 4, 5, 6, 7");
    // A button without a key is shown as "-" instead of being skipped, so the third word still
    // belongs to the third button.
    controls.keys[actionIndex(buildAction(2))] = {noKey, noKey};
    EXPECT_EQ(buildKeyWords(english, controls, 3), "1, -, 3");
}
