/*
 * Pins down the arithmetic between island tiles and window pixels with worked numbers. A
 * projection is built from a window size and a scale, then asked for the pixel points of tiles,
 * and one test goes the other way, from a pixel back to its tile. The expected values depend on
 * fractions being cut toward zero, and on being cut only after all offsets are added.
 */
#include <gtest/gtest.h>

#include "world/IsoProjection.h"

namespace {

// In a 1920 by 1080 window a tile's size is 32 at scale 2 and 24 at scale 1.5, with the origin at
// (960, 156) and (960, 252).
const IsoProjection atScale2 = IsoProjection::centredIn(1920, 1080, 2.0f);
const IsoProjection atScale15 = IsoProjection::centredIn(1920, 1080, 1.5f);

}  // namespace

TEST(IsoProjectionTest, TheIslandIsCentredOnTheWindow) {
    struct Case {
        int width, height;
        float scale;
        float tileSize;
        int originX, originY;
    };
    // originY = (height - 24 tiles) / 2, cut toward zero: -23.5 gives -23.
    const Case cases[] = {{1920, 1080, 2, 32, 960, 156},
                          {1920, 1080, 1.5f, 24, 960, 252},
                          {1920, 1080, 1, 16, 960, 348},
                          {1280, 721, 2, 32, 640, -23}};
    // The tile size is 16 times the scale and originX is half the width. At scale 2, originY is
    // (1080 - 24 * 32) / 2 = 156.
    for (const Case& c : cases) {
        const IsoProjection p = IsoProjection::centredIn(c.width, c.height, c.scale);
        EXPECT_EQ(p.tileSize, c.tileSize) << c.width << "x" << c.height << " at " << c.scale;
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.originX, c.originX);
        EXPECT_EQ(p.originY, c.originY);
    }
}

TEST(IsoProjectionTest, NamedPointsOfATile) {
    struct Case {
        const char* what;
        const IsoProjection& projection;
        sf::Vector2i (IsoProjection::*point)(int, int) const;
        int x, y;
        sf::Vector2i expected;
    };
    // The corner lies at originX + (x - y - 1) * tileSize and originY + (x + y) * tileSize / 2.
    // For tile (10, 5) at scale 2 that is 960 + 4 * 32 = 1088 and 156 + 15 * 16 = 396. The effect
    // then sits 9 right and 11 up, at (1097, 385).
    const Case cases[] = {
        {"corner", atScale2, &IsoProjection::tileCornerPixels, 10, 5, {1088, 396}},
        {"effect", atScale2, &IsoProjection::effectPoint, 10, 5, {1097, 385}},
        {"aura", atScale2, &IsoProjection::auraPoint, 10, 5, {1114, 376}},
        {"mine's gem", atScale2, &IsoProjection::mineGemPoint, 10, 5, {1114, 366}},
        {"muzzle", atScale2, &IsoProjection::muzzlePoint, 10, 5, {1118, 382}},
        {"shot's aim", atScale2, &IsoProjection::shotAimPoint, 10, 5, {1104, 396}},
        // At 1.5 the offsets fall between pixels: each point is cut once, at the end.
        {"corner", atScale15, &IsoProjection::tileCornerPixels, 0, 0, {936, 252}},
        {"effect", atScale15, &IsoProjection::effectPoint, 0, 0, {942, 243}},
        {"aura", atScale15, &IsoProjection::auraPoint, 0, 0, {955, 237}},
        {"mine's gem", atScale15, &IsoProjection::mineGemPoint, 0, 0, {949, 229}},
        {"muzzle", atScale15, &IsoProjection::muzzlePoint, 0, 0, {958, 241}},
        {"shot's aim", atScale15, &IsoProjection::shotAimPoint, 0, 0, {948, 252}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.projection.*c.point)(c.x, c.y), c.expected)
            << c.what << " of " << c.x << "," << c.y << " at scale " << c.projection.scale;
    }
}

TEST(IsoProjectionTest, PointsLeftOfOrAboveTheWindowAreCutTowardZero) {
    const IsoProjection p{24, 1.5f, 0, 0};
    // The corner (-24, 0) plus 6.75 and minus 8.25: -17.25 and -8.25 become -17 and -8.
    EXPECT_EQ(p.effectPoint(0, 0), sf::Vector2i(-17, -8));
    // Rounding down would give -1 for a point less than a pixel above the window; cutting toward
    // zero gives 0.
    EXPECT_EQ(p.tileCornerPlus(0, 0, 0, -0.5f), sf::Vector2i(-24, 0));
}

TEST(IsoProjectionTest, TheCentreOfEveryTileLeadsBackToItAtEachScale) {
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        const IsoProjection p = IsoProjection::centredIn(1920, 1080, scale);
        // A tile is drawn twice as wide as it is high, so its tile size is half its width. The
        // sizes 16, 24 and 32 are whole and even, and neither the cast nor the halving below loses
        // anything.
        const int half = static_cast<int>(p.tileSize);
        for (int x = 0; x < IsoProjection::islandTiles; ++x)
            for (int y = 0; y < IsoProjection::islandTiles; ++y) {
                const sf::Vector2i corner = p.tileCornerPixels(x, y);
                // Tile (0, 0) at scale 2 has its corner at (928, 156) and its centre at (960,
                // 172).
                const sf::Vector2i centre(corner.x + half, corner.y + half / 2);
                EXPECT_EQ(p.toTile(centre), sf::Vector2i(x, y)) << "scale " << scale;
            }
    }
}

TEST(IsoProjectionTest, OnlyTheGridsTilesAreHeld) {
    struct Case {
        int x, y;
        bool held;
    };
    // Both ends of each axis are tried: 0 and 23 are the last tiles inside, -1 and 24 the first
    // outside.
    const Case cases[] = {{0, 0, true}, {23, 23, true}, {-1, 0, false}, {0, -1, false}, {24, 0, false}, {0, 24, false}};
    for (const Case& c : cases) EXPECT_EQ(IsoProjection::holdsTile(c.x, c.y), c.held) << c.x << "," << c.y;
}
