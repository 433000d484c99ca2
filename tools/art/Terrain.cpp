/*
 * Paints the ground strip, the reach marker and the water strip pixel by pixel and adds them to
 * the art set as three pictures. Ground and water surfaces take their noise from coordinates along
 * the tile axes, so the texture runs on between tiles, while decorations are clipped to their own
 * diamond. The water tile's lip and the two fall pieces share one colour function and one way of
 * counting rows, so their streaks meet. The looks are repainted from the tile and water pictures
 * found in the set by path, so drawTerrain has to run before drawLooks.
 */
#include "Art.h"
#include "Palette.h"

#include <cstdlib>

// Ground and water tiles, the hover and selection markers, and the water that
// falls off the island's lower edges.

namespace {

// The cells follow the order of the list in drawTerrain. Looks.cpp puts cracks on the first two
// cells and salt or shells on the first, so Plain and Grass have to stay in front.
enum Ground { Plain, Grass, Rocks, Plants, Deposit };

// Coordinates along the two tile axes, taken modulo one tile: texture made
// from them repeats from tile to tile without a seam.
int axisU(int x, int y) { return ((x + 2 * y) % 32 + 32) % 32; }
// A shift of 16 columns and 8 rows adds 32 to the first axis and 0 to this one, so both come back
// to the same value. x - 2 * y can go below zero: at (0, 15) it is -30, which the added 32 turns
// into 2.
int axisV(int x, int y) { return ((x - 2 * y) % 32 + 32) % 32; }

sf::Color meadow(int x, int y)
{
    // Adding 31 modulo 32 on both axes is one step back on each, which is the pixel to the left.
    // One noise value under 34 therefore darkens its own pixel and the next, a stroke two pixels
    // long.
    const int u = axisU(x, y), v = axisV(x, y);
    // Short horizontal strokes read as blades of grass.
    const bool dark = noise(u, v, 11) < 34 || noise((u + 31) % 32, (v + 31) % 32, 11) < 34;
    const bool light = noise(u, v, 12) < 22;
    const bool tip = noise(u, v, 13) < 2;
    // A pixel may pass several tests and the first return wins: tips cover light pixels, and light
    // pixels cut into dark strokes.
    if (tip)
        return pal::grass[3];
    if (light)
        return mix(pal::grass[2], pal::grass[3], 120);
    if (dark)
        return pal::grass[1];
    return pal::grass[2];
}

// x and y are local to the tile, since the diamond test knows nothing of the strip; ox is added
// only for the write.
void stamp(Canvas& c, int ox, int x, int y, sf::Color col)
{
    // Decorations never leave their own diamond.
    if (iso::inDiamond(x, y))
        c.set(ox + x, y, col);
}

void tuft(Canvas& c, int ox, int x, int y)
{
    stamp(c, ox, x, y, pal::grass[3]);
    stamp(c, ox, x + 2, y, pal::grass[3]);
    stamp(c, ox, x + 1, y - 1, pal::grass[3]);
    stamp(c, ox, x + 1, y, pal::grass[2]);
    stamp(c, ox, x, y + 1, pal::grass[0]);
    stamp(c, ox, x + 1, y + 1, pal::grass[0]);
    stamp(c, ox, x + 2, y + 1, pal::grass[1]);
}

void pebble(Canvas& c, int ox, int x, int y, int w, int h)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const bool corner = (i == 0 || i == w - 1) && (j == 0 || j == h - 1);
            // Cutting corners rounds the wider stones: a 3 by 2 pebble keeps just its middle
            // column. A stone two pixels wide would vanish in its top and bottom rows, so it keeps
            // them.
            if (corner && w > 2)
                continue;
            sf::Color col = pal::stone[2];
            if (j == 0 || (i == 0 && j < h - 1))
                col = pal::stone[3];
            // Runs after the light edge and overrides it, so a stone one pixel high is dark all
            // along.
            if (j == h - 1 || i == w - 1)
                col = pal::stone[1];
            stamp(c, ox, x + i, y + j, col);
        }
    // A shadow to the lower right.
    for (int i = 1; i <= w; ++i)
        stamp(c, ox, x + i, y + h, pal::grass[0]);
    stamp(c, ox, x + w, y + h - 1, pal::grass[0]);
}

