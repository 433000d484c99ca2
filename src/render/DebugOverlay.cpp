/*
 * Gives Game::drawDebugInfo an empty body, so calling it draws nothing.
 */
#include "core/Game.h"
void Game::drawDebugInfo() {}
