// Any text as save.cfg, loaded into a real game the way "Load Game" does it.
// A refused text must leave the game exactly as it was; an accepted one must
// write back to a text that loads to the same game, and the game must then
// play on whatever was loaded.
//
// Writing the file back and playing frames cost far more than reading, so
// they run for a fixed share of the inputs, picked by the input's own bytes
// (the same input always takes the same path): one in 8 is written back, one
// in 32 is also played for 40 frames.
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
#include "save/SavedGame.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

Game* game = nullptr;
// Whether the last input changed the game, so that it must be set up again.
bool changed = true;

// What a refused text must not touch: the map, the very entities on the grid
// and the counters.
struct Snapshot {
    int map[World::size][World::size];
    const Entity* entities[World::size][World::size];
    long double time;
    int hearts, crystals, monstersKilled, difficulty, element;
    std::size_t auras;

    explicit Snapshot(const Game& g)
        : time(g.battle->time), hearts(g.battle->hearts), crystals(g.battle->crystals), monstersKilled(g.battle->monstersKilled),
          difficulty(g.battle->world->difficulty), element(g.battle->world->element), auras(g.battle->turretParticles.size()) {
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                map[x][y] = g.battle->world->map[x][y];
                entities[x][y] = g.battle->world->entities[x][y];
            }
    }
    bool operator==(const Snapshot& o) const {
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (map[x][y] != o.map[x][y] || entities[x][y] != o.entities[x][y]) return false;
        return time == o.time && hearts == o.hearts && crystals == o.crystals &&
               monstersKilled == o.monstersKilled && difficulty == o.difficulty && element == o.element &&
               auras == o.auras;
    }
};

std::string describeWorld(const Game& g) {
    std::ostringstream text;
    for (int x = 0; x < World::size; ++x) {
        for (int y = 0; y < World::size; ++y) {
            text << g.battle->world->map[x][y];
            if (const Entity* e = g.battle->world->entities[x][y])
                text << '[' << e->getX() << ' ' << e->getY() << ' ' << e->getType() << ' '
                     << e->getSpriteName() << ' ' << e->getHealth() << ' ' << e->getXOffset() << ' '
                     << e->getYOffset() << ' ' << e->level << ']';
        }
    }
    text << ' ' << static_cast<long long>(g.battle->time) << ' ' << g.battle->hearts << ' ' << g.battle->crystals << ' '
         << g.battle->monstersKilled << ' ' << g.battle->world->difficulty << ' ' << g.battle->world->element << ' '
         << g.battle->turretParticles.size();
    return text.str();
}

bool load(const std::string& text) {
    game->clearParticlesAndProjectiles();
    return loadSavedBattleText(text, *game->battle);
}

std::string readSave() {
    std::ifstream in("save.cfg", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A cheap, stable hash of the input that decides how far it is taken.
unsigned shareOf(const uint8_t* data, size_t size) {
    unsigned hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

// The same fresh island and counters before every input; the fixed seed also
// fixes the draws that loading and playing make.
void resetGame() {
    game->battle->world->createNewWorld(1u);
    game->battle->world->difficulty = 0;
    game->battle->world->element = noElement;
    game->clearParticlesAndProjectiles();
    game->gameState = InGame;
    game->battle->paused = false;
    game->screenTransition = 0;
    game->battle->hearts = 5;
    game->battle->crystals = 1000;
    game->battle->monstersKilled = 0;
    game->battle->time = 0;
    game->battle->spawnTimer = 0;
    game->battle->pathsInitialized = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new Game(1920, 1080, 2.0f, false);
    game->pointerOverride = sf::Vector2i(5, 5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (changed) resetGame();
    changed = false;
    const Snapshot before(*game);

    if (!loadSavedBattleText(text, *game->battle)) {
        if (!(Snapshot(*game) == before)) std::abort();
        return 0;
    }
    changed = true;
    // The HUD draws one picture per heart: a loaded game never has more than a new one.
    if (game->battle->hearts > mostHearts) std::abort();
    const unsigned share = shareOf(data, size);
    if (share % 8 != 0) return 0;

    // Written back and loaded again, the game is the same.
    const std::string loaded = describeWorld(*game);
    // As "Save & Exit" writes it: an expedition's battle with its lines (and its turrets' levels).
    saveBattle(*game->battle);
    if (!load(readSave()) || describeWorld(*game) != loaded) std::abort();
    std::remove("save.cfg");
    if (share % 32 != 0) return 0;

    // Play on it: past the countdown, so that monsters are routed and spawned.
    game->battle->pathsInitialized = false;
    game->battle->time = 0;
    for (int frame = 0; frame < 40; ++frame) {
        game->step(0.2);
        if (game->gameState != InGame) break;
    }
    return 0;
}
