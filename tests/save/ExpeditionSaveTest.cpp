#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "sim/Expedition.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// It ends with the element line, so the expedition lines can be appended as they are.
const std::string classicSave = "#Map\nmap:" + std::string(576, '1') +
                                "\n\n#Entities\n"
                                "e:0 0 wasp wasp_red 5 5 7\n"
                                "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\n"
                                "monsterskilled:17\ndifficulty:2\nelement:1\n";

// A battle saved without a "scripts:" line plays the first scripts.
int wavesOf(int island, int scripts = firstScripts) {
    return static_cast<int>(expeditionIslands(scripts)[static_cast<std::size_t>(island)].waves.size());
}
int countOfWave(int island, int wave, int scripts = firstScripts) {
    return monsterCount(
        expeditionIslands(scripts)[static_cast<std::size_t>(island)].waves[static_cast<std::size_t>(wave - 1)]);
}

}  // namespace

TEST(SavedExpeditionTest, TheFiveLinesComeTogetherAndFitTheIslandsScript) {
    const std::string lastWave = std::to_string(wavesOf(9));
    const std::string lastCount = std::to_string(countOfWave(9, wavesOf(9)));
    struct Case {
        std::string lines;
        bool accepted;
    };
    const Case cases[] = {
        {"", true},
        {"island:1\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n", true},
        {"island:10\nwave:" + lastWave + "\ntocome:" + lastCount + "\nwavetimer:0\nelapsed:1000000\n", true},
        // The current scripts' bounds with their line.
        {"island:10\nwave:" + std::to_string(wavesOf(9, currentScripts)) + "\ntocome:" +
             std::to_string(countOfWave(9, wavesOf(9, currentScripts), currentScripts)) +
             "\nwavetimer:0\nelapsed:0\nscripts:" + std::to_string(currentScripts) + "\n",
         true},
        {"island:10\nwave:" + lastWave + "\ntocome:" + std::to_string(countOfWave(9, wavesOf(9)) + 1) +
             "\nwavetimer:0\nelapsed:0\n",
         false},
        {"island:10\nwave:" + std::to_string(wavesOf(9) + 1) + "\ntocome:0\nwavetimer:0\nelapsed:0\n", false},
        {"island:0\nwave:0\ntocome:0\nwavetimer:0\nelapsed:0\n", false},
        {"island:11\nwave:0\ntocome:0\nwavetimer:0\nelapsed:0\n", false},
        {"island:1\nwave:0\ntocome:1\nwavetimer:0\nelapsed:0\n", false},
        {"island:1\nwave:1\ntocome:0\nwavetimer:-1\nelapsed:0\n", false},
        {"island:1\nwave:1\ntocome:0\nwavetimer:0\nelapsed:-5\n", false},
        {"island:1\nwave:1\ntocome:0\nwavetimer:0\n", false},  // a line missing
        {"island:1\n", false},
        {"island:x\nwave:0\ntocome:0\nwavetimer:0\nelapsed:0\n", false},
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(classicSave + c.lines), c.accepted) << c.lines;
        if (c.accepted) {
            EXPECT_EQ(saved.expedition.has_value(), !c.lines.empty()) << c.lines;
        }
    }
}

// A battle saved before the scripts had editions plays the first edition; a
// newer one names its edition, and only one this game has.
TEST(SavedExpeditionTest, TheScriptsLineNamesAnEditionAndComesOnlyWithTheFive) {
    const std::string five = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n";
    struct Case {
        std::string lines;
        bool accepted;
        int scripts;
    };
    const Case cases[] = {
        {five, true, firstScripts},
        {five + "scripts:1\n", true, firstScripts},
        {five + "scripts:" + std::to_string(currentScripts) + "\n", true, currentScripts},
        {"scripts:2\n" + five, true, upgradeScripts},
        {five + "scripts:0\n", false, 0},
        {five + "scripts:" + std::to_string(currentScripts + 1) + "\n", false, 0},
        {five + "scripts:\n", false, 0},
        {five + "scripts:two\n", false, 0},
        {"scripts:2\n", false, 0},  // an edition without a battle to play it
    };
    for (const Case& c : cases) {
        SavedGame saved;
        ASSERT_EQ(saved.parse(classicSave + c.lines), c.accepted) << c.lines;
        if (c.accepted) {
            EXPECT_EQ(saved.expedition->scripts, c.scripts) << c.lines;
        }
    }
}

