#pragma once

#include <sstream>
#include <string>

// How the words shown to the player write an element row's numbers (sim/Elements.h),
// for tests that check the turret panel's line and the how-to page against the row.

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st, 22nd.
inline std::string ordinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "st";
        if (last == 2) suffix = "nd";
        if (last == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// Seconds as a person writes them: 1, 3, 0.75.
inline std::string secondsInWords(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}
