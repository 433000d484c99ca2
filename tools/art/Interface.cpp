#include "Art.h"
#include "Palette.h"
#include "hud/HudLayout.h"

// The pointer, the counters' icons, the game-speed button, the information panel, the build bar and
// the veil laid over the screen behind menus.

namespace {

Canvas cursor()
{
    // Drawn at half size and doubled, so its pixels match the play field's.
    Canvas c(12, 12);
    c.grid(0, 0,
           {
               "k...........",
               "kk..........",
               "kwk.........",
               "kwwk........",
               "kwwwk.......",
               "kwwwwk......",
               "kwwwwbk.....",
               "kwwwbbbk....",
               "kwwbkkkkk...",
               "kwbk........",
               "kbk.........",
               "kk..........",
           },
           {{'k', pal::ink}, {'w', pal::white}, {'b', pal::ice[2]}});
    return c.scaled(2);
}

Canvas gem()
{
    Canvas c(11, 11);
    Canvas g(11, 11);
    g.grid(1, 2,
           {
               "..3321...",
               ".3w33211.",
               "333322211",
               ".2322110.",
               "..22110..",
               "...210...",
               "....0....",
           },
           {{'0', pal::crystal[0]}, {'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]},
            {'w', pal::white}});
    g.outline(pal::ink);
    c.paste(g, 0, 0);
    return c;
}

Canvas heart()
{
    Canvas c(11, 10);
    c.grid(1, 1,
           {
               ".22...21.",
               "2w32.2221",
               "232222221",
               "222222211",
               ".2222211.",
               "..22210..",
               "...210...",
               "....0....",
           },
           {{'0', pal::red[0]}, {'1', pal::red[1]}, {'2', pal::red[2]}, {'3', pal::red[3]}, {'w', pal::white}});
    c.outline(pal::ink);
    return c;
}

// The options button: a stone cog of eight teeth around a hole, lit from the
// upper left; lit, for when the pointer is on it, one tone paler with a gold rim.
Canvas gearCell(bool lit)
{
    Canvas c(16, 16);
    c.grid(1, 1,
           {
               "......33......",
               "......33......",
               "..33.3322.22..",
               "..3333222222..",
               "...33222222...",
               "..3322..2222..",
               "33322....12111",
               "33222....11111",
               "..2222..1111..",
               "...22211111...",
               "..2222211111..",
               "..22.2111.11..",
               "......11......",
               "......11......",
           },
           lit ? std::map<char, sf::Color>{{'1', pal::stone[2]}, {'2', pal::stone[3]}, {'3', pal::white}}
               : std::map<char, sf::Color>{{'1', pal::stone[1]}, {'2', pal::stone[2]}, {'3', pal::stone[3]}});
    c.outline(lit ? pal::gold[2] : pal::ink);
    return c;
}

// The gear and the lit gear side by side, 16x16 each.
Canvas gear()
{
    Canvas c(32, 16);
    c.paste(gearCell(false), 0, 0);
    c.paste(gearCell(true), 16, 0);
    return c;
}

// A framed panel: ink border, bevel lit from the top left, gold studs at the corners.
void panel(Canvas& c, int x, int y, int w, int h)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const bool border = i == 0 || j == 0 || i == w - 1 || j == h - 1;
            const bool bevelLight = !border && (i == 1 || j == 1);
            const bool bevelDark = !border && (i == w - 2 || j == h - 2);
            sf::Color col = withAlpha(pal::panel[1], 240);
            if (border)
                col = pal::ink;
            else if (bevelLight)
                col = pal::panel[3];
            else if (bevelDark)
                col = pal::panel[0];
            else if ((i + j) % 2 == 0 && j > h / 2 + 2 && bayer(i, j) < (j - h / 2) * 2)
                col = withAlpha(mix(pal::panel[1], pal::panel[0], 100), 240);
            c.set(x + i, y + j, col);
        }
    const int studs[4][2] = {{x + 1, y + 1}, {x + w - 3, y + 1}, {x + 1, y + h - 3}, {x + w - 3, y + h - 3}};
    for (auto& s : studs) {
        c.set(s[0], s[1], pal::gold[3]);
        c.set(s[0] + 1, s[1], pal::gold[2]);
        c.set(s[0], s[1] + 1, pal::gold[2]);
        c.set(s[0] + 1, s[1] + 1, pal::gold[1]);
    }
}

