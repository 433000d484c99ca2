/*
 * Generates the island from a seed, keeps the grid of entities standing on it and carries out what
 * follows when one of them is destroyed. Generation is a fixed chain in which later steps paint
 * over earlier ones, all drawing from one generator, so a draw added or moved changes everything
 * after it. A death pays into the battle's counters, records events and may set off explosions
 * that kill further monsters. Every path that empties a tile also deletes its entity, as the grid
 * owns what it points to.
 */
#include "world/World.h"

#include <algorithm>
#include <cassert>
#include <ctime>

#include "sim/Battle.h"
#include "sim/BattleObserver.h"
#include "sim/Building.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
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

// Only the first part is drawn; it shows the whole 2 x 2 altar.
const AltarPart altarParts[4] = {
    {altarFirstTile, altarFirstTile, "main_base", -11, 25},
    {altarFirstTile, altarLastTile, "", 0, 0},
    {altarLastTile, altarFirstTile, "", 0, 0},
    {altarLastTile, altarLastTile, "", 0, 0},
};

// Pulls a coordinate onto the island: -1 becomes 0 and 24 becomes 23.
int clampToIsland(int v) { return std::min(std::max(v, 0), World::lastTile); }

}  // namespace

World::World(Battle* battle_) : battle(battle_) {}

World::~World() { clearEntities(); }

void World::createNewWorld() { createNewWorld(static_cast<unsigned>(std::time(nullptr))); }

