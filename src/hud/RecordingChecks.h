#pragma once

// The records screen's checks of the records' recordings: whether each one,
// played again, comes to the score its record claims. Hud's functions for them
// are in hud/RecordingChecks.cpp.

#include <string>
#include <utility>

#include "save/Verification.h"
#include "save/Recording.h"

// The recording the records screen is playing again (Hud::recordingUnderCheck),
// and the score its record claims.
struct RecordingUnderCheck {
    RecordingUnderCheck(std::string fileName_, long long score_, Recording recording)
        : fileName(std::move(fileName_)), score(score_), verification(std::move(recording)) {}

    std::string fileName;
    long long score;
    Verification verification;
};
