#include "world/Entity.h"

#include "sim/Battle.h"
#include "sim/Kinds.h"
#include "world/World.h"

EntityKind entityKindOf(const std::string& type, const Ruleset& rules) {
    if (rules.isMonster(type)) return EntityKind::Monster;
    if (type == turretType) return EntityKind::Turret;
    if (type == mineKind.type) return EntityKind::Mine;
    if (type == "base") return EntityKind::Altar;
    if (type == "wall") return EntityKind::Wall;
    if (type == "tree") return EntityKind::Tree;
    return EntityKind::Other;
}

Entity* Entity::copyOnto(World* island) const {
    Entity* copy = new Entity(*this);
    copy->world = island;
    return copy;
}

void Entity::createEntity(int x_, int y_, const std::string& type_, const std::string& spriteName_, int xOffset_,
                          int yOffset_, int health_, World* world_) {
    x = x_;
    y = y_;
    type = type_;
    spriteName = spriteName_;
    xOffset = xOffset_;
    yOffset = yOffset_;
    health = health_;
    fullHealth = health_;
    world = world_;
    // An island made without a battle (only tests make one) plays by the game's own rules.
    const Ruleset& rules = world != nullptr && world->battle != nullptr ? *world->battle->rules : standardRuleset();
    kind = entityKindOf(type, rules);
    monster = kind == EntityKind::Monster ? rules.findMonster(type) : nullptr;
    // A turret of a sprite no row names fires like a basic one.
    turret = kind == EntityKind::Turret ? &rules.turret(spriteName) : nullptr;
}

void Entity::performAction(double) {}

void Entity::decreaseHealth(int amount, int hearts) {
    health -= amount;
    // Every blow on the altar costs the player its hearts (one, a tyrant's two), however hard.
    if (kind == EntityKind::Altar) world->battle->hearts -= hearts;
    // destroyEntity deletes this entity: nothing may follow it here.
    if (health <= 0) world->destroyEntity(x, y);
}

void Entity::takeShotDamage(int damage, bool, bool) {
    if (damage > 0) decreaseHealth(damage);
}
