#include "world/World.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <ctime>

#include "core/Game.h"
#include "sim/Building.h"
#include "sim/Kinds.h"
#include "world/Entity.h"

namespace {

// The eight pond shapes: a 4 x 4 block, row m (along y) at x = ax - 1 + m.
const char* const pondPatterns[8] = {
    "1100011011111100", "1011011011100100", "0010011101100000", "0000001011110110",
    "1100111011110011", "0000110001110010", "0000011000100000", "0110101101100010",
};

struct AltarPart {
    int x;
    int y;
    const char* spriteName;
    int xOffset;
    int yOffset;
};

// Only the part on (10, 10) is drawn; it shows the whole 2 x 2 altar.
const AltarPart altarParts[4] = {
    {10, 10, "main_base", -11, 25},
    {10, 11, "", 0, 0},
    {11, 10, "", 0, 0},
    {11, 11, "", 0, 0},
};

int clampToIsland(int v) { return std::min(std::max(v, 0), World::size - 1); }

}  // namespace

World::World(Game* game_) : game(game_) {}

World::~World() { clearEntities(); }

void World::createNewWorld() { createNewWorld(static_cast<unsigned>(std::time(nullptr))); }

void World::createNewWorld(unsigned seed) {
    std::srand(seed);
    clearEntities();
    for (auto& column : map)
        for (int& cell : column) cell = Plain;
    scatterGround();
    scatterDeposits();
    digPonds();
    layCentre();
    raiseAltar();
    plantTrees();
}

void World::scatterGround() {
    const int n = std::rand() % 80 + 40;
    for (int i = 0; i < n; ++i) {
        const int kind = std::rand() % 3 + 1;
        const int x = std::rand() % size;
        const int y = std::rand() % size;
        map[x][y] = kind;
    }
}

void World::scatterDeposits() {
    for (int i = 0; i < 8; ++i) {
        const int x = std::rand() % size;
        const int y = std::rand() % size;
        map[x][y] = CrystalDeposit;
    }
}

void World::digPonds() {
    const int ponds = std::rand() % 5 + 4;
    for (int i = 0; i < ponds; ++i) {
        const int ax = std::rand() % size;
        const int ay = std::rand() % size;
        stampPond(ax, ay, std::rand() % 8);
    }
}

void World::stampPond(int ax, int ay, int pattern) {
    // Cells beyond the island are pulled onto its outermost row or column.
    for (int m = 0; m < 4; ++m)
        for (int n = 0; n < 4; ++n)
            if (pondPatterns[pattern][4 * m + n] == '1')
                map[clampToIsland(ax - 1 + m)][clampToIsland(ay - 1 + n)] = Water;
}

void World::layCentre() {
    for (int x = 9; x <= 12; ++x)
        for (int y = 9; y <= 12; ++y) map[x][y] = std::rand() % 3 + 1;
}

void World::raiseAltar() {
    for (const AltarPart& part : altarParts) {
        Building* building = new Building();
        building->createEntity(part.x, part.y, "base", part.spriteName, part.xOffset, part.yOffset, 9999, this);
        entities[part.x][part.y] = building;
    }
}

void World::plantTrees() {
    const int trees = std::rand() % 5 + 7;
    for (int i = 0; i < trees; ++i) {
        int x = std::rand() % size;
        int y = std::rand() % size;
        while (entities[x][y] != nullptr || map[x][y] == Water || map[x][y] == CrystalDeposit) {
            x = std::rand() % size;
            y = std::rand() % size;
        }
        Building* tree = new Building();
        tree->createEntity(x, y, "tree", "tree", 8, 15, 9999, this);
        entities[x][y] = tree;
        map[x][y] = TreeGround;
    }
}

Entity* World::getEntity(int x, int y) const {
    assert(isOnIsland(x, y));
    return entities[x][y];
}

bool World::placeNewBuilding(int x, int y, const std::string& type, const std::string& spriteName, int xOffset,
                             int yOffset, int health) {
    if (entities[x][y] != nullptr) return false;
    Building* building = new Building();
    building->createEntity(x, y, type, spriteName, xOffset, yOffset, health, this);
    entities[x][y] = building;
    return true;
}

void World::destroyEntity(int x, int y) {
    Entity* entity = entities[x][y];
    if (entity == nullptr) return;
    const std::string type = entity->type;
    if (type == "wasp" || type == "slime") {
        game->crystals += 5;
        game->monstersKilled += 1;
        game->crystalsEarned += 5;
    } else if (type == "turret") {
        game->destroyTurretParticle(x, y);
    }
    const sf::Vector2i at = game->projection.effectPoint(x, y);
    const ParticleKind& explosion = *particleKind("particles/explosion");
    game->addParticle(Particle(at.x, at.y, explosion.spriteName, explosion.lastFrame, explosion.scale));
    game->sound.play(SoundId::MonsterDeath);
    entities[x][y] = nullptr;
    delete entity;
}

void World::clearEntities() {
    for (auto& column : entities)
        for (auto& cell : column) {
            delete cell;
            cell = nullptr;
        }
}

bool World::isSpawnTile(int x, int y) const { return entities[x][y] == nullptr && map[x][y] != Water; }

bool World::hasSpawnTile() const {
    for (int i = 0; i < size; ++i)
        if (isSpawnTile(0, i) || isSpawnTile(size - 1, i) || isSpawnTile(i, 0) || isSpawnTile(i, size - 1))
            return true;
    return false;
}
