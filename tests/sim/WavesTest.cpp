/*
 * Checks when monsters arrive, on which tile, of what kind and with how much health. Most tests
 * set the battle's clock, spawn timer, kills and random seed by hand, call callNewWave once and
 * look for the new monster in the world's grid. Since the battle is not stepped there, monsters
 * stay where they arrived. The last test plays a battle frame by frame to its end.
 */
#include <gtest/gtest.h>

#include "OpenIsland.h"
#include "sim/Random.h"

// The wave logic of the game: when monsters arrive, where, and how strong.
class WavesTest : public ScreenFreeIsland {
protected:
    // Past the opening five seconds and with the route planning marked as done, so a call deals
    // with spawning alone. Tests of the opening set both back.
    WavesTest() {
        battle.time = 6;
        battle.pathsInitialized = true;
    }

    int countMonsters() const {
        int count = 0;
        for (auto& column : world.entities)
            for (Entity* entity : column)
                count += entity != nullptr && (entity->type == "wasp" || entity->type == "slime");
        return count;
    }

    // Gives the first entity found, column by column, or null if that is no Enemy, so it suits an
    // island with nothing else on it.
    Enemy* onlyMonster() const {
        for (auto& column : world.entities)
            for (Entity* entity : column)
                if (entity != nullptr) return dynamic_cast<Enemy*>(entity);
        return nullptr;
    }
};

// Five seconds exactly still belong to the opening; 5.001 in the next test does not. The huge
// spawn timer shows that the clock alone holds the monster back.
TEST_F(WavesTest, NothingHappensDuringTheFirstFiveSeconds) {
    battle.time = 5;
    battle.spawnTimer = 1000;
    battle.pathsInitialized = false;
    Enemy* loaded = addMonster(0, 5);
    battle.callNewWave();
    EXPECT_EQ(countMonsters(), 1);
    EXPECT_TRUE(loaded->path.empty());
    EXPECT_FALSE(battle.pathsInitialized);
    EXPECT_EQ(battle.spawnTimer, 1000);
}

TEST_F(WavesTest, TheFirstPassPlansTheRoutesOfLoadedMonstersOnce) {
    battle.time = 5.001L;
    battle.pathsInitialized = false;
    Enemy* first = addMonster(10, 12);
    Enemy* second = addMonster(0, 11);
    second->path = {{4, 4}};
    addTurret(3, 3);
    battle.callNewWave();
    EXPECT_TRUE(battle.pathsInitialized);
    // Routes are stored goal first: from (10, 12) the monster steps to (11, 12), the last entry,
    // and then to (11, 11).
    EXPECT_EQ(first->path, (std::vector<sf::Vector2i>{{11, 11}, {11, 12}}));
    EXPECT_EQ(second->path, (std::vector<sf::Vector2i>{{4, 4}}));
    // Once done, the pass is not repeated.
    first->path.clear();
    battle.callNewWave();
    EXPECT_TRUE(first->path.empty());
}

TEST_F(WavesTest, SpawnIntervalShrinksWithTheKills) {
    struct Case {
        int kills;
        double timer;
        bool spawns;
    };
    // The rows fit an interval of 2 s less 1 s for each full 200 kills: 199 kills give 2, 200 give
    // 1, 400 give 0. The timer must exceed the interval, so exactly 2.0 does not spawn.
    const Case cases[] = {
        {0, 2.0, false},   {0, 2.001, true},   {199, 2.0, false}, {199, 2.001, true},
        {200, 1.0, false}, {200, 1.001, true}, {399, 1.0, false}, {400, 0.001, true},
        {1000, 0.001, true},
    };
    for (const Case& c : cases) {
        world.clearEntities();
        battle.monstersKilled = c.kills;
        battle.spawnTimer = c.timer;
        battle.callNewWave();
        EXPECT_EQ(countMonsters(), c.spawns ? 1 : 0) << c.kills << " kills, timer " << c.timer;
        // A spawn sets the timer to 0 and drops the excess, so 2.001 does not leave 0.001 behind.
        EXPECT_EQ(battle.spawnTimer, c.spawns ? 0 : c.timer) << c.kills << " kills, timer " << c.timer;
    }
}

TEST_F(WavesTest, OneMonsterAtMostPerCall) {
    // A timer worth many intervals still brings one monster, and the second call starts again from
    // 0.
    battle.spawnTimer = 100;
    battle.callNewWave();
    battle.callNewWave();
    EXPECT_EQ(countMonsters(), 1);
}

