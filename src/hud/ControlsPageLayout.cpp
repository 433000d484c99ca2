#include "hud/ControlsPageLayout.h"

#include <algorithm>

namespace {

// Title, a line, the rows of one column, a line, "Reset", "Back" and the note.
constexpr int pageLines = controlsPage::perColumn + 4;

}  // namespace

sf::Vector2i ControlsPageLayout::rowCentreTop(int row) const {
    using namespace controlsPage;
    if (row == resetRow) return {windowCentreX, firstRowTop + (perColumn + 1) * pitch};
    if (row == backRow) return {windowCentreX, firstRowTop + (perColumn + 2) * pitch};
    return {columnCentre[row / perColumn], firstRowTop + (row % perColumn) * pitch};
}

ControlsPageLayout controlsPageLayout(const MenuGrid& grid, int windowWidth, int windowHeight) {
    ControlsPageLayout layout;
    const int gridPitch = grid.textSize + grid.lineGap;
    layout.titleSize = grid.titleSize;
    // The title takes two lines of its own size; the rest shares what is left, with a margin of a line.
    const int room = windowHeight - 2 * layout.titleSize - gridPitch;
    layout.pitch = std::max(1, std::min(gridPitch, room / pageLines));
    layout.textSize = std::max(1, grid.textSize * layout.pitch / std::max(1, gridPitch));
    const int height = 2 * layout.titleSize + pageLines * layout.pitch;
    layout.titleTop = (windowHeight - height) / 2;
    layout.firstRowTop = layout.titleTop + 2 * layout.titleSize;
    layout.windowCentreX = windowWidth / 2;
    layout.columnCentre[0] = windowWidth / 4;
    layout.columnCentre[1] = windowWidth * 3 / 4;
    return layout;
}
