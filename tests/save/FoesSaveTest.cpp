/*
 * Guards the saved battle format for the expedition's monsters from two sides. One test builds a
 * battle in memory, saves it and loads it into a second game, then compares each monster field by
 * field at the cell where it was put. The other hands the parser a small save text that differs in
 * a single entity line, so a refusal can only come from that line. Both loops depend on position
 * or text alone, with no state carried from one test to the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/World.h"

namespace {

// Ends right after the entities heading, so a test can append one entity line and then
// savedVariables, whose leading newline leaves the blank line between the sections.
const std::string savedMap = "#Map\nmap:" + std::string(576, '0') + "\n\n#Entities\n";
const std::string savedVariables = "\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";

}  // namespace

// An expedition battle with the expedition's own monsters is saved and loaded
// like any other: each keeps its type, look, health and offsets, and plans its route anew.
TEST(FoesSaveTest, EveryKindComesBackFromASavedBattle) {
    ScopedWorkingDirectory folder;
    Game game(Game::WithoutWindow{});
    World& world = *game.battle->world;
    world.clearEntities();
    for (auto& column : world.map)
        for (int& cell : column) cell = Plain;
    int y = 2;
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        Enemy* monster = new Enemy();
        // Health is 7 + y, so each monster gets its own number: 9 at y = 2, 11 at y = 4. A mix-up
        // between cells would show.
        monster->createEntity(3, y, kind.type, kind.type, kind.xOffset, kind.yOffset, 7 + y, &world);
        world.entities[3][y] = monster;
        y += 2;
    }
    Battle& battle = *game.battle;
    battle.mode = Mode::Expedition;
    battle.expedition.island = 9;
    battle.expedition.wave = 1;
    battle.time = 40;
    battle.hearts = 4;
    battle.crystals = 300;
    battle.monstersKilled = 6;
    world.difficulty = 0;
    world.element = -1;
    saveBattle(battle);

    Game loaded(Game::WithoutWindow{});
    ASSERT_TRUE(loadSavedBattle(*loaded.battle));
    // Starts again at 2 and steps by 2 like the placing loop; both must change together or the
    // lookups miss.
    y = 2;
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        SCOPED_TRACE(kind.type);
        const Entity* monster = loaded.battle->world->getEntity(3, y);
        ASSERT_NE(monster, nullptr);
        // The type text alone would also match an entity rebuilt as another class; the cast checks
        // the class itself.
        EXPECT_NE(dynamic_cast<const Enemy*>(monster), nullptr);
        EXPECT_EQ(monster->type, kind.type);
        EXPECT_EQ(monster->spriteName, kind.type);
        EXPECT_EQ(monster->health, 7 + y);
        EXPECT_EQ(monster->xOffset, kind.xOffset);
        EXPECT_EQ(monster->yOffset, kind.yOffset);
        y += 2;
    }
    EXPECT_EQ(loaded.battle->mode, Mode::Expedition);
}

// The strict reader takes the new types and nothing like them.
TEST(FoesSaveTest, TheReaderTakesEveryMonsterTypeAndRefusesOthers) {
    struct Case {
        const char* line;
        bool accepted;
    };
    // The refused lines are each one step from a good one: an unknown type, a capital letter, a
    // missing last number.
    const Case cases[] = {
        {"e:1 1 crab crab 8 6 2\n", true},        {"e:1 1 gecko gecko 3 5 1\n", true},
        {"e:1 1 jelly jelly 10 6 6\n", true},     {"e:1 1 gull gull 5 4 10\n", true},
        {"e:1 1 tortoise tortoise 60 0 15\n", true}, {"e:1 1 kraken kraken 60 0 15\n", false},
        {"e:1 1 Crab crab 8 6 2\n", false},       {"e:1 1 crab crab 8 6\n", false},
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(savedMap + c.line + savedVariables), c.accepted) << c.line;
    }
}
