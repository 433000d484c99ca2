/*
 * Checks the wording players read against the numbers behind it: fixed samples pin down ordinal(),
 * which the second test then uses to build the phrases it looks for in each element's panel line.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sim/Elements.h"
#include "support/ElementWords.h"

// How the player reads an element row's numbers: the ordinals, and the turret panel's line.

TEST(ElementWordsTest, OrdinalsReadAsWritten) {
    // The suffix depends on the last two digits: 11, 12, 13 and 112 take "th", while 21 and 22
    // return to "st" and "nd".
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {10, "10th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
                                                 {16, "16th"}, {21, "21st"}, {22, "22nd"}, {112, "112th"}};
    for (const auto& [n, written] : cases) EXPECT_EQ(ordinal(n), written);
}

// The turret panel's line tells the player the row's own numbers.
TEST(ElementWordsTest, EachPanelLineStatesItsRowsNumbers) {
    for (const ElementKind& kind : elementKinds) {
        SCOPED_TRACE(kind.name);
        const std::string panel = kind.panel;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix check.
        EXPECT_EQ(panel.rfind(std::string(kind.name) + ": ", 0), 0u);
        std::vector<std::string> said;
        if (kind.everyNthShot > 0) said.push_back("every " + ordinal(kind.everyNthShot) + " shot");
        if (kind.seconds > 0) said.push_back("for " + secondsInWords(kind.seconds) + " s.");
        // The same damage reads differently by effect: 3 becomes "3/s" for Poison but "3 damage"
        // for Explode.
        if (kind.effect == ElementEffect::Poison) said.push_back(std::to_string(kind.damage) + "/s");
        if (kind.effect == ElementEffect::Explode) said.push_back(std::to_string(kind.damage) + " damage");
        // A row that yields no phrases would otherwise pass, as the loop below would check
        // nothing.
        EXPECT_FALSE(said.empty());
        for (const std::string& words : said) EXPECT_NE(panel.find(words), std::string::npos) << words;
    }
}
