#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/FinishedGame.h"
#include "core/GameFixture.h"
#include "core/Watching.h"
#include "hud/HudLayout.h"
#include "render/DrawList.h"
#include "save/Progress.h"
#include "save/SaveFile.h"
#include "save/Verification.h"
#include "support/FileText.h"
#include "support/WholeBattleText.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

// A battle of the recordings every build plays again (tests/data/recordings):
// recorded by the game in the format it writes now, with every kind of command.
Recording corpusRecording(const ScopedWorkingDirectory& folder, const std::string& name) {
    const RecordingRead read = loadRecording((folder.previous / "tests/data/recordings" / name).string());
    EXPECT_TRUE(read.recording) << name << ": " << read.error;
    return read.recording.value_or(Recording{});
}

// A recording of `frames` frames of 1/60 s each on the game's island, with no command.
Recording evenRecording(const Game& game, std::size_t frames) {
    Recording recording;
    recording.gameVersion = "test";
    recording.start = battleStartOf(*game.battle);
    recording.frames.assign(frames, RecordedFrame{{}, 1.0 / 60});
    return recording;
}

}  // namespace

class ReplayScrubTest : public GameFixture {
protected:
    ReplayScrubTest() { game.replaysFolder = game.records.replaysFolder = "replays"; }

    // The recording watched from the records screen, once the wipe has opened on it.
    void watch(const Recording& recording) {
        game.gameState = RecordsScreen;
        game.hud->updateHudElements(RecordsScreen);
        game.watch(recording, RecordsScreen);
        for (int i = 0; i < 400 && !game.watchingBegun(); ++i) frame(1.0 / 60);
        ASSERT_TRUE(game.watchingBegun());
    }

    void press(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }

    void click(float x, float y) {
        sf::Event event = mousePress(sf::Mouse::Left);
        event.mouseButton.x = static_cast<int>(x);
        event.mouseButton.y = static_cast<int>(y);
        game.handleEvent(event);
        event.type = sf::Event::MouseButtonReleased;
        game.handleEvent(event);
    }

    std::size_t watchedFrame() const { return game.watching->replay.next; }
};

// Seeking lands on the very state that playing the recording up to that frame
// gives, as the player watches it, in every field of the battle and in the
// saved game's text: forward and back, across the snapshots' spacing, to the
// first frame and to the last.
TEST_F(ReplayScrubTest, SeekingLandsOnTheStatePlayingUpToThatFrameGives) {
    for (const char* name : {"named-commands/classic-easy-every-command.rec", "named-commands/expedition-reedmarsh-upgrades.rec",
                             "classic-hard-air-uneven.rec"}) {
        SCOPED_TRACE(name);
        const Recording recording = corpusRecording(folder, name);
        const std::size_t frames = recording.frames.size();
        ASSERT_GT(frames, 3 * ReplaySnapshots::defaultSpacing);
        const std::vector<std::size_t> marks = {0,
                                                1,
                                                ReplaySnapshots::defaultSpacing - 1,
                                                ReplaySnapshots::defaultSpacing,
                                                ReplaySnapshots::defaultSpacing + 1,
                                                frames / 2 + 17,
                                                frames - 1,
                                                frames};
        // Played as the player watches it, at x1, keeping the state at each mark.
        watch(recording);
        std::map<std::size_t, std::string> played;
        std::map<std::size_t, std::string> saved;
        while (true) {
            const std::size_t at = watchedFrame();
            if (std::find(marks.begin(), marks.end(), at) != marks.end()) {
                played[at] = wholeBattleText(*game.battle);
                saved[at] = savedBattleText(*game.battle);
            }
            if (at == frames) break;
            game.watchFrame(1.0 / 60);
        }
        ASSERT_EQ(played.size(), marks.size());
        // Sought in an order that goes back and forth.
        for (const std::size_t mark : {frames / 2 + 17, marks[1], frames, marks[3], marks[0], frames - 1, marks[2],
                                       marks[4], frames / 2 + 17}) {
            SCOPED_TRACE(mark);
            game.seekWatching(mark);
            EXPECT_EQ(watchedFrame(), mark);
            EXPECT_EQ(wholeBattleText(*game.battle), played[mark]);
            EXPECT_EQ(savedBattleText(*game.battle), saved[mark]);
        }
        // Played on from a frame sought, the battle comes to the recording's end.
        game.seekWatching(frames / 3);
        while (game.watching->replay.playFrame(game)) {
        }
        EXPECT_EQ(battleEndOf(*game.battle), *recording.end);
        game.endWatching();
    }
}

