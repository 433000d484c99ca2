/*
 * Sends monsters from chosen tiles towards the altar tile (11, 11) and checks the route and the
 * number of takings, that is, how often the search took a tile from its frontier. A route is
 * stored back to front: the goal comes first, the next step last, and the starting tile is left
 * out. The tests change world.map before they call findPath, since water and trees are what block
 * a way. Some expect exact takings and tile orders, so a change in the order in which neighbours
 * are tried can break them even if routes stay equally short.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "OpenIsland.h"
#include "sim/PathFinding.h"

namespace {

using Route = std::vector<sf::Vector2i>;

// The length of a shortest walk over passable tiles, by a plain breadth-first search.
int shortestDistance(const World& world, sf::Vector2i from, sf::Vector2i to) {
    int distance[24][24];
    // -1 marks a tile not reached yet, and is also the answer when no way leads to the goal.
    for (auto& column : distance)
        for (int& d : column) d = -1;
    std::deque<sf::Vector2i> open{from};
    distance[from.x][from.y] = 0;
    while (!open.empty()) {
        const sf::Vector2i t = open.front();
        open.pop_front();
        for (sf::Vector2i n : {sf::Vector2i(t.x + 1, t.y), sf::Vector2i(t.x - 1, t.y), sf::Vector2i(t.x, t.y + 1),
                               sf::Vector2i(t.x, t.y - 1)}) {
            // The bounds check must come first, as the second half indexes the array with the same
            // tile.
            if (!World::isOnIsland(n.x, n.y) || distance[n.x][n.y] != -1) continue;
            if (world.map[n.x][n.y] == Water || world.map[n.x][n.y] == TreeGround) continue;
            distance[n.x][n.y] = distance[t.x][t.y] + 1;
            open.push_back(n);
        }
    }
    return distance[to.x][to.y];
}

// Every step of the route, walked from the back, goes to a neighbouring passable tile.
void expectWalkable(const World& world, sf::Vector2i start, const Route& path) {
    sf::Vector2i at = start;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        // A sum of exactly 1 rules out diagonal steps, jumps and standing still.
        EXPECT_EQ(std::abs(it->x - at.x) + std::abs(it->y - at.y), 1) << "from " << at.x << "," << at.y;
        EXPECT_NE(world.map[it->x][it->y], Water);
        EXPECT_NE(world.map[it->x][it->y], TreeGround);
        at = *it;
    }
}

}  // namespace

class PathFindingTest : public ScreenFreeIsland {};

TEST_F(PathFindingTest, TakingsFromTheStartingTilesOfAnOpenIsland) {
    struct Case {
        int x, y, takings;
    };
    // Takings can exceed the island's 576 tiles because a tile may enter the frontier again after
    // it was taken.
    const Case cases[] = {{0, 0, 1155}, {23, 23, 1533}, {0, 23, 1311}, {23, 0, 1365}, {0, 11, 286}, {11, 0, 363},
                          {10, 12, 8}};
    for (const Case& c : cases) {
        Enemy* monster = addMonster(c.x, c.y);
        monster->findPath();
        EXPECT_EQ(monster->lastSearchTakings, c.takings) << "from " << c.x << "," << c.y;
        EXPECT_EQ(monster->targetX, 11);
        EXPECT_EQ(monster->targetY, 11);
        ASSERT_FALSE(monster->path.empty());
        EXPECT_EQ(monster->path.front(), sf::Vector2i(11, 11));
        EXPECT_EQ(static_cast<int>(monster->path.size()), std::abs(11 - c.x) + std::abs(11 - c.y));
        expectWalkable(world, {c.x, c.y}, monster->path);
        world.destroyEntity(c.x, c.y);
    }
}

TEST_F(PathFindingTest, NextToTheAltarTheRouteIsTwoTiles) {
    Enemy* monster = addMonster(10, 12);
    monster->findPath();
    // From (10, 12) the frontier starts as (11, 12), (9, 12), (10, 13), (10, 11). Taking (11, 12)
    // adds (12, 12), (10, 12), (11, 13) and (11, 11), so the altar is the eighth tile taken and
    // its way back leads through (11, 12).
    EXPECT_EQ(monster->path, (Route{{11, 11}, {11, 12}}));
    EXPECT_EQ(monster->lastSearchTakings, 8);
}

TEST_F(PathFindingTest, OnAnOpenIslandTheRouteRunsAlongXFirst) {
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    Route expected;
    // Written in stored order, goal first: up the column x = 11 to y = 1, then along y = 0 from x
    // = 11 to 1, 22 tiles in all.
    for (int y = 11; y >= 1; --y) expected.push_back({11, y});
    for (int x = 11; x >= 1; --x) expected.push_back({x, 0});
    EXPECT_EQ(monster->path, expected);
}

TEST_F(PathFindingTest, MonstersAndBuildingsOnTheWayDoNotBendTheRoute) {
    Enemy* clear = addMonster(0, 0);
    clear->findPath();
    // A copy, because the monster that holds the route is destroyed next.
    const Route openRoute = clear->path;
    world.destroyEntity(0, 0);
    // The turret and the slime stand on tiles of the open route, and the altar covers its goal.
    addTurret(5, 0);
    addMonster(11, 4, "slime", 7);
    addAltar();
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    EXPECT_EQ(monster->path, openRoute);
}

TEST_F(PathFindingTest, RouteGoesAroundWaterAndTreesByAShortestWay) {
    // A wall of water along x = 5 with a gap at y = 23, and trees along y = 8 east of it.
    for (int y = 0; y < 23; ++y) world.map[5][y] = Water;
    for (int x = 6; x < 23; ++x) world.map[x][8] = TreeGround;
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    ASSERT_FALSE(monster->path.empty());
    EXPECT_EQ(monster->path.front(), sf::Vector2i(11, 11));
    // The way through the gap takes 28 steps to (5, 23) and 18 more to (11, 11), so both sides
    // should be 46.
    EXPECT_EQ(static_cast<int>(monster->path.size()), shortestDistance(world, {0, 0}, {11, 11}));
    expectWalkable(world, {0, 0}, monster->path);
    bool throughGap = false;
    for (const sf::Vector2i& tile : monster->path) throughGap |= tile == sf::Vector2i(5, 23);
    EXPECT_TRUE(throughGap);
}

TEST_F(PathFindingTest, BoxedInMonsterGetsNoRoute) {
    // With all four neighbours blocked the frontier is empty at once, so the search ends before
    // its first taking.
    world.map[4][3] = Water;
    world.map[2][3] = Water;
    world.map[3][4] = TreeGround;
    world.map[3][2] = TreeGround;
    Enemy* monster = addMonster(3, 3);
    monster->findPath();
    EXPECT_TRUE(monster->checkIfPathEmpty());
    EXPECT_EQ(monster->lastSearchTakings, 0);
}

TEST_F(PathFindingTest, BoxedInMonsterInTheCornerGetsNoRoute) {
    // Two blocked tiles are enough in the corner, since the other two neighbours lie off the
    // island.
    world.map[1][0] = Water;
    world.map[0][1] = Water;
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    EXPECT_TRUE(monster->checkIfPathEmpty());
}

TEST_F(PathFindingTest, SearchInAPocketSpendsTheWholeBudget) {
    // Two dry tiles cut off by water: the search goes back and forth between them
    // 5000 times and ends on the start tile, so there is nowhere to walk.
    world.map[2][0] = Water;
    world.map[0][1] = Water;
    world.map[1][1] = Water;
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    EXPECT_EQ(monster->lastSearchTakings, routeSearchBudget);
    EXPECT_EQ(routeSearchBudget, 5000);
    // The takings alternate between (1, 0) and (0, 0), so the even 5000th is the start, which has
    // no tile before it to trace back to.
    EXPECT_TRUE(monster->path.empty());

}

TEST_F(PathFindingTest, SearchInALongerPocketEndsWhereTheBudgetRunsOut) {
    // Three dry tiles in a row: the takings cycle (1,0), (2,0), (0,0), and the
    // 5000th is (2,0), so the monster walks to the far end and stays there.
    world.map[3][0] = Water;
    for (int x = 0; x <= 3; ++x) world.map[x][1] = Water;
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    EXPECT_EQ(monster->lastSearchTakings, 5000);
    // 5000 is 3 * 1666 + 2, which makes the last taking the second of the cycle.
    EXPECT_EQ(monster->path, (Route{{2, 0}, {1, 0}}));
}

TEST_F(PathFindingTest, CutOffAltarLeadsToTheLastTileTaken) {
    // Water all round the block 9..12: the altar cannot be reached.
    for (int i = 8; i <= 13; ++i) {
        world.map[i][8] = Water;
        world.map[i][13] = Water;
        world.map[8][i] = Water;
        world.map[13][i] = Water;
    }
    Enemy* monster = addMonster(0, 0);
    monster->findPath();
    EXPECT_EQ(monster->lastSearchTakings, 5000);
    ASSERT_FALSE(monster->path.empty());
    // The route still leads somewhere: to the tile at which the budget ran out.
    EXPECT_NE(monster->path.front(), sf::Vector2i(11, 11));
    expectWalkable(world, {0, 0}, monster->path);
}

TEST_F(PathFindingTest, FindPathAppendsToTheRouteItHas) {
    Enemy* monster = addMonster(10, 12);
    monster->path.push_back({3, 3});
    monster->findPath();
    // The old tile stays in front, and routes are walked from the back, so the new way comes first
    // and (3, 3) last.
    EXPECT_EQ(monster->path, (Route{{3, 3}, {11, 11}, {11, 12}}));
}

TEST(PathFindingListsTest, LookUpsUseTheFirstEntryOfATile) {
    const std::vector<visitedTile> list = {{{1, 1}, {-1, -1}}, {{2, 1}, {1, 1}}, {{2, 1}, {3, 1}}};
    EXPECT_FALSE(checkIfNotInVector(list, {2, 1}));
    EXPECT_TRUE(checkIfNotInVector(list, {1, 2}));
    EXPECT_TRUE(checkIfNotInVector({}, {0, 0}));
    // (2, 1) is listed with two predecessors, and the first must win: a later entry could lead the
    // way back in a circle instead of to the start, marked by (-1, -1).
    EXPECT_EQ(getFromVector(list, {2, 1}), sf::Vector2i(1, 1));
    EXPECT_EQ(getFromVector(list, {1, 1}), sf::Vector2i(-1, -1));
}
