/*
 * Draws each effect frame by frame on small canvases and appends the results to the art set under
 * numbered names. drawEffects at the end runs it all: it calls a drawing function once per frame,
 * gathers the canvases and hands them to addFrames. A frame depends only on its number, counted
 * from 1, and on fixed noise, never on the frame before it. Most details are placed with set, so
 * overlapping pixels are replaced and parts that fly off the canvas are dropped.
 */
#include "Art.h"
#include "Palette.h"

#include <cmath>
#include <string>

// Shots, the one-off effects (explosion, hit, gem, shine) and the looping
// auras over the turrets. Auras go round in five frames and come back to the
// first without a jump.

namespace {

// One full turn in radians; k * tau / n spaces n things evenly round a circle.
const double tau = 6.283185307179586;

Canvas shot(const pal::Ramp& r, const std::vector<std::string>& rows)
{
    Canvas c(5, 5);
    c.grid(0, 0, rows, {{'0', r[0]}, {'1', r[1]}, {'2', r[2]}, {'3', r[3]}, {'w', pal::white}});
    return c;
}

void addFrames(ArtSet& art, const std::string& base, const std::vector<Canvas>& frames)
{
    // File numbers start at 1 like the frame arguments, so index 0 of "gem" becomes gem1.png.
    for (size_t i = 0; i < frames.size(); ++i)
        art.push_back({"textures/particles/" + base + std::to_string(i + 1) + ".png", frames[i]});
}

// A dying monster bursts into fire and then into dark smoke that thins away.
Canvas explosion(int frame)
{
    Canvas c(16, 16);
    // Runs from 0 at frame 1 to 1 at frame 9. The square root makes the burst grow fast and then
    // slow: the radius is 2.5 at first, about 6.2 at frame 5 and 7.8 at the end.
    const double t = (frame - 1) / 8.0;
    const double outer = 2.5 + 5.3 * std::sqrt(t);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x + 0.5 - 8.0, dy = (y + 0.5 - 8.5) * 1.1;
            // Noise shifts the distance by up to 0.8 pixels for a ragged edge. The seed is the
            // same in each frame, so the edge grows without flickering.
            const double r = std::sqrt(dx * dx + dy * dy) + (noise(x, y, 81) - 128) / 160.0;
            if (r > outer)
                continue;
            // Nothing dissolves through frame 4. After that the threshold rises to 0.8, while a
            // pixel's keep value stays fixed, so a pixel that has thinned away does not come back.
            const double dissolve = t > 0.45 ? (t - 0.45) / 0.55 : 0.0;
            const double keep = (bayer(x, y) + noise(x, y, 82) / 32.0) / 24.0;
            if (keep < dissolve * 0.8)
                continue;
            // Time cools the whole cloud and distance cools its rim. The centre starts near 1.7,
            // which is white, and is about 0.85 at frame 5; by frame 9 the time term is -0.7 and
            // only smoke is left.
            const double heat = (1.0 - t * 1.7) + (1.0 - r / outer) * 0.7;
            sf::Color col;
            if (heat > 1.2)
                col = pal::white;
            else if (heat > 0.9)
                col = pal::fire[3];
            else if (heat > 0.6)
                col = pal::fire[2];
            else if (heat > 0.3)
                col = pal::fire[1];
            else if (heat > 0.05)
                col = pal::fire[0];
            else {
                // Smoke, lit from the upper left.
                const bool lit = dx + dy < -2.0;
                col = lit ? pal::darkStone[3] : (r > outer - 1.2 ? pal::darkStone[1] : pal::darkStone[2]);
            }
            c.set(x, y, col);
        }
    // Sparks flying outward.
    if (frame >= 2 && frame <= 7)
        for (int k = 0; k < 6; ++k) {
            // Six sparks a sixth of a turn apart, turned by 0.4 so that none lies on an axis. The
            // radius grows from 4.3 to about 10, where some have left the picture. Subtracting 0.5
            // turns a position into the index of the pixel centred there.
            const double ang = k * tau / 6.0 + 0.4;
            const double rr = 2.0 + frame * 1.15;
            const int x = static_cast<int>(std::lround(8.0 + rr * std::cos(ang) - 0.5));
            const int y = static_cast<int>(std::lround(8.5 + rr * std::sin(ang) * 0.9 - 0.5));
            c.set(x, y, frame < 5 ? pal::fire[3] : pal::fire[1]);
        }
    return c;
}

