#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DisplayModes.h"
#include "core/Game.h"
#include "core/GameDrawing.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "core/Watching.h"
#include "hud/ExpeditionScreens.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "hud/RecordsScreen.h"
#include "hud/ScoreScreen.h"
#include "save/Recording.h"
#include "sim/Elements.h"
#include "sim/ScoreFormula.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/TextFit.h"
#include "world/World.h"

// The menus and the screens around a game (the main menu, the new-game screen,
// the credits, the pause, the score, the records, the expedition's map and an
// island's end, the lines over a watched game and the unknown state's message):
// in every language, on every window size the options offer and at every pixel
// scale, no text reaches out of the window and no two texts overlap.

namespace {

// One way a screen shows: what is chosen, hovered or shown on it.
struct FitCase {
    std::string what;
    std::function<void(Game&)> setUp;
};

struct FitScreen {
    const char* name;
    int state;
    std::vector<FitCase> cases;
    std::function<DrawList(const Game&)> draw;
    // The records' tables and the map's islands are laid out for the scale
    // the window fits (the automatic one) or a smaller one; a larger scale on
    // a small window runs them off it in every language.
    bool upToFittingScale = false;
};

void PrintTo(const FitScreen& screen, std::ostream* out) { *out << screen.name; }

// A case for each line hovered (none, then each id).
std::vector<FitCase> hovering(std::initializer_list<int> ids) {
    std::vector<FitCase> cases{{"nothing hovered", [](Game& game) { game.selectedItem = hudId::none; }}};
    for (int id : ids)
        cases.push_back({"hovering " + std::to_string(id), [id](Game& game) { game.selectedItem = id; }});
    return cases;
}

std::vector<FitCase> newGameCases() {
    std::vector<FitCase> cases;
    // Each line at each of its values, hovered (its widest form), the others at their first.
    const auto choose = [](int difficulty, int element, int mode, int hovered) {
        return [=](Game& game) {
            game.hud->selectedDifficulty = difficulty;
            game.hud->selectedElement = element;
            game.hud->selectedMode = mode;
            game.selectedItem = hovered;
        };
    };
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        cases.push_back({"difficulty " + std::to_string(difficulty), choose(difficulty, 0, 0, hudId::difficulty)});
    for (int element = 0; element < elementCount; ++element)
        cases.push_back({"element " + std::to_string(element), choose(0, element, 0, hudId::element)});
    for (int mode = 0; mode < 2; ++mode)
        cases.push_back({"mode " + std::to_string(mode), choose(0, 0, mode, hudId::mode)});
    cases.push_back({"OK hovered", choose(0, 0, 1, hudId::startGame)});
    return cases;
}

// The pause with Save & Exit refused, for each reason, and nothing hovered or Save & Exit hovered.
std::vector<FitCase> pauseCases() {
    std::vector<FitCase> cases =
        hovering({hudId::returnToGame, hudId::saveAndExit, hudId::openOptionsFromPause, hudId::almanacFromPause});
    for (auto& shown : cases) {
        const auto setUp = shown.setUp;
        shown.setUp = [setUp](Game& game) {
            game.saveProblem = WriteProblem::None;
            game.practice = false;
            setUp(game);
        };
    }
    // A practice battle's pause, "Leave practice" hovered.
    cases.push_back({"practice", [](Game& game) {
                         game.saveProblem = WriteProblem::None;
                         game.practice = true;
                         game.selectedItem = hudId::saveAndExit;
                     }});
    for (const WriteProblem problem : writeProblems)
        cases.push_back({"not saved, reason " + std::to_string(static_cast<int>(problem)), [problem](Game& game) {
                             game.saveProblem = problem;
                             game.practice = false;
                             game.selectedItem = hudId::saveAndExit;
                         }});
    return cases;
}

std::vector<FitCase> scoreCases() {
    std::vector<FitCase> cases;
    const auto score = [](int difficulty, int element, std::optional<RecordPlace> place, int hovered) {
        return [=](Game& game) {
            game.battle->world->difficulty = difficulty;
            game.battle->world->element = element;
            game.battle->monstersKilled = 9999;
            game.battle->crystalsEarned = 999999;
            game.records.lastPlace = place;
            game.records.notKept = WriteProblem::None;
            game.recordingProblem = WriteProblem::None;
            game.practice = false;
            game.selectedItem = hovered;
        };
    };
    // The place below "OK" under an element's name, and on the line above it without one.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (int place : {1, 2, 3, 10}) {
            const std::string what = "difficulty " + std::to_string(difficulty) + " place " + std::to_string(place);
            cases.push_back({what + " with an element",
                             score(difficulty, fireElement, RecordPlace{difficulty, place}, hudId::leaveScreen)});
            cases.push_back({what, score(difficulty, noElement, RecordPlace{difficulty, place}, hudId::none)});
        }
    for (int element = 0; element < elementCount; ++element)
        cases.push_back({"element " + std::to_string(element), score(1, element, std::nullopt, hudId::none)});
    // A practice battle's line where the place would stand, with an element and without, its recording not kept.
    for (const int element : {noElement, fireElement}) {
        const auto shown = score(2, element, std::nullopt, hudId::leaveScreen);
        cases.push_back({"practice, element " + std::to_string(element), [=](Game& game) {
                             shown(game);
                             game.practice = true;
                             game.recordingProblem = WriteProblem::DiskFull;
                         }});
    }
    // Neither the record nor the recording kept, under an element's name, for each reason.
    for (const WriteProblem problem : writeProblems) {
        const auto shown = score(2, fireElement, std::nullopt, hudId::leaveScreen);
        cases.push_back({"nothing kept, reason " + std::to_string(static_cast<int>(problem)), [=](Game& game) {
                             shown(game);
                             game.records.notKept = problem;
                             game.recordingProblem = problem;
                         }});
    }
    return cases;
}

