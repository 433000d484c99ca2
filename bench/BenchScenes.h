#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Game.h"
#include "hud/Hud.h"
#include "render/BattleScenes.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/LiteralRouteSearch.h"
#include "world/World.h"

// What the benchmarks add to the shared scenes: a shore that always has room
// for the next monster, and the frame step written the straightforward way.
namespace benchScenes {

using namespace battleScenes;

inline int freeShoreTiles(const World& world) {
    int free = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if ((x == 0 || y == 0 || x == World::lastTile || y == World::lastTile) && world.isSpawnTile(x, y)) ++free;
    return free;
}

// One monster standing on dry shore leaves the island; false when there is none.
inline bool removeAShoreMonster(Game& game) {
    World& world = *game.battle->world;
    for (int i = 0; i < World::size; ++i)
        for (sf::Vector2i tile : {sf::Vector2i(0, i), sf::Vector2i(23, i), sf::Vector2i(i, 0), sf::Vector2i(i, 23)}) {
            Entity* entity = world.getEntity(tile.x, tile.y);
            if (isMonster(entity) && world.map[tile.x][tile.y] != Water) {
                world.entities[tile.x][tile.y] = nullptr;
                delete entity;
                return true;
            }
        }
    return false;
}

// With every shore tile taken no monster could arrive; shore monsters make room
// so that each of the next frame's turns (`arrivals`, one per turn) has its
// arrival and route search.
inline void makeRoomOnTheShore(Game& game, int arrivals = 1) {
    while (freeShoreTiles(*game.battle->world) < arrivals && removeAShoreMonster(game)) {
    }
}

inline int countMonsters(const Game& game) { return static_cast<int>(entitiesWhere(game, isMonster).size()); }

inline int countShoreMonsters(const Game& game) {
    int count = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if ((x == 0 || y == 0 || x == 23 || y == 23) && isMonster(game.battle->world->getEntity(x, y))) ++count;
    return count;
}

// A monster's arrival as the game makes it, but with the route searched the long way.
inline void callNewWaveTheLongWay(Game& game) {
    if (game.battle->time <= 5) return;
    const int interval = 2 - game.battle->monstersKilled / 200;
    if (game.battle->spawnTimer <= interval) return;
    World& world = *game.battle->world;
    if (!world.hasSpawnTile()) return;
    game.battle->spawnTimer = 0;
    static const char* const colours[3] = {"red", "green", "blue"};
    const MonsterKind& kind = monsterKinds[std::rand() % 2];
    const sf::Vector2i tile = game.battle->randomizeSpawnTile();
    Enemy* monster = new Enemy();
    const std::string colour = colours[std::rand() % 3];
    const int health = world.difficulty + kind.baseHealth + game.battle->monstersKilled / 10;
    monster->createEntity(tile.x, tile.y, kind.type, std::string(kind.type) + "_" + colour, kind.xOffset,
                          kind.yOffset, health, &world);
    world.entities[tile.x][tile.y] = monster;
    monster->timeToNextMove = (std::rand() % 50) / 100.0;
    monster->targetX = 11;
    monster->targetY = 11;
    monster->lastSearchTakings = searchTheLongWay(world.map, {tile.x, tile.y}, {11, 11}, monster->path);
}

// The frame step as first written: finished effects and shots erased one by
// one from the middle of their lists, and the newcomer's route searched the
// long way. Everything else is the game's own.
inline void straightforwardStep(Game& game, double dt) {
    game.deltaTime = dt;
    game.battle->time += dt;
    game.battle->spawnTimer += dt;
    game.battle->world->events.clear();
    game.sound.update(dt, game.gameState, game.battle->paused);
    if (!game.battle->paused && game.gameState == InGame) {
        game.mouseTohoveredTile();
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (Entity* entity = game.battle->world->getEntity(x, y)) entity->performAction(dt);
        for (auto it = game.battle->particles.begin(); it != game.battle->particles.end();)
            it = it->update(dt) ? game.battle->particles.erase(it) : it + 1;
        for (turretParticle& aura : game.battle->turretParticles) aura.particle.update(dt);
        for (auto it = game.battle->projectiles.begin(); it != game.battle->projectiles.end();)
            it = it->update(dt) ? game.battle->projectiles.erase(it) : it + 1;
        callNewWaveTheLongWay(game);
        game.sound.hear(game.battle->world->events);
        if (game.battle->hearts <= 0) game.changeGameState(Score);
    }
    const sf::Vector2i pointer = game.pointerPosition();
    game.selectedItem = game.hud->checkMouse({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
}

}  // namespace benchScenes