void flower(Canvas& c, int ox, int x, int y, sf::Color petal, sf::Color heart)
{
    stamp(c, ox, x, y + 1, pal::grass[0]);
    stamp(c, ox, x - 1, y + 1, pal::grass[1]);
    stamp(c, ox, x, y - 1, petal);
    stamp(c, ox, x - 1, y, petal);
    stamp(c, ox, x + 1, y, petal);
    stamp(c, ox, x, y, heart);
}

// y is the foot and the shard grows upward: height 5 at y 10 has its tip in row 6.
void shard(Canvas& c, int ox, int x, int y, int height)
{
    // A crystal standing out of the ground, lit on its left facet.
    for (int j = 0; j < height; ++j) {
        stamp(c, ox, x, y - j, j == height - 1 ? pal::crystal[3] : pal::crystal[2]);
        stamp(c, ox, x + 1, y - j, j == height - 1 ? pal::crystal[2] : pal::crystal[1]);
    }
    stamp(c, ox, x - 1, y + 1, pal::crystal[0]);
    stamp(c, ox, x, y + 1, pal::soil[0]);
    stamp(c, ox, x + 1, y + 1, pal::soil[0]);
    stamp(c, ox, x + 2, y + 1, pal::soil[1]);
    stamp(c, ox, x + 2, y, pal::crystal[0]);
}

void groundTop(Canvas& c, int ox, Ground kind)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            if (iso::inDiamond(x, y))
                c.set(ox + x, y, meadow(x, y));

    switch (kind) {
    case Plain:
        break;
    case Grass:
        tuft(c, ox, 9, 7);
        tuft(c, ox, 19, 5);
        tuft(c, ox, 15, 10);
        tuft(c, ox, 21, 9);
        break;
    case Rocks:
        pebble(c, ox, 12, 5, 6, 4);
        pebble(c, ox, 18, 8, 3, 2);
        pebble(c, ox, 9, 10, 2, 1);
        break;
    case Plants:
        tuft(c, ox, 12, 7);
        tuft(c, ox, 17, 8);
        flower(c, ox, 13, 6, pal::white, pal::gold[2]);
        flower(c, ox, 18, 7, pal::rgb(0xff8ab4), pal::white);
        flower(c, ox, 16, 10, pal::gold[3], pal::fire[1]);
        break;
    case Deposit:
        // Bare earth around a cluster of crystals.
        for (int y = 3; y < 14; ++y)
            for (int x = 5; x < 27; ++x) {
                // An ellipse around the tile's centre with its rim roughened by noise. Leaving the
                // noise out, (21, 8) gives 0.30 and is bare soil, while (24, 8) gives 0.72 and
                // falls in the checkered band that blends earth into grass.
                const double du = (x - 15.5) / 10.0, dv = (y - 8.0) / 5.0;
                const double d = du * du + dv * dv + (noise(x, y, 21) - 128) / 600.0;
                if (d < 0.55)
                    stamp(c, ox, x, y, d < 0.3 ? pal::soil[1] : pal::soil[2]);
                else if (d < 0.8)
                    stamp(c, ox, x, y, (x + y) % 2 ? pal::soil[2] : pal::grass[1]);
            }
        shard(c, ox, 11, 8, 3);
        shard(c, ox, 15, 10, 5);
        shard(c, ox, 19, 8, 4);
        shard(c, ox, 22, 10, 2);
        shard(c, ox, 9, 11, 2);
        stamp(c, ox, 16, 3, pal::white);
        break;
    }
}

