#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "save/Recording.h"
#include "save/ReplaySnapshots.h"
#include "save/Verification.h"
#include "sim/Battle.h"
#include "support/WholeBattleText.h"

namespace {

Recording corpusRecording(const std::string& name) {
    const RecordingRead read = loadRecording("tests/data/recordings/" + name);
    EXPECT_TRUE(read.recording) << name << ": " << read.error;
    return read.recording.value_or(Recording{});
}

// The states after each of the marks' frames, played from the start, in the marks' order.
std::vector<std::string> playedStates(const Recording& recording, const std::vector<std::size_t>& marks) {
    std::vector<std::string> played;
    Battle battle;
    enterBattleStart(battle, recording.start);
    std::size_t at = 0;
    for (const std::size_t mark : marks) {
        playRecordedFrames(battle, recording, at, mark);
        at = mark;
        played.push_back(wholeBattleText(battle));
    }
    return played;
}

}  // namespace

// With snapshots a few frames apart, every frame (on a copy's frame, just
// before and after one, the first and the last) is the battle played to it from
// the start, whether the snapshots were taken ahead already, part of the way or
// not at all; a frame past the end is the end.
TEST(ReplaySnapshotsTest, EveryFrameSoughtIsTheFramePlayedFromTheStart) {
    const Recording recording = corpusRecording("named-commands/classic-normal-water-fast.rec");
    const std::size_t frames = recording.frames.size();
    ASSERT_GT(frames, 1000u);
    constexpr std::size_t spacing = 97;
    std::vector<std::size_t> marks = {0, 1, spacing - 1, spacing, spacing + 1, 5 * spacing, frames / 2, frames - 1, frames};
    const std::vector<std::string> played = playedStates(recording, marks);

    for (const std::size_t ahead : {std::size_t{0}, 3 * spacing + 5, frames}) {
        SCOPED_TRACE(ahead);
        ReplaySnapshots snapshots(recording, spacing);
        EXPECT_EQ(snapshots.takeAhead(ahead), ahead >= frames);
        EXPECT_EQ(snapshots.framesAhead(), ahead);
        EXPECT_EQ(snapshots.copies(), ahead / spacing + 1);
        Battle sought;
        // Back and forth: the last first, then the marks in order.
        snapshots.seek(sought, frames);
        EXPECT_EQ(wholeBattleText(sought), played.back());
        EXPECT_TRUE(snapshots.complete());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            snapshots.seek(sought, marks[i]);
            EXPECT_EQ(wholeBattleText(sought), played[i]) << marks[i];
        }
        snapshots.seek(sought, frames + 1000);
        EXPECT_EQ(wholeBattleText(sought), played.back());
        EXPECT_EQ(battleEndOf(sought), *recording.end);
    }
}

// Every battle of the recordings every build plays again, whatever its mode,
// format and start, seeks to where playing it lands: a copy of the battle is
// the battle in every field the rules read, its own and its island's.
TEST(ReplaySnapshotsTest, EveryRecordingOfTheCorpusSeeksToWherePlayingItLands) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("tests/data/recordings"))
        if (entry.path().extension() == ".rec")
            names.push_back(std::filesystem::relative(entry.path(), "tests/data/recordings").generic_string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 20u);
    constexpr std::size_t spacing = 101;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recording recording = corpusRecording(name);
        const std::size_t frames = recording.frames.size();
        std::vector<std::size_t> marks = {0, spacing + 1, frames / 2 + 3, frames - 1, frames};
        std::sort(marks.begin(), marks.end());
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        const std::vector<std::string> played = playedStates(recording, marks);
        ReplaySnapshots snapshots(recording, spacing);
        Battle sought;
        for (std::size_t i = marks.size(); i-- > 0;) {
            snapshots.seek(sought, marks[i]);
            EXPECT_EQ(wholeBattleText(sought), played[i]) << marks[i];
        }
    }
}

// Copies 1200 frames apart, and further apart only for a recording so long
// that more than 1000 would be kept: a recording at the reader's limit keeps no more.
TEST(ReplaySnapshotsTest, TheCopiesStayWithinTheirNumberForTheLongestRecording) {
    EXPECT_EQ(ReplaySnapshots::spacingFor(0), ReplaySnapshots::defaultSpacing);
    EXPECT_EQ(ReplaySnapshots::spacingFor(144000), ReplaySnapshots::defaultSpacing);
    const std::size_t longest = ReplaySnapshots::defaultSpacing * ReplaySnapshots::mostCopies;
    EXPECT_EQ(ReplaySnapshots::spacingFor(longest), ReplaySnapshots::defaultSpacing);
    EXPECT_EQ(ReplaySnapshots::spacingFor(longest + 1), ReplaySnapshots::defaultSpacing + 1);
    const std::size_t spacing = ReplaySnapshots::spacingFor(recordingFrameLimit);
    EXPECT_LE(recordingFrameLimit / spacing + 1, ReplaySnapshots::mostCopies + 1);
    Recording recording;
    recording.frames.assign(3 * ReplaySnapshots::defaultSpacing, RecordedFrame{{}, 1.0 / 240});
    ReplaySnapshots snapshots(recording);
    EXPECT_EQ(snapshots.spacing(), ReplaySnapshots::defaultSpacing);
    EXPECT_TRUE(snapshots.takeAhead(recording.frames.size()));
    EXPECT_EQ(snapshots.copies(), 4u);
}

// The recording's clock adds up its frames' times; a time finds the first frame
// starting at or after it, and a hair's rounding does not move it a frame.
TEST(ReplaySnapshotsTest, TheClockFindsTheFrameStartingAtATime) {
    Recording recording;
    recording.frames = {RecordedFrame{{}, 0.5}, RecordedFrame{{}, 0.25}, RecordedFrame{{}, 0.25}, RecordedFrame{{}, 1}};
    const std::vector<double> clock = recordingClock(recording);
    EXPECT_EQ(clock, (std::vector<double>{0, 0.5, 0.75, 1, 2}));
    struct Case {
        double seconds;
        std::size_t frame;
    };
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{0.1, 1}, Case{0.5, 1}, Case{0.5 - 1e-12, 1}, Case{0.5 + 1e-12, 1},
                         Case{0.6, 2}, Case{1.5, 4}, Case{2, 4}, Case{99, 4}})
        EXPECT_EQ(frameAtSeconds(clock, c.seconds), c.frame) << c.seconds;

    // 600 frames of 1/60 s end on 10 s, whatever the sum's last bit.
    recording.frames.assign(600, RecordedFrame{{}, 1.0 / 60});
    EXPECT_EQ(frameAtSeconds(recordingClock(recording), 10), 600u);
    EXPECT_EQ(frameAtSeconds(recordingClock(recording), 5), 300u);
    EXPECT_EQ(frameAtSeconds(recordingClock(Recording{}), 3), 0u);
}
