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
    const Case cases[] = {
        {1920, 2, 0, {1868, 12, 40, 40}}, {1920, 2, recordsButtonSlot, {1820, 12, 40, 40}},
        {1280, 1.5f, 0, {1241, 9, 30, 30}}, {1280, 1.5f, recordsButtonSlot, {1205, 9, 30, 30}},
        {800, 1, recordsButtonSlot, {750, 6, 20, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cornerButtonArea(c.width, c.scale, c.slot), c.area) << c.width << " slot " << c.slot;
}