TEST_F(WavesTest, TheDrawsDecideKindTileColourAndFirstDelayInThisOrder) {
    for (unsigned seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        world.clearEntities();
        // On an open island the first tile drawn is free, so the tile takes three draws.
        Random random;
        // A second generator with the same seed foretells the draws, so the order of the
        // statements below is itself what is being tested.
        random.seed(seed);
        const bool wasp = random.draw() % 2 == 1;
        const int edge = (random.draw() % 2) * 23;
        const int along = random.draw() % 24;
        // The side is drawn after both coordinates, so a tile costs three draws whichever way this
        // one falls.
        const sf::Vector2i tile = random.draw() % 2 == 1 ? sf::Vector2i(edge, along) : sf::Vector2i(along, edge);
        const char* const colours[] = {"red", "green", "blue"};
        const char* colour = colours[random.draw() % 3];
        // Hundredths of a second, from 0 to 0.49.
        const double delay = (random.draw() % 50) / 100.0;

        world.random.seed(seed);
        battle.spawnTimer = 3;
        battle.callNewWave();
        Enemy* monster = dynamic_cast<Enemy*>(world.getEntity(tile.x, tile.y));
        // Null for an empty tile as well as for something that is no Enemy; the lines below
        // dereference it.
        ASSERT_NE(monster, nullptr) << seed;
        const std::string type = wasp ? "wasp" : "slime";
        EXPECT_EQ(monster->type, type);
        EXPECT_EQ(monster->spriteName, type + "_" + colour);
        EXPECT_EQ(monster->xOffset, wasp ? 5 : 9);
        EXPECT_EQ(monster->yOffset, wasp ? 7 : 3);
        EXPECT_EQ(monster->timeToNextMove, delay);
        EXPECT_EQ(monster->x, tile.x);
        EXPECT_EQ(monster->y, tile.y);
        EXPECT_EQ(monster->world, &world);
        // It plans its route at once.
        EXPECT_EQ(monster->targetX, 11);
        ASSERT_FALSE(monster->path.empty());
        EXPECT_EQ(monster->path.front(), sf::Vector2i(11, 11));
        // Those six draws and no more.
        EXPECT_EQ(world.random, random);
    }
}

TEST_F(WavesTest, HealthGrowsWithDifficultyAndKills) {
    struct Case {
        int difficulty;
        int kills;
        int wasp;
        int slime;
    };
    // The rows fit a base of 5 for a wasp and 7 for a slime, plus the difficulty, plus 1 for each
    // full 10 kills: difficulty 2 and 35 kills give 5 + 2 + 3 = 10.
    const Case cases[] = {{0, 0, 5, 7}, {2, 35, 10, 12}, {1, 9, 6, 8}, {1, 10, 7, 9}, {0, 250, 30, 32}};
    for (const Case& c : cases) {
        world.difficulty = c.difficulty;
        battle.monstersKilled = c.kills;
        bool seenWasp = false;
        bool seenSlime = false;
        // The kind is drawn, so seeds are tried until both kinds have come. The check after the
        // loop fails if 19 seeds did not bring both.
        for (unsigned seed = 1; seed < 20 && !(seenWasp && seenSlime); ++seed) {
            world.clearEntities();
            world.random.seed(seed);
            battle.spawnTimer = 3;
            battle.callNewWave();
            Enemy* monster = onlyMonster();
            ASSERT_NE(monster, nullptr);
            const bool wasp = monster->type == "wasp";
            (wasp ? seenWasp : seenSlime) = true;
            EXPECT_EQ(monster->health, wasp ? c.wasp : c.slime) << c.difficulty << "/" << c.kills;
        }
        EXPECT_TRUE(seenWasp && seenSlime);
    }
}

TEST_F(WavesTest, MonstersArriveOnlyOnFreeDryEdgeTiles) {
    // Water on most of the edge, trees and turrets on some of the rest.
    for (int i = 0; i < 24; ++i) {
        world.map[0][i] = Water;
        world.map[i][23] = Water;
    }
    // Seven values, 2 to 20 in steps of 3, so seven trees on x = 23 and seven turrets on y = 0.
    for (int i = 2; i < 22; i += 3) {
        addBuilding(23, i, "tree", "tree", 9999);
        world.map[23][i] = TreeGround;
        addTurret(i, 0);
    }
    world.random.seed(99);
    // Many more calls than the 31 tiles left, so the edge fills up and the calls after that must
    // change nothing.
    for (int i = 0; i < 400; ++i) {
        Entity* before[24][24];
        std::copy(&world.entities[0][0], &world.entities[0][0] + 24 * 24, &before[0][0]);
        battle.spawnTimer = 3;
        battle.callNewWave();
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                // Pointers are compared, so a monster replaced by another on the same tile would
                // show as a change too.
                if (world.entities[x][y] == before[x][y]) continue;
                EXPECT_EQ(before[x][y], nullptr);
                EXPECT_TRUE(x == 0 || x == 23 || y == 0 || y == 23) << x << "," << y;
                EXPECT_NE(world.map[x][y], Water) << x << "," << y;
            }
    }
    // Every free dry edge tile has filled up: 23 of x = 23 minus 7 trees, 22 of y = 0 minus 7 turrets.
    EXPECT_EQ(countMonsters(), 16 + 15);
    EXPECT_FALSE(world.hasSpawnTile());
}

