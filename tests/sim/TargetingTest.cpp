#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FramesOfPlay.h"
#include "OpenIsland.h"
#include "sim/Targeting.h"

namespace {

// A basic turret on (5, 8), the altar on (10..11, 10..11), on the expedition's
// second island (where turrets take rules), played frame by frame.
class TargetingTest : public FramesOfPlay<ScreenFreeIsland> {
protected:
    TargetingTest() {
        addAltar();
        turret = addTurret(5, 8);
        battle.mode = Mode::Expedition;
        battle.expedition.island = 1;
    }

    struct Placed {
        sf::Vector2i tile;
        int health;
    };

    // Monsters on their tiles with their routes planned, waiting long enough
    // for the first shot to land before any of them moves.
    void place(const std::vector<Placed>& monsters) {
        for (const Placed& placed : monsters) {
            Enemy* monster = addMonster(placed.tile.x, placed.tile.y, "wasp", placed.health);
            monster->findPath();
            monster->timeToNextMove = -100;
        }
    }

    // The health of the monster on each tile after the first shot landed.
    std::vector<int> healthAfterTheFirstShot(const std::vector<Placed>& monsters) {
        EXPECT_TRUE(playUntil([&] { return landed > 0; }));
        std::vector<int> health;
        for (const Placed& placed : monsters) {
            const Entity* monster = world.getEntity(placed.tile.x, placed.tile.y);
            health.push_back(monster != nullptr ? monster->health : 0);
        }
        return health;
    }

    void removeMonsters(const std::vector<Placed>& monsters) {
        for (const Placed& placed : monsters) {
            delete world.entities[placed.tile.x][placed.tile.y];
            world.entities[placed.tile.x][placed.tile.y] = nullptr;
        }
    }

    Building* turret = nullptr;
};

int steps(const Entity* monster) { return monster->routeStepsLeft(); }

}  // namespace

