/*
 * Turns key presses into menu moves and draws the lines: the caller keeps the focus, passes it
 * through movedFocus with menuKeyOf's answer, and marks the line markedLine picks.
 */
#include "hud/MenuFocus.h"

#include <utility>

MenuKey menuKeyOf(const Controls& controls, sf::Keyboard::Key key) {
    const std::pair<Action, MenuKey> keys[] = {{Action::MenuUp, MenuKey::Up},
                                               {Action::MenuDown, MenuKey::Down},
                                               {Action::MenuLeft, MenuKey::Left},
                                               {Action::MenuRight, MenuKey::Right},
                                               {Action::MenuEnter, MenuKey::Enter}};
    // The first match wins: a key bound to two of these actions counts as the earlier one.
    for (const auto& [action, menuKey] : keys)
        if (keyDoes(controls, action, key)) return menuKey;
    return MenuKey::None;
}

MenuKey menuKeyOf(sf::Keyboard::Key key) {
    static const Controls defaults = defaultControls();
    return menuKeyOf(defaults, key);
}

int movedFocus(int focus, int lines, MenuKey key) {
    // Without lines the remainders below would divide by zero.
    if (lines <= 0) return focus;
    // Adding `lines` first keeps the remainder from going negative: from 0 of 5, (0 + 5 - 1) % 5 =
    // 4.
    if (key == MenuKey::Up) return (focus + lines - 1) % lines;
    if (key == MenuKey::Down) return (focus + 1) % lines;
    return focus;
}

int markedLine(int hovered, int focus) { return hovered >= 0 ? hovered : focus; }

void addActionableLine(DrawList& list, const MenuGrid& grid, int top, const std::string& text, bool marked) {
    list.text(grid.windowCentreX, top, text, grid.textSize, sf::Color::White, true, "pixelmix");
    // Listed after the white text, so the grey is painted over it.
    if (marked)
        list.text(grid.windowCentreX, top, highlighted(text), grid.textSize, menuHighlightGrey, true, "pixelmix");
}
