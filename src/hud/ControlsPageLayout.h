#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <optional>
#include <string>

#include "core/Controls.h"
#include "hud/HudLayout.h"

// The Controls page, opened from the options' "Controls" row over the same
// screen: a row per action (two columns), then "Reset" and "Back". A row taken
// waits for the next key; the key pressed while waiting is bound on its release.
namespace controlsPage {
constexpr int perColumn = (actionCount + 1) / 2;
constexpr int resetRow = actionCount;
constexpr int backRow = actionCount + 1;
constexpr int rows = actionCount + 2;
// The rows' element ids, clear of the options' rows and of the records' ones.
constexpr int firstRowId = 1000;
constexpr int rowId(int row) { return firstRowId + row; }
}  // namespace controlsPage

struct ControlsPageState {
    bool shown = false;
    int focus = 0;
    bool waiting = false;
    std::optional<sf::Keyboard::Key> pressedWhileWaiting;
    // What the page last said: a clash refused, or the file not written.
    std::string note;
};

// Where the page's texts stand: the title, each row's centre and top, the note.
// The rows' size and pitch shrink with the window so that every row fits from
// 800 x 600 up.
struct ControlsPageLayout {
    int textSize = 0;
    int pitch = 0;
    int titleTop = 0;
    int titleSize = 0;
    int firstRowTop = 0;
    int columnCentre[2] = {0, 0};
    int windowCentreX = 0;

    sf::Vector2i rowCentreTop(int row) const;
    int noteTop() const { return firstRowTop + (controlsPage::perColumn + 3) * pitch; }
};
ControlsPageLayout controlsPageLayout(const MenuGrid& grid, int windowWidth, int windowHeight);
