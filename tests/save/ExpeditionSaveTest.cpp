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
#include "world/World.h"

namespace {

const std::string classicSave = "#Map\nmap:" + std::string(576, '1') +
                                "\n\n#Entities\n"
                                "e:0 0 wasp wasp_red 5 5 7\n"
                                "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\n"
                                "monsterskilled:17\ndifficulty:2\nelement:1\n";

int wavesOf(int island) { return static_cast<int>(expeditionIslands()[static_cast<std::size_t>(island)].waves.size()); }
int countOfWave(int island, int wave) {
    return monsterCount(expeditionIslands()[static_cast<std::size_t>(island)].waves[static_cast<std::size_t>(wave - 1)]);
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
        {"scripts:2\n" + five, true, currentScripts},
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

    ScopedWorkingDirectory folder;
    RecordingPlatform recorder;
    Game game{1920, 1080, 2.0f, false};
};

// "Save & Exit" in the middle of a wave, then "Load Game": the same island, wave and monsters to come.
TEST_F(ExpeditionSaveTest, SaveAndExitThenLoadGameResumesTheIslandWhereItStood) {
    game.setUpExpeditionIsland(2, 7);
    game.world->element = 1;
    game.expedition.wave = 3;
    game.expedition.toCome = 2;
    game.expedition.waveTimer = 1.2345;
    game.expedition.elapsed = 201.5;
    game.gameState = InGame;
    game.paused = true;
    click(hudId::saveAndExit);
    const std::string text = readFile("save.cfg");
    EXPECT_NE(text.find("\ndifficulty:0\nelement:1\nisland:3\nwave:3\ntocome:2\nwavetimer:1235\nelapsed:201500\nscripts:" +
                        std::to_string(currentScripts) + "\n"),
              std::string::npos)
        << text;

    game.mode = Mode::Classic;
    game.expedition = ExpeditionBattle{};
    game.gameState = MainMenu;
    click(hudId::loadGame);
    EXPECT_EQ(game.nextGameState, InGame);
    EXPECT_EQ(game.mode, Mode::Expedition);
    EXPECT_EQ(game.expedition.island, 2);
    EXPECT_EQ(game.expedition.wave, 3);
    EXPECT_EQ(game.expedition.toCome, 2);
    EXPECT_DOUBLE_EQ(game.expedition.waveTimer, 1.235);
    EXPECT_DOUBLE_EQ(game.expedition.elapsed, 201.5);
    EXPECT_EQ(game.expedition.scripts, currentScripts);
}

// A Classic saved game loads as Classic, whatever the battle before it was.
TEST_F(ExpeditionSaveTest, AClassicSaveLoadsAsClassicAndIsWrittenWithoutTheLines) {
    game.setUpExpeditionIsland(0, 7);
    writeFile("save.cfg", classicSave);
    game.gameState = MainMenu;
    click(hudId::loadGame);
    EXPECT_EQ(game.mode, Mode::Classic);
    World& world = *game.world;
    createSaveFile(world.map, &world.entities[0][0], game.time, game.hearts, game.crystals, game.monstersKilled,
                   world.difficulty, world.element);
    EXPECT_EQ(readFile("save.cfg").find("island:"), std::string::npos);
}
