#include "Art.h"
#include "Palette.h"

#include "render/Looks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The expedition's map and its end: the islands on the sea (as they are, lit
// for the next one, dark and locked), the dotted route between them, the stars
// won under each, the sea itself with a few wave marks, and the laurel and cup
// of the victory screen.

namespace {

// The chart's islands, 64x48 each: every look has two shapes of its own, one
// for each of its islands, drawn as the battle's island lies (twice as wide as
// deep, lit from the upper left): a top of its look's ground with the dark
// altar at its heart, its sides standing out of the sea as high as the look's
// shores are, a ring of foam, and what only the look has (palms and shallows,
// ponds and reeds, salt, a smoking cone and embers, lamps). Each is drawn in
// the meadow's colours and repainted from the look's own ramps, as the
// battle's pictures are. Where its foot meets the water, the middle of the
// island is (32, 32).
const int islandW = 64, islandH = 48;
const int islandCx = 32, islandFoot = 32;

// A look's chart island: how wide and deep its top is, how high its sides
// stand, how ragged its outline is, and what it carries.
struct ChartShape {
    IslandLook look;
    double halfWidth, halfDepth;
    int side;
    double ragged; // 0: smooth, 1: very ragged
    int trees;
};

const ChartShape chartShapes[] = {
    {IslandLook::Meadow, 26, 12, 5, 0.4, 4},
    {IslandLook::Sandbar, 27, 8.5, 2, 0.35, 3},
    {IslandLook::Marsh, 25, 11, 2, 0.9, 2},
    {IslandLook::Saltcliff, 22, 10, 9, 0.6, 2},
    {IslandLook::Ashland, 24, 11, 6, 0.7, 2},
    {IslandLook::Stormlit, 25, 11, 6, 1.0, 3},
};

// Everything of one island: its shape's row and which of the look's two shapes it is.
struct ChartIsland {
    const ChartShape& row;
    int variant;
    // The top's middle: its outline's lowest rows stand `side` pixels over the foot.
    double cy() const { return islandFoot - row.side - row.halfDepth; }
    // How far out the outline lies in the direction `a` (radians), as a share of the ellipse.
    double reach(double a) const
    {
        const int seed = 400 + static_cast<int>(row.look) * 10 + variant * 5;
        double r = 1.0;
        for (int k = 2; k <= 6; ++k) {
            const double phase = noise(k, seed, 311) / 255.0 * 6.2832;
            const double size = (noise(k, seed, 313) / 255.0 * 0.08 + 0.03) * row.ragged * (k <= 3 ? 1.4 : 0.7);
            r += size * std::sin(k * a + phase);
        }
        return r;
    }
    // How far out of the outline a point lies: below 1 on the island's top.
    double out(double x, double y, double grow = 0) const
    {
        const double u = (x - islandCx) / (row.halfWidth + grow), v = (y - cy()) / (row.halfDepth + grow / 2);
        return std::sqrt(u * u + v * v) / reach(std::atan2(v, u));
    }
    bool onTop(int x, int y) const { return out(x + 0.5, y + 0.5) < 1.0; }
    // The top's last row in a column, -1 where the top does not reach.
    int bottom(int x) const
    {
        for (int y = islandH - 1; y >= 0; --y)
            if (onTop(x, y))
                return y;
        return -1;
    }
};

void miniTree(Canvas& c, int x, int y)
{
    // Trunk foot at (x, y); a round teal clump above it.
    Canvas t(7, 9);
    t.grid(0, 0,
           {
               "..332..",
               ".33221.",
               ".32221.",
               "3322211",
               ".22111.",
               "..210..",
               "...w...",
               "...W...",
           },
           {{'0', pal::leaf[0]}, {'1', pal::leaf[1]}, {'2', pal::leaf[2]}, {'3', pal::leaf[3]},
            {'w', pal::wood[2]}, {'W', pal::wood[1]}});
    t.outline(pal::ink);
    c.set(x - 1, y + 1, pal::grass[0]);
    c.set(x, y + 1, pal::grass[0]);
    c.set(x + 1, y + 1, pal::grass[0]);
    c.paste(t, x - 3, y - 7);
}

void miniAltar(Canvas& c, int x, int y)
{
    // The obelisk's foot centred on (x, y), its crystal floating above.
    Canvas a(9, 14);
    a.grid(0, 0,
           {
               "....3....",
               "...3w2...",
               "...3221..",
               "....1....",
               ".........",
               "...sd0...",
               "...s20...",
               "...sd0...",
               "...s30...",
               "...sd0...",
               "..ssdd0..",
               ".ssdddd0.",
               "..dd000..",
           },
           {{'0', pal::darkStone[0]}, {'d', pal::darkStone[1]}, {'s', pal::darkStone[2]},
            {'1', pal::magic[1]}, {'2', pal::magic[2]}, {'3', pal::magic[3]}, {'w', pal::white}});
    a.outline(pal::ink);
    c.paste(a, x - 4, y - 12);
}

// A small palm for the sandy key: a leaning trunk and a crown of fronds, foot at (x, y).
void miniPalm(Canvas& c, int x, int y)
{
    Canvas t(9, 10);
    t.grid(0, 0,
           {
               ".3...3...",
               "..323.2..",
               ".2.w2..3.",
               "3..w.2...",
               "...w.....",
               "....w....",
               "....w....",
               "....W....",
           },
           {{'2', pal::leaf[2]}, {'3', pal::leaf[3]}, {'w', pal::wood[3]}, {'W', pal::wood[2]}});
    t.outline(pal::ink);
    c.paste(t, x - 4, y - 8);
}

// The look's trees: where they stand, by the shape's own noise, on the top clear of the altar.
std::vector<sf::Vector2i> treeSpots(const ChartIsland& island)
{
    std::vector<sf::Vector2i> spots;
    const int seed = 500 + static_cast<int>(island.row.look) * 10 + island.variant;
    for (int attempt = 0; attempt < 200 && static_cast<int>(spots.size()) < island.row.trees; ++attempt) {
        const int x = 8 + noise(attempt, seed, 321) % 48, y = 4 + noise(attempt, seed, 323) % 30;
        if (island.out(x, y) > 0.72 || std::abs(x - islandCx) < 9)
            continue;
        bool apart = true;
        for (const sf::Vector2i& s : spots)
            apart = apart && (std::abs(s.x - x) > 6 || std::abs(s.y - y) > 5);
        if (apart)
            spots.push_back({x, y});
    }
    std::sort(spots.begin(), spots.end(), [](sf::Vector2i a, sf::Vector2i b) { return a.y < b.y; });
    return spots;
}

// The island in the meadow's colours: sides, top, what the look carries, the altar and the trees.
Canvas chartBody(const ChartIsland& island)
{
    const ChartShape& row = island.row;
    const IslandLook look = row.look;
    Canvas c(islandW, islandH);
    // The sides: turf on top, then earth (pale rock on the salt cliffs) darkening
    // downwards, the right side in shade; a cliff's strata every third row.
    for (int x = 0; x < islandW; ++x) {
        const int bottom = island.bottom(x);
        if (bottom < 0)
            continue;
        const bool right = x >= islandCx + 2;
        for (int d = 1; d <= row.side; ++d) {
            sf::Color col;
            if (d == 1)
                col = pal::grass[1];
            else if (look == IslandLook::Saltcliff)
                col = pal::stone[(d % 3 == 0 ? 1 : 2) - (noise(x, d, 331) < 50 ? 1 : 0)];
            else if (d == 2)
                col = noise(x, d, 301) < 110 ? pal::grass[0] : pal::soil[2];
            else
                col = pal::soil[(d * 3 < row.side * 2 ? 2 : 1) - (noise(x, d, 302) < 60 ? 1 : 0)];
            if (right)
                col = mix(col, pal::ink, 70);
            c.set(x, bottom + d, col);
        }
    }
    // The top, lit from the upper left: a pale rim along the upper edges and
    // sand along the lower ones, speckles between.
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            if (!island.onTop(x, y))
                continue;
            const bool upperEdge = !island.onTop(x, y - 1) || !island.onTop(x - 1, y);
            const bool lowerEdge = !island.onTop(x, y + 1) || !island.onTop(x + 1, y + 1);
            sf::Color col = pal::grass[2];
            const int n = noise(x, y, 303 + island.variant);
            if (n < 40)
                col = pal::grass[1];
            else if (n > 236)
                col = pal::grass[3];
            if (upperEdge)
                col = x < islandCx ? pal::grass[3] : mix(pal::grass[2], pal::grass[3], 120);
            if (lowerEdge)
                col = x < islandCx ? pal::soil[3] : mix(pal::soil[3], pal::soil[2], 120);
            c.set(x, y, col);
        }
    // Ponds: one on most looks, three small dark ones in the marsh.
    const int ponds = look == IslandLook::Marsh ? 3 : (look == IslandLook::Sandbar || look == IslandLook::Ashland ? 0 : 1);
    for (int p = 0; p < ponds; ++p) {
        const double px = islandCx + (p == 1 ? -13 : 12) + (p == 2 ? -4 : 0) + island.variant * 2;
        const double py = island.cy() + (p == 2 ? 5 : (p == 1 ? -1 : 2));
        for (int y = 0; y < islandH; ++y)
            for (int x = 0; x < islandW; ++x) {
                const double u = (x + 0.5 - px) / 5.6, v = (y + 0.5 - py) / 2.8;
                if (std::abs(u) + std::abs(v) > 1.0 || island.out(x, y) > 0.8)
                    continue;
                sf::Color col = pal::water[look == IslandLook::Marsh ? 1 : 2];
                if (v < -0.3 || (u < -0.4 && v < 0.2))
                    col = pal::water[look == IslandLook::Marsh ? 0 : 1];
                if (noise(x, y, 304) < 40 && v > -0.3)
                    col = pal::water[3];
                c.set(x, y, col);
            }
    }
    // The marsh's reeds: short upright blades along its ponds and shores.
    if (look == IslandLook::Marsh)
        for (int k = 0; k < 14; ++k) {
            const int x = 8 + noise(k, island.variant, 335) % 48, y = 6 + noise(k, island.variant, 337) % 28;
            if (island.out(x, y) > 0.9 || island.out(x, y) < 0.3 || std::abs(x - islandCx) < 6)
                continue;
            c.set(x, y, pal::leaf[3]);
            c.set(x, y + 1, pal::leaf[2]);
            if (noise(k, 0, 339) < 128)
                c.set(x + 1, y + 1, pal::leaf[3]);
        }
    // The ash's cone: a black mound beside the altar, its crater aglow (lookTrim).
    if (look == IslandLook::Ashland) {
        const int coneX = islandCx - 13 + island.variant * 26, coneFoot = static_cast<int>(island.cy()) + 3;
        for (int h = 0; h < 9; ++h)
            for (int dx = -(9 - h); dx <= 9 - h; ++dx) {
                const int x = coneX + dx, y = coneFoot - h;
                if (!c.inside(x, y))
                    continue;
                const int tone = dx < -2 ? 3 : (dx < 3 ? 2 : 1);
                c.set(x, y, pal::darkStone[tone - (noise(x, y, 341) < 40 ? 1 : 0)]);
            }
    }
    // A few crystals breaking through behind the altar, as on a deposit.
    const int shards[][3] = {{38, -4, 3}, {40, -2, 4}, {42, -4, 2}};
    for (const auto& sh : shards) {
        const int sx = sh[0] - island.variant * 14, sy = static_cast<int>(island.cy()) + sh[1];
        for (int j = 0; j < sh[2]; ++j) {
            c.set(sx, sy - j, j == sh[2] - 1 ? pal::crystal[3] : pal::crystal[2]);
            c.set(sx + 1, sy - j, pal::crystal[1]);
        }
        c.set(sx, sy + 1, pal::soil[1]);
        c.set(sx + 1, sy + 1, pal::soil[0]);
    }
    const int altarFoot = static_cast<int>(island.cy()) + 2;
    bool altarDrawn = false;
    for (const sf::Vector2i& spot : treeSpots(island)) {
        if (!altarDrawn && spot.y > altarFoot) {
            miniAltar(c, islandCx, altarFoot);
            altarDrawn = true;
        }
        if (look == IslandLook::Sandbar)
            miniPalm(c, spot.x, spot.y);
        else
            miniTree(c, spot.x, spot.y);
    }
    if (!altarDrawn)
        miniAltar(c, islandCx, altarFoot);
    return c;
}

