#pragma once

#include <SFML/System/Vector2.hpp>
#include <vector>

// One entry of the route search's lists: a tile and the tile it was reached from.
struct visitedTile {
    sf::Vector2i tile;
    sf::Vector2i from;
};

// True when no entry of the list holds the tile.
bool checkIfNotInVector(const std::vector<visitedTile>& list, sf::Vector2i tile);
// The `from` of the first entry that holds the tile.
sf::Vector2i getFromVector(const std::vector<visitedTile>& list, sf::Vector2i tile);
