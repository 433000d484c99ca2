/*
 * Checks how full-screen and window sizes are chosen from a display's modes and its desktop mode.
 * The sample laptop lists its desktop size at two colour depths, so duplicates are covered too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/DisplayModes.h"

namespace {

const sf::VideoMode laptop(1366, 768, 24);
const std::vector<sf::VideoMode> laptopModes{{1366, 768, 32}, {1366, 768, 24}, {1280, 720, 32},
                                             {1024, 768, 32}, {800, 600, 32}};

}  // namespace

TEST(DisplayModesTest, AFullScreenSizeTheDisplayLacksBecomesTheDesktops) {
    struct Case {
        sf::Vector2u requested, opened;
    };
    // 1280x768 is refused although its width and its height both occur in the list, because they
    // never occur together.
    for (const Case& c : {Case{{1920, 1080}, {1366, 768}}, Case{{1280, 720}, {1280, 720}},
                          Case{{1366, 768}, {1366, 768}}, Case{{1280, 768}, {1366, 768}},
                          Case{{0, 0}, {1366, 768}}}) {
        EXPECT_EQ(fullScreenSize(c.requested, laptopModes, laptop), c.opened) << c.requested.x << "x" << c.requested.y;
    }
    EXPECT_EQ(fullScreenSize({1920, 1080}, {}, laptop), sf::Vector2u(1366, 768)) << "no modes reported";
}

TEST(DisplayModesTest, TheSizesOffered) {
    // Five modes give four sizes, in the order reported, with the two depths of 1366x768 merged.
    EXPECT_EQ(fullScreenSizes(laptopModes),
              (std::vector<sf::Vector2u>{{1366, 768}, {1280, 720}, {1024, 768}, {800, 600}}));
    EXPECT_EQ(windowSizes(laptop),
              (std::vector<sf::Vector2u>{{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}}));
    const std::vector<sf::Vector2u> onFullHd = windowSizes(sf::VideoMode(1920, 1080));
    ASSERT_FALSE(onFullHd.empty());
    EXPECT_EQ(onFullHd.back(), sf::Vector2u(1920, 1080));
    // A desktop smaller than the smallest offered size gives an empty list, which callers must
    // expect.
    EXPECT_TRUE(windowSizes(sf::VideoMode(640, 480)).empty());
}
