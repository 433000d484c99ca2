/*
 * Checks the list of events that the simulation writes to world.events as turrets fire, shots
 * land, monsters strike and mines deliver. The tests lay entities on the plain island, give them
 * turns directly or call the battle, and compare the kinds of event in order before reading their
 * details. Turns given directly let the list grow, so a test that goes on clears it itself, while
 * battle.step starts it afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OpenIsland.h"
#include "sim/GameEvent.h"
#include "sim/Kinds.h"

namespace {

using What = GameEvent::What;

// Keeps only the kinds, in the order recorded, so one comparison fails on a missing, extra or
// misplaced event. Asserting on it first also makes sure that events[0] and events[1] exist before
// they are read.
std::vector<What> whatHappened(const GameEvents& events) {
    std::vector<What> whats;
    for (const GameEvent& event : events) whats.push_back(event.what);
    return whats;
}

}  // namespace

// What the simulation records of each happening: what, where, which kind and how many crystals.
class GameEventsTest : public ScreenFreeIsland {
protected:
    // A reference, so it shows the list as it stands at each check, also after
    // world.events.clear().
    const GameEvents& events = world.events;
};

TEST_F(GameEventsTest, AFiringTurretRecordsItsTileAndKind) {
    for (const TurretKind& kind : turretKinds) {
        SCOPED_TRACE(kind.spriteName);
        // One fixture serves every kind, so without emptying both, the previous kind's shot would
        // still be listed.
        world.clearEntities();
        world.events.clear();
        Building* turret = addTurret(5, 5, kind.spriteName);
        addMonster(6, 5, "slime", 7);
        // Three turns make 0.375 s, time for one shot of each kind. Only the turret gets turns, so
        // the shot does not fly and no landing is listed.
        run(turret, 0.125, 3);
        ASSERT_EQ(whatHappened(events), std::vector<What>{What::ShotFired});
        EXPECT_EQ(events[0].tile, sf::Vector2i(5, 5));
        EXPECT_EQ(events[0].turret, &kind);
    }
}

TEST_F(GameEventsTest, AShotLandingRecordsWhereAndWhoseAndAKillFollowsIt) {
    Enemy* wasp = addMonster(8, 9, "wasp", 2);
    // The shot starts at (0, 0) but is made to land at once, so the recorded tile must come from
    // its target, not from where it is.
    Projectile fire(0, 0, 0, 0, "projectile_fire", wasp);
    fire.hitTargetTile();
    ASSERT_EQ(whatHappened(events), (std::vector<What>{What::ShotLanded, What::MonsterKilled}));
    EXPECT_EQ(events[0].tile, sf::Vector2i(8, 9));
    EXPECT_EQ(events[0].turret, findTurretKind("turret_fire"));
    EXPECT_EQ(events[1].tile, sf::Vector2i(8, 9));
    EXPECT_EQ(events[1].monster, findMonsterKind("wasp"));
    EXPECT_EQ(events[1].crystals, 5);
    // On an empty tile a shot lands on nothing: nothing is recorded.
    world.events.clear();
    // The first landing killed the wasp, so the same shot now finds (8, 9) empty.
    fire.hitTargetTile();
    EXPECT_TRUE(events.empty());
}

TEST_F(GameEventsTest, ABlowOnABuildingRecordsTheStruckTileAndTheStriker) {
    addTurret(5, 5);
    Enemy* slime = addMonster(6, 6, "slime", 7);
    // Six turns make only 0.75 s; the seventh brings 0.875 s and the blow.
    run(slime, 0.125, 7);  // a slime strikes once more than 0.8 s have passed
    ASSERT_EQ(whatHappened(events), std::vector<What>{What::BuildingStruck});
    EXPECT_EQ(events[0].tile, sf::Vector2i(5, 5));
    EXPECT_EQ(events[0].monster, findMonsterKind("slime"));
}

TEST_F(GameEventsTest, TheLastBlowRecordsTheBuildingKnockedDownBeforeTheBlow) {
    addBuilding(5, 5, "mine", "mine", 1);
    addTurret(7, 5, "turret_ice");
    // addTurret gives 10 health; with 1 left, a single blow knocks the turret down, as it does the
    // mine.
    world.getEntity(7, 5)->health = 1;
    Enemy* left = addMonster(6, 4, "wasp", 5);
    run(left, 0.125, 5);
    ASSERT_EQ(whatHappened(events), (std::vector<What>{What::BuildingKnockedDown, What::BuildingStruck}));
    EXPECT_EQ(events[0].tile, sf::Vector2i(5, 5));
    EXPECT_EQ(events[0].turret, nullptr);  // a mine
    world.events.clear();
    // From (6, 4) the wasp touches both buildings diagonally. With the mine gone, its next 0.625 s
    // goes to the turret.
    run(left, 0.125, 5);
    ASSERT_EQ(whatHappened(events), (std::vector<What>{What::BuildingKnockedDown, What::BuildingStruck}));
    EXPECT_EQ(events[0].tile, sf::Vector2i(7, 5));
    EXPECT_EQ(events[0].turret, findTurretKind("turret_ice"));
}

TEST_F(GameEventsTest, ABlowOnTheAltarIsRecordedAndSoIsTheStrikersDeath) {
    addAltar();
    Enemy* wasp = addMonster(9, 10, "wasp", 5);
    run(wasp, 0.125, 5);
    ASSERT_EQ(whatHappened(events), (std::vector<What>{What::AltarStruck, What::MonsterKilled}));
    EXPECT_EQ(events[0].tile, sf::Vector2i(10, 10));
    EXPECT_EQ(events[0].monster, findMonsterKind("wasp"));
    EXPECT_EQ(events[1].tile, sf::Vector2i(9, 10));
}

TEST_F(GameEventsTest, AMineRecordsItsDelivery) {
    Building* mine = addBuilding(4, 4, "mine", "mine", 5);
    // 41 turns make 5.125 s, which holds exactly one delivery.
    run(mine, 0.125, 41);
    ASSERT_EQ(whatHappened(events), std::vector<What>{What::CrystalsDelivered});
    EXPECT_EQ(events[0].tile, sf::Vector2i(4, 4));
    EXPECT_EQ(events[0].crystals, 20);
}

TEST_F(GameEventsTest, TheWavesBeginOnceAndSpeedUpWithTheTwoHundredthKill) {
    battle.time = 5.01;
    battle.callNewWave();
    battle.callNewWave();
    EXPECT_EQ(whatHappened(events), std::vector<What>{What::WavesBegan});

    struct Case {
        int killedBefore;
        bool spedUp;
    };
    // The slime's death adds one to the preset count: 199 becomes 200 and 399 becomes 400, which
    // speed the waves up, while 200 becomes 201 and does not.
    for (const Case& c : {Case{0, false}, Case{198, false}, Case{199, true}, Case{200, false}, Case{399, true}}) {
        world.events.clear();
        battle.monstersKilled = c.killedBefore;
        addMonster(3, 3, "slime", 1)->decreaseHealth(1);
        const std::vector<What> expected =
            c.spedUp ? std::vector<What>{What::MonsterKilled, What::WaveSpedUp} : std::vector<What>{What::MonsterKilled};
        EXPECT_EQ(whatHappened(events), expected) << c.killedBefore;
    }
}

// The list holds one step: what the step recorded stays readable after it (for the
// HUD, which draws after the step) and is gone when the next step begins.
TEST_F(GameEventsTest, EachStepStartsAFreshList) {
    battle.time = -1000;  // no monster arrives
    addTurret(5, 5);
    addMonster(6, 5, "slime", 7);
    // 0.25 s is too short for the first shot; the next step brings the turret to 0.3125 s and it
    // fires.
    battle.step(0.25);
    EXPECT_TRUE(events.empty());
    battle.step(0.0625);
    // The shots fly in the step they are fired in; this one lands in it, too.
    EXPECT_EQ(whatHappened(events), (std::vector<What>{What::ShotFired, What::ShotLanded}));
    battle.step(0.0625);
    EXPECT_TRUE(events.empty());
}