// A sunken well inside a panel.
void well(Canvas& c, int x, int y, int w, int h)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            sf::Color col = withAlpha(pal::panel[0], 235);
            if (j == 0 || i == 0)
                col = pal::ink;
            else if (j == h - 1 || i == w - 1)
                col = pal::panel[2];
            c.set(x + i, y + j, col);
        }
}

Canvas infoPanel()
{
    // The icon sits in the well on the left; the four text lines start 32 pixels in.
    Canvas c(144, 32);
    panel(c, 0, 0, 144, 32);
    well(c, 3, 3, 26, 26);
    for (int j = 4; j < 28; ++j)
        c.set(30, j, j % 2 ? pal::panel[0] : pal::panel[2]);
    return c;
}

const int slotW = BuildBarLayout::wellWidth, slotH = BuildBarLayout::wellHeight;

// As wide as a build bar of `slots` buttons (the game's own count by
// default): a well for each of them.
Canvas buildBar(int slots = BuildBarLayout::slots)
{
    using Bar = BuildBarLayout;
    const int width = Bar::pictureWidthFor(slots);
    Canvas c(width, Bar::pictureHeight);
    panel(c, 0, 0, width, Bar::pictureHeight);
    for (int slot = 1; slot <= slots; ++slot)
        well(c, Bar::wellInset + Bar::slotLeft(slot), Bar::wellInset, slotW, slotH);
    // The price strip: a crystal, then the price of the option under the pointer.
    well(c, 12, 31, 48, 11);
    c.grid(15, 33, {".32.", "3221", ".21.", "..1."},
           {{'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]}});
    return c;
}

// The pieces of a bar of more buttons than the game's own, cut from a bar of
// one more: its left part up to the right edge of the game's last well, one
// more well with the gap before it, and the frame on the right. The bar's
// picture lets the island show through, so the pieces lie side by side
// instead of over each other.
Canvas buildBarPiece(int left, int width)
{
    using Bar = BuildBarLayout;
    const Canvas wider = buildBar(Bar::slots + 1);
    Canvas c(width, Bar::pictureHeight);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < c.height(); ++y) c.set(x, y, wider.get(left + x, y));
    return c;
}

// The sell bar: the build bar's frame around its first slot and its price strip only.
Canvas sellBar()
{
    Canvas c(64, 46);
    panel(c, 0, 0, 64, 46);
    well(c, 4, 4, slotW, slotH);
    well(c, 12, 31, 48, 11);
    c.grid(15, 33, {".32.", "3221", ".21.", "..1."},
           {{'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]}});
    // Gold coins stacked in the slot, under its label.
    for (int k = 0; k < 3; ++k) {
        const int y = 22 - 2 * k;
        c.fillRect(12 + 2 * k, y, 8, 2, pal::gold[2]);
        c.fillRect(12 + 2 * k, y, 8, 1, pal::gold[3]);
        c.set(11 + 2 * k, y, pal::gold[0]);
        c.set(20 + 2 * k, y, pal::gold[0]);
        c.fillRect(12 + 2 * k, y + 2, 8, 1, pal::gold[0]);
    }
    return c;
}

// The upgrade bar: the sell bar's first slot with its coins, a second slot for
// "Upgrade", and a price strip under each (the refund, the upgrade's price);
// then the targeting button's slot, a little more than a pitch on, without a
// strip (the game writes the turret's rule over its icon), and the frame 8
// pixels past it.
Canvas upgradeBar()
{
    using Bar = BuildBarLayout;
    const int width = Bar::targetingWellLeft + slotW + Bar::frameAfterLastWell;
    Canvas c(width, 46);
    panel(c, 0, 0, width, 46);
    well(c, Bar::targetingWellLeft, Bar::wellInset, slotW, slotH);
    for (const int x : {4, 34}) {
        well(c, x, 4, slotW, slotH);
        well(c, x, 31, slotW, 11);
        c.grid(x + 2, 33, {".32.", "3221", ".21.", "..1."},
               {{'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]}});
    }
    for (int k = 0; k < 3; ++k) {
        const int y = 22 - 2 * k;
        c.fillRect(12 + 2 * k, y, 8, 2, pal::gold[2]);
        c.fillRect(12 + 2 * k, y, 8, 1, pal::gold[3]);
        c.set(11 + 2 * k, y, pal::gold[0]);
        c.set(20 + 2 * k, y, pal::gold[0]);
        c.fillRect(12 + 2 * k, y + 2, 8, 1, pal::gold[0]);
    }
    return c;
}

// The path bar, the upgrade bar of a turret at level III: "Sell" with its
// coins, the first path, the targeting button's well where the upgrade bar has
// it, and the second path a pitch after it; a price strip under "Sell" and
// under each path.
Canvas pathBar()
{
    using Bar = BuildBarLayout;
    const int width = Bar::pathBarPictureWidth;
    Canvas c(width, Bar::pictureHeight);
    panel(c, 0, 0, width, Bar::pictureHeight);
    well(c, Bar::targetingWellLeft, Bar::wellInset, slotW, slotH);
    for (const int x : {Bar::wellInset, Bar::pathWellLefts[0], Bar::pathWellLefts[1]}) {
        well(c, x, Bar::wellInset, slotW, slotH);
        well(c, x, 31, slotW, 11);
        c.grid(x + 2, 33, {".32.", "3221", ".21.", "..1."},
               {{'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]}});
    }
    for (int k = 0; k < 3; ++k) {
        const int y = 22 - 2 * k;
        c.fillRect(12 + 2 * k, y, 8, 2, pal::gold[2]);
        c.fillRect(12 + 2 * k, y, 8, 1, pal::gold[3]);
        c.set(11 + 2 * k, y, pal::gold[0]);
        c.set(20 + 2 * k, y, pal::gold[0]);
        c.fillRect(12 + 2 * k, y + 2, 8, 1, pal::gold[0]);
    }
    return c;
}

// The targeting rules' icons, drawn in the upgrade bar's third slot, 12 by 10
// as the upgrade's arrow: Nearest a red ring with its middle (the sight),
// First a gold flag on its pole (the one ahead), Strongest a full heart, Weakest
// a small cracked one.
Canvas targetingIcon(const std::vector<std::string>& rows, const std::map<char, sf::Color>& colours)
{
    Canvas c(12, 10);
    Canvas g(12, 10);
    g.grid(1, 1, rows, colours);
    g.outline(pal::ink);
    c.paste(g, 0, 0);
    return c;
}

void drawTargetingIcons(ArtSet& art)
{
    const std::map<char, sf::Color> reds = {{'1', pal::red[1]}, {'2', pal::red[2]}, {'3', pal::red[3]}, {'w', pal::white}};
    art.push_back({"textures/targeting_nearest.png", targetingIcon({
                                                                       "...2222...",
                                                                       "..2....2..",
                                                                       ".2......2.",
                                                                       ".2..ww..2.",
                                                                       ".2..ww..2.",
                                                                       ".2......2.",
                                                                       "..2....2..",
                                                                       "...2222...",
                                                                   },
                                                                   reds)});
    art.push_back({"textures/targeting_first.png",
                   targetingIcon({
                                     ".w3332....",
                                     ".w33322...",
                                     ".w332221..",
                                     ".w3222....",
                                     ".w21......",
                                     ".w........",
                                     ".w........",
                                     "www.......",
                                 },
                                 {{'1', pal::gold[1]}, {'2', pal::gold[2]}, {'3', pal::gold[3]}, {'w', pal::wood[3]}})});
    art.push_back({"textures/targeting_strongest.png", targetingIcon({
                                                                         ".22..22...",
                                                                         "2w32222...",
                                                                         "2322222...",
                                                                         "2222221...",
                                                                         ".22221....",
                                                                         "..221.....",
                                                                         "...1......",
                                                                         "..........",
                                                                     },
                                                                     reds)});
    art.push_back({"textures/targeting_weakest.png", targetingIcon({
                                                                       "..........",
                                                                       "..........",
                                                                       "..2.2.....",
                                                                       ".23.w2....",
                                                                       ".2.w21....",
                                                                       "..2w1.....",
                                                                       "...1......",
                                                                       "..........",
                                                                   },
                                                                   reds)});
}

// The upgrade's icon, drawn in the upgrade bar's second slot: a gold arrow
// pointing up, lit from the upper left.
Canvas upgradeIcon()
{
    Canvas c(12, 10);
    Canvas g(12, 10);
    g.grid(1, 1,
           {
               "....33....",
               "...3322...",
               "..332221..",
               ".33222211.",
               "...3221...",
               "...3221...",
               "...3221...",
               "...2211...",
           },
           {{'1', pal::gold[1]}, {'2', pal::gold[2]}, {'3', pal::gold[3]}});
    g.outline(pal::ink);
    c.paste(g, 0, 0);
    return c;
}

Canvas selectedSlot()
{
    Canvas c(slotW, slotH);
    for (int j = 0; j < slotH; ++j)
        for (int i = 0; i < slotW; ++i) {
            const bool edge = i == 0 || j == 0 || i == slotW - 1 || j == slotH - 1;
            const bool inner = i == 1 || j == 1 || i == slotW - 2 || j == slotH - 2;
            if (edge)
                c.set(i, j, pal::gold[3]);
            else if (inner)
                c.set(i, j, withAlpha(pal::gold[2], 120));
            else
                c.set(i, j, withAlpha(pal::gold[3], 28));
        }
    for (int k = 0; k < 3; ++k) {
        c.set(k, 0, pal::white);
        c.set(0, k, pal::white);
        c.set(slotW - 1 - k, slotH - 1, pal::white);
        c.set(slotW - 1, slotH - 1 - k, pal::white);
    }
    return c;
}

Canvas disabledSlot()
{
    Canvas c(slotW, slotH);
    c.fillRect(1, 1, slotW - 2, slotH - 2, withAlpha(pal::panel[0], 170));
    // A red cross from corner to corner, with a dark edge.
    for (int i = 0; i < 17; ++i) {
        const int x0 = 5 + i, y = 4 + i;
        const int x1 = slotW - 6 - i;
        for (int k = 0; k < 2; ++k) {
            c.set(x0 + k, y, pal::red[2]);
            c.set(x1 - k, y, pal::red[2]);
        }
        c.set(x0 + 2, y, pal::red[0]);
        c.set(x1 - 2, y, pal::red[0]);
    }
    return c;
}

// The records button: a gold cup on a small panel, and beside it the same
// button lit, with a gold frame, for when the pointer is on it.
Canvas trophyCup()
{
    Canvas cup(14, 14);
    cup.grid(1, 1,
             {
                 ".3322222211.",
                 "23w222222111",
                 "2.32222221.1",
                 "2.32222211.1",
                 "223222221111",
                 "...322211...",
                 "....3211....",
                 ".....21.....",
                 ".....21.....",
                 "....3221....",
                 "...322221...",
                 "...111100...",
             },
             {{'0', pal::gold[0]}, {'1', pal::gold[1]}, {'2', pal::gold[2]}, {'3', pal::gold[3]}, {'w', pal::white}});
    cup.outline(pal::ink);
    return cup;
}

// A corner button's picture: the icon on a small panel, and beside it the
// same button lit with a gold frame.
Canvas cornerButtonPair(const Canvas& icon)
{
    const int size = 20;
    Canvas c(2 * size, size);
    panel(c, 0, 0, size, size);
    c.paste(icon, 3, 3);
    panel(c, size, 0, size, size);
    for (int k = 0; k < size; ++k) {
        const bool inner = k > 0 && k < size - 1;
        c.set(size + k, 0, pal::gold[3]);
        c.set(size + k, size - 1, pal::gold[3]);
        c.set(size, k, pal::gold[3]);
        c.set(2 * size - 1, k, pal::gold[3]);
        if (!inner) continue;
        c.set(size + k, 1, pal::gold[2]);
        c.set(size + k, size - 2, pal::gold[1]);
        c.set(size + 1, k, pal::gold[2]);
        c.set(2 * size - 2, k, pal::gold[1]);
    }
    c.paste(icon, size + 3, 3);
    return c;
}

Canvas trophy() { return cornerButtonPair(trophyCup()); }

// The almanac's button: a red book with a gold emblem, lit as the trophy's.
Canvas almanacBook()
{
    Canvas book(14, 14);
    book.grid(1, 1,
              {
                  "s33333333321",
                  "s32222222211",
                  "s32GggggG211",
                  "s32g2222g211",
                  "s32g2GG2g211",
                  "s32g2222g211",
                  "s32GggggG211",
                  "s32222222211",
                  "s32222222211",
                  "s21111111111",
                  "spppppppppq.",
                  "sqqqqqqqqq..",
              },
              {{'s', pal::red[0]}, {'1', pal::red[1]}, {'2', pal::red[2]}, {'3', pal::red[3]},
               {'g', pal::gold[2]}, {'G', pal::gold[3]}, {'p', pal::foam}, {'q', pal::stone[2]}});
    book.outline(pal::ink);
    return book;
}

Canvas almanacButton() { return cornerButtonPair(almanacBook()); }

// The game-speed button, 20x11: a small panel with "x1", "x2" or "x3" in
// pixel letters, the faster speeds in warmer gold.
const int speedW = 20, speedH = 11;

Canvas speedButton(int speed)
{
    Canvas c(speedW, speedH);
    panel(c, 0, 0, speedW, speedH);
    const std::vector<std::string> times = {"k.k", ".k.", "k.k"};
    const std::vector<std::vector<std::string>> digits = {
        {".k.", "kk.", ".k.", ".k.", "kkk"},
        {"kk.", "..k", ".k.", "k..", "kkk"},
        {"kk.", "..k", ".k.", "..k", "kk."},
    };
    const sf::Color ink = speed == 1 ? pal::white : pal::gold[3 - (speed - 2)];
    // A dark shadow one pixel below and right, then the letters.
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass == 0 ? 1 : 0;
        const sf::Color col = pass == 0 ? pal::panel[0] : ink;
        c.grid(6 + d, 4 + d, times, {{'k', col}});
        c.grid(11 + d, 3 + d, digits[speed - 1], {{'k', col}});
    }
    return c;
}

// Laid over the button while the pointer is on it: a gold frame with white corners.
Canvas speedButtonHovered()
{
    Canvas c(speedW, speedH);
    for (int j = 0; j < speedH; ++j)
        for (int i = 0; i < speedW; ++i) {
            const bool edge = i == 0 || j == 0 || i == speedW - 1 || j == speedH - 1;
            if (edge)
                c.set(i, j, pal::gold[3]);
            else
                c.set(i, j, withAlpha(pal::gold[3], 36));
        }
    for (int k = 0; k < 2; ++k) {
        c.set(k, 0, pal::white);
        c.set(0, k, pal::white);
        c.set(speedW - 1 - k, speedH - 1, pal::white);
        c.set(speedW - 1, speedH - 1 - k, pal::white);
    }
    return c;
}

Canvas speedButtons()
{
    Canvas c(3 * speedW, speedH);
    for (int speed = 1; speed <= 3; ++speed)
        c.paste(speedButton(speed), (speed - 1) * speedW, 0);
    return c;
}

// The button that calls the next wave at once, 20x11 like the speed button:
// "skip to the next" (two arrowheads and a bar) in white on the same small
// panel, and beside it the same button lit, framed in gold as the hovered
// speed button is, for when the pointer is on it.
Canvas nextWaveButton(bool lit)
{
    Canvas c(speedW, speedH);
    panel(c, 0, 0, speedW, speedH);
    const std::vector<std::string> glyph = {
        "k..k..k",
        "kk.kk.k",
        "kkkkkkk",
        "kk.kk.k",
        "k..k..k",
    };
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass == 0 ? 1 : 0;
        const sf::Color col = pass == 0 ? pal::panel[0] : (lit ? pal::gold[3] : pal::white);
        c.grid(6 + d, 3 + d, glyph, {{'k', col}});
    }
    if (lit)
        c.paste(speedButtonHovered(), 0, 0);
    return c;
}

Canvas nextWaveButtons()
{
    Canvas c(2 * speedW, speedH);
    c.paste(nextWaveButton(false), 0, 0);
    c.paste(nextWaveButton(true), speedW, 0);
    return c;
}

// The marks of the four elements, 7x7: drawn over a monster under an element's
// effect, and beside the crystal count as the game's element.
Canvas elementMark(const std::vector<std::string>& rows, const pal::Ramp& ramp)
{
    Canvas c(7, 7);
    c.grid(1, 1, rows, {{'1', ramp[1]}, {'2', ramp[2]}, {'3', ramp[3]}, {'w', pal::white}});
    c.outline(pal::ink);
    return c;
}

void drawElementMarks(ArtSet& art)
{
    // Water: a snowflake, for the freeze.
    art.push_back({"textures/element_water.png",
                   elementMark({"2.3.2", ".232.", "33w33", ".232.", "2.3.2"}, pal::ice)});
    // Fire: a flame, for the explosion.
    art.push_back({"textures/element_fire.png",
                   elementMark({"..2..", ".23..", ".232.", "23w32", ".121."}, pal::fire)});
    // Ground: a drop of poison.
    art.push_back({"textures/element_ground.png",
                   elementMark({"..2..", ".232.", "2w332", "23321", ".121."}, pal::poison)});
    // Air: a gust of wind, for the push.
    art.push_back({"textures/element_air.png",
                   elementMark({"3333.", "....2", ".332.", "2....", ".2222"}, pal::stone)});
}

// The marks of the element a monster belongs to, 7x7, drawn beside its feet:
// one flat colour each, a silhouette in a dark outline so that it reads on the
// grass. Their colours stay apart from each other and from the grass for the
// common colour-vision deficiencies too (docs/accessibility.md).
Canvas belongingMark(const std::vector<std::string>& rows, sf::Color colour)
{
    Canvas c(7, 7);
    c.grid(1, 1, rows, {{'1', colour}});
    c.outline(pal::ink);
    return c;
}

void drawBelongingMarks(ArtSet& art)
{
    // Fire: a flame of three tongues.
    art.push_back({"textures/mark_fire.png",
                   belongingMark({"1.1.1", "11.11", "11111", "11111", ".111."}, sf::Color(255, 240, 60))});
    // Water: a drop.
    art.push_back({"textures/mark_water.png",
                   belongingMark({"..1..", "..1..", ".111.", "11111", ".111."}, sf::Color(80, 20, 200))});
    // Ground: a leaf on its stalk.
    art.push_back({"textures/mark_ground.png",
                   belongingMark({"..111", ".1111", "11111", ".111.", "1...."}, sf::Color(60, 20, 10))});
    // Air: a swirl of wind.
    art.push_back({"textures/mark_air.png",
                   belongingMark({"1111.", "....1", ".11.1", "1..1.", ".11.."}, sf::Color(220, 255, 255))});
}

// Where one of the player's buildings was knocked down: a heap of broken
// stones with a splinter of wood, and over it a red warning sign with a white
// "!", 16x20, its heap's foot on the tile's diamond centre. The game shows it
// for a few seconds where the turret or the mine stood.
Canvas buildingLostMark()
{
    Canvas c(16, 20);
    // The sign: a red diamond on a short post.
    c.grid(4, 0, {
        "...33...",
        "..3223..",
        ".32ww23.",
        "322ww223",
        "222ww222",
        ".222222.",
        "..2ww2..",
        "...22...",
        "...pp...",
    }, {{'3', pal::red[3]}, {'2', pal::red[2]}, {'w', pal::white}, {'p', pal::wood[1]}});
    // The heap: stones lit from the upper left, a plank's splinter across it.
    c.grid(1, 10, {
        "......33.1....",
        "....332211....",
        "..3322.w3211..",
        ".332113ww32211",
        "32211332221111",
        "22113222111100",
        ".1100111100...",
    }, {{'3', pal::stone[3]}, {'2', pal::stone[2]}, {'1', pal::stone[1]}, {'0', pal::stone[0]},
        {'w', pal::wood[2]}});
    c.outline(pal::ink);
    return c;
}

} // namespace

void drawInterface(ArtSet& art)
{
    art.push_back({"textures/building_lost.png", buildingLostMark()});
    drawElementMarks(art);
    drawBelongingMarks(art);
    art.push_back({"textures/cursor.png", cursor()});
    art.push_back({"textures/info_hud.png", infoPanel()});
    art.push_back({"textures/build_hud.png", buildBar()});
    using Bar = BuildBarLayout;
    art.push_back({"textures/build_hud_open.png", buildBarPiece(0, Bar::morePieceLeft(Bar::slots + 1))});
    art.push_back({"textures/build_hud_more.png", buildBarPiece(Bar::morePieceLeft(Bar::slots + 1), Bar::slotPitch)});
    art.push_back({"textures/build_hud_end.png",
                   buildBarPiece(Bar::morePieceLeft(Bar::slots + 2), Bar::frameAfterLastWell)});
    art.push_back({"textures/build_hud_selected.png", selectedSlot()});
    art.push_back({"textures/build_hud_disabled.png", disabledSlot()});
    art.push_back({"textures/sell_hud.png", sellBar()});
    art.push_back({"textures/upgrade_hud.png", upgradeBar()});
    art.push_back({"textures/path_hud.png", pathBar()});
    art.push_back({"textures/upgrade_icon.png", upgradeIcon()});
    drawTargetingIcons(art);
    // One white pixel, stretched and tinted into the monsters' health bars.
    Canvas white(1, 1);
    white.set(0, 0, pal::white);
    art.push_back({"textures/pixel.png", white});
    Canvas veil(1, 1);
    veil.set(0, 0, pal::rgb(0x0e0c1a, 96));
    art.push_back({"textures/overlay.png", veil});
    art.push_back({"textures/gem.png", gem()});
    art.push_back({"textures/heart.png", heart()});
    art.push_back({"textures/trophy.png", trophy()});
    art.push_back({"textures/almanac.png", almanacButton()});
    art.push_back({"textures/speed_button.png", speedButtons()});
    art.push_back({"textures/speed_button_hovered.png", speedButtonHovered()});
    art.push_back({"textures/next_wave.png", nextWaveButtons()});
    art.push_back({"textures/gear.png", gear()});
}
