#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ExpeditionFoes.h"
#include "OpenIsland.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/PathFinding.h"
#include "sim/Rules.h"

class ExpeditionFoesTest : public ExpeditionFoesOn<ScreenFreeIsland> {};

// The crab's armour takes one point off every blow: a basic shot's single point
// does nothing, a fire shot's two take one, and a favoured hit's carried quarters
// get through now and then.
TEST_F(ExpeditionFoesTest, TheCrabsArmourTakesAPointOffEveryBlow) {
    struct Case {
        const char* what;
        const char* turret;
        int element;
        int shots;
        int loss;
    };
    const Case cases[] = {
        {"basic shots", "turret", noElement, 6, 0},
        {"fire shots", "turret_fire", noElement, 4, 4},
        // Water favours fire monsters: 1.25 points a shot, so every fourth shot deals 2, of which 1 gets through.
        {"basic shots of Water", "turret", waterElement, 8, 2},
        // 2.5 points a shot: 2, 3, 2, 3, each one less.
        {"fire shots of Water", "turret_fire", waterElement, 4, 6},
        // Air favours ground monsters, not the crab: plain shots again.
        {"basic shots of Air", "turret", airElement, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        world.element = c.element;
        addTurret(5, 5, c.turret);
        Enemy* crab = addKind(7, 5, "crab", 100);
        ASSERT_TRUE(playUntil([&] { return landed >= c.shots; }));
        EXPECT_EQ(100 - crab->health, c.loss);
    }
}

TEST_F(ExpeditionFoesTest, TheCrabsArmourMeetsPoisonAndExplosionsToo) {
    // A Ground poison's blow of 2 takes 1 a second.
    world.element = groundElement;
    Enemy* crab = addKind(7, 5, "crab", 20);
    const ElementKind& ground = elementKinds[groundElement];
    crab->poison(ground.seconds, ground.damage);
    playSeconds(ground.seconds + 0.5);
    EXPECT_EQ(crab->health, 20 - static_cast<int>(ground.seconds) * (ground.damage - 1));

    // A Fire explosion's blow of 1 does nothing to it, and hurts a slime beside it.
    reset();
    world.element = fireElement;
    addTurret(5, 5, "turret_fire");
    addKind(7, 5, "slime", 1);  // the target: dies of one shot
    Enemy* beside = addKind(8, 5, "crab", 10);
    Enemy* slime = addKind(8, 4, "slime", 10);
    ASSERT_TRUE(playUntil([&] { return battle.monstersKilled > 0; }));
    EXPECT_EQ(beside->health, 10);
    EXPECT_STREQ(beside->statusMark(), "element_fire");  // it was struck, to no effect
    EXPECT_EQ(slime->health, 10 - elementKinds[fireElement].damage);
}

TEST_F(ExpeditionFoesTest, AStunAndASlowDealNothingToTheCrabAndStillHold) {
    addTurret(5, 5, "turret_ice");
    Enemy* crab = addKind(7, 5, "crab", 10);
    ASSERT_TRUE(playUntil([&] { return landed >= 1; }));
    EXPECT_EQ(crab->health, 10);
    EXPECT_DOUBLE_EQ(crab->pause(), 2 * monsterKind("crab").pause);

    reset();
    addTurret(5, 5, "turret_magic");
    crab = addKind(7, 5, "crab", 10);
    ASSERT_TRUE(playUntil([&] { return landed >= 1; }));
    EXPECT_EQ(crab->health, 10);
    EXPECT_LT(crab->timeToNextMove, -2.9);
}

// A gecko and a slime walk the same corridor, one beside an ice turret and one
// out of all reach: the slime beside it falls behind, the gecko does not.
TEST_F(ExpeditionFoesTest, TheGeckoIsNotSlowedAndNotFrozenButIsStunned) {
    // The turret reaches the corridor from its start to x = 5.
    const auto walk = [&](const std::string& type, const char* turret, int element) {
        reset();
        world.element = element;
        if (turret != nullptr) addTurret(2, 8, turret);
        Enemy* monster = addKind(0, 5, type, 1000);
        for (int x = 20; x >= 1; --x) monster->path.push_back({x, 5});
        playSeconds(8);
        if (turret != nullptr) {
            EXPECT_GT(landed, 0);
        }
        return monster->x;
    };
    for (const char* type : {"gecko", "slime"}) {
        SCOPED_TRACE(type);
        const int free = walk(type, nullptr, noElement);
        ASSERT_GT(free, 5);
        const int beside = walk(type, "turret_ice", noElement);
        const int frozen = walk(type, "turret_ice", waterElement);
        if (std::string(type) == "gecko") {
            EXPECT_EQ(beside, free);
            EXPECT_EQ(frozen, free);
        } else {
            EXPECT_LT(beside, free);
            EXPECT_LT(frozen, beside);
        }
    }
    // Neither a slow nor a freeze takes on it at all.
    reset();
    Enemy* runner = addKind(7, 5, "gecko", 10);
    EXPECT_FALSE(runner->takeElementEffect(elementKinds[waterElement]));
    EXPECT_EQ(runner->frozenSeconds, 0);
    EXPECT_EQ(runner->statusMark(), nullptr);
    // A magic stun holds: it stands still for its three seconds.
    reset();
    addTurret(5, 5, "turret_magic");
    Enemy* gecko = addKind(7, 5, "gecko", 1000);
    ASSERT_TRUE(playUntil([&] { return landed >= 1; }));
    EXPECT_LT(gecko->timeToNextMove, -2.9);
    EXPECT_DOUBLE_EQ(gecko->pause(), monsterKind("gecko").pause);
}

TEST_F(ExpeditionFoesTest, AnAirPushHoldsOnTheGecko) {
    Enemy* gecko = addKind(5, 5, "gecko", 10);
    gecko->cameFrom = {4, 5};
    ASSERT_TRUE(gecko->takeElementEffect(elementKinds[airElement]));
    EXPECT_EQ(sf::Vector2i(gecko->x, gecko->y), sf::Vector2i(4, 5));
}

// A jelly killed by a shot breaks into two small blue slimes on the first free,
// dry tiles around it, in a fixed order; its kill is paid as any other.
TEST_F(ExpeditionFoesTest, AJellyBreaksIntoTwoSlimes) {
    const MonsterSplit& split = monsterKind("jelly").split;
    struct Case {
        const char* what;
        std::vector<sf::Vector2i> water;
        std::vector<sf::Vector2i> taken;
        std::vector<sf::Vector2i> slimes;
    };
    // The jelly stands on (8, 5), the turret on (5, 5); trees stand on the taken tiles.
    const Case cases[] = {
        {"every tile free", {}, {}, {{9, 5}, {8, 6}}},
        {"water and a tree on the first two", {{9, 5}}, {{8, 6}}, {{7, 5}, {8, 4}}},
        {"one tile left", {{9, 5}, {8, 6}, {8, 4}, {9, 6}, {9, 4}}, {{7, 5}, {7, 4}}, {{7, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (auto& column : world.map)
            for (int& cell : column) cell = Plain;
        world.difficulty = 2;
        const int killed = battle.monstersKilled;
        const int crystals = battle.crystals;
        addAltar();
        addTurret(5, 5);
        for (const sf::Vector2i tile : c.water) world.map[tile.x][tile.y] = Water;
        for (const sf::Vector2i tile : c.taken) {
            addBuilding(tile.x, tile.y, "tree", "tree", 9999);
            world.map[tile.x][tile.y] = TreeGround;
        }
        addKind(8, 5, "jelly", 1);
        ASSERT_TRUE(playUntil([&] { return battle.monstersKilled > killed; }));
        EXPECT_EQ(battle.monstersKilled, killed + 1);
        EXPECT_EQ(battle.crystals, crystals + killReward);
        for (const sf::Vector2i tile : c.slimes) {
            const Entity* small = world.getEntity(tile.x, tile.y);
            ASSERT_NE(small, nullptr) << tile.x << "," << tile.y;
            EXPECT_EQ(small->type, split.type);
            EXPECT_EQ(small->spriteName, split.spriteName);
            EXPECT_EQ(small->health, split.health + world.difficulty);
            // It plans its route at once.
            EXPECT_FALSE(static_cast<const Enemy*>(small)->path.empty());
        }
        EXPECT_EQ(world.getEntity(8, 5), nullptr);
        EXPECT_EQ(monsters().size(), c.slimes.size());
    }
    world.difficulty = 0;
}

TEST_F(ExpeditionFoesTest, AJellysSlimesAreKilledAndPaidLikeAnyMonster) {
    world.element = fireElement;  // the jelly's explosion comes before its slimes, which it does not hurt
    addTurret(5, 5);
    addKind(7, 5, "jelly", 1);
    ASSERT_TRUE(playUntil([&] { return battle.monstersKilled == 1; }));
    std::vector<Enemy*> slimes = monsters();
    ASSERT_EQ(slimes.size(), 2u);
    for (Enemy* slime : slimes) {
        EXPECT_EQ(slime->health, monsterKind("jelly").split.health);
        slime->path.clear();  // they stand in the turret's reach
    }
    ASSERT_TRUE(playUntil([&] { return monsters().empty(); }));
    EXPECT_EQ(battle.monstersKilled, 3);
    EXPECT_EQ(battle.crystalsEarned, 3 * killReward);
}

// A wall of water across the island: no walker has a route to the altar, the
// gull flies over it, standing on the water on its way.
TEST_F(ExpeditionFoesTest, AGullCrossesAPondThatStopsTheWalkers) {
    battle.hearts = 5;
    addAltar();
    for (int y = 0; y < World::size; ++y) world.map[4][y] = world.map[5][y] = Water;
    world.map[3][11] = TreeGround;  // the trees' ground is closed to it all the same
    Enemy* slime = addKind(0, 11, "slime", 100);
    Enemy* gull = addKind(0, 12, "gull", 100);
    slime->findPath();
    gull->findPath();
    // A walker's search gives up on this shore.
    for (const sf::Vector2i step : slime->path) EXPECT_LT(step.x, 4);
    ASSERT_FALSE(gull->path.empty());
    for (const sf::Vector2i step : gull->path) EXPECT_NE(world.map[step.x][step.y], TreeGround);
    bool overWater = false;
    ASSERT_TRUE(playUntil([&] {
        overWater = overWater || world.map[gull->x][gull->y] == Water;
        return gull->x > 5;
    }));
    EXPECT_TRUE(overWater);
    ASSERT_TRUE(playUntil([&] { return altarBlows > 0; }));
    EXPECT_EQ(battle.hearts, 4);
    EXPECT_LT(slime->x, 4);
}

TEST_F(ExpeditionFoesTest, AGullMayBePushedBackOverWater) {
    world.map[4][5] = Water;
    Enemy* gull = addKind(5, 5, "gull", 10);
    Enemy* slime = addKind(5, 7, "slime", 10);
    gull->cameFrom = {4, 5};
    slime->cameFrom = {4, 7};
    world.map[4][7] = Water;
    EXPECT_TRUE(gull->pushBack());
    EXPECT_FALSE(slime->pushBack());
    EXPECT_EQ(sf::Vector2i(gull->x, gull->y), sf::Vector2i(4, 5));
}

TEST_F(ExpeditionFoesTest, TheTortoiseIsSlowAndStrong) {
    const MonsterKind& tortoise = monsterKind("tortoise");
    for (const MonsterKind& kind : monsterKinds) {
        EXPECT_GT(tortoise.pause, kind.pause) << kind.type;
        EXPECT_GT(tortoise.baseHealth, 5 * kind.baseHealth) << kind.type;
    }
    EXPECT_GT(tortoise.cellWidth * tortoise.cellHeight, 2 * 22 * 19);
}

// Each kind's element is its row's, and the elements' 1.25x applies to it.
TEST(ExpeditionFoesElementTest, EachKindHasItsElement) {
    struct Case {
        const char* type;
        int element;
    };
    const Case cases[] = {{"crab", fireElement},
                          {"gecko", groundElement},
                          {"jelly", waterElement},
                          {"gull", airElement},
                          {"tortoise", groundElement}};
    for (const Case& c : cases) {
        EXPECT_EQ(monsterElement(c.type, c.type), c.element) << c.type;
        EXPECT_EQ(monsterKind(c.type).element, c.element) << c.type;
        int favouring = 0;
        for (int element = 0; element < elementCount; ++element) favouring += favours(element, c.element);
        EXPECT_EQ(favouring, 1) << c.type;
    }
}

// A flier's search opens water and keeps tree ground closed; a walker's is the walkers' search.
TEST(FlyingRouteTest, WaterIsOpenToAFlierAndTreeGroundIsNot) {
    int map[islandSize][islandSize] = {};
    for (int y = 0; y < islandSize; ++y) map[6][y] = Water;
    std::vector<sf::Vector2i> walking;
    std::vector<sf::Vector2i> flying;
    searchRoute(map, {0, 3}, {11, 11}, walking);
    searchRoute(map, {0, 3}, {11, 11}, flying, RouteRule::Flying);
    for (const sf::Vector2i step : walking) EXPECT_LT(step.x, 6);  // it never gets across
    ASSERT_EQ(flying.size(), 19u);  // 11 + 8 steps, straight over the water
    EXPECT_EQ(flying.front(), sf::Vector2i(11, 11));
    for (int y = 0; y < islandSize; ++y) map[6][y] = TreeGround;
    flying.clear();
    searchRoute(map, {0, 3}, {11, 11}, flying, RouteRule::Flying);
    for (const sf::Vector2i step : flying) EXPECT_LT(step.x, 6);
    for (int kind : {Plain, Water, TreeGround, CrystalDeposit}) {
        EXPECT_EQ(routeOpen(RouteRule::Walking, kind), kind != Water && kind != TreeGround) << kind;
        EXPECT_EQ(routeOpen(RouteRule::Flying, kind), kind != TreeGround) << kind;
    }
}

// Classic's two rows, which its spawns draw with draw % 2, keep every rule they had.
TEST(MonsterKindsTest, ClassicsRowsKeepTheirRules) {
    ASSERT_EQ(std::size(monsterKinds), 2u);
    struct Case {
        const char* type;
        double pause;
        int health, xOffset, yOffset, cellWidth, cellHeight, element;
    };
    const Case cases[] = {{"slime", 0.8, 7, 9, 3, 16, 16, elementOfItsColour}, {"wasp", 0.5, 5, 5, 7, 22, 19, airElement}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const MonsterKind& kind = monsterKinds[i];
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(kind.type, c.type);
        EXPECT_EQ(kind.pause, c.pause);
        EXPECT_EQ(kind.baseHealth, c.health);
        EXPECT_EQ(kind.xOffset, c.xOffset);
        EXPECT_EQ(kind.yOffset, c.yOffset);
        EXPECT_EQ(kind.cellWidth, c.cellWidth);
        EXPECT_EQ(kind.cellHeight, c.cellHeight);
        EXPECT_EQ(kind.element, c.element);
        EXPECT_TRUE(kind.colourful);
        EXPECT_EQ(kind.armour, 0);
        EXPECT_TRUE(kind.slowable);
        EXPECT_EQ(kind.split.count, 0);
        EXPECT_FALSE(kind.flies);
        EXPECT_EQ(kind.altarHearts, 1);
        EXPECT_FALSE(kind.healthBarInHud);
        EXPECT_FALSE(kind.cry.has_value());
        EXPECT_EQ(&monsterKind(c.type), &kind);
    }
}

TEST(MonsterKindsTest, TheExpeditionsRowsAreFoundAndHoldTogether) {
    std::set<std::string> types;
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        SCOPED_TRACE(kind.type);
        EXPECT_TRUE(types.insert(kind.type).second);
        EXPECT_EQ(findMonsterKind(kind.type), &kind);
        EXPECT_TRUE(isMonster(kind.type));
        EXPECT_EQ(monsterSpriteName(kind, "red"), kind.type);
        EXPECT_TRUE(isElement(kind.element));
        EXPECT_GE(kind.armour, 0);
        EXPECT_GE(kind.altarHearts, 1);
        EXPECT_TRUE(kind.cry.has_value());
        if (kind.split.count > 0) {
            ASSERT_NE(findMonsterKind(kind.split.type), nullptr);
            EXPECT_EQ(findMonsterKind(kind.split.type)->split.count, 0) << "a small one does not split again";
            EXPECT_GT(kind.split.health, 0);
        }
        for (const MonsterKind& classic : monsterKinds) EXPECT_STRNE(kind.type, classic.type);
    }
    EXPECT_EQ(types.size(), 5u);
}
