#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "save/Recording.h"

class Battle;

// Copies of a recorded battle every `spacing` frames, so that any frame of the
// recording can be reached quickly: seeking copies the last copy at or before
// the frame and plays on from it, never more than `spacing` frames. The copies
// are taken by playing the recording ahead on a battle of its own, a little at
// a time (takeAhead) or all at once when a seek needs them. What a seek lands on
// is exactly what playing the recording up to that frame gives.
class ReplaySnapshots {
public:
    // 5 s of a battle at 240 frames a second, 20 s at 60: a seek plays at most
    // that many frames, and a 10-minute battle keeps about 120 copies.
    static constexpr std::size_t defaultSpacing = 1200;
    // A recording longer than mostCopies times that (83 minutes at 240 frames a
    // second) has its copies further apart, so that they stay within memory.
    static constexpr std::size_t mostCopies = 1000;
    // The spacing of a recording of that many frames.
    static std::size_t spacingFor(std::size_t frames);

    // The recording must outlive the snapshots. A spacing of 0 is spacingFor the recording's length.
    explicit ReplaySnapshots(const Recording& recording, std::size_t spacing = 0);
    ~ReplaySnapshots();
    ReplaySnapshots(const ReplaySnapshots&) = delete;
    ReplaySnapshots& operator=(const ReplaySnapshots&) = delete;

    // Plays at most `frames` more recorded frames ahead, keeping a copy at every
    // multiple of the spacing; true once the whole recording has been played.
    bool takeAhead(std::size_t frames);
    bool complete() const;
    // Frames played ahead so far: every frame up to here can be seeked to within the spacing.
    std::size_t framesAhead() const { return aheadAt; }
    std::size_t copies() const { return kept.size(); }
    std::size_t spacing() const { return every; }

    // Puts `battle` on the recording's frame `frame` (the state after that many
    // frames were played; the recording's length at most): the nearest copy at or
    // before it, then the frames from there, on the battle alone. The battle
    // must play by the recording's rules.
    void seek(Battle& battle, std::size_t frame);

private:
    const Recording& recording;
    std::size_t every;
    // kept[k] is the battle after k * every frames.
    std::vector<std::unique_ptr<Battle>> kept;
    std::unique_ptr<Battle> ahead;
    std::size_t aheadAt = 0;
};

// Plays the recording's frames [from, to) on the battle alone: each frame's
// commands, then its time.
void playRecordedFrames(Battle& battle, const Recording& recording, std::size_t from, std::size_t to);

// The recording's clock: where each frame starts, in seconds of its frames'
// times added up (as it plays at x1), the whole length last.
std::vector<double> recordingClock(const Recording& recording);
// The frame at which `seconds` of the recording's clock are reached: the first
// whose start is at or after it, within a nanosecond (the recording's length past the end).
std::size_t frameAtSeconds(const std::vector<double>& clock, double seconds);
