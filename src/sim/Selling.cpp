/*
 * Turns a building into crystals, with every check made before the first change so that a refusal
 * leaves the battle as it was.
 */
#include "sim/Selling.h"

#include <optional>

#include "sim/Battle.h"
#include "sim/SaleRefund.h"
#include "world/Entity.h"
#include "world/World.h"

bool sellBuilding(Battle& battle, sf::Vector2i tile) {
    if (!World::isOnIsland(tile.x, tile.y)) return false;
    World& world = *battle.world;
    Entity* building = world.getEntity(tile.x, tile.y);
    if (building == nullptr) return false;
    const std::optional<int> refund = saleRefundOf(building->type, building->spriteName, building->health, building->level, battle.mode,
                                                     building->path);
    if (!refund) return false;
    if (building->kind == EntityKind::Turret) battle.destroyTurretParticle(tile.x, tile.y);
    // The tile is cleared before the delete, so the grid never points to a freed building.
    world.entities[tile.x][tile.y] = nullptr;
    delete building;
    battle.crystals += *refund;
    return true;
}
