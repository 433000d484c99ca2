#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hud/HudLayout.h"

// Every picture the asset catalogue loads is shipped, large enough for the
// rectangles cut from it, and the ground and water pieces fit together.

namespace {

std::string texture(const std::string& name) { return "assets/textures/" + name + ".png"; }

sf::Image load(const std::string& path)
{
    sf::Image img;
    EXPECT_TRUE(img.loadFromFile(path)) << path;
    return img;
}

struct Size {
    std::string file;
    unsigned width, height;
    bool exact; // false: at least this size
};

// Draws `src`'s rectangle onto `dst` at (x, y), the way the game layers pictures
// (later pictures cover earlier ones; only fully clear pixels let through).
void layer(sf::Image& dst, const sf::Image& src, sf::IntRect rect, int x, int y)
{
    for (int j = 0; j < rect.height; ++j)
        for (int i = 0; i < rect.width; ++i) {
            const int dx = x + i, dy = y + j;
            if (dx < 0 || dy < 0 || dx >= static_cast<int>(dst.getSize().x) || dy >= static_cast<int>(dst.getSize().y))
                continue;
            const sf::Color c = src.getPixel(static_cast<unsigned>(rect.left + i), static_cast<unsigned>(rect.top + j));
            if (c.a > 0)
                dst.setPixel(static_cast<unsigned>(dx), static_cast<unsigned>(dy), c);
        }
}

bool clear(const sf::Image& img, int x, int y) { return img.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a == 0; }

// Texture-pixel position of tile (x, y) on a patch: half the game's screen position.
int patchX(int x, int y, int originX) { return 16 * x - 16 * y + originX; }
int patchY(int x, int y, int originY) { return 8 * x + 8 * y + originY; }

} // namespace

TEST(AssetFilesTest, EveryCataloguePictureExistsWithTheSizeTheLayoutNeeds)
{
    const std::vector<Size> sizes = {
        {"bg", 640, 360, false},          {"cursor", 1, 1, false},
        {"info_hud", 128, 32, false},
        // The build bar is exactly as wide as its buttons' wells make it.
        {"build_hud", BuildBarLayout::pictureWidth, BuildBarLayout::pictureHeight, true},
        // Its pieces for a bar of more buttons meet where the game's own last well ends.
        {"build_hud_open", BuildBarLayout::morePieceLeft(BuildBarLayout::slots + 1), BuildBarLayout::pictureHeight, true},
        {"build_hud_more", BuildBarLayout::slotPitch, BuildBarLayout::pictureHeight, true},
        {"build_hud_end", BuildBarLayout::frameAfterLastWell, BuildBarLayout::pictureHeight, true},
        {"build_hud_selected", 24, 24, false}, {"build_hud_disabled", 24, 24, false},
        {"overlay", 1, 1, true},          {"gem", 8, 8, false},
        {"heart", 8, 8, false},           {"main_base", 48, 40, false},
        {"mine", 16, 10, false},          {"tree", 12, 20, false},
        {"tile", 226, 26, false},         {"water", 64, 43, false},
        {"slime", 48, 16, false},         {"wasp", 66, 19, false},
        {"turret", 12, 16, false},        {"turret_ice", 12, 16, false},
        {"turret_fire", 12, 16, false},   {"turret_magic", 12, 16, false},
        {"turret_poison", 12, 16, false}, {"projectile", 5, 5, true},
        {"projectile_ice", 5, 5, true},   {"projectile_fire", 5, 5, true},
        {"projectile_magic", 5, 5, true}, {"trophy", 40, 20, true}, {"almanac", 40, 20, true},
        {"gear", 32, 16, true},
        // Three cells of the speed button, and its frame when hovered.
        {"speed_button", 60, 11, true},   {"speed_button_hovered", 20, 11, true},
        // A turret's reach covers a tile's diamond; the sell bar holds one slot
        // and the price strip; health bars are one stretched pixel.
        {"reach", 32, 16, true},          {"sell_hud", 64, 46, true},
        {"pixel", 1, 1, true},
        // The "next wave" button and its lit cell, the size of a speed button's;
        // the wave preview's heads, a 10x10 cell per colour.
        {"next_wave", 40, 11, true},      {"icon_slime", 30, 10, true},
        {"icon_wasp", 30, 10, true},
        // The expedition's chart: an island in two shapes of three 64x48 cells
        // each (as it is, lit, locked), in every look's folder too; the two
        // 11x10 stars, the route's stud, the sea's tile, its wave mark and the
        // compass rose; the victory screen's banner.
        {"map_island", 384, 48, true},    {"sandbar/map_island", 384, 48, true},
        {"marsh/map_island", 384, 48, true}, {"saltcliff/map_island", 384, 48, true},
        {"ashland/map_island", 384, 48, true}, {"stormlit/map_island", 384, 48, true},
        {"star", 22, 10, true},
        // A won island's two 11x10 challenge badges, heroic and iron.
        {"badge", 22, 10, true},
        {"map_path", 5, 4, true},         {"map_sea", 128, 128, true},
        {"map_wave", 9, 3, true},         {"map_compass", 41, 41, true},
        {"victory_banner", 64, 48, true},
        // The upgrade bar: two slots and a price strip under each, and the
        // targeting button's slot; its button's arrow, and the rules' icons.
        {"upgrade_hud", 104, 46, true},   {"upgrade_icon", 12, 10, true},
        {"targeting_nearest", 12, 10, true}, {"targeting_first", 12, 10, true},
        {"targeting_strongest", 12, 10, true}, {"targeting_weakest", 12, 10, true},
    };
    for (const Size& s : sizes) {
        const sf::Image img = load(texture(s.file));
        if (s.exact) {
            EXPECT_EQ(img.getSize().x, s.width) << s.file;
            EXPECT_EQ(img.getSize().y, s.height) << s.file;
        } else {
            EXPECT_GE(img.getSize().x, s.width) << s.file;
            EXPECT_GE(img.getSize().y, s.height) << s.file;
        }
    }
}

