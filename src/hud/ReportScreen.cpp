#include "hud/ReportScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "save/Recording.h"
#include "save/RecordingReport.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/TileKind.h"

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
    const int bottom = layout.costliestTop - layout.rowHeight / 2;
    layout.tablesLeft = margin;
    layout.tablesWidth = windowWidth / 2 - margin * 3 / 2;
    layout.tablesTop = top;
    layout.tablesBottom = bottom;
    // The right column: the map as large as leaves room for three plots of a third of its side each.
    const int columnLeft = windowWidth / 2 + margin / 2;
    const int columnWidth = windowWidth - margin - columnLeft;
    const int plotGap = layout.rowHeight * 2;  // each plot's caption stands over it
    const int height = bottom - top - layout.rowHeight;
    const int side = std::max(24, std::min(columnWidth * 2 / 3, (height - 3 * plotGap) * 3 / 5) / 24 * 24);
    layout.mapCaptionTop = top;
    layout.map = {columnLeft + (columnWidth - side) / 2, top + layout.rowHeight, side, side};
    const int plotsTop = layout.map.top + side;
    const int plotHeight = std::max(8, (bottom - plotsTop) / 3 - plotGap);
    for (int i = 0; i < 3; ++i)
        layout.plots[i] = {columnLeft, plotsTop + plotGap + i * (plotHeight + plotGap), columnWidth, plotHeight};
    return layout;
}

void openBattleReport(Game& game, const std::string& path, int returnTo) {
    game.shownReport.reset();
    game.reportProblem.clear();
    const RecordingRead read = loadRecording(path);
    if (read.recording)
        game.shownReport = reportOfRecording(*read.recording);
    else
        game.reportProblem = read.error;
    game.reportReturnsTo = returnTo;
    game.changeGameState(BattleReportScreen);
}

void leaveBattleReport(Game& game) { game.changeGameState(game.reportReturnsTo); }

