/*
 * Fills and empties the battle's lists of projectiles, particles and turret particles, the last of
 * which are kept with their tile so that they can be removed by it.
 */
#include "sim/Battle.h"

void Battle::addParticle(const Particle& particle) { particles.push_back(particle); }

void Battle::addTurretParticle(const Particle& particle, int x, int y) {
    turretParticles.push_back(turretParticle{{x, y}, particle});
}

void Battle::destroyTurretParticle(int x, int y) {
    // Every aura of the tile goes, neighbours included; the others keep their order.
    for (auto it = turretParticles.begin(); it != turretParticles.end();) {
        // erase returns the element after the removed one, so advancing here too would skip it.
        if (it->tile == sf::Vector2i(x, y))
            it = turretParticles.erase(it);
        else
            ++it;
    }
}

void Battle::addProjectile(const Projectile& projectile) { projectiles.push_back(projectile); }

void Battle::clearParticlesAndProjectiles() {
    projectiles.clear();
    particles.clear();
    turretParticles.clear();
}
