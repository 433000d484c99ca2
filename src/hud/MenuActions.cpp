#include <ctime>
#include <string>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Almanac.h"
#include "hud/BuildOptions.h"
#include "hud/ExpeditionScreens.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "hud/ReportScreen.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"
#include "hud/RecordsScreen.h"
#include "save/SaveFile.h"
#include "core/FinishedGame.h"
#include "sim/Selling.h"
#include "sim/Targeting.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// The first Classic game a player starts teaches as the first island does:
// nothing was ever entered in the records, and no hint was seen yet.
bool firstClassicGame(const Game& game) {
    if (game.records.fileExists()) return false;
    for (const HintName& row : hintNames)
        if (game.progress.progress.hintSeen(row.hint)) return false;
    return true;
}

void loadGame(Game& game) {
    game.hud->classicTeaches = false;
    if (!game.loadSavedBattle()) return;
    // A shared game's clock is its steps': a resumed one goes on where it was saved.
    const long double savedTime = game.battle->time;
    game.changeGameState(InGame);
    if (game.battle->shared) game.battle->time = savedTime;
}

// A new Classic game on a new island, set up at once.
void setUpNewGame(Game& game, int difficulty, int element) {
    game.startClassicBattle(static_cast<unsigned>(std::time(nullptr)), difficulty, element);
    game.hud->classicTeaches = firstClassicGame(game);
    game.hud->hints.dismiss();
}

void startNewGame(Game& game, int difficulty, int element) {
    game.changeGameState(InGame);
    setUpNewGame(game, difficulty, element);
}

// "Mode: Daily": the day's code, its attempt if none was begun today, practice otherwise.
void startDailyGame(Game& game) {
    const int day = utcDayOf(game.platform->secondsSince1970());
    const bool practice = game.daily.attempts.of(day) != nullptr;
    game.hud->startSharedGame(dailyIslandCode(day), day, practice);
    if (!practice) beginDailyAttempt(game, day);
}

void saveAndExit(Game& game) {
    // A practice battle is left as it is: the saved game, if any, stays the player's own.
    if (game.practice) {
        game.changeGameState(MainMenu);
        return;
    }
    // A save that could not be written keeps the game paused, and says why.
    if (!saveBattle(*game.battle)) {
        game.saveProblem = lastWriteProblem();
        return;
    }
    game.saveProblem = WriteProblem::None;
    game.changeGameState(MainMenu);
}

// Music streams on threads of the sound library: ending the process while they
// play tears down the library's globals under them, which crashes or hangs.
void exitGame(Game& game) {
    game.sound.close();
    game.platform->exitProcess(0);
}

// "How to play" never ends in silence: when no browser shows the page, a box says where it is.
void tellWhereHowToPlayIs(Game& game) {
    const AssetManager& texts = game.assetManager;
    game.platform->showMessageBox(
        texts.text("How to play"),
        filledIn(texts.text("No browser could open the how-to-play page. Open it yourself: %1"),
                 {howToPlayPlace(texts.language)}));
}

void openHowToPlay(Game& game) {
    if (!game.platform->openWebPage(howToPlayAddress(game.assetManager.language))) tellWhereHowToPlayIs(game);
}

void mainMenuAction(Game& game, int id) {
    switch (id) {
        case hudId::newGame: game.changeGameState(NewGameScreen); break;
        case hudId::loadGame: loadGame(game); break;
        case hudId::howToPlay: openHowToPlay(game); break;
        case hudId::credits: game.changeGameState(Credits); break;
        case hudId::exitGame: exitGame(game); break;
        case hudId::records: game.hud->openRecords(); break;
        case hudId::openOptions: openOptions(game); break;
        case hudId::almanac: openAlmanac(game); break;
        default: break;
    }
}

void newGameScreenAction(Hud& hud, int id) {
    IslandEntry& island = hud.islandEntry;
    if (id == hudId::island) {
        if (!island.editing) island.begin();
        hud.game->layOutHud();
        return;
    }
    if (id == hudId::startGame) {
        if (hud.selectedMode == static_cast<int>(Mode::Expedition)) {
            hud.openExpeditionMap();
        } else if (hud.selectedMode == dailyMode) {
            startDailyGame(*hud.game);
        } else if (island.editing && !island.finish()) {
            // A code that names no island is refused, and the line stays open to mend it.
            hud.game->layOutHud();
        } else if (island.code) {
            hud.startSharedGame(*island.code);
        } else {
            startNewGame(*hud.game, hud.selectedDifficulty, hud.selectedElement);
        }
        return;
    }
    hud.cycleNewGameLine(id, 1);
}

void inGameAction(Game& game, int id) {
    if (id == hudId::saveAndExit) {
        saveAndExit(game);
    } else if (id == hudId::openOptionsFromPause) {
        openOptions(game);
    } else if (id == hudId::almanacFromPause) {
        openAlmanac(game);
    } else if (id == hudId::returnToGame) {
        game.apply({Command::Kind::Resume});
    } else if (id == hudId::gameSpeed) {
        game.sound.play(SoundId::MenuClick);
        game.apply({Command::Kind::CycleSpeed});
    } else if (game.battle->buildableInSlot(id)) {
        game.hud->buyOption(id);
    } else if (id == hudId::sellButton) {
        game.apply(Command::sellTile(game.battle->selectedTile));
    } else if (id == hudId::upgradeButton) {
        game.apply(Command::upgradeTile(game.battle->selectedTile));
    } else if (id == hudId::targetingButton) {
        game.apply(nextTargetingCommand(*game.battle, game.battle->selectedTile));
    } else if (id == hudId::pathButtons[0] || id == hudId::pathButtons[1]) {
        game.apply(Command::choosePath(game.battle->selectedTile, id == hudId::pathButtons[0] ? 1 : 2));
    } else if (id == hudId::nextWave) {
        game.sound.play(SoundId::MenuClick);
        game.apply({Command::Kind::CallNextWave});
    } else if (id == hudId::hint) {
        // Putting a hint away is no command: the battle does not know of hints.
        game.hud->hints.dismiss();
        game.layOutHud();
    }
}

}  // namespace

