/*
 * Paints a battle's report over the whole window and switches the game in and out of the state
 * that shows it. Opening stores either a report or the reason there is none in the Game, with the
 * state to return to, and then changes state; leaving goes back to that stored state. Drawing
 * builds a DrawList from those stored fields alone, and a report present decides between tables,
 * map and plots or a single line with the problem. Every position comes from one layout computed
 * afresh from the menu grid and the window's size, which the drawing and the area of "Back" both
 * use, so the two agree after a resize.
 */
#include "hud/ReportScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/ExpeditionLayout.h"
#include "hud/Hud.h"
#include "render/Ground.h"
#include "save/Recording.h"
#include "save/RecordingReport.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/TileKind.h"

// Fixes the title at the top and "Back" and the costliest line at the bottom, then shares what
// lies between them. Tables and right column get equal widths with one margin between: a window
// 1280 wide gives margin 51, tables from 51 to 615 and a column from 665, both 564 wide. Divisions
// are on whole numbers, so sizes round down and the parts stay inside their room, except where a
// minimum size takes over in a very small window.
ReportLayout reportLayout(const MenuGrid& grid, int windowWidth, int windowHeight) {
    ReportLayout layout;
    layout.textSize = smallTextSize(grid);
    layout.rowHeight = layout.textSize * 3 / 2;
    layout.titleSize = grid.textSize;
    layout.titleTop = layout.rowHeight;
    layout.backSize = grid.textSize;
    layout.backTop = windowHeight - grid.textSize * 2;
    layout.costliestTop = layout.backTop - layout.rowHeight * 2;
    const int margin = windowWidth / 25;
    const int top = layout.titleTop + layout.titleSize + layout.rowHeight;
    const int bottom = layout.costliestTop - layout.rowHeight * 3 / 2;
    layout.tablesLeft = margin;
    layout.tablesWidth = windowWidth / 2 - margin * 3 / 2;
    layout.tablesTop = top;
    layout.tablesBottom = bottom;
    // The right column: the map as large as leaves room for three plots of a third of its side each.
    const int columnLeft = windowWidth / 2 + margin / 2;
    const int columnWidth = windowWidth - margin - columnLeft;
    const int plotGap = layout.rowHeight * 2;  // each plot's caption stands over it
    // The map caption's row is taken off first. With 500 left, a plotGap of 30 and a column 564
    // wide, the width allows a half tile of 11 but the height only (500 - 90) * 11 / 20 / 26 = 8,
    // so the map becomes 384 by 208. The 11 / 20 gives the map a little over half of the height,
    // the three plots the rest.
    const int height = bottom - top - layout.rowHeight;
    // The island's diamond is 48 half tiles wide and 26 tall (its tiles' thickness under the last row).
    const int halfTile = std::max(2, std::min(columnWidth / 48, (height - 3 * plotGap) * 11 / 20 / 26));
    layout.mapCaptionTop = top;
    // A map held back by the height is narrower than its column, so it is centred there. Its width
    // is an exact multiple of 48, which addMap relies on to get the half tile back.
    layout.map = {columnLeft + (columnWidth - 48 * halfTile) / 2, top + layout.rowHeight, 48 * halfTile, 26 * halfTile};
    const int plotsTop = layout.map.top + layout.map.height;
    // The times under the last plot take a row.
    const int plotHeight = std::max(8, (bottom - plotsTop - layout.rowHeight) / 3 - plotGap);
    // The gap comes before each plot, the first included, because the caption is drawn in the row
    // above the plot's top. All three share the column's left edge and width, so the same moment
    // stands at the same x in each.
    for (int i = 0; i < 3; ++i)
        layout.plots[i] = {columnLeft, plotsTop + plotGap + i * (plotHeight + plotGap), columnWidth, plotHeight};
    return layout;
}

