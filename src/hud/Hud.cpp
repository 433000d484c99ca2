#include "hud/Hud.h"
#include "core/Game.h"
Hud::Hud(Game* game_) : game(game_) {
    titleSize = static_cast<int>(game->tileSize * game->scale * 2);
    textSize = static_cast<int>(game->tileSize * game->scale / 2);
    lineGap = textSize / 2;
}
void Hud::addHudElement(sf::FloatRect rect, int id) { hudElements.push_back({rect, id}); }
int Hud::checkMouse(sf::Vector2f) const { return 0; }
void Hud::updateHudElements(int) { hudElements.clear(); }