// Every difficulty's ten games, with the widest values a table shows, every
// element among them; one game without its recording, one whose recording
// does not give its score (so both legend lines show), the newest in gold.
void fillRecords(Game& game) {
    ScoreTable& table = game.records.table;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (int row = 0; row < recordsPerDifficulty; ++row) {
            const int element = row % (elementCount + 1) == elementCount ? noElement : row % (elementCount + 1);
            table.add(difficulty, GameRecord{static_cast<long long>(totalScore(difficulty, 640 - row, 12800 - row)), 640 - row, 12800 - row,
                                             element, 5400 - row, "2026-12-" + std::to_string(10 + row) + "T05:56:23Z"});
        }
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (std::size_t row = 0; row < table.games[difficulty].size(); ++row)
            game.hud->recordingStates[recordingFileName(difficulty, table.games[difficulty][row])] =
                row == 3 ? Hud::RecordingState::None
                : row == 5 ? Hud::RecordingState::DoesNotGiveItsScore
                           : Hud::RecordingState::GivesItsScore;
    for (int island = 0; island < expeditionIslandCount; ++island)
        game.progress.progress.recordWin(island, 1 + island % 3, 3599000 - island);
}

std::vector<FitCase> recordsCases() {
    return {
        {"no games yet", [](Game& game) { game.records.table = ScoreTable{}; }},
        {"every table full, a record marked",
         [](Game& game) {
             fillRecords(game);
             game.hud->recordsFocus = {1, 4};
         }},
        {"both notes, Back hovered",
         [](Game& game) {
             fillRecords(game);
             game.records.keptAsideAs = "scores.cfg.unreadable.999";
             game.hud->recordsNote = filledIn(game.assetManager.text("%1 could not be read: %2"),
                                              {"1-2026-12-16T05-56-23Z-123456.rec", "made by a newer version (format 2)"});
             game.selectedItem = hudId::leaveScreen;
         }},
    };
}

std::vector<FitCase> mapCases() {
    std::vector<FitCase> cases;
    // Every island focused: first with only the first open (the others
    // locked), then with every island won in its best time.
    for (const bool won : {false, true})
        for (int island = 0; island < expeditionIslandCount; ++island)
            cases.push_back({(won ? "won, island " : "island ") + std::to_string(island), [=](Game& game) {
                                 game.progress.progress = Progress{};
                                 if (won)
                                     for (int k = 0; k < expeditionIslandCount; ++k)
                                         game.progress.progress.recordWin(k, 3, 3599000);
                                 game.hud->mapFocus = island;
                                 game.selectedItem = hudId::none;
                             }});
    // Every won island's challenges focused by the keys, won, and the furthest
    // wave at its most, so that the longest title and each rule are measured.
    for (const Challenge challenge : {Challenge::None, Challenge::Heroic, Challenge::Iron})
        for (int island = 0; island < expeditionIslandCount; ++island)
            cases.push_back({"challenge " + std::to_string(static_cast<int>(challenge)) + ", island " +
                                 std::to_string(island),
                             [=](Game& game) {
                                 game.progress.progress = Progress{};
                                 for (int k = 0; k < expeditionIslandCount; ++k) {
                                     game.progress.progress.recordWin(k, 3, 3599000);
                                     game.progress.progress.recordChallengeWin(k, Challenge::Heroic);
                                     game.progress.progress.recordChallengeWin(k, Challenge::Iron);
                                     game.progress.progress.recordBestWave(k, mostKeptGoingWaves);
                                 }
                                 game.hud->mapFocus = island;
                                 game.hud->mapChallenge = challenge;
                                 game.selectedItem = hudId::none;
                             }});
    cases.push_back({"progress.cfg kept aside, Back hovered", [](Game& game) {
                         game.progress.keptAside.as = "progress.cfg.unreadable.999";
                         game.progress.keptAside.why = "damaged progress file (line 12)";
                         game.selectedItem = hudId::leaveScreen;
                     }});
    return cases;
}

