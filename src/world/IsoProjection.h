#pragma once

#include <SFML/System/Vector2.hpp>
#include <cmath>

#include "world/TileKind.h"

// How the island's tiles sit on the window: a diamond grid whose tile (0, 0)
// is at the top, x running down to the right and y down to the left. A tile's
// picture is `tileSize` (16 texture pixels times the pixel scale) wide per half
// and half as high per step. Pure arithmetic: the simulation places its effects
// with it, the play field and the HUD draw with it, the pointer is read with it.
//
// Every place keeps the truncation it has always had, so the numbers are
// computed in float in a fixed order; where a rule cuts to whole pixels after
// each step instead of once, the helper's name says so.
struct IsoProjection {
    // A tile's half width in texture pixels.
    static constexpr float tileTexels = 16;
    // The island's tiles along each side; the grid is centred on this many rows.
    static constexpr int islandTiles = islandSize;

    float tileSize = 0;  // in window pixels
    float scale = 0;     // window pixels per texture pixel
    int originX = 0;     // where tile (0, 0)'s top corner meets the window, in pixels
    int originY = 0;

    // The island centred across the window and top to bottom in it at this pixel scale.
    static IsoProjection centredIn(int windowWidth, int windowHeight, float scale) {
        const float tileSize = scale * tileTexels;
        return {tileSize, scale, windowWidth / 2,
                static_cast<int>((windowHeight - tileSize * islandTiles) / 2)};
    }

    // The island as the battle measures it, whatever the window: a 1920 x 1080
    // window at pixel scale 2, tile (0, 0)'s top corner at (960, 156). Every
    // position the simulation keeps (a muzzle, a shot's flight and aim, where an
    // effect starts) is in these pixels, so that a battle on a laptop is the
    // same battle as on a large screen; drawing maps them with fromBattle.
    static IsoProjection battle() { return centredIn(battleWindowWidth, battleWindowHeight, battleScale); }
    static constexpr int battleWindowWidth = 1920;
    static constexpr int battleWindowHeight = 1080;
    static constexpr float battleScale = 2;

    // Where a point of the battle's pixels stands on this window: the same
    // place on the island, scaled by this projection's pixel scale. At scale 2
    // it is a whole-pixel shift, so nothing moves by a fraction there.
    sf::Vector2f fromBattle(sf::Vector2f point) const {
        const IsoProjection field = battle();
        const float k = scale / field.scale;
        return {originX + (point.x - field.originX) * k, originY + (point.y - field.originY) * k};
    }

    // The top left corner of a tile-sized picture on tile (x, y), not yet cut to pixels.
    sf::Vector2f tileCorner(int x, int y) const {
        const float t = tileSize;
        return {t * x - t * y - t + originX, (t * y + t * x) / 2 + originY};
    }

    // The same corner cut toward zero to whole pixels: where the ground, the
    // markers and everything standing on a tile are drawn.
    sf::Vector2i tileCornerPixels(int x, int y) const {
        const sf::Vector2f corner = tileCorner(x, y);
        return {static_cast<int>(corner.x), static_cast<int>(corner.y)};
    }

    // The corner moved by window-pixel offsets, cut to whole pixels once at the end.
    sf::Vector2i tileCornerPlus(int x, int y, float dx, float dy) const {
        const sf::Vector2f corner = tileCorner(x, y);
        return {static_cast<int>(corner.x + dx), static_cast<int>(corner.y + dy)};
    }

    // Where an explosion or a blow's hit effect is drawn: 4.5 texture pixels right
    // of the tile's corner and 5.5 above it.
    sf::Vector2i effectPoint(int x, int y) const {
        const float s = scale;
        const sf::Vector2f corner = tileCorner(x, y);
        return {static_cast<int>(corner.x + 3 * s * 1.5f), static_cast<int>(corner.y - 1.5f * s - 4 * s)};
    }

    // Where a turret's aura hovers: 13 texture pixels right of the corner, 10 above it.
    sf::Vector2i auraPoint(int x, int y) const {
        const float s = scale;
        const sf::Vector2f corner = tileCorner(x, y);
        return {static_cast<int>(corner.x + 13 * s), static_cast<int>(corner.y - s - 9 * s)};
    }

    // Where a mine's gem rises. Its right offset is half a tile times the scale
    // once more, less 3 texture pixels: the mine's own look, kept as it is.
    sf::Vector2i mineGemPoint(int x, int y) const {
        const float s = scale;
        return tileCornerPlus(x, y, tileSize * 0.5f * s - 3 * s * 1.0f, -15 * s * 1.0f);
    }

    // A turret's muzzle, from which its shots leave.
    sf::Vector2i muzzlePoint(int x, int y) const { return tileCornerPlus(x, y, 15 * scale, -7 * scale); }

    // The point a shot at tile (x, y) flies to: the middle of the tile's top corner row.
    sf::Vector2i shotAimPoint(int x, int y) const { return tileCornerPlus(x, y, tileSize / 2, 0); }

    // The tile whose diamond holds a window pixel: undo the flattening of the
    // diamonds, turn the grid back by 45 degrees and divide by a tile's
    // diagonal. Points off the island give tiles outside 0..23.
    sf::Vector2i toTile(sf::Vector2i pixel) const {
        const int dx = pixel.x - originX;
        const int dy = (originY - pixel.y) * 2;
        const double a = dx * 0.7071067811865476 - dy * 0.7071067811865475;
        const double b = dx * 0.7071067811865475 + dy * 0.7071067811865476;
        const double d = tileSize * 1.4142135623730951;
        return {static_cast<int>(std::floor(a / d)), static_cast<int>(std::floor(-b / d))};
    }

    // Whether tile (x, y) lies on the island's grid.
    static bool holdsTile(int x, int y) { return x >= 0 && x < islandTiles && y >= 0 && y < islandTiles; }

    bool operator==(const IsoProjection& other) const {
        return tileSize == other.tileSize && scale == other.scale && originX == other.originX &&
               originY == other.originY;
    }
    bool operator!=(const IsoProjection& other) const { return !(*this == other); }
};
