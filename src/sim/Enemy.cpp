#include "sim/Enemy.h"

#include <algorithm>

#include "core/Game.h"
#include "sim/Kinds.h"
#include "sim/PathFinding.h"
#include "sim/Rules.h"
#include "world/World.h"

namespace {

// Turrets, mines and altar parts can be struck; trees and monsters cannot.
bool isStrikable(const Entity* entity) {
    return entity != nullptr && (entity->type == "turret" || entity->type == "base" || entity->type == "mine");
}

// Where the old tile lies seen from the new one, by the direction of the step.
const sf::Vector2f stepStart[4] = {{-16, 8}, {-15, -8}, {16, -8}, {15, 8}};
// Texture pixels the sprite slides per unit of 4 x dt, by direction.
const sf::Vector2f stepVelocity[4] = {{16, -8}, {15, 8}, {-16, 8}, {-15, -8}};

}  // namespace

double Enemy::pause() const { return monsterKind(type).pause * actionMultipier; }

void Enemy::performAction(double dt) {
    timeToNextMove += dt;
    if (isMoving) {
        animateStep(dt);
        return;
    }
    if (timeToNextMove > pause()) {
        if (checkForNearBuildings())
            strike();  // may destroy this monster: nothing follows it
        else if (!path.empty())
            step();
    }
}

void Enemy::animateStep(double dt) {
    const double d = 4 * dt;
    const sf::Vector2f velocity = stepVelocity[direction];
    moveX += velocity.x * d;
    moveY += velocity.y * d;
    if (timeToNextMove > 0.25) {
        timeToNextMove = 0;
        isMoving = false;
        moveX = 0;
        moveY = 0;
    }
}

Entity* Enemy::findNearBuilding() const {
    for (int ty = std::max(y - 1, 0); ty <= std::min(y + 1, World::lastTile); ++ty)
        for (int tx = std::max(x - 1, 0); tx <= std::min(x + 1, World::lastTile); ++tx) {
            if (tx == x && ty == y) continue;
            Entity* neighbour = world->getEntity(tx, ty);
            if (isStrikable(neighbour)) return neighbour;
        }
    return nullptr;
}

bool Enemy::checkForNearBuildings() const { return findNearBuilding() != nullptr; }

void Enemy::strike() {
    Entity* target = findNearBuilding();
    const bool altar = target->type == "base";
    const int tx = target->x;
    const int ty = target->y;
    target->decreaseHealth(1);  // the building may be gone after this
    Game& game = *world->game;
    const sf::Vector2i at = game.projection.effectPoint(tx, ty);
    const ParticleKind& hit = *particleKind("particles/hit");
    game.addParticle(Particle(at.x, at.y, hit.spriteName, hit.lastFrame, hit.scale));
    world->events.push_back({altar ? GameEvent::What::AltarStruck : GameEvent::What::BuildingStruck, {tx, ty},
                             nullptr, &monsterKind(type)});
    timeToNextMove = 0;
    // Striking the altar costs the monster health; it may die of it.
    if (altar) decreaseHealth(altarStrikeCost);
}

void Enemy::step() {
    const sf::Vector2i next = path.back();
    if (next.x > x)
        direction = 1;
    else if (next.x < x)
        direction = 3;
    else if (next.y > y)
        direction = 2;
    else if (next.y < y)
        direction = 0;
    // A taken tile: wait facing it, and try again next turn.
    if (world->getEntity(next.x, next.y) != nullptr) return;
    path.pop_back();
    world->entities[next.x][next.y] = this;
    world->entities[x][y] = nullptr;
    x = next.x;
    y = next.y;
    timeToNextMove = 0;
    isMoving = true;
    moveX = stepStart[direction].x;
    moveY = stepStart[direction].y;
}

void Enemy::findPath() {
    targetX = altarLastTile;
    targetY = altarLastTile;
    lastSearchTakings = searchRoute(world->map, {x, y}, {targetX, targetY}, path);
}