// Reads the recording and derives the report from it. A recording that can't be read still opens
// the screen, with the read's error in place of the report, so the caller need not handle failure
// itself.
void openBattleReport(Game& game, const std::string& path, int returnTo) {
    const RecordingRead read = loadRecording(path);
    if (read.recording) {
        showBattleReport(game, reportOfRecording(*read.recording), returnTo);
        return;
    }
    // Drops the report of a battle viewed earlier; reportDrawList looks at shownReport first and
    // would otherwise paint that one instead of the problem.
    game.shownReport.reset();
    game.reportProblem = read.error;
    game.reportReturnsTo = returnTo;
    game.changeGameState(BattleReportScreen);
}

// Takes the report by value and moves it into the Game, which owns it from then on. The fields are
// filled before the state changes, so whatever the change runs already finds the new report and
// the state to return to.
void showBattleReport(Game& game, BattleReport report, int returnTo) {
    game.shownReport = std::move(report);
    game.reportProblem.clear();
    game.reportReturnsTo = returnTo;
    game.changeGameState(BattleReportScreen);
}

// Relies on reportReturnsTo, which both ways of opening the report set.
void leaveBattleReport(Game& game) { game.changeGameState(game.reportReturnsTo); }

namespace {

const sf::Color tableWhite(235, 235, 235, 255);
const sf::Color gridLine(255, 255, 255, 40);
const sf::Color crystalsGold(230, 189, 78, 255);
const sf::Color heartsRed(224, 72, 72, 255);
const sf::Color monstersGreen(120, 200, 110, 255);
const sf::Color altarStone(250, 240, 200, 255);
// Black at an alpha of 120 out of 255, so the backdrop still shows through the panels.
const sf::Color panelShade(0, 0, 0, 120);

struct Painter {
    // A reference, so a Painter must not outlive the list it adds to. Entries go in call order:
    // what must lie on top has to be added later.
    DrawList& list;
    void box(float x, float y, float w, float h, sf::Color colour) { list.sprite(x, y, "pixel", w, h, false, colour); }
    void text(int x, int y, const std::string& words, int size, sf::Color colour, bool centred = false) {
        list.text(x, y, words, size, colour, centred, "pixelmix");
    }
};

std::string tileText(sf::Vector2i tile) { return std::to_string(tile.x) + ", " + std::to_string(tile.y); }

// A table's columns: each as wide as its widest text, the room left shared between them.
struct Columns {
    // Left edges in window pixels, one for each cell of the heading row.
    std::vector<int> x;
};
// Measures each cell in the font and size it will be drawn in, heading included. The first row
// sets the number of columns: there must be one, no later row may be longer, and it needs at least
// two cells because the gap is divided by the columns less one.
Columns columnsFor(AssetManager& assets, const ReportLayout& layout, const std::vector<std::vector<std::string>>& rows) {
    std::vector<float> widths(rows.front().size(), 0);
    for (const std::vector<std::string>& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], placedText(assets, 0, 0, row[c], layout.textSize, sf::Color::White, false,
                                                       "pixelmix")
                                                .getLocalBounds()
                                                .width);
    float total = 0;
    for (float width : widths) total += width;
    // With a table 564 wide, six columns and texts of 364 together, the 200 left make five gaps of
    // 40, and the last column's widest text ends at the right edge. Texts too wide for the table
    // keep a gap of half the text size and run past that edge.
    const float gap = std::max(static_cast<float>(layout.textSize) / 2,
                               (static_cast<float>(layout.tablesWidth) - total) / static_cast<float>(widths.size() - 1));
    Columns columns;
    float x = static_cast<float>(layout.tablesLeft);
    for (float width : widths) {
        columns.x.push_back(static_cast<int>(x));
        x += width + gap;
    }
    return columns;
}