// Left and Right seek 10 s of the recording's clock and stop at its ends; while
// paused "," and "." step one frame back and on, and do nothing while it plays.
TEST_F(ReplayScrubTest, TheKeysSeekTenSecondsAndStepOneFrameWhilePaused) {
    watch(evenRecording(game, 1500));  // 25 s at 60 frames a second
    EXPECT_EQ(watchedFrame(), 0u);
    press(sf::Keyboard::Right);
    EXPECT_EQ(watchedFrame(), 600u);
    press(sf::Keyboard::Right);
    press(sf::Keyboard::Right);
    EXPECT_EQ(watchedFrame(), 1500u);
    press(sf::Keyboard::Left);
    EXPECT_EQ(watchedFrame(), 900u);
    press(sf::Keyboard::Period);
    press(sf::Keyboard::Comma);
    EXPECT_EQ(watchedFrame(), 900u);  // not paused: no step
    press(sf::Keyboard::P);
    ASSERT_TRUE(game.watching->paused);
    press(sf::Keyboard::Period);
    press(sf::Keyboard::Period);
    EXPECT_EQ(watchedFrame(), 902u);
    press(sf::Keyboard::Comma);
    EXPECT_EQ(watchedFrame(), 901u);
    for (int i = 0; i < 3; ++i) press(sf::Keyboard::Left);
    EXPECT_EQ(watchedFrame(), 0u);
    press(sf::Keyboard::Comma);
    EXPECT_EQ(watchedFrame(), 0u);

    // Rebound keys seek instead, and the pad's buttons do what the keys do.
    game.controls.keys[actionIndex(Action::SeekForward)] = {sf::Keyboard::K, noKey};
    press(sf::Keyboard::Right);
    EXPECT_EQ(watchedFrame(), 0u);
    press(sf::Keyboard::K);
    EXPECT_EQ(watchedFrame(), 600u);
    game.pressPadButton(PadButton::Left);
    EXPECT_EQ(watchedFrame(), 0u);
    game.pressPadButton(PadButton::Up);
    EXPECT_EQ(watchedFrame(), 1u);
    game.pressPadButton(PadButton::Down);
    EXPECT_EQ(watchedFrame(), 0u);
}

// A click on the time bar seeks to the moment under the pointer: the track's
// left end is the first frame, its right end the last, a quarter of the way a
// quarter of the recording's clock; the window's size and scale only move the bar.
TEST_F(ReplayScrubTest, AClickOnTheTimeBarSeeksToTheFrameUnderThePointer) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    for (const Case window : {Case{1920, 1080, 2.0f}, Case{1280, 800, 1.5f}}) {
        SCOPED_TRACE(window.width);
        game.layOut(window.width, window.height, window.scale);
        watch(evenRecording(game, 1200));  // 20 s
        const TimeBarLayout bar = timeBarLayout(window.width, window.height, window.scale);
        const float y = bar.track.top + bar.track.height / 2;
        struct Click {
            float share;  // of the track, from its left end
            std::size_t frame;
        };
        for (const Click c : {Click{0.25f, 300}, Click{0.5f, 600}, Click{1, 1200}, Click{0, 0}, Click{0.9f, 1080}}) {
            click(bar.track.left + c.share * bar.track.width, y);
            EXPECT_NEAR(static_cast<double>(watchedFrame()), static_cast<double>(c.frame), 1.0) << c.share;
        }
        // Beyond the track's ends, within the bar's area, the ends.
        click(bar.area.left + 1, y);
        EXPECT_EQ(watchedFrame(), 0u);
        click(bar.area.left + bar.area.width - 1, y);
        EXPECT_EQ(watchedFrame(), 1200u);
        // Above the bar the click seeks nowhere.
        game.seekWatching(100);
        click(bar.track.left + bar.track.width / 2, bar.row.top - 40);
        EXPECT_EQ(watchedFrame(), 100u);
        // Dragging along the bar seeks as the pointer moves.
        sf::Event down = mousePress(sf::Mouse::Left);
        down.mouseButton.x = static_cast<int>(bar.track.left);
        down.mouseButton.y = static_cast<int>(y);
        game.handleEvent(down);
        sf::Event move{};
        move.type = sf::Event::MouseMoved;
        move.mouseMove.x = static_cast<int>(bar.track.left + bar.track.width / 2);
        move.mouseMove.y = static_cast<int>(y - 200);
        game.handleEvent(move);
        EXPECT_NEAR(static_cast<double>(watchedFrame()), 600.0, 1.0);
        sf::Event up = down;
        up.type = sf::Event::MouseButtonReleased;
        game.handleEvent(up);
        move.mouseMove.x = static_cast<int>(bar.track.left);
        game.handleEvent(move);
        EXPECT_NEAR(static_cast<double>(watchedFrame()), 600.0, 1.0);
        game.endWatching();
    }
}

