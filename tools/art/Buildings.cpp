#include "Art.h"
#include "Palette.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// The player's turrets and mine, the trees and the dark altar.

namespace {

void groundShadow(Canvas& c, int x, int y, int w, int h) { c.ellipse(x, y, w, h, withAlpha(pal::ink, 80)); }

// Shades a pixel of a round body lit from the upper left: 0 dark .. 3 light.
int roundTone(double nx, double ny, int x, int y)
{
    // Negative nx and ny point left and up, so they raise the light. At (-0.5, -0.5) it is 0.9,
    // giving tone 3; at (0.5, 0.5) it is -0.2, giving tone 1.
    const double light = -0.6 * nx - 0.5 * ny + 0.35;
    // The bayer value shifts t before the thresholds are applied, so neighbouring pixels near a
    // limit fall on different tones and the bands blend as a dither.
    const double t = light + (bayer(x, y) - 7.5) / 40.0;
    return t > 0.55 ? 3 : (t > 0.1 ? 2 : (t > -0.35 ? 1 : 0));
}

// The stone body every turret shares: a round plinth, a tapering pillar with a
// rune slit in the element's colour, and a cradle on top.
void turretBody(Canvas& c, const pal::Ramp& element)
{
    // Plinth: a squat cylinder.
    for (int y = 12; y <= 19; ++y)
        for (int x = 1; x <= 16; ++x) {
            const double nx = (x - 8.5) / 8.0;
            const double topY = 14.5 - 0.0, ry = 2.6;
            const double rimDist = nx * nx + ((y - topY) / ry) * ((y - topY) / ry);
            const bool onTop = rimDist <= 1.0;
            // The lower limit follows the front curve of the top ellipse, moved 3 rows down, which
            // rounds the foot of the plinth. Rows 15 to 17 can satisfy both tests, so the top face
            // must be checked first.
            const bool onSide = std::abs(nx) <= 1.0 && y > topY && y <= topY + 2.6 * std::sqrt(std::max(0.0, 1 - nx * nx)) + 3;
            if (onTop)
                c.set(x, y, y <= 13 || nx < -0.3 ? pal::stone[3] : pal::stone[2]);
            else if (onSide) {
                int tone = nx < -0.4 ? 2 : (nx < 0.4 ? 1 : 0);
                // Staggered stone joints: y / 2 pairs the rows and the factor 3 shifts the next
                // pair by half a period. Rows 16 and 17 are darkened at x = 6 and 12, rows 18 and
                // 19 at x = 3, 9 and 15.
                if ((x + (y / 2) * 3) % 6 == 0)
                    tone = std::max(0, tone - 1);
                c.set(x, y, pal::stone[tone]);
            }
        }
    // Pillar.
    for (int y = 9; y <= 14; ++y) {
        const int half = y < 11 ? 4 : 3;
        for (int x = 9 - half; x < 9 + half; ++x) {
            const int rel = x - (9 - half);
            // Light falls from the left: a bright first column, mid tone up to the axis, then
            // darker, with the last column darkest. With half = 3 a row reads 3, 2, 2, 1, 1, 0.
            int tone = rel == 0 ? 3 : (rel < half ? 2 : 1);
            if (x == 9 + half - 1)
                tone = 0;
            if (y == 12 && rel != 0)
                tone = std::max(0, tone - 1); // mortar line
            c.set(x, y, pal::stone[tone]);
        }
    }
    // Rune slit.
    for (int y = 11; y <= 14; ++y)
        c.set(9, y, y == 11 ? element[3] : element[2]);
    c.set(8, 13, element[1]);
    // Cradle with gold trim.
    for (int x = 3; x <= 14; ++x) {
        c.set(x, 9, x < 6 ? pal::gold[3] : (x < 12 ? pal::gold[2] : pal::gold[1]));
        c.set(x, 10, x < 7 ? pal::gold[1] : pal::gold[0]);
    }
    // Two prongs rise one row above the cradle at its ends, framing the head drawn later.
    c.set(3, 8, pal::gold[2]);
    c.set(14, 8, pal::gold[1]);
}

// An upgraded turret's marks of rank: at level II a gold band round the
// plinth; at level III a second band under it, gold studs at the cradle's ends
// and a gold stud on the pillar over the rune slit.
void rankMarks(Canvas& body, int level)
{
    if (level < 2)
        return;
    const auto band = [&](int y) {
        for (int x = 0; x < 18; ++x) {
            if (!body.opaque(x, y))
                continue;
            body.set(x, y, x < 5 ? pal::gold[3] : (x < 12 ? pal::gold[2] : pal::gold[1]));
            if (body.opaque(x, y + 1) && y + 1 < 20)
                body.set(x, y + 1, x < 7 ? pal::gold[1] : pal::gold[0]);
        }
    };
    band(15);
    if (level < 3)
        return;
    band(17);
    for (const int x : {2, 15}) {
        body.set(x, 7, pal::gold[3]);
        body.set(x, 8, pal::gold[2]);
        body.set(x, 9, pal::gold[1]);
    }
    body.set(9, 10, pal::gold[3]);
}

Canvas turret(const pal::Ramp& element, int head, int level = 1)
{
    Canvas c(18, 20);
    Canvas body(18, 20);
    turretBody(body, element);
    rankMarks(body, level);
    const std::map<char, sf::Color> key = {{'0', element[0]}, {'1', element[1]}, {'2', element[2]},
                                           {'3', element[3]}, {'w', pal::white},  {'g', pal::gold[2]},
                                           {'G', pal::gold[1]}, {'i', pal::stone[1]}, {'k', pal::ink}};
    switch (head) {
    case 0: // a cut gem
        body.grid(5, 3, {"..3322..", ".332221.", "33w22211", ".222111.", "..2110..", "...00..."}, key);
        break;
    case 1: // an ice shard
        body.grid(5, 1, {"...3....", "...32...", "..3w21..", "..3221..", ".33221..", ".32211.1", "3.22110.",
                         "3.2110.."},
                  key);
        break;
    case 2: // an iron brazier with embers
        body.grid(4, 4, {"i........i", "iGggggggGi", ".i323221i.", ".ii2211ii.", "..iiiiii.."}, key);
        break;
    case 3: // a floating orb in a ring
        body.grid(5, 2, {"..3322..", ".3w2221.", ".322211.", ".221110.", "..1100..", "g......G"}, key);
        break;
    case 4: // a bubbling cauldron
        body.grid(4, 3, {"....3.....", "..3..2....", ".i332221i.", ".ii2211ii.", "..iiiiii.."}, key);
        break;
    }
    body.outline(pal::ink);
    groundShadow(c, 0, 15, 18, 5);
    c.paste(body, 0, 0);
    return c;
}

// A turret on a level-IV path: the level-III marks, a silver band at the
// plinth's foot, and a head of the path's own over the cradle (rows of the
// grid at `at`, in the kind's element tones, white, gold and stone).
Canvas pathTurret(const pal::Ramp& element, sf::Vector2i at, const std::vector<std::string>& head)
{
    Canvas c(18, 20);
    Canvas body(18, 20);
    turretBody(body, element);
    rankMarks(body, 3);
    for (int x = 0; x < 18; ++x)
        if (body.opaque(x, 19)) body.set(x, 19, x < 6 ? pal::stone[3] : (x < 12 ? pal::white : pal::stone[2]));
    const std::map<char, sf::Color> key = {{'0', element[0]}, {'1', element[1]}, {'2', element[2]},
                                           {'3', element[3]}, {'w', pal::white},  {'g', pal::gold[2]},
                                           {'G', pal::gold[1]}, {'i', pal::stone[1]}, {'s', pal::stone[3]},
                                           {'k', pal::ink}};
    body.grid(at.x, at.y, head, key);
    body.outline(pal::ink);
    groundShadow(c, 0, 15, 18, 5);
    c.paste(body, 0, 0);
    return c;
}

Canvas mine()
{
    Canvas c(26, 16);
    Canvas m(26, 16);
    // A rocky mound.
    for (int y = 3; y <= 14; ++y)
        for (int x = 1; x <= 19; ++x) {
            // The ellipse is centred on row 13 but the loop ends at row 14, so only its upper part
            // appears and the mound sits flat on the ground.
            const double nx = (x - 10.0) / 9.5, ny = (y - 13.0) / 10.5;
            if (nx * nx + ny * ny > 1.0 || y > 14)
                continue;
            int tone = roundTone(nx, ny, x, y);
            if (noise(x, y, 61) < 40)
                tone = std::max(0, tone - 1);
            m.set(x, y, pal::stone[tone]);
        }
    // Timber frame around the dark tunnel.
    const std::map<char, sf::Color> key = {{'w', pal::wood[2]}, {'W', pal::wood[3]}, {'d', pal::wood[1]},
                                           {'k', pal::ink},      {'n', pal::night},  {'c', pal::crystal[2]},
                                           {'C', pal::crystal[3]}, {'b', pal::crystal[1]}};
    m.grid(4, 6,
           {
               "WWWWWWWWw",
               "Wdddddddw",
               "Wnnnnnnnw",
               "Wnnknknnw",
               "Wnkkkkknw",
               "Wnkkkkknw",
               "Wkkkkkkkw",
               "Wkkkkkkkw",
           },
           key);
    // A crystal vein in the rock, and a cart full of crystals.
    m.grid(14, 4, {"C.", "cb", ".c"}, key);
    // The cart spans x 16 to 24 and overlaps the mound, which ends at x = 19, so it has to be
    // drawn after the rock.
    m.grid(16, 7,
           {
               "...C.C...",
               "..CccCc..",
               ".dwwwwwwd",
               ".dWwwwwwd",
               "..dddddd.",
               "..k....k.",
           },
           key);
    // Rails.
    for (int x = 2; x <= 24; ++x)
        m.set(x, 14, x % 3 == 0 ? pal::wood[1] : pal::stone[1]);
    m.outline(pal::ink);
    groundShadow(c, 0, 10, 26, 6);
    c.paste(m, 0, 0);
    return c;
}

Canvas tree()
{
    Canvas c(16, 27);
    Canvas t(16, 27);
    // A twisted trunk.
    const int trunk[][2] = {{7, 16}, {7, 17}, {8, 18}, {8, 19}, {7, 20}, {7, 21}, {6, 22}, {6, 23}, {7, 24}};
    // An entry gives the leftmost pixel of a three-pixel row, shaded light to dark from left to
    // right. Shifting the entries bends the trunk without changing its width.
    for (auto& p : trunk) {
        t.set(p[0], p[1], pal::wood[2]);
        t.set(p[0] + 1, p[1], pal::wood[1]);
        t.set(p[0] + 2, p[1], pal::wood[0]);
    }
    t.set(5, 24, pal::wood[1]);
    t.set(10, 24, pal::wood[0]);
    t.set(4, 24, pal::wood[0]);
    // Two round clumps of teal leaves, one above the other.
    auto clump = [&](double cx, double cy, double rx, double ry, int seed) {
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 16; ++x) {
                const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
                // Noise roughens the leaf edge: a value of 218 adds 0.1, so a pixel at 0.95 drops
                // out, while values under 128 let leaves reach slightly past the ellipse.
                const double d = nx * nx + ny * ny + (noise(x, y, seed) - 128) / 900.0;
                if (d > 1.0)
                    continue;
                int tone = roundTone(nx, ny, x, y);
                // Uses the next seed so that the dark specks don't follow the ragged edge. This is
                // why the calls below space their seeds two apart.
                if (noise(x, y, seed + 1) < 25 && tone > 0)
                    tone -= 1;
                t.set(x, y, pal::leaf[tone]);
            }
    };
    // Drawn from the bottom up, so a higher clump's shaded underside lies over the lit top of the
    // one below. The fruit must come after them or the leaves would cover it.
    clump(8.0, 12.5, 7.5, 5.0, 71);
    clump(7.5, 6.0, 6.0, 5.0, 73);
    clump(9.0, 2.5, 3.0, 2.5, 75);
    // Pale fruit.
    t.set(4, 9, pal::rgb(0xffd0e8));
    t.set(11, 13, pal::rgb(0xffd0e8));
    t.set(9, 6, pal::rgb(0xffd0e8));
    t.set(12, 10, pal::magic[2]);
    t.outline(pal::ink);
    groundShadow(c, 2, 22, 13, 5);
    c.paste(t, 0, 0);
    return c;
}

