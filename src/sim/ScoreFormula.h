#pragma once

#include <string>

// The final score: ten times the difficulty multiplier (0.75, 1 or 1.25) times
// 0.66 per kill plus 0.33 per crystal earned, cut to a whole number. Computed
// in integers as 33 * (difficulty + 3) * (2 * kills + earned) / 40, which is
// exact where a floating-point product would lose a point on whole results.
//
// A saved game edited by hand may hold any difficulty and negative counts; the
// same integer formula applies to them, cut toward zero as a positive total is
// (-6.6 is -6, not -7), and the 128-bit arithmetic cannot overflow for any int inputs.
__extension__ typedef __int128 ScoreValue;

inline ScoreValue totalScore(int difficulty, int kills, int earned) {
    const ScoreValue numerator =
        ScoreValue{33} * (ScoreValue{difficulty} + 3) * (ScoreValue{2} * kills + earned);
    // Integer division cuts toward zero.
    return numerator / 40;
}

// The number in decimal, with a minus sign when negative.
inline std::string scoreToString(ScoreValue value) {
    if (value == 0) return "0";
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        value /= 10;
    }
    return negative ? "-" + digits : digits;
}

// The multiplier as the score screen shows it; empty for a difficulty outside 0 to 2.
inline std::string multiplierLabel(int difficulty) {
    switch (difficulty) {
        case 0: return "0.75x";
        case 1: return "1x";
        case 2: return "1.25x";
        default: return "";
    }
}
