#include "Art.h"
#include "Palette.h"

#include "render/Looks.h"

#include <algorithm>
#include <string>
#include <vector>

// The expedition's five looks besides the meadow: each repaints the meadow's
// ground, water, tree, altar and sky-and-sea from ramps of its own, then adds
// what only it has (a palm, glowing cracks, lamps, salt), and has one weather
// mote. Every pixel of the meadow's picture is taken to the ramp it was drawn
// from and to the same step of the look's ramp, its own small difference from
// that step kept, so the shading and the noise stay as they were drawn.

namespace {

struct Material {
    const pal::Ramp* meadow;
    pal::Ramp look;
};

// A look's ramps; where its pictures go and its mote are in its row (render/Looks.h).
struct LookArt {
    IslandLook look;
    std::vector<Material> materials;
};

pal::Ramp ramp(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return {{pal::rgb(a), pal::rgb(b), pal::rgb(c), pal::rgb(d)}};
}

const std::vector<LookArt>& looks()
{
    static const std::vector<LookArt> table = {
        {IslandLook::Sandbar,
         {{&pal::grass, ramp(0x806640, 0xa48656, 0xb89a62, 0xd8c088)},
          {&pal::soil, ramp(0x4a3220, 0x6a4a2c, 0x8a6238, 0xaa7e48)},
          {&pal::stone, ramp(0x7e5c58, 0xba8c7c, 0xe2b6a2, 0xfae2d2)},
          {&pal::leaf, ramp(0x1e4a1a, 0x2c6826, 0x408a34, 0x70b450)},
          {&pal::wood, ramp(0x5a4a3a, 0x8a7660, 0xb8a488, 0xe0d4b8)},
          {&pal::water, ramp(0x060c2c, 0x0a1440, 0x102062, 0x34549a)},
          {&pal::sky, ramp(0x3a6ca8, 0x5c9acc, 0x8ec8e6, 0xd2ecf4)},
          {&pal::sea, ramp(0x12447a, 0x1c6498, 0x2e8cb8, 0x7cc8e0)}}},
        {IslandLook::Marsh,
         {{&pal::grass, ramp(0x344430, 0x4a5e40, 0x627a50, 0x84985e)},
          {&pal::soil, ramp(0x201812, 0x3a2a1e, 0x54402c, 0x745a3c)},
          {&pal::stone, ramp(0x3a4238, 0x566052, 0x78806e, 0xa4a890)},
          {&pal::leaf, ramp(0x3e7030, 0x5a9a3c, 0x84c450, 0xc0e880)},
          {&pal::wood, ramp(0x2a1e16, 0x44301f, 0x5e4630, 0x806446)},
          {&pal::water, ramp(0x080e14, 0x0e1820, 0x182834, 0x3a5262)},
          {&pal::sky, ramp(0x3a4a4a, 0x5a6a62, 0x7e8c7e, 0xaab4a0)},
          {&pal::sea, ramp(0x1a2a2a, 0x26403c, 0x365a52, 0x6a8a7a)}}},
        {IslandLook::Saltcliff,
         {{&pal::grass, ramp(0x48464e, 0x5e5c66, 0x6a6872, 0x88868e)},
          {&pal::soil, ramp(0x4a3026, 0x6a4434, 0x8a5a42, 0xaa7458)},
          {&pal::stone, ramp(0x3a3e4a, 0x585e6e, 0x7a8294, 0xa4acbc)},
          {&pal::leaf, ramp(0x3e7a40, 0x56a052, 0x72bc68, 0xa8e098)},
          {&pal::wood, ramp(0x3a302a, 0x5a4c42, 0x7a6a5c, 0xa08e7c)},
          {&pal::water, ramp(0x081630, 0x0e2248, 0x163464, 0x3a5a8a)},
          {&pal::sky, ramp(0x6a7e98, 0x8ea2b8, 0xb4c4d4, 0xdce6ee)},
          {&pal::sea, ramp(0x142c4a, 0x1e4268, 0x2e5e88, 0x6a92b4)}}},
        {IslandLook::Ashland,
         {{&pal::grass, ramp(0x3a3638, 0x5a5456, 0x7a7274, 0x9a9292)},
          {&pal::soil, ramp(0x2a1612, 0x44201a, 0x642c20, 0x8a3a26)},
          {&pal::stone, ramp(0x222028, 0x34303a, 0x4a4652, 0x66606e)},
          {&pal::leaf, ramp(0x2a1a14, 0x4a2418, 0x8a3a1a, 0xe0702a)},
          {&pal::wood, ramp(0x141012, 0x241c1c, 0x382a26, 0x4e3a32)},
          {&pal::water, ramp(0x101c44, 0x182c6a, 0x24449a, 0x4a6cc8)},
          {&pal::sky, ramp(0x2a1a22, 0x4a2a2e, 0x7a3e36, 0xb8643e)},
          {&pal::sea, ramp(0x141c2a, 0x1e2a3e, 0x2c3c56, 0x4a5e7a)}}},
        {IslandLook::Stormlit,
         {{&pal::grass, ramp(0x4a4440, 0x5e5852, 0x78706a, 0x968e86)},
          {&pal::soil, ramp(0x1a1620, 0x2a2230, 0x3c3044, 0x54465c)},
          {&pal::stone, ramp(0x22263a, 0x323852, 0x4a5270, 0x6a7494)},
          {&pal::leaf, ramp(0x3a7a56, 0x4e9e70, 0x6cc28c, 0xa8e4b8)},
          {&pal::wood, ramp(0x1e1620, 0x302430, 0x463444, 0x5e4a58)},
          {&pal::water, ramp(0x04060e, 0x080c1c, 0x0e1630, 0x24365a)},
          {&pal::sky, ramp(0x0e1020, 0x1a1e36, 0x2a3050, 0x4a5474)},
          {&pal::sea, ramp(0x0a0e1e, 0x121a32, 0x1c2a4a, 0x36507a)}}},
    };
    return table;
}

int distance(sf::Color a, sf::Color b)
{
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

sf::Uint8 channel(int value) { return static_cast<sf::Uint8>(std::clamp(value, 0, 255)); }

// The pixel repainted in the look: the nearest step of the meadow's ramps
// becomes the look's step, the pixel's own difference from it kept. Colours
// of no ramp the look repaints (ink, crystals, gold, fruit) stay.
sf::Color repaint(sf::Color c, const LookArt& look)
{
    if (c.a == 0)
        return c;
    int best = 1 << 30;
    const Material* nearest = nullptr;
    int step = 0;
    for (const Material& material : look.materials)
        for (int i = 0; i < 4; ++i) {
            const int d = distance(c, (*material.meadow)[i]);
            if (d < best) {
                best = d;
                nearest = &material;
                step = i;
            }
        }
    // Far from every ramp the look repaints: a colour of its own.
    constexpr int keptApart = 24 * 24 * 3;
    if (nearest == nullptr || best > keptApart)
        return c;
    const sf::Color from = (*nearest->meadow)[step], to = nearest->look[step];
    return sf::Color(channel(to.r + c.r - from.r), channel(to.g + c.g - from.g), channel(to.b + c.b - from.b), c.a);
}

Canvas repainted(const Canvas& meadow, const LookArt& look)
{
    Canvas out(meadow.width(), meadow.height());
    for (int y = 0; y < meadow.height(); ++y)
        for (int x = 0; x < meadow.width(); ++x)
            out.set(x, y, repaint(meadow.get(x, y), look));
    return out;
}

// The ground strip's cells, 32 pixels apart: plain, grass, rocks, plants, deposit.
constexpr int groundCells = 5;
constexpr int cellWidth = 32;

// Glowing cracks over the ash's plain and grass cells: thin lines of embers.
void cracks(Canvas& strip)
{
    for (int cell = 0; cell < 2; ++cell) {
        const int ox = cell * cellWidth;
        for (int x = 4; x < 28; ++x) {
            const int y = 8 + (noise(x / 3, cell, 91) % 5) - 2 + (x % 7 == 0 ? 1 : 0);
            if (noise(x, cell, 93) < 70 || !iso::inDiamond(x, y))
                continue;
            strip.set(ox + x, y, pal::fire[noise(x, y, 95) < 90 ? 2 : 1]);
            if (noise(x, y, 97) < 40 && iso::inDiamond(x, y + 1))
                strip.set(ox + x, y + 1, pal::fire[0]);
        }
    }
}

// Salt crusts on the salt cliffs' plain cells: white flecks.
void salt(Canvas& strip)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < cellWidth; ++x)
            if (iso::inDiamond(x, y) && noise(x, y, 101) < 10)
                strip.set(x, y, pal::white);
}