// A blow lands: a white star, a ring and flying chips.
Canvas hit(int frame)
{
    Canvas c(16, 16);
    const int cx = 8, cy = 8;
    // Arm length for each frame; entry 0 is a filler because frames count from 1. At frame 3 the
    // arms are 6 long, white up to 3 and gold beyond, with diagonals 4 long. Frame 6 has no arms,
    // only chips.
    const int lengths[] = {0, 2, 5, 6, 4, 2, 0};
    const int len = lengths[frame];
    for (int k = 1; k <= len; ++k) {
        const sf::Color col = k <= len / 2 ? pal::white : pal::gold[3];
        c.set(cx + k, cy, col);
        c.set(cx - k, cy, col);
        c.set(cx, cy + k, col);
        c.set(cx, cy - k, col);
        if (k <= len - 2) {
            const sf::Color d = pal::gold[2];
            c.set(cx + k, cy + k, d);
            c.set(cx - k, cy - k, d);
            c.set(cx + k, cy - k, d);
            c.set(cx - k, cy + k, d);
        }
    }
    // Drawn after the arms, so the white core covers the first gold pixel of each diagonal.
    if (frame <= 3) {
        c.set(cx, cy, pal::white);
        c.ellipse(cx - 1, cy - 1, 3, 3, pal::white);
    }
    if (frame >= 3 && frame <= 5) {
        // The ring's radius goes 3, 4.8, 6.6 over frames 3 to 5.
        const double rr = 3.0 + (frame - 3) * 1.8;
        for (int a = 0; a < 32; ++a) {
            const double ang = a * tau / 32.0;
            // Leaves out every third sample point; adding the frame moves the gaps round as the
            // ring widens.
            if ((a + frame) % 3 == 0)
                continue;
            c.set(static_cast<int>(std::lround(cx + rr * std::cos(ang))),
                  static_cast<int>(std::lround(cy + rr * std::sin(ang))),
                  withAlpha(frame == 5 ? pal::gold[1] : pal::gold[3], frame == 5 ? 170 : 255));
        }
    }
    // Chips of stone thrown out.
    if (frame >= 2) {
        const double rr = 2.5 + frame * 0.9;
        for (int k = 0; k < 5; ++k) {
            const double ang = k * tau / 5.0 + 0.9;
            const int x = static_cast<int>(std::lround(cx + rr * std::cos(ang)));
            // The last term makes the chips fall as they fly, by 2.4 pixels at frame 6.
            const int y = static_cast<int>(std::lround(cy + rr * std::sin(ang) + (frame - 2) * 0.6));
            c.set(x, y, frame >= 5 ? pal::stone[1] : pal::stone[3]);
            if (frame < 5)
                c.set(x + 1, y, pal::stone[1]);
        }
    }
    return c;
}

void smallGem(Canvas& c, int x, int y)
{
    c.grid(x, y, {".33.", "3w21", "3221", ".21.", "..0"},
           {{'0', pal::crystal[0]}, {'1', pal::crystal[1]}, {'2', pal::crystal[2]}, {'3', pal::crystal[3]},
            {'w', pal::white}});
}

void twinkle(Canvas& c, int x, int y, int size, sf::Color col)
{
    // Size 0 leaves just this centre pixel. Longer arms are white except for their tips, which
    // take col.
    c.set(x, y, pal::white);
    for (int k = 1; k <= size; ++k) {
        const sf::Color e = k == size ? col : pal::white;
        c.set(x + k, y, e);
        c.set(x - k, y, e);
        c.set(x, y + k, e);
        c.set(x, y - k, e);
    }
}

