/*
 * Turns window size and scale into pixel positions for the menus' lines, the corner buttons and
 * the bars beside a tile, and picks the scale at which the island fits. No state is kept here:
 * results follow from the arguments and constants. A bar starts in buildBarLayout, may then be
 * moved by keptInWindow or enlarged by readableSellBar, and its button areas are worked out from
 * its corner and scale when asked for. Areas taken before such a change therefore no longer match
 * the bar.
 */
#include "hud/HudLayout.h"

#include <algorithm>

MenuGrid menuGridFor(int windowWidth, int windowHeight, float tileSize, float scale) {
    MenuGrid grid;
    grid.windowCentreX = windowWidth / 2;
    grid.windowCentreY = windowHeight / 2;
    // Up to 2 the sizes go with the square of the scale, as they always have;
    // above it, with the scale, from their sizes at 2.
    const float largest = pixelScales.front();
    // The tile size is brought back to what it would be at the largest listed scale, so the inner
    // call takes the other branch and the recursion ends after one step. With a largest scale of
    // 2, a tile size of 96 at scale 3 becomes 64, giving a title of 256 and text of 64, which grow
    // to 384 and 96; the square rule would give 576 and 144.
    if (scale > largest) {
        const MenuGrid atLargest = menuGridFor(windowWidth, windowHeight, tileSize * largest / scale, largest);
        grid.titleSize = static_cast<int>(static_cast<float>(atLargest.titleSize) * scale / largest);
        grid.textSize = static_cast<int>(static_cast<float>(atLargest.textSize) * scale / largest);
    } else {
        grid.titleSize = static_cast<int>(tileSize * scale * 2);
        grid.textSize = static_cast<int>(tileSize * scale / 2);
    }
    grid.lineGap = grid.textSize / 2;
    return grid;
}

// On a low window all lines move up together by whole lines until the one for optionRows, with a
// description's height under it, ends inside the window. The lift does not depend on `line`, so
// the spacing stays. It stops at optionRows lines even if the window is still too low.
int optionLineTop(const MenuGrid& grid, int windowHeight, int line) {
    int lift = 0;
    while (lift < optionRows &&
           grid.lineTop(lineOfOptionRow(optionRows) - lift) + descriptionSize(grid) > windowHeight)
        ++lift;
    return grid.lineTop(line - lift);
}

sf::FloatRect gearArea(int windowWidth, float scale) { return cornerButtonArea(windowWidth, scale, optionsButtonSlot); }

sf::FloatRect pauseGearArea(int windowWidth, float scale) {
    sf::FloatRect area = gearArea(windowWidth, scale);
    area.top = static_cast<float>(static_cast<int>((heartsTop + heartsHeight + CornerButtons::gap) * scale));
    return area;
}

// The top is taken from pauseGearArea, so both buttons stay in one row under the hearts.
sf::FloatRect pauseAlmanacArea(int windowWidth, float scale) {
    sf::FloatRect area = cornerButtonArea(windowWidth, scale, pauseAlmanacButtonSlot);
    area.top = pauseGearArea(windowWidth, scale).top;
    return area;
}

std::string highlighted(const std::string& label) { return "> " + label + " <"; }

// Slots count leftwards from the right edge, slot 0 touching the margin. Size, margin and gap are
// cut to whole pixels before they are added, so neighbours stay equally spaced. With a size of 40,
// a margin of 8 and a gap of 4 pixels, slot 1 in an 800 wide window starts at 800 - 8 - 40 - 44 =
// 708.
sf::FloatRect cornerButtonArea(int windowWidth, float scale, int slot) {
    const int size = static_cast<int>(CornerButtons::size * scale);
    const int margin = static_cast<int>(CornerButtons::margin * scale);
    const int pitch = size + static_cast<int>(CornerButtons::gap * scale);
    const int left = windowWidth - margin - size - slot * pitch;
    return sf::FloatRect(static_cast<float>(left), static_cast<float>(margin), static_cast<float>(size),
                         static_cast<float>(size));
}