class ExpeditionSaveTest : public ::testing::Test {
protected:
    ExpeditionSaveTest() { game.platform = &recorder; }

    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    // The folder comes first so that the game is built inside it, and the recorder outlives the
    // game that points to it.
    ScopedWorkingDirectory folder;
    RecordingPlatform recorder;
    Game game{1920, 1080, 2.0f, false};
};

// "Save & Exit" in the middle of a wave, then "Load Game": the same island, wave and monsters to come.
TEST_F(ExpeditionSaveTest, SaveAndExitThenLoadGameResumesTheIslandWhereItStood) {
    game.battle->setUpExpeditionIsland(2, 7);
    game.battle->world->element = 1;
    game.battle->expedition.wave = 3;
    game.battle->expedition.toCome = 2;
    game.battle->expedition.waveTimer = 1.2345;
    game.battle->expedition.elapsed = 201.5;
    game.gameState = InGame;
    game.battle->paused = true;
    click(hudId::saveAndExit);
    const std::string text = readFile("save.cfg");
    EXPECT_NE(text.find("\ndifficulty:0\nelement:1\nisland:3\nwave:3\ntocome:2\nwavetimer:1235\nelapsed:201500\nscripts:" +
                        std::to_string(currentScripts) + "\n"),
              std::string::npos)
        << text;

    game.battle->mode = Mode::Classic;
    game.battle->expedition = ExpeditionBattle{};
    game.gameState = MainMenu;
    click(hudId::loadGame);
    EXPECT_EQ(game.nextGameState, InGame);
    EXPECT_EQ(game.battle->mode, Mode::Expedition);
    EXPECT_EQ(game.battle->expedition.island, 2);
    EXPECT_EQ(game.battle->expedition.wave, 3);
    EXPECT_EQ(game.battle->expedition.toCome, 2);
    EXPECT_DOUBLE_EQ(game.battle->expedition.waveTimer, 1.235);
    EXPECT_DOUBLE_EQ(game.battle->expedition.elapsed, 201.5);
    EXPECT_EQ(game.battle->expedition.scripts, currentScripts);
}

// A Classic saved game loads as Classic, whatever the battle before it was.
TEST_F(ExpeditionSaveTest, AClassicSaveLoadsAsClassicAndIsWrittenWithoutTheLines) {
    game.battle->setUpExpeditionIsland(0, 7);
    writeFile("save.cfg", classicSave);
    game.gameState = MainMenu;
    click(hudId::loadGame);
    EXPECT_EQ(game.battle->mode, Mode::Classic);
    saveBattle(*game.battle);
    EXPECT_EQ(readFile("save.cfg").find("island:"), std::string::npos);
}

