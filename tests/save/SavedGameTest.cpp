/*
 * Checks how the text of a saved game becomes a SavedGame. The parse tests build a text, mostly
 * from the two helpers below, hand it to a fresh SavedGame and then look at the map, the entities
 * and the counters that parse filled in. The number readers and isTurretSprite are tested directly
 * with tables of cases. Cells are addressed as [x][y] on an island of 24 by 24 tiles.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "save/SavedGame.h"

namespace {

// 576 is 24 * 24, one digit for each tile, so every cell of the map gets the same value.
std::string mapLine(char digit) { return "map:" + std::string(576, digit); }

// One line for each counter, with lower-case keys. The text ends in a line end, so a test can
// append more lines to it.
std::string variables() {
    return "time:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
}

}  // namespace

// The whole text has to be the number: a blank or letter on either side refuses it. Leading zeros
// and a plus sign are fine here, and a value one past either end of int gives nullopt instead of
// wrapping.
TEST(SavedGameTest, WholeNumbersAreASignAndDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-11", -11},
        {"+7", 7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5x", std::nullopt},
        {"4.7", std::nullopt},
        {"0x10", std::nullopt},
        {"--5", std::nullopt},
        {"abc", std::nullopt},
    };
    // The quotes make a blank or an empty text visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(SavedGameTest, ReadsMapEntitiesAndVariables) {
    // The digits run through y first, so tile (x, y) is at index 24 * x + y: (1, 0) is at 24 and
    // (23, 23) at 24 * 23 + 23 = 575.
    std::string map = std::string(576, '0');
    map[1] = '5';    // (0, 1)
    map[24] = '4';   // (1, 0)
    map[575] = '6';  // (23, 23)
    // An entity line holds x, y, type, sprite, health, x offset and y offset. The two blanks after
    // the second "base" enclose an empty sprite name, so 9999 is still read as the health.
    std::string text = "#Map\nmap:" + map +
                       "\n\n#Entities\ne:10 10 base main_base 9999 -11 25\ne:11 11 base  9999 0 0\n"
                       "e:23 0 slime slime_blue 4 9 3\n\n\n#Game Variables\n" +
                       variables();
    SavedGame saved;
    ASSERT_TRUE(saved.parse(text));

    EXPECT_EQ(saved.map[0][1], 5);
    EXPECT_EQ(saved.map[1][0], 4);
    EXPECT_EQ(saved.map[23][23], 6);
    EXPECT_EQ(saved.map[0][0], 0);

    // An entity cell may be empty, so each one is asserted before it is dereferenced.
    ASSERT_TRUE(saved.entities[10][10]);
    EXPECT_EQ(saved.entities[10][10]->type, "base");
    EXPECT_EQ(saved.entities[10][10]->spriteName, "main_base");
    EXPECT_EQ(saved.entities[10][10]->xOffset, -11);
    EXPECT_EQ(saved.entities[10][10]->yOffset, 25);
    EXPECT_EQ(saved.entities[10][10]->health, 9999);
    ASSERT_TRUE(saved.entities[11][11]);
    EXPECT_EQ(saved.entities[11][11]->spriteName, "");
    ASSERT_TRUE(saved.entities[23][0]);
    EXPECT_EQ(saved.entities[23][0]->x, 23);
    EXPECT_EQ(saved.entities[23][0]->y, 0);
    EXPECT_EQ(saved.entities[23][0]->health, 4);
    EXPECT_FALSE(saved.entities[0][0]);

    EXPECT_EQ(saved.time, 12);
    EXPECT_EQ(saved.hearts, 3);
    EXPECT_EQ(saved.crystals, 450);
    EXPECT_EQ(saved.monstersKilled, 17);
    EXPECT_EQ(saved.difficulty, 2);
}

TEST(SavedGameTest, WindowsLineEndsAreTolerated) {
    // The carriage return must be dropped before a value is read, since a number followed by any
    // other character is refused.
    std::string text = "#Map\r\n" + mapLine('2') + "\r\n\r\n#Entities\r\ne:3 4 turret turret_ice 10 7 8\r\n"
                       "\r\n\r\n#Game Variables\r\ntime:1\r\nhearts:5\r\ncrystals:800\r\n"
                       "monsterskilled:0\r\ndifficulty:1\r\n";
    SavedGame saved;
    ASSERT_TRUE(saved.parse(text));
    EXPECT_EQ(saved.map[23][23], 2);
    ASSERT_TRUE(saved.entities[3][4]);
    EXPECT_EQ(saved.entities[3][4]->yOffset, 8);
    EXPECT_EQ(saved.crystals, 800);
    EXPECT_EQ(saved.difficulty, 1);
}

TEST(SavedGameTest, LaterLinesOverrideEarlierOnes) {
    // Both the map and the entity on (5, 5) are given twice. The tree's health is 8 and the mine's
    // is 4, so the health shows which line was kept.
    std::string text = mapLine('1') + "\n" + mapLine('3') + "\ne:5 5 tree tree 8 15 9999\n"
                       "e:5 5 mine mine 4 3 2\n" + variables() + "crystals:9\nhearts:1\n";
    SavedGame saved;
    ASSERT_TRUE(saved.parse(text));
    EXPECT_EQ(saved.map[7][7], 3);
    ASSERT_TRUE(saved.entities[5][5]);
    EXPECT_EQ(saved.entities[5][5]->type, "mine");
    EXPECT_EQ(saved.entities[5][5]->health, 4);
    EXPECT_EQ(saved.crystals, 9);
    EXPECT_EQ(saved.hearts, 1);
}

TEST(SavedGameTest, UnknownLinesAndCommentsAreSkipped) {
    // The last two lines are known keys without a colon. They count as unknown lines too and do
    // not make parse fail.
    std::string text = "# a note\nversion:2\nwhatever\n" + mapLine('0') + "\n" + variables() + "e\nmap\n";
    SavedGame saved;
    EXPECT_TRUE(saved.parse(text));
}

TEST(SavedGameTest, TheLastLineNeedsNoLineEnd) {
    std::string text = mapLine('0') + "\n" + variables();
    // Takes off the final line end, so the text stops right after "difficulty:2".
    text.pop_back();
    SavedGame saved;
    ASSERT_TRUE(saved.parse(text));
    EXPECT_EQ(saved.difficulty, 2);
}

// The name must match exactly: a capital letter or a trailing blank is enough to refuse it.
TEST(SavedGameTest, TurretsAreTheFourKinds) {
    for (const char* name : {"turret", "turret_ice", "turret_fire", "turret_magic"})
        EXPECT_TRUE(isTurretSprite(name)) << name;
    for (const char* name : {"", "mine", "turret_laser", "Turret", "turret_ice "})
        EXPECT_FALSE(isTurretSprite(name)) << name;
}

// Found by fuzzing: a saved game with crystals at the top of int's range made the
// next kill reward overflow. Numbers beyond a billion either way are refused.
TEST(SavedGameTest, NumbersBeyondABillionAreRefused) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The limit itself is accepted on both sides. The two ends of int's range, which
    // parseWholeNumber accepts, give nullopt here.
    const Case cases[] = {{"1000000000", 1000000000}, {"-1000000000", -1000000000},
                          {"1000000001", std::nullopt}, {"2147483647", std::nullopt},
                          {"-2147483648", std::nullopt}, {"42", 42}};
    for (const Case& c : cases) EXPECT_EQ(parseSavedNumber(c.text), c.value) << c.text;
}

// The HUD draws one picture per heart every frame, so a saved game with a
// billion hearts asked for gigabytes in its first frame. A game never has more
// than it starts with; a count above that is refused, one at or below zero ends
// the loaded game on the score screen as before.
TEST(SavedGameTest, HeartsBeyondWhatAGameStartsWithAreRefused) {
    struct Case {
        const char* hearts;
        bool accepted;
    };
    // 5 is the largest count accepted. The last case lies within the general limit of a billion,
    // so only the limit on hearts can refuse it.
    const Case cases[] = {{"5", true},       {"1", true},         {"0", true},          {"-3", true},
                          {"6", false},      {"7", false},        {"10000000", false},  {"1000000000", false}};
    for (const Case& c : cases) {
        // Everything except the hearts is valid, so the result of parse depends on that line
        // alone.
        const std::string text = mapLine('0') + "\ntime:12\nhearts:" + c.hearts +
                                 "\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
        SavedGame saved;
        EXPECT_EQ(saved.parse(text), c.accepted) << c.hearts;
    }
}
