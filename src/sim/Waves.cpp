#include "core/Game.h"
void Game::callNewWave() {}
sf::Vector2i Game::randomizeSpawnTile() { return {0, 0}; }