namespace {

// At the island's bottom corner a bar goes above its tile, elsewhere below it.
bool barStandsAboveTile(sf::Vector2i tile) { return tile.x >= 20 && tile.y >= 20; }

}  // namespace

// The result is the picture's top left corner and may lie outside the window. At scale 2, a tile
// corner at (500, 300) gives x = 500 - 152 = 348, and y = 340 below the tile or 216 above it.
sf::Vector2i buildBarCornerTruncatedAtEachStep(const IsoProjection& projection, sf::Vector2i tile) {
    const float s = projection.scale;
    const sf::Vector2i tileCorner = projection.tileCornerPixels(tile.x, tile.y);
    const int x = static_cast<int>(tileCorner.x + (16 * s - 92 * s));
    const bool aboveTile = barStandsAboveTile(tile);
    const int y = aboveTile ? static_cast<int>(tileCorner.y - 42 * s) : static_cast<int>(tileCorner.y + 20 * s);
    return {x, y};
}

namespace {

// The clickable part starts 4 texture pixels right of and below the picture's
// corner, cut to whole pixels, and ends as far before its right edge; the
// buttons are 24 texture pixels square, the first 6 texture pixels in, and the
// bar behind them is 40 high.
constexpr int clickInset = 4;
constexpr int buttonInset = 6;
constexpr int buttonSize = 24;
constexpr int barWidthFor(int slotCount) { return BuildBarLayout::pictureWidthFor(slotCount) - 2 * clickInset; }
constexpr int barHeight = 40;
constexpr int sellBarWidth = 56;
constexpr int upgradeBarWidth =
    BuildBarLayout::targetingWellLeft + BuildBarLayout::wellWidth + BuildBarLayout::frameAfterLastWell - 2 * clickInset;

sf::Vector2i clickableCorner(const BuildBarLayout& bar) {
    return {static_cast<int>(bar.corner.x + clickInset * bar.scale),
            static_cast<int>(bar.corner.y + clickInset * bar.scale)};
}

// `left` counts texture pixels from the clickable corner, not from the picture's. Only that corner
// is cut to whole pixels: a bar at x 100 and scale 1.5 is clickable from 106, and a button 6
// texture pixels in starts at 115 and is 36 wide.
sf::FloatRect areaAt(const BuildBarLayout& bar, float left, float width, float height) {
    const sf::Vector2i at = clickableCorner(bar);
    const float s = bar.scale;
    return sf::FloatRect(at.x + left * s, static_cast<float>(at.y), width * s, height * s);
}

}  // namespace

sf::FloatRect BuildBarLayout::buttonArea(int slot) const {
    return areaAt(*this, static_cast<float>(buttonInset + slotLeft(slot)), buttonSize, buttonSize);
}

sf::FloatRect BuildBarLayout::barArea() const {
    return areaAt(*this, 0, static_cast<float>(barWidthFor(slotCount)), barHeight);
}

sf::FloatRect BuildBarLayout::sellBarArea() const { return areaAt(*this, 0, sellBarWidth, barHeight); }

sf::FloatRect BuildBarLayout::targetingButtonArea() const {
    return areaAt(*this, static_cast<float>(buttonInset + targetingWellLeft - wellInset), buttonSize, buttonSize);
}

sf::FloatRect BuildBarLayout::upgradeBarArea() const { return areaAt(*this, 0, upgradeBarWidth, barHeight); }

sf::FloatRect BuildBarLayout::pathBarArea() const {
    return areaAt(*this, 0, static_cast<float>(pathBarPictureWidth - 2 * clickInset), barHeight);
}

// Paths count from 1, hence the `path - 1`; the index is not checked, so 0 must not be passed.
sf::FloatRect BuildBarLayout::pathButtonArea(int path) const {
    return areaAt(*this, static_cast<float>(buttonInset + pathWellLefts[path - 1] - wellInset), buttonSize, buttonSize);
}

