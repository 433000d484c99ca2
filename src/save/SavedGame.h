#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/WholeNumber.h"
#include "sim/Expedition.h"
#include "sim/IslandCode.h"
#include "sim/TargetingRule.h"
#include "world/TileKind.h"

// One entity line of a saved game: "e:x y type spriteName health xOffset yOffset".
struct SavedEntity {
    int x = 0;
    int y = 0;
    std::string type;
    std::string spriteName;
    int health = 0;
    int xOffset = 0;
    int yOffset = 0;
    // A turret's level, from the "levels:" line; 1 when the line does not name it.
    int level = 1;
    // A turret's targeting rule, from the "targeting:" line; Nearest when the line does not name it.
    TargetingRule targeting = TargetingRule::Nearest;
    // A turret's level-IV path, from the "paths:" line; 0 when the line does not name it.
    int path = 0;
};

// The content of save.cfg, read and checked completely before anything in the
// running game changes.
//
// What the reader accepts (anything else refuses the whole file):
// - Lines end with "\n"; one '\r' before it is dropped, so a file that went
//   through a Windows editor still loads.
// - Empty lines, lines starting with '#' and lines that start with none of the
//   keys below are skipped.
// - "map:" is followed by exactly 576 digits '0' to '6', the tile kinds of
//   map[x][y] in the order x, then y.
// - "e:" is followed by exactly seven fields separated by single spaces: x and
//   y (0..23), the type (wasp, slime, turret, mine, base or tree), the sprite
//   name (may be empty), health, xOffset and yOffset. A turret's sprite name
//   decides its shot and its aura, so it must be one of the four turret kinds.
// - "time:", "hearts:", "crystals:", "monsterskilled:" and "difficulty:" are
//   followed by one whole number.
// - A whole number is an optional '+' or '-' and one or more decimal digits,
//   nothing before or after, within the range of int, and no larger than one
//   billion either way: the game adds rewards, damage and kill bonuses to these
//   values, and a number near the end of int's range would overflow in play.
// - "hearts:" is at most mostHearts: a game starts with five hearts and never
//   gains one, and the HUD draws one picture per heart, so a larger count is
//   a damaged or edited file. Zero and below stay allowed (a game saved as its
//   last heart went ends on the score screen as soon as it is loaded).
// - "element:" is followed by the game's element, 0 to 3 (Water, Fire, Ground,
//   Air). It may be missing: a game saved before elements existed, or without
//   one, fights without element.
// - An expedition's battle adds five lines, all or none of them: "island:"
//   (1 to 10), "wave:" (the waves called, 0 to the island's waves), "tocome:"
//   (the monsters of the wave under way still to come, 0 to its count, 0
//   before the first wave), "wavetimer:" and "elapsed:" (whole milliseconds,
//   0 to savedNumberLimit). A game that does not know them skips them and
//   plays the island as a Classic game. With them may come "scripts:", the
//   edition of the islands' scripts the battle plays (1 to currentScripts of
//   sim/Expedition.h); without it the battle plays the first edition, as every
//   battle saved before there were editions did.
// - "levels:" names the upgraded turrets of an expedition's battle (on the current scripts, from its
//   second island on): x, y and the level (2 or 3) of each, all separated by
//   single spaces, each tile once and holding a turret; turrets it does not
//   name are at level 1. The game writes it after the entities, and only when
//   a turret is upgraded; a game that does not know it skips it and loads the
//   turrets at level 1. A file without the expedition's lines, or of the first
//   island, has no such line.
// - "targeting:" names the turrets of such a battle that shoot by another rule
//   than Nearest: x, y and the rule's stable name (first, strongest or
//   weakest; nearest is allowed too) of each, all separated by single spaces,
//   each tile once and holding a turret. The game writes it after "levels:",
//   and only when a turret has another rule; a game that does not know it
//   skips it, and its turrets shoot the nearest monster.
// - "paths:" names the turrets of the "levels:" line at level 3 that took a
//   level-IV path: x, y and the path (1 or 2) of each, separated by single
//   spaces, each tile once. The game writes it after the "levels:" line, and
//   only when a turret is on a path; a game that does not know it skips it and
//   loads those turrets at level 3.
// - "challenge:" names the challenge of an expedition's battle and whether it
//   kept going after its last wave, as sim/Challenges.h's challengeFields
//   writes them ("heroic", "iron", "keptgoing", "heroic keptgoing" ...). The
//   game writes it after the "levels:" line, and only for a battle that has
//   one or kept going; it needs the expedition's lines on the current scripts,
//   and the waves called and to come are bounded by the script played (the
//   heroic one has a wave more; kept going, the waves called are at least the
//   script's and at most mostKeptGoingWaves). A game that does not know it skips it.
// - "code:" names the island's code (ten letters of sim/IslandCode.h, naming
//   the difficulty and element of the file, never an expedition's battle). A
//   shared game follows it, after single spaces, with its arrivals' generator
//   (31 words from -2147483648 to 2147483647, front and rear 0 to 30, the
//   front three ahead of the rear, a state seeding gives), the monsters come
//   (0 to savedNumberLimit), the frame time carried over in whole microseconds
//   (0 to 4166), the daily island's day (0, or yyyymmdd), practice (0 or 1), and
//   its clock and spawn timer in whole microseconds (0 to savedNumberLimit
//   seconds' worth), which then stand for "time:". A game that does not know the
//   line skips it and plays the island as Classic.
// - The map line and each of the five variables must be present, so a file
//   cut short is refused. A line that comes again overrides the earlier one;
//   a second entity on the same tile replaces the first.
struct SavedGame {
    std::array<std::array<int, islandSize>, islandSize> map{};
    std::array<std::array<std::optional<SavedEntity>, islandSize>, islandSize> entities;
    int time = 0;
    int hearts = 0;
    int crystals = 0;
    int monstersKilled = 0;
    int difficulty = 0;
    int element = -1;  // noElement of sim/Elements.h
    // An expedition's battle: where its island's script stood; times in whole milliseconds.
    std::optional<ExpeditionBattle> expedition;
    // The "code:" line: the island's code, and a shared game's draws and exact clocks.
    std::optional<IslandCode> code;
    std::optional<SharedGame> shared;
    long long sharedTimeMicroseconds = 0;
    long long sharedSpawnTimerMicroseconds = 0;

    // Fills this record from the text of a saved game; false when the text is
    // malformed (see above), and then the record must not be used.
    bool parse(std::string_view text);

private:
    // The "code:" line's fields; false when they are malformed.
    bool parseCode(std::string_view text);
};

// The most hearts a saved game may hold: as many as a game starts with.
constexpr int mostHearts = 5;
// The largest magnitude a number in a saved game may have.
constexpr int savedNumberLimit = 1000000000;
// A number of a saved game: a whole number within +-savedNumberLimit.
std::optional<int> parseSavedNumber(std::string_view text);
// The fields of a line, split at every single space: two spaces in a row make an empty field.
std::vector<std::string_view> splitFields(std::string_view text);
// A whole number as the saved game writes it: optional sign, digits, nothing else.
std::optional<int> parseWholeNumber(std::string_view text);

// An expedition battle from save.cfg's five lines (1-based island, times in
// milliseconds) and the edition of the scripts, or nothing when they do not fit
// the island's script in that edition.
std::optional<ExpeditionBattle> expeditionBattleOf(int island, int wave, int toCome, int waveTimerMs, int elapsedMs,
                                                  int scripts, Challenge challenge = Challenge::None,
                                                  bool keptGoing = false);

// True for the sprite name of one of the four turret kinds.
bool isTurretSprite(std::string_view spriteName);
