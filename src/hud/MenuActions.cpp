#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/BuildOptions.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "save/SaveFile.h"
#include "sim/TurretAura.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

void closeBuildBar(Game& game) {
    game.selectedTile = {-1, -1};
    game.hud->updateHudElements(InGame);
}

bool place(World& world, const BuildOption& option, sf::Vector2i tile) {
    return world.placeNewBuilding(tile.x, tile.y, std::string(option.type),
                                  std::string(option.spriteName), option.xOffset, option.yOffset,
                                  option.health);
}

// A refused purchase (too few crystals, a taken tile) changes nothing and keeps
// the bar open; the mine button closes the bar whatever the ground below.
void buy(Game& game, const BuildOption& option) {
    // A second click in the same frame may come after the first one closed the bar.
    if (!game.checkIfValidTileSelected()) return;
    if (game.crystals < option.price) return;
    const sf::Vector2i tile = game.selectedTile;
    World& world = *game.world;
    if (option.type == "mine") {
        if (world.map[tile.x][tile.y] == CrystalDeposit && place(world, option, tile))
            game.crystals -= option.price;
        closeBuildBar(game);
        return;
    }
    if (!place(world, option, tile)) return;
    game.crystals -= option.price;
    game.addTurretParticle(turretAura(game, tile.x, tile.y, std::string(option.spriteName)), tile.x,
                           tile.y);
    closeBuildBar(game);
}

void loadGame(Game& game) {
    game.clearParticlesAndProjectiles();
    if (!loadSaveFile(game.world, &game.time, &game.hearts, &game.crystals, &game.monstersKilled))
        return;
    game.pathsInitialized = false;
    game.changeGameState(InGame);
}

void startNewGame(Game& game, int difficulty) {
    game.changeGameState(InGame);
    game.pathsInitialized = false;
    game.world->createNewWorld();
    game.hearts = 5;
    game.crystals = 1000;
    game.monstersKilled = 0;
    game.crystalsEarned = 0;
    game.world->difficulty = difficulty;
    game.clearParticlesAndProjectiles();
}

void saveAndExit(Game& game) {
    World& world = *game.world;
    createSaveFile(world.map, &world.entities[0][0], game.time, game.hearts, game.crystals,
                   game.monstersKilled, world.difficulty);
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
        case 1: game.changeGameState(NewGameScreen); break;
        case 2: loadGame(game); break;
        case 3: game.platform->openWebPage(howToPlayAddress()); break;
        case 4: game.changeGameState(Credits); break;
        case 5: exitGame(game); break;
        default: break;
    }
}

void newGameScreenAction(Hud& hud, int id) {
    switch (id) {
        case 1:
            hud.selectedDifficulty =
                (hud.selectedDifficulty + 1) % static_cast<int>(hud.difficultyNames.size());
            break;
        case 2:
            hud.selectedElement = (hud.selectedElement + 1) % static_cast<int>(hud.elementNames.size());
            break;
        case 3: startNewGame(*hud.game, hud.selectedDifficulty); break;
        default: break;
    }
}

void inGameAction(Game& game, int id) {
    if (id == -2) {
        saveAndExit(game);
    } else if (id == -1) {
        game.paused = false;
        game.hud->updateHudElements(InGame);
    } else if (const BuildOption* option = buildOptionAt(id)) {
        const int crystalsBefore = game.crystals;
        buy(game, *option);
        game.sound.play(game.crystals < crystalsBefore ? SoundId::Purchase : SoundId::PurchaseRefused);
    }
}

}  // namespace

void Hud::executeMenuAction() {
    const int id = game->selectedItem;
    if (id != 0 && (game->gameState != InGame || id == -1 || id == -2)) game->sound.play(SoundId::MenuClick);
    switch (game->gameState) {
        case MainMenu: mainMenuAction(*game, id); break;
        case NewGameScreen: newGameScreenAction(*this, id); break;
        case InGame: inGameAction(*game, id); break;
        case Score:
        case Credits:
            if (id != 0) game->changeGameState(MainMenu);
            break;
        default: break;
    }
}
