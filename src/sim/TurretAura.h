#pragma once

#include <string>

#include "sim/Particle.h"
#include "world/IsoProjection.h"

struct Ruleset;
struct TurretKind;

// The looping aura of a turret on tile (x, y), hovering over the turret's head;
// its look follows the turret's row. A bought turret and a loaded one get the same.
Particle turretAura(const IsoProjection& projection, int x, int y, const TurretKind& turret, const Ruleset& rules);
// The same for a turret of the game's own rules, by its sprite name.
Particle turretAura(const IsoProjection& projection, int x, int y, const std::string& turretSpriteName);
