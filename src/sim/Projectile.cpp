#include "sim/Projectile.h"

#include <algorithm>
#include <cmath>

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

void Projectile::hitTargetTile() {
    // Whatever stands on the tile now takes the hit; an empty tile takes nothing.
    Entity* entity = world->getEntity(targetTileX, targetTileY);
    if (entity == nullptr) return;
    const TurretKind& kind = turret != nullptr ? *turret : world->battle->rules->turretOfShot(spriteName);
    world->events.push_back({GameEvent::What::ShotLanded, {targetTileX, targetTileY}, &kind});
    BattleObserver* observer = world->battle->observer;
    if (observer != nullptr) observer->blowBegins({firedFrom, &kind, level});
    const ShotEffect& shot = turretShot(kind, level);
    // A slow lasts for good; a later plain or weaker shot does not lift it.
    if (shot.slowFactor > entity->actionMultipier) entity->setActionMultipier(shot.slowFactor);
    if (shot.stunSeconds > 0) {
        entity->setTimeToNextMove(-shot.stunSeconds);
        entity->setIsMoving(false);
    }
    const ElementKind* element = findElementKind(world->element);
    if (elemental && element != nullptr && entity->takeElementEffect(*element))
        world->events.push_back({GameEvent::What::ElementTook, {entity->x, entity->y}, nullptr,
                                 entity->monster, 0, world->element});
    const bool favoured = favours(world->element, monsterElement(entity->type, entity->spriteName));
    // The blow comes last: it may destroy the entity.
    entity->takeShotDamage(shot.damage, favoured);
    if (observer != nullptr) observer->blowEnds();
}