// The foam where the sides meet the sea, a ripple a little further out, and
// on the sandy key its turquoise shallows.
void chartShore(Canvas& c, const ChartIsland& island)
{
    const int drop = island.row.side + 1;
    if (island.row.look == IslandLook::Sandbar)
        for (int y = 0; y < islandH; ++y)
            for (int x = 0; x < islandW; ++x) {
                const double d = island.out(x + 0.5, y + 0.5 - drop, 5);
                if (d < 1.0 && y > island.cy())
                    c.set(x, y, withAlpha(pal::sea[3], d < 0.85 ? 200 : 120));
            }
    for (int x = 0; x < islandW; ++x) {
        const int bottom = island.bottom(x);
        if (bottom < 0)
            continue;
        c.set(x, bottom + drop, x % 5 == 2 ? pal::sea[3] : pal::foam);
        if (noise(x, 0, 305) < 150)
            c.set(x, bottom + drop + 1, withAlpha(pal::sea[3], 170));
    }
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            const double d = island.out(x + 0.5, y + 0.5 - drop, 4);
            if (d > 0.93 && d <= 1.0 && y > island.cy() + drop && noise(x / 3, y, 306) < 150)
                c.set(x, y, withAlpha(pal::foam, 150));
        }
}

// What only a look has, in colours of no ramp it repaints: salt streaks down
// the cliffs, embers in the ash and a wisp of smoke, lamps by the stormy altar.
void lookTrim(Canvas& c, const ChartIsland& island)
{
    const IslandLook look = island.row.look;
    if (look == IslandLook::Saltcliff)
        for (int x = 0; x < islandW; ++x) {
            const int bottom = island.bottom(x);
            if (bottom < 0 || noise(x, 0, 351) > 70)
                continue;
            for (int d = 2; d <= 2 + noise(x, 1, 353) % 4; ++d)
                c.set(x, bottom + d, pal::white);
        }
    if (look == IslandLook::Ashland) {
        const int coneX = islandCx - 13 + island.variant * 26, top = static_cast<int>(island.cy()) - 5;
        for (int dx = -1; dx <= 1; ++dx) {
            c.set(coneX + dx, top, pal::fire[dx == 0 ? 3 : 2]);
            c.set(coneX + dx, top + 1, pal::fire[1]);
        }
        c.set(coneX - 1, top + 2, pal::fire[0]);
        c.set(coneX + 1, top + 3, pal::fire[1]);
        for (int k = 0; k < 5; ++k)
            c.blend(coneX - 1 + (k / 2) % 2, top - 2 - k, withAlpha(pal::stone[2], 170 - 30 * k));
        // Cracks of embers across the top.
        for (int k = 0; k < 3; ++k) {
            int x = 10 + noise(k, island.variant, 355) % 40, y = static_cast<int>(island.cy()) + noise(k, 1, 357) % 9 - 2;
            for (int step = 0; step < 7; ++step) {
                if (island.out(x, y) < 0.85 && std::abs(x - islandCx) > 4)
                    c.set(x, y, pal::fire[step % 3 == 0 ? 2 : 1]);
                x += 1;
                y += noise(step, k, 359) < 100 ? 1 : (noise(step, k, 359) > 200 ? -1 : 0);
            }
        }
    }
    if (look == IslandLook::Stormlit) {
        const int foot = static_cast<int>(island.cy()) + 2;
        for (const int side : {-8, 7}) {
            const int x = islandCx + side;
            for (int y = foot - 5; y <= foot; ++y)
                c.set(x, y, pal::darkStone[0]);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int d = std::abs(dx) + std::abs(dy);
                    if (d >= 2 && d <= 3)
                        c.blend(x + dx, foot - 7 + dy, withAlpha(pal::gold[2], d == 2 ? 140 : 70));
                }
            c.fillRect(x - 1, foot - 8, 2, 2, pal::gold[3]);
            c.set(x - 1, foot - 8, pal::white);
        }
    }
}

