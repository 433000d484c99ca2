/*
 * Checks the arithmetic that places the hud and picks its scale, with no Game or window built. The
 * layout functions take window sizes, scales, slots or tiles, and the case tables hold the
 * resulting window pixels worked out beforehand, so a change in rounding shows up as a pixel. The
 * build bar's test over the whole island joins two steps: it lays a bar out for a tile, then moves
 * it into the window and compares the two.
 */
#include <gtest/gtest.h>

#include "hud/HudLayout.h"
#include "world/IsoProjection.h"

namespace {

const IsoProjection atScale2 = IsoProjection::centredIn(1920, 1080, 2.0f);
const IsoProjection atScale15 = IsoProjection::centredIn(1920, 1080, 1.5f);

}  // namespace

TEST(HudLayoutTest, TheBuildBarGoesBelowItsTileExceptAtTheBottomCorner) {
    struct Case {
        const IsoProjection& projection;
        sf::Vector2i tile;
        sf::Vector2i corner;
    };
    // At 2, a step along the tile's x goes 32 pixels right and 16 down, and along its y 32 left
    // and 16 down. From (10, 5) to (19, 23) this gives 936 + (9 - 18) * 32 = 648 and 436 + 27 * 16
    // = 868. The same sum puts (20, 21) at a y of 852; the expected 728 is 124 higher, over the
    // tile.
    const Case cases[] = {
        {atScale2, {10, 5}, {936, 436}},
        {atScale2, {20, 21}, {744, 728}},   // above the tile
        {atScale2, {19, 23}, {648, 868}},   // one short of the corner: below
        {atScale15, {10, 5}, {942, 462}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(buildBarCornerTruncatedAtEachStep(c.projection, c.tile), c.corner)
            << c.tile.x << "," << c.tile.y << " at scale " << c.projection.scale;
    }
}

TEST(HudLayoutTest, TheMenuGridFollowsTheWindowAndTheScale) {
    struct Case {
        int width, height;
        float scale;
        MenuGrid grid;
    };
    // The scale counts twice here, in the tile's size and by itself: at 1.5 a tile is 24 pixels,
    // the title 24 * 1.5 * 2 = 72 and the text 24 * 1.5 / 2 = 18. The odd height 721 shows that
    // the centre is cut to 360.
    const Case cases[] = {{1920, 1080, 2, {960, 540, 128, 32, 16}}, {1280, 721, 1.5f, {640, 360, 72, 18, 9}}};
    for (const Case& c : cases) {
        const MenuGrid grid = menuGridFor(c.width, c.height, IsoProjection::tileTexels * c.scale, c.scale);
        EXPECT_EQ(grid.windowCentreX, c.grid.windowCentreX) << c.scale;
        EXPECT_EQ(grid.windowCentreY, c.grid.windowCentreY) << c.scale;
        EXPECT_EQ(grid.titleSize, c.grid.titleSize) << c.scale;
        EXPECT_EQ(grid.textSize, c.grid.textSize) << c.scale;
        EXPECT_EQ(grid.lineGap, c.grid.lineGap) << c.scale;
    }
    const MenuGrid grid = menuGridFor(1920, 1080, 32, 2);
    EXPECT_EQ(grid.lineTop(-2), 540 - 2 * 48);
    EXPECT_EQ(grid.lineTop(confirmLine), 540 + 4 * 48);
    EXPECT_EQ(grid.titleTop(), 540 - 2 * 48 - 64);
    EXPECT_EQ(grid.centredTitleTop(), 540 - 64);
}

TEST(HudLayoutTest, CornerButtonsLineUpFromTheTopRightCorner) {
    struct Case {
        int width;
        float scale;
        int slot;
        sf::FloatRect area;
    };
    // Sizes grow with the scale: at 1.5 slot 0 starts at 1280 - 9 - 30 = 1241, and the records
    // button 24 * 1.5 = 36 pixels further left, at 1205.
    const Case cases[] = {
        {1920, 2, 0, {1868, 12, 40, 40}}, {1920, 2, recordsButtonSlot, {1820, 12, 40, 40}},
        {1280, 1.5f, 0, {1241, 9, 30, 30}}, {1280, 1.5f, recordsButtonSlot, {1205, 9, 30, 30}},
        {800, 1, recordsButtonSlot, {750, 6, 20, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cornerButtonArea(c.width, c.scale, c.slot), c.area) << c.width << " slot " << c.slot;
}

TEST(HudLayoutTest, TheLargestScaleAtWhichTheIslandFitsTheWindow) {
    struct Case {
        int width, height;
        float scale;
    };
    // Either side can decide: 1536 x 864 is high enough for 2 but narrower than the 1568 pixels
    // needed, while 1920 x 800 is wide enough but too low.
    const Case cases[] = {
        {1920, 1080, 2},    {1920, 1200, 2},   {2560, 1080, 2}, {1600, 900, 2},
        {2560, 1440, 3},    {2560, 1600, 3},   {3440, 1440, 3},  // larger windows, larger pixels
        {3840, 2160, 4},    {5120, 2880, 4},
        {1366, 768, 1.5f},  // the most common laptop
        {1536, 864, 1.5f},  // a 1920 x 1080 laptop at 125 % desktop scaling
        {1280, 720, 1.5f},  {1920, 800, 1.5f},  // too low for 2, however wide
        {1024, 768, 1},     {800, 600, 1},
        {640, 480, 1},  // fits at no scale: the smallest
    };
    for (const Case& c : cases) EXPECT_EQ(fittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(HudLayoutTest, TheIslandFitsWithTheHudsMarginOnEverySide) {
    // At 2 the island's ground spans 1536 x 788 pixels, and 16 more each way for
    // the margins. It is centred as a diamond 768 pixels high whose cliffs hang 20
    // pixels lower, so a window needs 2 * (384 + 20 + 16) = 840 pixels of height,
    // or 839 when the centring cuts half a pixel off the top.
    struct Case {
        int width, height;
        bool fits;
    };
    const Case cases[] = {{1568, 840, true}, {1567, 1080, false}, {1920, 838, false}, {1920, 839, true}};
    for (const Case& c : cases) EXPECT_EQ(islandFits(c.width, c.height, 2), c.fits) << c.width << "x" << c.height;
}

TEST(HudLayoutTest, EveryBuildBarLiesOnTheWindowAndMovesOnlyWhereItWouldStickOut) {
    struct Case {
        int width, height;
        float scale;
        // A negative number asks only that at least one bar moves.
        int moved;  // how many tiles' bars the window moves
    };
    for (const Case& c : {Case{1920, 1080, 2, 0}, Case{1366, 768, 1.5f, -1}, Case{1024, 768, 1, 0},
                          Case{1600, 900, 2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.scale);
        const IsoProjection projection = IsoProjection::centredIn(c.width, c.height, c.scale);
        int moved = 0;
        for (int x = 0; x < IsoProjection::islandTiles; ++x)
            for (int y = 0; y < IsoProjection::islandTiles; ++y) {
                const BuildBarLayout free = buildBarLayout(projection, {x, y}, true);
                const BuildBarLayout kept = keptInWindow(free, c.width, c.height);
                if (kept.corner != free.corner) ++moved;
                EXPECT_GE(kept.corner.x, 0);
                EXPECT_GE(kept.corner.y, 0);
                EXPECT_LE(kept.corner.x + BuildBarLayout::pictureWidth * c.scale, c.width);
                EXPECT_LE(kept.corner.y + BuildBarLayout::pictureHeight * c.scale, c.height);
            }
        if (c.moved >= 0) {
            EXPECT_EQ(moved, c.moved);
        } else {
            EXPECT_GT(moved, 0) << "the corner tiles' bars stick out of this window";
        }
    }
    // At 1366 x 768 the left corner tile's bar would start 7 pixels left of the window.
    const IsoProjection laptop = IsoProjection::centredIn(1366, 768, 1.5f);
    // In a 1920 x 1080 window at 1.5 the bar of (10, 5) starts at (942, 462). This tile is 28
    // steps of 24 pixels further left and 8 steps of 12 lower, at (270, 558); the smaller window's
    // centre takes off 277 and 156.
    EXPECT_EQ(buildBarLayout(laptop, {0, 23}, true).corner, sf::Vector2i(-7, 402));
    EXPECT_EQ(keptInWindow(buildBarLayout(laptop, {0, 23}, true), 1366, 768).corner, sf::Vector2i(0, 402));
}