// Seeding comes before the first draw, and the map goes back to Plain because the later steps
// overwrite only some tiles. Difficulty, element and events keep their values.
void World::createNewWorld(unsigned seed) {
    random.seed(seed);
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

// Makes 40 to 119 draws of Grass, Rocks or Plants (1 to 3). A tile drawn twice keeps the later
// kind, so fewer tiles may change.
void World::scatterGround() {
    const int n = random.draw() % 80 + 40;
    for (int i = 0; i < n; ++i) {
        const int kind = random.draw() % 3 + 1;
        const int x = random.draw() % size;
        const int y = random.draw() % size;
        map[x][y] = kind;
    }
}

// Eight is the upper limit: deposits can share a tile, and ponds or the centre may cover them
// afterwards.
void World::scatterDeposits() {
    for (int i = 0; i < 8; ++i) {
        const int x = random.draw() % size;
        const int y = random.draw() % size;
        map[x][y] = CrystalDeposit;
    }
}

void World::digPonds() {
    const int ponds = random.draw() % 5 + 4;
    for (int i = 0; i < ponds; ++i) {
        // The coordinates are drawn in statements of their own, since C++ leaves the evaluation
        // order of call arguments open and the same seed must give the same pond.
        const int ax = random.draw() % size;
        const int ay = random.draw() % size;
        stampPond(ax, ay, random.draw() % 8);
    }
}

// Zeros in the pattern leave the ground as it is. With ax = 0, rows m = 0 and m = 1 both land on x
// = 0, so pattern 0 merges "1100" and "0110" there into three water tiles.
void World::stampPond(int ax, int ay, int pattern) {
    // Cells beyond the island are pulled onto its outermost row or column.
    for (int m = 0; m < 4; ++m)
        for (int n = 0; n < 4; ++n)
            if (pondPatterns[pattern][4 * m + n] == '1')
                map[clampToIsland(ax - 1 + m)][clampToIsland(ay - 1 + n)] = Water;
}

// Runs after the ponds and deposits so that neither remains under the altar or right beside it.
void World::layCentre() {
    // The altar's tiles and a ring of one tile around them.
    for (int x = altarFirstTile - 1; x <= altarLastTile + 1; ++x)
        for (int y = altarFirstTile - 1; y <= altarLastTile + 1; ++y) map[x][y] = random.draw() % 3 + 1;
}

// Each tile gets a Building of its own, because clearing the grid deletes cell by cell and a
// shared pointer would be deleted twice.
void World::raiseAltar() {
    for (const AltarPart& part : altarParts) {
        Building* building = new Building();
        building->createEntity(part.x, part.y, "base", part.spriteName, part.xOffset, part.yOffset, 9999, this);
        entities[part.x][part.y] = building;
    }
}

void World::plantTrees() {
    const int trees = random.draw() % 5 + 7;
    for (int i = 0; i < trees; ++i) {
        int x = random.draw() % size;
        int y = random.draw() % size;
        // The altar must already stand for its tiles to be refused here. The search ends because
        // at most 128 pond cells, 8 deposits, 4 altar tiles and 10 earlier trees are barred, out
        // of 576 tiles.
        while (entities[x][y] != nullptr || map[x][y] == Water || map[x][y] == CrystalDeposit) {
            x = random.draw() % size;
            y = random.draw() % size;
        }
        Building* tree = new Building();
        tree->createEntity(x, y, "tree", "tree", 8, 15, 9999, this);
        entities[x][y] = tree;
        map[x][y] = TreeGround;
    }
}

bool World::placeNewBuilding(int x, int y, const std::string& type, const std::string& spriteName, int xOffset,
                             int yOffset, int health) {
    // Only an entity blocks the tile; the ground kind is not consulted. The coordinates must lie
    // on the island.
    if (entities[x][y] != nullptr) return false;
    Building* building = new Building();
    building->createEntity(x, y, type, spriteName, xOffset, yOffset, health, this);
    entities[x][y] = building;
    return true;
}

void World::destroyEntity(int x, int y) {
    Entity* entity = entities[x][y];
    if (entity == nullptr) return;
    if (const MonsterKind* monster = entity->monster) {
        const Ruleset& rules = *battle->rules;
        const int killReward = rules.numbers.killReward;
        // Read before the kill is counted, so that the comparison below notices when this very
        // kill changes the interval.
        const int spawnIntervalBefore = rules.spawnInterval(battle->monstersKilled);
        battle->crystals += killReward;
        battle->monstersKilled += 1;
        battle->crystalsEarned += killReward;
        events.push_back({GameEvent::What::MonsterKilled, {x, y}, nullptr, monster, killReward});
        if (rules.spawnInterval(battle->monstersKilled) != spawnIntervalBefore)
            events.push_back({GameEvent::What::WaveSpedUp, {x, y}});
    } else {
        const TurretKind* turret = entity->turret;
        if (turret != nullptr) battle->destroyTurretParticle(x, y);
        events.push_back({GameEvent::What::BuildingKnockedDown, {x, y}, turret});
    }
    const sf::Vector2i at = IsoProjection::battle().effectPoint(x, y);
    const ParticleKind& explosion = *battle->rules->findParticle("particles/explosion");
    battle->addParticle(Particle(at.x, at.y, explosion.spriteName, explosion.lastFrame, explosion.scale));
    // The tile is emptied before the observer, the explosion and the split run, so a chain of
    // explosions coming back here finds nothing to kill again.
    entities[x][y] = nullptr;
    // The kind is kept because the entity is deleted before the last two steps need it.
    const MonsterKind* monster = entity->monster;
    if (monster != nullptr && battle->observer != nullptr) battle->observer->monsterDied(*entity);
    delete entity;
    if (monster != nullptr && element == fireElement) explodeAround(x, y);
    // What it breaks into comes after its explosion, unhurt by it.
    if (monster != nullptr && monster->split.count > 0) battle->splitMonster(*monster, {x, y});
}

void World::explodeAround(int x, int y) {
    const int damage = elementKinds[fireElement].damage;
    // A neighbour that dies of it explodes in turn; the grid is read afresh for each tile.
    for (int ty = std::max(y - 1, 0); ty <= std::min(y + 1, lastTile); ++ty)
        for (int tx = std::max(x - 1, 0); tx <= std::min(x + 1, lastTile); ++tx) {
            // The centre tile is visited too, but destroyEntity has already emptied it.
            Entity* neighbour = entities[tx][ty];
            const MonsterKind* monster = neighbour != nullptr ? neighbour->monster : nullptr;
            if (monster == nullptr) continue;
            // Recorded before the damage, so it precedes the events of a death it causes.
            events.push_back({GameEvent::What::ElementTook, {tx, ty}, nullptr, monster, 0, fireElement});
            neighbour->takeExplosion(damage);
        }
}

void World::copyIsland(const World& other) {
    // Clearing this island first would destroy the source if both were the same.
    if (&other == this) return;
    clearEntities();
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            map[x][y] = other.map[x][y];
            if (const Entity* entity = other.entities[x][y]) entities[x][y] = entity->copyOnto(this);
        }
    difficulty = other.difficulty;
    element = other.element;
    events = other.events;
    // From here both islands draw the same numbers, each from its own generator.
    random = other.random;
}

void World::clearEntities() {
    for (auto& column : entities)
        for (auto& cell : column) {
            delete cell;
            // Nulling the cell lets the island be refilled, or cleared again by the destructor,
            // without a second delete.
            cell = nullptr;
        }
}

bool World::isSpawnTile(int x, int y) const { return entities[x][y] == nullptr && map[x][y] != Water; }

// One pass checks all four edges, so corners are tested twice, harmlessly.
bool World::hasSpawnTile() const {
    for (int i = 0; i < size; ++i)
        if (isSpawnTile(0, i) || isSpawnTile(lastTile, i) || isSpawnTile(i, 0) || isSpawnTile(i, lastTile))
            return true;
    return false;
}
