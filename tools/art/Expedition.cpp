#include "Art.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

// The expedition's map and its end: the islands on the sea (as they are, lit
// for the next one, dark and locked), the dotted route between them, the stars
// won under each, the sea itself with a few wave marks, and the laurel and cup
// of the victory screen.

namespace {

// The map's island, 64x48: a small grass diamond (56x28, its top corner at
// (32, 12)) with the dark altar at its heart, a copse, a pond and a few stones,
// its earth sides standing 5 pixels out of the sea in a ring of foam. Where
// its foot meets the water, the middle of the island is (32, 32).
const int islandW = 64, islandH = 48;
const int islandCx = 32, islandTop = 12, islandHalfW = 28, islandHalfH = 14, islandSide = 5;

// Half the width of the island's diamond in row y (0 outside it).
int islandHalf(int y, int top)
{
    const int j = y - top;
    if (j < 0 || j >= 2 * islandHalfH)
        return 0;
    return j < islandHalfH ? 2 * j + 2 : 2 * (2 * islandHalfH - 1 - j) + 2;
}

bool onIsland(int x, int y, int top = islandTop)
{
    const int half = islandHalf(y, top);
    return half > 0 && x >= islandCx - half && x < islandCx + half;
}

// The last diamond row of a column.
int islandBottom(int x, int top = islandTop)
{
    for (int y = top + 2 * islandHalfH - 1; y >= top; --y)
        if (onIsland(x, y, top))
            return y;
    return -1;
}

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

Canvas islandBody()
{
    Canvas c(islandW, islandH);
    // The earth sides: turf on top, earth darkening downwards, the right side in shade.
    for (int x = 0; x < islandW; ++x) {
        const int bottom = islandBottom(x);
        if (bottom < 0)
            continue;
        const bool right = x >= islandCx;
        for (int d = 1; d <= islandSide; ++d) {
            sf::Color col;
            if (d == 1)
                col = pal::grass[1];
            else if (d == 2)
                col = noise(x, d, 301) < 110 ? pal::grass[0] : pal::soil[2];
            else
                col = pal::soil[(d == 3 ? 2 : 1) - (noise(x, d, 302) < 60 ? 1 : 0)];
            if (right)
                col = mix(col, pal::ink, 70);
            c.set(x, bottom + d, col);
        }
    }
    // The grass, lit from the upper left: a pale rim along the upper edges, sand
    // along the lower ones, speckled blades between.
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            if (!onIsland(x, y))
                continue;
            const bool upperEdge = !onIsland(x, y - 1) || (!onIsland(x - 1, y) && y < islandTop + islandHalfH) ||
                                   (!onIsland(x + 1, y) && y < islandTop + islandHalfH);
            const bool lowerEdge = !onIsland(x, y + 1);
            sf::Color col = pal::grass[2];
            const int n = noise(x, y, 303);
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
    // A pond towards the right corner.
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            const double u = (x + 0.5 - 44.0) / 6.6, v = (y + 0.5 - 27.0) / 3.4;
            if (std::abs(u) + std::abs(v) > 1.0 || !onIsland(x, y))
                continue;
            sf::Color col = pal::water[2];
            if (v < -0.3 || (u < -0.4 && v < 0.2))
                col = pal::water[1];
            if (noise(x, y, 304) < 50 && v > -0.3)
                col = pal::water[3];
            c.set(x, y, col);
        }
    c.set(42, 25, pal::foam);
    c.set(46, 27, pal::foam);
    // Pebbles.
    const int pebbles[][2] = {{22, 33}, {30, 36}, {49, 33}, {34, 16}};
    for (const auto& p : pebbles) {
        c.set(p[0], p[1], pal::stone[3]);
        c.set(p[0] + 1, p[1], pal::stone[2]);
        c.set(p[0] + 1, p[1] + 1, pal::grass[0]);
    }
    // A flower or two.
    c.set(25, 34, pal::white);
    c.set(41, 31, pal::gold[3]);
    c.set(17, 31, pal::rgb(0xff8ab4));
    c.set(36, 38, pal::white);
    // A few crystals breaking through the grass behind the altar, as on a deposit.
    const int shards[][3] = {{38, 20, 3}, {40, 22, 4}, {42, 20, 2}};
    for (const auto& sh : shards) {
        for (int j = 0; j < sh[2]; ++j) {
            c.set(sh[0], sh[1] - j, j == sh[2] - 1 ? pal::crystal[3] : pal::crystal[2]);
            c.set(sh[0] + 1, sh[1] - j, pal::crystal[1]);
        }
        c.set(sh[0], sh[1] + 1, pal::soil[1]);
        c.set(sh[0] + 1, sh[1] + 1, pal::soil[0]);
    }
    // Tufts of taller grass.
    const int tufts[][2] = {{47, 30}, {27, 18}, {33, 38}, {52, 26}};
    for (const auto& t : tufts) {
        c.set(t[0], t[1], pal::grass[3]);
        c.set(t[0] + 2, t[1], pal::grass[3]);
        c.set(t[0] + 1, t[1] - 1, pal::grass[3]);
        c.set(t[0] + 1, t[1], pal::grass[2]);
        c.set(t[0], t[1] + 1, pal::grass[0]);
        c.set(t[0] + 1, t[1] + 1, pal::grass[0]);
    }
    miniAltar(c, islandCx, islandTop + islandHalfH + 1);
    miniTree(c, 20, 21);
    miniTree(c, 13, 24);
    miniTree(c, 19, 28);
    miniTree(c, 41, 37);
    return c;
}

