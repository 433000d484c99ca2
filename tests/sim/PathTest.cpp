/*
 * Puts the turrets' paths through the simulation and checks what they do to monsters, crystals and
 * the event list. The fixture prepares a battle in which a path may be taken, and its helpers
 * write monsters and turret levels straight into the world. From there a test takes one of three
 * ways in: land drops a finished shot on a tile, performAction lets a turret aim and fire by its
 * own clock, and battle.apply sends the player's command. Results are read back from the shared
 * battle and world, so tests that run several rounds clear them in between. The last test needs no
 * battle and reads the table of kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpenIsland.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Projectile.h"
#include "sim/SaleRefund.h"
#include "sim/Selling.h"
#include "sim/Upgrades.h"

namespace {

// A battle of the expedition's second island on an open island, with the
// crystals to spend; its monsters are the expedition's own kinds.
class PathTest : public ScreenFreeIsland {
protected:
    PathTest() {
        battle.mode = Mode::Expedition;
        // Islands count from 0, so 1 is the second. On island 0, or in Classic mode, a choice of
        // path is refused as Locked, which would break the tests that send the command.
        battle.expedition.island = 1;
        battle.crystals = 5000;
    }

    // Health is a parameter and not taken from the kind, so that a test can sit right on a limit,
    // such as a crab of 20 against one of 21 for Furnace.
    Enemy* addKind(int x, int y, const std::string& type, int health) {
        const MonsterKind& kind = monsterKind(type);
        Enemy* monster = new Enemy();
        monster->createEntity(x, y, kind.type, monsterSpriteName(kind, "green"), kind.xOffset, kind.yOffset, health,
                              &world);
        // The grid's slot is overwritten without a look at what it held, so the tile must be free.
        // From here on the monster is found through the world, and a killing blow deletes it, so
        // the returned pointer is good only while the monster lives.
        world.entities[x][y] = monster;
        return monster;
    }

    // The level is written directly: no crystals are spent and no upgrade event is recorded, so
    // the sums and event counts in the tests start clean. The path stays 0, meaning none, until a
    // test sets it.
    Building* addTurretAtThree(int x, int y, const std::string& spriteName) {
        Building* turret = addTurret(x, y, spriteName);
        turret->level = topTurretLevel;
        return turret;
    }

    // A shot of the kind's turret at III on the path, landed on the monster.
    void land(const std::string& spriteName, int path, Entity* target) {
        const TurretKind& kind = turretKind(spriteName);
        Projectile shot(0, 0, 10, 10, kind.projectile, target);
        // A shot built by hand knows its sprite and target tile but not who fired it. Kind, level
        // and path have to be set before the hit, since together they pick the row whose numbers
        // and rules apply.
        shot.turret = &kind;
        shot.level = topTurretLevel;
        shot.path = path;
        // Hits at once, without update, so flight time plays no part in the results. The blow goes
        // to whatever stands on the target's tile.
        shot.hitTargetTile();
    }

    // Counts straight upgrades and paths taken together, so a result of 0 rules out both and a
    // result of 1 means that one command was recorded once.
    int upgradeEvents() const {
        int count = 0;
        for (const GameEvent& event : world.events)
            count += event.what == GameEvent::What::TurretUpgraded || event.what == GameEvent::What::TurretTookPath;
        return count;
    }
};

// Paths are numbered from 1 within their own turret kind, so the same number means different
// things: 1 is Longshot for "turret" but Blast for "turret_fire". A constant makes sense only
// beside its own kind's sprite name.
constexpr int longshot = 1, volley = 2, blast = 1, furnace = 2, deepFreeze = 1, shatter = 2, chain = 1, sunder = 2;

}  // namespace

// Each path's shot on each of the expedition's foes that asks something of it:
// the crab's shell, the gecko that no slow holds, the gull that flies and the
// tortoise with its great health; with and without an element's 1.25x.
TEST_F(PathTest, EachPathsBlowOnTheArmouredCrabTheGeckoTheGullAndTheTortoise) {
    struct Case {
        const char* what;
        const char* turret;
        int path;
        const char* foe;
        int health;
        // Set through the monster's own setter before the shot lands, so a kind that ignores
        // slowing stays unslowed.
        bool slowedBefore;  // an ice shot has slowed it already
        int element;
        int lost;            // health the shot takes
        // Damage is whole points, and the fraction from an element's 1.25x is kept in quarters.
        // Longshot's 3 on a gull becomes 3.75, so 3 points are lost now and 3 quarters wait;
        // Furnace's 10 becomes 12.5, so 12 are lost and 2 quarters wait.
        int quartersLeft;    // favoured quarter points carried to the next blow
        double frozen;       // its clock's stop
        // A stun is a negative clock: at -5 the monster has five seconds to make up before it is
        // back at 0. The monsters start at 0, so an expected 0 means no stun.
        double stun;         // timeToNextMove after the shot
    };
    // The rows pin down how the rules combine. Bonuses are added before the shell takes its point:
    // Furnace on a crab of 21 does 4 + 6 - 1 = 9. That bonus needs health above 20, so at 20 the
    // same crab loses 4 - 1 = 3. A blow of 1 on a shell ends at 0 and does not heal. Sunder's 2
    // arrives whole, as it ignores the shell.
    const Case cases[] = {
        {"Longshot's 1 point on a crab: the shell takes it", "turret", longshot, "crab", 20, false, noElement, 0, 0, 0, 0},
        {"Longshot on a gecko", "turret", longshot, "gecko", 20, false, noElement, 1, 0, 0, 0},
        {"Longshot on a gull: 1 + 2 for a flier", "turret", longshot, "gull", 20, false, noElement, 3, 0, 0, 0},
        {"Longshot on a gull, Fire favouring air: 3 x 1.25", "turret", longshot, "gull", 20, false, fireElement, 3, 3, 0, 0},
        {"Longshot on the tortoise", "turret", longshot, "tortoise", 60, false, noElement, 1, 0, 0, 0},
        {"Volley's one shot on a crab", "turret", volley, "crab", 20, false, noElement, 0, 0, 0, 0},
        {"Volley's one shot on a gull: no flier's bonus", "turret", volley, "gull", 20, false, noElement, 1, 0, 0, 0},
        {"Blast on a crab: 4 less the shell", "turret_fire", blast, "crab", 20, false, noElement, 3, 0, 0, 0},
        {"Blast on a gecko", "turret_fire", blast, "gecko", 20, false, noElement, 4, 0, 0, 0},
        {"Blast on the tortoise: no bonus for health", "turret_fire", blast, "tortoise", 60, false, noElement, 4, 0, 0, 0},
        {"Furnace on a crab of 20: not over 20", "turret_fire", furnace, "crab", 20, false, noElement, 3, 0, 0, 0},
        {"Furnace on a crab of 21: 4 + 6 less the shell", "turret_fire", furnace, "crab", 21, false, noElement, 9, 0, 0, 0},
        {"Furnace on a gull of 20", "turret_fire", furnace, "gull", 20, false, noElement, 4, 0, 0, 0},
        {"Furnace on the tortoise: 4 + 6", "turret_fire", furnace, "tortoise", 60, false, noElement, 10, 0, 0, 0},
        {"Furnace on the tortoise, Air favouring ground: 10 x 1.25", "turret_fire", furnace, "tortoise", 60, false,
         airElement, 12, 2, 0, 0},
        {"Deep freeze on a crab", "turret_ice", deepFreeze, "crab", 20, false, noElement, 0, 0, 0.5, 0},
        {"Deep freeze holds on a gecko, whom no slow holds", "turret_ice", deepFreeze, "gecko", 20, false, noElement, 0,
         0, 0.5, 0},
        {"Deep freeze on the tortoise", "turret_ice", deepFreeze, "tortoise", 60, false, noElement, 0, 0, 0.5, 0},
        {"Shatter on a crab not yet slowed: nothing", "turret_ice", shatter, "crab", 20, false, noElement, 0, 0, 0, 0},
        {"Shatter on a slowed crab: 3 less the shell", "turret_ice", shatter, "crab", 20, true, noElement, 2, 0, 0, 0},
        {"Shatter on a gecko 'slowed' before: no slow holds on it", "turret_ice", shatter, "gecko", 20, true, noElement,
         0, 0, 0, 0},
        {"Shatter on a slowed gull", "turret_ice", shatter, "gull", 20, true, noElement, 3, 0, 0, 0},
        {"Shatter on the slowed tortoise", "turret_ice", shatter, "tortoise", 60, true, noElement, 3, 0, 0, 0},
        {"Chain's stun on a gecko", "turret_magic", chain, "gecko", 20, false, noElement, 0, 0, 0, -5},
        {"Chain's stun on the tortoise", "turret_magic", chain, "tortoise", 60, false, noElement, 0, 0, 0, -5},
        {"Sunder through a crab's shell", "turret_magic", sunder, "crab", 20, false, noElement, 2, 0, 0, -5},
        {"Sunder through a crab's shell, Water favouring fire: 2 x 1.25", "turret_magic", sunder, "crab", 20, false,
         waterElement, 2, 2, 0, -5},
        {"Sunder on a gull", "turret_magic", sunder, "gull", 20, false, noElement, 2, 0, 0, -5},
        {"Sunder on the tortoise", "turret_magic", sunder, "tortoise", 60, false, noElement, 2, 0, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The element has to be in place before the shot lands, because the hit reads it to decide
        // on the 1.25x.
        world.element = c.element;
        Enemy* foe = addKind(6, 6, c.foe, c.health);
        // Asked through the setter instead of writing the field: a gecko refuses the slow, so
        // Shatter then finds nothing to break and the row expects no loss.
        if (c.slowedBefore) foe->setActionMultipier(2);
        land(c.turret, c.path, foe);
        // No row takes as much health as the monster has (the largest loss is 12 of 60), so the
        // monster survives the shot and its pointer can still be read here.
        EXPECT_EQ(foe->health, c.health - c.lost);
        EXPECT_EQ(foe->damageQuarters, c.quartersLeft);
        EXPECT_EQ(foe->frozenSeconds, c.frozen);
        EXPECT_EQ(foe->timeToNextMove, c.stun);
        // Frees tile 6, 6 for the next row's monster. The pointer foe must not be used after this.
        world.clearEntities();
    }
}

// Blast's splash: a plain blow of 2 on every monster on the eight tiles around
// (the shell takes its point, no element favours it), none beyond, none on a
// building; then the target's own blow of 4.
TEST_F(PathTest, BlastSplashesAPlainBlowOnTheMonstersAroundOnly) {
    world.element = waterElement;  // favours fire monsters: a crab's splash is still 2
    // A gull is not favoured by water, so the target's own blow stays a plain 4 and leaves 20 - 4
    // = 16.
    Enemy* target = addKind(6, 6, "gull", 20);
    Enemy* crab = addKind(5, 5, "crab", 20);
    // Health equal to the splash of 2, so the splash alone must kill.
    Enemy* gecko = addKind(7, 6, "gecko", 2);
    // Two rows from the target, just outside the ring of eight tiles.
    Enemy* beyond = addKind(6, 8, "gull", 20);
    Building* turret = addTurret(5, 6, "turret");
    land("turret_fire", blast, target);
    EXPECT_EQ(target->health, 16);
    EXPECT_EQ(crab->health, 19);
    // A favoured splash would leave quarter points behind, whether the 1.25x came before or after
    // the shell. Zero quarters shows that the element stayed out of it.
    EXPECT_EQ(crab->damageQuarters, 0);
    // The grid is asked and not the pointer, because a killed monster is deleted and reading its
    // health would touch freed memory.
    EXPECT_EQ(world.getEntity(7, 6), nullptr) << "a gecko of 2 dies of the splash";
    (void)gecko;
    EXPECT_EQ(beyond->health, 20);
    EXPECT_EQ(turret->health, 10);
    EXPECT_NE(crab->statusMark(), nullptr) << "a splash shows the explosion's mark";
}

// Chain's stun leaps to the two nearest others within two tiles: the smallest
// square first, then the distance; nothing but the stun.
TEST_F(PathTest, ChainStunsTheTwoNearestOthersWithinTwoTiles) {
    // "Square" is the larger of the two offsets, and "distance" is the sum of their squares. The
    // crab at 8, 6 and the gecko at 4, 4 share square 2, so 4 against 8 decides for the crab. The
    // gecko's tile comes first in grid order, so picking by scan order would fail here.
    Enemy* target = addKind(6, 6, "gecko", 20);
    Enemy* next = addKind(7, 7, "gecko", 20);      // square 1
    Enemy* straight = addKind(8, 6, "crab", 20);   // square 2, distance 4
    Enemy* corner = addKind(4, 4, "gecko", 20);    // square 2, distance 8
    Enemy* far = addKind(6, 9, "gecko", 20);       // square 3
    land("turret_magic", chain, target);
    EXPECT_EQ(target->timeToNextMove, -5);
    EXPECT_EQ(next->timeToNextMove, -5);
    EXPECT_EQ(straight->timeToNextMove, -5);
    // Lies within two tiles but comes third, so the limit of two leaps leaves it out.
    EXPECT_EQ(corner->timeToNextMove, 0);
    EXPECT_EQ(far->timeToNextMove, 0);
    // The leap carries the stun without any damage.
    EXPECT_EQ(next->health, 20);
    EXPECT_EQ(straight->health, 20);
}

// Volley shoots three at a reload: the one chosen, then the nearest others.
TEST_F(PathTest, VolleyShootsTheChosenMonsterAndTheTwoNearestOthers) {
    // Seen from 4, 4 the four monsters stand at squares 1, 2, 3 and 3. The last two differ by
    // distance, 9 for 4, 7 and 18 for 7, 7, so the monster at 7, 7 gets no shot.
    Building* turret = addTurretAtThree(4, 4, "turret");
    turret->path = volley;
    addKind(5, 4, "gecko", 20);
    addKind(6, 4, "gecko", 20);
    addKind(4, 7, "gecko", 20);
    addKind(7, 7, "gecko", 20);
    // One call with a frame of 0.2 s is enough to finish the volley's reload and fire all three
    // shots together.
    turret->performAction(0.2);
    // Stops the test on any other count, as the next lines index the first three shots.
    ASSERT_EQ(battle.projectiles.size(), 3u);
    const std::vector<sf::Vector2i> aimed = {{battle.projectiles[0].targetTileX, battle.projectiles[0].targetTileY},
                                             {battle.projectiles[1].targetTileX, battle.projectiles[1].targetTileY},
                                             {battle.projectiles[2].targetTileX, battle.projectiles[2].targetTileY}};
    // The order matters too: the chosen monster comes first, then the others from near to far.
    EXPECT_EQ(aimed, (std::vector<sf::Vector2i>{{5, 4}, {6, 4}, {4, 7}}));
    for (const Projectile& shot : battle.projectiles) EXPECT_EQ(shot.path, volley);
    EXPECT_EQ(turret->shotsFired, 3) << "each of a volley's shots counts for the element's n-th";
    // With one monster in reach a volley is one shot.
    world.clearEntities();
    // Shots live in the battle's own list, so emptying the world's tiles is not enough; without
    // this the three old shots would be counted below. The turret went with the tiles as well,
    // hence a new one.
    battle.projectiles.clear();
    turret = addTurretAtThree(4, 4, "turret");
    turret->path = volley;
    addKind(5, 5, "gull", 20);
    turret->performAction(0.2);
    EXPECT_EQ(battle.projectiles.size(), 1u);
}

// A path's reach and reload are its own: Longshot finds a gull six tiles out.
TEST_F(PathTest, LongshotReachesSixTilesAndEachPathReloadsInItsOwnTime) {
    Building* turret = addTurretAtThree(4, 4, "turret");
    Enemy* gull = addKind(10, 4, "gull", 20);
    // At III without a path the gull six tiles away is out of reach, so the target found after the
    // next line is owed to the path alone.
    EXPECT_EQ(turret->chooseTarget(), nullptr);
    turret->path = longshot;
    EXPECT_EQ(turret->chooseTarget(), gull);
    // A second gull seven tiles away must not draw the aim from the nearer one.
    addKind(11, 4, "gull", 20);
    EXPECT_EQ(turret->chooseTarget(), gull);
    // Longshot reloads in 0.2 s: 0.19 s of frames fire nothing, one more frame fires.
    turret->performAction(0.19);
    EXPECT_TRUE(battle.projectiles.empty());
    // Time adds up across calls: 0.19 + 0.02 = 0.21 s passes the 0.2 s reload, and one shot
    // leaves.
    turret->performAction(0.02);
    EXPECT_EQ(battle.projectiles.size(), 1u);
    for (const TurretKind& kind : turretKinds)
        for (int path = 1; path <= pathCount; ++path) {
            // Paths count from 1 while the rows are an array from 0, hence the - 1.
            SCOPED_TRACE(kind.paths[path - 1].name);
            EXPECT_EQ(turretReload(kind, topTurretLevel, path), kind.paths[path - 1].level.reloadSeconds);
            EXPECT_EQ(turretReachOf(kind, topTurretLevel, path), kind.paths[path - 1].level.reach);
            // Compares addresses: the function must hand back the table's own shot and not a copy
            // or level III's.
            EXPECT_EQ(&turretShot(kind, topTurretLevel, path), &kind.paths[path - 1].level.shot);
        }
}

// Deep freeze holds a gecko still through whole frames: its clock stands for 0.5 s.
TEST_F(PathTest, DeepFreezeHoldsAGeckoStillForHalfASecondOfFrames) {
    Enemy* gecko = addKind(6, 6, "gecko", 20);
    // Steps are taken from the back of the list, so 6, 7 comes first and 6, 8 after it.
    gecko->path = {{6, 8}, {6, 7}};  // the next step is the last
    land("turret_ice", deepFreeze, gecko);
    // 29 frames of 1/60 s make about 0.483 s, just inside the freeze of 0.5 s.
    for (int i = 0; i < 29; ++i) gecko->performAction(1.0 / 60);
    EXPECT_EQ(world.getEntity(6, 6), gecko) << "still on its tile after 29 frames";
    // Frozen time does not count toward the next move; otherwise the gecko would step the moment
    // it thawed.
    EXPECT_EQ(gecko->timeToNextMove, 0);
    // 59 frames in all make about 0.983 s, which leaves the gecko some 0.48 s of its own time
    // after the freeze, enough for its pause before a step.
    for (int i = 0; i < 30; ++i) gecko->performAction(1.0 / 60);
    EXPECT_NE(world.getEntity(6, 6), gecko) << "it steps on once the freeze is over";
}

// Follows one purchase through the command, the price, the event and the refusals afterwards.
TEST_F(PathTest, TakingAPathCostsItsPriceAtLevelThreeOnce) {
    addTurretAtThree(4, 4, "turret_fire");
    ASSERT_EQ(battle.apply(Command::choosePath({4, 4}, furnace)), CommandResult::Done);
    EXPECT_EQ(world.getEntity(4, 4)->path, furnace);
    // The level stays at III; being on a path is held in its own field, and the fourth level is a
    // matter of display.
    EXPECT_EQ(world.getEntity(4, 4)->level, topTurretLevel);
    EXPECT_EQ(battle.crystals, 5000 - 350);
    // Also guards the reads of events[0] below, since a count of 1 means the list is not empty.
    ASSERT_EQ(upgradeEvents(), 1);
    EXPECT_EQ(world.events[0].what, GameEvent::What::TurretTookPath);
    EXPECT_EQ(world.events[0].tile, sf::Vector2i(4, 4));
    EXPECT_EQ(world.events[0].turret, &turretKind("turret_fire"));
    EXPECT_EQ(world.events[0].crystals, 350);
    // The turret is still at III and 4650 crystals remain, so neither level nor money explains
    // this refusal: having a path does.
    EXPECT_EQ(battle.apply(Command::choosePath({4, 4}, blast)), CommandResult::Refused) << "one path only";
    EXPECT_EQ(pathRefusal(battle, {4, 4}, blast), PathRefusal::OnAPath);
    EXPECT_EQ(world.getEntity(4, 4)->path, furnace);
    EXPECT_EQ(upgradeRefusal(battle, {4, 4}), UpgradeRefusal::TopLevel) << "no straight upgrade beyond III";
    EXPECT_EQ(battle.crystals, 5000 - 350);
}

// Each refused row spoils one condition and keeps the others good, so the reason it expects can
// come from that condition alone. One turret serves all rows, which works because no row succeeds:
// a path taken by mistake would turn later rows into OnAPath.
TEST_F(PathTest, TheCommandIsRefusedOffTheExpeditionsLaterIslandsBelowLevelThreeAndShortOfCrystals) {
    Building* turret = addTurret(4, 4, "turret_ice");
    addBuilding(6, 6, "mine", "mine", 5);
    addKind(8, 8, "crab", 8);
    struct Case {
        const char* what;
        Mode mode;
        int island;
        int scripts;
        int level;
        sf::Vector2i tile;
        int path;
        int crystals;
        bool paused;
        // Two answers are checked because they can differ: a pause does not change what is
        // offered, but the command is ignored while it lasts.
        PathRefusal refusal;
        CommandResult result;
    };
    const Case cases[] = {
        {"in Classic", Mode::Classic, 1, currentScripts, 3, {4, 4}, 1, 5000, false, PathRefusal::Locked,
         CommandResult::Refused},
        {"on the first island", Mode::Expedition, 0, currentScripts, 3, {4, 4}, 1, 5000, false, PathRefusal::Locked,
         CommandResult::Refused},
        {"on the first scripts", Mode::Expedition, 1, firstScripts, 3, {4, 4}, 1, 5000, false, PathRefusal::Locked,
         CommandResult::Refused},
        {"a mine", Mode::Expedition, 1, currentScripts, 3, {6, 6}, 1, 5000, false, PathRefusal::NoTurret,
         CommandResult::Refused},
        {"a monster", Mode::Expedition, 1, currentScripts, 3, {8, 8}, 1, 5000, false, PathRefusal::NoTurret,
         CommandResult::Refused},
        {"a free tile", Mode::Expedition, 1, currentScripts, 3, {2, 2}, 1, 5000, false, PathRefusal::NoTurret,
         CommandResult::Refused},
        {"off the island", Mode::Expedition, 1, currentScripts, 3, {-1, 30}, 1, 5000, false, PathRefusal::NoTurret,
         CommandResult::Refused},
        {"path 0", Mode::Expedition, 1, currentScripts, 3, {4, 4}, 0, 5000, false, PathRefusal::NoSuchPath,
         CommandResult::Refused},
        {"path 3", Mode::Expedition, 1, currentScripts, 3, {4, 4}, 3, 5000, false, PathRefusal::NoSuchPath,
         CommandResult::Refused},
        {"at level I", Mode::Expedition, 1, currentScripts, 1, {4, 4}, 1, 5000, false, PathRefusal::NotAtLevelThree,
         CommandResult::Refused},
        {"at level II", Mode::Expedition, 1, currentScripts, 2, {4, 4}, 2, 5000, false, PathRefusal::NotAtLevelThree,
         CommandResult::Refused},
        {"one crystal short of Deep freeze", Mode::Expedition, 1, currentScripts, 3, {4, 4}, 1, 249, false,
         PathRefusal::TooFewCrystals, CommandResult::Refused},
        {"while paused", Mode::Expedition, 1, currentScripts, 3, {4, 4}, 1, 5000, true, PathRefusal::Offered,
         CommandResult::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle.mode = c.mode;
        battle.expedition.island = c.island;
        battle.expedition.scripts = c.scripts;
        battle.crystals = c.crystals;
        battle.paused = c.paused;
        turret->level = c.level;
        EXPECT_EQ(pathRefusal(battle, c.tile, c.path), c.refusal);
        EXPECT_EQ(battle.apply(Command::choosePath(c.tile, c.path)), c.result);
        // A command that is turned away must leave no trace: crystals, path and event list stay as
        // they were.
        EXPECT_EQ(battle.crystals, c.crystals);
        EXPECT_EQ(turret->path, 0);
        EXPECT_EQ(upgradeEvents(), 0);
    }
    // The last row leaves the battle paused, and a command would be ignored, so the good
    // conditions are restored before the one purchase that must succeed.
    battle.mode = Mode::Expedition;
    battle.expedition.island = 1;
    battle.expedition.scripts = currentScripts;
    battle.paused = false;
    turret->level = 3;
    // Shatter costs 300, so this leaves 300 - 300 = 0 and shows that the price is compared
    // inclusively.
    battle.crystals = 300;
    EXPECT_EQ(battle.apply(Command::choosePath({4, 4}, shatter)), CommandResult::Done) << "exactly the price is enough";
    EXPECT_EQ(battle.crystals, 0);
    EXPECT_EQ(turret->path, shatter);
}

// Sold, a turret on a path brings back half of all that was paid, the path's price too.
TEST_F(PathTest, SellingATurretOnAPathRefundsThePathToo) {
    addTurretAtThree(4, 4, "turret");
    ASSERT_EQ(battle.apply(Command::choosePath({4, 4}, longshot)), CommandResult::Done);
    // Health scales the refund, and a turret has 10 when whole, so this one is worth 7/10 of the
    // usual half.
    world.getEntity(4, 4)->health = 7;
    // Emptying the purse after the path is paid for makes the balance after the sale equal to the
    // refund.
    battle.crystals = 0;
    ASSERT_TRUE(sellBuilding(battle, {4, 4}));
    // 700 paid, 250 of it for the path; half of that at 7/10 health is 700 * 7 / 20 = 245.
    // Multiplying before dividing keeps the integer sum exact.
    EXPECT_EQ(battle.crystals, (200 + 100 + 150 + 250) * 7 / 20);
    EXPECT_EQ(turretPaidFor(turretKind("turret_magic"), 3, sunder), 200 + 100 + 150 + 300);
}

// Every path row holds together: a name and a picture of its own, an even
// price, numbers no worse than level III's where it keeps them, and a rule.
TEST(PathRowsTest, EachKindHasTwoPathsEachWithItsOwnNameAndRule) {
    // Collects names across all kinds, so a name used by two different turrets fails as well as
    // one repeated within a kind.
    std::vector<std::string> names;
    for (const TurretKind& kind : turretKinds) {
        ASSERT_EQ(pathCount, 2);
        for (int path = 1; path <= pathCount; ++path) {
            // The pointer is null for a number outside 1 to pathCount; the loop stays inside, so
            // it can be dereferenced here.
            const TurretPath& row = *turretPath(kind, path);
            SCOPED_TRACE(row.name);
            for (const std::string& name : names) EXPECT_NE(name, row.name);
            names.push_back(row.name);
            EXPECT_EQ(std::string(row.picture), std::string("turret_") + row.name);
            EXPECT_GT(row.level.price, 0);
            // An even price can be halved for the refund without losing a crystal to integer
            // division, as 250 gives 125.
            EXPECT_EQ(row.level.price % 2, 0);
            // Zero or false means that a rule is absent, except for volley, where a single shot is
            // the ordinary case and a rule starts at 2.
            const bool rule = row.volley > 1 || row.splash > 0 || row.flierBonus > 0 || row.heavyBonus > 0 ||
                              row.shatterBonus > 0 || row.freezeSeconds > 0 || row.chain > 0 || row.piercing;
            EXPECT_TRUE(rule) << "a path brings a rule of its own";
            EXPECT_NE(row.panel.name, nullptr);
            EXPECT_NE(row.panel.effect, nullptr);
        }
    }
    // Four kinds with two paths each; a kind added to the table changes this number.
    EXPECT_EQ(names.size(), 8u);
    // 0 stands for "no path" and 3 lies past the last one; both give null, so callers must check
    // before using the row.
    EXPECT_EQ(turretPath(turretKinds[0], 0), nullptr);
    EXPECT_EQ(turretPath(turretKinds[0], 3), nullptr);
    // On a path the level shown is one above the stored one: a stored 3 reads "IV".
    EXPECT_EQ(levelNumeral(shownLevel(3, 0)), "III");
    EXPECT_EQ(levelNumeral(shownLevel(3, 1)), "IV");
    // Without a path the picture is named by level, and with one by the path, whatever the
    // turret's own sprite name.
    EXPECT_EQ(turretPicture(turretKind("turret_ice"), 3, 0), "turret_ice_3");
    EXPECT_EQ(turretPicture(turretKind("turret_ice"), 3, shatter), "turret_shatter");
    EXPECT_EQ(pathNumbersText(turretKind("turret"), longshot), "Damage 1, every 0.2 s, reach 6 tiles");
    EXPECT_EQ(pathNumbersText(turretKind("turret_magic"), sunder), "Damage 2, stuns 5 s, every 0.4 s, reach 3 tiles");
}
