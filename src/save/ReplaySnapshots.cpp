/*
 * Plays a recording forward once on a private battle and stores copies of it on the way, so that a
 * seek starts from a copy and not from the first frame. takeAhead stores the copies, and seek
 * calls it when the frame asked for lies further on, so either may be called first. Two free
 * functions turn frame times into a clock and a time back into a frame.
 */
#include "save/ReplaySnapshots.h"

#include <algorithm>

#include "save/Verification.h"
#include "sim/Battle.h"

void playRecordedFrames(Battle& battle, const Recording& recording, std::size_t from, std::size_t to) {
    to = std::min(to, recording.frames.size());
    for (std::size_t at = from; at < to; ++at) {
        const RecordedFrame& frame = recording.frames[at];
        for (const Command& command : frame.commands) battle.apply(command);
        battle.step(frame.frameTime);
    }
}

std::size_t ReplaySnapshots::spacingFor(std::size_t frames) {
    // The division rounds up: 2,400,000 frames give (2,400,000 + 999) / 1000 = 2400, while 144,000
    // give 144 and the default of 1200 wins.
    return std::max(defaultSpacing, (frames + mostCopies - 1) / mostCopies);
}

ReplaySnapshots::ReplaySnapshots(const Recording& recording_, std::size_t spacing)
    : recording(recording_),
      every(spacing == 0 ? spacingFor(recording_.frames.size()) : spacing),
      ahead(std::make_unique<Battle>()) {
    enterBattleStart(*ahead, recording.start);
    // The battle before its first frame is kept[0], so kept is never empty and kept.size() - 1 in
    // seek cannot wrap.
    kept.push_back(std::make_unique<Battle>(*ahead));
}

ReplaySnapshots::~ReplaySnapshots() = default;

bool ReplaySnapshots::complete() const { return aheadAt >= recording.frames.size(); }

bool ReplaySnapshots::takeAhead(std::size_t frames) {
    for (std::size_t played = 0; played < frames && !complete(); ++played) {
        playRecordedFrames(*ahead, recording, aheadAt, aheadAt + 1);
        ++aheadAt;
        if (aheadAt % every == 0) kept.push_back(std::make_unique<Battle>(*ahead));
    }
    return complete();
}

void ReplaySnapshots::seek(Battle& battle, std::size_t frame) {
    frame = std::min(frame, recording.frames.size());
    // The copies up to the frame are taken first, when playing ahead has not come so far yet.
    if (aheadAt < frame) takeAhead(frame - aheadAt);
    // Frame 3000 with a spacing of 1200 gives copy 2, and frames 2400 to 2999 are then played.
    const std::size_t copy = std::min(frame / every, kept.size() - 1);
    battle = *kept[copy];
    playRecordedFrames(battle, recording, copy * every, frame);
}

std::vector<double> recordingClock(const Recording& recording) {
    std::vector<double> clock;
    clock.reserve(recording.frames.size() + 1);
    double seconds = 0;
    clock.push_back(seconds);
    for (const RecordedFrame& frame : recording.frames) {
        seconds += frame.frameTime;
        clock.push_back(seconds);
    }
    return clock;
}

std::size_t frameAtSeconds(const std::vector<double>& clock, double seconds) {
    if (clock.empty()) return 0;
    // The frames' times added up carry rounding: 600 frames of 1/60 s may start
    // the 601st a hair past or short of 10 s. A nanosecond is no frame's time.
    constexpr double rounding = 1e-9;
    // The search needs a clock that never falls, which holds while no frame time is negative.
    const auto at = std::lower_bound(clock.begin(), clock.end(), seconds - rounding);
    return std::min(static_cast<std::size_t>(at - clock.begin()), clock.size() - 1);
}