std::vector<FitCase> endCases() {
    std::vector<FitCase> cases;
    for (const bool won : {true, false})
        for (int island = 0; island < expeditionIslandCount; ++island)
            for (int hovered : {hudId::toMap, hudId::retryIsland})
                cases.push_back({std::string(won ? "won" : "lost") + " island " + std::to_string(island) +
                                     " hovering " + std::to_string(hovered),
                                 [=](Game& game) {
                                     game.islandOutcome = IslandOutcome{island, won, won ? 3 : 0, 5, 3599.5, 9999, 99999};
                                     game.selectedItem = hovered;
                                     // Each end also says its recording was not kept, the islands taking the reasons in turn.
                                     game.recordingProblem = writeProblems[island % std::size(writeProblems)];
                                     // Every other one was practice, which says so above it.
                                     game.practice = island % 2 == 1;
                                 }});
    // A heroic island kept going to the most waves: its title, its line of waves.
    for (int island = 0; island < expeditionIslandCount; ++island)
        cases.push_back({"kept going, island " + std::to_string(island), [=](Game& game) {
                             IslandOutcome outcome{island, false, 0, 0, 3599.5, 9999, 99999};
                             outcome.challenge = Challenge::Heroic;
                             outcome.keptGoing = true;
                             outcome.wave = mostKeptGoingWaves;
                             game.islandOutcome = outcome;
                             game.selectedItem = hudId::toMap;
                             game.recordingProblem = writeProblems[island % std::size(writeProblems)];
                         }});
    // A won island whose battle is cleared offers "Keep going", hovered.
    for (int island = 0; island < expeditionIslandCount; ++island)
        cases.push_back({"won island " + std::to_string(island) + ", Keep going hovered", [=](Game& game) {
                             game.battle->setUpExpeditionIsland(island, 1, Challenge::Iron);
                             game.battle->expedition.wave = static_cast<int>(game.battle->islandScript().waves.size());
                             game.battle->world->clearEntities();
                             IslandOutcome outcome{island, true, 3, 5, 3599.5, 9999, 99999};
                             outcome.challenge = Challenge::Iron;
                             game.islandOutcome = outcome;
                             game.selectedItem = hudId::keepGoing;
                             game.recordingProblem = writeProblems[island % std::size(writeProblems)];
                         }});
    return cases;
}

// The watched game's label at each of its forms: at x1 and x8, paused and at its end.
std::vector<FitCase> watchingCases() {
    const auto watching = [](int speed, bool paused, bool finished) {
        return [=](Game& game) {
            game.endWatching();
            Recording recording;
            if (!finished) recording.frames.assign(2, RecordedFrame{{}, 1.0 / 60});
            game.watching = new Watching(recording, RecordsScreen);
            game.watching->speed = speed;
            game.watching->paused = paused;
        };
    };
    return {{"x1", watching(1, false, false)},
            {"x8", watching(Watching::fastestSpeed, false, false)},
            {"paused", watching(1, true, false)},
            {"end", watching(1, false, true)}};
}

const std::vector<FitScreen>& fitScreens() {
    static const std::vector<FitScreen> screens = {
        {"MainMenu", MainMenu,
         hovering({hudId::newGame, hudId::loadGame, hudId::howToPlay, hudId::credits, hudId::exitGame,
                   hudId::openOptions, hudId::records, hudId::almanac}),
         [](const Game& game) { return mainMenuDrawList(*game.hud); }},
        {"NewGame", NewGameScreen, newGameCases(), [](const Game& game) { return newGameDrawList(*game.hud); }},
        {"Credits", Credits, hovering({hudId::leaveScreen}),
         [](const Game& game) { return creditsDrawList(*game.hud); }},
        {"Pause", InGame, pauseCases(), [](const Game& game) { return pauseDrawList(*game.hud); }},
        {"Score", Score, scoreCases(), [](const Game& game) { return scoreDrawList(*game.hud); }},
        {"Records", RecordsScreen, recordsCases(), [](const Game& game) { return recordsDrawList(*game.hud); },
         true},
        {"ExpeditionMap", ExpeditionMap, mapCases(), [](const Game& game) { return expeditionMapDrawList(*game.hud); },
         true},
        {"IslandEnd", ExpeditionEnd, endCases(), [](const Game& game) { return expeditionEndDrawList(*game.hud); }},
        {"Watching", InGame, watchingCases(), [](const Game& game) { return watchingDrawList(game); }},
        {"Practice", InGame, {{"a practice battle", [](Game& game) { game.practice = true; }}},
         [](const Game& game) { return practiceDrawList(game); }},
        {"UnknownState", -1, {{"a state the game does not know", [](Game&) {}}},
         [](const Game& game) { return unknownStateDrawList(game); }},
    };
    return screens;
}