TEST_F(WavesTest, WithTheEdgeFullNoMonsterComesAndNoDrawIsMade) {
    for (int i = 0; i < 24; ++i)
        for (sf::Vector2i tile : {sf::Vector2i(0, i), sf::Vector2i(23, i), sf::Vector2i(i, 0), sf::Vector2i(i, 23)})
            if (world.getEntity(tile.x, tile.y) == nullptr) addMonster(tile.x, tile.y);
    // The corner becomes free but wet, which does not make it a place to arrive. The edge has 4 *
    // 24 - 4 = 92 tiles, which leaves 91 monsters.
    world.map[0][0] = Water;
    world.destroyEntity(0, 0);
    ASSERT_EQ(countMonsters(), 91);
    world.random.seed(5);
    const Random before = world.random;
    // The answer for no tile lies outside the grid, so it must be tested before it is used as an
    // index.
    EXPECT_EQ(battle.randomizeSpawnTile(), sf::Vector2i(-1, -1));
    battle.spawnTimer = 3;
    battle.callNewWave();
    EXPECT_EQ(countMonsters(), 91);
    EXPECT_EQ(world.random, before);
    // The spawn is deferred, not lost: it comes as soon as an edge tile is free.
    EXPECT_EQ(battle.spawnTimer, 3);
    world.destroyEntity(23, 7);
    battle.callNewWave();
    // Still 91: one monster was removed and one has come in its place.
    EXPECT_EQ(countMonsters(), 91);
    ASSERT_NE(world.getEntity(23, 7), nullptr);
    EXPECT_EQ(battle.spawnTimer, 0);
}

TEST_F(WavesTest, SpawnTileIsAlwaysFreeAndDry) {
    for (int x = 0; x < 24; ++x) world.map[x][0] = Water;
    addMonster(23, 5);
    world.random.seed(11);
    for (int i = 0; i < 300; ++i) {
        const sf::Vector2i tile = battle.randomizeSpawnTile();
        EXPECT_TRUE(tile.x == 0 || tile.x == 23 || tile.y == 0 || tile.y == 23);
        EXPECT_NE(world.map[tile.x][tile.y], Water);
        EXPECT_NE(tile, sf::Vector2i(23, 5));
    }
}

// A generator of all zeros draws tile (0, 0) every time. With (0, 0) taken the drawing
// gives up and the monster comes on the first free dry edge tile, column by column.
TEST_F(WavesTest, AGeneratorThatNeverDrawsAFreeTileGivesUpOnTheFirstFreeOne) {
    addBuilding(0, 0, "tree", "tree", 9999);
    // (0, 0) is taken and (0, 1) is wet, so the search down the first column ends at (0, 2).
    world.map[0][1] = Water;
    world.random.table.fill(0);
    EXPECT_EQ(battle.randomizeSpawnTile(), sf::Vector2i(0, 2));
    addMonster(0, 2);
    EXPECT_EQ(battle.randomizeSpawnTile(), sf::Vector2i(0, 3));
}

// The same generator in a whole battle: the monsters keep coming, walk to the altar
// undefended and take its hearts, and the battle ends.
TEST_F(WavesTest, ABattleWithAnAllZeroGeneratorEnds) {
    addAltar();
    addBuilding(0, 0, "tree", "tree", 9999);
    // Takes back what the fixture set, so the battle runs from its very start.
    battle.time = 0;
    battle.pathsInitialized = false;
    world.random.table.fill(0);
    int frames = 0;
    // Ten minutes of play, 36000 frames, is the limit, so a battle that does not end fails the
    // test instead of hanging it.
    for (; frames < 60 * 60 * 10 && battle.hearts > 0; ++frames) battle.step(1.0 / 60);
    EXPECT_LE(battle.hearts, 0) << "after " << frames << " frames";
}
