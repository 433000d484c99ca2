/*
 * Builds the particle by going from the sprite name to its turret kind, then to that kind's aura.
 */
#include "sim/TurretAura.h"

#include "sim/Kinds.h"

Particle turretAura(const IsoProjection& projection, int x, int y, const std::string& turretSpriteName) {
    const sf::Vector2i at = projection.auraPoint(x, y);
    const ParticleKind* aura = particleKind(turretKind(turretSpriteName).aura);
    return Particle(at.x, at.y, aura->spriteName, aura->lastFrame, aura->scale);
}
