#pragma once

#include <SFML/System/Vector2.hpp>
#include <vector>

#include "world/TileKind.h"

// One entry of the route search's lists: a tile and the tile it was reached from.
struct visitedTile {
    sf::Vector2i tile;
    sf::Vector2i from;
};

// True when no entry of the list holds the tile.
bool checkIfNotInVector(const std::vector<visitedTile>& list, sf::Vector2i tile);
// The `from` of the first entry that holds the tile.
sf::Vector2i getFromVector(const std::vector<visitedTile>& list, sf::Vector2i tile);

// How many entries a route search may take from its frontier before it gives up.
constexpr int routeSearchBudget = 5000;

// Which ground a route may cross: a walker's never steps onto water or tree
// ground; a flier's crosses water but not tree ground.
enum class RouteRule { Walking, Flying };

// Whether a route of that rule may step onto a tile of this kind.
inline bool routeOpen(RouteRule rule, int tileKind) {
    return tileKind != TreeGround && (tileKind != Water || rule == RouteRule::Flying);
}

// The breadth-first route search of a monster from `start` toward `target` over
// the tile kinds in `map` ([x][y], islandSize x islandSize), stepping +x, -x, +y, -y and only onto
// the tiles its rule opens. Appends the route to `path`, the first step last, and
// returns how many entries were taken from the frontier (repeats included).
int searchRoute(const int (&map)[islandSize][islandSize], sf::Vector2i start, sf::Vector2i target,
                std::vector<sf::Vector2i>& path, RouteRule rule = RouteRule::Walking);
