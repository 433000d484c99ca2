#include "sim/Enemy.h"

#include <algorithm>

#include "sim/Battle.h"
#include "sim/BattleObserver.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/PathFinding.h"
#include "sim/Rules.h"
#include "world/World.h"

namespace {

// Where the old tile lies seen from the new one, by the direction of the step.
const sf::Vector2f stepStart[4] = {{-16, 8}, {-15, -8}, {16, -8}, {15, 8}};
// Texture pixels the sprite slides per unit of 4 x dt, by direction.
const sf::Vector2f stepVelocity[4] = {{16, -8}, {15, 8}, {-16, 8}, {-15, -8}};

}  // namespace

// Anything that is no monster's row moves like a slime.
const MonsterKind& Enemy::kind() const {
    return monster != nullptr ? *monster : world->battle->rules->classicMonsters.front();
}

// A slow that does not hold leaves the kind's own pause (the multiplier is kept, unread).
double Enemy::pause() const { return kind().pause * (kind().slowable ? actionMultipier : 1); }

Entity* Enemy::copyOnto(World* island) const {
    Enemy* copy = new Enemy(*this);
    copy->world = island;
    return copy;
}

void Enemy::performAction(double dt) {
    if (sufferEffects(dt)) return;  // the poison killed it
    // A frozen monster's clock stands still, in the middle of a step too.
    if (frozenSeconds > 0) {
        frozenSeconds = std::max(0.0, frozenSeconds - dt);
        return;
    }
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
            // Turrets, mines and altar parts can be struck; trees and monsters cannot.
            if (neighbour != nullptr && neighbour->isStrikable()) return neighbour;
        }
    return nullptr;
}

bool Enemy::checkForNearBuildings() const { return findNearBuilding() != nullptr; }

void Enemy::strike() {
    Entity* target = findNearBuilding();
    const bool altar = target->kind == EntityKind::Altar;
    const int tx = target->x;
    const int ty = target->y;
    target->decreaseHealth(1, kind().altarHearts);  // the building may be gone after this
    Battle& battle = *world->battle;
    const sf::Vector2i at = IsoProjection::battle().effectPoint(tx, ty);
    const ParticleKind& hit = *world->battle->rules->findParticle("particles/hit");
    battle.addParticle(Particle(at.x, at.y, hit.spriteName, hit.lastFrame, hit.scale));
    world->events.push_back({altar ? GameEvent::What::AltarStruck : GameEvent::What::BuildingStruck, {tx, ty},
                             nullptr, &kind()});
    if (altar && battle.observer != nullptr) battle.observer->altarStruck(*this, kind().altarHearts);
    timeToNextMove = 0;
    // Striking the altar costs the monster health; it may die of it.
    if (altar) decreaseHealth(world->battle->rules->numbers.altarStrikeCost);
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
    cameFrom = {x, y};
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
    lastSearchTakings = searchRoute(world->map, {x, y}, {targetX, targetY}, path,
                                    kind().flies ? RouteRule::Flying : RouteRule::Walking);
}

void Enemy::takeShotDamage(int damage, bool favoured, bool piercing) {
    if (damage <= 0) return;
    int points = damage;
    if (favoured) {
        const int quarters = damageQuarters + damage * favouredQuartersPerPoint;
        points = quarters / 4;
        damageQuarters = quarters % 4;
    }
    takeBlow(points, piercing);  // may destroy this monster: nothing follows it
}

void Enemy::takeBlow(int points, bool piercing) {
    const int through = points - (piercing ? 0 : kind().armour);
    if (through <= 0) return;
    if (BattleObserver* observer = world->battle->observer) observer->monsterHurt(*this, std::min(through, health));
    decreaseHealth(through);  // may destroy this monster
}

bool Enemy::takeElementEffect(const ElementKind& element) {
    switch (element.effect) {
        case ElementEffect::Freeze:
            if (!kind().slowable) return false;
            freeze(element.seconds);
            return true;
        case ElementEffect::Poison: poison(element.seconds, element.damage); return true;
        case ElementEffect::PushBack: return pushBack();
        case ElementEffect::Explode: break;  // a death's effect, not a shot's
    }
    return false;
}

void Enemy::freeze(double seconds) { frozenSeconds = std::max(frozenSeconds, seconds); }

void Enemy::poison(double seconds, int damagePerSecond) {
    // A new poison lasts its full time again; poisons do not add up. One that
    // renews a running poison keeps its beat: a monster under steady fire is
    // poisoned again before every second is out and must still take its blows.
    if (poisonBlowsLeft <= 0) poisonClock = 0;
    poisonBlowsLeft = static_cast<int>(seconds);
    poisonDamage = damagePerSecond;
    if (BattleObserver* observer = world->battle->observer) observer->monsterPoisoned(*this);
}

bool Enemy::pushBack() {
    const sf::Vector2i back = cameFrom;
    // A flier may be pushed back over water, which it came across.
    if (!World::isOnIsland(back.x, back.y) || (world->map[back.x][back.y] == Water && !kind().flies) ||
        world->getEntity(back.x, back.y) != nullptr)
        return false;
    world->entities[back.x][back.y] = this;
    world->entities[x][y] = nullptr;
    // The tile it was pushed from is its next step again.
    path.push_back({x, y});
    x = back.x;
    y = back.y;
    cameFrom = {-1, -1};
    isMoving = false;
    moveX = 0;
    moveY = 0;
    // It waits a whole pause again, but a stun's longer wait holds (a freeze
    // stops its clock apart): a push never shortens either.
    timeToNextMove = std::min(timeToNextMove, 0.0);
    pushedSeconds = briefMarkSeconds;
    return true;
}

void Enemy::takeExplosion(int damage) {
    burntSeconds = briefMarkSeconds;
    takeBlow(damage);  // may destroy this monster
}

const char* Enemy::statusMark() const {
    if (frozenSeconds > 0) return elementKinds[waterElement].mark;
    if (poisonBlowsLeft > 0) return elementKinds[groundElement].mark;
    if (burntSeconds > 0) return elementKinds[fireElement].mark;
    if (pushedSeconds > 0) return elementKinds[airElement].mark;
    return nullptr;
}

bool Enemy::sufferEffects(double dt) {
    pushedSeconds = std::max(0.0, pushedSeconds - dt);
    burntSeconds = std::max(0.0, burntSeconds - dt);
    if (poisonBlowsLeft <= 0) return false;
    poisonClock += dt;
    if (poisonClock < 1.0) return false;
    poisonClock -= 1.0;
    --poisonBlowsLeft;
    const bool dies = health <= poisonDamage - kind().armour;
    world->events.push_back({GameEvent::What::ElementTook, {x, y}, nullptr, &kind(), 0, groundElement});
    // Read before the blow, which may destroy this monster.
    BattleObserver* observer = world->battle->observer;
    if (observer != nullptr) observer->poisonBlowBegins(*this);
    takeBlow(poisonDamage);  // may destroy this monster
    if (observer != nullptr) observer->blowEnds();
    return dies;
}
