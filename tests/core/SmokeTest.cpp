/*
 * Constructs one 1920 by 1080 Game and checks its mapOriginY.
 */
#include <gtest/gtest.h>
#include "core/Game.h"
TEST(SmokeTest, DefaultGeometry) {
    Game game(1920, 1080, 2.0f, false);
    EXPECT_EQ(game.mapOriginY, 156);
}