// An island as it is: repainted in its look, outlined, on its shore.
Canvas chartIsland(const ChartIsland& island)
{
    Canvas body = inLook(chartBody(island), island.row.look);
    lookTrim(body, island);
    body.outline(pal::ink);
    Canvas shore(islandW, islandH);
    chartShore(shore, island);
    Canvas c = inLook(shore, island.row.look);
    c.paste(body, 0, 0);
    return c;
}

// The next island: the same island one shade paler with a gold rim, as the
// options' gear is lit.
Canvas litChartIsland(const ChartIsland& island)
{
    Canvas body = inLook(chartBody(island), island.row.look);
    lookTrim(body, island);
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x)
            if (body.opaque(x, y))
                body.set(x, y, mix(body.get(x, y), pal::white, 46));
    body.outline(pal::gold[3]);
    Canvas shore(islandW, islandH);
    chartShore(shore, island);
    Canvas c = inLook(shore, island.row.look);
    c.paste(body, 0, 0);
    // A second, softer rim of gold outside the first.
    Canvas glow(islandW, islandH);
    glow.paste(body, 0, 0);
    glow.outline(withAlpha(pal::gold[2], 150));
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x)
            if (!body.opaque(x, y) && glow.opaque(x, y))
                c.set(x, y, glow.get(x, y));
    return c;
}

