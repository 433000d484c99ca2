#include "world/Entity.h"
void Entity::createEntity(int x_, int y_, const std::string& type_, const std::string& spriteName_,
                          int xOffset_, int yOffset_, int health_, World* world_) {
    x = x_; y = y_; type = type_; spriteName = spriteName_;
    xOffset = xOffset_; yOffset = yOffset_; health = health_; world = world_;
}
void Entity::performAction(double) {}
void Entity::decreaseHealth(int) {}