// The tables on the left: the turrets, the most damaging first, as many as fit, then the foes.
void addTables(Painter& paint, AssetManager& assets, const ReportLayout& layout, const BattleReport& report) {
    const int left = layout.tablesLeft;
    const int width = layout.tablesWidth;
    const int size = layout.textSize;
    const int row = layout.rowHeight;
    // The pen's height for everything below: the two lambdas hold it by reference, and each step
    // that writes a row has to move it on.
    int top = layout.tablesTop;
    const auto line = [&](const Columns& columns, const std::vector<std::string>& cells, sf::Color colour) {
        for (std::size_t c = 0; c < cells.size(); ++c) paint.text(columns.x[c], top, cells[c], size, colour);
        top += row;
    };
    // Belongs right after a heading's line, which has already moved top to the next row; the
    // quarter row taken off puts the rule between the two.
    const auto rule = [&] {
        paint.box(static_cast<float>(left), static_cast<float>(top - row / 4), static_cast<float>(width), 1, gridLine);
    };
    std::vector<const TurretRecord*> turrets;
    for (const TurretRecord& turret : report.turrets) turrets.push_back(&turret);
    // Sorts pointers, so the report itself keeps its order. Equal damage is decided by kills, and
    // turrets equal in both stay in the report's order, which keeps the table the same from one
    // drawing to the next.
    std::stable_sort(turrets.begin(), turrets.end(), [](const TurretRecord* a, const TurretRecord* b) {
        return a->damage != b->damage ? a->damage > b->damage : a->kills > b->kills;
    });
    // Room for the foes' table below: a gap, its headings, a row a kind and the kills' two lines.
    const int foeRows = static_cast<int>(report.foes.size()) + 5;
    // The 1 taken off is the turrets' own heading. With 20 rows of height and 4 kinds of foe, 9
    // rows go to the foes and 10 remain for turrets. At least one row is kept even when there is
    // no room, so the subtraction below can't go under zero.
    const int turretRowsRoom = std::max(1, (layout.tablesBottom - top) / row - foeRows - 1);
    // When not all fit, one row is given up for the "more" line: with room for 10, ten turrets are
    // all listed, but eleven give 9 rows and "and 2 more turrets".
    const std::size_t shown = turrets.size() <= static_cast<std::size_t>(turretRowsRoom)
                                  ? turrets.size()
                                  : static_cast<std::size_t>(turretRowsRoom - 1);
    std::vector<std::vector<std::string>> turretCells{{assets.text("Turret"), assets.text("Tile"), assets.text("Level"),
                                                       assets.text("Shots"), assets.text("Damage"), assets.text("Kills")}};
    for (std::size_t i = 0; i < shown; ++i) {
        const TurretRecord& turret = *turrets[i];
        // A record without a kind keeps its row with an empty name, since its numbers still count.
        turretCells.push_back({turret.kind != nullptr ? assets.text(turret.kind->panel.name) : "", tileText(turret.tile),
                               std::to_string(turret.level), std::to_string(turret.shots),
                               std::to_string(turret.damage), std::to_string(turret.kills)});
    }
    // Measured only after all the rows are collected, as any of them may hold a column's widest
    // text.
    const Columns turretColumns = columnsFor(assets, layout, turretCells);
    for (std::size_t i = 0; i < turretCells.size(); ++i) {
        line(turretColumns, turretCells[i], i == 0 ? menuLabelGrey : tableWhite);
        if (i == 0) rule();
    }
    if (turrets.empty()) {
        paint.text(left, top, assets.text("No turret stood on the island."), size, tableWhite);
        top += row;
    }
    if (shown < turrets.size()) {
        const int more = static_cast<int>(turrets.size() - shown);
        paint.text(left, top, filledIn(assets.text("and %1 more turret", "and %1 more turrets", more), {std::to_string(more)}), size,
                   menuLabelGrey);
        top += row;
    }
    // The empty row between the tables, already counted in foeRows.
    top += row;
    std::vector<std::vector<std::string>> foeCells{{assets.text("Foe"), assets.text("Came"), assets.text("Killed"),
                                                   assets.text("Reached the altar"), assets.text("Still on the island")}};
    for (const FoeRecord& foe : report.foes)
        foeCells.push_back({foe.kind != nullptr ? assets.text(foe.kind->name) : "", std::to_string(foe.spawned),
                            std::to_string(foe.killed), std::to_string(foe.reachedAltar), std::to_string(foe.left)});
    const Columns foeColumns = columnsFor(assets, layout, foeCells);
    for (std::size_t i = 0; i < foeCells.size(); ++i) {
        line(foeColumns, foeCells[i], i == 0 ? menuLabelGrey : tableWhite);
        if (i == 0) rule();
    }
    // The kills as the score screen counts them, those at the altar among them.
    top += row / 2;
    paint.text(left, top, filledIn(assets.text("Monsters killed: %1"), {std::to_string(report.totalKills)}), size,
               tableWhite);
    top += row;
    if (report.killsAtAltar > 0)
        paint.text(left, top,
                   filledIn(assets.text("%1 of them died of their own blow on the altar.",
                                        "%1 of them died of their own blows on the altar.", report.killsAtAltar),
                            {std::to_string(report.killsAtAltar)}),
                   size, menuLabelGrey);
}

