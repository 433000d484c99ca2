#include "core/Game.h"
void Game::addParticle(const Particle&) {}
void Game::addTurretParticle(const Particle&, int, int) {}
void Game::destroyTurretParticle(int, int) {}
void Game::addProjectile(const Projectile&) {}
