/*
 * Checks the rules for moving through a menu by keyboard: a key is translated by menuKeyOf,
 * movedFocus steps the focused line, and markedLine decides between that line and the one under
 * the pointer.
 */
#include <gtest/gtest.h>

#include "hud/MenuFocus.h"

TEST(MenuFocusTest, UpAndDownWalkTheLinesRoundAndRound) {
    struct Case {
        int focus, lines;
        MenuKey key;
        int moved;
    };
    // Steps wrap at both ends: Down from 9 of 10 gives 0 and Up from 0 gives 9. With no lines at
    // all the focus of 2 comes back unchanged.
    const Case cases[] = {
        {0, 10, MenuKey::Down, 1},  {8, 10, MenuKey::Down, 9},  {9, 10, MenuKey::Down, 0},
        {0, 10, MenuKey::Up, 9},    {5, 10, MenuKey::Up, 4},    {0, 1, MenuKey::Up, 0},
        {0, 1, MenuKey::Down, 0},   {3, 10, MenuKey::Left, 3},  {3, 10, MenuKey::Right, 3},
        {3, 10, MenuKey::Enter, 3}, {3, 10, MenuKey::None, 3},  {2, 0, MenuKey::Down, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedFocus(c.focus, c.lines, c.key), c.moved)
            << c.focus << " of " << c.lines << ", key " << static_cast<int>(c.key);
}

TEST(MenuFocusTest, KeysAndTheMarkedLine) {
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Up), MenuKey::Up);
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Down), MenuKey::Down);
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Left), MenuKey::Left);
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Right), MenuKey::Right);
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Enter), MenuKey::Enter);
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Escape), MenuKey::None) << "Escape leaves on its release, elsewhere";
    EXPECT_EQ(menuKeyOf(sf::Keyboard::Space), MenuKey::None);
    // The pointer's line wins over the keyboard's; without one, the keyboard's is marked.
    EXPECT_EQ(markedLine(4, 2), 4);
    EXPECT_EQ(markedLine(0, 2), 0);
    EXPECT_EQ(markedLine(-1, 2), 2);
}
