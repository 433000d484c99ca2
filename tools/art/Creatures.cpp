#include "Art.h"
#include "Palette.h"

#include "render/AssetManager.h"

// The monsters: slimes and wasps, each in red, green and blue. They face the
// lower left; the game mirrors them when they walk the other way.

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
}
