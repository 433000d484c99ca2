/*
 * Paints the background and composes the window icon, adding both to the art set. sky and sea get
 * their blends from dithered. drawScenery layers sky, clouds, sea and far islands, later ones
 * covering earlier ones. drawIcon reads from the set, so the tile sheet, the fire turret and the
 * fire3 particle must have been added before it runs.
 */
#include "Art.h"
#include "Palette.h"

#include <cmath>

// The calm sky and sea behind every screen, and the window icon.

namespace {

const int W = 640, H = 360, horizon = 236;

// Picks between two neighbouring colours of a ramp by ordered dithering.
sf::Color dithered(const pal::Ramp& r, double t, int x, int y)
{
    // A t from 0 to 1 spans the three gaps between four colours. For t 0.5 the value is 1.5, so
    // base is 1 and pixels whose threshold is 7 or less move on to colour 2.
    const double scaled = t * 3.0;
    int base = static_cast<int>(std::floor(scaled));
    const double frac = scaled - base;
    if (frac * 16.0 > bayer(x, y) + 0.5)
        ++base;
    return r[base];
}

void sky(Canvas& c)
{
    for (int y = 0; y < horizon; ++y)
        for (int x = 0; x < W; ++x)
            c.set(x, y, dithered(pal::sky, std::pow(static_cast<double>(y) / horizon, 0.8), x, y));
}

void cloud(Canvas& c, int cx, int cy, int width, int seed)
{
    // A flat-bottomed heap of puffs, lit from above.
    Canvas shape(W, H);
    const int puffs = 3 + width / 22;
    for (int i = 0; i < puffs; ++i) {
        const int px = cx - width / 2 + (width * i) / puffs + noise(i, 0, seed) % 10;
        // Inner puffs get 6 more pixels of radius, so the heap tapers at both ends.
        const int r = 8 + noise(i, 1, seed) % 10 + (i > 0 && i < puffs - 1 ? 6 : 0);
        shape.ellipse(px - r, cy - r, 2 * r + 10, r * 2, pal::white);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The cut below cy + 6 makes the flat bottom. Neighbours are looked up in the separate
            // mask because the target is already filled with opaque sky.
            if (!shape.opaque(x, y) || y > cy + 6)
                continue;
            const bool top = !shape.opaque(x, y - 3);
            const bool bottom = y > cy + 1 || !shape.opaque(x, y + 2);
            sf::Color col = pal::rgb(0xf2f8ff);
            if (bottom)
                col = pal::rgb(0xc4dcf2);
            else if (!top && (y > cy - 4) && bayer(x, y) < 8)
                col = pal::rgb(0xdcebfa);
            c.set(x, y, col);
        }
}

void sea(Canvas& c)
{
    for (int y = horizon; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // t falls from 1 at the horizon to nearly 0, so the ramp position sinks from 0.85 to
            // about 0.25 and the sea darkens toward the viewer.
            const double t = 1.0 - static_cast<double>(y - horizon) / (H - horizon);
            sf::Color col = dithered(pal::sea, 0.25 + 0.6 * t * t, x, y);
            // Long, thin glints that grow toward the viewer.
            const int band = (y - horizon);
            // Pixels with the same x / len share one noise value and form a run, 3 pixels long at
            // the horizon and 11 in the last row.
            const int len = 3 + band / 14;
            if (noise(x / len, y, 91) < 14 && (y % 3) != 0)
                col = band < 30 ? pal::sea[3] : pal::rgb(0x9ed0ee);
            c.set(x, y, col);
        }
    // A bright line on the horizon.
    for (int x = 0; x < W; ++x)
        c.set(x, horizon, pal::rgb(0xc8e6f6));
}

void farIsland(Canvas& c, int x0, int width, int height)
{
    for (int x = 0; x < width; ++x) {
        const double t = (x + 0.5) / width;
        // The half sine brings the height down to zero at both ends; the last factor varies it
        // between 0.6 and 1.
        const int h = static_cast<int>(height * std::sin(t * 3.14159265) * (0.8 + 0.2 * std::sin(t * 17.0)));
        for (int y = 0; y < h; ++y)
            c.set(x0 + x, horizon - y, y > h - 2 ? pal::rgb(0x6d8fbf) : pal::rgb(0x5a7cb0));
    }
}

} // namespace

void drawScenery(ArtSet& art)
{
    Canvas bg(W, H);
    sky(bg);
    cloud(bg, 90, 70, 110, 1);
    cloud(bg, 540, 48, 140, 2);
    cloud(bg, 330, 150, 90, 3);
    cloud(bg, 600, 190, 70, 4);
    cloud(bg, 40, 200, 80, 5);
    sea(bg);
    farIsland(bg, 70, 60, 7);
    farIsland(bg, 470, 90, 10);
    farIsland(bg, 545, 30, 5);
    art.push_back({"textures/bg.png", bg});
}

void drawIcon(ArtSet& art)
{
    // A fire turret on a grass tile, doubled.
    Canvas small(32, 32);
    // Column 32 is where drawTerrain puts the grass tile, the second of the sheet.
    const Canvas& tiles = find(art, "textures/tile.png");
    Canvas grass(32, 26);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 32; ++x)
            grass.set(x, y, tiles.get(32 + x, y));
    small.paste(grass, 0, 8);
    small.paste(find(art, "textures/turret_fire.png"), 7, 0);
    small.paste(find(art, "textures/particles/fire3.png"), 13, -2);
    art.push_back({"icon.png", small.scaled(2)});
}