// "levels:" names upgraded turrets of an expedition's battle from its second
// island on, each tile once, at level 2 or 3; anything else refuses the file.
TEST(SavedExpeditionTest, TheLevelsLineNamesUpgradedTurretsOnly) {
    const std::string map = "#Map\nmap:" + std::string(576, '1') + "\n\n#Entities\n";
    const std::string entities = "e:2 3 turret turret_fire 10 7 8\ne:4 5 turret turret 6 7 8\ne:6 6 mine mine 5 3 2\n"
                                 "e:0 0 wasp wasp_red 5 5 7\n";
    const std::string variables = "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
    const std::string current = "scripts:" + std::to_string(currentScripts) + "\n";
    const std::string secondIsland = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n" + current;
    const std::string firstIsland = "island:1\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n" + current;
    // A battle on the first scripts, saved before there were upgrades.
    const std::string firstScriptsIsland = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\n";
    struct Case {
        std::string levels;
        std::string expedition;
        bool accepted;
    };
    const Case cases[] = {
        {"", secondIsland, true},
        {"levels:2 3 3\n", secondIsland, true},
        {"levels:2 3 2 4 5 3\n", secondIsland, true},
        {"levels:4 5 3 2 3 2\n", secondIsland, true},
        {"levels:2 3 3\r\n", secondIsland, true},
        {"levels:2 3 2\nlevels:4 5 3\n", secondIsland, true},  // the last line counts
        {"levels:2 3 3\n", "", false},                        // Classic has no upgrades
        {"levels:2 3 3\n", firstIsland, false},               // nor has the first island
        {"levels:2 3 3\n", firstScriptsIsland, false},        // nor the first scripts
        {"levels:\n", secondIsland, false},
        {"levels:2 3\n", secondIsland, false},
        {"levels:2 3 3 \n", secondIsland, false},
        {"levels: 2 3 3\n", secondIsland, false},
        {"levels:2 3 1\n", secondIsland, false},
        {"levels:2 3 4\n", secondIsland, false},
        {"levels:2 3 x\n", secondIsland, false},
        {"levels:2 3 2 2 3 3\n", secondIsland, false},  // a tile twice
        {"levels:6 6 2\n", secondIsland, false},        // a mine
        {"levels:0 0 2\n", secondIsland, false},        // a monster
        {"levels:9 9 2\n", secondIsland, false},        // nothing there
        {"levels:24 3 2\n", secondIsland, false},       // off the island
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(map + entities + c.levels + variables + c.expedition), c.accepted) << c.levels;
    }
    SavedGame saved;
    ASSERT_TRUE(saved.parse(map + entities + "levels:2 3 2\nlevels:4 5 3\n" + variables + secondIsland));
    EXPECT_EQ(saved.entities[2][3]->level, 1);
    EXPECT_EQ(saved.entities[4][5]->level, 3);
    EXPECT_EQ(saved.entities[6][6]->level, 1);
}

// A turret upgraded twice, saved: the file names it on a line of its own after
// the entities, and it loads back at III; turrets at level I are not named.
TEST_F(ExpeditionSaveTest, AnUpgradedTurretIsSavedAndLoadsBackAtItsLevel) {
    game.battle->setUpExpeditionIsland(1, 7);
    World& world = *game.battle->world;
    world.clearEntities();
    ASSERT_TRUE(world.placeNewBuilding(3, 4, "turret", "turret_magic", 7, 8, 10));
    ASSERT_TRUE(world.placeNewBuilding(5, 5, "turret", "turret", 7, 8, 10));
    world.getEntity(3, 4)->level = 3;
    game.gameState = InGame;
    game.battle->paused = true;
    click(hudId::saveAndExit);
    const std::string text = readFile("save.cfg");
    EXPECT_NE(text.find("e:5 5 turret turret 10 7 8\nlevels:3 4 3\n\n\n#Game Variables"), std::string::npos) << text;

    world.getEntity(3, 4)->level = 1;
    game.battle->mode = Mode::Classic;
    game.gameState = MainMenu;
    click(hudId::loadGame);
    EXPECT_EQ(game.battle->mode, Mode::Expedition);
    ASSERT_NE(game.battle->world->getEntity(3, 4), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(3, 4)->level, 3);
    EXPECT_EQ(game.battle->world->getEntity(5, 5)->level, 1);
}

