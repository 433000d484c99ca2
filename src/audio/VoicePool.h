#pragma once

#include <vector>

// The state of one of the voices that effects are played on.
struct VoiceState {
    bool busy = false;
    int priority = 0;       // of the effect it plays
    long startOrder = 0;    // larger started later
};

// The voice a new effect of the given priority should use: a free one if
// there is one, otherwise the oldest of the lowest priority not above its own;
// -1 when every voice plays something more important.
int chooseVoice(const std::vector<VoiceState>& voices, int priority);
