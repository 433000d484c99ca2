#include <gtest/gtest.h>

#include <SFML/System/Time.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/Replay.h"
#include "core/Watching.h"
#include "save/AtomicFile.h"
#include "sim/Random.h"
#include "support/BattleText.h"
#include "support/FileText.h"
#include "support/LanguageShots.h"
#include "support/RecordedBattle.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

sf::Event focusEvent(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}

// A whole battle as it was played: the state and the events after every
// recorded frame, from the state at its first frame.
struct PlayedBattle {
    std::string first;
    std::vector<std::string> states;
    std::vector<std::string> events;
    std::vector<int> speeds;
};

}  // namespace

class ReplayTest : public GameFixture {
protected:
    ReplayTest() { game.replaysFolder = game.records.replaysFolder = "replays"; }

    void key(sf::Keyboard::Key code) {
        game.handleEvent(keyEvent(sf::Event::KeyPressed, code));
        game.handleEvent(keyEvent(sf::Event::KeyReleased, code));
    }

    // From the new-game screen's OK to the score screen: two turrets bought by
    // the bar, the speed raised by key, a pause by key, both turrets sold, and
    // the altar left to the monsters until the last heart is gone.
    // "OK" on the new-game screen, then frames until the wipe opens on the battle.
    static void startBattle(Game& game, int& frameNumber) {
        game.gameState = NewGameScreen;
        game.hud->updateHudElements(NewGameScreen);
        game.selectedItem = hudId::startGame;
        game.hud->executeMenuAction();
        game.selectedItem = 0;
        while (!game.recording() && frameNumber < 1000) playFrame(game, frameNumber);
    }

    static void playFrame(Game& game, int& frameNumber) {
        game.step(frameTimeOf(frameNumber++));
        if (game.screenTransition != 0) game.drawScreenTransition();
    }

    PlayedBattle playWholeBattle() {
        int frameNumber = 0;
        startBattle(game, frameNumber);
        PlayedBattle played;
        played.first = battleText(game);
        sf::Vector2i first{-1, -1};
        sf::Vector2i second{-1, -1};
        for (int i = 0; game.recording() && i < 200000; ++i) {
            if (i == 10) {
                first = freeTileNearAltar(game);
                game.apply({Command::Kind::OpenBar, first});
                game.apply(Command::build("turret", first));
            }
            if (i == 12) {
                second = freeTileNearAltar(game, first);
                game.apply({Command::Kind::OpenBar, second});
                game.apply(Command::build("turret_ice", second));
                game.apply({Command::Kind::SelectTile, {3, 4}});
            }
            if (i == 20 || i == 700) key(sf::Keyboard::F);
            if (i == 400 || i == 460) key(sf::Keyboard::P);
            if (i == 600 || i == 650) {
                game.apply({Command::Kind::OpenBar, i == 600 ? first : second});
                game.apply(Command::sellTile(i == 600 ? first : second));
            }
            frame(frameTimeOf(frameNumber++));
            played.states.push_back(battleText(game));
            played.events.push_back(eventsText(game.battle->world->events));
            played.speeds.push_back(game.battle->speed);
        }
        return played;
    }
};

// The same recording played again on a window of another size and pixel scale,
// and on no window at all, goes through the same states, events and score at
// every frame as the battle that was played.
TEST_F(ReplayTest, AWholeBattleReplaysFrameByFrameAtEveryScaleAndWithoutAWindow) {
    const PlayedBattle played = playWholeBattle();
    ASSERT_FALSE(game.recording());
    ASSERT_EQ(game.gameState, Score);
    ASSERT_LE(game.battle->hearts, 0);
    ASSERT_FALSE(game.lastRecordingPath.empty());
    const RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& recording = *read.recording;
    ASSERT_EQ(recording.frames.size(), played.states.size());
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(*recording.end, battleEndOf(*game.battle));
    // The battle was played through every kind of command it asks for.
    std::vector<bool> kinds(Command::lastKind + 1, false);
    for (const RecordedFrame& recorded : recording.frames)
        for (const Command& command : recorded.commands) kinds[static_cast<int>(command.kind)] = true;
    for (const Command::Kind kind : {Command::Kind::OpenBar, Command::Kind::Build, Command::Kind::SelectTile,
                                     Command::Kind::SellTile, Command::Kind::TogglePause, Command::Kind::CycleSpeed})
        EXPECT_TRUE(kinds[static_cast<int>(kind)]) << static_cast<int>(kind);

    struct Screen {
        int width, height;
        float scale;
    };
    const std::vector<Screen> screens = {{1920, 1080, 2.0f}, {1366, 768, 1.5f}, {1024, 768, 1.0f}, {0, 0, 0}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << "window " << screen.width << "x" << screen.height << " at " << screen.scale);
        auto replayed = screen.width == 0 ? std::make_unique<Game>(Game::WithoutWindow{})
                                          : std::make_unique<Game>(screen.width, screen.height, screen.scale, false);
        replayed->pointerOverride = sf::Vector2i(5, 5);
        Replay replay(recording);
        replay.begin(*replayed);
        ASSERT_EQ(battleText(*replayed), played.first);
        for (std::size_t i = 0; i < played.states.size(); ++i) {
            ASSERT_TRUE(replay.playFrame(*replayed));
            ASSERT_EQ(eventsText(replayed->battle->world->events), played.events[i]) << "frame " << i;
            ASSERT_EQ(battleText(*replayed), played.states[i]) << "frame " << i;
            ASSERT_EQ(replayed->battle->speed, played.speeds[i]) << "frame " << i;
        }
        EXPECT_FALSE(replay.playFrame(*replayed));
        EXPECT_EQ(battleEndOf(*replayed->battle), *recording.end);
    }
    EXPECT_TRUE(verifyRecording(recording).matches);
}

