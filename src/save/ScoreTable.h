#pragma once

#include "sim/Elements.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ten best games of each difficulty, as scores.cfg keeps them.

constexpr int recordDifficulties = 3;  // Easy, Normal, Hard
constexpr int recordsPerDifficulty = 10;
// The elements a record may name: none, or one of the new-game screen's four.
constexpr int lastElement = 3;

// One finished game.
struct GameRecord {
    long long score = 0;
    int kills = 0;
    int crystals = 0;  // crystals earned, as the score screen counts them
    int element = noElement;
    int seconds = 0;   // the game clock when the game ended
    std::string date;  // when it ended, in UTC: "2026-12-16T05:56:23Z"
    std::string code = "";  // its island's code (sim/IslandCode.h); empty for a game of before codes

    bool operator==(const GameRecord& other) const;
};

// Where a game landed: its difficulty and its place, 1 to 10.
struct RecordPlace {
    int difficulty = 0;
    int place = 0;
};

// The text of scores.cfg, as the writer makes it:
//
//   # Shorewatch records: the ten best games of each difficulty, best first.
//   # record:difficulty score kills crystals element seconds date [code]
//   record:1 1234 56 410 -1 245 2026-12-16T05:56:23Z 7BG258MZJG
//
// What the reader accepts (anything else refuses the whole file), which is
// exactly what the writer can produce:
// - At most 64 KiB; every line ends with "\n" (no '\r', no line cut short).
//   An empty text is an empty table: a player may empty the file to start anew.
// - Lines starting with '#' are comments. Every other line is "record:" and
//   seven fields separated by single spaces: the difficulty (0 to 2), the score
//   (0 to the score of a Hard game with a billion kills and crystals), kills,
//   crystals and seconds (0 to one billion, as in a saved game), the element
//   (-1 for none, 0 to 3) and the date as YYYY-MM-DDTHH:MM:SSZ; then, for a
//   game whose island has a code, an eighth: its ten letters (sim/IslandCode.h).
// - Numbers are plain decimal digits, without sign or leading zeros.
// - The records of Easy come first, then Normal, then Hard; each difficulty has
//   at most ten, best first (a score never above the one before it).
// The score is kept as it was given and not computed again from the counts,
// so that a table stays readable if the scoring ever changes.
struct ScoreTable {
    std::array<std::vector<GameRecord>, recordDifficulties> games;

    // Fills the table from a text; false when the text is malformed (see
    // above), and then the table is left as it was.
    bool parse(std::string_view text);
    std::string text() const;

    // Enters a finished game into its difficulty's list and says where it
    // landed; nothing when it did not make the ten (or cannot be recorded).
    // The games already in the list keep their order: a game that ties one
    // of them goes below it, and the eleventh drops off.
    std::optional<int> add(int difficulty, const GameRecord& record);

    // The record entered last, judged by its date: the one the records screen
    // marks. The first in table order wins a tie.
    std::optional<RecordPlace> newest() const;
};

// The largest score a record may have.
long long largestRecordScore();
// Whether the writer may put this game into the table: values the reader accepts.
bool isRecordable(int difficulty, const GameRecord& record);
// A record's date for a moment in seconds since 1970, in UTC.
std::string recordDate(long long secondsSince1970);