// A locked island: the same island in its look, dimmed as under the night and
// half its colour gone, a padlock on its altar.
Canvas lockedChartIsland(const ChartIsland& island)
{
    Canvas c = chartIsland(island);
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            const sf::Color p = c.get(x, y);
            if (p.a == 0 || p == pal::ink)
                continue;
            const int light = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            const sf::Color grey(static_cast<sf::Uint8>(light), static_cast<sf::Uint8>(light), static_cast<sf::Uint8>(light));
            c.set(x, y, withAlpha(mix(mix(p, grey, 110), pal::darkStone[0], 120), p.a));
        }
    Canvas lock(11, 12);
    lock.grid(1, 1,
              {
                  "...sss...",
                  "..s...s..",
                  "..s...1..",
                  "..s...1..",
                  "233333221",
                  "232222221",
                  "2221k1111",
                  "2221k1110",
                  "222111110",
                  ".1111000.",
              },
              {{'s', pal::stone[3]}, {'1', pal::gold[1]}, {'2', pal::gold[2]}, {'3', pal::gold[3]},
               {'0', pal::gold[0]}, {'k', pal::ink}});
    lock.outline(pal::ink);
    c.paste(lock, islandCx - 6, static_cast<int>(island.cy()) - 9);
    return c;
}

// A look's strip: its first shape as it is, lit and locked, then its second shape the same.
Canvas chartIslandStrip(const ChartShape& row)
{
    Canvas strip(6 * islandW, islandH);
    for (int variant = 0; variant < 2; ++variant) {
        const ChartIsland island{row, variant};
        strip.paste(chartIsland(island), (3 * variant) * islandW, 0);
        strip.paste(litChartIsland(island), (3 * variant + 1) * islandW, 0);
        strip.paste(lockedChartIsland(island), (3 * variant + 2) * islandW, 0);
    }
    return strip;
}

