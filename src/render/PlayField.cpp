#include "core/Game.h"
void Game::drawMap() {}
void Game::drawEntities() {}
void Game::drawProjectiles() {}
void Game::drawParticles() {}