// A crystal pops up out of the mine and flashes away.
Canvas gemRise(int frame)
{
    Canvas c(7, 16);
    // The gem has its own canvas so that the outline and the fade touch it alone and the twinkles
    // stay at full strength.
    Canvas g(7, 16);
    const int ys[] = {0, 12, 8, 5, 3, 2, 1, 1};
    smallGem(g, 1, ys[frame]);
    g.outline(pal::ink);
    // On its first frame the gem is still half in the ground. Its lower rows are cleared after the
    // outline, as doing it before would draw a dark line along the cut. This needs set, since
    // blend ignores a clear colour.
    if (frame == 1)
        for (int y = 14; y < 16; ++y)
            for (int x = 0; x < 7; ++x)
                g.set(x, y, sf::Color(0, 0, 0, 0));
    if (frame >= 6)
        g.fade(frame == 6 ? 170 : 80);
    c.paste(g, 0, 0);
    if (frame >= 4)
        twinkle(c, frame == 4 ? 5 : 1, frame == 4 ? 2 : 4, frame == 6 ? 1 : 2, pal::crystal[3]);
    if (frame == 7)
        twinkle(c, 4, 8, 1, pal::crystal[2]);
    return c;
}

Canvas shine(int frame)
{
    Canvas c(9, 9);
    // Arm lengths by frame, with a filler at 0. Length 4 from the centre reaches the edges of the
    // 9x9 canvas.
    const int sizes[] = {0, 1, 3, 4, 2};
    twinkle(c, 4, 4, sizes[frame], pal::gold[3]);
    if (frame == 3 || frame == 2) {
        c.set(3, 3, pal::gold[3]);
        c.set(5, 5, pal::gold[3]);
        c.set(3, 5, pal::gold[3]);
        c.set(5, 3, pal::gold[3]);
    }
    return c;
}

// Auras: 7x10, drawn with their top two pixels above the turret's picture;
// the turret's element sits in their lower half and they play above it.
Canvas fireAura(int frame)
{
    Canvas c(7, 10);
    const double phase = frame * tau / 5.0;
    for (int x = 0; x <= 6; ++x) {
        const double centre = 1.0 - std::abs(x - 3.0) / 3.5;
        // Both waves use whole multiples of phase, so they are back where they began after five
        // frames; a fractional multiple would make the loop jump.
        const double flick = std::sin(phase + x * 1.9) * 1.0 + std::sin(2 * phase + x * 0.7) * 0.6;
        // Tallest in the middle column and low at the sides. A side column can round to 0 and then
        // has no flame in that frame.
        const int height = static_cast<int>(std::lround(1.0 + centre * 6.0 + flick));
        for (int k = 0; k < height; ++k) {
            const int y = 7 - k;
            const double f = static_cast<double>(k) / std::max(1, height);
            sf::Color col = f < 0.3 ? pal::fire[3] : (f < 0.62 ? pal::fire[2] : pal::fire[1]);
            if (k == 0 && x >= 2 && x <= 4)
                col = pal::white;
            c.set(x, y, col);
        }
    }
    // Embers drifting up, one step a frame.
    for (int k = 0; k < 2; ++k) {
        // Each ember climbs from row 4 to row 0 in five steps and starts again, the second two
        // steps ahead of the first; step % 2 sways it sideways.
        const int step = (frame - 1 + k * 2) % 5;
        c.set(k == 0 ? 1 + step % 2 : 5 - step % 2, 4 - step, step < 3 ? pal::fire[3] : pal::fire[2]);
    }
    return c;
}

