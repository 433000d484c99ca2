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
#include "core/Watching.h"
#include "hud/BuildOptions.h"
#include "hud/ExpeditionScreens.h"
#include "hud/GameHud.h"
#include "hud/Hints.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/KeyWords.h"
#include "hud/MenuScreens.h"
#include "hud/OptionsScreen.h"
#include "hud/RecordsScreen.h"
#include "hud/ScoreScreen.h"
#include "save/Recording.h"
#include "sim/Battle.h"
#include "sim/Building.h"
#include "sim/Elements.h"
#include "sim/Enemy.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "world/TileKind.h"
#include "world/World.h"
#include "support/LanguageShots.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

// On a laptop's window (1366 x 768, and a Steam Deck's 1280 x 800) at the pixel
// scale it fits, the game's small texts stand at least 9 pixels tall in every
// language: the element's description on the new-game screen, the islands'
// stories and numbers on the map, the options' note, the records' tables, notes,
// legend and the expedition's best, the score screen's island code.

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
        // A Classic game's end: the island's code over the title.
        {"the score screen", Score, [](Game& game) { game.battle->startClassic(7, 1, fireElement); },
         [](const Game& g) { return scoreDrawList(*g.hud); }, {}},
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

// An expedition battle with a HUD of every kind on it: a game of fire (its
// element's name), a kill's reward, the wave panel with its button and an
// early call's bonus, a tyrant (its bar), the first island's hint, and a free
// tile for the build bar.
const sf::Vector2i freeTile{12, 14};
const sf::Vector2i turretTile{8, 12};
const sf::Vector2i mineTile{15, 9};
void setUpBattleHud(Game& game) {
    Battle& battle = *game.battle;
    battle.setUpExpeditionIsland(1, 42);
    game.gameState = InGame;
    World& world = *battle.world;
    world.element = fireElement;
    battle.expedition.wave = 2;
    battle.expedition.toCome = 0;
    battle.expedition.waveTimer = 8;
    battle.time = 60;
    battle.crystals = 999999;
    const MonsterKind* tyrant = nullptr;
    for (const MonsterKind& kind : expeditionMonsterKinds)
        if (kind.healthBarInHud) tyrant = &kind;
    ASSERT_NE(tyrant, nullptr);
    delete world.entities[3][7];
    Enemy* monster = new Enemy();
    monster->createEntity(3, 7, tyrant->type, monsterSpriteName(*tyrant, "red"), tyrant->xOffset, tyrant->yOffset, 999,
                          &world);
    world.entities[3][7] = monster;
    world.map[freeTile.x][freeTile.y] = Plain;
    delete world.entities[freeTile.x][freeTile.y];
    world.entities[freeTile.x][freeTile.y] = nullptr;
    // A turret to upgrade and a mine to sell.
    for (const sf::Vector2i at : {turretTile, mineTile}) {
        const bool mine = at == mineTile;
        world.map[at.x][at.y] = mine ? CrystalDeposit : Plain;
        delete world.entities[at.x][at.y];
        Building* building = new Building();
        building->createEntity(at.x, at.y, mine ? mineKind.type : "turret", mine ? mineKind.spriteName : "turret_fire", 0,
                               0, mine ? mineKind.health : turretHealth, &world);
        world.entities[at.x][at.y] = building;
    }
    game.feedback.rewards.push_back({freeTile + sf::Vector2i(2, -3), 25, 0});
    game.feedback.noticeWaveBonus(40);
    game.hud->hints.shown = Hint::Build;
    game.hoveredTile = {-1, -1};
}

// The build bar open on the free tile, the keys on its first button.
void openTheBarByKeys(Game& game) {
    game.battle->selectedTile = freeTile;
    game.battle->buildMenuOpen = true;
    game.cursorByKeys = true;
    game.selectedItem = buildOptions[0].id;
}

