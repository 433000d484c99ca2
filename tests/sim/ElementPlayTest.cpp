#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "FramesOfPlay.h"
#include "OpenIsland.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Projectile.h"
#include "sim/Random.h"

// The chosen element in whole frames of play, on an open island with exactly
// the entities a test puts there.
class ElementPlayTest : public FramesOfPlay<ScreenFreeIsland> {
protected:
    Enemy* addColoured(int x, int y, const std::string& type, const std::string& colour, int health) {
        Enemy* monster = addMonster(x, y, type, health);
        monster->spriteName = type + "_" + colour;
        return monster;
    }

    // The n-th shot of the element lands: the turret's every n-th shot carries the effect.
    bool landElementalShot() {
        const int every = elementKinds[world.element].everyNthShot;
        return playUntil([&] { return landed >= every; });
    }
};

TEST_F(ElementPlayTest, FavouredMonstersTakeOneAndAQuarterTimesTheDamage) {
    // Four basic shots (1 point each) on a monster that stands still: 4 points,
    // or 5 when the game's element favours the monster's.
    struct Target {
        const char* type;
        const char* colour;
        int element;
    };
    const Target targets[] = {{"wasp", "blue", airElement},
                              {"slime", "red", fireElement},
                              {"slime", "green", groundElement},
                              {"slime", "blue", waterElement}};
    const int elements[] = {noElement, waterElement, fireElement, groundElement, airElement};
    for (int element : elements) {
        for (const Target& target : targets) {
            SCOPED_TRACE(std::to_string(element) + " on " + target.type + "_" + target.colour);
            world.clearEntities();
            battle.projectiles.clear();
            landed = 0;
            world.element = element;
            addTurret(5, 5);
            Enemy* monster = addColoured(7, 5, target.type, target.colour, 100);
            ASSERT_TRUE(playUntil([&] { return landed >= 4; }));
            const bool favoured = element != noElement && elementKinds[element].favouredPrey == target.element;
            EXPECT_EQ(100 - monster->health, favoured ? 5 : 4);
            EXPECT_EQ(monster->damageQuarters, 0);
        }
    }
}

TEST_F(ElementPlayTest, AFavouredHitCarriesItsQuarterToTheNextHit) {
    world.element = fireElement;  // favours air: every wasp
    addTurret(5, 5);
    Enemy* wasp = addColoured(7, 5, "wasp", "green", 100);
    const int expectedLoss[] = {1, 2, 3, 5, 6, 7, 8, 10};
    for (int hits = 1; hits <= 8; ++hits) {
        ASSERT_TRUE(playUntil([&] { return landed >= hits; }));
        EXPECT_EQ(100 - wasp->health, expectedLoss[hits - 1]) << hits << " hits";
    }
}

TEST_F(ElementPlayTest, WaterFreezesAMonsterInItsTracks) {
    world.element = waterElement;
    addAltar();
    Building* turret = addTurret(4, 13, "turret_ice");
    Enemy* slime = addColoured(0, 11, "slime", "green", 100);
    slime->findPath();
    ASSERT_TRUE(landElementalShot());
    EXPECT_EQ(effects, 1);
    EXPECT_STREQ(slime->statusMark(), "element_water");
    // The turret goes: nothing refreshes the freeze.
    world.destroyEntity(turret->x, turret->y);
    const sf::Vector2i frozenAt{slime->x, slime->y};
    const float slideX = slime->moveX;
    playSeconds(elementKinds[waterElement].seconds - 0.1);
    EXPECT_EQ(sf::Vector2i(slime->x, slime->y), frozenAt);
    EXPECT_EQ(slime->moveX, slideX);  // even a step in progress stops
    // Thawed, it walks on, and the mark is gone.
    playSeconds(3);
    EXPECT_NE(sf::Vector2i(slime->x, slime->y), frozenAt);
    EXPECT_EQ(slime->statusMark(), nullptr);
}