void groundFace(Canvas& c, int ox, Ground kind)
{
    // Columns 0 and 31 hold no pixel of the diamond, so diamondBottom would return -1 there. The
    // deepest column ends at row 15 + 10 = 25, the last row of the strip.
    for (int col = 1; col <= 30; ++col) {
        const bool right = col >= 16;
        const int top = iso::diamondBottom(col);
        for (int d = 1; d <= 10; ++d) {
            const int y = top + d;
            const int n = noise(col, d, 31);
            sf::Color col0;
            if (d == 1)
                col0 = pal::grass[1];
            else if (d == 2)
                col0 = n < 150 ? pal::grass[0] : pal::soil[2];
            else {
                // Earth darkens downward, in dithered bands.
                const int depth = (d - 3) * 16 / 8 + (right ? 4 : 0);
                // The right face starts 4 deeper, so it darkens sooner. Where bayer gives 0, tone
                // 1 begins at d = 6 on the left (depth 6) and at d = 4 on the right (2 + 4). Tone
                // stays at 2 or less, which keeps tone + 1 inside the ramp.
                int tone = 2;
                if (depth > 5 + bayer(col, y) / 4)
                    tone = 1;
                if (depth > 12 + bayer(col, y) / 4)
                    tone = 0;
                col0 = pal::soil[tone];
                if (n < 26)
                    col0 = pal::stone[right ? 0 : 1];
                else if (n < 40)
                    col0 = pal::soil[tone + 1];
                if (d == 3 && noise(col, 0, 32) < 90)
                    col0 = pal::grass[0]; // roots of the turf
                if (kind == Deposit && d > 4 && noise(col, d, 33) < 30)
                    col0 = pal::crystal[right ? 1 : 2];
            }
            // The two turf rows take no part in the depth shading, so the right side is darkened
            // here instead.
            if (right && d <= 2)
                col0 = mix(col0, pal::ink, 50);
            c.set(ox + col, y, col0);
        }
    }
}

void groundTile(Canvas& c, int ox, Ground kind)
{
    // The face starts one row below the diamond and the top stays inside it, so neither overwrites
    // the other.
    groundFace(c, ox, kind);
    groundTop(c, ox, kind);
}

bool diamondEdge(int x, int y)
{
    return iso::inDiamond(x, y) && (!iso::inDiamond(x - 1, y) || !iso::inDiamond(x + 1, y) ||
                                    !iso::inDiamond(x, y - 1) || !iso::inDiamond(x, y + 1));
}

void hoverMarker(Canvas& c, int ox)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!iso::inDiamond(x, y))
                continue;
            // The rim moves in two columns per row, so the fainter band is looked up two columns
            // away: in row 3 the rim's left end is x 9 and 10, and the band is 11 and 12.
            if (diamondEdge(x, y))
                c.set(ox + x, y, withAlpha(pal::white, 220));
            else if (diamondEdge(x - 2, y) || diamondEdge(x + 2, y))
                c.set(ox + x, y, withAlpha(pal::white, 70));
            else
                c.set(ox + x, y, withAlpha(pal::white, 34));
        }
}

void selectionFrame(Canvas& c, int ox)
{
    // The frame is one pixel larger than the diamond on every side.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 34; ++x) {
            const int dx = x - 1, dy = y - 1;
            if (iso::inDiamond(dx, dy)) {
                if (diamondEdge(dx, dy))
                    c.set(ox + x, y, withAlpha(pal::gold[2], 150));
                continue;
            }
            // Outside the diamond, a pixel with any of its eight neighbours inside becomes the
            // outline.
            bool near = false;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    near = near || iso::inDiamond(dx + i, dy + j);
            if (near)
                c.set(ox + x, y, pal::gold[3]);
        }
    // Bright corners.
    const int corners[4][2] = {{16, 0}, {17, 0}, {16, 17}, {17, 17}};
    for (auto& p : corners)
        c.set(ox + p[0], p[1], pal::white);
    // The diamond fills columns 1 to 30 of its cell, which puts the gold outline at x 1 and 32
    // here. These ticks stand one column further out, at the picture's edges.
    for (int j = 7; j <= 10; ++j) {
        c.set(ox + 0, j, pal::white);
        c.set(ox + 33, j, pal::white);
    }
}

// A turret's reach: every tile it can fire at gets this diamond, drawn white
// and tinted with the turret's colour by the game, so one picture serves all
// kinds. A clear rim and a faint floor, so the ground still shows through;
// inside the rim a dark line, which reads on the grass whatever the turret's
// colour and whatever colours the player tells apart.
Canvas reachMarker()
{
    Canvas c(32, 16);
    auto edge = [](int x, int y) { return iso::inDiamond(x, y) && diamondEdge(x, y); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!iso::inDiamond(x, y))
                continue;
            if (edge(x, y))
                c.set(x, y, pal::white);
            else if (edge(x - 1, y) || edge(x + 1, y) || edge(x, y - 1) || edge(x, y + 1))
                c.set(x, y, pal::ink);
            else
                c.set(x, y, withAlpha(pal::white, 50));
        }
    return c;
}

// Water --------------------------------------------------------------------

