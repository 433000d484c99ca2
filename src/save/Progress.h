#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "save/Records.h"
#include "save/SavedGame.h"
#include "sim/Challenges.h"
#include "sim/Expedition.h"

// How far the player has come on the expedition, as progress.cfg keeps it: each
// island's best win, how many islands are open, and which of the first island's
// teaching hints have been shown.

// The newest format this game writes; every older one keeps being read. A
// progress with no challenge won and no kept-going wave is written in format 1,
// as before there were challenges, so that an older game still reads it.
constexpr int progressFormat = 2;
constexpr int firstProgressFormat = 1;

// The first island's teaching hints; each is shown once.
enum class Hint { Build, Reach, Mine, Speed, Sell, NextWave };

// Every hint with its name in progress.cfg, in the order of the enum, which is
// also the order of the file's "hint" lines.
struct HintName {
    Hint hint;
    std::string_view name;
};
inline constexpr auto hintNames = std::to_array<HintName>({
    {.hint = Hint::Build, .name = "build"},
    {.hint = Hint::Reach, .name = "reach"},
    {.hint = Hint::Mine, .name = "mine"},
    {.hint = Hint::Speed, .name = "speed"},
    {.hint = Hint::Sell, .name = "sell"},
    {.hint = Hint::NextWave, .name = "nextwave"},
});
constexpr int hintCount = static_cast<int>(hintNames.size());

// A hint's row in hintNames.
constexpr int hintIndex(Hint hint) { return static_cast<int>(hint); }

constexpr bool hintNamesFollowTheEnum() {
    for (int i = 0; i < hintCount; ++i)
        if (hintIndex(hintNames[i].hint) != i) return false;
    return true;
}
static_assert(hintNamesFollowTheEnum(), "hintNames lists every hint once, in the order of the enum");

// An island is won with 1 to this many stars.
constexpr int mostStars = 3;
// The longest win the file holds, in milliseconds: a billion seconds of game
// time, the longest game a saved game or a record holds.
constexpr long long longestWinMilliseconds = 1000LL * savedNumberLimit;
// More than the reader accepts; the largest file the writer makes is under 1000 bytes.
constexpr std::size_t progressByteLimit = 4096;

// One island's best: no stars and no time until it is won. The most stars
// and the shortest time may come from different wins. A won island's
// challenges are open: each is won or not, and "Keep going" has its furthest wave.
struct IslandBest {
    int stars = 0;                          // 0: never won; otherwise 1 to mostStars
    std::optional<long long> milliseconds;  // the shortest win, in whole milliseconds of game time
    bool heroicWon = false;
    bool ironWon = false;
    // The furthest wave reached after "Keep going", the island's own waves
    // counted; 0 before it was ever taken, at most mostKeptGoingWaves.
    int bestWave = 0;

    bool challengeWon(Challenge challenge) const {
        return challenge == Challenge::Heroic ? heroicWon : challenge == Challenge::Iron && ironWon;
    }
    bool operator==(const IslandBest& other) const {
        return stars == other.stars && milliseconds == other.milliseconds && heroicWon == other.heroicWon &&
               ironWon == other.ironWon && bestWave == other.bestWave;
    }
};

struct Progress {
    std::array<IslandBest, expeditionIslandCount> islands{};  // islands[0] is island 1
    int unlockedIslands = 1;                                  // islands 1 to this are open
    std::array<bool, hintCount> hintsSeen{};                  // in hintNames' order

    // Enters a win of an island (counted from 0): keeps the most stars and,
    // apart from them, the shortest time, and opens the next island. False,
    // and nothing changes, for a win the file cannot hold (see isWinRecordable).
    bool recordWin(int island, int stars, long long milliseconds);
    // Enters a win of a won island's challenge (Heroic or Iron). False, and
    // nothing changes, for an island not won or no challenge.
    bool recordChallengeWin(int island, Challenge challenge);
    // Enters the wave a won island that kept going reached, keeping the
    // furthest. False, and nothing changes, for an island not won or a wave
    // out of 1 to mostKeptGoingWaves.
    bool recordBestWave(int island, int wave);
    // Whether an island (counted from 0) may be played. Island 0 always may.
    bool unlocked(int island) const;
    void sawHint(Hint hint);
    bool hintSeen(Hint hint) const;

