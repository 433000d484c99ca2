// The seeking bench: how long a seek in a long recording takes, as the time bar
// and Left and Right of a watched recording seek (save/ReplaySnapshots).
//
//   shorewatch_bench_seek [recording] [points] [spacing]
//
// Defaults: bench/data/ten-minute-battle.rec (the recording bench's 10-minute
// battle at 240 frames a second), 200 points, the game's own spacing of the
// snapshots (ReplaySnapshots::spacingFor the recording's length).
//
// Printed, each on a battle alone, as the watching seeks:
// - cold: the first seek, to the recording's last frame, right after it is
//   opened, with no snapshot taken yet: the whole recording is played, taking
//   the snapshots on the way (the worst a player can ask: the right end of the
//   bar clicked at once);
// - opening: the snapshots of the whole recording taken at once, and the
//   memory they hold (resident memory before and after);
// - warm: `points` seeks to frames spread over the recording in a shuffled
//   order, forward and back, and to the frame just before each snapshot (the
//   most frames played from one): the worst and the median.
// Goal: every seek within 0.5 s. Each seek's landing is checked against the
// battle played from the start to that frame (its saved game's text and its
// end); the exit status is 1 when one differs, the goal is only reported.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "save/Recording.h"
#include "save/ReplaySnapshots.h"
#include "save/SaveFile.h"
#include "save/Verification.h"
#include "sim/Battle.h"

namespace {

constexpr double goalSeconds = 0.5;

double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a battle is at a frame, as the comparison reads it.
std::string stateText(const Battle& battle) {
    const BattleEnd end = battleEndOf(battle);
    return savedBattleText(battle) + " score " + std::to_string(end.score) + " kills " + std::to_string(end.kills);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "bench/data/ten-minute-battle.rec";
    const int points = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    const std::size_t spacing = argc > 3 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[3]))) : 0;
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        std::printf("The recording %s cannot be read: %s\n", path.c_str(), read.error.c_str());
        return 1;
    }
    const Recording& recording = *read.recording;
    const std::size_t frames = recording.frames.size();
    const std::vector<double> clock = recordingClock(recording);
    std::printf("%s: %zu frames, %.1f s of frames; a snapshot every %zu frames\n", path.c_str(), frames, clock.back(),
                spacing == 0 ? ReplaySnapshots::spacingFor(frames) : spacing);

    const double residentBefore = residentMegabytes();
    // The states to land on, played once from the start: the marks, in frame order.
    std::vector<std::size_t> marks;
    for (int i = 0; i < points; ++i)
        marks.push_back(static_cast<std::size_t>(static_cast<double>(frames) * i / points));
    const std::size_t every = spacing == 0 ? ReplaySnapshots::spacingFor(frames) : spacing;
    for (std::size_t before = every - 1; before < frames; before += every) marks.push_back(before);
    marks.push_back(frames);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    std::vector<std::string> expected;
    {
        Battle played;
        enterBattleStart(played, recording.start);
        std::size_t at = 0;
        for (const std::size_t mark : marks) {
            playRecordedFrames(played, recording, at, mark);
            at = mark;
            expected.push_back(stateText(played));
        }
    }
    bool same = true;

    // Opening: every snapshot at once (the memory they hold measured first, in a
    // process that has freed nothing yet that they could take again).
    const double residentPlayed = residentMegabytes();
    ReplaySnapshots snapshots(recording, spacing);
    const double opening = secondsOf([&] { snapshots.takeAhead(frames); });
    const double residentAfter = residentMegabytes();
    std::printf("Opening: the %zu snapshots taken in %.3f s; resident memory %.1f MiB with the recording read, %.1f "
                "MiB once its states were played, %.1f MiB with the snapshots (%.0f KiB a snapshot)\n",
                snapshots.copies(), opening, residentBefore, residentPlayed, residentAfter,
                (residentAfter - residentPlayed) * 1024 / static_cast<double>(snapshots.copies()));

    // Cold: the last frame asked for right after opening.
    {
        ReplaySnapshots fresh(recording, spacing);
        Battle watched;
        const double cold = secondsOf([&] { fresh.seek(watched, frames); });
        same = same && stateText(watched) == expected.back();
        std::printf("Cold seek to the last frame (the whole recording played, %zu snapshots taken): %.3f s; goal <= "
                    "%.1f s: %s\n",
                    fresh.copies(), cold, goalSeconds, cold <= goalSeconds ? "met" : "missed");
    }

    // Warm: the marks in a shuffled order, the same every run.
    std::vector<std::size_t> order(marks.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(240));
    Battle watched;
    std::vector<double> seeks;
    double worst = 0;
    std::size_t worstFrame = 0;
    for (const std::size_t i : order) {
        const double seconds = secondsOf([&] { snapshots.seek(watched, marks[i]); });
        seeks.push_back(seconds);
        if (seconds > worst) {
            worst = seconds;
            worstFrame = marks[i];
        }
        same = same && stateText(watched) == expected[i];
    }
    std::sort(seeks.begin(), seeks.end());
    std::printf("Warm: %zu seeks (%d spread over the recording, the frame before each snapshot, the last): median "
                "%.4f s, worst %.4f s (to frame %zu); goal <= %.1f s: %s\n",
                seeks.size(), points, seeks[seeks.size() / 2], worst, worstFrame, goalSeconds,
                worst <= goalSeconds ? "met" : "missed");
    std::printf("Every seek landed on the state played from the start: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