void Hud::cycleNewGameLine(int id, int step) {
    const auto cycle = [step](int& value, std::size_t values) {
        const int count = static_cast<int>(values);
        value = ((value + step) % count + count) % count;
    };
    // The daily island's difficulty and element are the day's.
    if (selectedMode == dailyMode && (id == hudId::difficulty || id == hudId::element)) return;
    switch (id) {
        case hudId::difficulty: cycle(selectedDifficulty, difficultyNames.size()); break;
        case hudId::element: cycle(selectedElement, elementNames.size()); break;
        case hudId::mode: cycle(selectedMode, modeNames.size()); break;
        default: return;
    }
    // Another difficulty or element is another island than the code's: a random one again.
    const bool islandChanged = islandEntry.editing || (id != hudId::mode && islandEntry.code);
    if (id != hudId::mode) islandEntry.code.reset();
    islandEntry.cancel();
    if (islandChanged) game->layOutHud();
}

void Hud::startSharedGame(const IslandCode& code, int day, bool practice) {
    game->startSharedBattle(code);
    game->battle->shared->day = day;
    game->battle->shared->practice = practice;
    classicTeaches = false;
    hints.dismiss();
    islandEntry.cancel();
    game->changeGameState(InGame);
}

void Hud::buyOption(int id) {
    const Battle& battle = *game->battle;
    const std::optional<Buildable> option = battle.buildableInSlot(id);
    if (!option) return;
    const sf::Vector2i tile = battle.selectedTile;
    const std::string kind(option->spriteName);
    const Battle::BuildRefusal refusal = battle.buildRefusal(kind, tile);
    game->apply(Command::build(kind, tile));
    // The mine button closes the bar whatever the ground below, once it is affordable.
    const bool mine = option->turret == nullptr;
    // An iron rule's refusal keeps the bar open, as a turret's refusal does.
    if (mine && refusal != Battle::BuildRefusal::None && refusal != Battle::BuildRefusal::TooFewCrystals &&
        refusal != Battle::BuildRefusal::OffIsland && refusal != Battle::BuildRefusal::IronRule)
        game->apply({Command::Kind::CloseBar});
}

void Hud::executeMenuAction() {
    const int id = game->selectedItem;
    if (optionsShown(*game)) {
        optionsAction(*game, id);
        return;
    }
    if (almanacShown(*game)) {
        almanacAction(*game, id);
        return;
    }
    const bool pauseLine = id == hudId::returnToGame || id == hudId::saveAndExit || id == hudId::openOptionsFromPause ||
                           id == hudId::almanacFromPause;
    if (id != hudId::none && (game->gameState != InGame || pauseLine)) game->sound.play(SoundId::MenuClick);
    switch (game->gameState) {
        case MainMenu: mainMenuAction(*game, id); break;
        case NewGameScreen: newGameScreenAction(*this, id); break;
        case InGame: inGameAction(*game, id); break;
        case Score:
            // The score screen keeps the finished game's numbers until the wipe
            // covers it: the new game is set up at the wipe's midpoint.
            if (id == hudId::retryGame) {
                retryChosen = {game->battle->world->difficulty, game->battle->world->element, std::nullopt, 0};
                if (game->battle->shared) {
                    retryChosen->code = game->battle->code;
                    retryChosen->day = game->battle->shared->day;
                }
                game->changeGameState(InGame);
            } else if (id == hudId::openReport) {
                openBattleReport(*game, game->lastRecordingPath, Score);
            } else if (id != hudId::none) {
                game->changeGameState(MainMenu);
            }
            break;
        case Credits:
            if (id != hudId::none) game->changeGameState(MainMenu);
            break;
        case BattleReportScreen:
            if (id == hudId::leaveScreen) leaveBattleReport(*game);
            break;
        case RecordsScreen: recordsScreenAction(*this, id); break;
        case ExpeditionMap: expeditionMapAction(*this, id); break;
        case ExpeditionEnd: expeditionEndAction(*this, id); break;
        default: break;
    }
}

bool Hud::tellWhereHowToPlayIsWhenUnopened() {
    // A box over a battle would stop its clock mid-fight: a late failure waits for the menus.
    if (game->gameState == InGame || !game->platform->webPageFailed()) return false;
    tellWhereHowToPlayIs(*game);
    return true;
}

void Hud::setUpRetriedGame() {
    if (!retryChosen) return;
    if (retryChosen->code) {
        game->startSharedBattle(*retryChosen->code);
        game->battle->shared->day = retryChosen->day;
        game->battle->shared->practice = retryChosen->day != 0;
        classicTeaches = false;
        hints.dismiss();
        retryChosen.reset();
        return;
    }
    setUpNewGame(*game, retryChosen->difficulty, retryChosen->element);
    retryChosen.reset();
}

void Hud::pressBuildButton(int id) {
    if (game->gameState != InGame || game->battle->paused || !buildBar().shown) return;
    buyOption(id);
}
