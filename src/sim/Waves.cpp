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
    const int interval = rules->spawnInterval(monstersKilled);
    if (spawnTimer <= interval) return;
    // With every edge tile taken or under water the monster waits: spawnTimer keeps
    // running, so it arrives in the first frame a tile frees up. No draw is made.
    if (!world->hasSpawnTile()) return;
    spawnTimer = 0;
    const Rows<MonsterKind>& kinds = rules->classicMonsters;
    const MonsterKind& kind = kinds[world->random.draw() % static_cast<int>(kinds.size())];
    const sf::Vector2i tile = randomizeSpawnTile();
    Enemy* monster = new Enemy();
    const std::string colour = monsterColours[world->random.draw() % 3];
    const int health = world->difficulty + kind.baseHealth + monstersKilled / 10;
    monster->createEntity(tile.x, tile.y, kind.type, std::string(kind.type) + "_" + colour, kind.xOffset,
                          kind.yOffset, health, world);
    world->entities[tile.x][tile.y] = monster;
    monster->timeToNextMove = (world->random.draw() % 50) / 100.0;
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
