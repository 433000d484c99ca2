#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/KeyFocus.h"
#include "hud/ReportScreen.h"
#include "save/Recording.h"
#include "save/RecordingReport.h"
#include "support/LanguageShots.h"
#include "support/WindowShot.h"
#include "world/World.h"

// The battle report's screen: reached from the score screen, an island's end
// and left by "Back" to where it came from; its texts readable and within the
// window in every language at a laptop's size.

namespace {

// A Classic battle lost at the altar: hearts lost, turrets, both monster kinds.
const char* const lostBattle = "tests/data/recordings/classic-hard-fire-lost.rec";
// An expedition's island with its waves.
const char* const expeditionBattle = "tests/data/recordings/expedition-reedmarsh-upgrades.rec";

std::string shownText(const Game& game) {
    std::string all;
    for (const DrawCommand& command : reportDrawList(*game.hud).commands)
        if (command.kind == DrawCommand::Text) all += command.name + "\n";
    return all;
}

// The report of a recording as the score screen's "Report" opens it, the wipe run to its end.
void openReport(Game& game, const std::string& path, int from) {
    game.gameState = from;
    game.lastRecordingPath = path;
    game.recordingProblem = WriteProblem::None;
    game.hud->updateHudElements(from);
}

void finishWipe(Game& game) {
    for (int frame = 0; frame < 200 && game.screenTransition != 0; ++frame) {
        game.deltaTime = 1.0 / 60;
        game.drawScreenTransition();
    }
}

}  // namespace

TEST(ReportScreenTest, TheScoreScreensReportOpensTheBattlesReportAndBackLeadsBackToTheScore) {
    Game game(1920, 1080, 2.0f, false);
    openReport(game, lostBattle, Score);
    // "Report" is the score screen's third line for the keys, and a click finds it.
    EXPECT_EQ(keyLinesOf(game), (std::vector<int>{hudId::leaveScreen, hudId::retryGame, hudId::openReport}));
    EXPECT_TRUE(std::any_of(game.hud->hudElements.begin(), game.hud->hudElements.end(),
                            [](const auto& element) { return element.id == hudId::openReport; }));
    const std::size_t recordsBefore = game.records.table.games[game.battle->world->difficulty].size();
    game.selectedItem = hudId::openReport;
    game.hud->executeMenuAction();
    finishWipe(game);
    ASSERT_EQ(game.gameState, BattleReportScreen);
    ASSERT_TRUE(game.shownReport.has_value());
    const Recording recording = *loadRecording(lostBattle).recording;
    EXPECT_EQ(game.shownReport->totalKills, recording.end->kills);
    // The costliest minute is told at the foot.
    const std::string texts = shownText(game);
    const HeartsLostRecord& worst = *game.shownReport->costliest();
    EXPECT_NE(texts.find(filledIn(game.assetManager.text("Minute %1 cost the most: %2 heart.",
                                                          "Minute %1 cost the most: %2 hearts.", worst.hearts),
                                  {std::to_string(worst.period), std::to_string(worst.hearts)})),
              std::string::npos)
        << texts;
    // "Back" by its line, then by the Back key: the score screen again, the game not entered in the records twice.
    EXPECT_EQ(keyLinesOf(game), std::vector<int>{hudId::leaveScreen});
    game.selectedItem = hudId::leaveScreen;
    game.hud->executeMenuAction();
    finishWipe(game);
    EXPECT_EQ(game.gameState, Score);
    EXPECT_EQ(game.records.table.games[game.battle->world->difficulty].size(), recordsBefore);
}

TEST(ReportScreenTest, AnIslandsEndOffersTheReportAndTheBackKeyReturnsToIt) {
    Game game(1920, 1080, 2.0f, false);
    game.islandOutcome = IslandOutcome{};
    openReport(game, expeditionBattle, ExpeditionEnd);
    const std::vector<int> lines = keyLinesOf(game);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), hudId::openReport);
    game.selectedItem = hudId::openReport;
    game.hud->executeMenuAction();
    finishWipe(game);
    ASSERT_EQ(game.gameState, BattleReportScreen);
    ASSERT_TRUE(game.shownReport.has_value());
    EXPECT_EQ(game.shownReport->mode, Mode::Expedition);
    sf::Event release{};
    release.type = sf::Event::KeyReleased;
    release.key.code = sf::Keyboard::Escape;
    game.handleEvent(release);
    finishWipe(game);
    EXPECT_EQ(game.gameState, ExpeditionEnd);
}

// Without a recording there is no "Report": a battle whose recording could not be written has none to tell.
TEST(ReportScreenTest, ABattleWithoutItsRecordingOffersNoReport) {
    Game game(1920, 1080, 2.0f, false);
    openReport(game, lostBattle, Score);
    game.recordingProblem = WriteProblem::DiskFull;
    game.hud->updateHudElements(Score);
    EXPECT_EQ(keyLinesOf(game), (std::vector<int>{hudId::leaveScreen, hudId::retryGame}));
    game.lastRecordingPath.clear();
    game.recordingProblem = WriteProblem::None;
    EXPECT_FALSE(game.lastBattleReportable());
}

