#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sim/Battle.h"
#include "sim/Command.h"
#include "sim/ElementIds.h"
#include "support/WholeBattleText.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// A Classic battle under way: four turrets (one of the element's) round the
// altar, then the monsters until there are monsters, shots and effects on the
// island at once. The frames' times vary as a real game's do.
void playBusyBattle(Battle& battle, int element) {
    battle.startClassic(17, 1, element);
    int bought = 0;
    for (int x = 8; x <= 14 && bought < 4; ++x)
        for (int y = 8; y <= 14 && bought < 4; ++y) {
            if (battle.world->getEntity(x, y) != nullptr || battle.world->map[x][y] == Water) continue;
            const char* kind = bought == 0 ? "turret_fire" : bought == 1 ? "turret_ice" : "turret";
            if (battle.apply(Command::build(kind, {x, y})) == CommandResult::Done) ++bought;
        }
    ASSERT_EQ(bought, 4);
    // A minute and a half, then on until a shot is in flight and an effect plays.
    for (int frame = 0; frame < 60 * 300; ++frame) {
        battle.step((16000 + frame % 7 * 300) / 1e6);
        if (frame > 60 * 90 && !battle.projectiles.empty() && !battle.particles.empty()) break;
    }
    ASSERT_FALSE(battle.projectiles.empty());
    ASSERT_FALSE(battle.particles.empty());
}

int monstersOn(const Battle& battle) {
    int monsters = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = battle.world->getEntity(x, y)) monsters += entity->isMonster();
    return monsters;
}

}  // namespace

// A copy is the same battle in every field, on an island of its own: its
// entities and shots point at the copy's island and it at the copy, and from
// then on both play the same frames alike, whichever outlives the other.
TEST(BattleCopyTest, ACopyIsTheSameBattleAndPlaysOnAlikeOnItsOwnIsland) {
    for (const int element : {noElement, fireElement, waterElement}) {
        SCOPED_TRACE(element);
        Battle original;
        playBusyBattle(original, element);
        ASSERT_GT(monstersOn(original), 0);
        auto copy = std::make_unique<Battle>(original);
        EXPECT_NE(copy->world, original.world);
        EXPECT_EQ(copy->world->battle, copy.get());
        EXPECT_EQ(wholeBattleText(*copy), wholeBattleText(original));

        // Assigned over a battle that had an island of its own: the same again.
        Battle assigned;
        assigned.startClassic(99, 0, noElement);
        assigned = original;
        EXPECT_EQ(wholeBattleText(assigned), wholeBattleText(original));

        for (int frame = 0; frame < 60 * 30; ++frame) {
            const double time = (16000 + frame % 5 * 410) / 1e6;
            original.step(time);
            copy->step(time);
            assigned.step(time);
        }
        EXPECT_EQ(wholeBattleText(*copy), wholeBattleText(original));
        EXPECT_EQ(wholeBattleText(assigned), wholeBattleText(original));

        // The copy gone, the original plays on as a third battle copied before does.
        Battle third(original);
        copy.reset();
        for (int frame = 0; frame < 600; ++frame) {
            original.step(1.0 / 60);
            third.step(1.0 / 60);
        }
        EXPECT_EQ(wholeBattleText(third), wholeBattleText(original));
    }
}

// What one battle's commands do never reaches its copy.
TEST(BattleCopyTest, ACommandOnACopyLeavesTheOriginalAlone) {
    Battle original;
    playBusyBattle(original, noElement);
    const std::string before = wholeBattleText(original);
    Battle copy(original);
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = copy.world->getEntity(x, y); entity != nullptr && entity->kind == EntityKind::Turret)
                copy.apply(Command::sellTile({x, y}));
    copy.step(1.0 / 60);
    EXPECT_NE(wholeBattleText(copy), before);
    EXPECT_EQ(wholeBattleText(original), before);
}
