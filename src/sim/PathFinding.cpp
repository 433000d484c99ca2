#include "sim/PathFinding.h"

#include "world/TileKind.h"

bool checkIfNotInVector(const std::vector<visitedTile>& list, sf::Vector2i tile) {
    for (const visitedTile& entry : list)
        if (entry.tile == tile) return false;
    return true;
}

sf::Vector2i getFromVector(const std::vector<visitedTile>& list, sf::Vector2i tile) {
    for (const visitedTile& entry : list)
        if (entry.tile == tile) return entry.from;
    return {-1, -1};
}

namespace {

bool isPassable(const int (&map)[24][24], sf::Vector2i tile) {
    if (tile.x < 0 || tile.x > 23 || tile.y < 0 || tile.y > 23) return false;
    const int kind = map[tile.x][tile.y];
    return kind != Water && kind != TreeGround;
}

}  // namespace

int searchRoute(const int (&map)[24][24], sf::Vector2i start, sf::Vector2i target, std::vector<sf::Vector2i>& path) {
    // Only the frontier is checked for repeats, so a tile already taken may be
    // appended and taken again; the budget counts those takings too.
    std::vector<visitedTile> frontier;
    std::vector<visitedTile> visited{{start, {-1, -1}}};
    sf::Vector2i current = start;
    int takings = 0;
    int budget = routeSearchBudget;
    while (budget > 0) {
        const sf::Vector2i neighbours[4] = {
            {current.x + 1, current.y}, {current.x - 1, current.y},
            {current.x, current.y + 1}, {current.x, current.y - 1}};
        for (const sf::Vector2i& next : neighbours)
            if (checkIfNotInVector(frontier, next) && isPassable(map, next)) frontier.push_back({next, current});
        if (frontier.empty()) break;
        visited.push_back(frontier.front());
        frontier.erase(frontier.begin());
        current = visited.back().tile;
        ++takings;
        if (current == target) break;
        --budget;
    }
    // Each tile links back to the tile from which it was first reached.
    for (sf::Vector2i from = getFromVector(visited, current); from.x != -1; from = getFromVector(visited, current)) {
        path.push_back(current);
        current = from;
    }
    return takings;
}
