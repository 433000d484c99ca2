// Any text as save.cfg, loaded into a real game the way "Load Game" does it,
// then a few frames of play on whatever was loaded. A refused text must leave
// the game as it was; an accepted one must write back to a text that loads to
// the same game.
//
// The game needs a display for its window and pictures: run under xvfb-run
// (fuzz/run.sh does), from a folder that holds or links assets/.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Game.h"
#include "save/SaveFile.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

Game* game = nullptr;

std::string describeWorld(const Game& g) {
    std::ostringstream text;
    for (int x = 0; x < World::size; ++x) {
        for (int y = 0; y < World::size; ++y) {
            text << g.world->map[x][y];
            if (const Entity* e = g.world->entities[x][y])
                text << '[' << e->getX() << ' ' << e->getY() << ' ' << e->getType() << ' '
                     << e->getSpriteName() << ' ' << e->getHealth() << ' ' << e->getXOffset() << ' '
                     << e->getYOffset() << ']';
        }
    }
    text << ' ' << static_cast<long long>(g.time) << ' ' << g.hearts << ' ' << g.crystals << ' '
         << g.monstersKilled << ' ' << g.world->difficulty << ' ' << g.turretParticles.size();
    return text.str();
}

bool load(const std::string& text) {
    game->clearParticlesAndProjectiles();
    return loadSaveText(text, game->world, &game->time, &game->hearts, &game->crystals,
                        &game->monstersKilled);
}

std::string readSave() {
    std::ifstream in("save.cfg", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new Game(1920, 1080, 2.0f, false);
    game->pointerOverride = sf::Vector2i(5, 5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game->world->createNewWorld(1u);
    game->clearParticlesAndProjectiles();
    game->gameState = InGame;
    game->paused = false;
    game->screenTransition = 0;
    game->hearts = 5;
    game->crystals = 1000;
    game->monstersKilled = 0;
    game->time = 0;
    game->pathsInitialized = false;
    const std::string before = describeWorld(*game);

    if (!load(text)) {
        if (describeWorld(*game) != before) std::abort();
        return 0;
    }

    // Written back and loaded again, the game is the same.
    const std::string loaded = describeWorld(*game);
    createSaveFile(game->world->map, &game->world->entities[0][0], game->time, game->hearts,
                   game->crystals, game->monstersKilled, game->world->difficulty);
    if (!load(readSave()) || describeWorld(*game) != loaded) std::abort();
    std::remove("save.cfg");

    // Play on it: past the countdown, so that monsters are routed and spawned.
    game->pathsInitialized = false;
    game->time = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game->step(0.2);
        if (game->gameState != InGame) break;
    }
    return 0;
}
