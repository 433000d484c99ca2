#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A small RGBA picture with the drawing operations the art is made of.
// Everything is integer and deterministic, so the written files never change
// from one run to the next.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    sf::Color get(int x, int y) const;
    bool opaque(int x, int y) const { return inside(x, y) && get(x, y).a > 0; }
    void set(int x, int y, sf::Color c);
    // Paints c over what is there, honouring c's alpha.
    void blend(int x, int y, sf::Color c);
    void fillRect(int x, int y, int rw, int rh, sf::Color c);
    void line(int x0, int y0, int x1, int y1, sf::Color c);
    // Filled ellipse inside the box (x, y, rw, rh).
    void ellipse(int x, int y, int rw, int rh, sf::Color c);
    // Pixel grid: one string per row, each character looked up in key; ' ' and '.' are skipped.
    void grid(int x, int y, const std::vector<std::string>& rows, const std::map<char, sf::Color>& key);
    // Draws `other` onto this picture at (x, y), optionally mirrored left to right.
    void paste(const Canvas& other, int x, int y, bool mirror = false);
    // Rings every opaque region with c on the transparent pixels next to it.
    void outline(sf::Color c, bool diagonals = false);
    // Multiplies every alpha by a / 255.
    void fade(int a);
    Canvas scaled(int factor) const;

    sf::Image toImage() const;

private:
    int w = 0;
    int h = 0;
    std::vector<sf::Color> px;
};

// Deterministic hash noise in 0..255 for a pixel, and the 4x4 ordered-dither threshold (0..15).
int noise(int x, int y, int seed);
int bayer(int x, int y);
// Mixes two colours: t from 0 (a) to 255 (b).
sf::Color mix(sf::Color a, sf::Color b, int t);
sf::Color withAlpha(sf::Color c, int a);
