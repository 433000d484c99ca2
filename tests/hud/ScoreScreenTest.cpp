/*
 * Checks the score arithmetic and the screen that shows it after a game. The formula tests call
 * totalScore, scoreToString and multiplierLabel directly with plain numbers. The screen tests
 * write the game's results straight into its battle, world and records, then ask scoreDrawList for
 * the draw commands and compare names, places, sizes and colours, so no pixels are compared. The
 * list is built from the game's state at the moment of the call, so each test sets its values
 * first and asks for a new list after every change. The last test measures the real text bounds at
 * several window sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Settings.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "sim/ScoreFormula.h"
#include "hud/ScoreScreen.h"
#include "render/DrawListChecks.h"
#include "sim/Elements.h"
#include "world/World.h"

// The expected totals follow (6.6 * kills + 3.3 * earned) * m with m = 0.75 + 0.25 * difficulty,
// cut to a whole number. For {2, 7, 60}: 46.2 + 198 = 244.2, times 1.25 is 305.25, shown as 305.
// In the row {0, 2, 276} the product is exactly 924 * 0.75 = 693, where binary rounding just below
// it would cut to 692.
TEST(ScoreFormulaTest, TotalsOfFinishedGames) {
    struct Case {
        int difficulty, kills, earned;
        const char* total;
    };
    const Case cases[] = {
        {1, 10, 100, "396"},  {2, 7, 60, "305"},  {0, 3, 20, "64"},
        {0, 2, 276, "693"},   // a whole decimal product: not 692
        {0, 0, 0, "0"},       {1, 0, 0, "0"},     {2, 0, 0, "0"},
        {3, 10, 100, "594"},  // an edited save: m = 1.5
        {2, 1, 0, "8"},      {1, 0, 1, "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoreToString(totalScore(c.difficulty, c.kills, c.earned)), c.total)
            << c.difficulty << " " << c.kills << " " << c.earned;
    }
}

TEST(ScoreFormulaTest, EditedSavesCutTowardZeroAndNeverOverflow) {
    struct Case {
        int difficulty, kills, earned;
        const char* total;
    };
    const Case cases[] = {
        {1, -1, 0, "-6"},     // -6.6 is cut to -6
        {-3, 10, 100, "0"},   // m = 0
        {-4, 1, 0, "-1"},     // m = -0.25: -1.65 is cut to -1
        {1, 0, -40, "-132"},  // exact
        {INT_MAX, INT_MAX, INT_MAX, "11413922900922807086"},
        {INT_MIN, INT_MAX, INT_MAX, "-11413922874347696954"},  // -...954.625 is cut to -...954
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoreToString(totalScore(c.difficulty, c.kills, c.earned)), c.total)
            << c.difficulty << " " << c.kills << " " << c.earned;
    }
}

// Only difficulties 0 to 2 have a label. Any other gives an empty string, even though totalScore
// still computes a multiplier for it, such as 1.5 for difficulty 3.
TEST(ScoreFormulaTest, MultiplierLabels) {
    EXPECT_EQ(multiplierLabel(0), "0.75x");
    EXPECT_EQ(multiplierLabel(1), "1x");
    EXPECT_EQ(multiplierLabel(2), "1.25x");
    EXPECT_EQ(multiplierLabel(3), "");
    EXPECT_EQ(multiplierLabel(-1), "");
}

namespace {

class ScoreScreenTest : public ::testing::Test {
protected:
    // The window is fixed at 1920 x 1080 with scale 2, which the exact coordinates in the tests
    // depend on. With selectedItem 0 neither button counts as hovered, so each is drawn once. The
    // results are those of the formula case that totals 693.
    ScoreScreenTest() : game(1920, 1080, 2.0f, false) {
        game.selectedItem = 0;
        game.battle->monstersKilled = 2;
        game.battle->crystalsEarned = 276;
        game.battle->world->difficulty = 0;
    }
    Game game;
};

// Checks every property of one text command. The x of 960 is the middle of the 1920 pixel window,
// so this helper fits only games made at that width. The text is added to the messages because one
// test calls it many times.
void expectText(const DrawCommand& command, const std::string& text, int y, int size, sf::Color color,
                const std::string& font) {
    EXPECT_EQ(command.kind, DrawCommand::Text);
    EXPECT_EQ(command.name, text);
    EXPECT_FLOAT_EQ(command.x, 960) << text;
    EXPECT_FLOAT_EQ(command.y, static_cast<float>(y)) << text;
    EXPECT_EQ(command.size, size) << text;
    EXPECT_EQ(command.color, color) << text;
    EXPECT_TRUE(command.centred) << text;
    EXPECT_EQ(command.font, font) << text;
}

const sf::Color labelGrey(169, 169, 169);

}  // namespace

TEST_F(ScoreScreenTest, TintTitleStatisticsAndButtons) {
    const DrawList list = scoreDrawList(*game.hud);
    // An assertion that stops the test, since the indexes up to 8 below would otherwise read past
    // the end of a shorter list.
    ASSERT_EQ(list.commands.size(), 9u);
    const DrawCommand& overlay = list.commands[0];
    EXPECT_EQ(overlay.kind, DrawCommand::Sprite);
    EXPECT_EQ(overlay.name, "overlay");
    EXPECT_FLOAT_EQ(overlay.x, 0);
    EXPECT_FLOAT_EQ(overlay.y, 0);
    EXPECT_FLOAT_EQ(overlay.scaleX, 1920);
    EXPECT_FLOAT_EQ(overlay.scaleY, 1080);
    EXPECT_FALSE(overlay.flip);
    // The commands are compared in drawing order: the overlay first so that it lies under the
    // texts, then the title, the statistics and the buttons.
    expectText(list.commands[1], "GAME OVER", 380, 128, sf::Color::White, "arcade");
    expectText(list.commands[2], "Stats", 444, 32, labelGrey, "pixelmix");
    expectText(list.commands[3], "Crystals earned: 276", 492, 32, labelGrey, "pixelmix");
    expectText(list.commands[4], "Monsters killed: 2", 540, 32, labelGrey, "pixelmix");
    expectText(list.commands[5], "Difficulty multiplier: 0.75x", 588, 32, labelGrey, "pixelmix");
    expectText(list.commands[6], "Total score: 693", 636, 32, labelGrey, "pixelmix");
    // The statistics stand 48 pixels apart, from 444 to 636. OK follows two steps later, 636 + 96
    // = 732, which leaves the line at 684 free for a place among the records.
    expectText(list.commands[7], "OK", 732, 32, sf::Color::White, "pixelmix");
    expectText(list.commands[8], "Retry", 780, 32, sf::Color::White, "pixelmix");
}

// Hovering does not replace the plain label: a second text with markers around it is drawn at the
// same place right after it. That makes ten commands instead of nine, and the order matters,
// because the later one lies on top.
TEST_F(ScoreScreenTest, HoveredButtonIsHighlightedOverThePlainOne) {
    struct Case {
        int id;
        const char* label;
        int y;
    };
    for (const Case& c : {Case{hudId::leaveScreen, "OK", 732}, Case{hudId::retryGame, "Retry", 780}}) {
        SCOPED_TRACE(c.label);
        game.selectedItem = c.id;
        const DrawList list = scoreDrawList(*game.hud);
        ASSERT_EQ(list.commands.size(), 10u);
        const auto plain = std::find_if(list.commands.begin(), list.commands.end(),
                                        [&](const DrawCommand& command) { return command.name == c.label; });
        ASSERT_NE(plain, list.commands.end());
        // Makes sure a command follows the plain label before it is dereferenced below.
        ASSERT_NE(plain + 1, list.commands.end());
        expectText(*plain, c.label, c.y, 32, sf::Color::White, "pixelmix");
        expectText(*(plain + 1), std::string("> ") + c.label + " <", c.y, 32, sf::Color(105, 105, 105), "pixelmix");
    }
}

// "Retry" stands below the place among the records, wherever that line is,
// and "OK" keeps its line.
TEST_F(ScoreScreenTest, RetryStandsBelowThePlaceLineAndOkKeepsItsLine) {
    game.records.lastPlace = RecordPlace{1, 2};
    for (const int element : {noElement, waterElement}) {
        SCOPED_TRACE(element);
        game.battle->world->element = element;
        const DrawList list = scoreDrawList(*game.hud);
        // The -1 marks a text that was not found. A missing line then fails the checks below
        // instead of passing unnoticed.
        float ok = -1, retry = -1, place = -1;
        for (const DrawCommand& command : list.commands) {
            if (command.name == "OK") ok = command.y;
            if (command.name == "Retry") retry = command.y;
            if (command.name == "2nd on Normal") place = command.y;
        }
        EXPECT_EQ(ok, 732);
        EXPECT_GT(place, 0);
        EXPECT_GT(retry, std::max(place, ok));
    }
}

// Difficulty 3 has no label, so the text ends after the colon, yet its multiplier of 1.5 still
// counts: (66 + 330) * 1.5 = 594.
TEST_F(ScoreScreenTest, UnknownDifficultyShowsNoLabelButStillScores) {
    game.battle->world->difficulty = 3;
    game.battle->monstersKilled = 10;
    game.battle->crystalsEarned = 100;
    const DrawList list = scoreDrawList(*game.hud);
    EXPECT_EQ(list.commands[5].name, "Difficulty multiplier: ");
    EXPECT_EQ(list.commands[6].name, "Total score: 594");
}

TEST_F(ScoreScreenTest, APlaceAmongTheRecordsIsAddedAboveOkAndNothingMoves) {
    // The list before any place is set, used as the reference for both the number of commands and
    // their positions.
    const DrawList without = scoreDrawList(*game.hud);
    struct Case {
        int difficulty, place;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, "New best on Normal!"}, Case{2, 3, "3rd on Hard"}, Case{0, 10, "10th on Easy"}}) {
        SCOPED_TRACE(c.text);
        game.records.lastPlace = RecordPlace{c.difficulty, c.place};
        const DrawList list = scoreDrawList(*game.hud);
        // Exactly one command more. This also keeps the index k inside both lists in the loop
        // below.
        ASSERT_EQ(list.commands.size(), without.commands.size() + 1);
        for (std::size_t k = 0; k < without.commands.size(); ++k) {
            EXPECT_EQ(list.commands[k].name, without.commands[k].name);
            EXPECT_EQ(list.commands[k].y, without.commands[k].y);
        }
        // The new text comes last in the list although it stands above the buttons, at 684. The
        // earlier commands therefore keep their indexes as well as their positions.
        expectText(list.commands.back(), c.text, 684, 32, sf::Color(230, 189, 78), "pixelmix");
    }
    game.records.lastPlace = RecordPlace{3, 1};  // no such difficulty: no line
    EXPECT_EQ(scoreDrawList(*game.hud).commands.size(), without.commands.size());
}

// Whatever a game adds under its statistics (its element, its place among the
// records, or both), every text of the score screen has a line of its own: no
// two share a line or overlap, and all lie on the window, on the small windows too.
TEST(ScoreScreenFitTest, NoTwoTextsShareALineWhateverTheGameAdds) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{1920, 1080}, Size{800, 600}, Size{1280, 720}}) {
        Game game(size.width, size.height, automaticScale, false);
        // Nothing may be hovered here: a highlighted button is drawn over its plain text on the
        // same line, which the checks below would report as a clash.
        game.selectedItem = hudId::none;
        for (const int element : {noElement, airElement}) {
            for (const bool placed : {false, true}) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", element " << element
                                                << (placed ? ", among the records" : ""));
                game.battle->world->element = element;
                // The optional is named in full because a bare RecordPlace and std::nullopt have
                // no common type for the conditional operator.
                game.records.lastPlace = placed ? std::optional<RecordPlace>(RecordPlace{1, 1}) : std::nullopt;
                const std::vector<DrawCommand> lines = texts(scoreDrawList(*game.hud));
                std::vector<sf::FloatRect> areas;
                for (const DrawCommand& line : lines) {
                    // Lays the text out with its real font and size and takes its bounds in window
                    // pixels, as the draw command itself holds only a position and a size.
                    areas.push_back(placedText(game.assetManager, static_cast<int>(line.x), static_cast<int>(line.y),
                                               line.name, line.size, line.color, line.centred, line.font)
                                        .getGlobalBounds());
                    EXPECT_GE(areas.back().top, 0) << line.name;
                    EXPECT_LE(areas.back().top + areas.back().height, static_cast<float>(size.height)) << line.name;
                }
                for (std::size_t a = 0; a < lines.size(); ++a)
                    for (std::size_t b = a + 1; b < lines.size(); ++b) {
                        // Both checks are needed: two short texts side by side would share a line
                        // without overlapping, and two texts on different lines could still
                        // overlap if the lines were too close.
                        EXPECT_NE(lines[a].y, lines[b].y) << lines[a].name << " / " << lines[b].name;
                        EXPECT_FALSE(areas[a].intersects(areas[b])) << lines[a].name << " / " << lines[b].name;
                    }
            }
        }
    }
}
