#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sim/Random.h"

// A Classic island named by a short code the players can pass on: the edition
// of the rules it is played by, the seed its island grows from, the difficulty
// and the element. Read aloud or typed from a screen, so its letters are ones
// no player mistakes for another: no 0 or O, no 1, I or L.
struct IslandCode {
    int rules = 1;
    unsigned seed = 0;
    int difficulty = 0;
    // -1 for none, 0 to 3.
    int element = -1;

    bool operator==(const IslandCode& other) const {
        return rules == other.rules && seed == other.seed && difficulty == other.difficulty &&
               element == other.element;
    }
    bool operator!=(const IslandCode& other) const { return !(*this == other); }
};

// The rules a code names: the shared games of this game. A code of another
// edition is refused rather than played by rules it was not made for.
inline constexpr int islandCodeRules = 1;
// The letters of a code, in the order of their values: 31 of them, a prime, so
// that the check letter catches every changed letter and every two
// neighbours swapped.
inline constexpr std::string_view islandCodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Nine letters of the island, then the check letter.
inline constexpr int islandCodeLength = 10;
// How many difficulties and elements (with "none") a code can name.
inline constexpr int islandCodeDifficulties = 3;
inline constexpr int islandCodeElements = 5;

// The code's ten letters.
std::string islandCodeText(const IslandCode& code);
// The code a text names: its letters in either case, spaces and dashes
// between them ignored; nothing for a text of other letters, of the wrong
// length, whose check letter does not match, or of other rules.
std::optional<IslandCode> readIslandCode(std::string_view text);
// Whether the letter is one of a code's, in either case.
bool isIslandCodeLetter(char letter);

// The rules of a shared game (a game started from a code, and the daily
// island): the monsters' arrivals drawn from a generator of their own, the
// island's turns of a fixed length.
inline constexpr double sharedStepSeconds = 1.0 / 240;

// What a shared game keeps beyond a Classic one.
struct SharedGame {
    // The arrivals' draws, seeded from the code: every player of the code meets the same monsters.
    Random spawns;
    // The frame time not yet played: less than a step.
    double carry = 0;
    // Monsters come ashore so far: what the arrivals' pace and health grow with.
    int monstersCome = 0;
    // The daily island's day, as yyyymmdd in UTC; 0 for a game that is not the daily island.
    int day = 0;
    // A daily island played again the same day: it counts for nothing.
    bool practice = false;

    bool operator==(const SharedGame& other) const {
        return spawns == other.spawns && carry == other.carry && monstersCome == other.monstersCome &&
               day == other.day && practice == other.practice;
    }
};

// A shared game of the code as it starts: its arrivals' generator seeded from the whole code.
SharedGame sharedGameOf(const IslandCode& code);

// The date, as yyyymmdd, of a count of days since 1970-01-01 (the proleptic
// Gregorian calendar; before 1970 too).
long long civilDayOf(long long daysSince1970);
// The day, as yyyymmdd in UTC, of a moment in seconds since 1970 (the same
// moment is the same day everywhere); 0 before 1970.
int utcDayOf(long long secondsSince1970);
// The day before a day (yyyymmdd); 0 for none.
int dayBefore(int day);
// The daily island of a day: a Normal island of its own seed and one of the four elements, the same for every player.
IslandCode dailyIslandCode(int day);

// How many whole steps a carry of frame time holds. A step short by a rounding
// of the additions (thirty frames of 1/30 s) counts as whole, so that every
// frame rate plays the same steps.
int sharedStepsIn(double carry);
