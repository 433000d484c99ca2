#pragma once

#include <sstream>
#include <string>

#include "hud/RecordsScreen.h"  // ordinal

// How the words shown to the player write an element row's numbers (sim/Elements.h),
// for tests that check the turret panel's line and the how-to page against the row
// (ordinals come from the game's own `ordinal`).

// Seconds as a person writes them: 1, 3, 0.75.
inline std::string secondsInWords(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}
