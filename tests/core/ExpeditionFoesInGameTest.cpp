#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/EventSounds.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "sim/ExpeditionFoes.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"

// The expedition's own monsters as the game around their battle shows and
// sounds them: the heart flash of a blow, the cry of a monster coming ashore.
class ExpeditionFoesInGameTest : public ExpeditionFoesOn<OpenIsland> {
protected:
    ExpeditionFoesInGameTest() : ExpeditionFoesOn<OpenIsland>(std::make_unique<Game>(Game::WithoutWindow{})) {
        game.gameState = InGame;
    }

    void step(double frameTime) override { game.step(frameTime); }
};

// A blow of the giant tortoise on the altar costs two hearts, a slime's one;
// the heart flash shows both lost.
TEST_F(ExpeditionFoesInGameTest, ATortoisesBlowOnTheAltarCostsTwoHearts) {
    for (const char* type : {"tortoise", "slime"}) {
        SCOPED_TRACE(type);
        reset();
        battle.hearts = 5;
        game.feedback = Feedback{};
        addAltar();
        Enemy* monster = addKind(9, 10, type, 100);
        ASSERT_TRUE(playUntil([&] { return altarBlows > 0; }));
        const int cost = std::string(type) == "tortoise" ? 2 : 1;
        EXPECT_EQ(battle.hearts, 5 - cost);
        EXPECT_EQ(game.feedback.heartsLost, cost);
        // The blow costs it what it costs any monster.
        EXPECT_EQ(monster->health, 100 - altarStrikeCost);
    }
}

// A wave group of any kind comes as its row makes it: its own look (the colour
// is not read), the group's health with the difficulty, and its cry.
TEST_F(ExpeditionFoesInGameTest, AWaveGroupOfEveryKindComesFromItsRow) {
    addAltar();
    world.difficulty = 3;
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        SCOPED_TRACE(kind.type);
        world.events.clear();
        battle.spawnScripted({kind.type, "blue", 1, 9, 1.0});
        ASSERT_EQ(world.events.size(), 1u);
        const GameEvent& arrived = world.events[0];
        EXPECT_EQ(arrived.what, GameEvent::What::MonsterArrived);
        EXPECT_EQ(arrived.monster, &kind);
        EXPECT_EQ(eventSound(arrived), kind.cry);
        const Entity* monster = world.getEntity(arrived.tile.x, arrived.tile.y);
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->type, kind.type);
        EXPECT_EQ(monster->spriteName, kind.type);
        EXPECT_EQ(monster->health, 12);
        EXPECT_EQ(monster->xOffset, kind.xOffset);
        EXPECT_EQ(monster->yOffset, kind.yOffset);
        EXPECT_FALSE(static_cast<const Enemy*>(monster)->path.empty());
    }
    // Classic's kinds come in the group's colour, without a cry.
    world.events.clear();
    battle.spawnScripted({"wasp", "blue", 1, 9, 1.0});
    ASSERT_EQ(world.events.size(), 1u);
    EXPECT_EQ(world.getEntity(world.events[0].tile.x, world.events[0].tile.y)->spriteName, "wasp_blue");
    EXPECT_FALSE(eventSound(world.events[0]).has_value());
    world.difficulty = 0;
}
