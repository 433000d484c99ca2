#pragma once

#include <vector>

#include "sim/Kinds.h"
#include "world/Entity.h"

// Turrets, mines, altar parts and trees. A turret fires at the monster its
// targeting rule picks (sim/TargetingRule.h: the nearest unless the player
// chose another) within three tiles at most every 0.3 s (an upgraded one as its level says,
// sim/Upgrades.h); a mine delivers 20 crystals every 5 s.
class Building : public Entity {
public:
    Entity* copyOnto(World* island) const override;
    void performAction(double dt) override;
    // The turret row it fires by: its own, or for a building of no turret's
    // sprite (only tests make one) the row its sprite name finds, the basic one.
    const TurretKind& turretRow() const;
    void createProjectile(int targetX, int targetY, Entity* target);
    // A mine's delivery: 20 crystals and a gem effect.
    void deliverCrystals();
    // The monster within the turret's reach that its targeting rule picks, or null.
    Entity* chooseTarget() const;
    // A volley's monsters: the first one chosen, then up to count - 1 others in
    // its reach, the nearest first.
    std::vector<Entity*> volleyTargets(Entity& first, int count) const;

    // Shots this turret has fired; its every n-th carries the game's element.
    int shotsFired = 0;
};
