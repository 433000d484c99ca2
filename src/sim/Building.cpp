#include "sim/Building.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sim/Battle.h"
#include "sim/BattleObserver.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Reach.h"
#include "sim/Rules.h"
#include "sim/Upgrades.h"
#include "world/World.h"

const TurretKind& Building::turretRow() const {
    return turret != nullptr ? *turret : world->battle->rules->turret(spriteName);
}

Entity* Building::copyOnto(World* island) const {
    Building* copy = new Building(*this);
    copy->world = island;
    return copy;
}

void Building::performAction(double dt) {
    // Altar parts, walls and trees do nothing, and their timers stay still.
    if (isIdle()) return;
    timeToNextMove += dt;
    const Ruleset& rules = *world->battle->rules;
    if (kind == EntityKind::Mine) {
        if (timeToNextMove > rules.mine.deliverySeconds) deliverCrystals();
        return;
    }
    // A turret at level I reloads in the rules' time; an upgraded one may be quicker.
    const bool raised = level > 1 || isPath(path);
    if (timeToNextMove > (raised ? turretReload(turretRow(), level, path) : rules.numbers.turretReloadSeconds)) {
        Entity* target = chooseTarget();
        if (target == nullptr) return;
        const TurretPath* taken = turretPath(turretRow(), path);
        if (taken != nullptr && taken->volley > 1) {
            for (Entity* aimed : volleyTargets(*target, taken->volley)) createProjectile(aimed->x, aimed->y, aimed);
            return;
        }
        createProjectile(target->x, target->y, target);
    }
}

std::vector<Entity*> Building::volleyTargets(Entity& first, int count) const {
    // The others as the nearest are found: the smallest square first, then the
    // distance, then rows from the top; the first in that order win.
    struct Candidate {
        Entity* monster;
        int square;
        int distance;
    };
    const int reach = turretReachOf(turretRow(), level, path);
    const TileSquare around = tilesAround(x, y, reach);
    std::vector<Candidate> others;
    for (int ty = around.top; ty <= around.bottom; ++ty)
        for (int tx = around.left; tx <= around.right; ++tx) {
            Entity* entity = world->getEntity(tx, ty);
            if (entity == nullptr || entity == &first || (tx == x && ty == y) || !entity->isMonster()) continue;
            others.push_back({entity, std::max(std::abs(tx - x), std::abs(ty - y)),
                              (x - tx) * (x - tx) + (y - ty) * (y - ty)});
        }
    std::stable_sort(others.begin(), others.end(), [](const Candidate& a, const Candidate& b) {
        return a.square != b.square ? a.square < b.square : a.distance < b.distance;
    });
    std::vector<Entity*> targets{&first};
    for (const Candidate& other : others) {
        if (static_cast<int>(targets.size()) >= count) break;
        targets.push_back(other.monster);
    }
    return targets;
}

void Building::deliverCrystals() {
    Battle& battle = *world->battle;
    const sf::Vector2i at = IsoProjection::battle().mineGemPoint(x, y);
    const Ruleset& rules = *battle.rules;
    const ParticleKind& gem = *rules.findParticle("particles/gem");
    battle.addParticle(Particle(at.x, at.y, gem.spriteName, gem.lastFrame, gem.scale));
    battle.crystals += rules.mine.delivery;
    battle.crystalsEarned += rules.mine.delivery;
    world->events.push_back({GameEvent::What::CrystalsDelivered, {x, y}, nullptr, nullptr, rules.mine.delivery});
    timeToNextMove = 0;
}

namespace {

// How much a rule wants a monster: the lower, the sooner it is shot. Nearest
// wants every monster alike, so that the nearest one is shot.
int rulePreference(TargetingRule rule, const Entity& monster) {
    switch (rule) {
        case TargetingRule::Nearest: break;
        case TargetingRule::First: return monster.routeStepsLeft();
        case TargetingRule::Strongest: return -monster.health;
        case TargetingRule::Weakest: return monster.health;
    }
    return 0;
}

}  // namespace

Entity* Building::chooseTarget() const {
    // The monster the rule wants most; between two it wants alike, as Nearest
    // finds them: only the smallest square around the turret that holds any
    // monster counts (the largest one looked at is the turret's reach), and in
    // it the nearest monster, the first in rows from the top between two as
    // near. One pass over the reach finds it: a turret with nothing near looks
    // every frame.
    const int reach = level > 1 || isPath(path) ? turretReachOf(turretRow(), level, path)
                                                : world->battle->rules->numbers.turretReach;
    const TileSquare square = tilesAround(x, y, reach);
    Entity* chosen = nullptr;
    int bestSquare = reach + 1;
    int best = 0;
    int bestPreference = 0;
    for (int ty = square.top; ty <= square.bottom; ++ty)
        for (int tx = square.left; tx <= square.right; ++tx) {
            Entity* entity = world->getEntity(tx, ty);
            if (entity == nullptr || (tx == x && ty == y) || !entity->isMonster()) continue;
            const int inSquare = std::max(std::abs(tx - x), std::abs(ty - y));
            const int d = (x - entity->x) * (x - entity->x) + (y - entity->y) * (y - entity->y);
            const int preference = rulePreference(targeting, *entity);
            const bool nearer = inSquare < bestSquare || (inSquare == bestSquare && d < best);
            if (chosen == nullptr || preference < bestPreference || (preference == bestPreference && nearer)) {
                bestPreference = preference;
                bestSquare = inSquare;
                best = d;
                chosen = entity;
            }
        }
    return chosen;
}

void Building::createProjectile(int targetX_, int targetY_, Entity* target) {
    Battle& battle = *world->battle;
    const sf::Vector2i start = IsoProjection::battle().muzzlePoint(x, y);
    const sf::Vector2i aim = IsoProjection::battle().shotAimPoint(targetX_, targetY_);
    const TurretKind& kind = turretRow();
    Projectile shot(start.x, start.y, aim.x, aim.y, kind.projectile, target);
    shot.level = level;
    shot.path = path;
    shot.turret = &kind;
    shot.firedFrom = {x, y};
    ++shotsFired;
    const ElementKind* element = findElementKind(world->element);
    shot.elemental = element != nullptr && element->everyNthShot > 0 && shotsFired % element->everyNthShot == 0;
    battle.addProjectile(shot);
    world->events.push_back({GameEvent::What::ShotFired, {x, y}, &kind});
    if (battle.observer != nullptr) battle.observer->shotFired(*this);
    timeToNextMove = 0;
}
