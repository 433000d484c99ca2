#include "sim/TurretAura.h"

#include "core/Game.h"
#include "sim/Kinds.h"

Particle turretAura(const Game& game, int x, int y, const std::string& turretSpriteName) {
    const float ts = game.tileSize;
    const float s = game.scale;
    const int px = static_cast<int>(ts * x - ts * y - ts + game.mapOriginX + 13 * s);
    const int py = static_cast<int>((ts * y + ts * x) / 2 + game.mapOriginY - s - 9 * s);
    const ParticleKind* aura = particleKind(turretKind(turretSpriteName).aura);
    return Particle(px, py, aura->spriteName, aura->lastFrame, aura->scale);
}
