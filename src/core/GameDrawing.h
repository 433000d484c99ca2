#pragma once

#include "render/BackdropCache.h"
#include "render/DrawList.h"
#include "render/FieldFeedback.h"
#include "render/Ground.h"

class Game;

// The game's state handed to the drawing code as values: the drawing code
// itself knows nothing of Game.

// The island's ground and its markers as the game stands.
// The look the battle on the screen is painted in: its island's, the meadow for Classic.
IslandLook lookOf(const Game& game);
GroundView groundViewOf(const Game& game);
// What the backdrop is painted from: the ground only on the play field.
BackdropCache::Inputs backdropInputsOf(const Game& game);

// What the play field paints in one frame, part by part, in painting order.
// Game::drawMap, drawEntities, drawProjectiles and drawParticles draw exactly these lists.
DrawList mapDrawList(const Game& game);
DrawList entityDrawList(const Game& game);
DrawList projectileDrawList(const Game& game);
DrawList particleDrawList(const Game& game);
DrawList weatherDrawList(const Game& game);

// The reach the game shows now: the turret whose build-bar button is under the
// pointer, on the selected tile, or else the built turret under the pointer.
// Nothing while paused or off the play field.
ReachView reachViewOf(const Game& game);
DrawList reachDrawList(const Game& game);
DrawList healthBarDrawList(const Game& game);

// What the window shows for a screen the game does not know: one line in its middle.
DrawList unknownStateDrawList(const Game& game);

// "Starting in 4..." at the top during a battle's quiet start; nothing after it.
DrawList countdownDrawList(const Game& game);
// Everything of the battle's screen over its backdrop, in painting order: the
// reach, the entities, their health bars, the shots, the effects, the HUD, the
// corner of a watched recording and the countdown.
DrawList battleLayersDrawList(const Game& game);
// What the screen shown draws over its backdrop (its veils first): a menu's
// list, or on the battle's screen the HUD's.
DrawList screenDrawList(const Game& game);
// The pause over a paused battle, or the options opened from it.
DrawList pauseOverlayDrawList(const Game& game);