// A stud of the dotted route between two islands, 5x4: a pale pebble with a dark foot.
Canvas pathDot()
{
    Canvas c(5, 4);
    c.grid(0, 0,
           {
               ".ww3.",
               "wwf32",
               ".f32.",
           },
           {{'w', pal::white}, {'f', pal::gold[3]}, {'3', pal::soil[3]}, {'2', pal::soil[2]}});
    c.grid(0, 0, {".....", ".....", ".....", ".kkk."}, {{'k', withAlpha(pal::ink, 120)}});
    return c;
}

// The stars won on an island, 11x10: gold for each won, a dark socket for the rest.
Canvas star(bool full)
{
    Canvas s(11, 10);
    const std::vector<std::string> shape = {
        "....3....",
        "...332...",
        "3333w2221",
        ".3332221.",
        "..33221..",
        "..32.21..",
        ".32...21.",
        ".2.....1.",
    };
    if (full)
        s.grid(1, 1, shape, {{'1', pal::gold[1]}, {'2', pal::gold[2]}, {'3', pal::gold[3]}, {'w', pal::white}});
    else
        s.grid(1, 1, shape,
               {{'1', pal::stone[1]}, {'2', pal::panel[2]}, {'3', pal::panel[1]}, {'w', pal::panel[2]}});
    s.outline(pal::ink);
    return s;
}

// A won island's challenge badges, 11x10 each: the heroic one a red shield
// with a gold rim and a gold chevron, the iron one a grey iron ring bolted
// shut. The map dims a badge whose challenge is not won yet.
Canvas heroicBadge()
{
    Canvas b(11, 10);
    b.grid(1, 1,
           {
               "ggggggggg",
               "grrrwrrrg",
               "grrwgwrrg",
               "grwgdgwrg",
               ".grrrrrg.",
               "..grrrg..",
               "...grg...",
               "....g....",
           },
           {{'g', pal::gold[2]}, {'r', pal::red[2]}, {'w', pal::gold[3]}, {'d', pal::red[1]}});
    b.outline(pal::ink);
    return b;
}

