#include "sim/PathFinding.h"

#include <array>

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

// The island with a ring of impassable tiles around it, so that a step off
// the island needs no test of its own. Tile (x, y) is cell (x + 1) * 26 + y + 1;
// a step in +x is +26 cells, in +y +1 cell.
constexpr int side = islandSize;
constexpr int paddedSide = side + 2;
constexpr int cellCount = paddedSide * paddedSide;
constexpr int stepX = paddedSide;
constexpr int stepY = 1;
constexpr int noCell = -1;
// A tile stands at most once in the frontier (a tile already waiting there is
// not appended again), so a ring with a slot per tile holds the whole frontier.
constexpr int ringSize = 1024;
static_assert(ringSize >= side * side, "the ring holds every tile at once");

int cellOf(int x, int y) { return (x + 1) * paddedSide + y + 1; }
sf::Vector2i tileOf(int cell) { return {cell / paddedSide - 1, cell % paddedSide - 1}; }

// The bookkeeping of one search, kept per tile instead of in lists scanned
// from the front. Of the visited list only the `from` of each tile's first
// taking is ever asked for, so that is all that is kept of it.
struct RouteSearch {
    // Water, tree ground, off the island, or already waiting in the frontier:
    // no entry for it can be appended now.
    std::array<bool, cellCount> closed;
    std::array<bool, cellCount> taken{};     // the tile has an entry in the visited list
    std::array<int, cellCount> firstFrom;    // `from` of its first entry; noCell for the start
    std::array<int, ringSize> ringCell;      // the frontier, first in, first out
    std::array<int, ringSize> ringFrom;
    unsigned head = 0;
    unsigned tail = 0;

    RouteSearch(const int (&map)[24][24], RouteRule rule) {
        closed.fill(true);
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) closed[cellOf(x, y)] = !routeOpen(rule, map[x][y]);
    }

    void appendIfNew(int cell, int from) {
        if (closed[cell]) return;
        ringCell[tail % ringSize] = cell;
        ringFrom[tail % ringSize] = from;
        ++tail;
        closed[cell] = true;
    }

    bool frontierEmpty() const { return head == tail; }

    // Takes the front entry; the visited list remembers the tile's first `from`.
    int take() {
        const int cell = ringCell[head % ringSize];
        const int from = ringFrom[head % ringSize];
        ++head;
        closed[cell] = false;  // it was passable, or it could not have been appended
        if (!taken[cell]) {
            taken[cell] = true;
            firstFrom[cell] = from;
        }
        return cell;
    }
};

}  // namespace

int searchRoute(const int (&map)[islandSize][islandSize], sf::Vector2i start, sf::Vector2i target,
                std::vector<sf::Vector2i>& path, RouteRule rule) {
    // Only the frontier is checked for repeats, so a tile already taken may be
    // appended and taken again; the budget counts those takings too.
    const bool startOnIsland = start.x >= 0 && start.x < side && start.y >= 0 && start.y < side;
    if (!startOnIsland) return 0;
    RouteSearch search(map, rule);
    const int startCell = cellOf(start.x, start.y);
    const bool targetOnIsland = target.x >= 0 && target.x < side && target.y >= 0 && target.y < side;
    const int targetCell = targetOnIsland ? cellOf(target.x, target.y) : noCell;
    search.taken[startCell] = true;
    search.firstFrom[startCell] = noCell;
    int current = startCell;
    int takings = 0;
    for (int budget = routeSearchBudget; budget > 0; --budget) {
        search.appendIfNew(current + stepX, current);
        search.appendIfNew(current - stepX, current);
        search.appendIfNew(current + stepY, current);
        search.appendIfNew(current - stepY, current);
        if (search.frontierEmpty()) break;
        current = search.take();
        ++takings;
        if (current == targetCell) break;
    }
    // Each tile links back to the tile from which it was first reached.
    for (int from = search.firstFrom[current]; from != noCell; from = search.firstFrom[current]) {
        path.push_back(tileOf(current));
        current = from;
    }
    return takings;
}