BuildBarLayout buildBarLayout(const IsoProjection& projection, sf::Vector2i tile, bool shown, int slotCount) {
    BuildBarLayout bar;
    bar.shown = shown;
    bar.slotCount = slotCount;
    bar.corner = buildBarCornerTruncatedAtEachStep(projection, tile);
    bar.scale = projection.scale;
    return bar;
}

// A pictureWidth of 0 or less means the width that follows from the bar's slot count. The lower
// bound is applied last, so a bar larger than the window keeps its left or top edge at 0 and runs
// over the other side.
BuildBarLayout keptInWindow(BuildBarLayout bar, int windowWidth, int windowHeight, int pictureWidth) {
    const int width =
        static_cast<int>((pictureWidth > 0 ? pictureWidth : BuildBarLayout::pictureWidthFor(bar.slotCount)) * bar.scale);
    const int height = static_cast<int>(BuildBarLayout::pictureHeight * bar.scale);
    bar.corner.x = std::max(0, std::min(bar.corner.x, windowWidth - width));
    bar.corner.y = std::max(0, std::min(bar.corner.y, windowHeight - height));
    return bar;
}

// Enlarges the bar until its text reaches readableTextSize. At scales laptopScale rejects, the bar
// comes back untouched, not even kept in the window.
BuildBarLayout readableSellBar(BuildBarLayout bar, sf::Vector2i tile, int windowWidth, int windowHeight,
                               int pictureWidth) {
    if (!laptopScale(bar.scale)) return bar;
    const float readable = static_cast<float>(readableTextSize) / sellBarTextTexels;
    // The corner is the bar's top, so a bar above its tile would grow down over it; it is raised
    // by the height it gains.
    if (barStandsAboveTile(tile))
        bar.corner.y -= static_cast<int>(BuildBarLayout::pictureHeight * (readable - bar.scale));
    bar.scale = readable;
    const int width = static_cast<int>(static_cast<float>(pictureWidth) * bar.scale);
    const int height = static_cast<int>(BuildBarLayout::pictureHeight * bar.scale);
    bar.corner.x = std::max(0, std::min(bar.corner.x, windowWidth - width));
    bar.corner.y = std::max(0, std::min(bar.corner.y, windowHeight - height));
    return bar;
}

namespace {

// A ground tile's picture is 32 by 26 texture pixels: the diamond and the cliff below it.
constexpr float groundTexelsWide = 32;
constexpr float groundTexelsHigh = 26;
// The HUD keeps this many texture pixels from the window's edges.
constexpr float hudMarginTexels = 8;

}  // namespace

// The island's four corner tiles give its extremes. tileCorner is a picture's top left, so the
// right and bottom edges add a ground picture's size. The margin grows with the scale: 16 pixels
// at scale 2.
bool islandFits(int windowWidth, int windowHeight, float scale) {
    const IsoProjection projection = IsoProjection::centredIn(windowWidth, windowHeight, scale);
    constexpr int last = IsoProjection::islandTiles - 1;
    const float margin = hudMarginTexels * scale;
    const float left = projection.tileCorner(0, last).x;
    const float right = projection.tileCorner(last, 0).x + groundTexelsWide * scale;
    const float top = projection.tileCorner(0, 0).y;
    const float bottom = projection.tileCorner(last, last).y + groundTexelsHigh * scale;
    return left >= margin && top >= margin && right <= windowWidth - margin && bottom <= windowHeight - margin;
}

// The first scale that fits wins, so the order of both lists decides the result. When none fits,
// the last of pixelScales is returned and the island may reach into the margin or past the window.
float fittingScale(int windowWidth, int windowHeight) {
    for (const float scale : largeWindowScales)
        if (islandFits(windowWidth, windowHeight, scale)) return scale;
    for (const float scale : pixelScales)
        if (islandFits(windowWidth, windowHeight, scale)) return scale;
    return pixelScales.back();
}
