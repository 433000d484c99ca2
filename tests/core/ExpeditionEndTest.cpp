/*
 * Plays an expedition island from its last wave to its end and checks what is kept of it. The
 * fixture sets the battle's fields directly, then runs frames until the end screen shows; the
 * tests then read islandOutcome and the files on disk. A win must reach progress.cfg, a loss must
 * write nothing, and neither may touch scores.cfg. The last test looks one step earlier, at the
 * moment the battle decides that it is over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "save/Progress.h"
#include "sim/Enemy.h"
#include "sim/Expedition.h"
#include "support/FileText.h"
#include "world/World.h"

namespace {

// An expedition's island on its last wave, played until its end screen shows.
class ExpeditionEndTest : public GameFixture {
protected:
    // The hearts and the monster choose the ending: 4 hearts and an empty island win, 0 hearts
    // lose. A failed ASSERT here leaves only this helper, so the tests check islandOutcome again
    // before they read it.
    void playToTheEnd(int hearts, bool monsterLeft) {
        game.progressKept = true;
        game.battle->setUpExpeditionIsland(2, 5);
        enterGame();
        game.battle->time = 100;
        game.battle->pathsInitialized = true;
        game.battle->world->clearEntities();
        // Waves are counted from 1 here, so the number of waves stands for the last one.
        game.battle->expedition.wave = static_cast<int>(expeditionIslands()[2].waves.size());
        game.battle->expedition.elapsed = 412.3456;
        game.battle->hearts = hearts;
        if (monsterLeft) {
            Enemy* monster = new Enemy();
            // The tile given here must be the same as the place in the grid below.
            monster->createEntity(0, 5, "slime", "slime_red", 9, 3, 7, game.battle->world);
            game.battle->world->entities[0][5] = monster;
        }
        // At most 400 frames of 0.01, four seconds of play, so a battle that never ends fails the
        // ASSERT and does not hang.
        for (int i = 0; i < 400 && game.gameState == InGame; ++i) frame(0.01);
        ASSERT_EQ(game.gameState, ExpeditionEnd);
    }
};

}  // namespace

TEST_F(ExpeditionEndTest, AWinEntersItsStarsAndTimeInProgressCfgAndNothingInTheRecords) {
    playToTheEnd(4, false);
    ASSERT_TRUE(game.islandOutcome);
    EXPECT_TRUE(game.islandOutcome->won);
    EXPECT_EQ(game.islandOutcome->stars, 2);
    EXPECT_EQ(game.islandOutcome->island, 2);
    const ProgressRead read = readProgress(readFile("progress.cfg"));
    ASSERT_TRUE(read.progress) << read.error;
    EXPECT_EQ(read.progress->islands[2].stars, 2);
    // 412.3456 seconds are rounded to 412346 milliseconds. The clock must also stand still once
    // the island is won, or the frames up to the end screen would add 10 each.
    EXPECT_EQ(read.progress->islands[2].milliseconds, 412346);
    EXPECT_TRUE(read.progress->unlocked(3));
    EXPECT_FALSE(std::filesystem::exists("scores.cfg"));
    EXPECT_FALSE(game.records.lastPlace);
}

TEST_F(ExpeditionEndTest, ALossEntersNothing) {
    playToTheEnd(0, true);
    ASSERT_TRUE(game.islandOutcome);
    EXPECT_FALSE(game.islandOutcome->won);
    EXPECT_EQ(game.islandOutcome->stars, 0);
    EXPECT_FALSE(std::filesystem::exists("progress.cfg"));
    EXPECT_FALSE(std::filesystem::exists("scores.cfg"));
}

// The island is won once its last wave is cleared with hearts left; it is lost with the last heart.
TEST_F(ExpeditionEndTest, TheIslandEndsWhenTheLastWaveIsClearedOrTheHeartsAreGone) {
    struct Case {
        const char* what;
        bool monsterLeft;
        int toCome;
        int hearts;
        bool ends;
    };
    // Clearing needs both an empty island and nobody still to come; lost hearts end the battle
    // whatever is left.
    const Case cases[] = {
        {"cleared", false, 0, 2, true},
        {"a monster left", true, 0, 5, false},
        {"a monster still to come", false, 1, 5, false},
        {"hearts gone", true, 1, 0, true},
    };
    for (const Case& c : cases) {
        game.battle->setUpExpeditionIsland(0, 42);
        game.battle->world->difficulty = 1;
        enterGame();
        game.battle->time = 100;
        game.battle->pathsInitialized = true;
        game.battle->world->clearEntities();
        const std::vector<Wave>& waves = expeditionIslands()[0].waves;
        game.battle->expedition.wave = static_cast<int>(waves.size());
        game.battle->expedition.toCome = c.toCome;
        game.battle->expedition.waveTimer = 1000;  // the last monster would not come within the frame
        game.battle->hearts = c.hearts;
        if (c.monsterLeft) {
            Enemy* monster = new Enemy();
            monster->createEntity(0, 5, "slime", "slime_red", 9, 3, 7, game.battle->world);
            game.battle->world->entities[0][5] = monster;
        }
        game.step(0.01);
        // The last case ends without being cleared, so the two checks differ there.
        EXPECT_EQ(game.battle->expeditionCleared(), c.ends && c.hearts > 0) << c.what;
        // After a single step the end screen is only on its way: the transition has begun and its
        // goal is set, while gameState has yet to change.
        EXPECT_EQ(game.screenTransition != 0 && game.nextGameState == static_cast<int>(ExpeditionEnd), c.ends) << c.what;
        // Undo the transition, or the next case would seem to end because of this one.
        game.screenTransition = 0;
        game.nextGameState = InGame;
    }
}
