#include "world/Entity.h"

#include "sim/Battle.h"
#include "world/World.h"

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
}

void Entity::performAction(double) {}

void Entity::decreaseHealth(int amount, int hearts) {
    health -= amount;
    // Every blow on the altar costs the player its hearts (one, a tyrant's two), however hard.
    if (type == "base") world->battle->hearts -= hearts;
    // destroyEntity deletes this entity: nothing may follow it here.
    if (health <= 0) world->destroyEntity(x, y);
}

void Entity::takeShotDamage(int damage, bool) {
    if (damage > 0) decreaseHealth(damage);
}