namespace {

const sf::Color tableWhite(235, 235, 235, 255);
const sf::Color gridLine(255, 255, 255, 40);
const sf::Color crystalsGold(230, 189, 78, 255);
const sf::Color heartsRed(224, 72, 72, 255);
const sf::Color monstersGreen(120, 200, 110, 255);
const sf::Color altarStone(250, 240, 200, 255);

// The island's ground as the map above it shows it.
sf::Color groundColour(int tile) {
    switch (tile) {
        case Water: return {52, 96, 160, 255};
        case Grass: return {96, 150, 72, 255};
        case Rocks: return {132, 128, 120, 255};
        case Plants: return {72, 124, 60, 255};
        case CrystalDeposit: return {150, 104, 190, 255};
        case TreeGround: return {52, 98, 50, 255};
        default: return {196, 178, 128, 255};
    }
}

struct Painter {
    DrawList& list;
    void box(float x, float y, float w, float h, sf::Color colour) { list.sprite(x, y, "pixel", w, h, false, colour); }
    void text(int x, int y, const std::string& words, int size, sf::Color colour, bool centred = false) {
        list.text(x, y, words, size, colour, centred, "pixelmix");
    }
};

std::string tileText(sf::Vector2i tile) { return std::to_string(tile.x) + ", " + std::to_string(tile.y); }

// The tables on the left: the turrets, the most damaging first, as many as fit, then the foes.
void addTables(Painter& paint, const AssetManager& assets, const ReportLayout& layout, const BattleReport& report) {
    const int left = layout.tablesLeft;
    const int width = layout.tablesWidth;
    const int size = layout.textSize;
    const int row = layout.rowHeight;
    const auto column = [&](float share) { return left + static_cast<int>(share * static_cast<float>(width)); };
    int top = layout.tablesTop;
    const auto headings = [&](std::initializer_list<std::pair<const char*, float>> cells) {
        for (const auto& [heading, share] : cells) paint.text(column(share), top, assets.text(heading), size, menuLabelGrey);
        top += row;
        paint.box(static_cast<float>(left), static_cast<float>(top - row / 4), static_cast<float>(width), 1, gridLine);
    };
    const float turretColumns[] = {0, 0.40f, 0.55f, 0.66f, 0.80f, 0.92f};
    headings({{"Turret", turretColumns[0]}, {"Tile", turretColumns[1]}, {"Level", turretColumns[2]},
              {"Shots", turretColumns[3]}, {"Damage", turretColumns[4]}, {"Kills", turretColumns[5]}});
    std::vector<const TurretRecord*> turrets;
    for (const TurretRecord& turret : report.turrets) turrets.push_back(&turret);
    std::stable_sort(turrets.begin(), turrets.end(), [](const TurretRecord* a, const TurretRecord* b) {
        return a->damage != b->damage ? a->damage > b->damage : a->kills > b->kills;
    });
    // Room for the foes' table below: its headings, a row a kind and a gap.
    const int foeRows = static_cast<int>(report.foes.size()) + 2;
    const int turretRowsRoom = std::max(1, (layout.tablesBottom - top) / row - foeRows - 1);
    const std::size_t shown = turrets.size() <= static_cast<std::size_t>(turretRowsRoom)
                                  ? turrets.size()
                                  : static_cast<std::size_t>(turretRowsRoom - 1);
    if (turrets.empty()) {
        paint.text(left, top, assets.text("No turret stood on the island."), size, tableWhite);
        top += row;
    }
    for (std::size_t i = 0; i < shown; ++i) {
        const TurretRecord& turret = *turrets[i];
        const std::string name = turret.kind != nullptr ? assets.text(turret.kind->panel.name) : "";
        const std::string cells[] = {name,
                                     tileText(turret.tile),
                                     std::to_string(turret.level),
                                     std::to_string(turret.shots),
                                     std::to_string(turret.damage),
                                     std::to_string(turret.kills)};
        for (int c = 0; c < 6; ++c) paint.text(column(turretColumns[c]), top, cells[c], size, tableWhite);
        top += row;
    }
    if (shown < turrets.size()) {
        const int more = static_cast<int>(turrets.size() - shown);
        paint.text(left, top, filledIn(assets.text("and %1 more turret", "and %1 more turrets", more), {std::to_string(more)}), size,
                   menuLabelGrey);
        top += row;
    }
    top += row;
    const float foeColumns[] = {0, 0.40f, 0.55f, 0.70f, 0.88f};
    headings({{"Foe", foeColumns[0]}, {"Came", foeColumns[1]}, {"Killed", foeColumns[2]},
              {"Reached the altar", foeColumns[3]}, {"Still on the island", foeColumns[4]}});
    for (const FoeRecord& foe : report.foes) {
        const std::string cells[] = {foe.kind != nullptr ? assets.text(foe.kind->name) : "",
                                     std::to_string(foe.spawned), std::to_string(foe.killed),
                                     std::to_string(foe.reachedAltar), std::to_string(foe.left)};
        for (int c = 0; c < 5; ++c) paint.text(column(foeColumns[c]), top, cells[c], size, tableWhite);
        top += row;
    }
}

// The island from above, its ground, its altar and, in red, the shore tiles the altar's strikers came from.
void addMap(Painter& paint, const AssetManager& assets, const ReportLayout& layout, const BattleReport& report) {
    const sf::IntRect& map = layout.map;
    const float cell = static_cast<float>(map.width) / islandSize;
    int most = 0;
    for (const auto& column : report.altarShores)
        for (int count : column) most = std::max(most, count);
    paint.text(map.left + map.width / 2, layout.mapCaptionTop,
               assets.text(most > 0 ? "Where the altar's attackers came ashore" : "No monster reached the altar."),
               layout.textSize, menuLabelGrey, true);
    paint.box(static_cast<float>(map.left) - 2, static_cast<float>(map.top) - 2, static_cast<float>(map.width) + 4,
              static_cast<float>(map.height) + 4, gridLine);
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y) {
            const float px = static_cast<float>(map.left) + static_cast<float>(x) * cell;
            const float py = static_cast<float>(map.top) + static_cast<float>(y) * cell;
            const bool altar = x >= altarFirstTile && x <= altarLastTile && y >= altarFirstTile && y <= altarLastTile;
            paint.box(px, py, cell, cell, altar ? altarStone : groundColour(report.map[x][y]));
            const int count = report.altarShores[x][y];
            if (count == 0) continue;
            const auto alpha = static_cast<sf::Uint8>(110 + 145 * count / most);
            paint.box(px, py, cell, cell, sf::Color(235, 30, 30, alpha));
        }
}

