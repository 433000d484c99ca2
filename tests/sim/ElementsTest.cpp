/*
 * Checks the element table and the lookups built on it, without an island or a battle. Kind and
 * sprite name are first mapped to an element; then each table entry is held against the others, so
 * that the favoured prey, the names, the marks and the descriptions agree. The last test pins one
 * description word for word.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/Elements.h"

TEST(ElementsTest, MonstersTakeTheirElementFromKindAndColour) {
    struct Case {
        const char* type;
        const char* spriteName;
        int element;
    };
    // A wasp is air whatever its colour, while for a slime the colour in the sprite name decides.
    const Case cases[] = {
        {"wasp", "wasp_red", airElement},      {"wasp", "wasp_green", airElement},
        {"wasp", "wasp_blue", airElement},     {"slime", "slime_red", fireElement},
        {"slime", "slime_green", groundElement}, {"slime", "slime_blue", waterElement},
        // Buildings, and slimes of a colour the game does not make, have none.
        {"slime", "slime_purple", noElement},  {"slime", "slime", noElement},
        {"turret", "turret_ice", noElement},   {"tree", "tree", noElement},
    };
    for (const Case& c : cases) EXPECT_EQ(monsterElement(c.type, c.spriteName), c.element) << c.spriteName;
}

TEST(ElementsTest, EachElementFavoursAnotherAndEveryMonsterElementIsSomeonesPrey) {
    std::set<int> prey;
    std::set<std::string> names;
    std::set<std::string> marks;
    for (int element = 0; element < elementCount; ++element) {
        const ElementKind& kind = elementKinds[element];
        SCOPED_TRACE(kind.name);
        EXPECT_NE(kind.favouredPrey, element);
        EXPECT_TRUE(isElement(kind.favouredPrey));
        EXPECT_TRUE(favours(element, kind.favouredPrey));
        // Tries each possible target, so an element favours its one prey and nothing else.
        for (int other = 0; other < elementCount; ++other) {
            EXPECT_EQ(favours(element, other), other == kind.favouredPrey);
        }
        EXPECT_FALSE(favours(element, noElement));
        // Sets drop duplicates, so the sizes checked after the loop reveal two elements that share
        // a prey, a name or a mark.
        prey.insert(kind.favouredPrey);
        names.insert(kind.name);
        marks.insert(kind.mark);
        // The description the new-game screen shows names the favoured prey.
        const std::string preyName = elementKinds[kind.favouredPrey].name;
        std::string lowerPrey = preyName;
        // The cast to unsigned char matters: tolower is undefined for negative values other than
        // EOF, which a plain char may hold.
        for (char& c : lowerPrey) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Ties the text to the table: fire favours air, so its description must contain "1.25x to
        // air".
        EXPECT_NE(std::string(kind.description).find("1.25x to " + lowerPrey), std::string::npos);
        // An effect that rides on shots comes on a whole number of shots, and one that lasts lasts.
        if (kind.effect == ElementEffect::Freeze || kind.effect == ElementEffect::Poison) {
            EXPECT_GT(kind.seconds, 0);
        }
        // Explode is exempt because it comes with a monster's death, not with a count of shots.
        if (kind.effect != ElementEffect::Explode) {
            EXPECT_GT(kind.everyNthShot, 0);
        }
    }
    EXPECT_EQ(prey.size(), 4u);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(marks.size(), 4u);
    // A game without element favours nobody.
    for (int element = 0; element < elementCount; ++element) EXPECT_FALSE(favours(noElement, element));
    EXPECT_EQ(findElementKind(noElement), nullptr);
    // One past the last index, so the lookup must refuse it rather than read beyond the table.
    EXPECT_EQ(findElementKind(elementCount), nullptr);
}

TEST(ElementsTest, TheFireDescriptionReadsWithoutTheStrayAnd) {
    EXPECT_STREQ(elementKinds[fireElement].description,
                 "| When killed, enemies explode. Towers do 1.25x to air enemies. |");
}