class MenuTextFitTest : public testing::TestWithParam<FitScreen> {};

std::string screenName(const testing::TestParamInfo<FitScreen>& info) { return info.param.name; }

}  // namespace

TEST_P(MenuTextFitTest, EveryTextFitsEveryWindowInEveryLanguage) {
    const FitScreen& screen = GetParam();
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = screen.state;
    game.battle->paused = screen.state == InGame;
    const std::vector<sf::Vector2u> sizes = windowSizes(sf::VideoMode(1920, 1080));
    ASSERT_EQ(sizes.front(), sf::Vector2u(800, 600));
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        ASSERT_EQ(game.assetManager.language, language);
        for (const sf::Vector2u size : sizes)
            for (const float scale : pixelScales) {
                const int width = static_cast<int>(size.x);
                const int height = static_cast<int>(size.y);
                if (screen.upToFittingScale && scale > fittingScale(width, height)) continue;
                game.layOut(width, height, scale);
                for (const FitCase& shown : screen.cases) {
                    shown.setUp(game);
                    EXPECT_EQ(textsThatDoNotFit(screen.draw(game), game.assetManager, width, height), "")
                        << language << ", " << width << " x " << height << " at x" << scale << ", " << shown.what;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuTextFitTest, testing::ValuesIn(fitScreens()), screenName);

// The windows larger than 1920 x 1080, at the larger scales they get: 3 at
// 2560 x 1440 and 3440 x 1440, 4 at 3840 x 2160.
TEST_P(MenuTextFitTest, EveryTextFitsTheLargeWindowsAtTheirScales) {
    const FitScreen& screen = GetParam();
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = screen.state;
    game.battle->paused = screen.state == InGame;
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2i size : {sf::Vector2i(2560, 1440), sf::Vector2i(3440, 1440), sf::Vector2i(3840, 2160)}) {
            const float scale = fittingScale(size.x, size.y);
            ASSERT_GT(scale, 2.0f) << size.x << " x " << size.y;
            game.layOut(size.x, size.y, scale);
            for (const FitCase& shown : screen.cases) {
                shown.setUp(game);
                EXPECT_EQ(textsThatDoNotFit(screen.draw(game), game.assetManager, size.x, size.y), "")
                    << language << ", " << size.x << " x " << size.y << " at x" << scale << ", " << shown.what;
            }
        }
    }
}

namespace {

// A screen's clickable lines: hovered one by one, each one's hit box is the
// area of a text the screen then draws.
struct ClickableLines {
    const char* name;
    int state;
    std::vector<int> ids;
    std::function<DrawList(const Game&)> draw;
};

bool sameArea(const sf::FloatRect& a, const sf::FloatRect& b) {
    return std::abs(a.left - b.left) < 0.01f && std::abs(a.top - b.top) < 0.01f &&
           std::abs(a.width - b.width) < 0.01f && std::abs(a.height - b.height) < 0.01f;
}

}  // namespace

