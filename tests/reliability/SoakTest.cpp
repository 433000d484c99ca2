#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "core/Game.h"
#include "reliability/SoakPlayer.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// The same saved game, late in the game: 450 kills (a monster in every frame),
// full hearts and 1000 crystals.
void makeSaveLate(int kills) {
    std::string text = readFile("save.cfg");
    text = std::regex_replace(text, std::regex("monsterskilled:-?[0-9]+"), "monsterskilled:" + std::to_string(kills));
    text = std::regex_replace(text, std::regex("crystals:-?[0-9]+"), "crystals:1000");
    text = std::regex_replace(text, std::regex("hearts:-?[0-9]+"), "hearts:5");
    std::ofstream(std::string("save.cfg"), std::ios::binary | std::ios::trunc) << text;
}

class SoakTest : public testing::Test {
protected:
    SoakTest() : game(1920, 1080, 2.0f, false) {
        game.platform = &recorder;
        game.pointerOverride = sf::Vector2i(5, 5);
    }

    void expectSound(const SoakPlayer& player) {
        std::cout << player.report();
        for (const std::string& fault : player.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(recorder.exitStatuses.size(), 0u);
    }

    ScopedWorkingDirectory folder;
    RecordingPlatform recorder;
    Game game;
};

}  // namespace

// A few minutes of a game from New Game on, then a late game loaded from a save,
// in which a monster arrives in every frame until the shore is full.
TEST_F(SoakTest, AShortGameKeepsItsCountersAndTheGridSound) {
    SoakPlayer player(game, 20261215u);
    player.play(150);
    ASSERT_EQ(game.gameState, InGame);
    player.saveAndExit();
    makeSaveLate(450);
    player.adoptSave(450);
    player.loadThroughMainMenu();
    player.play(150);
    expectSound(player);

    const SoakFigures& f = player.figures;
    EXPECT_GE(f.newGames, 1);
    EXPECT_GE(f.saves, 2);
    EXPECT_GE(f.loads, 2);
    EXPECT_GT(f.purchases, 0);
    EXPECT_GT(f.refusedPurchases, 0);
    EXPECT_GT(f.killsCounted, 0);
    EXPECT_GT(f.highestKillCount, 450);
    EXPECT_GT(f.framesSpawningEveryFrame, 0);
    EXPECT_GT(f.framesWithFullShore, 0);
    EXPECT_EQ(f.shortestFrame, 0.0);
    EXPECT_EQ(f.longestFrame, 1.0);
}

// The long soak: tools/soak.sh sets SHOREWATCH_SOAK_SECONDS (two hours of game
// time and more). Every twenty minutes of game time: fifteen minutes of the
// player's own games (through losses, saves and loads), then five minutes of a
// late game (its save given 450 kills or more), in which a monster arrives in
// every frame and the shore fills.
TEST_F(SoakTest, ALongGame) {
    const char* seconds = std::getenv("SHOREWATCH_SOAK_SECONDS");
    if (seconds == nullptr) GTEST_SKIP() << "set SHOREWATCH_SOAK_SECONDS to run the long soak";
    const char* seedText = std::getenv("SHOREWATCH_SOAK_SEED");
    SoakPlayer player(game, seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 7u);
    const double total = std::strtod(seconds, nullptr);
    int ownHighest = -1;
    while (player.figures.gameTime < total) {
        player.play(std::min(900.0, total - player.figures.gameTime));
        if (ownHighest < 0) ownHighest = player.figures.highestKillCount;
        std::cout << "-- " << player.figures.gameTime << " s: kills " << game.battle->monstersKilled << ", hearts "
                  << game.battle->hearts << ", crystals " << game.battle->crystals << ", faults " << player.faults.size()
                  << std::endl;
        if (player.figures.gameTime >= total || !player.reachPlayField()) break;
        player.saveAndExit();
        const int kills = std::max(450, game.battle->monstersKilled);
        makeSaveLate(kills);
        player.adoptSave(kills);
        player.loadThroughMainMenu();
        player.play(std::min(300.0, std::max(0.0, total - player.figures.gameTime)));
        std::cout << "-- " << player.figures.gameTime << " s (late game): kills " << game.battle->monstersKilled
                  << ", hearts " << game.battle->hearts << ", monsters on the grid " << player.figures.mostMonsters
                  << ", faults " << player.faults.size() << std::endl;
    }
    std::cout << "highest kill count before the first late game: " << ownHighest << std::endl;
    expectSound(player);
    const SoakFigures& f = player.figures;
    EXPECT_GE(f.gameTime, total);
    EXPECT_GT(f.highestKillCount, 400);
    EXPECT_GT(f.framesSpawningEveryFrame, 0);
    EXPECT_GT(f.framesWithFullShore, 0);
    EXPECT_GT(f.turretsLost, 0);
    EXPECT_GT(f.minesLost, 0);
    EXPECT_GT(f.killsAtAltar, 0);
    for (int kind : {0, 2}) EXPECT_GT(f.killsByShot[kind], 0) << "shot kind " << kind;
}
