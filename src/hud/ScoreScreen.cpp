/*
 * Builds the screen that ends a game as a list of draw commands, then hands the list to the game
 * to draw. The numbers come from the battle and its world, the positions from the hud's menu grid
 * and the words from the asset manager, in the language shown. Optional lines join only when their
 * data is there, and whether the island has an element is passed to the helpers that place the
 * lower lines. The battle must exist, since it is read without a check.
 */
#include "hud/ScoreScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "hud/ReportScreen.h"
#include "hud/WriteWarnings.h"
#include "hud/RecordsScreen.h"
#include "save/Daily.h"
#include "sim/ScoreFormula.h"
#include "sim/Elements.h"
#include "world/World.h"

DrawList scoreDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    const int cx = grid.windowCentreX;
    const int kills = game.battle->monstersKilled;
    const int earned = game.battle->crystalsEarned;
    // The multiplier's line and the total score both use this one value, so the two agree.
    const int difficulty = game.battle->world->difficulty;

    const AssetManager& assets = game.assetManager;
    DrawList list;
    // The tint has to stay the first command: leadingWindowVeils counts such veils only at the
    // head of a list.
    list.sprite(0, 0, "overlay", game.windowWidth, game.windowHeight);
    addTitle(list, hud, assets.text("GAME OVER"), grid.titleTop(), grid.lineTop(-2));
    const std::string lines[] = {
        assets.text("Stats"),
        filledIn(assets.text("Crystals earned: %1"), {std::to_string(earned)}),
        filledIn(assets.text("Monsters killed: %1"), {std::to_string(kills)}),
        filledIn(assets.text("Difficulty multiplier: %1"), {multiplierLabel(difficulty)}),
        filledIn(assets.text("Total score: %1"), {scoreToString(totalScore(difficulty, kills, earned))}),
    };
    for (int i = -2; i <= 2; ++i) {
        list.text(cx, grid.lineTop(i), lines[i + 2], grid.textSize, menuLabelGrey, true, "pixelmix");
    }
    // A game with an element names it under the statistics.
    const ElementKind* element = findElementKind(game.battle->world->element);
    // Null means the island has no element. The same test is passed on below, so that every later
    // line is placed for the same layout.
    if (element != nullptr)
        list.text(cx, grid.lineTop(scoreElementLine), filledIn(assets.text("Element: %1"), {assets.text(element->name)}),
                  grid.textSize, menuLabelGrey, true, "pixelmix");
    // The highlighted label is laid over the white one at the same spot, so the white text must be
    // added first.
    const auto addButton = [&](const std::string& label, int top, int size, int id) {
        list.text(cx, top, label, size, sf::Color::White, true, "pixelmix");
        if (game.selectedItem == id) list.text(cx, top, highlighted(label), size, menuHighlightGrey, true, "pixelmix");
    };
    addButton(assets.text("OK"), grid.lineTop(confirmLine), grid.textSize, hudId::leaveScreen);
    const ScoreRetryText retry = scoreRetryText(grid, game.windowHeight, element != nullptr);
    addButton(assets.text("Retry"), retry.top, retry.size, hudId::retryGame);
    // "Report" has an x of its own, which need not be the centre, so addButton cannot draw it.
    if (game.lastBattleReportable()) {
        const ScoreReportText report = scoreReportText(grid, game.windowWidth, game.windowHeight, element != nullptr);
        const std::string label = assets.text("Report");
        list.text(report.x, report.top, label, report.size, sf::Color::White, true, "pixelmix");
        if (game.selectedItem == hudId::openReport)
            list.text(report.x, report.top, highlighted(label), report.size, menuHighlightGrey, true, "pixelmix");
    }
    // Where the game landed among the records, on a line of its own.
    if (const std::optional<RecordPlace>& place = game.records.lastPlace) {
        // A difficulty without a name in the hud leaves the line out. The practice note further
        // down uses this same grid line.
        const auto name = hud.difficultyNames.find(place->difficulty);
        if (name != hud.difficultyNames.end())
            list.text(cx, grid.lineTop(scorePlaceLine(element != nullptr)),
                      placeText(*place, assets.text(name->second), assets), grid.textSize, recordGold, true,
                      "pixelmix");
    }
    // The island's code, for another player to meet the same monsters, over the title.
    if (const std::optional<IslandCode>& code = game.battle->code) {
        const std::optional<SharedGame>& shared = game.battle->shared;
        std::string line = filledIn(assets.text("Island: %1"), {islandCodeText(*code)});
        // Day 0 marks a shared game that is no daily island; it keeps the plain "Island" line.
        if (shared && shared->day != 0)
            line = filledIn(assets.text(shared->practice ? "Daily island %1, practice: %2" : "Daily island %1: %2"),
                            {dayText(shared->day), islandCodeText(*code)});
        line += "   " + assets.text(hud.codeCopied ? "Copied." : "Ctrl+C copies the code.");
        // Three quarters of the text size in whole numbers, 30 giving 22, but not below the small
        // text size.
        const int size = std::max(grid.textSize * 3 / 4, smallTextSize(grid));
        // Two text sizes above the title, held at least half a size from the window's top: with
        // size 22 and the title at 30, 30 - 44 is -14, so 11 is used.
        list.text(cx, std::max(size / 2, grid.titleTop() - 2 * size), line, size, menuLabelGrey, true, "pixelmix");
    }
    // A practice battle has no place: the line says why.
    if (game.practice)
        list.text(cx, grid.lineTop(scorePlaceLine(element != nullptr)), assets.text(practiceNote), grid.textSize,
                  menuLabelGrey, true, "pixelmix");
    // A place that scores.cfg could not keep is not claimed; the screen says the record was lost.
    std::vector<std::string> notes;
    // The three problems are independent: each one adds its own note, and with none the list of
    // notes stays empty.
    if (game.dailyProblem != WriteProblem::None)
        notes.push_back(failedWriteText(assets, "daily.cfg could not be written: %1.", game.dailyProblem));
    if (game.records.notKept != WriteProblem::None)
        notes.push_back(failedWriteText(assets, "The record could not be kept: %1.", game.records.notKept));
    if (game.recordingProblem != WriteProblem::None)
        notes.push_back(failedWriteText(assets, "The battle's recording could not be kept: %1.", game.recordingProblem));
    // Under the last line: "Report" where it stands on a line of its own, or else "Retry".
    const bool reportLine = game.lastBattleReportable() &&
                            scoreReportText(grid, game.windowWidth, game.windowHeight, element != nullptr).x == cx;
    // An x equal to the centre is the sign that "Report" has its own line; the notes then start
    // from one line further down. Beside "Retry" it takes up no extra line.
    addFootNotes(list, hud, notes, scoreRetryLine(element != nullptr) + (reportLine ? 1 : 0));
    return list;
}

// The list is made anew on each call, so a changed selection or a copied code shows at the next
// draw.
void Hud::drawScore() { game->drawList(scoreDrawList(*this)); }
