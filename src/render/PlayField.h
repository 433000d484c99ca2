#pragma once

#include <SFML/System/Vector2.hpp>

#include "render/DrawList.h"

class Game;

// What the play field paints in one frame, in painting order. Game::drawMap,
// drawEntities, drawProjectiles and drawParticles draw exactly these lists.
// Building a list reads the game and changes nothing.

// The top left corner of a tile-sized picture on tile (x, y), in window pixels.
sf::Vector2i tileToScreen(const Game& game, int x, int y);

// Ground, falling water, then the hover marker per tile; the selection marker last.
DrawList mapDrawList(const Game& game);
// Everything standing on the grid, row by row so that nearer things cover farther ones.
DrawList entityDrawList(const Game& game);
// Shots in flight, centred on their positions.
DrawList projectileDrawList(const Game& game);
// Turret auras first, then the other effects.
DrawList particleDrawList(const Game& game);

// The same lists, filled into lists that keep their room from frame to frame.
void fillMapDrawList(const Game& game, DrawList& list);
void fillEntityDrawList(const Game& game, DrawList& list);
void fillProjectileDrawList(const Game& game, DrawList& list);
void fillParticleDrawList(const Game& game, DrawList& list);

// Paints the list as Game::drawSprite would, picture by picture in order, but
// through the sprite atlas in as few draws as it allows.
void drawBatched(Game& game, const DrawList& list);