// Shells on the sand's plain cells.
void shells(Canvas& strip)
{
    const int spots[][2] = {{9, 6}, {20, 9}, {14, 11}};
    for (auto& s : spots) {
        strip.set(s[0], s[1], pal::rgb(0xfff4ec));
        strip.set(s[0] + 1, s[1], pal::rgb(0xf0c8c0));
    }
}

// A palm for the sand: a thin leaning trunk and fronds, in the tree's own box.
Canvas palm(const LookArt& look)
{
    Canvas c(16, 27);
    Canvas t(16, 27);
    const pal::Ramp& wood = look.materials[4].look;
    const pal::Ramp& leaf = look.materials[3].look;
    for (int y = 8; y <= 24; ++y) {
        const int x = 6 + (24 - y) / 6;
        t.set(x, y, wood[2]);
        t.set(x + 1, y, (y % 3 == 0) ? wood[1] : wood[3]);
    }
    const int top = 9, topY = 7;
    const int fronds[][2] = {{-6, 3}, {-5, -2}, {0, -5}, {5, -2}, {6, 3}, {-3, 5}, {3, 5}};
    for (auto& f : fronds)
        for (int k = 0; k <= 6; ++k) {
            const int x = top + f[0] * k / 6, y = topY + f[1] * k / 6 + (k * k) / 14;
            t.set(x, y, leaf[k < 3 ? 3 : 2]);
            if (t.inside(x, y + 1))
                t.set(x, y + 1, leaf[1]);
        }
    t.set(top - 1, topY + 1, pal::wood[3]);
    t.set(top + 1, topY + 1, pal::wood[3]);
    t.outline(pal::ink);
    // A soft shadow on the ground under the trunk.
    for (int x = 3; x < 13; ++x)
        for (int y = 24; y < 27; ++y)
            if ((x - 8) * (x - 8) / 25.0 + (y - 25) * (y - 25) / 2.5 <= 1)
                c.set(x, y, withAlpha(pal::ink, 80));
    c.paste(t, 0, 0);
    return c;
}

