#pragma once

#include <vector>

#include "sim/PathFinding.h"
#include "world/TileKind.h"

// The monsters' route search done the long way, step by step as their rules
// tell it: the frontier and the visited list are plain lists scanned from the
// front. The game's own search must agree with it on every island; the tests
// hold them side by side and the benchmarks race them.

inline bool passableTheLongWay(const int (&map)[24][24], sf::Vector2i tile) {
    if (tile.x < 0 || tile.x > 23 || tile.y < 0 || tile.y > 23) return false;
    return map[tile.x][tile.y] != Water && map[tile.x][tile.y] != TreeGround;
}

inline int searchTheLongWay(const int (&map)[24][24], sf::Vector2i start, sf::Vector2i target,
                            std::vector<sf::Vector2i>& path) {
    std::vector<visitedTile> frontier;
    std::vector<visitedTile> visited{{start, {-1, -1}}};
    sf::Vector2i t = start;
    int takings = 0;
    int budget = routeSearchBudget;
    while (budget > 0) {
        for (sf::Vector2i n : {sf::Vector2i(t.x + 1, t.y), sf::Vector2i(t.x - 1, t.y), sf::Vector2i(t.x, t.y + 1),
                               sf::Vector2i(t.x, t.y - 1)})
            if (checkIfNotInVector(frontier, n) && passableTheLongWay(map, n)) frontier.push_back({n, t});
        if (frontier.empty()) break;
        visited.push_back(frontier.front());
        frontier.erase(frontier.begin());
        t = visited.back().tile;
        ++takings;
        if (t == target) break;
        --budget;
    }
    while (getFromVector(visited, t).x != -1) {
        path.push_back(t);
        t = getFromVector(visited, t);
    }
    return takings;
}
