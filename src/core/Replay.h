#pragma once

#include <utility>

#include "save/Verification.h"

class Game;

// Plays a recording again on a game, as the player watches it: the start, then
// frame by frame the commands and the frame's time, exactly as they came,
// heard and drawn as in play. On a battle alone (BattleReplay::playFrame) it
// plays what checking a recording plays.
class Replay : public BattleReplay {
public:
    explicit Replay(Recording recording) : BattleReplay(std::move(recording)) {}

    // Puts the game on the recording's first frame, on the battle's screen.
    void begin(Game& game);
    using BattleReplay::playFrame;
    // The next frame's commands, then its time, on the game; false when the frames are all played.
    bool playFrame(Game& game);
};