// Four monsters within the turret's reach, each the one a rule names: the
// nearest (a square of 2), the one with the fewest route steps left, the
// strongest and the weakest. Each rule's first shot lands on its own monster
// and on no other.
TEST_F(TargetingTest, EachRuleShootsTheMonsterItNames) {
    const std::vector<Placed> monsters = {
        {{5, 6}, 10},  // the nearest: its square is 2, the others' 3
        {{8, 10}, 12}, // the fewest steps to the altar
        {{2, 5}, 40},  // the strongest
        {{2, 11}, 3},  // the weakest
    };
    struct Case {
        TargetingRule rule;
        std::size_t shot;  // the monster of `monsters` that is shot
    };
    const Case cases[] = {
        {TargetingRule::Nearest, 0},
        {TargetingRule::First, 1},
        {TargetingRule::Strongest, 2},
        {TargetingRule::Weakest, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(targetingRow(c.rule).stableName);
        removeMonsters(monsters);
        battle.clearParticlesAndProjectiles();
        landed = 0;
        place(monsters);
        // The places hold what the cases say of them.
        const Entity* first = world.getEntity(8, 10);
        for (const Placed& placed : monsters) {
            if (placed.tile != sf::Vector2i(8, 10)) {
                EXPECT_LT(steps(first), steps(world.getEntity(placed.tile.x, placed.tile.y)));
            }
        }
        ASSERT_EQ(battle.apply(Command::setTargeting({5, 8}, static_cast<int>(c.rule))), CommandResult::Done);
        EXPECT_EQ(turret->targeting, c.rule);
        const std::vector<int> health = healthAfterTheFirstShot(monsters);
        for (std::size_t k = 0; k < monsters.size(); ++k)
            EXPECT_EQ(health[k], monsters[k].health - (k == c.shot ? 1 : 0)) << "monster " << k;
    }
}

// Between two monsters a rule holds equal, the one Nearest would shoot is
// shot: the one in the smaller square, then the nearer, then the first in
// rows from the top.
TEST_F(TargetingTest, BetweenTwoTheRuleHoldsEqualTheNearestIsShot) {
    struct Case {
        const char* what;
        TargetingRule rule;
        std::vector<Placed> monsters;
        std::size_t shot;
    };
    const std::vector<Case> cases = {
        {"as strong, the smaller square", TargetingRule::Strongest, {{{2, 8}, 9}, {{4, 8}, 9}}, 1},
        {"as weak, the nearer in one square", TargetingRule::Weakest, {{{8, 5}, 4}, {{8, 8}, 4}}, 1},
        {"as weak and as near, the first row", TargetingRule::Weakest, {{{3, 10}, 4}, {{3, 6}, 4}}, 1},
        {"as many steps, the smaller square", TargetingRule::First, {{{8, 9}, 6}, {{7, 10}, 6}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        battle.clearParticlesAndProjectiles();
        landed = 0;
        place(c.monsters);
        if (c.rule == TargetingRule::First) {
            ASSERT_EQ(steps(world.getEntity(8, 9)), steps(world.getEntity(7, 10)));
        }
        battle.apply(Command::setTargeting({5, 8}, static_cast<int>(c.rule)));
        const std::vector<int> health = healthAfterTheFirstShot(c.monsters);
        for (std::size_t k = 0; k < c.monsters.size(); ++k)
            EXPECT_EQ(health[k], c.monsters[k].health - (k == c.shot ? 1 : 0)) << "monster " << k;
        removeMonsters(c.monsters);
    }
}

// The rule is set where the upgrade bar holds its button, on the player's
// turret, to a rule there is; anything else is refused and changes nothing,
// and while paused it is not for the moment.
TEST_F(TargetingTest, TheCommandIsRefusedInClassicOnTheFirstIslandAndOffATurret) {
    addBuilding(7, 3, "mine", "mine", 5);
    struct Case {
        const char* what;
        Mode mode;
        int island;
        int scripts;
        sf::Vector2i tile;
        int rule;
        CommandResult result;
    };
    const Case cases[] = {
        {"Classic", Mode::Classic, 1, currentScripts, {5, 8}, 1, CommandResult::Refused},
        {"the first island", Mode::Expedition, 0, currentScripts, {5, 8}, 1, CommandResult::Refused},
        {"the first scripts", Mode::Expedition, 1, firstScripts, {5, 8}, 1, CommandResult::Refused},
        {"a mine", Mode::Expedition, 1, currentScripts, {7, 3}, 1, CommandResult::Refused},
        {"an empty tile", Mode::Expedition, 1, currentScripts, {6, 8}, 1, CommandResult::Refused},
        {"off the island", Mode::Expedition, 1, currentScripts, {-1, 30}, 1, CommandResult::Refused},
        {"a rule past the last", Mode::Expedition, 1, currentScripts, {5, 8}, targetingRuleCount, CommandResult::Refused},
        {"a rule below the first", Mode::Expedition, 1, currentScripts, {5, 8}, -1, CommandResult::Refused},
        {"the last rule", Mode::Expedition, 1, currentScripts, {5, 8}, targetingRuleCount - 1, CommandResult::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        turret->targeting = TargetingRule::Nearest;
        battle.mode = c.mode;
        battle.expedition.island = c.island;
        battle.expedition.scripts = c.scripts;
        EXPECT_EQ(battle.apply(Command::setTargeting(c.tile, c.rule)), c.result);
        EXPECT_EQ(turret->targeting, c.result == CommandResult::Done ? TargetingRule::Weakest : TargetingRule::Nearest);
        EXPECT_EQ(world.getEntity(7, 3)->targeting, TargetingRule::Nearest);
    }
    battle.paused = true;
    EXPECT_EQ(battle.apply(Command::setTargeting({5, 8}, 1)), CommandResult::Ignored);
    EXPECT_EQ(turret->targeting, TargetingRule::Weakest);
}

// The button walks the rules in their order and comes round again; each
// rule's stable name finds it, and no other name does.
TEST(TargetingRulesTest, TheButtonWalksEveryRuleAndTheNamesFindThem) {
    TargetingRule rule = TargetingRule::Nearest;
    std::vector<TargetingRule> walked;
    for (int k = 0; k < targetingRuleCount; ++k) {
        walked.push_back(rule);
        rule = nextTargetingRule(rule);
    }
    EXPECT_EQ(rule, TargetingRule::Nearest);
    EXPECT_EQ(walked, (std::vector<TargetingRule>{TargetingRule::Nearest, TargetingRule::First, TargetingRule::Strongest,
                                                  TargetingRule::Weakest}));
    for (const TargetingRow& row : targetingRows) {
        EXPECT_EQ(targetingRuleNamed(row.stableName), row.rule);
        EXPECT_EQ(targetingRuleOfNumber(static_cast<int>(row.rule)), row.rule);
        EXPECT_EQ(&targetingRow(row.rule), &row);
    }
    for (const char* other : {"", "Nearest", "first ", "last", "strong"}) EXPECT_FALSE(targetingRuleNamed(other)) << other;
}
