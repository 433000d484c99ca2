#include "core/Game.h"
void Game::mouseTohoveredTile() {}
sf::Sprite Game::drawSprite(float, float, const std::string&, float, float, bool, bool) { return {}; }
sf::Text Game::drawText(int, int, const std::string&, int, sf::Color, bool, const std::string&, bool) { return {}; }
