/*
 * Translates keys for the menu screens, moves the keyboard's line and draws a line with its mark.
 * The caller keeps the focus and passes it in.
 */
#include "hud/MenuFocus.h"

MenuKey menuKeyOf(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::Up: return MenuKey::Up;
        case sf::Keyboard::Down: return MenuKey::Down;
        case sf::Keyboard::Left: return MenuKey::Left;
        case sf::Keyboard::Right: return MenuKey::Right;
        case sf::Keyboard::Enter: return MenuKey::Enter;
        default: return MenuKey::None;
    }
}

int movedFocus(int focus, int lines, MenuKey key) {
    if (lines <= 0) return focus;
    // Adding lines before the remainder keeps the value from going negative: with 10 lines, Up
    // from 0 gives 9 % 10 = 9.
    if (key == MenuKey::Up) return (focus + lines - 1) % lines;
    if (key == MenuKey::Down) return (focus + 1) % lines;
    return focus;
}

int markedLine(int hovered, int focus) { return hovered >= 0 ? hovered : focus; }

void addActionableLine(DrawList& list, const MenuGrid& grid, int top, const std::string& text, bool marked) {
    list.text(grid.windowCentreX, top, text, grid.textSize, sf::Color::White, true, "pixelmix");
    if (marked)
        list.text(grid.windowCentreX, top, highlighted(text), grid.textSize, menuHighlightGrey, true, "pixelmix");
}