// The clock of an hour's recording stands in its room left of the track at every pixel scale.
TEST_F(ReplayScrubTest, TheTimeBarsClockFitsLeftOfTheTrack) {
    for (const float scale : {1.0f, 1.5f, 2.0f, 3.0f, 4.0f}) {
        const TimeBarLayout bar = timeBarLayout(1920, 1080, scale);
        const sf::FloatRect clock =
            placedText(game.assetManager, static_cast<int>(bar.clockCorner.x), static_cast<int>(bar.clockCorner.y),
                       timeBarClock(3599, 3599), hudTextSize(TimeBarLayout::clockTextSize, scale),
                       sf::Color::White, false, "pixelmix")
                .getGlobalBounds();
        EXPECT_LT(clock.left + clock.width, bar.area.left) << scale;
        EXPECT_GE(clock.top, bar.row.top) << scale;
        EXPECT_LE(clock.top + clock.height, bar.row.top + bar.row.height) << scale;
    }
}

TEST(TimeBarClockTest, TheClockReadsMinutesAndSeconds) {
    EXPECT_EQ(timeBarClock(0, 0), "0:00 / 0:00");
    EXPECT_EQ(timeBarClock(65.9, 600.2), "1:05 / 10:00");
    EXPECT_EQ(timeBarClock(3599, 5999), "59:59 / 99:59");
}

