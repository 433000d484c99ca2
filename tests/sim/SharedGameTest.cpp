/*
 * Checks that everyone who plays one island code meets the same monsters at the same moments,
 * whatever they build, however fast their frames run and whenever they pause. The helper play
 * steps a battle and records each arrival by its simulation step, so that runs at different frame
 * rates can be compared directly. Behind this stand two things held in battle.shared: a spawn
 * generator apart from the world's own, and a carry that turns uneven frames into fixed steps.
 * Further tests examine the carry, the choice of shore tile and the classic battle, which has
 * neither.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/Battle.h"
#include "sim/GameEvent.h"
#include "sim/IslandCode.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const IslandCode sharedCode{islandCodeRules, 20270103u, 0, -1};

// A monster come ashore, as every player of a code should meet it.
struct Arrival {
    // The step it came in: the battle's time in steps of sharedStepSeconds.
    long long step;
    sf::Vector2i tile;
    std::string kind;
    std::string spriteName;  // the kind and its colour

    // Lets the tests compare whole vectors of arrivals. Equality is exact, step included, so an
    // arrival one step late counts as a different one.
    bool operator==(const Arrival& other) const {
        return step == other.step && tile == other.tile && kind == other.kind && spriteName == other.spriteName;
    }
};

// Found by GoogleTest when a comparison fails, so the message shows the step and tile instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Arrival& arrival) {
    return out << "step " << arrival.step << " (" << arrival.tile.x << ", " << arrival.tile.y << ") "
               << arrival.spriteName;
}

// `count` tiles nearest the altar a turret may be built on, skipping the `first` such tiles.
std::vector<sf::Vector2i> freeTilesNearTheAltar(const Battle& battle, int count, int first) {
    std::vector<sf::Vector2i> tiles;
    int seen = 0;
    // The altar covers columns and rows 10 to 11, so ring 1 is the border of the square 9 to 12,
    // ring 2 that of 8 to 13, and so on. Later rings reach past the island's edge, where
    // buildRefusal has to turn the tile down.
    for (int ring = 1; ring < World::size && static_cast<int>(tiles.size()) < count; ++ring)
        for (int x = 10 - ring; x <= 11 + ring; ++x)
            for (int y = 10 - ring; y <= 11 + ring; ++y) {
                const bool onRing = x == 10 - ring || x == 11 + ring || y == 10 - ring || y == 11 + ring;
                // Inner tiles were visited by earlier rings. The count is tested here too because
                // a ring can fill the list halfway through.
                if (!onRing || static_cast<int>(tiles.size()) == count) continue;
                // The order matters: seen grows only for tiles that may be built on. With first =
                // 3 and count = 5, buildable tiles 0 to 2 are passed over and 3 to 7 are taken.
                if (battle.buildRefusal("turret", {x, y}) == Battle::BuildRefusal::None && seen++ >= first)
                    tiles.push_back({x, y});
            }
    return tiles;
}

// Plays frames of `frameTime` for `seconds` (or until the last heart goes), building
// `later` once `buildAt` seconds are played; what came ashore.
std::vector<Arrival> play(Battle& battle, double frameTime, double seconds, double buildAt = -1,
                          const std::vector<sf::Vector2i>& later = {}) {
    std::vector<Arrival> arrivals;
    // Half is added so that a quotient a rounding below the whole number is not cut down: 600
    // seconds at 1/144 must give 86400 frames, not 86399.
    const int frames = static_cast<int>(seconds / frameTime + 0.5);
    // The default of -1 gives a negative frame number at the rates used here, which the loop never
    // reaches, so nothing is built.
    const int buildFrame = static_cast<int>(buildAt / frameTime + 0.5);
    for (int frame = 0; frame < frames && battle.hearts > 0; ++frame) {
        // The purchase comes before the step of its frame. Its result is not checked, as a monster
        // may stand on the tile by then or the crystals may be short.
        if (frame == buildFrame)
            for (const sf::Vector2i tile : later) battle.apply(Command::build("turret_ice", tile));
        battle.step(frameTime);
        for (const GameEvent& event : battle.world->events) {
            if (event.what != GameEvent::What::MonsterArrived) continue;
            // Looked up after the whole frame was played, so the tile may be empty again; the
            // question marks below stand in for that case.
            const Entity* monster = battle.world->getEntity(event.tile.x, event.tile.y);
            // The arrival reset the spawn timer, which has counted the frame's steps since.
            const long long step = std::llround(static_cast<double>(battle.time - battle.spawnTimer) / sharedStepSeconds);
            arrivals.push_back({step, event.tile, monster ? monster->type : "?",
                                monster ? monster->spriteName : "?"});
        }
    }
    return arrivals;
}

void buildTurrets(Battle& battle, const std::vector<sf::Vector2i>& tiles, const char* kind = "turret") {
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // because the helper returns void.
    for (const sf::Vector2i tile : tiles) ASSERT_EQ(battle.apply(Command::build(kind, tile)), CommandResult::Done);
}

// Everything on the island, tile by tile: what stands there and its health.
std::string islandState(const Battle& battle) {
    // Monsters are listed as well as buildings, in a fixed tile order, so two equal strings mean
    // the same things on the same tiles with the same health. A basic turret on (5, 8) would read
    // "5,8:turret/10".
    std::string state;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = battle.world->getEntity(x, y))
                state += std::to_string(x) + "," + std::to_string(y) + ":" + entity->spriteName + "/" +
                         std::to_string(entity->health) + " ";
    return state;
}

}  // namespace

TEST(SharedGameTest, TwoBattlesOfOneCodeWithOtherPurchasesMeetTheSameMonsters) {
    Battle bare;
    bare.startShared(sharedCode);
    Battle defended;
    defended.startShared(sharedCode);
    buildTurrets(bare, freeTilesNearTheAltar(bare, 2, 0));
    // Skipping three tiles gives this battle other building sites than the bare one, as well as
    // more turrets.
    buildTurrets(defended, freeTilesNearTheAltar(defended, 5, 3));
    const std::vector<Arrival> few = play(bare, 1.0 / 60, 600);
    const std::vector<Arrival> many = play(defended, 1.0 / 144, 600, 30, freeTilesNearTheAltar(defended, 4, 12));
    // The bare island falls first; until then every arrival is the same.
    ASSERT_GT(few.size(), 12u);
    // Also keeps many[i] within bounds in the loop below, which runs over the shorter list.
    ASSERT_GT(many.size(), few.size());
    // Shows that the two battles really went differently, without which equal arrivals would prove
    // little.
    EXPECT_NE(bare.monstersKilled, defended.monstersKilled);
    for (std::size_t i = 0; i < few.size(); ++i) ASSERT_EQ(few[i], many[i]) << "arrival " << i;
    // Both kinds and more than one colour came: the draws are not stuck.
    bool wasp = false, slime = false;
    for (const Arrival& arrival : many) {
        wasp |= arrival.kind == "wasp";
        slime |= arrival.kind == "slime";
    }
    EXPECT_TRUE(wasp && slime);
}

TEST(SharedGameTest, TheArrivalsNeverDrawFromTheIslandsGenerator) {
    Battle battle;
    battle.startShared(sharedCode);
    // A copy of the generator's state, compared afterwards: a single draw from it during the
    // minute of play would make the two differ.
    const Random island = battle.world->random;
    const std::vector<Arrival> arrivals = play(battle, 1.0 / 60, 60);
    ASSERT_FALSE(arrivals.empty());
    EXPECT_EQ(battle.world->random, island);
    EXPECT_EQ(battle.shared->monstersCome, static_cast<int>(arrivals.size()));
}

TEST(SharedGameTest, OneBattleSteppedAtThirtySixtyAndTwoHundredFortyFramesASecondComesToTheSameEnd) {
    struct Played {
        std::vector<Arrival> arrivals;
        int hearts, crystals, kills;
        long double time;
        std::string island;
    };
    std::vector<Played> results;
    // The same 150 seconds take 4500, 9000 and 36000 frames, yet each run must go through the same
    // fixed steps.
    for (const int framesASecond : {30, 60, 240}) {
        Battle battle;
        battle.startShared(sharedCode);
        buildTurrets(battle, freeTilesNearTheAltar(battle, 5, 0));
        Played played;
        played.arrivals = play(battle, 1.0 / framesASecond, 150, 40, freeTilesNearTheAltar(battle, 3, 9));
        played.hearts = battle.hearts;
        played.crystals = battle.crystals;
        played.kills = battle.monstersKilled;
        played.time = battle.time;
        played.island = islandState(battle);
        results.push_back(played);
    }
    // Makes sure there was real fighting, so that the equal results below are not those of an idle
    // island.
    ASSERT_GT(results[0].kills, 10);
    for (std::size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i].arrivals, results[0].arrivals);
        EXPECT_EQ(results[i].hearts, results[0].hearts);
        EXPECT_EQ(results[i].crystals, results[0].crystals);
        EXPECT_EQ(results[i].kills, results[0].kills);
        // Compared without tolerance: time has to be built from the same steps added in the same
        // way, not from the frame lengths.
        EXPECT_EQ(results[i].time, results[0].time);
        EXPECT_EQ(results[i].island, results[0].island);
    }
}

TEST(SharedGameTest, ATurnShorterThanAStepIsCarriedOverAndAPausedBattlesClocksStand) {
    Battle battle;
    battle.startShared(sharedCode);
    // Three quarters of a step is too short to play, so time stands still and all of it goes into
    // the carry. The second turn makes 1.5 steps: one is played and half a step stays.
    battle.turn(sharedStepSeconds * 0.75);
    EXPECT_EQ(battle.time, 0);
    EXPECT_DOUBLE_EQ(battle.shared->carry, sharedStepSeconds * 0.75);
    battle.turn(sharedStepSeconds * 0.75);
    EXPECT_EQ(battle.time, static_cast<long double>(sharedStepSeconds));
    // A tolerance is needed here because the carry is what remains after adding and subtracting
    // doubles.
    EXPECT_NEAR(battle.shared->carry, sharedStepSeconds * 0.5, 1e-12);
    battle.paused = true;
    battle.turn(1);
    battle.turnClocks(1);
    EXPECT_EQ(battle.time, static_cast<long double>(sharedStepSeconds));
    // Frames whose sum falls a rounding short of whole steps leave no carry below zero,
    // which no recording or save could hold.
    battle.paused = false;
    // The carry must stay at or above zero and below one step after each turn. The lengths mix
    // frames near whole steps with some that do not divide evenly.
    for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 144, 0.1, 1.0 / 7}) {
        for (int i = 0; i < 500; ++i) {
            battle.turn(frame);
            ASSERT_GE(battle.shared->carry, 0) << frame;
            ASSERT_LT(battle.shared->carry, sharedStepSeconds) << frame;
        }
    }
}

TEST(SharedGameTest, ATakenArrivalTileGivesWayToTheNextFreeShoreTileWithoutAnotherDraw) {
    Battle battle;
    battle.startShared(sharedCode);
    // With plain ground everywhere and no entities, the tree placed in each round is the only
    // thing that can block a shore tile.
    for (auto& column : battle.world->map)
        for (int& cell : column) cell = Plain;
    battle.world->clearEntities();
    for (int round = 0; round < 40; ++round) {
        // Foretells the draws on a copy, in the order fairSpawnTile must make them: which of two
        // opposite edges, how far along it, and which axis the edge lies on. Changing that order
        // there would break this test and move the arrivals of existing codes.
        Random copy = battle.shared->spawns;
        const int edge = (copy.draw() % 2) * World::lastTile;
        const int along = copy.draw() % World::size;
        const bool alongY = copy.draw() % 2 == 1;
        const sf::Vector2i drawn = alongY ? sf::Vector2i(edge, along) : sf::Vector2i(along, edge);
        Random afterThree = copy;
        // The drawn tile is taken.
        const Random before = battle.shared->spawns;
        battle.world->placeNewBuilding(drawn.x, drawn.y, "tree", "tree", 0, 0, 1);
        battle.shared->spawns = before;
        const sf::Vector2i next = battle.fairSpawnTile();
        // Exactly three draws were made: moving on from the taken tile must cost none, or players
        // with different shores would drift apart from here on.
        EXPECT_EQ(battle.shared->spawns, afterThree);
        EXPECT_NE(next, drawn);
        EXPECT_TRUE(battle.world->isSpawnTile(next.x, next.y));
        // The next one along the ring: a neighbour on the shore, clockwise.
        const int step = std::abs(next.x - drawn.x) + std::abs(next.y - drawn.y);
        EXPECT_EQ(step, 1) << drawn.x << "," << drawn.y << " -> " << next.x << "," << next.y;
        const bool onShore = next.x == 0 || next.y == 0 || next.x == World::lastTile || next.y == World::lastTile;
        EXPECT_TRUE(onShore);
        battle.world->clearEntities();
    }
}

TEST(SharedGameTest, AClassicBattleKeepsItsOwnDrawsAndItsFrameStep) {
    Battle classic;
    classic.startClassic(sharedCode.seed, sharedCode.difficulty, sharedCode.element);
    ASSERT_TRUE(classic.code.has_value());
    // The classic battle holds an equal code, so the code alone does not tell the two kinds apart;
    // whether shared is set does.
    EXPECT_EQ(*classic.code, sharedCode);
    EXPECT_FALSE(classic.shared.has_value());
    classic.turn(0.0123);
    // The odd frame length goes into time whole, with no rounding to steps and nothing carried.
    EXPECT_EQ(classic.time, static_cast<long double>(0.0123));
    const Random before = classic.world->random;
    play(classic, 1.0 / 60, 30);
    EXPECT_NE(classic.world->random, before);
}

TEST(SharedGameTest, APauseMovesNoArrival) {
    Battle steady;
    steady.startShared(sharedCode);
    Battle paused;
    paused.startShared(sharedCode);
    const std::vector<Arrival> first = play(steady, 1.0 / 60, 40);
    // The same forty seconds of play, with three seconds of pause after the twelfth.
    std::vector<Arrival> second = play(paused, 1.0 / 60, 12);
    paused.apply({Command::Kind::Pause});
    // The result is dropped on purpose: frames spent paused must add nothing to the arrivals or to
    // the battle's time, on which their step numbers rest.
    play(paused, 1.0 / 60, 3);
    paused.apply({Command::Kind::Resume});
    for (const Arrival& arrival : play(paused, 1.0 / 60, 28)) second.push_back(arrival);
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(second, first);
}

TEST(SharedGameTest, WithTheWholeShoreTakenTheNextMonsterWaitsWithoutADraw) {
    Battle battle;
    battle.startShared(sharedCode);
    battle.world->clearEntities();
    for (int i = 0; i < World::size; ++i)
        for (const sf::Vector2i tile : {sf::Vector2i(0, i), sf::Vector2i(World::lastTile, i), sf::Vector2i(i, 0),
                                        sf::Vector2i(i, World::lastTile)})
            if (battle.world->getEntity(tile.x, tile.y) == nullptr)
                battle.world->placeNewBuilding(tile.x, tile.y, "tree", "tree", 0, 0, 1);
    // Set by hand so that a monster is due. No time passes between the two calls below, so only
    // the full shore can have held the first one back.
    battle.time = 10;
    battle.spawnTimer = 5;
    // Covers the generator as well as the count of monsters come, so a wasted draw would show up
    // even though nobody arrived.
    const SharedGame before = *battle.shared;
    battle.callNewWave();
    EXPECT_EQ(*battle.shared, before);
    // A tile freed: the waiting monster comes at once, on it.
    delete battle.world->entities[7][0];
    // The grid holds plain pointers, so the slot must be cleared after the delete or getEntity
    // would hand out a dead entity.
    battle.world->entities[7][0] = nullptr;
    battle.callNewWave();
    EXPECT_EQ(battle.shared->monstersCome, 1);
    // This is the only free shore tile, so the search along the ring must end here wherever the
    // draw began.
    ASSERT_NE(battle.world->getEntity(7, 0), nullptr);
    EXPECT_TRUE(battle.world->getEntity(7, 0)->type == "wasp" || battle.world->getEntity(7, 0)->type == "slime");
}
