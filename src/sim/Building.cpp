#include "sim/Building.h"
void Building::performAction(double) {}
void Building::createProjectile(int, int, Entity*) {}
