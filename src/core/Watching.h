#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "core/Replay.h"
#include "hud/Feedback.h"
#include "render/DrawList.h"
#include "save/ReplaySnapshots.h"
#include "sim/Battle.h"

class AssetManager;
class Game;

// A recorded battle being watched on the game's screen. It plays on an island
// of its own, with its own generator and counters: the game's own battle is put
// aside while it plays and comes back, untouched, when it ends.
struct Watching {
    Watching(Recording recording, int returnTo)
        : replay(std::move(recording)), returnTo(returnTo), snapshots(replay.recording),
          clock(recordingClock(replay.recording)) {}
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

    Replay replay;
    int returnTo = MainMenu;
    // Copies of the recorded battle for seeking, taken ahead a little every frame it is watched.
    ReplaySnapshots snapshots;
    // Where each recorded frame starts on the recording's clock (its frames' times added up).
    std::vector<double> clock;
    // Recorded frames played ahead for the snapshots each frame the recording is watched.
    static constexpr std::size_t framesAheadPerFrame = 240;
    // How far Left and Right seek, in seconds of the recording's clock.
    static constexpr double seekSeconds = 10;
    // The left button went down on the time bar and is still held: the pointer seeks as it moves.
    bool draggingTimeBar = false;
    // Recorded frames per frame: 1, 2, 4 or 8.
    int speed = 1;
    static constexpr int fastestSpeed = 8;
    bool paused = false;
    // The wipe has opened on the recorded battle.
    bool begun = false;

    // The recorded battle, on an island of its own: the game's own battle is
    // not touched while it plays (Game::battle points here meanwhile).
    Battle battle;
    // The HUD's rewards and flashes of the game's own battle, and its clock and
    // speed, which asking for the battle's screen resets, as they were.
    Feedback ownFeedback;
    long double ownTime = 0;
    double ownSpawnTimer = 0;
    int ownSpeed = 1;
};

// Where the watched battle stands on the recording's clock, and its length, in seconds.
double watchedSeconds(const Watching& watched);
double recordingSeconds(const Watching& watched);
// "1:05 / 10:00": the time bar's clock.
std::string timeBarClock(double seconds, double length);

// What the corner says while a recording is watched: "REPLAY  x2", "REPLAY  paused", "REPLAY  end";
// in the language of the assets' texts, or in English.
std::string watchingLabel(const Watching& watched, const AssetManager& assets);
std::string watchingLabel(const Watching& watched);
// What is written over a watched game in the bottom left corner: the label,
// and the keys under it. Game::drawWatchingLabel draws exactly this list.
DrawList watchingDrawList(const Game& game);
// "PRACTICE" over a battle taken over from a recording, and over a watched
// recording of one, at the top of the window between the counters.
DrawList practiceDrawList(const Game& game);
// Whether the battle on the screen is practice: taken over, or watched from a practice battle's recording.
bool showsPractice(const Game& game);