TEST_F(ReplayTest, AGameThatEntersTheRecordsKeepsItsRecordingUnderTheRecordsName) {
    playWholeBattle();
    ASSERT_TRUE(game.records.lastPlace);
    const RecordPlace place = *game.records.lastPlace;
    const GameRecord& record = game.records.table.games[place.difficulty][place.place - 1];
    EXPECT_EQ(game.lastRecordingPath, "replays/" + recordingFileName(place.difficulty, record));
    EXPECT_TRUE(std::filesystem::exists(game.lastRecordingPath));
    EXPECT_FALSE(std::filesystem::exists("replays/battle.journal"));
}

// A recording cut short (the game was killed) plays up to where it stopped,
// and claims nothing, so it does not verify; one whose end was altered does not either.
TEST_F(ReplayTest, ARecordingCutShortOrAlteredDoesNotVerify) {
    playWholeBattle();
    RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording);
    Recording cut = *read.recording;
    cut.frames.resize(cut.frames.size() / 2);
    cut.end.reset();
    const Verdict cutVerdict = verifyRecording(cut);
    EXPECT_FALSE(cutVerdict.matches);
    EXPECT_EQ(cutVerdict.frames, cut.frames.size());

    Recording altered = *read.recording;
    altered.end->score += 1;
    EXPECT_FALSE(verifyRecording(altered).matches);
    EXPECT_TRUE(verifyRecording(*read.recording).matches);

    std::string output;
    EXPECT_EQ(verifyCommand(game.lastRecordingPath, output), 0);
    EXPECT_NE(output.find("Match"), std::string::npos) << output;
    EXPECT_NE(output.find("score " + std::to_string(read.recording->end->score)), std::string::npos) << output;
    EXPECT_EQ(verifyCommand("replays/no-such-recording.rec", output), 1);
}

// Watching a recording plays it on the game's own screen and puts the game's
// own island and generator back afterwards; it enters nothing into the records.
TEST_F(ReplayTest, WatchingPlaysTheRecordingAndGivesTheGameBackUntouched) {
    playWholeBattle();
    const RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording);
    const std::string recordsBefore = game.records.table.text();
    game.gameState = RecordsScreen;
    game.hud->updateHudElements(RecordsScreen);
    const std::string ownBefore = battleText(game);

    game.watch(*read.recording, RecordsScreen);
    for (int i = 0; i < 200 && !(game.watching && game.watching->begun); ++i) frame(1.0 / 60);
    ASSERT_TRUE(game.watching && game.watching->begun);
    EXPECT_EQ(game.gameState, InGame);
    // F doubles the watching's speed; the keys do not reach the recorded battle.
    game.handleEvent(keyEvent(sf::Event::KeyReleased, sf::Keyboard::F));
    EXPECT_EQ(game.watching->speed, 2);
    for (int i = 0; i < 200000 && !game.watching->replay.finished(); ++i) game.watchFrame(1.0 / 60);
    EXPECT_EQ(battleEndOf(*game.battle), *read.recording->end);
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_EQ(watchingLabel(*game.watching), "REPLAY  end");

    game.handleEvent(keyEvent(sf::Event::KeyReleased, sf::Keyboard::Escape));
    for (int i = 0; i < 200 && game.watching; ++i) {
        game.watchFrame(1.0 / 60);
        if (game.screenTransition != 0) game.drawScreenTransition();
    }
    EXPECT_EQ(game.watching, nullptr);
    EXPECT_EQ(game.gameState, RecordsScreen);
    EXPECT_EQ(battleText(game), ownBefore);
    EXPECT_EQ(game.records.table.text(), recordsBefore);
}

