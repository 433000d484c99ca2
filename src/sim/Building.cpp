#include "sim/Building.h"

#include <algorithm>

#include "core/Game.h"
#include "sim/Kinds.h"
#include "world/World.h"

namespace {

bool isMonster(const Entity* entity) {
    return entity != nullptr && (entity->type == "wasp" || entity->type == "slime");
}

}  // namespace

void Building::performAction(double dt) {
    // Altar parts, walls and trees do nothing, and their timers stay still.
    if (type == "base" || type == "wall" || type == "tree") return;
    timeToNextMove += dt;
    if (type == "mine") {
        if (timeToNextMove > 5.0) deliverCrystals();
        return;
    }
    if (timeToNextMove > 0.3) {
        Entity* target = chooseTarget();
        if (target != nullptr) createProjectile(target->x, target->y, target);
    }
}

void Building::deliverCrystals() {
    Game& game = *world->game;
    const sf::Vector2i at = game.projection.mineGemPoint(x, y);
    const ParticleKind& gem = *particleKind("particles/gem");
    game.addParticle(Particle(at.x, at.y, gem.spriteName, gem.lastFrame, gem.scale));
    game.crystals += 20;
    game.crystalsEarned += 20;
    game.sound.play(SoundId::MineDelivery);
    timeToNextMove = 0;
}

Entity* Building::chooseTarget() const {
    // Only the smallest square around the turret that holds any monster counts.
    std::vector<Entity*> candidates;
    for (int r = 0; r < 3 && candidates.empty(); ++r)
        for (int ty = std::max(y - r - 1, 0); ty <= std::min(y + r + 1, 23); ++ty)
            for (int tx = std::max(x - r - 1, 0); tx <= std::min(x + r + 1, 23); ++tx) {
                if (tx == x && ty == y) continue;
                Entity* entity = world->getEntity(tx, ty);
                if (isMonster(entity)) candidates.push_back(entity);
            }
    Entity* chosen = nullptr;
    int best = 10000000;
    for (Entity* candidate : candidates) {
        const int d = (x - candidate->x) * (x - candidate->x) + (y - candidate->y) * (y - candidate->y);
        if (d < best) {
            best = d;
            chosen = candidate;
        }
    }
    return chosen;
}

void Building::createProjectile(int targetX_, int targetY_, Entity* target) {
    Game& game = *world->game;
    const sf::Vector2i start = game.projection.muzzlePoint(x, y);
    const sf::Vector2i aim = game.projection.shotAimPoint(targetX_, targetY_);
    game.addProjectile(Projectile(start.x, start.y, aim.x, aim.y, turretKind(spriteName).projectile, target));
    game.sound.play(shotSound(spriteName));
    timeToNextMove = 0;
}