// The island from above, its ground, its altar and, in red, the shore tiles the altar's strikers came from.
void addMap(Painter& paint, const AssetManager& assets, const ReportLayout& layout, const BattleReport& report) {
    const sf::IntRect& map = layout.map;
    // The highest count on one tile serves twice: it picks the caption, and it is the full scale
    // of the reds below.
    int most = 0;
    for (const auto& column : report.altarShores)
        for (int count : column) most = std::max(most, count);
    paint.text(map.left + map.width / 2, layout.mapCaptionTop,
               assets.text(most > 0 ? "Where the altar's attackers came ashore" : "No monster reached the altar."),
               layout.textSize, menuLabelGrey, true);
    // The island's own ground, drawn small: the same tiles as in the battle, seen the same way.
    GroundView ground;
    // Copied from the report and not from the game's current island, so the map shows the ground
    // the battle was fought on.
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y) ground.map[x][y] = report.map[x][y];
    // Undoes the layout's multiplication by 48. The projection starts at the top middle of the
    // map's rectangle, and its scale turns a tile's texels into pixels.
    const float halfTile = static_cast<float>(map.width) / 48;
    ground.projection = {halfTile, halfTile / IsoProjection::tileTexels, map.left + map.width / 2, map.top};
    ground.paused = true;
    ground.look = report.look;
    ground.windowHeight = map.top + map.height;
    // Goes into the list before the altar and the red tiles, which would otherwise be hidden under
    // the ground.
    paint.list.append(groundDrawList(ground));
    const float s = ground.projection.scale;
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y) {
            const sf::Vector2f corner = ground.projection.tileCorner(x, y);
            const bool altar = x >= altarFirstTile && x <= altarLastTile && y >= altarFirstTile && y <= altarLastTile;
            const int count = report.altarShores[x][y];
            if (altar) paint.list.sprite(corner.x, corner.y, "tile", s, s, false, altarStone);
            // Tiles without strikers keep their ground. The skip also keeps an island that had
            // none, where most is 0, away from the division below.
            if (count == 0) continue;
            // From a dark red for one monster to a bright one for the most.
            const auto red = static_cast<sf::Uint8>(150 + 105 * count / most);
            // With a most of 10, one monster gives 150 + 105 / 10 = 160 and ten give 255. A count
            // can't exceed most, so red stays within a byte.
            paint.list.sprite(corner.x, corner.y, "tile", s, s, false, sf::Color(red, 20, 10, 255));
        }
}

