#pragma once

#include <SFML/System/Vector2.hpp>

class Battle;

// Sells the player's building on the tile: the building and a turret's aura
// go, and the refund (sim/SaleRefund.h) is added to the crystals; it earns no
// score. Shots already flying at the tile land on an empty tile, and routes
// stay as they are (they never count buildings). False, changing nothing, when
// nothing sellable stands there.
bool sellBuilding(Battle& battle, sf::Vector2i tile);
