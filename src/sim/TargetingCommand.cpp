/*
 * Checks, sets and cycles a turret's targeting rule; setting goes through the same check that
 * reports a refusal, so the two cannot disagree.
 */
#include "sim/Targeting.h"

#include "sim/Battle.h"
#include "world/Entity.h"
#include "world/World.h"

TargetingRefusal targetingRefusal(const Battle& battle, sf::Vector2i tile, int rule) {
    if (!targetingOpen(battle.mode, battle.expedition)) return TargetingRefusal::Locked;
    if (!World::isOnIsland(tile.x, tile.y)) return TargetingRefusal::NoTurret;
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    if (turret == nullptr || turret->kind != EntityKind::Turret) return TargetingRefusal::NoTurret;
    if (!targetingRuleOfNumber(rule)) return TargetingRefusal::UnknownRule;
    return TargetingRefusal::Offered;
}

bool setTargeting(Battle& battle, sf::Vector2i tile, int rule) {
    if (targetingRefusal(battle, tile, rule) != TargetingRefusal::Offered) return false;
    // Offered means the tile holds a turret and the number names a rule, so both dereferences are
    // valid.
    battle.world->getEntity(tile.x, tile.y)->targeting = *targetingRuleOfNumber(rule);
    return true;
}

Command nextTargetingCommand(const Battle& battle, sf::Vector2i tile) {
    const Entity* turret = World::isOnIsland(tile.x, tile.y) ? battle.world->getEntity(tile.x, tile.y) : nullptr;
    // An empty or off-island tile counts as Nearest and so yields First; a turret on Weakest (3)
    // wraps to (3 + 1) % 4 = 0, Nearest.
    const TargetingRule now = turret != nullptr ? turret->targeting : TargetingRule::Nearest;
    return Command::setTargeting(tile, static_cast<int>(nextTargetingRule(now)));
}