    // Takes the best of both: the most stars and the shortest time of each
    // island, every challenge either has won and the furthest wave, the more
    // islands open, every hint either has seen.
    void merge(const Progress& other);
    // Whether this is a progress the game can reach, and so one the writer may
    // write: exactly what the reader accepts (see progressText).
    bool isConsistent() const;

    bool operator==(const Progress& other) const {
        return islands == other.islands && unlockedIslands == other.unlockedIslands && hintsSeen == other.hintsSeen;
    }
};

// Whether a win is one the file can hold: an island 0 to expeditionIslandCount - 1,
// 1 to mostStars stars, 0 to longestWinMilliseconds.
bool isWinRecordable(int island, int stars, long long milliseconds);

// The text of progress.cfg, as the writer makes it:
//
//   shorewatch-progress 2
//   unlocked 3
//   island 1 3 412345
//   island 2 1 380250
//   challenge 1 heroic
//   challenge 1 iron
//   challenge 2 iron
//   wave 1 14
//   hint build
//   hint speed
//
// What the reader accepts (anything else refuses the whole file), which is
// exactly what the writer can produce from a consistent Progress:
// - Every line ends with "\n" (no '\r', no line cut short, no empty line, no
//   comment); fields are separated by single spaces. At most progressByteLimit bytes.
// - First "shorewatch-progress" and the format number. A number above
//   progressFormat is a file of a newer game (ProgressRead::newer); 0 was never
//   written. Format 2 is written exactly when the file has a "challenge" or a
//   "wave" line (below), format 1 otherwise: a file of format 1 with such a
//   line, or of format 2 without any, is refused.
// - Then "unlocked" and how many islands are open, 1 to expeditionIslandCount.
// - Then one "island" line per island won, in increasing order: the island
//   (1 to expeditionIslandCount), its most stars (1 to mostStars) and its
//   shortest win in milliseconds (0 to longestWinMilliseconds). A won island
//   opens the next, so every won island but the last has its next one open:
//   "unlocked" is at least the island plus one (at most expeditionIslandCount).
//   Islands never won have no line.
// - Then one "challenge" line per challenge won, by the island (1 to
//   expeditionIslandCount, a won island) and the challenge's name in
//   sim/Challenges.h's challengeNames ("heroic" or "iron"), in increasing order
//   of the island and, within it, heroic before iron.
// - Then one "wave" line per won island that kept going after its last wave,
//   in increasing order: the island and the furthest wave reached (1 to
//   mostKeptGoingWaves).
// - Then one "hint" line per hint seen, by its name in hintNames, in that order.
// Numbers are plain decimal digits, without sign or leading zeros. Nothing
// follows the hints. An empty file is refused too: the writer always writes
// the first two lines.
std::string progressText(const Progress& progress);

// What reading progress.cfg gave: the progress, or why there is none.
struct ProgressRead {
    std::optional<Progress> progress;
    // Empty on success; otherwise one line for the player, e.g.
    // "made by a newer version of Shorewatch (format 2)".
    std::string error;
    // The file's format is newer than this game reads.
    bool newer = false;
};

// The strict reader: refuses anything the writer never produces.
ProgressRead readProgress(std::string_view text);

// The expedition's progress and its file, progress.cfg, kept in the game's
// folder beside scores.cfg.
struct ProgressFile {
    // Reads the file into progress. A missing file is a fresh progress. A file
    // that cannot be read (refused, from a newer game, unreadable, a folder) is
    // never overwritten: it is renamed aside (to progress.cfg.unreadable, or
    // .1, .2 ... when that exists), keptAside says where and why, and a fresh
    // progress begins. False only when such a file could not be
    // moved aside either; then the progress must not be written.
    bool load();
    // Writes the progress: reads the file again and takes the best of it and of
    // progress (see Progress::merge), so that another copy of the game that
    // wrote it meanwhile loses nothing, then writes it atomically. A file that
    // cannot be read is moved aside first, as load does. False when nothing was
    // written: the progress is not consistent, an unreadable file could not be
    // moved aside, or the write failed (the file is then as it was).
    bool save();

    std::string path = "progress.cfg";
    Progress progress;
    // Where the last unreadable file went, and why it was refused, for the
    // game to tell the player once.
    KeptAside keptAside;
};
