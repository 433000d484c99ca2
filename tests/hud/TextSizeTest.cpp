#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/ExpeditionScreens.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/KeyWords.h"
#include "hud/MenuScreens.h"
#include "hud/OptionsScreen.h"
#include "hud/RecordsScreen.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "support/LanguageShots.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

// On a laptop's window (1366 x 768, and a Steam Deck's 1280 x 800) at the pixel
// scale it fits, the game's small texts stand at least 9 pixels tall in every
// language: the element's description on the new-game screen, the islands'
// stories and numbers on the map, the options' note, the records' tables, notes,
// legend and the expedition's best.

namespace {

constexpr float leastCapitalHeight = 9;

// The height of a capital in the face a text is drawn in, at its size.
float capitalHeight(Game& game, const DrawCommand& command) {
    return game.assetManager.getFont(command.font).getGlyph('H', static_cast<unsigned>(command.size), false).bounds.height;
}

struct SmallTexts {
    const char* screen;
    int state;
    std::function<void(Game&)> setUp;
    std::function<DrawList(const Game&)> draw;
    // Which of the screen's texts are the ones checked; every one when empty.
    std::function<std::set<std::string>(const Game&)> checked;
};

// Every difficulty's ten games with their widest values and every element, a
// game whose recording does not give its score, both notes and every island won.
void fillRecords(Game& game) {
    ScoreTable& table = game.records.table;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (int row = 0; row < recordsPerDifficulty; ++row) {
            const int element = row % (elementCount + 1) == elementCount ? noElement : row % (elementCount + 1);
            table.add(difficulty, GameRecord{999999 - row, 9999 - row, 99999 - row, element, 35999 - row,
                                             "2026-12-" + std::to_string(10 + row) + "T05:56:23Z"});
        }
    game.records.keptAsideAs = "scores.cfg.unreadable.999";
    game.hud->recordsNote = filledIn(game.assetManager.text("%1 could not be read: %2"),
                                     {"1-2026-12-16T05-56-23Z-1000.rec", "made by a newer version (format 2)"});
    game.hud->recordingStates[recordingFileName(1, table.games[1][0])] = Hud::RecordingState::DoesNotGiveItsScore;
    for (int island = 0; island < expeditionIslandCount; ++island)
        game.progress.progress.recordWin(island, 1 + island % 3, 3599000 - island);
}

const std::vector<SmallTexts>& smallTexts() {
    static const std::vector<SmallTexts> screens = {
        {"the new-game screen", NewGameScreen, [](Game&) {}, [](const Game& g) { return newGameDrawList(*g.hud); }, {}},
        {"the expedition's map", ExpeditionMap,
         [](Game& game) {
             game.progress.keptAside = {"progress.cfg.unreadable.999", "damaged progress file (line 12)"};
         },
         [](const Game& g) { return expeditionMapDrawList(*g.hud); }, {}},
        {"the options", Options, [](Game&) {}, [](const Game& g) { return optionsDrawList(*g.hud); }, {}},
        {"the records", RecordsScreen, fillRecords, [](const Game& g) { return recordsDrawList(*g.hud); }, {}},
    };
    return screens;
}

// The screen's texts drawn with capitals under the least height, one a line.
std::string smallerThanReadable(Game& game, const SmallTexts& screen) {
    const DrawList list = screen.draw(game);
    const std::set<std::string> checked = screen.checked ? screen.checked(game) : std::set<std::string>{};
    std::string found;
    int seen = 0;
    for (const DrawCommand& command : list.commands) {
        if (command.kind != DrawCommand::Text || command.name.empty()) continue;
        if (!checked.empty() && checked.count(command.name) == 0) continue;
        ++seen;
        const float height = capitalHeight(game, command);
        if (height < leastCapitalHeight)
            found += "\"" + command.name + "\" at size " + std::to_string(command.size) + ": capitals " +
                     std::to_string(static_cast<int>(height)) + " pixels\n";
    }
    if (seen < static_cast<int>(checked.size())) found += "not every text checked is drawn\n";
    return found;
}

}  // namespace

TEST(TextSizeTest, SmallTextsStandNinePixelsTallOnALaptopInEveryLanguage) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2i size : {sf::Vector2i(1366, 768), sf::Vector2i(1280, 800)}) {
            game.layOut(size.x, size.y, fittingScale(size.x, size.y));
            for (const SmallTexts& screen : smallTexts()) {
                game.gameState = screen.state;
                game.hud->updateHudElements(screen.state);
                screen.setUp(game);
                // Every element's description, every island's story.
                for (int shown = 0; shown < std::max(elementCount, expeditionIslandCount); ++shown) {
                    game.hud->selectedElement = shown % elementCount;
                    game.hud->mapFocus = shown % expeditionIslandCount;
                    EXPECT_EQ(smallerThanReadable(game, screen), "")
                        << language << ", " << size.x << " x " << size.y << ", " << screen.screen << ", " << shown;
                }
            }
        }
    }
}

// The check sees a small text: the element's description at the size it had
// (half a line's) stands under 9 pixels at those windows' scale, and the lines
// of a 1920 x 1080 window, which the rules fix, keep their sizes.
TEST(TextSizeTest, HalfALinesSizeIsUnreadableOnALaptopAndAFullHdWindowKeepsItsSizes) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    const MenuGrid laptop = menuGridFor(1366, 768, fittingScale(1366, 768) * IsoProjection::tileTexels, fittingScale(1366, 768));
    DrawCommand halfALine;
    halfALine.kind = DrawCommand::Text;
    halfALine.font = "pixelmix";
    halfALine.size = laptop.textSize / 2;
    EXPECT_LT(capitalHeight(game, halfALine), leastCapitalHeight);
    halfALine.size = descriptionSize(laptop);
    EXPECT_GE(capitalHeight(game, halfALine), leastCapitalHeight);
    const MenuGrid fullHd = menuGridFor(1920, 1080, 2.0f * IsoProjection::tileTexels, 2.0f);
    EXPECT_EQ(descriptionSize(fullHd), fullHd.textSize / 2);
}

// The new-game screen, the map and the records with their notes on a Steam
// Deck's 1280 x 800 window: new_game_1280x800.png, expedition_map_1280x800.png,
// records_notes_1280x800.png, and the same with _de and _ru in German and Russian:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=TextSizeTest.*
TEST(TextSizeTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScopedWorkingDirectory scratch;
    struct Shot {
        int state;
        const char* file;
    };
    for (const char* language : screenshotLanguages)
        for (const Shot& shot : {Shot{NewGameScreen, "new_game_1280x800"}, Shot{ExpeditionMap, "expedition_map_1280x800"},
                                 Shot{RecordsScreen, "records_notes_1280x800"}}) {
            Game game(1280, 800, automaticScale, false);
            game.useLanguage(language);
            game.pointerOverride = sf::Vector2i(5, 5);
            game.hud->selectedElement = 1;
            for (const SmallTexts& screen : smallTexts())
                if (screen.state == shot.state) screen.setUp(game);
            game.gameState = shot.state;
            game.hud->updateHudElements(shot.state);
            game.drawBackdrop();
            switch (shot.state) {
                case NewGameScreen: game.hud->drawNewGameScreen(); break;
                case ExpeditionMap: game.hud->drawExpeditionMap(); break;
                default: game.hud->drawRecords(); break;
            }
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
}
