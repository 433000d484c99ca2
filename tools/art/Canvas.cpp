/*
 * Stores a picture as one row-major vector of colours and draws into it by blending or replacing
 * single pixels. The shape, grid and paste operations go through blend, which clips and respects
 * alpha, while outline and scaled use set, which clips but replaces. toImage copies the result out
 * for saving. The free functions at the end keep no state, so equal arguments give equal colours
 * and patterns.
 */
#include "Canvas.h"

#include <algorithm>

Canvas::Canvas(int width, int height)
    : w(width), h(height), px(static_cast<size_t>(width * height), sf::Color(0, 0, 0, 0))
{
}

sf::Color Canvas::get(int x, int y) const
{
    if (!inside(x, y))
        return sf::Color(0, 0, 0, 0);
    return px[static_cast<size_t>(y * w + x)];
}

void Canvas::set(int x, int y, sf::Color c)
{
    if (inside(x, y))
        px[static_cast<size_t>(y * w + x)] = c;
}

void Canvas::blend(int x, int y, sf::Color c)
{
    // A clear source changes nothing. Past the next shortcut as well, c.a is 1 to 254, so oa below
    // is never zero when it divides.
    if (!inside(x, y) || c.a == 0)
        return;
    sf::Color& d = px[static_cast<size_t>(y * w + x)];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    const int sa = c.a;
    // What shows through shrinks as c covers more: alpha 128 over an opaque pixel gives da 127 and
    // oa 255, and 200 over 100 becomes (200 * 128 + 100 * 127) / 255 = 150.
    const int da = d.a * (255 - sa) / 255;
    const int oa = sa + da;
    auto channel = [&](int s, int t) { return static_cast<sf::Uint8>((s * sa + t * da) / oa); };
    d = sf::Color(channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<sf::Uint8>(oa));
}

void Canvas::fillRect(int x, int y, int rw, int rh, sf::Color c)
{
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            blend(i, j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, sf::Color c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term, with dy held negative. From (0, 0) to (3, 1) it starts at 2 and
    // visits (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Taken once, so both tests see the same error and a step can be diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::ellipse(int x, int y, int rw, int rh, sf::Color c)
{
    // Pixel centres tested against the ellipse through the box's edges.
    for (int j = 0; j < rh; ++j)
        for (int i = 0; i < rw; ++i) {
            // Maps pixel centres into -1..1. In a 3x3 box the corners lie at 0.67, 0.67 and sum to
            // 0.89, so the whole square is filled.
            const double u = (2.0 * i + 1.0 - rw) / rw;
            const double v = (2.0 * j + 1.0 - rh) / rh;
            if (u * u + v * v <= 1.0)
                blend(x + i, y + j, c);
        }
}

void Canvas::grid(int x, int y, const std::vector<std::string>& rows,
                  const std::map<char, sf::Color>& key)
{
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            const char k = rows[j][i];
            if (k == ' ' || k == '.')
                continue;
            // A character missing from the key is passed over and leaves its pixel as it was.
            auto it = key.find(k);
            if (it != key.end())
                blend(x + static_cast<int>(i), y + static_cast<int>(j), it->second);
        }
}

void Canvas::paste(const Canvas& other, int x, int y, bool mirror)
{
    for (int j = 0; j < other.h; ++j)
        for (int i = 0; i < other.w; ++i)
            blend(x + i, y + j, other.get(mirror ? other.w - 1 - i : i, j));
}

void Canvas::outline(sf::Color c, bool diagonals)
{
    // Collected first and painted afterwards: a ring pixel set during the scan would count as
    // opaque for its neighbours and the outline would spread.
    std::vector<std::pair<int, int>> ring;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (opaque(x, y))
                continue;
            bool touch = opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
            if (diagonals)
                touch = touch || opaque(x - 1, y - 1) || opaque(x + 1, y - 1) || opaque(x - 1, y + 1) ||
                        opaque(x + 1, y + 1);
            if (touch)
                ring.emplace_back(x, y);
        }
    for (auto& p : ring)
        set(p.first, p.second, c);
}

void Canvas::fade(int a)
{
    for (auto& c : px)
        c.a = static_cast<sf::Uint8>(c.a * a / 255);
}

Canvas Canvas::scaled(int factor) const
{
    Canvas out(w * factor, h * factor);
    // Each source pixel becomes a factor by factor block, since x / factor rounds down.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.set(x, y, get(x / factor, y / factor));
    return out;
}

sf::Image Canvas::toImage() const
{
    sf::Image img;
    img.create(static_cast<unsigned>(w), static_cast<unsigned>(h), sf::Color(0, 0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            sf::Color c = get(x, y);
            // A faded pixel can keep its colour at alpha 0; clearing it makes invisible pixels
            // identical in the image.
            if (c.a == 0)
                c = sf::Color(0, 0, 0, 0);
            img.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), c);
        }
    return img;
}

int noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, where the same products in int would overflow.
    std::uint32_t v = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    v = (v ^ (v >> 13)) * 1274126177u;
    v ^= v >> 16;
    return static_cast<int>(v & 255u);
}

int bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The mask repeats the table every four pixels, for negative coordinates too. Each of 0..15
    // occurs once, so testing for less than n picks n pixels in 16.
    return m[y & 3][x & 3];
}

sf::Color mix(sf::Color a, sf::Color b, int t)
{
    // Exact at both ends and rounded towards p between: 200 to 100 at t = 70 gives 173.
    auto ch = [t](int p, int q) { return static_cast<sf::Uint8>(p + (q - p) * t / 255); };
    return sf::Color(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a));
}

sf::Color withAlpha(sf::Color c, int a)
{
    c.a = static_cast<sf::Uint8>(a);
    return c;
}