TEST_F(ElementPlayTest, FireMakesADyingMonsterHurtItsNeighboursAndTheirDeathsSpread) {
    for (int element : {noElement, fireElement}) {
        SCOPED_TRACE(element);
        world.clearEntities();
        battle.projectiles.clear();
        world.element = element;
        const int monstersBefore = battle.monstersKilled;
        const int blow = elementKinds[fireElement].damage;
        addTurret(5, 5, "turret_fire");
        addColoured(7, 5, "slime", "green", 1);                     // the turret's target: dies of one shot
        Enemy* beside = addColoured(8, 5, "slime", "green", blow);  // dies of the explosion
        Enemy* diagonal = addColoured(8, 6, "slime", "green", 10);
        Enemy* beyond = addColoured(9, 5, "slime", "green", 10);   // next to `beside` only
        Enemy* far = addColoured(9, 7, "slime", "green", 10);      // next to `diagonal` only
        ASSERT_TRUE(playUntil([&] { return battle.monstersKilled > monstersBefore; }));
        if (element == noElement) {
            EXPECT_EQ(battle.monstersKilled - monstersBefore, 1);
            EXPECT_EQ(beside->health, blow);
            EXPECT_EQ(diagonal->health, 10);
            EXPECT_EQ(beside->statusMark(), nullptr);
            continue;
        }
        // The target and, of its blow, `beside`: two kills paid in the same frame.
        EXPECT_EQ(battle.monstersKilled - monstersBefore, 2);
        EXPECT_EQ(world.getEntity(8, 5), nullptr);
        // `diagonal` stands next to both and takes both blows; `beyond` only beside's.
        EXPECT_EQ(diagonal->health, 10 - 2 * blow);
        EXPECT_EQ(beyond->health, 10 - blow);
        EXPECT_EQ(far->health, 10);
        EXPECT_STREQ(diagonal->statusMark(), "element_fire");
        EXPECT_EQ(far->statusMark(), nullptr);
        world.destroyEntity(5, 5);  // the turret goes, so the neighbours live on
        battle.projectiles.clear();
        playSeconds(1);
        EXPECT_EQ(diagonal->health, 10 - 2 * blow);
        EXPECT_EQ(diagonal->statusMark(), nullptr);  // the mark is brief
    }
}

TEST_F(ElementPlayTest, GroundPoisonsForAFewSecondsWithAWholePointEachSecond) {
    world.element = groundElement;
    Building* turret = addTurret(5, 5, "turret_ice");  // an ice shot does no damage of its own
    Enemy* slime = addColoured(7, 5, "slime", "red", 20);
    ASSERT_TRUE(landElementalShot());
    world.destroyEntity(turret->x, turret->y);
    EXPECT_STREQ(slime->statusMark(), "element_ground");
    const ElementKind& ground = elementKinds[groundElement];
    playSeconds(0.9);
    EXPECT_EQ(slime->health, 20);
    playSeconds(ground.seconds);
    EXPECT_EQ(slime->health, 20 - static_cast<int>(ground.seconds) * ground.damage);
    EXPECT_EQ(slime->statusMark(), nullptr);
    playSeconds(3);
    EXPECT_EQ(slime->health, 20 - static_cast<int>(ground.seconds) * ground.damage);
}

TEST_F(ElementPlayTest, GroundPoisonKeepsItsBeatWhenRenewedBeforeEachBlow) {
    // Under steady fire from several turrets a monster is poisoned anew every
    // half second, more often than the blows come: they still come every second,
    // and do not add up.
    world.element = groundElement;
    Enemy* slime = addColoured(7, 5, "slime", "red", 100);
    const ElementKind& ground = elementKinds[groundElement];
    const int seconds = 2 * static_cast<int>(ground.seconds) + 1;  // longer than one poison lasts
    for (int half = 0; half < 2 * seconds + 1; ++half) {
        slime->poison(ground.seconds, ground.damage);
        playSeconds(0.5);
    }
    EXPECT_EQ(slime->health, 100 - seconds * ground.damage);
    EXPECT_STREQ(slime->statusMark(), "element_ground");
}

TEST_F(ElementPlayTest, AirPushesAMonsterBackOntoTheTileItCameFrom) {
    world.element = airElement;
    addAltar();
    addTurret(4, 13, "turret_ice");
    Enemy* slime = addColoured(0, 11, "slime", "red", 100);
    slime->findPath();
    // Watch the monster's position frame by frame until the push.
    sf::Vector2i before{slime->x, slime->y};
    sf::Vector2i cameFrom = slime->cameFrom;
    const int every = elementKinds[airElement].everyNthShot;
    bool pushed = false;
    for (int i = 0; i < 3600 && !pushed; ++i) {
        before = {slime->x, slime->y};
        cameFrom = slime->cameFrom;
        frame();
        pushed = effects > 0;
    }
    ASSERT_TRUE(pushed);
    EXPECT_EQ(landed, every);  // the turret's n-th shot, not before
    ASSERT_TRUE(World::isOnIsland(cameFrom.x, cameFrom.y));
    EXPECT_EQ(sf::Vector2i(slime->x, slime->y), cameFrom);
    EXPECT_EQ(world.getEntity(cameFrom.x, cameFrom.y), slime);
    EXPECT_EQ(world.getEntity(before.x, before.y), nullptr);
    EXPECT_EQ(slime->path.back(), before);  // and it walks that way again
    EXPECT_STREQ(slime->statusMark(), "element_air");
}