Canvas ironBadge()
{
    Canvas b(11, 10);
    b.grid(1, 1,
           {
               "..33333..",
               ".3222223.",
               "32.....23",
               "32.....13",
               "3w.....13",
               "32.....13",
               ".3211113.",
               "..33333..",
           },
           {{'1', pal::stone[1]}, {'2', pal::stone[2]}, {'3', pal::stone[0]}, {'w', pal::stone[3]}});
    b.fillRect(4, 4, 3, 2, pal::stone[3]);
    b.outline(pal::ink);
    return b;
}

// The open sea of the map, a 128x128 tile that repeats without a seam: deep
// water, faintly mottled, with short glints.
Canvas seaTile()
{
    const int size = 128;
    Canvas c(size, size);
    // Smooth noise on grids that wrap round the tile, a coarse one and a finer one.
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    auto field = [&](int x, int y, int cell, int seed) {
        const int cells = size / cell;
        auto corner = [&](int gx, int gy) { return noise(gx % cells, gy % cells, seed) / 255.0; };
        const int gx = x / cell, gy = y / cell;
        const double fx = smooth((x % cell + 0.5) / cell), fy = smooth((y % cell + 0.5) / cell);
        const double top = corner(gx, gy) * (1 - fx) + corner(gx + 1, gy) * fx;
        const double bottom = corner(gx, gy + 1) * (1 - fx) + corner(gx + 1, gy + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double t = 0.5 * field(x, y, 16, 308) + 0.5 * field(x, y, 32, 310);
            sf::Color col = pal::sea[1];
            // A sprinkle of lighter water where the mottle is high, never more than one pixel in four.
            if (t > 0.55 && std::min(3.0, (t - 0.55) * 20.0) > bayer(x, y))
                col = pal::sea[2];
            // Glints: short dashes, more of them on the lighter water.
            const int length = 4;
            if (y % 3 != 0 && noise((x / length) % (size / length), y, 309) < (t > 0.5 ? 10 : 5))
                col = t > 0.5 ? mix(pal::sea[2], pal::sea[3], 160) : pal::sea[2];
            c.set(x, y, col);
        }
    return c;
}

// A wave mark to sprinkle on the sea, 9x3: a short swell, foam on its crests.
Canvas waveMark()
{
    Canvas c(9, 3);
    c.grid(0, 0,
           {
               ".ww....wf",
               "3..3..3..",
               "....33...",
           },
           {{'w', pal::foam}, {'f', withAlpha(pal::foam, 140)}, {'3', pal::sea[3]}});
    return c;
}

// The chart's compass rose, 41x41: a thin ring with ticks round an eight-pointed
// star, the four long points halved light and dark, the north one red, the
// diagonals short and pale; its middle at (20, 20).
Canvas compassRose()
{
    const int size = 41, mid = 20;
    Canvas c(size, size);
    Canvas art(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x - mid, dy = y - mid, r = std::sqrt(dx * dx + dy * dy);
            if (r > 13.4 && r < 14.6)
                art.set(x, y, pal::gold[2]);
            const double a = std::atan2(dy, dx) / 3.14159265358979 * 8;
            if (r > 15 && r < 17.4 && std::abs(a - std::round(a)) < 0.12)
                art.set(x, y, pal::gold[1]);
        }
    // A point: a thin kite from the middle out `length`, `width` wide at its waist, halved by its axis.
    auto point = [&](double ax, double ay, double length, double width, sf::Color light, sf::Color dark) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const double dx = x + 0.5 - (mid + 0.5), dy = y + 0.5 - (mid + 0.5);
                const double along = dx * ax + dy * ay, across = -dx * ay + dy * ax;
                if (along < 0 || along > length)
                    continue;
                const double half = along < length * 0.25 ? width * along / (length * 0.25)
                                                          : width * (length - along) / (length * 0.75);
                if (std::abs(across) <= half)
                    art.set(x, y, across < 0 ? light : dark);
            }
    };
    const double d = std::sqrt(0.5);
    for (const auto& dir : {std::pair{d, d}, std::pair{-d, d}, std::pair{d, -d}, std::pair{-d, -d}})
        point(dir.first, dir.second, 11, 2.2, pal::stone[3], pal::stone[2]);
    point(1, 0, 19, 3, pal::foam, pal::stone[2]);
    point(-1, 0, 19, 3, pal::foam, pal::stone[2]);
    point(0, 1, 19, 3, pal::foam, pal::stone[2]);
    point(0, -1, 19, 3, pal::red[3], pal::red[1]);
    art.set(mid, mid, pal::gold[3]);
    art.outline(withAlpha(pal::ink, 200));
    c.paste(art, 0, 0);
    return c;
}