sf::Color waterSurface(int x, int y)
{
    const int u = axisU(x, y), v = axisV(x, y);
    const int pu = (u + 31) % 32, pv = (v + 31) % 32; // the pixel to the left
    if (noise(u, v, 41) < 4)
        return pal::foam;
    // Crests trail to the right: a value under 13 lights its own pixel and the next two, one from
    // 13 to 19 only the next two.
    if (noise(u, v, 42) < 13 || noise(pu, pv, 42) < 20 || noise((pu + 31) % 32, (pv + 31) % 32, 42) < 20)
        return pal::water[3];
    if (noise(u, v, 43) < 24 || noise(pu, pv, 43) < 24)
        return pal::water[1];
    return pal::water[2];
}

// Tone of a falling-water column (0..3), shared by the lip and the falls so the streaks run on.
int streak(int column)
{
    const int n = noise(column & 15, 0, 51);
    return n < 70 ? 1 : (n < 200 ? 2 : 3);
}

// v counts rows from iso::fallTop, and the pattern repeats every iso::fallStep rows. Within a
// repeat a bright run comes first, then a single darker pixel three rows after its end: a left
// column of tone 2 and length 5 has tone 3 at along 0 to 4 and tone 1 at along 8. The right side
// is one tone darker throughout, so foam shows only on the left.
sf::Color fallColour(int column, int v, bool right)
{
    int tone = streak(column);
    const int phase = noise(column & 15, 1, 52) % iso::fallStep;
    const int length = 3 + noise(column & 15, 2, 53) % 6;
    const int along = ((v - phase) % iso::fallStep + iso::fallStep) % iso::fallStep;
    if (along < length)
        tone = (tone >= 3 && along < 2) ? 4 : tone + 1;
    else if (along == length + 3 && tone > 1)
        tone -= 1;
    if (right)
        tone -= 1;
    if (tone >= 4)
        return pal::foam;
    return pal::water[tone < 0 ? 0 : tone];
}

void waterTile(Canvas& c)
{
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 32; ++x)
            if (iso::inDiamond(x, y - iso::waterDrop))
                c.set(x, y, waterSurface(x, y - iso::waterDrop));
    // The lip where the water pours over the edge.
    for (int col = 0; col < 32; ++col) {
        const bool right = col >= 16;
        // The outermost columns have no diamond above them and borrow the bottom row of their
        // neighbours.
        const int inner = col == 0 ? 1 : (col == 31 ? 30 : col);
        const int first = iso::diamondBottom(inner) + iso::waterDrop + 1;
        for (int y = first; y <= iso::lipBottom(col); ++y) {
            const int d = y - first;
            sf::Color colr;
            if (d == 0)
                colr = right ? pal::water[3] : pal::foam;
            else if (d == 1)
                colr = right ? pal::water[2] : pal::water[3];
            else
                colr = fallColour(col, y - iso::fallTop, right);
            c.set(col, y, colr);
        }
    }
}

void fallPiece(Canvas& c, int ox, bool right)
{
    for (int col = 0; col < 16; ++col) {
        const int tileColumn = right ? 16 + col : col;
        // Carries on in the row after the lip's last, counted from iso::fallTop as the lip does,
        // so the streaks join. The lip ends at row 18 in column 0 and 25 in column 15, so the left
        // piece's top slopes down by 7 rows, and the right one mirrors it.
        const int start = iso::lipBottom(tileColumn) + 1 - iso::fallTop;
        for (int y = start; y < 43; ++y)
            c.set(ox + col, y, fallColour(tileColumn, y, right));
    }
}

} // namespace

void drawTerrain(ArtSet& art)
{
    // Five cells of 32, the hover marker at 160 and the 34 wide selection frame at 192 make up the
    // 226 columns. Looks.cpp repaints only the first 160, so the markers have to stay behind the
    // ground cells.
    Canvas tile(226, 26);
    const Ground kinds[] = {Plain, Grass, Rocks, Plants, Deposit};
    for (int i = 0; i < 5; ++i)
        groundTile(tile, 32 * i, kinds[i]);
    hoverMarker(tile, 160);
    selectionFrame(tile, 192);
    art.push_back({"textures/tile.png", tile});
    art.push_back({"textures/reach.png", reachMarker()});

    Canvas water(64, 43);
    waterTile(water);
    fallPiece(water, 32, false);
    fallPiece(water, 48, true);
    art.push_back({"textures/water.png", water});
}
