#pragma once

#include <string>

#include "sim/Particle.h"
#include "world/IsoProjection.h"

// The looping aura of a turret on tile (x, y), hovering over the turret's head;
// its look follows the turret's sprite. A bought turret and a loaded one get the same.
Particle turretAura(const IsoProjection& projection, int x, int y, const std::string& turretSpriteName);
