#include "core/Game.h"
void Game::changeGameState(int) {}
void Game::drawScreenTransition() {}