// The foam where the sides meet the sea, and a ripple a little further out.
void foamRing(Canvas& c)
{
    const int waterTop = islandTop + islandSide + 1;
    for (int x = 0; x < islandW; ++x) {
        const int bottom = islandBottom(x, waterTop);
        if (bottom < 0)
            continue;
        if (!c.opaque(x, bottom + 1))
            c.set(x, bottom + 1, x % 5 == 2 ? pal::sea[3] : pal::foam);
        if (noise(x, 0, 305) < 150 && !c.opaque(x, bottom + 2))
            c.set(x, bottom + 2, withAlpha(pal::sea[3], 170));
    }
    // The ripple: a broken diamond three pixels out from the island's foot.
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            const double dx = std::abs(x + 0.5 - islandCx) / (islandHalfW + 3.5);
            const double dy = std::abs(y + 0.5 - (waterTop + islandHalfH)) / (islandHalfH + 1.75);
            const double d = dx + dy;
            if (d > 0.94 && d <= 1.0 && y > waterTop + islandHalfH - 2 && !c.opaque(x, y) &&
                noise(x / 3, y, 306) < 150)
                c.set(x, y, withAlpha(pal::foam, 150));
        }
}

Canvas island()
{
    Canvas c(islandW, islandH);
    Canvas body = islandBody();
    body.outline(pal::ink);
    foamRing(c);
    c.paste(body, 0, 0);
    return c;
}

// The next island: the same island one shade paler with a gold rim, as the
// options' gear is lit.
Canvas litIsland()
{
    Canvas c(islandW, islandH);
    Canvas body = islandBody();
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x)
            if (body.opaque(x, y))
                body.set(x, y, mix(body.get(x, y), pal::white, 46));
    body.outline(pal::gold[3]);
    foamRing(c);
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

// A locked island: the same island dark and grey under the night, a padlock on its altar.
Canvas lockedIsland()
{
    Canvas c = island();
    for (int y = 0; y < islandH; ++y)
        for (int x = 0; x < islandW; ++x) {
            const sf::Color p = c.get(x, y);
            if (p.a == 0)
                continue;
            const int light = (p.r * 30 + p.g * 59 + p.b * 11) / 100;
            const sf::Color greys[4] = {pal::darkStone[1], pal::darkStone[2], pal::darkStone[3], pal::stone[0]};
            sf::Color grey = greys[light < 60 ? 0 : (light < 105 ? 1 : (light < 160 ? 2 : 3))];
            if (p == pal::ink)
                grey = pal::ink;
            c.set(x, y, withAlpha(grey, p.a));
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
    c.paste(lock, islandCx - 6, islandTop + 8);
    return c;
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
    Canvas islands(3 * islandW, islandH);
    islands.paste(island(), 0, 0);
    islands.paste(litIsland(), islandW, 0);
    islands.paste(lockedIsland(), 2 * islandW, 0);
    art.push_back({"textures/map_island.png", islands});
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
