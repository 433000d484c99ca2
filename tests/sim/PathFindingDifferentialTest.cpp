#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "sim/Battle.h"
#include "sim/LiteralRouteSearch.h"
#include "sim/PathFinding.h"
#include "world/TileKind.h"
#include "world/World.h"

// The route search keeps its bookkeeping per tile. Here it is held against the
// search done the long way, with the frontier and the visited list as plain
// lists scanned from the front: both must give the same route and the same
// number of takings on every island and from every starting tile tried.

namespace {

using Map = int[24][24];

struct Outcome {
    std::vector<sf::Vector2i> path;
    int takings = 0;
};

void expectSameSearch(const Map& map, sf::Vector2i start, const char* island, unsigned seed) {
    Outcome quick;
    Outcome longWay;
    quick.takings = searchRoute(map, start, {11, 11}, quick.path);
    longWay.takings = searchTheLongWay(map, start, {11, 11}, longWay.path);
    ASSERT_EQ(quick.takings, longWay.takings) << island << " " << seed << " from " << start.x << "," << start.y;
    ASSERT_EQ(quick.path, longWay.path) << island << " " << seed << " from " << start.x << "," << start.y;
}

// Ground with water and trees scattered at the given share, in percent.
void scatter(Map& map, std::mt19937& random, int wetPercent, int treePercent) {
    std::uniform_int_distribution<int> percent(0, 99);
    for (auto& column : map)
        for (int& cell : column) {
            const int roll = percent(random);
            cell = roll < wetPercent ? Water : roll < wetPercent + treePercent ? TreeGround : roll % 5;
        }
}

}  // namespace

TEST(PathFindingDifferentialTest, GeneratedIslandsFromTheirEdgesAndInland) {
    Battle battle;
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> along(0, 23);
    for (unsigned seed = 1; seed <= 300; ++seed) {
        battle.world->createNewWorld(seed);
        const sf::Vector2i starts[] = {{0, along(random)}, {23, along(random)}, {along(random), 0},
                                       {along(random), along(random)}};
        for (sf::Vector2i start : starts) expectSameSearch(battle.world->map, start, "generated island", seed);
    }
}

TEST(PathFindingDifferentialTest, RandomGroundWithPondsAndTreesOfEveryDensity) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> along(0, 23);
    Map map{};
    // From open ground to ground so wet that most searches are cut off or run out of budget.
    const int wetShares[] = {0, 5, 15, 25, 35, 45};
    for (unsigned island = 0; island < 480; ++island) {
        const int wet = wetShares[island % 6];
        scatter(map, random, wet, wet / 3);
        for (int i = 0; i < 2; ++i) expectSameSearch(map, {along(random), along(random)}, "random ground", island);
    }
}

TEST(PathFindingDifferentialTest, EdgeTilesOfAnOpenIslandAndOfAnIslandWithAWalledAltar) {
    Map open{};
    Map walled{};
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) walled[x][y] = (x >= 9 && x <= 13 && y >= 9 && y <= 13 &&
                                                      (x == 9 || x == 13 || y == 9 || y == 13)) ? Water : Plain;
    // Where monsters arrive; behind the wall every search spends its whole budget.
    for (int i = 0; i < 24; ++i)
        for (sf::Vector2i start : {sf::Vector2i(0, i), sf::Vector2i(23, i), sf::Vector2i(i, 0), sf::Vector2i(i, 23)}) {
            expectSameSearch(open, start, "open island", 0);
            if (i % 4 == 0) expectSameSearch(walled, start, "walled altar", 0);
        }
}