// A line's hit box is measured on the line as it shows, in the language shown:
// a German line is as wide as its German words. (The credits' box is the wider
// "> Back <" under its "OK", in every language.)
TEST(MenuHitBoxTest, EachLinesHitBoxIsItsTextInTheLanguageShown) {
    const std::vector<ClickableLines> screens = {
        {"main menu", MainMenu, {hudId::newGame, hudId::loadGame, hudId::howToPlay, hudId::credits, hudId::exitGame},
         [](const Game& game) { return mainMenuDrawList(*game.hud); }},
        {"new game", NewGameScreen, {hudId::difficulty, hudId::element, hudId::mode, hudId::startGame},
         [](const Game& game) { return newGameDrawList(*game.hud); }},
        {"pause", InGame, {hudId::returnToGame, hudId::saveAndExit},
         [](const Game& game) { return pauseDrawList(*game.hud); }},
        {"score", Score, {hudId::leaveScreen}, [](const Game& game) { return scoreDrawList(*game.hud); }},
        {"records", RecordsScreen, {hudId::leaveScreen}, [](const Game& game) { return recordsDrawList(*game.hud); }},
        {"map", ExpeditionMap, {hudId::leaveScreen},
         [](const Game& game) { return expeditionMapDrawList(*game.hud); }},
        {"island's end", ExpeditionEnd, {hudId::toMap, hudId::retryIsland},
         [](const Game& game) { return expeditionEndDrawList(*game.hud); }},
    };
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.hud->selectedMode = static_cast<int>(Mode::Expedition);
    game.islandOutcome = IslandOutcome{2, true, 3, 5, 400, 120, 900};
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const ClickableLines& screen : screens) {
            game.gameState = screen.state;
            game.battle->paused = screen.state == InGame;
            game.hud->updateHudElements(screen.state);
            for (const int id : screen.ids) {
                SCOPED_TRACE(testing::Message() << language << ", " << screen.name << ", line " << id);
                const auto element =
                    std::find_if(game.hud->hudElements.begin(), game.hud->hudElements.end(),
                                 [id](const Hud::hudElement& laidOut) { return laidOut.id == id; });
                ASSERT_NE(element, game.hud->hudElements.end());
                game.selectedItem = id;
                bool found = false;
                for (const ShownText& text : shownTexts(screen.draw(game), game.assetManager))
                    found = found || sameArea(text.area, element->rect);
                EXPECT_TRUE(found) << "no text drawn covers the hit box " << element->rect.left << ','
                                   << element->rect.top << ' ' << element->rect.width << 'x' << element->rect.height;
            }
        }
    }
}

// The titles of the menus, the score and an island's end stand two lines above
// the first line: in English exactly at the grid's title top, at every window
// size and scale; a title with marks or tails in another language is raised
// clear of the line instead of running into it.
TEST(MenuTitleTest, EnglishTitlesStandAtTheGridsTitleTopAndOthersClearOfTheFirstLine) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    const std::vector<std::string> titles = {"SHOREWATCH", "NEW GAME", "CREDITS", "GAME OVER", "VICTORY",
                                             "ISLAND LOST"};
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const sf::Vector2u size : windowSizes(sf::VideoMode(1920, 1080)))
            for (const float scale : pixelScales) {
                game.layOut(static_cast<int>(size.x), static_cast<int>(size.y), scale);
                const MenuGrid& grid = game.hud->grid;
                for (const std::string& words : titles) {
                    const std::string& title = game.assetManager.text(words);
                    SCOPED_TRACE(testing::Message() << language << ", " << size.x << " x " << size.y << " at x"
                                                    << scale << ", " << title);
                    DrawList list;
                    const int top = addTitle(list, *game.hud, title, grid.titleTop(), grid.lineTop(-2));
                    ASSERT_EQ(list.commands.size(), 1u);
                    EXPECT_EQ(list.commands[0].y, static_cast<float>(top));
                    if (language == english) {
                        EXPECT_EQ(top, grid.titleTop());
                    }
                    EXPECT_LE(top, grid.titleTop());
                    const sf::FloatRect area = shownTexts(list, game.assetManager)[0].area;
                    EXPECT_LT(area.top + area.height, static_cast<float>(grid.lineTop(-2)));
                }
            }
    }
}

// The titles' face of the other languages is wider than the English one: every
// title of these screens is narrower than the smallest window, at every scale.
TEST(MenuTitleTest, EveryTitleIsNarrowerThanTheSmallestWindowAtEveryScale) {
    ScopedWorkingDirectory folder;
    Game game(800, 600, 1.0f, false);
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const float scale : pixelScales) {
            game.layOut(800, 600, scale);
            for (const char* words : {"SHOREWATCH", "NEW GAME", "CREDITS", "Paused", "RECORDS", "GAME OVER",
                                        "EXPEDITION", "VICTORY", "ISLAND LOST"}) {
                DrawList list;
                list.text(400, 0, game.assetManager.text(words), game.hud->grid.titleSize, sf::Color::White, true,
                          "arcade");
                const sf::FloatRect area = shownTexts(list, game.assetManager)[0].area;
                EXPECT_GE(area.left, 0) << language << " at x" << scale << ": " << list.commands[0].name;
                EXPECT_LE(area.left + area.width, 800) << language << " at x" << scale << ": " << list.commands[0].name;
            }
        }
    }
}