// The dark altar, standing on four tiles: a stepped plinth, an obelisk with
// glowing runes, a dark crystal floating above it and two braziers.
Canvas altar()
{
    const int W = 54, H = 56;
    Canvas c(W, H);
    Canvas a(W, H);
    // Plinth: an isometric block, top diamond centred at (27, 38), 44x22, sides 5 high.
    auto block = [&](double cx, double cy, double hw, double hh, int side, const pal::Ramp& r) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Half a pixel is added to measure from pixel centres. The top face is the diamond
                // where dx + |dy| is at most 1, so hw and hh are half its width and height.
                const double dx = std::abs(x + 0.5 - cx) / hw, dy = (y + 0.5 - cy) / hh;
                if (dx + std::abs(dy) <= 1.0) {
                    int tone = 2;
                    if (dy < -0.6 + dx * 0.2)
                        tone = 3;
                    // Moving two columns right and one row up keeps the sum, so the joints run
                    // along the isometric slope. Adding 100 keeps the operand positive for the
                    // remainder, and the 0.9 limit leaves the rim unbroken.
                    if ((static_cast<int>(x - cx + 100) / 2 + static_cast<int>(y) ) % 7 == 0 && dx + std::abs(dy) < 0.9)
                        tone = 1;
                    a.set(x, y, r[tone]);
                } else if (dx <= 1.0 && dy > 0) {
                    // For the large block, hh is 13, so at dx = 0.5 the edge lies 6.5 below the
                    // centre and the side fills the next 5 rows.
                    const double edge = (1.0 - dx) * hh; // bottom edge of the top face below the centre
                    const double below = (y + 0.5 - cy) - edge;
                    if (below > 0 && below <= side) {
                        const bool left = x + 0.5 < cx;
                        int tone = left ? 1 : 0;
                        // The first row under the edge is one tone lighter, which separates the
                        // top face from the side.
                        if (below < 1.0)
                            tone = left ? 2 : 1;
                        a.set(x, y, r[tone]);
                    }
                }
            }
    };
    block(27.0, 40.0, 26.0, 13.0, 5, pal::darkStone);
    // The smaller step is centred 3 rows higher and drawn second, so it stands on the larger one.
    block(27.0, 37.0, 18.0, 9.0, 4, pal::darkStone);
    // Rune ring on the plinth.
    for (int i = 0; i < 12; ++i) {
        const double ang = i * 3.14159265 / 6.0;
        const int x = static_cast<int>(std::lround(27 + 21 * std::cos(ang)));
        // The vertical radius is half the horizontal one, matching the 2:1 diamond. The obelisk
        // drawn next hides the rearmost rune, i = 9.
        const int y = static_cast<int>(std::lround(40 + 10.5 * std::sin(ang)));
        a.set(x, y, pal::magic[i % 3 == 0 ? 3 : 2]);
    }
    // Obelisk.
    for (int y = 12; y <= 37; ++y) {
        // Integer division widens the obelisk by one pixel on both sides every 8 rows: half is 3
        // on rows 12 to 19 and reaches 6 at row 36.
        const int half = 3 + (y - 12) / 8;
        for (int x = 27 - half; x < 27 + half; ++x) {
            const int rel = x - (27 - half);
            int tone = rel == 0 ? 3 : (x < 27 ? 2 : (x == 27 + half - 1 ? 0 : 1));
            a.set(x, y, pal::darkStone[tone]);
        }
    }
    for (int x = 24; x < 30; ++x)
        a.set(x, 12, x < 27 ? pal::darkStone[3] : pal::darkStone[2]);
    // Glowing runes down its face.
    const std::map<char, sf::Color> key = {{'1', pal::magic[1]}, {'2', pal::magic[2]}, {'3', pal::magic[3]},
                                           {'w', pal::white},     {'0', pal::magic[0]}, {'k', pal::ink},
                                           {'g', pal::gold[2]},   {'G', pal::gold[1]},  {'f', pal::fire[2]},
                                           {'F', pal::fire[3]},   {'r', pal::fire[1]},  {'s', pal::darkStone[3]},
                                           {'d', pal::darkStone[1]}};
    a.grid(25, 16, {".3.", "323", ".2.", "...", "3.3", ".2.", "3.3", "...", ".3.", "222", ".2.", "...", "3.2"},
           key);
    // The floating crystal.
    a.grid(21, 0,
           {
               ".....3......",
               "....3w2.....",
               "...33w21....",
               "..3332221...",
               ".333222211..",
               "..2222111...",
               "...22110....",
               "....110.....",
               ".....0......",
           },
           key);
    // Two braziers on the front corners of the plinth.
    const std::vector<std::string> brazier = {".F.", "fFf", "rfr", "GgG", ".s.", ".d.", "sdd"};
    a.grid(8, 33, brazier, key);
    a.grid(43, 33, brazier, key);
    // Outlined before the glow is laid, because the glow skips opaque pixels of this canvas and
    // should begin outside the finished outline. It goes onto the other canvas as a checkerboard,
    // which keeps it thin.
    a.outline(pal::ink);
    // A faint violet glow around the crystal.
    for (int y = 0; y < 12; ++y)
        for (int x = 17; x < 37; ++x)
            if (!a.opaque(x, y) && ((x + y) % 2 == 0) && std::abs(x - 26) + std::abs(y - 4) * 2 < 12)
                c.set(x, y, withAlpha(pal::magic[2], 110));
    c.paste(a, 0, 0);
    return c;
}

} // namespace

