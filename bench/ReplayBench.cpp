// The recording bench: how large a long battle's recording is, and how fast
// `shorewatch --verify` replays it.
//
//   shorewatch_bench_replay [minutes] [runs] [keep] [frames]    (defaults 10 and 3)
//
// `keep`, when given (not empty), is where the recording is copied before it is
// replayed, e.g. for counting the instructions of `shorewatch --verify` on it
// (tools/callgrind-figures.sh). `frames` is another recording whose frame
// times make the pattern (by default the one below).
//
// The scripted player of the balance bench (SensiblePlayer.h) plays a new game
// on Easy, through its commands only, at 240 frames a second: each frame's time
// is the game's own measure, sf::microseconds(us).asSeconds(), with us as the
// real game measured its frames (RealFrameTimes below), on a battle alone. The
// battle is recorded as the game records every battle (core/GameRecording.cpp):
// its start at its first frame, then each frame's commands and time, written to
// replays/battle.journal as it goes, ended with the battle's end as
// last-battle.rec. The island is the first of the balance bench's islands
// (1000 + 7919 k) on which that player holds out for the whole time, so that
// the recording is of a live battle to its last frame.
//
// Printed: the file's size (goal: at most 300 KB for 10 minutes), then, for
// each run, the wall time of verifyRecording on the recording read back, and
// game seconds replayed per wall second (goal: at least 200).
// The exit status is 1 when the replay does not give the result the recording
// claims; the goals are only reported.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <SFML/System/Time.hpp>
#include <unistd.h>

#include "SensiblePlayer.h"
#include "save/Recording.h"
#include "save/Verification.h"
#include "sim/Battle.h"
#include "sim/Elements.h"
#include "world/World.h"

namespace {

constexpr int framesPerSecond = 240;
constexpr int meanFrameMicroseconds = 4167;  // 1 / 240 s
// A battle the game played on its own window (tests/e2e/battle.sh on the
// virtual screen, the frame cap at 240): its frames' times are the pattern.
const char* const realFramesDefault = "tests/data/recordings/classic-easy-played-on-screen.rec";
constexpr double decisionSeconds = 0.5;  // the player looks at the island twice a second
constexpr int islandsTried = 200;

constexpr double sizeGoalBytes = 300 * 1000;
constexpr double speedGoal = 200;

// Frame times as the real game measures them: those of a recording the game
// made of a battle on screen, each moved by the same whole microseconds so that
// they average 1/240 s, played forwards, then backwards, and so on. From one
// frame to the next they differ as the real game's did, which is what a
// recording's size depends on (a frame's time is kept as the difference from
// the last one).
class RealFrameTimes {
public:
    explicit RealFrameTimes(const Recording& real) {
        long long sum = 0;
        for (const RecordedFrame& frame : real.frames) {
            microseconds.push_back(std::llround(frame.frameTime * 1e6));
            sum += microseconds.back();
        }
        const long long shift = meanFrameMicroseconds - sum / static_cast<long long>(microseconds.size());
        for (long long& us : microseconds) {
            us += shift;
            // A pattern that varies by more than 1/240 s cannot be held at 240 frames a second.
            if (us < 1) {
                us = 1;
                ++cutShort;
            }
        }
    }

    double next() {
        const double seconds = sf::microseconds(microseconds[at]).asSeconds();
        if (at + 1 == microseconds.size() || (backwards && at == 0)) backwards = !backwards;
        at = backwards ? at - 1 : at + 1;
        return seconds;
    }