// "Take over" plays on from the moment shown: the player's battle becomes the
// watched one at that frame, its commands are the player's from then on, and it
// is practice: it says so, its end enters no record and writes no scores.cfg,
// and its recording, marked practice, holds the recorded frames up to the
// moment, reads back byte for byte and verifies.
TEST_F(ReplayScrubTest, ATakenOverBattleIsPracticeNeverEntersTheRecordsAndItsRecordingVerifies) {
    const Recording recording = corpusRecording(folder, "named-commands/classic-hard-fire-lost.rec");
    const std::string recordsBefore = game.records.table.text();
    watch(recording);
    const std::size_t moment = recording.frames.size() / 2;
    game.seekWatching(moment);
    press(sf::Keyboard::P);
    const std::string shown = wholeBattleText(*game.battle);
    press(sf::Keyboard::T);
    ASSERT_EQ(game.watching, nullptr);
    ASSERT_EQ(game.battle, &game.playersBattle);
    EXPECT_TRUE(game.practice);
    EXPECT_TRUE(showsPractice(game));
    EXPECT_EQ(game.gameState, InGame);
    // The moment shown, and paused as the watching was, by the player's own command.
    EXPECT_TRUE(game.battle->paused);
    game.battle->paused = false;
    EXPECT_EQ(wholeBattleText(*game.battle), shown);
    game.battle->paused = true;
    ASSERT_TRUE(game.recording());
    EXPECT_TRUE(game.recordingStart->practice);

    // The pause offers to leave the practice, not to save it.
    game.hud->updateHudElements(InGame);
    EXPECT_EQ(pauseLeaveLabel(game.practice), "Leave practice");
    game.apply({Command::Kind::Resume});
    // The player plays: a turret by the altar, then the monsters win.
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y)
            if (game.battle->world->getEntity(x, y) == nullptr) game.apply(Command::build("turret", {x, y}));
    for (int i = 0; i < 200000 && game.gameState == InGame; ++i) frame(1.0 / 60);
    for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(1.0 / 60);
    ASSERT_EQ(game.gameState, Score);
    EXPECT_TRUE(game.practice);
    EXPECT_FALSE(game.records.lastPlace);
    EXPECT_EQ(game.records.table.text(), recordsBefore);
    EXPECT_FALSE(std::filesystem::exists("scores.cfg"));

    const std::string path = "replays/last-battle.rec";
    ASSERT_EQ(game.lastRecordingPath, path);
    const RecordingRead read = loadRecording(path);
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& practice = *read.recording;
    EXPECT_EQ(practice.format, recordingFormat);
    EXPECT_TRUE(practice.start.practice);
    Recording unmarked = practice;
    unmarked.start.practice = false;
    EXPECT_EQ(unmarked.start, recording.start);
    ASSERT_GT(practice.frames.size(), moment);
    for (std::size_t i = 0; i < moment; ++i) ASSERT_EQ(practice.frames[i], recording.frames[i]) << i;
    // From the moment on, the frames are the player's: the pause of the taken-over watching, then the turrets.
    ASSERT_FALSE(practice.frames[moment].commands.empty());
    EXPECT_EQ(practice.frames[moment].commands.front().kind, Command::Kind::Pause);
    int turretsBought = 0;
    for (std::size_t i = moment; i < practice.frames.size(); ++i)
        for (const Command& command : practice.frames[i].commands) turretsBought += command.kind == Command::Kind::Build;
    EXPECT_GT(turretsBought, 0);
    EXPECT_EQ(recordingBytes(practice), readFile(path));
    const Verdict verdict = verifyRecording(practice);
    EXPECT_TRUE(verdict.matches);
    // The player's turrets made another battle of it than the recorded one.
    EXPECT_NE(verdict.result, *recording.end);

    // Watched again, the practice recording says it is practice, as the battle did; the one taken over did not.
    watch(practice);
    EXPECT_TRUE(showsPractice(game));
    game.endWatching();
    watch(recording);
    EXPECT_FALSE(showsPractice(game));
    game.endWatching();

    // The next battle started as ever is not practice.
    game.startClassicBattle(5, 0, noElement);
    EXPECT_FALSE(game.practice);
    EXPECT_FALSE(showsPractice(game));
}

// A recording of the formats whose commands named the bars' buttons cannot be
// kept in a new recording: the practice battle starts from the moment as a
// saved game keeps it (the island, the counters, the generator), and its
// recording starts there, marked practice, and verifies.
TEST_F(ReplayScrubTest, AnOldRecordingIsTakenOverFromTheMomentAsASavedGameKeepsIt) {
    const Recording recording = corpusRecording(folder, "classic-hard-fire-lost.rec");
    ASSERT_LT(recording.format, namedCommandsRecordingFormat);
    watch(recording);
    game.seekWatching(recording.frames.size() / 2);
    BattleStart moment = battleStartOf(*game.battle);
    press(sf::Keyboard::T);
    ASSERT_TRUE(game.practice);
    ASSERT_TRUE(game.recording());
    EXPECT_EQ(savedBattleText(*game.battle), [&] {
        Battle kept;
        enterBattleStart(kept, moment);
        return savedBattleText(kept);
    }());
    moment.practice = true;
    EXPECT_EQ(*game.recordingStart, moment);
    for (int i = 0; i < 200000 && game.gameState == InGame; ++i) frame(1.0 / 60);
    for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(1.0 / 60);
    ASSERT_EQ(game.gameState, Score);
    EXPECT_FALSE(std::filesystem::exists("scores.cfg"));
    const RecordingRead read = loadRecording("replays/last-battle.rec");
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->start, moment);
    EXPECT_TRUE(verifyRecording(*read.recording).matches);
}