// "paths:" names the turrets of the levels line at level III that took a
// level-IV path, each once, path 1 or 2; anything else refuses the file, and a
// file without it loads every turret on no path.
TEST(SavedExpeditionTest, ThePathsLineNamesTurretsAtLevelThreeOnly) {
    const std::string map = "#Map\nmap:" + std::string(576, '1') + "\n\n#Entities\n";
    const std::string entities = "e:2 3 turret turret_fire 10 7 8\ne:4 5 turret turret 6 7 8\ne:6 6 mine mine 5 3 2\n"
                                 "e:0 0 wasp wasp_red 5 5 7\n";
    const std::string variables = "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
    const std::string secondIsland = "island:2\nwave:0\ntocome:0\nwavetimer:20000\nelapsed:0\nscripts:" +
                                     std::to_string(currentScripts) + "\n";
    const std::string levels = "levels:2 3 3 4 5 2\n";
    struct Case {
        std::string lines;
        bool accepted;
    };
    const Case cases[] = {
        {levels, true},
        {levels + "paths:2 3 1\n", true},
        {levels + "paths:2 3 2\n", true},
        {levels + "paths:2 3 2\r\n", true},
        {levels + "paths:2 3 1\npaths:2 3 2\n", true},  // the last line counts
        {"paths:2 3 1\n" + levels, true},               // read once the levels are known, wherever it stands
        {levels + "paths:\n", false},                   // the game never writes it empty
        {"paths:2 3 1\n", false},                       // no levels at all
        {levels + "paths:4 5 1\n", false},              // a turret at level II
        {levels + "paths:2 3 0\n", false},
        {levels + "paths:2 3 3\n", false},
        {levels + "paths:2 3 x\n", false},
        {levels + "paths:2 3\n", false},
        {levels + "paths:2 3 1 \n", false},
        {levels + "paths:2 3 1 2 3 2\n", false},  // a tile twice
        {levels + "paths:6 6 1\n", false},        // a mine
        {levels + "paths:0 0 1\n", false},        // a monster
        {levels + "paths:9 9 1\n", false},        // nothing there
        {levels + "paths:24 3 1\n", false},       // off the island
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(map + entities + c.lines + variables + secondIsland), c.accepted) << c.lines;
    }
    SavedGame saved;
    ASSERT_TRUE(saved.parse(map + entities + levels + "paths:2 3 2\n" + variables + secondIsland));
    EXPECT_EQ(saved.entities[2][3]->path, 2);
    EXPECT_EQ(saved.entities[4][5]->path, 0);
    SavedGame older;
    ASSERT_TRUE(older.parse(map + entities + levels + variables + secondIsland));
    EXPECT_EQ(older.entities[2][3]->path, 0);
    EXPECT_EQ(older.entities[2][3]->level, 3);
}

// A turret on a path, saved: the paths line comes after the levels line, and
// the turret loads back at III on its path; a turret on no path is not named.
TEST_F(ExpeditionSaveTest, ATurretOnAPathIsSavedAndLoadsBackOnItsPath) {
    game.battle->setUpExpeditionIsland(1, 7);
    World& world = *game.battle->world;
    world.clearEntities();
    ASSERT_TRUE(world.placeNewBuilding(3, 4, "turret", "turret_magic", 7, 8, 10));
    ASSERT_TRUE(world.placeNewBuilding(5, 5, "turret", "turret_ice", 7, 8, 10));
    world.getEntity(3, 4)->level = 3;
    world.getEntity(5, 5)->level = 3;
    game.battle->crystals = 300;
    ASSERT_EQ(game.battle->apply(Command::choosePath({3, 4}, 2)), CommandResult::Done);
    game.gameState = InGame;
    game.battle->paused = true;
    click(hudId::saveAndExit);
    const std::string text = readFile("save.cfg");
    EXPECT_NE(text.find("\nlevels:3 4 3 5 5 3\npaths:3 4 2\n\n\n#Game Variables"), std::string::npos) << text;

    world.getEntity(3, 4)->path = 0;
    game.battle->mode = Mode::Classic;
    game.gameState = MainMenu;
    click(hudId::loadGame);
    ASSERT_NE(game.battle->world->getEntity(3, 4), nullptr);
    EXPECT_EQ(game.battle->world->getEntity(3, 4)->level, 3);
    EXPECT_EQ(game.battle->world->getEntity(3, 4)->path, 2);
    EXPECT_EQ(game.battle->world->getEntity(5, 5)->path, 0);
}