    // The spread: the median difference, in microseconds, from one frame's time to the next.
    long long medianStep() const {
        std::vector<long long> steps;
        for (std::size_t i = 1; i < microseconds.size(); ++i) steps.push_back(std::llabs(microseconds[i] - microseconds[i - 1]));
        std::sort(steps.begin(), steps.end());
        return steps[steps.size() / 2];
    }
    std::size_t size() const { return microseconds.size(); }
    // The frames that would have been shorter than 1 us after the move, made 1 us.
    std::size_t cutShort = 0;

private:
    std::vector<long long> microseconds;
    std::size_t at = 0;
    bool backwards = false;
};

struct PlayedBattle {
    unsigned seed = 0;
    bool heldOut = false;  // the hearts lasted the whole time
    double gameSeconds = 0;
    std::size_t frames = 0;
    std::string path;  // the recording, empty when it could not be written
};

// What "OK" on the new-game screen does, with a chosen island, then the
// battle as the game plays it, recorded into `folder` as the game records it.
PlayedBattle playRecorded(Battle& battle, const std::filesystem::path& folder, unsigned seed, double seconds,
                          RealFrameTimes frameTimes) {
    startIslandGame(battle, seed, 0, noElement);
    RecordingJournal journal;
    journal.open((folder / "battle.journal").string(), SHOREWATCH_VERSION, battleStartOf(battle));
    RecordedFrame frame;
    commandsGoThrough = [&](const Command& command) {
        frame.commands.push_back(command);
        battle.apply(command);
    };

    SensiblePlayer player(battle);
    PlayedBattle played;
    played.seed = seed;
    double nextDecision = 0;
    while (battle.hearts > 0 && battle.time < seconds) {
        if (battle.time >= nextDecision) {
            player.decide();
            nextDecision += decisionSeconds;
        }
        // The frame's commands came before its time: together they are one recorded frame.
        frame.frameTime = frameTimes.next();
        journal.addFrame(frame);
        frame.commands.clear();
        battle.step(frame.frameTime);
        ++played.frames;
    }
    commandsGoThrough = nullptr;
    played.heldOut = battle.hearts > 0;
    played.gameSeconds = static_cast<double>(battle.time);
    played.path = (folder / "last-battle.rec").string();
    if (!journal.finish(battleEndOf(battle), played.path)) played.path.clear();
    return played;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 10;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string keep = argc > 3 ? argv[3] : "";
    const double seconds = minutes * 60;

    const std::string realFramesRecording = argc > 4 ? argv[4] : realFramesDefault;
    const RecordingRead real = loadRecording(realFramesRecording);
    if (!real.recording || real.recording->frames.empty()) {
        std::printf("The frame times cannot be read from %s: %s\n", realFramesRecording.c_str(), real.error.c_str());
        return 1;
    }
    const RealFrameTimes frameTimes(*real.recording);
    std::printf("Frame times: the %zu frames of %s, moved to average %d us (%zu of them made 1 us); %lld us from one "
                "to the next (median)\n",
                frameTimes.size(), realFramesRecording.c_str(), meanFrameMicroseconds, frameTimes.cutShort,
                frameTimes.medianStep());

    std::error_code ignored;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("shorewatch-bench-replay-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder, ignored);
    const std::filesystem::path replays = folder / "replays";
    std::filesystem::create_directories(replays, ignored);
    Battle played;

    PlayedBattle battle;
    int tried = 0;
    for (int k = 0; k < islandsTried && !battle.heldOut; ++k, ++tried)
        battle = playRecorded(played, replays, 1000u + 7919u * static_cast<unsigned>(k), seconds, frameTimes);
    const std::string path = battle.path;
    std::printf("Island %u (the %d. tried), Easy, no element: %s after %.1f game seconds, %zu frames at %d a second\n",
                battle.seed, tried, battle.heldOut ? "held out" : "lost", battle.gameSeconds, battle.frames,
                framesPerSecond);
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    std::printf("Recording: %ju bytes (%.1f KB, %.2f bytes a frame); goal <= %.0f KB: %s\n", size, size / 1000.0,
                static_cast<double>(size) / static_cast<double>(battle.frames), sizeGoalBytes / 1000,
                size <= sizeGoalBytes ? "met" : "missed");

    if (!keep.empty() && !std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing, ignored)) {
        std::printf("The recording could not be copied to %s\n", keep.c_str());
        return 1;
    }
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        std::printf("The recording cannot be read: %s\n", read.error.c_str());
        return 1;
    }
    const Recording& recording = *read.recording;
    if (!recording.end) {
        std::printf("The recording claims no end: it was cut short\n");
        return 1;
    }
    const double replayedSeconds = static_cast<double>(recording.end->time - recording.start.time);
    std::size_t commands = 0;
    for (const RecordedFrame& frame : recording.frames) commands += frame.commands.size();
    std::printf("The battle: %zu commands, %d kills, score %lld\n", commands, recording.end->kills,
                recording.end->score);
    bool matches = true;
    std::vector<double> walls;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const Verdict verdict = verifyRecording(recording);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        walls.push_back(wall);
        matches = matches && verdict.matches;
        std::printf("verifyRecording run %d: %zu frames, %.1f game seconds in %.3f s wall: %.0fx real time, %s\n",
                    run + 1, verdict.frames, replayedSeconds, wall, replayedSeconds / wall,
                    verdict.matches ? "match" : "MISMATCH");
    }
    const double speed = replayedSeconds / median(walls);
    std::printf("Median: %.0fx real time; goal >= %.0fx: %s\n", speed, speedGoal, speed >= speedGoal ? "met" : "missed");
    std::filesystem::remove_all(folder, ignored);
    return matches ? 0 : 1;
}