// A line plot of one value a second: each column of pixels spans the samples it covers.
void addPlot(Painter& paint, const ReportLayout& layout, const sf::IntRect& area, const std::string& caption,
             const std::vector<ReportSample>& series, const std::function<int(const ReportSample&)>& value,
             sf::Color colour) {
    // Starting at 1 keeps heightOf from dividing by zero when the series is empty or all zeros;
    // the caption then says "up to 1".
    int most = 1;
    for (const ReportSample& sample : series) most = std::max(most, value(sample));
    paint.text(area.left, area.top - layout.rowHeight, filledIn(caption, {std::to_string(most)}), layout.textSize, colour);
    paint.box(static_cast<float>(area.left), static_cast<float>(area.top + area.height), static_cast<float>(area.width), 1,
              gridLine);
    paint.box(static_cast<float>(area.left), static_cast<float>(area.top), 1, static_cast<float>(area.height), gridLine);
    // The caption and the two axes are already in the list, so a battle without samples shows an
    // empty frame. Below here series.front() needs at least one sample.
    if (series.empty()) return;
    const float thickness = std::max(2.0f, static_cast<float>(area.height) / 40);
    // Window y grows downwards, so 0 lies on the base line and most at the top. In a plot from 100
    // to 162 with a most of 200, the value 50 lands at 162 - 62 * 50 / 200 = 146.5.
    const auto heightOf = [&](int v) {
        return static_cast<float>(area.top + area.height) - static_cast<float>(area.height) * static_cast<float>(v) / static_cast<float>(most);
    };
    const std::size_t samples = series.size();
    float previous = heightOf(value(series.front()));
    for (int x = 0; x < area.width; ++x) {
        // With 1200 samples on 564 pixels, column 0 covers samples 0 and 1 and column 1 covers 2
        // and 3, so a short peak is not skipped. With 300 samples the range would often be empty;
        // the max below gives each column at least one sample, and neighbours then repeat it.
        const std::size_t first = samples * static_cast<std::size_t>(x) / static_cast<std::size_t>(area.width);
        const std::size_t last =
            std::max(first + 1, samples * static_cast<std::size_t>(x + 1) / static_cast<std::size_t>(area.width));
        // Beginning at the last sample of the column before joins the columns: a sudden jump
        // becomes an upright stroke instead of a break in the line. High is the smaller y.
        float high = previous, low = previous;
        for (std::size_t i = first; i < last && i < samples; ++i) {
            const float y = heightOf(value(series[i]));
            high = std::min(high, y);
            low = std::max(low, y);
            previous = y;
        }
        // Half the thickness is added at each end, so a level stretch, where high equals low, is
        // still visible.
        paint.box(static_cast<float>(area.left + x), high - thickness / 2, 1, low - high + thickness, colour);
    }
}

// The report's period is a wave in an expedition and a minute in the other modes. The number of
// hearts, not the period, chooses between singular and plural.
std::string costliestText(const AssetManager& assets, const BattleReport& report) {
    const HeartsLostRecord* worst = report.costliest();
    if (worst == nullptr) return assets.text("No heart was lost.");
    const std::string hearts = std::to_string(worst->hearts);
    const std::string period = std::to_string(worst->period);
    if (report.mode == Mode::Expedition)
        return filledIn(assets.text("Wave %1 cost the most: %2 heart.", "Wave %1 cost the most: %2 hearts.", worst->hearts),
                        {period, hearts});
    return filledIn(assets.text("Minute %1 cost the most: %2 heart.", "Minute %1 cost the most: %2 hearts.", worst->hearts),
                    {period, hearts});
}

}  // namespace