// An upgraded turret stands exactly where the turret it was stands: the same
// size, and every pixel the turret at level I covers is covered at II and III.
TEST(AssetFilesTest, UpgradedTurretsKeepTheTurretsFrameAndFeet)
{
    for (const char* kind : {"turret", "turret_ice", "turret_fire", "turret_magic"}) {
        const sf::Image first = load(texture(kind));
        for (const char* level : {"_2", "_3"}) {
            const std::string name = std::string(kind) + level;
            const sf::Image upgraded = load(texture(name));
            ASSERT_EQ(upgraded.getSize(), first.getSize()) << name;
            int differing = 0;
            for (unsigned y = 0; y < first.getSize().y; ++y)
                for (unsigned x = 0; x < first.getSize().x; ++x) {
                    if (first.getPixel(x, y).a > 0) {
                        EXPECT_GT(upgraded.getPixel(x, y).a, 0) << name << " at " << x << "," << y;
                    }
                    differing += first.getPixel(x, y) != upgraded.getPixel(x, y);
                }
            // The level shows: its marks change a good part of the picture.
            EXPECT_GT(differing, 10) << name;
        }
    }
}

TEST(AssetFilesTest, EveryAnimationFrameExistsAndNoFrameZero)
{
    const std::vector<std::pair<std::string, int>> effects = {{"gem", 7},  {"explosion", 9}, {"hit", 6},
                                                              {"shine", 4}, {"fire", 5},      {"ice", 5},
                                                              {"magic", 5}, {"poison", 5}};
    int frames = 0;
    for (const auto& e : effects) {
        for (int i = 1; i <= e.second; ++i) {
            const sf::Image img = load(texture("particles/" + e.first + std::to_string(i)));
            EXPECT_GT(img.getSize().x, 0u) << e.first << i;
            ++frames;
        }
        EXPECT_FALSE(std::filesystem::exists(texture("particles/" + e.first + "0")));
    }
    EXPECT_EQ(frames, 46);
    // The explosion and the hit are drawn from a point set for 16x16 pictures.
    for (const std::string name : {"explosion1", "explosion9", "hit1", "hit6"}) {
        const sf::Image img = load(texture("particles/" + name));
        EXPECT_EQ(img.getSize(), sf::Vector2u(16, 16)) << name;
    }
}

TEST(AssetFilesTest, WindowIconExists)
{
    const sf::Image icon = load("assets/icon.png");
    EXPECT_GE(icon.getSize().x, 16u);
    EXPECT_EQ(icon.getSize().x, icon.getSize().y);
}

TEST(AssetFilesTest, OverlayIsATranslucentVeil)
{
    const sf::Color c = load(texture("overlay")).getPixel(0, 0);
    EXPECT_GT(c.a, 0);
    EXPECT_LT(c.a, 255);
}

