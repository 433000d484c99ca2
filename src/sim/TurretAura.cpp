/*
 * Builds a turret's aura particle at its projected hover point; the row's aura must name a
 * particle of the same rules, because the found pointer is read at once.
 */
#include "sim/TurretAura.h"

#include "sim/Ruleset.h"

Particle turretAura(const IsoProjection& projection, int x, int y, const TurretKind& turret, const Ruleset& rules) {
    const sf::Vector2i at = projection.auraPoint(x, y);
    const ParticleKind* aura = rules.findParticle(turret.aura);
    return Particle(at.x, at.y, aura->spriteName, aura->lastFrame, aura->scale);
}

Particle turretAura(const IsoProjection& projection, int x, int y, const std::string& turretSpriteName) {
    const Ruleset& rules = standardRuleset();
    return turretAura(projection, x, y, rules.turret(turretSpriteName), rules);
}