// Builds the list back to front: overlay, title, panels, then the words and drawings on them. The
// title and "Back" are there with or without a report, so a recording that could not be read still
// leaves a way out.
DrawList reportDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const AssetManager& assets = game.assetManager;
    const ReportLayout layout = reportLayout(hud.grid, game.windowWidth, game.windowHeight);
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    Painter paint{list};
    list.text(hud.grid.windowCentreX, layout.titleTop, assets.text("BATTLE REPORT"), layout.titleSize, sf::Color::White,
              true, "arcade");
    if (game.shownReport) {
        const BattleReport& report = *game.shownReport;
        // Dark panels under the two columns, so that the words read on any backdrop.
        const int pad = layout.textSize;
        paint.box(static_cast<float>(layout.tablesLeft - pad), static_cast<float>(layout.tablesTop - pad),
                  static_cast<float>(layout.tablesWidth + 2 * pad),
                  static_cast<float>(layout.tablesBottom - layout.tablesTop + 2 * pad), panelShade);
        // Any plot would do for the left edge and the width, since all three share them; the
        // panel's top comes from the map's caption.
        const sf::IntRect& lastPlot = layout.plots[2];
        paint.box(static_cast<float>(lastPlot.left - pad), static_cast<float>(layout.mapCaptionTop - pad),
                  static_cast<float>(lastPlot.width + 2 * pad),
                  static_cast<float>(layout.tablesBottom - layout.mapCaptionTop + 2 * pad), panelShade);
        // Measuring text takes a non-const AssetManager, which is why this goes through hud.game
        // and not through the const reference above.
        addTables(paint, hud.game->assetManager, layout, report);
        addMap(paint, assets, layout, report);
        addPlot(paint, layout, layout.plots[0], assets.text("Crystals (up to %1)"), report.series,
                [](const ReportSample& s) { return s.crystals; }, crystalsGold);
        addPlot(paint, layout, layout.plots[1], assets.text("Hearts (up to %1)"), report.series,
                [](const ReportSample& s) { return s.hearts; }, heartsRed);
        addPlot(paint, layout, layout.plots[2], assets.text("Monsters on the island (up to %1)"), report.series,
                [](const ReportSample& s) { return s.monsters; }, monstersGreen);
        const sf::IntRect& timeline = layout.plots[2];
        const int timesTop = timeline.top + timeline.height + layout.rowHeight / 4;
        // front() and back() need a sample, and an empty plot has no times to mark.
        if (!report.series.empty()) {
            // No played battle's clock goes past a few days; an edited recording's is shown as far as that.
            const auto shownTime = [](double seconds) { return minutesAndSeconds(std::min(seconds, 1e9)); };
            paint.text(timeline.left, timesTop, shownTime(report.series.front().time), layout.textSize, menuLabelGrey);
            const std::string end = shownTime(report.series.back().time);
            const float endWidth =
                placedText(hud.game->assetManager, 0, 0, end, layout.textSize, sf::Color::White, false, "pixelmix")
                    .getLocalBounds()
                    .width;
            // Text is placed by its left edge, so the measured width is taken off to end the last
            // time at the plot's right edge.
            paint.text(timeline.left + timeline.width - static_cast<int>(endWidth), timesTop, end, layout.textSize,
                       menuLabelGrey);
        }
        paint.text(hud.grid.windowCentreX, layout.costliestTop, costliestText(assets, report), layout.textSize,
                   report.costliest() != nullptr ? heartsRed : tableWhite, true);
    } else {
        paint.text(hud.grid.windowCentreX, hud.grid.lineTop(0),
                   filledIn(assets.text("The battle's recording could not be read: %1."), {game.reportProblem}),
                   layout.textSize, tableWhite, true);
    }
    const std::string back = assets.text("Back");
    list.text(hud.grid.windowCentreX, layout.backTop, back, layout.backSize, sf::Color::White, true, "pixelmix");
    // Added over the plain "Back" and centred on the same x, so the marks appear on either side of
    // the word.
    if (game.selectedItem == hudId::leaveScreen)
        list.text(hud.grid.windowCentreX, layout.backTop, highlighted(back), layout.backSize, menuHighlightGrey, true,
                  "pixelmix");
    return list;
}

// Measures the marked text even while "Back" is unmarked. The area is thus the wider of the two
// and does not change size as the pointer enters it. Font, size and position must stay those
// reportDrawList uses, or clicks would miss the word.
sf::FloatRect Hud::reportBackArea() const {
    const ReportLayout layout = reportLayout(grid, game->windowWidth, game->windowHeight);
    return placedText(game->assetManager, grid.windowCentreX, layout.backTop, highlighted(game->assetManager.text("Back")),
                      layout.backSize, sf::Color::White, true, "pixelmix")
        .getGlobalBounds();
}

void Hud::drawReport() { game->drawList(reportDrawList(*this)); }