TEST(ReportScreenTest, AnUnreadableRecordingIsToldOnTheScreen) {
    Game game(1920, 1080, 2.0f, false);
    openBattleReport(game, "tests/data/no-such-recording.rec", Score);
    finishWipe(game);
    EXPECT_EQ(game.gameState, BattleReportScreen);
    EXPECT_FALSE(game.shownReport.has_value());
    EXPECT_NE(shownText(game).find(filledIn(game.assetManager.text("The battle's recording could not be read: %1."),
                                            {game.reportProblem})),
              std::string::npos);
}

// On a laptop's window, in every language: no text's capitals under 9 pixels,
// every text inside the window, and no two texts of one row running into each other.
TEST(ReportScreenTest, EveryTextIsReadableAndInsideTheWindowAndTheColumnsKeepApart) {
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    for (const char* path : {lostBattle, expeditionBattle, "bench/data/ten-minute-battle.rec"}) {
        game.shownReport = reportOfRecording(*loadRecording(path).recording);
        for (const std::string_view language : languages) {
            game.useLanguage(std::string(language));
            for (const sf::Vector2i size : {sf::Vector2i(1280, 800), sf::Vector2i(1366, 768), sf::Vector2i(1920, 1080)}) {
                SCOPED_TRACE(std::string(path) + ", " + std::string(language) + ", " + std::to_string(size.x));
                game.layOut(size.x, size.y, fittingScale(size.x, size.y));
                std::vector<sf::FloatRect> texts;
                for (const DrawCommand& command : reportDrawList(*game.hud).commands) {
                    if (command.kind != DrawCommand::Text || command.name.empty()) continue;
                    const sf::Font& font = game.assetManager.getFont(command.font);
                    EXPECT_GE(font.getGlyph('H', static_cast<unsigned>(command.size), false).bounds.height, 9)
                        << command.name;
                    const sf::FloatRect box = placedText(game.assetManager, static_cast<int>(command.x),
                                                         static_cast<int>(command.y), command.name, command.size,
                                                         command.color, command.centred, command.font)
                                                  .getGlobalBounds();
                    EXPECT_GE(box.left, 0) << command.name;
                    EXPECT_LE(box.left + box.width, static_cast<float>(size.x)) << command.name;
                    EXPECT_LE(box.top + box.height, static_cast<float>(size.y)) << command.name;
                    // The highlight over "Back" is drawn on the line itself.
                    if (command.name.find("> ") == 0) continue;
                    for (const sf::FloatRect& other : texts)
                        EXPECT_FALSE(box.intersects(other)) << command.name;
                    texts.push_back(box);
                }
            }
        }
    }
}

// The report of the lost battle at 1920 x 1080 and 1280 x 800, in English, German and Russian:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ReportScreenTest.Screenshots
// writes report.png and report_1280x800.png (and _de, _ru), and report_long_1280x800.png of the
// benchmarks' 10-minute battle.
TEST(ReportScreenTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const BattleReport lost = reportOfRecording(*loadRecording(lostBattle).recording);
    // The 10-minute battle of the benchmarks: more turrets than the table holds at 1280 x 800.
    const BattleReport tenMinutes = reportOfRecording(*loadRecording("bench/data/ten-minute-battle.rec").recording);
    struct Shot {
        const BattleReport& report;
        sf::Vector2i size;
        const char* name;
    };
    for (const char* language : screenshotLanguages)
        for (const Shot& shot : {Shot{lost, {1920, 1080}, "report"}, Shot{lost, {1280, 800}, "report_1280x800"},
                                 Shot{tenMinutes, {1280, 800}, "report_long_1280x800"}}) {
            Game game(shot.size.x, shot.size.y, shot.size.x == 1920 ? 2.0f : 1.5f, false);
            game.useLanguage(language);
            game.pointerOverride = sf::Vector2i(5, 5);
            game.shownReport = shot.report;
            game.gameState = BattleReportScreen;
            game.hud->updateHudElements(BattleReportScreen);
            game.drawBackdrop();
            game.hud->drawReport();
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.name, language)));
        }
}

// The report is left by the keys and the pad as by a click: Enter on "Back", the pad's A on it, and B.
TEST(ReportScreenTest, EnterAndThePadsAAndBLeadBack) {
    for (const std::string way : {"Enter", "pad A", "pad B"}) {
        SCOPED_TRACE(way);
        Game game(1920, 1080, 2.0f, false);
        game.pointerOverride = sf::Vector2i(5, 5);
        game.islandOutcome = IslandOutcome{};
        openReport(game, lostBattle, ExpeditionEnd);
        openBattleReport(game, lostBattle, ExpeditionEnd);
        finishWipe(game);
        ASSERT_EQ(game.gameState, BattleReportScreen);
        if (way != "pad B") {
            // As on every menu, the first press after the mouse only marks the line; the next takes it.
            const auto take = [&] {
                if (way == "pad A") {
                    game.pressPadButton(PadButton::A);
                    return;
                }
                sf::Event press{};
                press.type = sf::Event::KeyPressed;
                press.key.code = sf::Keyboard::Enter;
                game.handleEvent(press);
                press.type = sf::Event::KeyReleased;
                game.handleEvent(press);
            };
            take();
            EXPECT_EQ(game.hud->keyFocusedItem(), hudId::leaveScreen);
            EXPECT_EQ(game.gameState, BattleReportScreen);
            take();
        } else {
            game.pressPadButton(PadButton::B);
        }
        finishWipe(game);
        EXPECT_EQ(game.gameState, ExpeditionEnd);
    }
}