// A push makes a monster wait a whole pause again, but never cuts short a
// longer wait: neither a magic turret's stun nor a freeze.
TEST_F(ElementPlayTest, APushNeverShortensAStunOrAFreeze) {
    const double stun = turretKind("turret_magic").shot.stunSeconds;
    ASSERT_GT(stun, 0);
    // The magic turret's elemental shot stuns, then pushes: the stun holds.
    world.element = airElement;
    Enemy* slime = addMonster(6, 5, "slime", 7);
    slime->cameFrom = {5, 5};
    slime->timeToNextMove = 0.25;
    Projectile shot(958, 302, 976, 332, "projectile_magic", slime);
    shot.elemental = true;
    ASSERT_TRUE(shot.update(0.02));
    ASSERT_EQ(sf::Vector2i(slime->x, slime->y), sf::Vector2i(5, 5)) << "pushed";
    EXPECT_EQ(slime->timeToNextMove, -stun);

    struct Case {
        const char* what;
        double wait;    // timeToNextMove before the push
        double frozen;  // frozenSeconds before the push
        double waitAfter;
    };
    const Case cases[] = {
        {"part of the way through its pause", 0.3, 0, 0},
        {"stunned", -stun, 0, -stun},
        {"with a stun partly over", -0.5, 0, -0.5},
        {"frozen", 0.3, 2.0, 0},
        {"frozen and stunned", -stun, 2.0, -stun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.clearEntities();
        Enemy* monster = addMonster(5, 5);
        monster->cameFrom = {4, 5};
        monster->timeToNextMove = c.wait;
        monster->frozenSeconds = c.frozen;
        ASSERT_TRUE(monster->pushBack());
        EXPECT_EQ(monster->timeToNextMove, c.waitAfter);
        EXPECT_EQ(monster->frozenSeconds, c.frozen);
    }
}

TEST_F(ElementPlayTest, APushNeverPutsAMonsterOnWaterTreesBuildingsMonstersOrOffTheIsland) {
    struct Case {
        const char* what;
        sf::Vector2i cameFrom;
        std::function<void()> prepare;
        bool moves;
    };
    const Case cases[] = {
        {"free plain ground", {4, 5}, [] {}, true},
        {"water", {4, 5}, [&] { world.map[4][5] = Water; }, false},
        {"a tree", {4, 5}, [&] { addBuilding(4, 5, "tree", "tree", 9999); world.map[4][5] = TreeGround; }, false},
        {"a turret", {4, 5}, [&] { addTurret(4, 5); }, false},
        {"another monster", {4, 5}, [&] { addMonster(4, 5); }, false},
        {"off the island", {-1, 5}, [] {}, false},
        {"no step yet", {-1, -1}, [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.clearEntities();
        world.map[4][5] = Plain;
        Enemy* monster = addMonster(5, 5);
        monster->cameFrom = c.cameFrom;
        c.prepare();
        EXPECT_EQ(monster->pushBack(), c.moves);
        EXPECT_EQ(world.getEntity(monster->x, monster->y), monster);
        EXPECT_EQ(sf::Vector2i(monster->x, monster->y), c.moves ? c.cameFrom : sf::Vector2i(5, 5));
    }
}

TEST_F(ElementPlayTest, WithoutElementShotsBringNoEffectAndLeaveNoMark) {
    world.element = noElement;
    addTurret(5, 5);
    Enemy* slime = addColoured(7, 5, "slime", "red", 100);
    ASSERT_TRUE(playUntil([&] { return landed >= 12; }));
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(slime->health, 88);
    EXPECT_EQ(slime->statusMark(), nullptr);
    EXPECT_EQ(slime->frozenSeconds, 0);
    EXPECT_EQ(slime->poisonBlowsLeft, 0);
}

TEST_F(ElementPlayTest, NoElementDrawsFromTheGamesRandomNumbers) {
    // The island and the spawns come from the island's generator: the elements must
    // leave its sequence alone, and must not draw from the C library's either.
    for (int element : {noElement, waterElement, fireElement, groundElement, airElement}) {
        SCOPED_TRACE(element);
        world.clearEntities();
        battle.projectiles.clear();
        world.element = element;
        addAltar();
        addTurret(4, 13);
        addTurret(6, 9, "turret_fire");
        for (int i = 0; i < 4; ++i) addColoured(0, 9 + i, i % 2 ? "wasp" : "slime", "blue", 6)->findPath();
        world.random.seed(77);
        const Random before = world.random;
        std::srand(77);
        const int libraryNext = std::rand();
        std::srand(77);
        playSeconds(20);
        EXPECT_EQ(world.random, before);
        EXPECT_EQ(std::rand(), libraryNext);
    }
}
