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

constexpr int side = 24;
constexpr int tileCount = side * side;
constexpr int noTile = -1;

bool isPassable(const int (&map)[24][24], int x, int y) {
    if (x < 0 || x >= side || y < 0 || y >= side) return false;
    const int kind = map[x][y];
    return kind != Water && kind != TreeGround;
}

int indexOf(int x, int y) { return x * side + y; }
sf::Vector2i tileOf(int index) { return {index / side, index % side}; }

// The bookkeeping of one search, kept per tile instead of in lists that are
// scanned from the front. A tile stands at most once in the frontier (a tile
// already waiting there is not appended again), so a ring of one slot per
// tile holds the whole frontier. The visited list is only ever asked for the
// tile a tile was first reached from, so that is all that is kept of it.
struct RouteSearch {
    std::array<bool, tileCount> waiting{};  // the tile has an entry in the frontier
    std::array<int, tileCount> firstFrom;   // `from` of the tile's first taking; noTile for the start
    std::array<bool, tileCount> taken{};    // the tile has an entry in the visited list
    std::array<int, tileCount> ringTile;    // the frontier, first in, first out
    std::array<int, tileCount> ringFrom;
    int head = 0;
    int count = 0;

    void append(int tile, int from) {
        const int slot = (head + count) % tileCount;
        ringTile[slot] = tile;
        ringFrom[slot] = from;
        ++count;
        waiting[tile] = true;
    }

    // Takes the front entry; the visited list remembers the tile's first `from`.
    int take() {
        const int tile = ringTile[head];
        const int from = ringFrom[head];
        head = (head + 1) % tileCount;
        --count;
        waiting[tile] = false;
        if (!taken[tile]) {
            taken[tile] = true;
            firstFrom[tile] = from;
        }
        return tile;
    }
};

}  // namespace

int searchRoute(const int (&map)[24][24], sf::Vector2i start, sf::Vector2i target, std::vector<sf::Vector2i>& path) {
    // Only the frontier is checked for repeats, so a tile already taken may be
    // appended and taken again; the budget counts those takings too.
    const bool startOnIsland = start.x >= 0 && start.x < side && start.y >= 0 && start.y < side;
    if (!startOnIsland) return 0;
    RouteSearch search;
    const int startTile = indexOf(start.x, start.y);
    search.taken[startTile] = true;
    search.firstFrom[startTile] = noTile;
    int current = startTile;
    int takings = 0;
    for (int budget = routeSearchBudget; budget > 0; --budget) {
        const sf::Vector2i t = tileOf(current);
        const sf::Vector2i neighbours[4] = {{t.x + 1, t.y}, {t.x - 1, t.y}, {t.x, t.y + 1}, {t.x, t.y - 1}};
        for (const sf::Vector2i& next : neighbours) {
            if (!isPassable(map, next.x, next.y)) continue;
            const int tile = indexOf(next.x, next.y);
            if (!search.waiting[tile]) search.append(tile, current);
        }
        if (search.count == 0) break;
        current = search.take();
        ++takings;
        if (tileOf(current) == target) break;
    }
    // Each tile links back to the tile from which it was first reached.
    for (int from = search.firstFrom[current]; from != noTile; from = search.firstFrom[current]) {
        path.push_back(tileOf(current));
        current = from;
    }
    return takings;
}