// A line plot of one value a second: each column of pixels spans the samples it covers.
void addPlot(Painter& paint, const ReportLayout& layout, const sf::IntRect& area, const std::string& caption,
             const std::vector<ReportSample>& series, const std::function<int(const ReportSample&)>& value,
             sf::Color colour) {
    int most = 1;
    for (const ReportSample& sample : series) most = std::max(most, value(sample));
    paint.text(area.left, area.top - layout.rowHeight, filledIn(caption, {std::to_string(most)}), layout.textSize, colour);
    paint.box(static_cast<float>(area.left), static_cast<float>(area.top + area.height), static_cast<float>(area.width), 1,
              gridLine);
    paint.box(static_cast<float>(area.left), static_cast<float>(area.top), 1, static_cast<float>(area.height), gridLine);
    if (series.empty()) return;
    const float thickness = std::max(2.0f, static_cast<float>(area.height) / 40);
    const auto heightOf = [&](int v) {
        return static_cast<float>(area.top + area.height) - static_cast<float>(area.height) * static_cast<float>(v) / static_cast<float>(most);
    };
    const std::size_t samples = series.size();
    float previous = heightOf(value(series.front()));
    for (int x = 0; x < area.width; ++x) {
        const std::size_t first = samples * static_cast<std::size_t>(x) / static_cast<std::size_t>(area.width);
        const std::size_t last =
            std::max(first + 1, samples * static_cast<std::size_t>(x + 1) / static_cast<std::size_t>(area.width));
        float high = previous, low = previous;
        for (std::size_t i = first; i < last && i < samples; ++i) {
            const float y = heightOf(value(series[i]));
            high = std::min(high, y);
            low = std::max(low, y);
            previous = y;
        }
        paint.box(static_cast<float>(area.left + x), high - thickness / 2, 1, low - high + thickness, colour);
    }
}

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
        addTables(paint, assets, layout, report);
        addMap(paint, assets, layout, report);
        addPlot(paint, layout, layout.plots[0], assets.text("Crystals (up to %1)"), report.series,
                [](const ReportSample& s) { return s.crystals; }, crystalsGold);
        addPlot(paint, layout, layout.plots[1], assets.text("Hearts (up to %1)"), report.series,
                [](const ReportSample& s) { return s.hearts; }, heartsRed);
        addPlot(paint, layout, layout.plots[2], assets.text("Monsters on the island (up to %1)"), report.series,
                [](const ReportSample& s) { return s.monsters; }, monstersGreen);
        paint.text(hud.grid.windowCentreX, layout.costliestTop, costliestText(assets, report), layout.textSize,
                   heartsRed, true);
    } else {
        paint.text(hud.grid.windowCentreX, hud.grid.lineTop(0),
                   filledIn(assets.text("The battle's recording could not be read: %1."), {game.reportProblem}),
                   layout.textSize, tableWhite, true);
    }
    const std::string back = assets.text("Back");
    list.text(hud.grid.windowCentreX, layout.backTop, back, layout.backSize, sf::Color::White, true, "pixelmix");
    if (game.selectedItem == hudId::leaveScreen)
        list.text(hud.grid.windowCentreX, layout.backTop, highlighted(back), layout.backSize, menuHighlightGrey, true,
                  "pixelmix");
    return list;
}

sf::FloatRect reportBackArea(const Hud& hud) {
    const Game& game = *hud.game;
    const ReportLayout layout = reportLayout(hud.grid, game.windowWidth, game.windowHeight);
    return placedText(hud.game->assetManager, hud.grid.windowCentreX, layout.backTop,
                      highlighted(hud.game->assetManager.text("Back")), layout.backSize, sf::Color::White, true,
                      "pixelmix")
        .getGlobalBounds();
}

void Hud::drawReport() { game->drawList(reportDrawList(*this)); }
