#pragma once

#include <algorithm>

#include "sim/Rules.h"
#include "world/TileKind.h"

// A square of tiles, edges included, cut to the island.
struct TileSquare {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The tiles at most `radius` steps from (x, y) along each axis, on the island.
inline TileSquare tilesAround(int x, int y, int radius) {
    const int last = islandSize - 1;
    return {std::max(x - radius, 0), std::max(y - radius, 0), std::min(x + radius, last),
            std::min(y + radius, last)};
}

// Every tile a turret on (x, y) can fire at: its target search looks no
// farther than this square (and never at its own tile). An upgraded turret may
// reach farther than the shared reach.
inline TileSquare turretReachSquare(int x, int y, int reach = turretReach) { return tilesAround(x, y, reach); }