TEST(AssetFilesTest, GroundTilesOfEveryKindJoinWithoutGaps)
{
    const sf::Image tiles = load(texture("tile"));
    // Each ground kind, and the water tile (whose surface lies lower, under its
    // neighbours' edges), on a 5x5 patch drawn row by row like the island;
    // every pixel of the inner tiles' diamonds must be covered.
    struct Source {
        const sf::Image* image;
        int left;
    };
    const sf::Image water = load(texture("water"));
    const std::vector<Source> kinds = {{&tiles, 0}, {&tiles, 32}, {&tiles, 64}, {&tiles, 96}, {&tiles, 128},
                                       {&water, 0}};
    for (const Source& k : kinds) {
        sf::Image patch;
        patch.create(200, 120, sf::Color::Transparent);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                layer(patch, *k.image, {k.left, 0, 32, 26}, patchX(x, y, 84), patchY(x, y, 10));
        for (int ty = 1; ty < 4; ++ty)
            for (int tx = 1; tx < 4; ++tx) {
                // The diamond of tile (tx, ty): rows 0..15, row r spanning 16 +- (2r+1) (mirrored below).
                const int ox = patchX(tx, ty, 84), oy = patchY(tx, ty, 10);
                for (int r = 0; r < 16; ++r) {
                    const int half = r < 8 ? 2 * r + 1 : 2 * (15 - r) + 1;
                    for (int c = 16 - half; c < 16 + half; ++c)
                        EXPECT_FALSE(clear(patch, ox + c, oy + r))
                            << "cell at x=" << k.left << " tile " << tx << "," << ty << " pixel " << c << "," << r;
                }
            }
    }
}

TEST(AssetFilesTest, WaterFallsHangFromTheLowerEdgesWithoutGaps)
{
    const sf::Image water = load(texture("water"));
    // A row of three water tiles along the lower-left edge and a column of three along the
    // lower-right edge, each with eight fall pieces 18 pixels apart below it, as the game
    // draws them. Below the first tile's lip every column must be covered to the bottom.
    sf::Image patch;
    patch.create(200, 260, sf::Color::Transparent);
    const int originX = 84, originY = 10;
    for (int i = 0; i < 3; ++i) {
        const int lx = patchX(i, 4, originX), ly = patchY(i, 4, originY);
        layer(patch, water, {0, 0, 32, 26}, lx, ly);
        for (int k = 0; k < 10; ++k)
            layer(patch, water, {32, 0, 16, 43}, lx, ly + 19 + 18 * k);
    }
    for (int i = 0; i < 3; ++i) {
        const int rx = patchX(4, i, originX), ry = patchY(4, i, originY);
        layer(patch, water, {0, 0, 32, 26}, rx, ry);
        for (int k = 0; k < 10; ++k)
            layer(patch, water, {48, 0, 16, 43}, rx + 16, ry + 19 + 18 * k);
    }
    auto coveredBelow = [&](int x, int fromY) {
        int y = fromY;
        while (y < 200 && clear(patch, x, y))
            ++y; // skip what lies above the water
        for (; y < 200; ++y)
            if (clear(patch, x, y))
                return false;
        return true;
    };
    // The middle tile of each edge: its whole width, both fall sheets.
    const int lx = patchX(1, 4, originX), ly = patchY(1, 4, originY);
    for (int c = 0; c < 16; ++c)
        EXPECT_TRUE(coveredBelow(lx + c, ly)) << "left fall column " << c;
    const int rx = patchX(4, 1, originX), ry = patchY(4, 1, originY);
    for (int c = 16; c < 32; ++c)
        EXPECT_TRUE(coveredBelow(rx + c, ry)) << "right fall column " << c;
}

TEST(AssetFilesTest, MonsterStripsHoldThreeColouredVariants)
{
    // Red, green and blue side by side: each cell's strongest colour channel says which.
    // The wave preview's heads follow the same order.
    const std::vector<std::pair<std::string, int>> strips = {
        {"slime", 16}, {"wasp", 22}, {"icon_slime", 10}, {"icon_wasp", 10}};
    for (const auto& s : strips) {
        const sf::Image img = load(texture(s.first));
        for (int v = 0; v < 3; ++v) {
            long sum[3] = {0, 0, 0};
            for (int y = 0; y < static_cast<int>(img.getSize().y); ++y)
                for (int x = v * s.second; x < (v + 1) * s.second; ++x) {
                    const sf::Color c = img.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                    if (c.a < 255)
                        continue;
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            int strongest = 0;
            for (int ch = 1; ch < 3; ++ch)
                if (sum[ch] > sum[strongest])
                    strongest = ch;
            EXPECT_EQ(strongest, v) << s.first << " variant " << v;
        }
    }
}
