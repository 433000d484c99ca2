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
    game.battle->setUpExpeditionIsland(1, 99);
    game.battle->world->difficulty = 1;
    game.gameState = InGame;
    game.battle->time = 0;
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(*game.battle);
    int called = 0;
    for (int i = 0; i < 60 * 90; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 10) {
            const sf::Vector2i tile = freeTileNearAltar(game);
            frame.commands = {{Command::Kind::OpenBar, tile}, Command::build("turret_fire", tile)};
        }
        // Every wave is called as soon as it can be.
        if (game.battle->nextWaveCallable()) frame.commands.push_back({Command::Kind::CallNextWave});
        for (const Command& command : frame.commands) {
            called += command.kind == Command::Kind::CallNextWave;
            game.apply(command);
        }
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(*game.battle);
    ASSERT_GE(called, 2);
    ASSERT_GT(game.battle->monstersKilled, 0);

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
    EXPECT_EQ(again.battle->mode, Mode::Expedition);
    EXPECT_EQ(again.battle->expedition.wave, game.battle->expedition.wave);
    EXPECT_EQ(again.battle->expedition.toCome, game.battle->expedition.toCome);
    EXPECT_EQ(again.battle->expedition.elapsed, game.battle->expedition.elapsed);
    EXPECT_EQ(again.battle->crystals, game.battle->crystals);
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
    game.battle->setUpExpeditionIsland(2, 41);
    game.gameState = InGame;
    game.battle->time = 0;
    game.battle->crystals = 3000;
    const sf::Vector2i loaded = freeTileNearAltar(game);
    game.apply({Command::Kind::OpenBar, loaded});
    game.apply(Command::build("turret_ice", loaded));
    game.battle->world->getEntity(loaded.x, loaded.y)->level = 2;
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(*game.battle);
    sf::Vector2i bought{-1, -1};
    for (int i = 0; i < 60 * 60; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 30) {
            bought = freeTileNearAltar(game);
            frame.commands = {{Command::Kind::OpenBar, bought}, Command::build("turret_fire", bought)};
        }
        if (i == 31 || i == 400) frame.commands = {{Command::Kind::OpenBar, bought}, Command::upgradeTile(bought)};
        if (i == 401) frame.commands = {{Command::Kind::OpenBar, loaded}, Command::upgradeTile(loaded)};
        for (const Command& command : frame.commands) game.apply(command);
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(*game.battle);
    ASSERT_EQ(game.battle->world->getEntity(bought.x, bought.y)->level, 3);
    ASSERT_EQ(game.battle->world->getEntity(loaded.x, loaded.y)->level, 3);

    const std::string bytes = recordingBytes(recording);
    EXPECT_EQ(bytes.rfind("shorewatch-recording " + std::to_string(recordingFormat) + "\n", 0), 0u);
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_TRUE(verifyRecording(*read.recording).matches);
    Game again(Game::WithoutWindow{});
    Replay replay(*read.recording);
    replay.begin(again);
    EXPECT_EQ(again.battle->world->getEntity(loaded.x, loaded.y)->level, 2);
    while (replay.playFrame(again)) {
    }
    EXPECT_EQ(again.battle->world->getEntity(bought.x, bought.y)->level, 3);
    EXPECT_EQ(again.battle->world->getEntity(loaded.x, loaded.y)->level, 3);
    EXPECT_EQ(again.battle->crystals, game.battle->crystals);
    EXPECT_EQ(again.battle->monstersKilled, game.battle->monstersKilled);
}

// A battle that starts with a turret shooting the strongest, in which another
// turret is bought and set to shoot the first and then the weakest: its
// recording (format 5) starts with the rule on its targeting line, holds the
// settings as commands, and plays again to the same end and the same rules.
TEST(ExpeditionReplayTest, TargetingRulesPlayAgainToTheSameEnd) {
    Game game(Game::WithoutWindow{});
    game.battle->setUpExpeditionIsland(1, 41);
    game.gameState = InGame;
    game.battle->time = 0;
    const sf::Vector2i loaded = freeTileNearAltar(game);
    game.apply({Command::Kind::OpenBar, loaded});
    game.apply(Command::build("turret_fire", loaded));
    ASSERT_EQ(game.apply(Command::setTargeting(loaded, static_cast<int>(TargetingRule::Strongest))), CommandResult::Done);
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(*game.battle);
    sf::Vector2i bought{-1, -1};
    for (int i = 0; i < 60 * 60; ++i) {
        RecordedFrame frame;
        frame.frameTime = frameTimeOf(i);
        if (i == 30) {
            bought = freeTileNearAltar(game);
            frame.commands = {{Command::Kind::OpenBar, bought}, Command::build("turret", bought)};
        }
        if (i == 31) frame.commands = {Command::setTargeting(bought, static_cast<int>(TargetingRule::First))};
        if (i == 1800) frame.commands = {Command::setTargeting(bought, static_cast<int>(TargetingRule::Weakest))};
        for (const Command& command : frame.commands) game.apply(command);
        game.step(frame.frameTime);
        recording.frames.push_back(frame);
    }
    recording.end = battleEndOf(*game.battle);
    ASSERT_EQ(game.battle->world->getEntity(bought.x, bought.y)->targeting, TargetingRule::Weakest);
    ASSERT_GT(game.battle->monstersKilled, 0);

    const std::string bytes = recordingBytes(recording);
    EXPECT_EQ(bytes.rfind("shorewatch-recording 5\n", 0), 0u);
    EXPECT_NE(bytes.find("\ntargeting " + std::to_string(loaded.x) + ' ' + std::to_string(loaded.y) + " strongest\n"),
              std::string::npos);
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    const Verdict verdict = verifyRecording(*read.recording);
    EXPECT_TRUE(verdict.matches);
    EXPECT_EQ(verdict.result, *recording.end);
    Game again(Game::WithoutWindow{});
    Replay replay(*read.recording);
    replay.begin(again);
    EXPECT_EQ(again.battle->world->getEntity(loaded.x, loaded.y)->targeting, TargetingRule::Strongest);
    while (replay.playFrame(again)) {
    }
    EXPECT_EQ(again.battle->world->getEntity(bought.x, bought.y)->targeting, TargetingRule::Weakest);
    EXPECT_EQ(again.battle->world->getEntity(loaded.x, loaded.y)->targeting, TargetingRule::Strongest);
    EXPECT_EQ(again.battle->crystals, game.battle->crystals);
    EXPECT_EQ(again.battle->monstersKilled, game.battle->monstersKilled);
}
