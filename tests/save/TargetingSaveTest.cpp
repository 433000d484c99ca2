#include <gtest/gtest.h>

#include <string>

#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "sim/Battle.h"
#include "sim/Expedition.h"
#include "sim/Targeting.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const std::string map = "#Map\nmap:" + std::string(576, '1') + "\n\n#Entities\n";
const std::string entities = "e:2 3 turret turret_fire 10 7 8\ne:4 5 turret turret 6 7 8\ne:6 6 mine mine 5 3 2\n"
                             "e:0 0 wasp wasp_red 5 5 7\n";
const std::string variables = "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
const std::string current = "scripts:" + std::to_string(currentScripts) + "\n";
const std::string secondIsland = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n" + current;

}  // namespace

// "targeting:" names turrets of an expedition's battle where turrets take
// rules, each tile once, each with a rule's stable name; anything else refuses
// the file, and a file without the line loads every turret shooting the nearest.
TEST(SavedTargetingTest, TheTargetingLineNamesTurretsAndRules) {
    const std::string firstIsland = "island:1\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n" + current;
    const std::string firstScriptsIsland = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n";
    struct Case {
        std::string line;
        std::string expedition;
        bool accepted;
    };
    const Case cases[] = {
        {"", secondIsland, true},
        {"targeting:2 3 first\n", secondIsland, true},
        {"targeting:2 3 strongest 4 5 weakest\n", secondIsland, true},
        {"targeting:4 5 weakest 2 3 first\n", secondIsland, true},
        {"targeting:2 3 nearest\n", secondIsland, true},
        {"targeting:2 3 first\r\n", secondIsland, true},
        {"levels:2 3 3\ntargeting:2 3 first\n", secondIsland, true},
        {"targeting:2 3 first\n", "", false},                  // Classic's turrets keep their rule
        {"targeting:2 3 first\n", firstIsland, false},         // as do the first island's
        {"targeting:2 3 first\n", firstScriptsIsland, false},  // and the first scripts'
        {"targeting:\n", secondIsland, false},
        {"targeting:2 3\n", secondIsland, false},
        {"targeting:2 3 first \n", secondIsland, false},
        {"targeting: 2 3 first\n", secondIsland, false},
        {"targeting:2 3 First\n", secondIsland, false},
        {"targeting:2 3 1\n", secondIsland, false},
        {"targeting:2 3 last\n", secondIsland, false},
        {"targeting:2 3 first 2 3 weakest\n", secondIsland, false},  // a tile twice
        {"targeting:6 6 first\n", secondIsland, false},               // a mine
        {"targeting:0 0 first\n", secondIsland, false},               // a monster
        {"targeting:9 9 first\n", secondIsland, false},               // nothing there
        {"targeting:24 3 first\n", secondIsland, false},              // off the island
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(map + entities + c.line + variables + c.expedition), c.accepted) << c.line << c.expedition;
    }
    SavedGame saved;
    ASSERT_TRUE(saved.parse(map + entities + "targeting:2 3 first\ntargeting:4 5 strongest\n" + variables + secondIsland));
    EXPECT_EQ(saved.entities[2][3]->targeting, TargetingRule::Nearest) << "the last line counts";
    EXPECT_EQ(saved.entities[4][5]->targeting, TargetingRule::Strongest);
    EXPECT_EQ(saved.entities[6][6]->targeting, TargetingRule::Nearest);
}

// Turrets of each rule, saved: the line after the levels names those that do
// not shoot the nearest, and they load back with their rules.
TEST(SavedTargetingTest, TurretsAreSavedWithTheirRulesAndLoadBackWithThem) {
    Battle battle;
    battle.setUpExpeditionIsland(1, 7);
    World& world = *battle.world;
    world.clearEntities();
    const sf::Vector2i tiles[] = {{3, 4}, {5, 5}, {6, 9}, {8, 2}};
    for (const sf::Vector2i& tile : tiles) ASSERT_TRUE(world.placeNewBuilding(tile.x, tile.y, "turret", "turret_ice", 7, 8, 10));
    world.getEntity(3, 4)->level = 2;
    for (const TargetingRow& row : targetingRows) {
        const sf::Vector2i tile = tiles[static_cast<int>(row.rule)];
        ASSERT_EQ(battle.apply(Command::setTargeting(tile, static_cast<int>(row.rule))), CommandResult::Done);
    }
    const std::string text = savedBattleText(battle);
    EXPECT_NE(text.find("\nlevels:3 4 2\ntargeting:5 5 first 6 9 strongest 8 2 weakest\n\n\n#Game Variables"),
              std::string::npos)
        << text;

    Battle loaded;
    ASSERT_TRUE(loadSavedBattleText(text, loaded));
    for (const TargetingRow& row : targetingRows) {
        const sf::Vector2i tile = tiles[static_cast<int>(row.rule)];
        ASSERT_NE(loaded.world->getEntity(tile.x, tile.y), nullptr);
        EXPECT_EQ(loaded.world->getEntity(tile.x, tile.y)->targeting, row.rule) << row.stableName;
    }
    EXPECT_EQ(loaded.world->getEntity(3, 4)->level, 2);

    // With every turret on Nearest there is no line, as in the files of before.
    for (const sf::Vector2i& tile : tiles) world.getEntity(tile.x, tile.y)->targeting = TargetingRule::Nearest;
    EXPECT_EQ(savedBattleText(battle).find("targeting:"), std::string::npos);
}
