#include <ctime>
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

void loadGame(Game& game) {
    if (game.loadSavedBattle()) game.changeGameState(InGame);
}

void startNewGame(Game& game, int difficulty, int element) {
    game.changeGameState(InGame);
    game.startClassicBattle(static_cast<unsigned>(std::time(nullptr)), difficulty, element);
}

void saveAndExit(Game& game) {
    saveBattle(*game.battle);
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
    } else if (game.battle->buildableInSlot(id)) {
        game.hud->buyOption(id);
    } else if (id == hudId::sellButton) {
        game.apply(Command::sellTile(game.battle->selectedTile));
    } else if (id == hudId::upgradeButton) {
        game.apply(Command::upgradeTile(game.battle->selectedTile));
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
    const Battle& battle = *game->battle;
    const std::optional<Buildable> option = battle.buildableInSlot(id);
    if (!option) return;
    const sf::Vector2i tile = battle.selectedTile;
    const std::string kind(option->spriteName);
    const Battle::BuildRefusal refusal = battle.buildRefusal(kind, tile);
    game->apply(Command::build(kind, tile));
    // The mine button closes the bar whatever the ground below, once it is affordable.
    const bool mine = option->turret == nullptr;
    if (mine && refusal != Battle::BuildRefusal::None && refusal != Battle::BuildRefusal::TooFewCrystals &&
        refusal != Battle::BuildRefusal::OffIsland)
        game->apply({Command::Kind::CloseBar});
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
        case Credits:
            if (id != hudId::none) game->changeGameState(MainMenu);
            break;
        case RecordsScreen: recordsScreenAction(*this, id); break;
        case ExpeditionMap: expeditionMapAction(*this, id); break;
        case ExpeditionEnd: expeditionEndAction(*this, id); break;
        default: break;
    }
}

void Hud::pressBuildButton(int id) {
    if (game->gameState != InGame || game->battle->paused || !buildBar().shown) return;
    buyOption(id);
}
