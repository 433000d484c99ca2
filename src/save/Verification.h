#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "save/Recording.h"

class Battle;

// A battle's state at its first frame, as a recording keeps it.
BattleStart battleStartOf(const Battle& battle);
// Puts a battle on its first frame: the island, the counters, the selection
// and the generator as the recording has them, the effects and shots gone, the
// turrets' auras as a loaded game has them.
void enterBattleStart(Battle& battle, const BattleStart& start);
// What a battle has come to so far: its score, kills, clock and hearts.
BattleEnd battleEndOf(const Battle& battle);

// Plays a recording again on a battle alone, with no screen: frame by frame
// the commands and the frame's time, exactly as they came.
class BattleReplay {
public:
    explicit BattleReplay(Recording recording) : recording(std::move(recording)) {}

    // The next frame's commands, then its time; false when the frames are all played.
    bool playFrame(Battle& battle);
    bool finished() const { return next >= recording.frames.size(); }

    Recording recording;
    std::size_t next = 0;

protected:
    // The next frame on what carries out commands and steps frames: a battle,
    // or the game around one (core/Replay).
    template <typename Player>
    bool playNextFrameOn(Player& player) {
        if (finished()) return false;
        const RecordedFrame& frame = recording.frames[next++];
        for (const Command& command : frame.commands) player.apply(command);
        player.step(frame.frameTime);
        return true;
    }
};

// What a recording gives when simulated again, and whether it matches what the file claims.
struct Verdict {
    BattleEnd result;
    // The recording claims an end (it was not cut short) and the replay reaches it.
    bool matches = false;
    std::size_t frames = 0;
};
// Simulates a recording on a battle of its own, with no screen, as many frames
// at a time as asked: a long recording can be checked a little each frame
// while the game on screen goes on.
class Verification {
public:
    explicit Verification(Recording recording);
    ~Verification();
    Verification(const Verification&) = delete;
    Verification& operator=(const Verification&) = delete;

    // Plays at most `frames` more recorded frames; true once they are all played.
    bool playFrames(std::size_t frames);
    bool finished() const { return replay.finished(); }
    // What the frames played so far came to; it matches only once all are played.
    Verdict verdict() const;

private:
    std::unique_ptr<Battle> battle;
    BattleReplay replay;
};

// Simulates the whole recording on a battle of its own.
Verdict verifyRecording(const Recording& recording);

// What `shorewatch --verify FILE` prints, and its status: 0 when the recording
// gives the score it claims, 1 otherwise (or when it cannot be read).
int verifyCommand(const std::string& path, std::string& output);
