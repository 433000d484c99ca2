#include "Art.h"
#include "Palette.h"

#include "render/AssetManager.h"

// The monsters: slimes and wasps, each in red, green and blue, and the
// expedition's crab, gecko, jelly, gull and giant tortoise, one look each. They
// face the lower left; the game mirrors them when they walk the other way.

namespace {

const pal::Ramp* const monsterColours[3] = {&pal::red, &pal::lime, &pal::blue};

void shadow(Canvas& c, int x, int y, int w, int h)
{
    c.ellipse(x, y, w, h, withAlpha(pal::ink, 90));
}

// A slime: a wobbling drop with its eyes on the left. squash (0..2) flattens it.
Canvas slime(const pal::Ramp& r)
{
    Canvas c(16, 16);
    shadow(c, 1, 13, 14, 3);
    Canvas body(16, 16);
    // Dome from row 4 to 14, 14 wide at the bottom.
    for (int y = 3; y <= 14; ++y)
        for (int x = 1; x <= 14; ++x) {
            const double cx = 7.5, cy = 11.0;
            const double dx = (x + 0.5 - cx - 0.5) / 6.8;
            const double dy = (y + 0.5 - cy) / (y < cy ? 7.6 : 3.6);
            if (dx * dx + dy * dy > 1.0)
                continue;
            // Light from the upper left.
            const double lx = (x - 4.5) / 7.0, ly = (y - 5.5) / 8.0;
            const double shade = lx * lx + ly * ly;
            int tone = 2;
            if (shade > 0.55 + bayer(x, y) / 60.0)
                tone = 1;
            if (y >= 13 || (x >= 12 && y >= 11))
                tone = 1;
            if (y == 14 && x > 2 && x < 13)
                tone = 0;
            body.set(x, y, r[tone]);
        }
    // A little tip on top, leaning back.
    body.set(8, 2, r[2]);
    body.set(9, 2, r[2]);
    body.set(9, 1, r[2]);
    body.outline(pal::ink);
    c.paste(body, 0, 0);
    // Shine.
    c.set(4, 6, pal::white);
    c.set(5, 5, pal::white);
    c.set(4, 7, r[3]);
    c.set(6, 5, r[3]);
    c.set(8, 3, r[3]);
    // Eyes, looking down and to the left.
    const std::map<char, sf::Color> key = {{'k', pal::ink}, {'w', pal::white}};
    c.grid(2, 8, {"wk.wk", "kk.kk"}, key);
    // A small mouth.
    c.set(4, 11, pal::ink);
    c.set(5, 11, r[0]);
    return c;
}

Canvas wasp(const pal::Ramp& r)
{
    Canvas c(22, 19);
    shadow(c, 6, 16, 11, 3);

    Canvas bug(22, 19);
    const sf::Color wing = withAlpha(pal::rgb(0xdff4ff), 200);
    const sf::Color wingEdge = withAlpha(pal::rgb(0xa8d8f0), 230);
    const sf::Color b = pal::ink;
    // Abdomen, striped in the monster's colour, with the stinger at the back.
    const std::map<char, sf::Color> key = {
        {'k', b},           {'1', r[1]},          {'2', r[2]},         {'3', r[3]},
        {'0', r[0]},        {'w', wing},          {'e', wingEdge},     {'s', pal::stone[3]},
        {'y', pal::gold[2]}, {'h', pal::white},    {'d', pal::night},
    };
    bug.grid(0, 0,
             {
                 "..........eee.........",
                 ".........ewwwe..eee...",
                 ".........ewwwwe.ewwe..",
                 "..........ewwwweewwwe.",
                 "...........ewwwewwwe..",
                 "....kkk.....eeeweee...",
                 "...k222k...kkk..kkk...",
                 "..k2hh21kkk212kk232k..",
                 "..k2hk21k12k0k32k0k2k.",
                 "..k22k21k21k0k22k0k2kk",
                 "...k1110k10k0k11k0k1ks",
                 "....kkkk.kkkkkkkkkkk..",
                 ".....k.k..k.k..k......",
                 "....k..k..k..k..k.....",
                 "....k...k..k..........",
             },
             key);
    c.paste(bug, 0, 1);
    return c;
}

// The small heads of the wave preview, 10x10 each (the cell the catalogue
// cuts), facing left like the monsters: the slime's dome with its two eyes,
// the wasp's striped body under its wings.
const int iconSize = monsterIconTexels;

Canvas slimeIcon(const pal::Ramp& r)
{
    Canvas c(iconSize, iconSize);
    c.grid(1, 1,
           {
               ".....2..",
               "....22..",
               "..33221.",
               ".3w22221",
               "3w222221",
               "2wk2wk21",
               "2kk2kk11",
               ".211110.",
           },
           {{'0', r[0]}, {'1', r[1]}, {'2', r[2]}, {'3', r[3]}, {'w', pal::white}, {'k', pal::ink}});
    c.outline(pal::ink);
    return c;
}

Canvas waspIcon(const pal::Ramp& r)
{
    const sf::Color wing = withAlpha(pal::rgb(0xdff4ff), 220);
    const sf::Color wingEdge = pal::rgb(0xa8d8f0);
    Canvas c(iconSize, iconSize);
    c.grid(1, 1,
           {
               "...ee...",
               "..ewwe..",
               "..ewwwe.",
               ".22.eee.",
               "2hh30302",
               "2hk20201",
               ".21.010s",
               "..k..k..",
           },
           {{'0', r[0]}, {'1', r[1]}, {'2', r[2]}, {'3', r[3]}, {'h', pal::white}, {'k', pal::ink}, {'e', wingEdge},
            {'w', wing}, {'s', pal::stone[3]}});
    c.outline(pal::ink);
    return c;
}

// The expedition's own monsters, one look each. Each is drawn as a pixel grid
// (the ramp's tones 0..3, darkest first), ringed with ink, over its shadow.
struct Creature {
    int width, height;
    int shadowX, shadowY, shadowW, shadowH;
    int bodyX, bodyY;
    std::vector<std::string> rows;
    std::map<char, sf::Color> key;
};

Canvas draw(const Creature& creature)
{
    Canvas c(creature.width, creature.height);
    shadow(c, creature.shadowX, creature.shadowY, creature.shadowW, creature.shadowH);
    Canvas body(creature.width, creature.height);
    body.grid(creature.bodyX, creature.bodyY, creature.rows, creature.key);
    body.outline(pal::ink);
    c.paste(body, 0, 0);
    return c;
}

std::map<char, sf::Color> rampKey(const pal::Ramp& r, std::map<char, sf::Color> more)
{
    more['0'] = r[0];
    more['1'] = r[1];
    more['2'] = r[2];
    more['3'] = r[3];
    more['w'] = pal::white;
    more['k'] = pal::ink;
    return more;
}

// A shore crab, 20x16: its red shell low and wide, both claws raised, eyes on stalks.
Canvas crab()
{
    return draw({20, 16, 2, 12, 16, 4, 1, 1,
                 {
                     ".33........22.....",
                     "3..3......2..2....",
                     "32.2......21.1....",
                     ".222......211.....",
                     "..2..w.w...1......",
                     "..2..k.k...1......",
                     "...2332222221.....",
                     "..23332222222211..",
                     ".23322222222221.1.",
                     ".222222222222111..",
                     "..1111111111110...",
                     ".1.1.1.....1.1.1..",
                     "1..1..1...1..1..1.",
                 },
                 rampKey(pal::red, {})});
}

// A gecko, 22x13: long and low, its head to the left, its tail curling up behind.
Canvas gecko()
{
    return draw({22, 13, 2, 10, 18, 3, 1, 2,
                 {
                     "...................2.",
                     "..33...............21",
                     ".3w32...............1",
                     "3wk222...2.....2....1",
                     "22222222322222232221.",
                     ".112222222222222111..",
                     "...k11111111111k.....",
                     "..1.1.......1.1......",
                     ".1...1.....1...1.....",
                 },
                 rampKey(pal::lime, {})});
}

// A jelly, 20x20: a wobbling double dome, two pairs of eyes for the two slimes it holds.
Canvas jelly()
{
    Canvas c(20, 20);
    shadow(c, 1, 16, 18, 4);
    Canvas body(20, 20);
    const pal::Ramp& r = pal::blue;
    for (int y = 2; y <= 18; ++y)
        for (int x = 1; x <= 18; ++x) {
            // Two domes side by side, the left one a little taller.
            const double lx = (x - 6.5) / 5.8, ly = (y - 12.0) / (y < 12 ? 9.5 : 5.5);
            const double rx = (x - 12.5) / 5.8, ry = (y - 12.5) / (y < 12.5 ? 8.5 : 5.0);
            if (lx * lx + ly * ly > 1.0 && rx * rx + ry * ry > 1.0)
                continue;
            const double sx = (x - 5.0) / 9.0, sy = (y - 6.0) / 10.0;
            int tone = 2;
            if (sx * sx + sy * sy > 0.5 + bayer(x, y) / 60.0)
                tone = 1;
            if (y >= 16 || (x >= 16 && y >= 13))
                tone = 1;
            if (y == 17 && x > 3 && x < 16)
                tone = 0;
            body.set(x, y, r[tone]);
        }
    // The seam where it will break in two.
    for (int y = 7; y <= 15; ++y)
        if (y % 2 == 1)
            body.set(10, y, r[1]);
    body.outline(pal::ink);
    c.paste(body, 0, 0);
    c.set(4, 5, pal::white);
    c.set(5, 4, pal::white);
    c.set(4, 6, r[3]);
    c.set(12, 6, r[3]);
    const std::map<char, sf::Color> key = {{'k', pal::ink}, {'w', pal::white}};
    c.grid(2, 9, {"wk.wk", "kk.kk"}, key);
    c.grid(12, 10, {"wk.wk", "kk.kk"}, key);
    c.set(4, 13, pal::ink);
    c.set(14, 13, pal::ink);
    return c;
}

// A gull, 24x20: white with grey wings spread high, in flight over its shadow.
Canvas gull()
{
    return draw({24, 20, 6, 17, 12, 3, 0, 1,
                 {
                     "3.....................3.",
                     "33...................33.",
                     ".32.................321.",
                     ".322...............3211.",
                     "..3222...........32211..",
                     "...32222..www...322110..",
                     "....322222wwww3222110...",
                     "..www.32222ww322210.....",
                     ".wkwww..3wwwwww10.......",
                     "yywwwwwwwwwwwwwww.......",
                     ".y.wwwwwwwwwwwws........",
                     "....sswwwwwwwss.s.......",
                     ".......sssss............",
                     "........y..y............",
                 },
                 rampKey(pal::stone, {{'y', pal::gold[2]}, {'s', pal::stone[2]}})});
}

// The giant tortoise, 32x28: a high domed shell of plates, a heavy head with
// glowing eyes, thick legs. The island's tyrant.
Canvas tortoise()
{
    return draw({32, 28, 1, 22, 30, 6, 0, 1,
                 {
                     "..........gggggggggg............",
                     "........gg3322222233gg..........",
                     ".......g3322g222g2233g..........",
                     "......g322gg2222gg2222g.........",
                     ".....g3222g222222g22222g........",
                     "....g32222g222222g222221g.......",
                     "....g2222gggggggggg22221g.......",
                     "...g2222g22222222g2g22211g......",
                     "...g2222g22222222g22g2211g......",
                     "...g222g222222222g222g211g......",
                     "..g2222g22222222g2222g2111g.....",
                     "..gggggggggggggggggggggggggg....",
                     ".ttt.oooooooooooooooooooooo.....",
                     "ttttts.1.1.1.1.1.1.1.1.1.1......",
                     "twRtts....................tt....",
                     "tttttts.tts.......tts....ttss...",
                     "sttttss.ttts......ttts...ttts...",
                     ".ssss...tttts.....tttts..tttts..",
                     "........sttt.......sttt...sttt..",
                     "........ssss.......ssss...ssss..",
                 },
                 {{'1', pal::grass[1]}, {'2', pal::grass[2]}, {'3', pal::grass[3]}, {'g', pal::gold[1]},
                  {'o', pal::wood[2]}, {'t', pal::stone[2]}, {'s', pal::stone[1]}, {'R', pal::red[2]},
                  {'w', pal::gold[3]}}});
}

// Their small heads for the wave preview, 10x10 each.
Canvas icon(const std::vector<std::string>& rows, const std::map<char, sf::Color>& key)
{
    Canvas c(iconSize, iconSize);
    c.grid(1, 1, rows, key);
    c.outline(pal::ink);
    return c;
}

Canvas crabIcon()
{
    return icon({"3......2", "32....21", ".2w..w1.", ".2k..k1.", "23322221", "22222211", ".111110.", "1.1..1.1"},
                rampKey(pal::red, {}));
}

Canvas geckoIcon()
{
    return icon({"........", ".33.....", "3w32....", "wk222..1", "22222221", ".1122211", "..1..1..", "........"},
                rampKey(pal::lime, {}));
}

Canvas jellyIcon()
{
    return icon({"..3..2..", ".3222221", "3w22w221", "2k22k221", "22122121", "21222221", ".211110.", "........"},
                rampKey(pal::blue, {}));
}

Canvas gullIcon()
{
    return icon({"3......3", "32....21", ".322.210", "..3ww1..", ".wkww...", "yywwww..", "..wwws..", "........"},
                rampKey(pal::stone, {{'y', pal::gold[2]}, {'s', pal::stone[2]}}));
}

Canvas tortoiseIcon()
{
    return icon({"...gggg.", "..g3223g", ".g22g22g", ".ggggggg", "tt.oooo.", "wRt.1.1.", "ttt.ts.t", "........"},
                {{'1', pal::grass[1]}, {'2', pal::grass[2]}, {'3', pal::grass[3]}, {'g', pal::gold[1]},
                 {'o', pal::wood[2]}, {'t', pal::stone[2]}, {'s', pal::stone[1]}, {'R', pal::red[2]},
                 {'w', pal::gold[3]}});
}

} // namespace