void drawBuildings(ArtSet& art)
{
    art.push_back({"textures/turret.png", turret(pal::poison, 0)});
    art.push_back({"textures/turret_ice.png", turret(pal::ice, 1)});
    art.push_back({"textures/turret_fire.png", turret(pal::fire, 2)});
    art.push_back({"textures/turret_magic.png", turret(pal::magic, 3)});
    art.push_back({"textures/turret_poison.png", turret(pal::poison, 4)});
    // The same four turrets upgraded, at levels II and III ("turret_fire_2").
    const std::pair<const char*, const pal::Ramp*> upgraded[] = {
        {"turret", &pal::poison}, {"turret_ice", &pal::ice}, {"turret_fire", &pal::fire}, {"turret_magic", &pal::magic}};
    for (int head = 0; head < 4; ++head)
        for (int level = 2; level <= 3; ++level)
            art.push_back({std::string("textures/") + upgraded[head].first + "_" + std::to_string(level) + ".png",
                           turret(*upgraded[head].second, head, level)});
    // The eight turrets on a level-IV path, each with a head of its own ("turret_longshot").
    const struct {
        const char* name;
        const pal::Ramp* element;
        sf::Vector2i at;
        std::vector<std::string> head;
    } paths[] = {
        // A gem on a long barrel reaching up and out.
        {"longshot", &pal::poison, {3, 0}, {"..........sw", ".........si.", "...3322.si..", "..33w22si...",
                                            "..3w2221....", "...22111....", "....2110....", ".....00....."}},
        // Three small gems side by side.
        {"volley", &pal::poison, {2, 3}, {".32...32...32.", "3w21.3w21.3w21", ".210..210..210", "..0....0....0."}},
        // A brazier whose flames spill wide.
        {"blast", &pal::fire, {2, 1}, {"..3....3...3..", ".323..323.323.", "..2332w3323...", "i.12332221.1.i",
                                       "iGggggggggggGi", ".i33232221i.", ".ii221111ii."}},
        // A closed iron furnace, red hot through its grate, a chimney on top.
        {"furnace", &pal::fire, {4, 0}, {"......ii..", "......is..", "..iiiiiii.", ".isssssssi", ".i3w32321i",
                                         ".i232121i.", ".iiiiiiii.", "..iiiiii.."}},
        // The ice shard in a ring of frost.
        {"deepfreeze", &pal::ice, {2, 0}, {"w.....3.....w.", ".....32.......", "..w.3w21.w....", "....3221......",
                                           "w..33221....w.", "...32211.1....", "..3.22110.....", "w..3.2110...w."}},
        // A shard split in two, pieces flying apart.
        {"shatter", &pal::ice, {3, 0}, {"..3.....3...", ".32....3w1..", ".3w2..3221..", "3221..3211..",
                                        "3211...210..", ".210....1...", "..1......0..", ".........."}},
        // The orb with sparks leaping from it.
        {"chain", &pal::magic, {2, 1}, {"3........3...", ".3..3322.3....", "..3.3w2221.3..", "...3322211....",
                                        "..3.221110.3..", ".3...1100...3.", "3...g......G."}},
        // The orb pierced by a gold spike.
        {"sunder", &pal::magic, {4, 0}, {"......g...", ".....gG...", "..33g2....", ".3wg2221..", ".3g22211..",
                                         ".g221110..", "g...1100..", ".g......G."}},
    };
    for (const auto& path : paths)
        art.push_back({std::string("textures/turret_") + path.name + ".png", pathTurret(*path.element, path.at, path.head)});
    art.push_back({"textures/mine.png", mine()});
    art.push_back({"textures/tree.png", tree()});
    art.push_back({"textures/main_base.png", altar()});
}
