#include "sim/PathFinding.h"
bool checkIfNotInVector(const std::vector<visitedTile>&, sf::Vector2i) { return true; }
sf::Vector2i getFromVector(const std::vector<visitedTile>&, sf::Vector2i) { return {-1, -1}; }
