#pragma once

#include <SFML/Graphics/Color.hpp>

#include "render/DrawList.h"
#include "sim/Reach.h"
#include "world/IsoProjection.h"

class World;

// What the play field shows about the fight beside the pictures themselves:
// a turret's reach, and the health of wounded monsters. Only drawn; no rule reads it.

// The tiles a turret can fire at, outlined in its colour.
struct ReachView {
    bool shown = false;
    TileSquare square;
    sf::Color colour = sf::Color::White;
};

// How much of a turret's colour shows in its reach: faint, the ground stays readable.
inline constexpr sf::Uint8 reachAlpha = 170;

// One outlined diamond per reached tile, row by row, on the ground and under
// everything standing on it.
void fillReachDrawList(const ReachView& reach, const IsoProjection& projection, DrawList& list);

// A thin bar above every monster below its full health: a dark frame, and
// health left over full health filled in green, yellow under a half, red
// under a quarter.
void fillHealthBarDrawList(const World& world, const IsoProjection& projection, DrawList& list);
// The fill's colour at this share of full health (0 to 1).
sf::Color healthBarColour(float share);