// A battle's HUD on a laptop's window at its scale, in every language: the
// element's name, a kill's reward, the wave panel with its button and an early
// call's bonus, the tyrant's bar, the first island's hint, the build bar's
// price and box (the keys' line in it too), the information panel's lines
// (the keys' and the pad's), and the upgrade and sell bars' labels and prices
// stand at least 9 pixels tall.
TEST(TextSizeTest, TheBattleHudsTextsStandNinePixelsTallOnALaptopInEveryLanguage) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(0, 0);
    setUpBattleHud(game);
    Battle& battle = *game.battle;
    ASSERT_TRUE(battle.nextWaveCallable());
    // The pointer on the wave panel's button; then the build bar open, the keys on its first button.
    const auto onTheButton = [&] {
        battle.buildMenuOpen = false;
        game.cursorByKeys = false;
        game.selectedItem = hudId::nextWave;
    };
    const auto onTheBar = [&] { openTheBarByKeys(game); };
    // The turret's upgrade bar and the mine's sell bar open, the pointer on their first button.
    const auto onTheSellBar = [&](sf::Vector2i tile) {
        return [&game, &battle, tile] {
            battle.selectedTile = tile;
            battle.buildMenuOpen = true;
            game.cursorByKeys = false;
            game.selectedItem = hudId::sellButton;
        };
    };
    // The pointer on the speed button: the information panel with the keys' lines, or the pad's.
    const auto onTheSpeedButton = [&](bool pad) {
        return [&game, &battle, pad] {
            battle.buildMenuOpen = false;
            game.cursorByKeys = false;
            game.padUsedLast = pad;
            game.selectedItem = hudId::gameSpeed;
        };
    };
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2i size : {sf::Vector2i(1366, 768), sf::Vector2i(1280, 800)}) {
            game.layOut(size.x, size.y, fittingScale(size.x, size.y));
            for (const auto& setUp : {std::function<void()>(onTheButton), std::function<void()>(onTheBar),
                                      std::function<void()>(onTheSpeedButton(false)),
                                      std::function<void()>(onTheSpeedButton(true)),
                                      std::function<void()>(onTheSellBar(turretTile)),
                                      std::function<void()>(onTheSellBar(mineTile))}) {
                game.padUsedLast = false;
                setUp();
                const DrawList list = gameHudDrawList(*game.hud);
                std::string small;
                int texts = 0;
                for (const DrawCommand& command : list.commands) {
                    if (command.kind != DrawCommand::Text || command.name.empty()) continue;
                    ++texts;
                    const float height = capitalHeight(game, command);
                    if (height < leastCapitalHeight)
                        small += "\"" + command.name + "\" at size " + std::to_string(command.size) + ": capitals " +
                                 std::to_string(static_cast<int>(height)) + " pixels\n";
                }
                EXPECT_GE(texts, 9);
                EXPECT_EQ(small, "") << language << ", " << size.x << " x " << size.y << ", the pointer on "
                                     << game.selectedItem << (game.padUsedLast ? ", the pad used last" : "");
            }
        }
    }
}

// A watched recording's lines on a laptop's window, in every language: the
// "REPLAY" corner, the two keys' lines under it and the time bar's clock stand
// at least 9 pixels tall.
TEST(TextSizeTest, AWatchedGamesLinesStandNinePixelsTallOnALaptopInEveryLanguage) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    Recording recording;
    recording.frames.assign(2, RecordedFrame{{}, 1.0 / 60});
    game.watching = new Watching(recording, RecordsScreen);
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2i size : {sf::Vector2i(1366, 768), sf::Vector2i(1280, 800)}) {
            game.layOut(size.x, size.y, fittingScale(size.x, size.y));
            const DrawList list = watchingDrawList(game);
            int texts = 0;
            for (const DrawCommand& command : list.commands) {
                if (command.kind != DrawCommand::Text || command.name.empty()) continue;
                ++texts;
                EXPECT_GE(capitalHeight(game, command), leastCapitalHeight)
                    << language << ", " << size.x << " x " << size.y << ": \"" << command.name << "\" at size "
                    << command.size;
            }
            EXPECT_EQ(texts, 4);
        }
    }
    game.endWatching();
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

// The new-game screen, the map, the records with their notes and a battle's
// HUD on a Steam Deck's 1280 x 800 window: new_game_1280x800.png,
// expedition_map_1280x800.png, records_notes_1280x800.png,
// battle_hud_1280x800.png (the build bar's box reached by the keys),
// battle_panel_1280x800.png (the keys' panel and the hint),
// upgrade_bar_1280x800.png (a turret's upgrade bar), and the same with
// _de and _ru in German and Russian:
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
                                 Shot{RecordsScreen, "records_notes_1280x800"}, Shot{InGame, "battle_hud_1280x800"},
                                 Shot{InGame, "battle_panel_1280x800"}, Shot{InGame, "upgrade_bar_1280x800"}}) {
            Game game(1280, 800, automaticScale, false);
            game.useLanguage(language);
            game.pointerOverride = sf::Vector2i(5, 5);
            game.hud->selectedElement = 1;
            for (const SmallTexts& screen : smallTexts())
                if (screen.state == shot.state) screen.setUp(game);
            if (shot.state == InGame) {
                setUpBattleHud(game);
                const std::string file = shot.file;
                if (file == "battle_hud_1280x800") {
                    openTheBarByKeys(game);
                } else if (file == "upgrade_bar_1280x800") {
                    game.battle->selectedTile = turretTile;
                    game.battle->buildMenuOpen = true;
                    game.selectedItem = hudId::upgradeButton;
                } else {
                    game.selectedItem = hudId::gameSpeed;
                }
            }
            game.gameState = shot.state;
            game.hud->updateHudElements(shot.state);
            game.drawBackdrop();
            switch (shot.state) {
                case InGame:
                    game.drawReach();
                    game.drawEntities();
                    game.drawHealthBars();
                    game.hud->drawGameHud(0);
                    break;
                case NewGameScreen: game.hud->drawNewGameScreen(); break;
                case ExpeditionMap: game.hud->drawExpeditionMap(); break;
                default: game.hud->drawRecords(); break;
            }
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
}
