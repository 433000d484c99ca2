/*
 * Checks that an island code survives being written as text and read back, and that mistyped texts
 * are refused instead of naming another island. The other tests cover what is built on the codes:
 * the shared game made from one, the fixed steps counted out of a time carry, and the daily island
 * with its UTC dates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "sim/IslandCode.h"

namespace {

// The rows reach the ends of the ranges: 0 and 4294967295, the largest 32-bit number, difficulties
// 0 to 2 and elements -1 to 3. Some tests pick rows by index, so their order matters.
const IslandCode codes[] = {
    {islandCodeRules, 0, 0, -1},          {islandCodeRules, 1, 1, 0},
    {islandCodeRules, 4294967295u, 2, 3}, {islandCodeRules, 1767225600u, 1, -1},
    {islandCodeRules, 2654435761u, 0, 2}, {islandCodeRules, 12345, 2, 1},
};

}  // namespace

TEST(IslandCodeTest, EveryCodeReadsBackAsTheIslandItNames) {
    for (const IslandCode& code : codes) {
        const std::string text = islandCodeText(code);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(islandCodeLength));
        for (char letter : text) EXPECT_NE(islandCodeLetters.find(letter), std::string_view::npos);
        const std::optional<IslandCode> read = readIslandCode(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, code);
    }
}

TEST(IslandCodeTest, TheLettersHoldNoLookAlikes) {
    for (const char lookAlike : std::string("0O1IL"))
        EXPECT_EQ(islandCodeLetters.find(lookAlike), std::string_view::npos) << lookAlike;
    EXPECT_FALSE(isIslandCodeLetter('0'));
    // Small letters count as their capitals, so 'l' is refused along with L while 'k' passes.
    EXPECT_FALSE(isIslandCodeLetter('l'));
    EXPECT_TRUE(isIslandCodeLetter('k'));
}

TEST(IslandCodeTest, AnyOneLetterChangedIsRefused) {
    for (const IslandCode& code : codes) {
        const std::string text = islandCodeText(code);
        for (std::size_t at = 0; at < text.size(); ++at)
            for (char other : islandCodeLetters) {
                // Putting the same letter back leaves a valid code, which would rightly be read.
                if (other == text[at]) continue;
                std::string changed = text;
                changed[at] = other;
                EXPECT_FALSE(readIslandCode(changed).has_value()) << changed << " from " << text;
            }
    }
}

TEST(IslandCodeTest, TwoNeighboursSwappedAreRefused) {
    for (const IslandCode& code : codes) {
        const std::string text = islandCodeText(code);
        for (std::size_t at = 0; at + 1 < text.size(); ++at) {
            // Swapping two equal letters changes nothing, so the text would still be accepted.
            if (text[at] == text[at + 1]) continue;
            std::string swapped = text;
            std::swap(swapped[at], swapped[at + 1]);
            EXPECT_FALSE(readIslandCode(swapped).has_value()) << swapped << " from " << text;
        }
    }
}

TEST(IslandCodeTest, SmallLettersSpacesAndDashesAreTakenAsTyped) {
    const IslandCode code = codes[3];
    std::string text = islandCodeText(code);
    std::string typed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 5) typed += "- ";
        // std::tolower is undefined for negative values other than EOF, hence the cast through
        // unsigned char.
        typed += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    ASSERT_TRUE(readIslandCode(typed).has_value()) << typed;
    EXPECT_EQ(*readIslandCode(typed), code);
}

TEST(IslandCodeTest, OtherTextsAreRefused) {
    const std::string text = islandCodeText(codes[1]);
    // Wrong lengths, look-alikes in first place and a foreign last character. The trailing newline
    // shows that it is not skipped the way spaces and dashes are.
    const std::string cases[] = {
        "", text.substr(0, 9), text + "2", "0" + text.substr(1), "O" + text.substr(1), "ZZZZZZZZZZ",
        text.substr(0, 9) + "_", text + "\n",
    };
    for (const std::string& refused : cases) EXPECT_FALSE(readIslandCode(refused).has_value()) << refused;
}

TEST(IslandCodeTest, ACodeOfOtherRulesIsRefused) {
    IslandCode later = codes[2];
    // Only the rules number differs from a code that reads back, so it alone accounts for the
    // refusal.
    later.rules = islandCodeRules + 1;
    EXPECT_FALSE(readIslandCode(islandCodeText(later)).has_value());
}

TEST(IslandCodeTest, TheArrivalsGeneratorDependsOnTheWholeCode) {
    const SharedGame first = sharedGameOf(codes[1]);
    EXPECT_EQ(first, sharedGameOf(codes[1]));
    // Each of these differs from codes[1] in a single field, so a generator that ignored that
    // field would give equal spawns and fail.
    for (IslandCode other : {IslandCode{islandCodeRules, 2, 1, 0}, IslandCode{islandCodeRules, 1, 2, 0},
                             IslandCode{islandCodeRules, 1, 1, 1}})
        EXPECT_NE(sharedGameOf(other).spawns, first.spawns);
}

TEST(IslandCodeTest, StepsInACarryCountARoundedShortStepAsWhole) {
    struct Case {
        double carry;
        int steps;
    };
    double thirtieth = 0;
    // Adding 1/30 thirty times may miss 1 by a rounding error, yet must still count as 240 whole
    // steps.
    for (int i = 0; i < 30; ++i) thirtieth += 1.0 / 30;
    // At 1/240 s a step, 1/30 s holds 8. The 2.999 case must stay at 2, so the allowance for
    // rounding has to be smaller than a thousandth of a step.
    const Case cases[] = {
        {0, 0}, {-1, 0}, {sharedStepSeconds * 0.5, 0}, {sharedStepSeconds, 1}, {1.0 / 30, 8},
        {1.0 / 60, 4}, {thirtieth, 240}, {sharedStepSeconds * 2.999, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(sharedStepsIn(c.carry), c.steps) << c.carry;
}

TEST(IslandCodeTest, TheDayOfAMomentIsItsUtcDate) {
    struct Case {
        long long seconds;
        int day;
    };
    // 86399 is the last second of the first day and 86400 the first of the next. 2000 has a 29
    // February and 2100 has none; moments before 1970 give day 0.
    const Case cases[] = {
        {0, 19700101},          {86399, 19700101},      {86400, 19700102},      {951782400, 20000229},
        {951868800, 20000301},  {1798977600, 20270103}, {1798934399, 20270102}, {4107542400, 21000301},
        {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(utcDayOf(c.seconds), c.day) << c.seconds;
    const std::pair<int, int> before[] = {{20270101, 20261231}, {20000301, 20000229}, {21000301, 21000228},
                                          {20270103, 20270102}, {19700101, 0}};
    for (const auto& [day, previous] : before) EXPECT_EQ(dayBefore(day), previous) << day;
}

TEST(IslandCodeTest, EveryDayHasAnIslandOfItsOwnOnNormalWithAnElement) {
    std::vector<std::string> seen;
    // 20819 is the number of days from 1 January 1970 to 1 January 2027. Each next date goes
    // through seconds, since adding 1 to 20270131 would give no real date; the 60 days end on
    // 20270301.
    for (int day = 20270101, i = 0; i < 60; ++i, day = utcDayOf((i + 20819LL) * 86400)) {
        const IslandCode code = dailyIslandCode(day);
        EXPECT_EQ(code, dailyIslandCode(day));
        EXPECT_EQ(code.difficulty, 1);
        EXPECT_GE(code.element, 0);
        EXPECT_LE(code.element, 3);
        const std::string text = islandCodeText(code);
        EXPECT_EQ(readIslandCode(text), code);
        // Looked up before it is added, so a count above 0 means an earlier day had the same
        // island.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << day;
        seen.push_back(text);
    }
}
