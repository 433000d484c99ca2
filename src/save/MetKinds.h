#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "save/Records.h"

// The kinds the player has met in a battle, which the almanac shows (the rest
// stay silhouettes), as almanac.cfg keeps them: each by its stable name, the
// name its row gives it in the rules (a turret's sprite name, the mine's type,
// a monster's type). A kind is met once one of it stands on the island of a
// battle the player plays: a foe come ashore (or left by a dying one), a
// turret or mine built (or in a game loaded).

// The newest format this game writes; every older one keeps being read.
constexpr int metKindsFormat = 1;
// A stable name is 1 to this many lower-case letters, digits and underscores.
constexpr std::size_t longestKindName = 40;
// The most names the file holds: the game knows a few dozen kinds.
constexpr std::size_t mostMetKinds = 200;
// More than the reader accepts; the largest file the writer makes is under
// 200 lines of at most 45 bytes each, under 9 KiB.
constexpr std::size_t metKindsByteLimit = 16384;

// Whether a name may stand in the file: 1 to longestKindName of a-z, 0-9 and '_'.
bool isKindName(std::string_view name);

struct MetKinds {
    // Sorted by their bytes, each once. A name no row of this game has (one a
    // newer game met) is kept as it was read and written again.
    std::set<std::string, std::less<>> names;

    bool met(std::string_view name) const { return names.find(name) != names.end(); }
    // Notes a kind as met; true when it was not met before. A name the file
    // cannot hold (see isKindName), or one past mostMetKinds, is not noted.
    bool meet(std::string_view name);
    // Every kind either has met, up to mostMetKinds.
    void merge(const MetKinds& other);

    bool operator==(const MetKinds& other) const { return names == other.names; }
};

// The text of almanac.cfg, as the writer makes it:
//
//   shorewatch-almanac 1
//   met crab
//   met slime
//   met turret
//   met turret_fire
//
// What the reader accepts (anything else refuses the whole file), which is
// exactly what the writer can produce:
// - Every line ends with "\n" (no '\r', no empty line, no comment); fields are
//   separated by single spaces. At most metKindsByteLimit bytes.
// - First "shorewatch-almanac" and the format number, plain digits. A number
//   above metKindsFormat is a file of a newer game (MetKindsRead::newer).
// - Then one "met" line per kind met, its name by isKindName, the names in
//   increasing byte order and none twice, at most mostMetKinds of them.
//   Nothing else follows; a file of the first line alone is a player who has
//   met nothing yet.
std::string metKindsText(const MetKinds& met);

// What reading almanac.cfg gave: the kinds met, or why there are none.
struct MetKindsRead {
    std::optional<MetKinds> met;
    // Empty on success; otherwise one line for the player, e.g.
    // "damaged almanac file (line 3)".
    std::string error;
    bool newer = false;
};

// The strict reader: refuses anything the writer never produces.
MetKindsRead readMetKinds(std::string_view text);

// The kinds met and their file, almanac.cfg, in the player's folder beside
// progress.cfg.
struct MetKindsFile {
    // Reads the file into met. A missing file: nothing met yet. A file that
    // cannot be read (refused, from a newer game, unreadable, a folder) is
    // never overwritten: it is renamed aside (to almanac.cfg.unreadable, or .1,
    // .2 ... when that exists), keptAside says where and why, and nothing is
    // met. False only when such a file could not be moved aside either; then
    // the kinds met must not be written.
    bool load();
    // Writes the kinds met: reads the file again and takes every kind of both,
    // so that another copy of the game that wrote it meanwhile loses nothing,
    // then writes it atomically. A file that cannot be read is moved aside
    // first, as load does. False when nothing was written: an unreadable file
    // could not be moved aside, or the write failed (the file is then as it was).
    bool save();

    std::string path = "almanac.cfg";
    MetKinds met;
    // Where the last unreadable file went, and why it was refused, for the
    // almanac to tell the player once.
    KeptAside keptAside;
};
