#include "sim/Projectile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "sim/Elements.h"
#include "sim/Battle.h"
#include "sim/BattleObserver.h"
#include "sim/Kinds.h"
#include "sim/Upgrades.h"

#include "world/Entity.h"
#include "world/World.h"

namespace {

// A shot arrives once it comes this close to its aim point.
constexpr double arrivalRadius = 20;
constexpr float speed = 1000;

}  // namespace

Projectile::Projectile(int sx, int sy, int ax, int ay, std::string name, Entity* target)
    : x(sx), y(sy), spriteName(std::move(name)), startX(sx), startY(sy), aimX(ax), aimY(ay),
      targetTileX(target->x), targetTileY(target->y), world(target->world) {}

bool Projectile::update(double dt) {
    age += dt;
    const float dx = static_cast<float>(aimX - startX);
    const float dy = static_cast<float>(aimY - startY);
    const float length = std::sqrt(dx * dx + dy * dy);
    const double fromX = x;
    const double fromY = y;
    x += dt * (dx / length * speed);
    y += dt * (dy / length * speed);
    if (passesNearAim(fromX, fromY)) {
        hitTargetTile();
        return true;
    }
    return age > 5.0;
}

bool Projectile::passesNearAim(double fromX, double fromY) const {
    // The point of this frame's flight closest to the aim, so that a long frame
    // cannot carry the shot through the circle around it.
    const double vx = x - fromX;
    const double vy = y - fromY;
    const double flown = vx * vx + vy * vy;
    double t = 0;
    if (flown > 0) t = std::clamp(((aimX - fromX) * vx + (aimY - fromY) * vy) / flown, 0.0, 1.0);
    const double cx = fromX + t * vx - aimX;
    const double cy = fromY + t * vy - aimY;
    return std::sqrt(cx * cx + cy * cy) < arrivalRadius;
}

namespace {

// The points a path adds to its shot's blow on this entity, as it stands before the shot takes.
int pathBonus(const TurretPath& path, const Entity& entity) {
    if (entity.monster == nullptr) return 0;
    const MonsterKind& kind = *entity.monster;
    int bonus = 0;
    if (kind.flies) bonus += path.flierBonus;
    if (entity.health > path.heavyHealth) bonus += path.heavyBonus;
    if (kind.slowable && entity.actionMultipier > 1) bonus += path.shatterBonus;
    return bonus;
}

// A path's splash: a plain blow on every monster on the eight tiles around,
// each tile read afresh, as a Fire explosion reads them.
void splashAround(World& world, int x, int y, int points) {
    for (int ty = std::max(y - 1, 0); ty <= std::min(y + 1, World::lastTile); ++ty)
        for (int tx = std::max(x - 1, 0); tx <= std::min(x + 1, World::lastTile); ++tx) {
            if (tx == x && ty == y) continue;
            Entity* neighbour = world.getEntity(tx, ty);
            if (neighbour != nullptr && neighbour->isMonster()) neighbour->takeExplosion(points);  // may destroy it
        }
}

// A path's chain: the stun on up to `count` more monsters within `reach`
// tiles of (x, y), the nearest first (the smallest square, then the distance,
// then rows from the top).
void chainStun(World& world, int x, int y, const TurretPath& path, double stunSeconds) {
    struct Candidate {
        Entity* monster;
        int square;
        int distance;
    };
    std::vector<Candidate> near;
    for (int ty = std::max(y - path.chainReach, 0); ty <= std::min(y + path.chainReach, World::lastTile); ++ty)
        for (int tx = std::max(x - path.chainReach, 0); tx <= std::min(x + path.chainReach, World::lastTile); ++tx) {
            Entity* entity = world.getEntity(tx, ty);
            if ((tx == x && ty == y) || entity == nullptr || !entity->isMonster()) continue;
            near.push_back({entity, std::max(std::abs(tx - x), std::abs(ty - y)), (tx - x) * (tx - x) + (ty - y) * (ty - y)});
        }
    std::stable_sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) {
        return a.square != b.square ? a.square < b.square : a.distance < b.distance;
    });
    for (std::size_t i = 0; i < near.size() && static_cast<int>(i) < path.chain; ++i) {
        near[i].monster->setTimeToNextMove(-stunSeconds);
        near[i].monster->setIsMoving(false);
    }
}

}  // namespace

void Projectile::hitTargetTile() {
    // Whatever stands on the tile now takes the hit; an empty tile takes nothing.
    Entity* entity = world->getEntity(targetTileX, targetTileY);
    if (entity == nullptr) return;
    const TurretKind& kind = turret != nullptr ? *turret : world->battle->rules->turretOfShot(spriteName);
    world->events.push_back({GameEvent::What::ShotLanded, {targetTileX, targetTileY}, &kind});
    BattleObserver* observer = world->battle->observer;
    if (observer != nullptr) observer->blowBegins({firedFrom, &kind, level});
    const ShotEffect& shot = turretShot(kind, level, path);
    const TurretPath* taken = turretPath(kind, path);
    if (taken != nullptr && taken->splash > 0) {
        splashAround(*world, targetTileX, targetTileY, taken->splash);
        // Its blows may have changed the tile (a Fire explosion of a neighbour): the shot acts on what stands there now.
        entity = world->getEntity(targetTileX, targetTileY);
        if (entity == nullptr) {
            if (observer != nullptr) observer->blowEnds();
            return;
        }
    }
    // A path's bonuses read the monster as the shot finds it, before its slow takes.
    const int damage = shot.damage + (taken != nullptr ? pathBonus(*taken, *entity) : 0);
    // A slow lasts for good; a later plain or weaker shot does not lift it.
    if (shot.slowFactor > entity->actionMultipier) entity->setActionMultipier(shot.slowFactor);
    if (shot.stunSeconds > 0) {
        entity->setTimeToNextMove(-shot.stunSeconds);
        entity->setIsMoving(false);
    }
    if (taken != nullptr && taken->freezeSeconds > 0 && entity->isMonster()) entity->takeFreeze(taken->freezeSeconds);
    if (taken != nullptr && taken->chain > 0 && shot.stunSeconds > 0)
        chainStun(*world, targetTileX, targetTileY, *taken, shot.stunSeconds);
    const ElementKind* element = findElementKind(world->element);
    if (elemental && element != nullptr && entity->takeElementEffect(*element))
        world->events.push_back({GameEvent::What::ElementTook, {entity->x, entity->y}, nullptr,
                                 entity->monster, 0, world->element});
    const bool favoured = favours(world->element, monsterElement(entity->type, entity->spriteName));
    const bool piercing = taken != nullptr && taken->piercing;
    // The blow comes last: it may destroy the entity.
    entity->takeShotDamage(damage, favoured, piercing);
    if (observer != nullptr) observer->blowEnds();
}