// The top of the victory screen, 64x48: the gold cup in a laurel wreath tied
// with a red ribbon, a few sparkles around it.
Canvas victoryBanner()
{
    const int W = 64, H = 48;
    Canvas c(W, H);
    Canvas art(W, H);
    const double cx = 32.0;

    // The wreath: two branches curving from the knot under the cup up round
    // its sides, with pairs of leaves along them, smaller towards the tips.
    const double pi = 3.14159265358979;
    const double cy = 22.0, rx = 23.0, ry = 19.5;
    // A point of a branch, theta measured from straight down.
    auto branch = [&](int side, double theta) {
        return sf::Vector2<double>(cx + side * rx * std::sin(theta), cy + ry * std::cos(theta));
    };
    Canvas wreath(W, H);
    for (int side = -1; side <= 1; side += 2) {
        const double from = 0.14 * pi, to = 0.86 * pi;
        for (int i = 0; i <= 80; ++i) {
            const sf::Vector2<double> p = branch(side, from + (to - from) * i / 80.0);
            wreath.set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), pal::wood[1]);
        }
        const int leaves = 7;
        for (int k = 0; k < leaves; ++k) {
            const double theta = from + 0.04 * pi + (to - from - 0.06 * pi) * k / (leaves - 1);
            const sf::Vector2<double> p = branch(side, theta);
            const sf::Vector2<double> q = branch(side, theta + 0.01);
            double tx = q.x - p.x, ty = q.y - p.y;
            const double tl = std::sqrt(tx * tx + ty * ty);
            tx /= tl;
            ty /= tl;
            // The normal pointing away from the wreath's middle.
            double nx = p.x - cx, ny = (p.y - cy) * (rx / ry);
            const double nl = std::sqrt(nx * nx + ny * ny);
            nx /= nl;
            ny /= nl;
            const double length = 3.4 - 0.18 * k, width = 1.6 - 0.04 * k;
            for (int out = -1; out <= 1; out += 2) {
                // Each leaf leans forward along the branch, away from it on its side.
                double ax = tx + out * nx * 1.1, ay = ty + out * ny * 1.1;
                const double al = std::sqrt(ax * ax + ay * ay);
                ax /= al;
                ay /= al;
                const double lx = p.x + ax * (length - 0.4), ly = p.y + ay * (length - 0.4);
                for (int y = static_cast<int>(ly) - 5; y <= static_cast<int>(ly) + 5; ++y)
                    for (int x = static_cast<int>(lx) - 5; x <= static_cast<int>(lx) + 5; ++x) {
                        const double dx = x + 0.5 - lx, dy = y + 0.5 - ly;
                        const double u = (dx * ax + dy * ay) / length, v = (-dx * ay + dy * ax) / width;
                        const double r = u * u + v * v;
                        if (r > 1.0)
                            continue;
                        // Lit from the upper left, the midrib a shade darker.
                        const double light = -0.7 * dx - 0.7 * dy;
                        int tone = light > 0.3 ? 3 : 2;
                        if (light < -0.6 || r > 0.7)
                            tone = std::min(tone, 1) + (light > 0.3 ? 1 : 0);
                        wreath.set(x, y, pal::leaf[tone]);
                    }
            }
        }
    }
    wreath.outline(pal::ink);
    art.paste(wreath, 0, 0);

    // The cup, 24x23: a deep bowl with two ring handles, a short stem with a
    // knot, a flared foot on a dark wooden plinth; a white star on the bowl.
    Canvas cup(24, 23);
    const double mid = 12.0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 24; ++x) {
            const double dx = x + 0.5 - mid;
            int half10 = 0; // half-width of the stem, knot and foot rows, in tenths
            if (y < 12) {
                const double hw = 9.6 * std::sqrt(1.0 - (y / 12.5) * (y / 12.5));
                if (std::abs(dx) > hw)
                    continue;
                const double nx = dx / hw;
                int tone = nx < -0.55 ? 3 : (nx < 0.2 ? 2 : (nx < 0.72 ? 1 : 0));
                if (y == 0)
                    tone = std::abs(nx) < 0.8 ? 1 : 3; // the rim, dark inside
                if (y == 1 && std::abs(nx) < 0.75)
                    tone = 3;
                if (y >= 2 && y <= 7 && nx > -0.72 && nx < -0.5)
                    cup.set(x, y, pal::white);
                else
                    cup.set(x, y, pal::gold[tone]);
                continue;
            }
            if (y < 14)
                half10 = 20;
            else if (y == 14)
                half10 = 35;
            else if (y < 17)
                half10 = 20;
            else if (y < 19)
                half10 = 30 + (y - 17) * 15;
            else if (y == 19)
                half10 = 60;
            if (y >= 20) {
                // The plinth.
                if (std::abs(dx) > 7.0)
                    continue;
                int tone = dx < -5.5 ? 3 : (dx < 5.5 ? 2 : 1);
                if (y == 22)
                    tone = 1;
                cup.set(x, y, pal::wood[tone]);
                if (y == 21 && std::abs(dx) < 3.0)
                    cup.set(x, y, dx < 0 ? pal::gold[3] : pal::gold[2]);
                continue;
            }
            if (std::abs(dx) * 10 > half10)
                continue;
            const double nx = dx * 10 / half10;
            cup.set(x, y, pal::gold[nx < -0.5 ? 3 : (nx < 0.2 ? 2 : (nx < 0.7 ? 1 : 0))]);
        }
    // The handles: open rings on either side of the bowl.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x) {
            if (cup.opaque(x, y))
                continue;
            for (int side = -1; side <= 1; side += 2) {
                const double hx = (x + 0.5 - (mid + side * 8.5)) / 3.6, hy = (y + 0.5 - 4.5) / 3.4;
                const double r = hx * hx + hy * hy;
                if (r <= 1.0 && r >= 0.36 && hx * side > -0.2)
                    cup.set(x, y, pal::gold[side < 0 ? (hy < 0.2 ? 3 : 2) : (hy < 0.2 ? 1 : 0)]);
            }
        }
    cup.grid(9, 3, {"..w..", "wwwww", ".www.", ".w.w."}, {{'w', pal::white}});
    cup.outline(pal::ink);
    art.paste(cup, 20, 10);

    // The ribbon tying the branches under the cup, its tails hanging down.
    Canvas ribbon(W, H);
    ribbon.grid(23, 37,
                {
                    "..3322.....2221..",
                    ".33222.332.22211.",
                    "332221322212222111",
                    ".3222113222111111.",
                    "..2221.1111.1110..",
                    "..2221.......110..",
                    ".22211.......1100.",
                    ".2211.........100.",
                    "221.............00",
                },
                {{'0', pal::red[0]}, {'1', pal::red[1]}, {'2', pal::red[2]}, {'3', pal::red[3]}});
    ribbon.outline(pal::ink);
    art.paste(ribbon, 0, 0);

    // Sparkles.
    const int sparkles[][2] = {{7, 4}, {56, 5}, {31, 3}};
    for (const auto& s : sparkles) {
        art.set(s[0], s[1], pal::white);
        art.set(s[0] - 1, s[1], pal::gold[3]);
        art.set(s[0] + 1, s[1], pal::gold[3]);
        art.set(s[0], s[1] - 1, pal::gold[3]);
        art.set(s[0], s[1] + 1, pal::gold[3]);
    }
    c.paste(art, 0, 0);
    return c;
}

} // namespace

void drawExpedition(ArtSet& art)
{
    for (const ChartShape& row : chartShapes) {
        const LookKind& look = lookKind(row.look);
        const std::string folder = look.folder[0] == '\0' ? "" : std::string(look.folder) + "/";
        art.push_back({"textures/" + folder + "map_island.png", chartIslandStrip(row)});
    }
    art.push_back({"textures/map_compass.png", compassRose()});
    art.push_back({"textures/map_path.png", pathDot()});
    Canvas stars(22, 10);
    stars.paste(star(true), 0, 0);
    stars.paste(star(false), 11, 0);
    art.push_back({"textures/star.png", stars});
    Canvas badges(22, 10);
    badges.paste(heroicBadge(), 0, 0);
    badges.paste(ironBadge(), 11, 0);
    art.push_back({"textures/badge.png", badges});
    art.push_back({"textures/map_sea.png", seaTile()});
    art.push_back({"textures/map_wave.png", waveMark()});
    art.push_back({"textures/victory_banner.png", victoryBanner()});
}
