#include "world/World.h"
#include "world/Entity.h"
World::World(Game* game_) : game(game_) {}
World::~World() { clearEntities(); }
void World::createNewWorld() {}
void World::createNewWorld(unsigned) {}
Entity* World::getEntity(int x, int y) const { return entities[x][y]; }
bool World::placeNewBuilding(int, int, const std::string&, const std::string&, int, int, int) { return false; }
void World::destroyEntity(int, int) {}
void World::clearEntities() {
    for (auto& column : entities)
        for (auto& cell : column) { delete cell; cell = nullptr; }
}
