#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hud/HudLayout.h"

// Where the almanac puts things: values only, as HudLayout (the screen itself:
// hud/Almanac.h). The title at the top; on the left the shelves (the turrets,
// then the foes), each a label over a row of square cells, a picture in each;
// on the right the panel of the cell the pointer or the keyboard is on (its
// pictures in a band across its top, its lines under them); "Back"
// at the bottom. Lengths in texture pixels are drawn at the game's scale, the
// texts take the menu grid's sizes.
struct AlmanacLayout {
    static constexpr float margin = 16;
    // A cell, and the gap between two cells and under a shelf.
    static constexpr float cell = 36;
    // The most a cell's picture is enlarged, in the game's scale.
    static constexpr float largestCellScale = 1.5f;
    static constexpr float gap = 4;
    static constexpr float shelfGap = 8;
    // The most cells a shelf puts on one row; a longer shelf goes on under it.
    static constexpr int cellsPerRow = 8;
    // The band of the panel's pictures, and the most they are enlarged, in the game's scale.
    static constexpr float pictureBand = 64;
    static constexpr float largestPictureScale = 2.5f;
    static constexpr float padding = 8;

    MenuGrid grid;
    int windowWidth = 0;
    int windowHeight = 0;
    float scale = 1;
    // The cells of each shelf, top to bottom.
    std::vector<int> shelfCells;

    float px(float texels) const { return texels * scale; }
    int titleSize() const { return grid.titleSize / 2; }
    int titleTop() const { return static_cast<int>(px(margin)); }
    int labelSize() const { return smallTextSize(grid); }
    // The lines of the panel: the name at the menus' size, the rest small.
    int nameSize() const { return grid.textSize; }
    int lineSize() const { return smallTextSize(grid); }
    int linePitch() const { return lineSize() + std::max(2, lineSize() / 3); }
    int bodyTop() const { return titleTop() + titleSize() + static_cast<int>(px(margin)); }
    float shelvesLeft() const { return px(2 * margin); }
    float shelvesWidth() const { return cellsPerRow * px(cell) + (cellsPerRow - 1) * px(gap); }
    int rowsOf(int shelf) const { return std::max(1, (shelfCells[shelf] + cellsPerRow - 1) / cellsPerRow); }
    // The top of a shelf's label; its cells' first row stands under it.
    float shelfTop(int shelf) const {
        float top = static_cast<float>(bodyTop());
        for (int k = 0; k < shelf; ++k) top += labelSize() + px(gap) + rowsOf(k) * (px(cell) + px(gap)) + px(shelfGap);
        return top;
    }
    // The `index`th cell (from 0) of a shelf.
    sf::FloatRect cellArea(int shelf, int index) const {
        const int row = index / cellsPerRow;
        const int column = index % cellsPerRow;
        const float top = shelfTop(shelf) + labelSize() + px(gap) + row * (px(cell) + px(gap));
        return {shelvesLeft() + column * (px(cell) + px(gap)), top, px(cell), px(cell)};
    }
    // The line of "Back", at the window's foot.
    int backTop() const { return windowHeight - static_cast<int>(px(margin)) - grid.textSize; }
    // The room of the panel: right of the shelves to the window's margin, from
    // the shelves' top to above "Back"; its box ends under its last line.
    sf::FloatRect panel() const {
        const float left = shelvesLeft() + shelvesWidth() + px(2 * margin);
        const float right = windowWidth - px(2 * margin);
        const float top = static_cast<float>(bodyTop());
        return {left, top, right - left, backTop() - px(margin) - top};
    }
    // The panel's pictures, in a band across its top; its lines under them, across it.
    sf::FloatRect pictureArea() const {
        const sf::FloatRect around = panel();
        return {around.left + px(padding), around.top + px(padding), around.width - 2 * px(padding), px(pictureBand)};
    }
    float linesLeft() const { return panel().left + px(padding); }
    float linesWidth() const { return panel().width - 2 * px(padding); }
    int linesTop() const { return static_cast<int>(pictureArea().top + pictureArea().height + px(padding)); }
};

// Where the almanac stands: the line the keyboard is on (an entry, from 0, or
// the entry count for "Back"), the entry it was on last (the panel shows it
// while the keyboard is on "Back"), and whether it was opened from the pause
// screen, over the paused battle, rather than from the main menu.
struct AlmanacScreen {
    int focus = 0;
    int lastEntry = 0;
    bool overGame = false;
    // The panel's texts as broken into lines, by their language, size, width
    // and words: measuring them word by word each frame would cost more than
    // the rest of the screen.
    mutable std::map<std::string, std::vector<std::string>> wrappedTexts;
};