Canvas orbitAura(int frame, const pal::Ramp& r, int motes, double rx, double ry, double cy, bool flakes)
{
    Canvas c(7, 10);
    for (int k = 0; k < motes; ++k) {
        // A frame is a fifth of a turn, with the motes spread evenly, so five frames bring each
        // one back to its start.
        const double ang = frame * tau / 5.0 + k * tau / motes;
        const int x = static_cast<int>(std::lround(3.0 + rx * std::cos(ang)));
        // The cosine term tilts the orbit, lifting its right end by 1.2 pixels and lowering its
        // left end as much.
        const int y = static_cast<int>(std::lround(cy + ry * std::sin(ang) - 1.2 * std::cos(ang)));
        // y grows downwards, so a positive sine is the lower half of the orbit, treated as the
        // near side and drawn brighter.
        const bool front = std::sin(ang) > 0;
        if (flakes)
            twinkle(c, x, y, (frame + k) % 2 == 0 ? 1 : 0, r[2]);
        else {
            c.set(x, y, front ? pal::white : r[3]);
            c.set(x - 1, y, r[2]);
            c.set(x + 1, y, r[2]);
            c.set(x, y - 1, withAlpha(r[2], 170));
            c.set(x, y + 1, withAlpha(r[1], 170));
        }
    }
    return c;
}

Canvas poisonAura(int frame)
{
    Canvas c(7, 10);
    // Three bubbles rising out of the head, each two fifths of a loop apart.
    const int xs[] = {2, 4, 3};
    const int offs[] = {0, 2, 4};
    for (int k = 0; k < 3; ++k) {
        const int step = (frame - 1 + offs[k]) % 5; // 0..4
        // Integer division gives rows 6, 5, 3, 2, 0, so the bubble speeds up unevenly; on the last
        // the top of its ring is cut off.
        const int y = 6 - step * 3 / 2;
        const int x = xs[k] + (step % 2);
        if (step >= 2) {
            // A ring, growing until it pops.
            c.set(x, y - 1, pal::poison[3]);
            c.set(x - 1, y, pal::poison[2]);
            c.set(x + 1, y, pal::poison[2]);
            c.set(x, y + 1, pal::poison[1]);
            if (step == 2)
                c.set(x, y, withAlpha(pal::poison[3], 120));
        } else {
            c.set(x, y, pal::poison[3]);
            c.set(x + 1, y, pal::poison[2]);
            c.set(x, y + 1, pal::poison[1]);
        }
    }
    return c;
}

} // namespace

void drawEffects(ArtSet& art)
{
    art.push_back({"textures/projectile.png",
                   shot(pal::poison, {".121.", "13w31", "23332", "12321", ".121."})});
    art.push_back({"textures/projectile_ice.png",
                   shot(pal::ice, {"..3..", ".3w2.", "33w21", ".221.", "..1.."})});
    art.push_back({"textures/projectile_fire.png",
                   shot(pal::fire, {".232.", "23w32", "33w31", "23321", ".121."})});
    art.push_back({"textures/projectile_magic.png",
                   shot(pal::magic, {"..3..", ".232.", "33w31", ".212.", "..1.."})});

    std::vector<Canvas> frames;
    // The frame counts here must agree with the functions they call: gemRise, hit and shine index
    // tables that end at 7, 6 and 4, and explosion divides by 8 to finish at frame 9.
    for (int f = 1; f <= 7; ++f)
        frames.push_back(gemRise(f));
    addFrames(art, "gem", frames);
    // Without clearing, the gem frames would be added again under the next effect's name and push
    // its own numbers up.
    frames.clear();
    for (int f = 1; f <= 9; ++f)
        frames.push_back(explosion(f));
    addFrames(art, "explosion", frames);
    frames.clear();
    for (int f = 1; f <= 6; ++f)
        frames.push_back(hit(f));
    addFrames(art, "hit", frames);
    frames.clear();
    for (int f = 1; f <= 4; ++f)
        frames.push_back(shine(f));
    addFrames(art, "shine", frames);

    std::vector<Canvas> fire, ice, magic, poison;
    // Five is also the divisor inside the auras, so changing it here alone would break the loop.
    for (int f = 1; f <= 5; ++f) {
        fire.push_back(fireAura(f));
        ice.push_back(orbitAura(f, pal::ice, 3, 2.6, 1.8, 4.5, true));
        magic.push_back(orbitAura(f, pal::magic, 2, 2.6, 1.5, 5.5, false));
        poison.push_back(poisonAura(f));
    }
    addFrames(art, "fire", fire);
    addFrames(art, "ice", ice);
    addFrames(art, "magic", magic);
    addFrames(art, "poison", poison);
}