// The replays folder loses nothing: a journal left behind by a game that was
// killed is kept for the next battle as a recording that plays to where it
// stopped, and a recording this game cannot read is put aside, not replaced.
TEST_F(ReplayTest, AJournalLeftBehindAndAnUnreadableRecordingAreKept) {
    std::filesystem::create_directories("replays");
    writeFileAtomically("replays/last-battle.rec", "not a recording\n");
    int frameNumber = 0;
    {
        Game killed(1920, 1080, 2.0f, false);
        killed.pointerOverride = sf::Vector2i(5, 5);
        killed.replaysFolder = "replays";
        startBattle(killed, frameNumber);
        for (int i = 0; i < 300; ++i) playFrame(killed, frameNumber);
    }
    ASSERT_TRUE(std::filesystem::exists("replays/battle.journal"));

    startBattle(game, frameNumber);
    const RecordingRead interrupted = loadRecording("replays/interrupted-battle.rec");
    ASSERT_TRUE(interrupted.recording) << interrupted.error;
    EXPECT_FALSE(interrupted.recording->end);
    EXPECT_GE(interrupted.recording->frames.size(), 240u);
    EXPECT_LE(interrupted.recording->frames.size(), 300u);

    // Save & Exit ends the battle without a record: its recording is the last battle's.
    game.apply({Command::Kind::Pause});
    game.hud->updateHudElements(InGame);
    game.selectedItem = hudId::saveAndExit;
    game.hud->executeMenuAction();
    game.selectedItem = 0;
    for (int i = 0; i < 1000 && game.recording(); ++i) playFrame(game, frameNumber);
    ASSERT_FALSE(game.recording());
    EXPECT_EQ(readFile("replays/last-battle.rec.unreadable"), "not a recording\n");
    const RecordingRead last = loadRecording("replays/last-battle.rec");
    ASSERT_TRUE(last.recording) << last.error;
    EXPECT_TRUE(verifyRecording(*last.recording).matches);
}

// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ReplayTest.Screenshot
// A battle being watched, halfway through, with "REPLAY" in its corner.
TEST_F(ReplayTest, Screenshot) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    playWholeBattle();
    const RecordingRead read = loadRecording(game.lastRecordingPath);
    ASSERT_TRUE(read.recording);
    game.gameState = RecordsScreen;
    game.watch(*read.recording, RecordsScreen);
    for (int i = 0; i < 200 && !game.watchingBegun(); ++i) frame(1.0 / 60);
    for (int i = 0; i < 120; ++i) frame(1.0 / 60);  // the wipe opens
    game.handleEvent(keyEvent(sf::Event::KeyReleased, sf::Keyboard::F));
    const std::size_t halfway = read.recording->frames.size() / 3;
    while (game.watching->replay.next < halfway) game.watchFrame(1.0 / 60);
    for (const char* language : screenshotLanguages) {
        game.useLanguage(language);
        game.draw();
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName("replay", language)));
    }
}

// A window that opens loses the focus and gains it again in its first frame
// under X11: `shorewatch --replay` must not start paused for that. Once the
// recorded battle shows, a lost focus pauses it, and regaining it does not resume.
TEST_F(ReplayTest, OnlyAFocusLostWhileTheRecordedBattleShowsPausesIt) {
    Recording recording;
    recording.gameVersion = "1.0";
    recording.start = battleStartOf(*game.battle);
    recording.frames.assign(600, RecordedFrame{{}, 1.0 / 60});
    game.watch(recording, MainMenu);
    game.handleEvent(focusEvent(sf::Event::LostFocus));
    game.handleEvent(focusEvent(sf::Event::GainedFocus));
    for (int i = 0; i < 200 && !game.watchingBegun(); ++i) frame(1.0 / 60);
    ASSERT_TRUE(game.watchingBegun());
    EXPECT_EQ(watchingLabel(*game.watching), "REPLAY  x1");

    game.handleEvent(focusEvent(sf::Event::LostFocus));
    EXPECT_EQ(watchingLabel(*game.watching), "REPLAY  paused");
    game.handleEvent(focusEvent(sf::Event::GainedFocus));
    EXPECT_EQ(watchingLabel(*game.watching), "REPLAY  paused");
}

namespace {

// The fuzz corpus's fresh recording with a generator of all zeros: every draw 0,
// the smallest form of a recording that froze the game. Read from the repository root.
std::string allZeroGeneratorRecording() {
    const std::string fresh = readFile("fuzz/corpus/recording/fresh");
    const std::size_t line = fresh.find("\ngenerator ");
    const std::size_t end = fresh.find('\n', line + 1);
    std::string fields = fresh.substr(line + 1, end - line - 1);
    const std::size_t indices = fields.rfind(' ', fields.rfind(' ') - 1);
    std::string zeros = "generator 0";
    for (int i = 1; i < Random::tableSize; ++i) zeros += " 0";
    return fresh.substr(0, line + 1) + zeros + fields.substr(indices) + fresh.substr(end);
}

}  // namespace

TEST(ReplayOfAnUnrealGeneratorTest, VerifyRefusesTheAllZeroGeneratorWithAMessage) {
    const std::string crafted = allZeroGeneratorRecording();
    ASSERT_NE(crafted.find("\ngenerator 0 0 0 "), std::string::npos);
    ScopedWorkingDirectory folder;
    writeFile("zeros.rec", crafted);
    std::string output;
    EXPECT_EQ(verifyCommand("zeros.rec", output), 1);
    EXPECT_NE(output.find("Cannot read the recording zeros.rec: damaged recording"), std::string::npos) << output;
    EXPECT_NE(output.find("generator"), std::string::npos) << output;
    // The file is only read.
    EXPECT_EQ(readFile("zeros.rec"), crafted);
}
