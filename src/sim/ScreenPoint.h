#pragma once

#include <SFML/System/Vector2.hpp>

#include "core/Game.h"

// Screen positions of things placed on the island. Every effect and shot starts
// from the top left corner of its tile's picture and adds offsets that grow with
// the pixel scale; the result is cut toward zero to whole pixels.
inline sf::Vector2f tileCorner(const Game& game, int x, int y) {
    const float t = game.tileSize;
    return {t * x - t * y - t + game.mapOriginX, (t * y + t * x) / 2 + game.mapOriginY};
}

inline sf::Vector2i tileCornerPlus(const Game& game, int x, int y, float dx, float dy) {
    const sf::Vector2f corner = tileCorner(game, x, y);
    return {static_cast<int>(corner.x + dx), static_cast<int>(corner.y + dy)};
}

// Where an explosion or a blow's hit effect is drawn: 4.5 texture pixels right of
// the tile's corner and 5.5 above it.
inline sf::Vector2i effectPoint(const Game& game, int x, int y) {
    const float s = game.scale;
    const sf::Vector2f corner = tileCorner(game, x, y);
    return {static_cast<int>(corner.x + 3 * s * 1.5f), static_cast<int>(corner.y - 1.5f * s - 4 * s)};
}
