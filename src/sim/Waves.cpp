#include "sim/Battle.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/World.h"

namespace {

// Every monster on the island without a route plans one; buildings have none to plan.
void planMissingRoutes(World& world) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            Entity* entity = world.getEntity(x, y);
            if (entity != nullptr && entity->checkIfPathEmpty()) entity->findPath();
        }
}

}  // namespace

void Battle::beginWaves() {
    if (pathsInitialized) return;
    planMissingRoutes(*world);
    pathsInitialized = true;
    world->events.push_back({GameEvent::What::WavesBegan});
}

void Battle::callNewWave() {
    if (mode == Mode::Expedition) {
        callExpeditionWave();
        return;
    }
    if (time <= rules->numbers.quietStartSeconds) return;
    beginWaves();
    // Classic's pace and health grow with the kills; a shared game's with the
    // monsters come, which are the same for every player of its code.
    const int grownBy = shared ? shared->monstersCome : monstersKilled;
    const int interval = rules->spawnInterval(grownBy);
    if (spawnTimer <= interval) return;
    // With every edge tile taken or under water the monster waits: spawnTimer keeps
    // running, so it arrives in the first frame a tile frees up. No draw is made.
    if (!world->hasSpawnTile()) return;
    spawnTimer = 0;
    Random& draws = shared ? shared->spawns : world->random;
    const Rows<MonsterKind>& kinds = rules->classicMonsters;
    const MonsterKind& kind = kinds[draws.draw() % static_cast<int>(kinds.size())];
    const sf::Vector2i tile = shared ? fairSpawnTile() : randomizeSpawnTile();
    Enemy* monster = new Enemy();
    const std::string colour = monsterColours[draws.draw() % 3];
    const int health = world->difficulty + kind.baseHealth + grownBy / 10;
    monster->createEntity(tile.x, tile.y, kind.type, std::string(kind.type) + "_" + colour, kind.xOffset,
                          kind.yOffset, health, world);
    world->entities[tile.x][tile.y] = monster;
    monster->timeToNextMove = (draws.draw() % 50) / 100.0;
    if (shared) ++shared->monstersCome;
    monster->findPath();
    GameEvent arrived{GameEvent::What::MonsterArrived, tile};
    arrived.monster = &kind;
    world->events.push_back(arrived);
}

namespace {

// Drawn tiles before the spawn gives drawing up. With a single edge tile free a draw
// finds it one time in 96, so a real generator misses 8192 times in a row with a
// chance below 1e-37: only a state no seeding gives (all zeros draws tile (0, 0)
// for ever) comes this far.
constexpr int spawnTileDrawLimit = 8192;

// The first free dry edge tile, column by column; the caller knows there is one.
sf::Vector2i firstSpawnTile(const World& world) {
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const bool edge = x == 0 || x == World::lastTile || y == 0 || y == World::lastTile;
            if (edge && world.isSpawnTile(x, y)) return {x, y};
        }
    return {-1, -1};
}

}  // namespace

sf::Vector2i Battle::randomizeSpawnTile() {
    // Drawing on when no edge tile can take a monster would never end.
    if (!world->hasSpawnTile()) return {-1, -1};
    for (int drawn = 0; drawn < spawnTileDrawLimit; ++drawn) {
        const int edge = (world->random.draw() % 2) * World::lastTile;
        const int along = world->random.draw() % World::size;
        const bool alongY = world->random.draw() % 2 == 1;
        const sf::Vector2i tile = alongY ? sf::Vector2i(edge, along) : sf::Vector2i(along, edge);
        if (world->isSpawnTile(tile.x, tile.y)) return tile;
    }
    return firstSpawnTile(*world);
}

namespace {

// The shore's tiles in one fixed ring: along y = 0, down x = last, back along
// y = last and up x = 0, each corner once.
constexpr int shoreLength = 4 * World::lastTile;

sf::Vector2i shoreTile(int place) {
    const int side = place / World::lastTile;
    const int along = place % World::lastTile;
    switch (side) {
        case 0: return {along, 0};
        case 1: return {World::lastTile, along};
        case 2: return {World::lastTile - along, World::lastTile};
        default: return {0, World::lastTile - along};
    }
}

int shorePlace(sf::Vector2i tile) {
    if (tile.y == 0 && tile.x < World::lastTile) return tile.x;
    if (tile.x == World::lastTile && tile.y < World::lastTile) return World::lastTile + tile.y;
    if (tile.y == World::lastTile && tile.x > 0) return 2 * World::lastTile + (World::lastTile - tile.x);
    return 3 * World::lastTile + (World::lastTile - tile.y);
}

}  // namespace

sf::Vector2i Battle::fairSpawnTile() {
    // The same three draws as Classic's first try, whatever the shore holds.
    Random& draws = shared->spawns;
    const int edge = (draws.draw() % 2) * World::lastTile;
    const int along = draws.draw() % World::size;
    const bool alongY = draws.draw() % 2 == 1;
    const sf::Vector2i drawn = alongY ? sf::Vector2i(edge, along) : sf::Vector2i(along, edge);
    const int first = shorePlace(drawn);
    for (int ahead = 0; ahead < shoreLength; ++ahead) {
        const sf::Vector2i tile = shoreTile((first + ahead) % shoreLength);
        if (world->isSpawnTile(tile.x, tile.y)) return tile;
    }
    return {-1, -1};
}
