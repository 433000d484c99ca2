/*
 * Holds the build options table to literal rows matched by position, so reordering or repricing an
 * option fails here, and checks that looking up an id leads back to its row.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "hud/BuildOptions.h"
#include "sim/Kinds.h"

// The bar's picture has these five buttons; the rows must land on them.
TEST(BuildOptionsTest, TheBuildBarButtonsComeFromTheRowsInTheBarsOrder) {
    struct Expected {
        int id;
        const char* type;
        const char* spriteName;
        int price, xOffset, yOffset, health, iconX, iconY;
    };
    // The turrets' iconX steps by 30 (7, 37, 67, 97), but the mine has 124, not 127.
    const Expected expected[] = {
        {1, "turret", "turret", 200, 7, 8, 10, 7, 5},
        {2, "turret", "turret_ice", 100, 7, 8, 10, 37, 5},
        {3, "turret", "turret_fire", 350, 7, 8, 10, 67, 5},
        {4, "turret", "turret_magic", 200, 7, 8, 10, 97, 5},
        {5, "mine", "mine", 200, 3, 2, 5, 124, 7},
    };
    // Must stop the test on a mismatch: the loop below indexes expected by buildOptions' size.
    ASSERT_EQ(buildOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < buildOptions.size(); ++i) {
        const BuildOption& option = buildOptions[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.spriteName);
        EXPECT_EQ(option.id, e.id);
        EXPECT_EQ(option.type, e.type);
        EXPECT_EQ(option.spriteName, e.spriteName);
        EXPECT_EQ(option.price, e.price);
        EXPECT_EQ(option.xOffset, e.xOffset);
        EXPECT_EQ(option.yOffset, e.yOffset);
        EXPECT_EQ(option.health, e.health);
        EXPECT_EQ(option.iconX, e.iconX);
        EXPECT_EQ(option.iconY, e.iconY);
        // Compares addresses, so an equal copy of the row would fail.
        EXPECT_EQ(buildOptionAt(e.id), &option);
    }
    // Ids run from 1 to 5; the neighbours on both sides give null.
    EXPECT_EQ(buildOptionAt(0), nullptr);
    EXPECT_EQ(buildOptionAt(6), nullptr);
}