// A practice battle left from the pause is not saved: the saved game stays the player's own.
TEST_F(ReplayScrubTest, LeavingAPracticeBattleSavesNothing) {
    ASSERT_TRUE(saveBattle(*game.battle));
    const std::string ownSave = readFile("save.cfg");
    watch(evenRecording(game, 600));
    game.seekWatching(300);
    press(sf::Keyboard::T);
    ASSERT_TRUE(game.practice);
    game.apply({Command::Kind::Pause});
    game.hud->updateHudElements(InGame);
    game.selectedItem = hudId::saveAndExit;
    game.hud->executeMenuAction();
    game.selectedItem = 0;
    for (int i = 0; i < 400 && game.gameState == InGame; ++i) frame(1.0 / 60);
    EXPECT_EQ(game.gameState, MainMenu);
    EXPECT_EQ(readFile("save.cfg"), ownSave);
}

// An island won in practice is not the expedition's: its end shows, its stars
// and time do not enter the progress.
TEST_F(ReplayScrubTest, AnIslandWonInPracticeEntersNoProgress) {
    const Recording recording = corpusRecording(folder, "named-commands/expedition-driftwood-key-won.rec");
    const auto results = [](const Progress& progress) {
        std::string text;
        for (const std::string& line : linesOf(progressText(progress)))
            if (line.rfind("hint ", 0) != 0) text += line + "\n";  // the hints seen are not the expedition's results
        return text;
    };
    const std::string progressBefore = results(game.progress.progress);
    watch(recording);
    game.seekWatching(recording.frames.size());
    press(sf::Keyboard::T);
    ASSERT_TRUE(game.practice);
    for (int i = 0; i < 600 && game.gameState == InGame; ++i) frame(1.0 / 60);
    for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(1.0 / 60);
    ASSERT_EQ(game.gameState, ExpeditionEnd);
    ASSERT_TRUE(game.islandOutcome);
    EXPECT_TRUE(game.islandOutcome->won);
    EXPECT_EQ(results(game.progress.progress), progressBefore);
}

// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ReplayScrubTest.Screenshot
// The time bar under a battle watched a third of the way, at 1920 x 1080 and at
// 1280 x 800 (time_bar.png, time_bar_1280x800.png), a practice battle taken over
// (practice.png) and its score screen (practice_score_1280x800.png).
TEST_F(ReplayScrubTest, Screenshot) {
    const char* shots = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (shots == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const Recording recording = corpusRecording(folder, "named-commands/classic-easy-every-command.rec");
    enum class Then { Watch, TakeOver, Lose };
    struct Shot {
        int width;
        int height;
        Then then;
        const char* name;
    };
    for (const Shot shot : {Shot{1920, 1080, Then::Watch, "time_bar"}, Shot{1280, 800, Then::Watch, "time_bar_1280x800"},
                            Shot{1920, 1080, Then::TakeOver, "practice"},
                            Shot{1280, 800, Then::Lose, "practice_score_1280x800"}}) {
        SCOPED_TRACE(shot.name);
        Game shown(shot.width, shot.height, automaticScale, false);
        shown.platform = &recorder;
        // The practice battle is recorded, so that its score screen offers its report.
        shown.replaysFolder = shown.records.replaysFolder = "replays";
        shown.pointerOverride = sf::Vector2i(5, 5);
        shown.gameState = RecordsScreen;
        shown.watch(recording, RecordsScreen);
        for (int i = 0; i < 400 && !shown.watchingBegun(); ++i) {
            shown.step(1.0 / 60);
            if (shown.screenTransition != 0) shown.drawScreenTransition();
        }
        for (int i = 0; i < 120; ++i) {
            shown.step(1.0 / 60);
            shown.draw();
        }
        shown.seekWatching(recording.frames.size() / 3);
        shown.watchFrame(1.0 / 60);
        if (shot.then != Then::Watch) {
            shown.takeOver();
            for (int i = 0; i < 30; ++i) shown.step(1.0 / 60);
        }
        if (shot.then == Then::Lose) {
            shown.battle->hearts = 0;
            for (int i = 0; i < 600 && (shown.gameState != Score || shown.screenTransition != 0); ++i) {
                shown.step(1.0 / 60);
                shown.draw();
            }
        }
        shown.draw();
        ASSERT_TRUE(savedWindowShot(*shown.window, std::string(shots) + "/" + shot.name + ".png"));
    }
}
