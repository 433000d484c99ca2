#include "sim/Battle.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "world/World.h"

namespace {

// The tiles around a dead monster its small ones may stand on, in the order
// they are tried: the four sides first (+x, +y, -x, -y), then the corners.
const sf::Vector2i splitTiles[8] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool takesSmallOne(const World& world, sf::Vector2i tile) {
    return World::isOnIsland(tile.x, tile.y) && world.map[tile.x][tile.y] != Water &&
           world.getEntity(tile.x, tile.y) == nullptr;
}

}  // namespace

void Battle::splitMonster(const MonsterKind& kind, sf::Vector2i tile) {
    const MonsterSplit& split = kind.split;
    const MonsterKind& small = rules->monster(split.type);
    int placed = 0;
    for (const sf::Vector2i around : splitTiles) {
        if (placed == split.count) break;
        const sf::Vector2i at = tile + around;
        if (!takesSmallOne(*world, at)) continue;
        // No draw: it waits a whole pause from now, whatever the generator holds.
        Enemy* monster = new Enemy();
        monster->createEntity(at.x, at.y, small.type, split.spriteName, small.xOffset, small.yOffset,
                              world->difficulty + split.health, world);
        world->entities[at.x][at.y] = monster;
        monster->findPath();
        ++placed;
    }
}
