#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/BuildOptions.h"
#include "hud/ExpeditionScreens.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"
#include "hud/RecordsScreen.h"
#include "save/SaveFile.h"
#include "sim/Selling.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

void closeBuildBar(Game& game) {
    game.selectedTile = {-1, -1};
    game.layOutHud();
}

bool place(World& world, const BuildOption& option, sf::Vector2i tile) {
    return world.placeNewBuilding(tile.x, tile.y, std::string(option.type),
                                  std::string(option.spriteName), option.xOffset, option.yOffset,
                                  option.health);
}

// Whether the building was bought. A refused purchase (too few crystals, a
// taken tile) changes nothing and keeps the bar open; the mine button closes
// the bar whatever the ground below.
bool buy(Game& game, const BuildOption& option) {
    // A second click in the same frame may come after the first one closed the bar.
    if (!game.checkIfValidTileSelected()) return false;
    if (game.crystals < option.price) return false;
    const sf::Vector2i tile = game.selectedTile;
    World& world = *game.world;
    if (option.type == "mine") {
        const bool bought = world.map[tile.x][tile.y] == CrystalDeposit && place(world, option, tile);
        if (bought) game.crystals -= option.price;
        closeBuildBar(game);
        return bought;
    }
    if (!place(world, option, tile)) return false;
    game.crystals -= option.price;
    game.addTurretParticle(turretAura(IsoProjection::battle(), tile.x, tile.y, std::string(option.spriteName)), tile.x,
                           tile.y);
    closeBuildBar(game);
    return true;
}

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
    game.clearParticlesAndProjectiles();
    if (!loadSaveFile(game.world, &game.time, &game.hearts, &game.crystals, &game.monstersKilled))
        return;
    game.pathsInitialized = false;
    game.changeGameState(InGame);
}

// A new Classic game on a new island, set up at once.
void setUpNewGame(Game& game, int difficulty, int element) {
    game.pathsInitialized = false;
    game.world->createNewWorld();
    game.hearts = 5;
    game.crystals = 1000;
    game.monstersKilled = 0;
    game.crystalsEarned = 0;
    game.world->difficulty = difficulty;
    game.world->element = element;
    game.clearParticlesAndProjectiles();
    game.mode = Mode::Classic;
    game.expedition = ExpeditionBattle{};
    game.hud->classicTeaches = firstClassicGame(game);
    game.hud->hints.dismiss();
}

void startNewGame(Game& game, int difficulty, int element) {
    game.changeGameState(InGame);
    setUpNewGame(game, difficulty, element);
}

void saveAndExit(Game& game) {
    World& world = *game.world;
    const bool expedition = game.mode == Mode::Expedition;
    createSaveFile(world.map, &world.entities[0][0], game.time, game.hearts, game.crystals,
                   game.monstersKilled, world.difficulty, world.element, expedition ? &game.expedition : nullptr);
    game.changeGameState(MainMenu);
}

// Music streams on threads of the sound library: ending the process while they
// play tears down the library's globals under them, which crashes or hangs.
void exitGame(Game& game) {
    game.sound.close();
    game.platform->exitProcess(0);
}

void mainMenuAction(Game& game, int id) {
    switch (id) {
        case hudId::newGame: game.changeGameState(NewGameScreen); break;
        case hudId::loadGame: loadGame(game); break;
        case hudId::howToPlay: game.platform->openWebPage(howToPlayAddress(game.assetManager.language)); break;
        case hudId::credits: game.changeGameState(Credits); break;
        case hudId::exitGame: exitGame(game); break;
        case hudId::records: game.hud->openRecords(); break;
        case hudId::openOptions: openOptions(game); break;
        default: break;
    }
}

void newGameScreenAction(Hud& hud, int id) {
    if (id == hudId::startGame) {
        if (hud.selectedMode == static_cast<int>(Mode::Expedition))
            hud.openExpeditionMap();
        else
            startNewGame(*hud.game, hud.selectedDifficulty, hud.selectedElement);
        return;
    }
    hud.cycleNewGameLine(id, 1);
}

void inGameAction(Game& game, int id) {
    if (id == hudId::saveAndExit) {
        saveAndExit(game);
    } else if (id == hudId::openOptionsFromPause) {
        openOptions(game);
    } else if (id == hudId::returnToGame) {
        game.apply({Command::Kind::Resume});
    } else if (id == hudId::gameSpeed) {
        game.sound.play(SoundId::MenuClick);
        game.apply({Command::Kind::CycleSpeed});
    } else if (buildOptionAt(id) != nullptr) {
        game.apply({Command::Kind::Buy, {-1, -1}, id});
    } else if (id == hudId::sellButton) {
        game.apply({Command::Kind::Sell});
    } else if (id == hudId::upgradeButton) {
        game.apply({Command::Kind::Upgrade});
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
    switch (id) {
        case hudId::difficulty: cycle(selectedDifficulty, difficultyNames.size()); break;
        case hudId::element: cycle(selectedElement, elementNames.size()); break;
        case hudId::mode: cycle(selectedMode, modeNames.size()); break;
        default: return;
    }
}

void Hud::buyOption(int id) {
    if (const BuildOption* option = buildOptionAt(id))
        game->sound.play(buy(*game, *option) ? SoundId::Purchase : SoundId::PurchaseRefused);
}

void Hud::sellSelectedBuilding() {
    // The bar may have lost its building to the monsters since it opened.
    if (!sellBar().shown) return;
    if (sellBuilding(*game, game->selectedTile)) game->sound.play(SoundId::Purchase);
    closeBuildBar(*game);
}

void Hud::upgradeSelectedTurret() {
    // As for selling: the turret may have fallen since the bar opened.
    if (!upgradeBarShown()) return;
    // The upgrade's own sound comes with its event (audio/EventSounds).
    if (!upgradeTurret(*game, game->selectedTile)) game->sound.play(SoundId::PurchaseRefused);
}

void Hud::executeMenuAction() {
    const int id = game->selectedItem;
    if (optionsShown(*game)) {
        optionsAction(*game, id);
        return;
    }
    const bool pauseLine = id == hudId::returnToGame || id == hudId::saveAndExit || id == hudId::openOptionsFromPause;
    if (id != hudId::none && (game->gameState != InGame || pauseLine)) game->sound.play(SoundId::MenuClick);
    switch (game->gameState) {
        case MainMenu: mainMenuAction(*game, id); break;
        case NewGameScreen: newGameScreenAction(*this, id); break;
        case InGame: inGameAction(*game, id); break;
        case Score:
            // The score screen keeps the finished game's numbers until the wipe
            // covers it: the new game is set up at the wipe's midpoint.
            if (id == hudId::retryGame) {
                retryChosen = {game->world->difficulty, game->world->element};
                game->changeGameState(InGame);
            } else if (id != hudId::none) {
                game->changeGameState(MainMenu);
            }
            break;
        case Credits:
            if (id != hudId::none) game->changeGameState(MainMenu);
            break;
        case RecordsScreen: recordsScreenAction(*this, id); break;
        case ExpeditionMap: expeditionMapAction(*this, id); break;
        case ExpeditionEnd: expeditionEndAction(*this, id); break;
        default: break;
    }
}

void Hud::setUpRetriedGame() {
    if (!retryChosen) return;
    setUpNewGame(*game, retryChosen->difficulty, retryChosen->element);
    retryChosen.reset();
}

void Hud::pressBuildButton(int id) {
    if (game->gameState != InGame || game->paused || !buildBar().shown) return;
    if (buildOptionAt(id) != nullptr) game->apply({Command::Kind::Buy, {-1, -1}, id});
}
