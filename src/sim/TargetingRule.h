#pragma once

#include <cstdint>

// Whom a turret shoots among the monsters within its reach. Nearest is the
// rule every turret had before there were rules, and every turret's until the
// player picks another; Classic's turrets never have another. Between two
// monsters the rule holds equal, the nearer one as Nearest finds it is shot.
enum class TargetingRule : std::uint8_t {
    Nearest = 0,    // the nearest, by the smallest square around the turret, then the distance
    First = 1,      // the fewest steps of its route left to the altar
    Strongest = 2,  // the most health
    Weakest = 3,    // the least health
};