// Two lamps at the altar's front corners, lit: the stormy night's trim.
void lamps(Canvas& altar)
{
    const int posts[][2] = {{4, 40}, {48, 40}};
    for (auto& p : posts) {
        for (int y = p[1] - 9; y <= p[1]; ++y)
            altar.set(p[0], y, pal::darkStone[1]);
        altar.fillRect(p[0] - 1, p[1] - 12, 3, 3, pal::gold[3]);
        altar.set(p[0], p[1] - 11, pal::white);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) + std::abs(dy) == 3 || (std::abs(dx) == 2 && std::abs(dy) == 2))
                    altar.blend(p[0] + dx, p[1] - 11 + dy, withAlpha(pal::gold[2], 90));
    }
}

// The weather's mote: one small picture the game draws many times over.
Canvas mote(const std::string& weather)
{
    if (weather == "weather_rain") {
        Canvas c(2, 7);
        for (int y = 0; y < 7; ++y)
            c.set(y < 3 ? 1 : 0, y, withAlpha(pal::rgb(0xaec8ff), 90 + 20 * y));
        return c;
    }
    if (weather == "weather_mist") {
        Canvas c(24, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 24; ++x) {
                const double nx = (x - 11.5) / 12, ny = (y - 3.5) / 4;
                const double d = nx * nx + ny * ny;
                if (d < 1 && bayer(x, y) < 16 * (1 - d))
                    c.set(x, y, withAlpha(pal::rgb(0xe8eef4), 70));
            }
        return c;
    }
    if (weather == "weather_ash") {
        Canvas c(3, 3);
        c.set(1, 0, pal::rgb(0x8a8488));
        c.set(0, 1, pal::rgb(0x5e5658));
        c.set(1, 1, pal::rgb(0xb8b0b0));
        c.set(2, 1, pal::fire[1]);
        c.set(1, 2, pal::rgb(0x5e5658));
        return c;
    }
    if (weather == "weather_firefly") {
        Canvas c(5, 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                const int d = std::abs(x - 2) + std::abs(y - 2);
                if (d == 0)
                    c.set(x, y, pal::rgb(0xfaffb0));
                else if (d == 1)
                    c.set(x, y, withAlpha(pal::lime[3], 170));
                else if (d == 2)
                    c.set(x, y, withAlpha(pal::lime[2], 60));
            }
        return c;
    }
    // Spray: a white droplet.
    Canvas c(3, 3);
    c.set(1, 0, withAlpha(pal::foam, 150));
    c.set(0, 1, withAlpha(pal::foam, 150));
    c.set(1, 1, pal::white);
    c.set(2, 1, withAlpha(pal::foam, 150));
    c.set(1, 2, withAlpha(pal::foam, 110));
    return c;
}

} // namespace

Canvas inLook(const Canvas& meadow, IslandLook look)
{
    for (const LookArt& art : looks())
        if (art.look == look)
            return repainted(meadow, art);
    return meadow;
}

void drawLooks(ArtSet& art)
{
    const Canvas& ground = find(art, "textures/tile.png");
    const Canvas& water = find(art, "textures/water.png");
    const Canvas& tree = find(art, "textures/tree.png");
    const Canvas& altar = find(art, "textures/main_base.png");
    const Canvas& backdrop = find(art, "textures/bg.png");
    ArtSet made;
    for (const LookArt& look : looks()) {
        const LookKind& row = lookKind(look.look);
        const std::string folder = std::string("textures/") + row.folder + "/";
        // The markers of the hovered and the selected tile keep the meadow's colours.
        Canvas strip = ground;
        const Canvas repaintedStrip = repainted(ground, look);
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < groundCells * cellWidth; ++x)
                strip.set(x, y, repaintedStrip.get(x, y));
        if (look.look == IslandLook::Ashland)
            cracks(strip);
        if (look.look == IslandLook::Saltcliff)
            salt(strip);
        if (look.look == IslandLook::Sandbar)
            shells(strip);
        Canvas altarPicture = repainted(altar, look);
        if (look.look == IslandLook::Stormlit)
            lamps(altarPicture);
        made.push_back({folder + "tile.png", strip});
        made.push_back({folder + "water.png", repainted(water, look)});
        made.push_back({folder + "tree.png", look.look == IslandLook::Sandbar ? palm(look) : repainted(tree, look)});
        made.push_back({folder + "main_base.png", altarPicture});
        made.push_back({folder + "bg.png", repainted(backdrop, look)});
        made.push_back({std::string("textures/") + row.mote + ".png", mote(row.mote)});
    }
    art.insert(art.end(), made.begin(), made.end());
}