void drawCreatures(ArtSet& art)
{
    Canvas slimes(48, 16), wasps(66, 19);
    for (int i = 0; i < 3; ++i) {
        slimes.paste(slime(*monsterColours[i]), 16 * i, 0);
        wasps.paste(wasp(*monsterColours[i]), 22 * i, 0);
    }
    art.push_back({"textures/slime.png", slimes});
    art.push_back({"textures/wasp.png", wasps});
    Canvas slimeIcons(3 * iconSize, iconSize), waspIcons(3 * iconSize, iconSize);
    for (int i = 0; i < 3; ++i) {
        slimeIcons.paste(slimeIcon(*monsterColours[i]), iconSize * i, 0);
        waspIcons.paste(waspIcon(*monsterColours[i]), iconSize * i, 0);
    }
    art.push_back({"textures/icon_slime.png", slimeIcons});
    art.push_back({"textures/icon_wasp.png", waspIcons});
    // The expedition's own monsters: one picture and one head each.
    const struct {
        const char* type;
        Canvas (*picture)();
        Canvas (*head)();
    } expeditionCreatures[] = {
        {"crab", crab, crabIcon},    {"gecko", gecko, geckoIcon},          {"jelly", jelly, jellyIcon},
        {"gull", gull, gullIcon},    {"tortoise", tortoise, tortoiseIcon},
    };
    for (const auto& creature : expeditionCreatures) {
        art.push_back({std::string("textures/") + creature.type + ".png", creature.picture()});
        art.push_back({std::string("textures/icon_") + creature.type + ".png", creature.head()});
    }
}
