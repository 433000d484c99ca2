#include "sim/Enemy.h"
void Enemy::performAction(double) {}
bool Enemy::checkForNearBuildings() const { return false; }
void Enemy::findPath() {}
double Enemy::pause() const { return 0; }
