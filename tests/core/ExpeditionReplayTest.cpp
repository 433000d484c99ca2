#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Replay.h"
#include "save/Recording.h"
#include "sim/Expedition.h"
#include "support/RecordedBattle.h"
#include "world/Entity.h"
#include "world/World.h"

// An expedition's battle is recorded like any other, with where its script
// stood and the waves called early, and plays again to the same end.
TEST(ExpeditionReplayTest, ARecordedIslandWithWavesCalledEarlyPlaysAgainToTheSameEnd) {
    Game game(Game::WithoutWindow{});
    game.setUpExpeditionIsland(1, 99);
    game.world->difficulty = 1;
    game.gameState = InGame;
    game.time = 0;
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(game);
    int called = 0;
    for (int i = 0; i < 60 * 90; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 10)
            frame.commands = {{Command::Kind::OpenBar, freeTileNearAltar(game)}, {Command::Kind::Buy, {-1, -1}, 3}};
        // Every wave is called as soon as it can be.
        if (game.nextWaveCallable()) frame.commands.push_back({Command::Kind::CallNextWave});
        for (const Command& command : frame.commands) {
            called += command.kind == Command::Kind::CallNextWave;
            game.apply(command);
        }
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(game);
    ASSERT_GE(called, 2);
    ASSERT_GT(game.monstersKilled, 0);

    const RecordingRead read = readRecording(recordingBytes(recording));
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->format, recordingFormat);  // the current scripts
    const Verdict verdict = verifyRecording(*read.recording);
    EXPECT_TRUE(verdict.matches);
    EXPECT_EQ(verdict.result, *recording.end);

    // Played again on another game, the script stands where it stood.
    Game again(Game::WithoutWindow{});
    Replay replay(*read.recording);
    replay.begin(again);
    while (replay.playFrame(again)) {
    }
    EXPECT_EQ(again.mode, Mode::Expedition);
    EXPECT_EQ(again.expedition.wave, game.expedition.wave);
    EXPECT_EQ(again.expedition.toCome, game.expedition.toCome);
    EXPECT_EQ(again.expedition.elapsed, game.expedition.elapsed);
    EXPECT_EQ(again.crystals, game.crystals);
}

// A battle the game recorded while the islands had their first scripts (island
// 3, fire, Normal, lost in its seventh wave) still plays to its end with those
// scripts, whatever the current ones hold.
TEST(ExpeditionReplayTest, ABattleRecordedOnTheFirstScriptsPlaysAgainToItsEnd) {
    const RecordingRead read = loadRecording("tests/assets/recordings/expedition-first-scripts.rec");
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->format, firstScriptsRecordingFormat);
    EXPECT_EQ(read.recording->start.expedition.scripts, firstScripts);
    EXPECT_EQ(read.recording->start.expedition.island, 2);
    const Verdict verdict = verifyRecording(*read.recording);
    EXPECT_TRUE(verdict.matches);
    EXPECT_EQ(verdict.result.kills, 52);
    EXPECT_EQ(verdict.result.hearts, 0);
}

// A battle loaded with an upgraded turret, in which another turret is bought
// and upgraded twice: its recording (format 3) starts with the levels, holds
// the upgrades as commands, and plays again to the same end and the same levels.
TEST(ExpeditionReplayTest, UpgradesAndUpgradedTurretsPlayAgainToTheSameEnd) {
    Game game(Game::WithoutWindow{});
    game.setUpExpeditionIsland(2, 41);
    game.gameState = InGame;
    game.time = 0;
    game.crystals = 3000;
    const sf::Vector2i loaded = freeTileNearAltar(game);
    game.apply({Command::Kind::OpenBar, loaded});
    game.apply({Command::Kind::Buy, {-1, -1}, 2});
    game.world->getEntity(loaded.x, loaded.y)->level = 2;
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(game);
    sf::Vector2i bought{-1, -1};
    for (int i = 0; i < 60 * 60; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 30) {
            bought = freeTileNearAltar(game);
            frame.commands = {{Command::Kind::OpenBar, bought}, {Command::Kind::Buy, {-1, -1}, 3}};
        }
        if (i == 31 || i == 400) frame.commands = {{Command::Kind::OpenBar, bought}, {Command::Kind::Upgrade}};
        if (i == 401) frame.commands = {{Command::Kind::OpenBar, loaded}, {Command::Kind::Upgrade}};
        for (const Command& command : frame.commands) game.apply(command);
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(game);
    ASSERT_EQ(game.world->getEntity(bought.x, bought.y)->level, 3);
    ASSERT_EQ(game.world->getEntity(loaded.x, loaded.y)->level, 3);

    const std::string bytes = recordingBytes(recording);
    EXPECT_EQ(bytes.rfind("shorewatch-recording 3\n", 0), 0u);
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_TRUE(verifyRecording(*read.recording).matches);
    Game again(Game::WithoutWindow{});
    Replay replay(*read.recording);
    replay.begin(again);
    EXPECT_EQ(again.world->getEntity(loaded.x, loaded.y)->level, 2);
    while (replay.playFrame(again)) {
    }
    EXPECT_EQ(again.world->getEntity(bought.x, bought.y)->level, 3);
    EXPECT_EQ(again.world->getEntity(loaded.x, loaded.y)->level, 3);
    EXPECT_EQ(again.crystals, game.crystals);
    EXPECT_EQ(again.monstersKilled, game.monstersKilled);
}
