#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/AtomicFile.h"
#include "sim/Command.h"
#include "sim/Expedition.h"
#include "sim/IslandCode.h"
#include "sim/Random.h"
#include "sim/TargetingRule.h"
#include "world/TileKind.h"

// A recorded battle: the whole state at its first frame, then each frame's time
// and the player's commands in it, and, once the battle has ended, what it
// came to. Simulating the frames again from the start gives the same battle.

// The format this game writes, for every battle; every older one keeps being
// read and replayed. Format 1 held Classic battles, format 2 an expedition's on
// the islands' first scripts and format 3 on the current ones, with the
// turrets' levels and the upgrade command (sim/Expedition.h); their commands
// named the bars' buttons. Format 4 names what each command does: the kind
// built and the tile it is built, sold or upgraded on. Format 5 is format 4
// with optional lines between the levels and the generator, each written only
// when it holds something (the turrets' targeting rules, their level-IV paths,
// the challenge played, the island's code with a shared game's draws, a
// practice battle, below) and the commands SetTargeting, ChoosePath and KeepGoing.
constexpr int recordingFormat = 5;
constexpr int classicRecordingFormat = 1;
constexpr int firstScriptsRecordingFormat = 2;
constexpr int namedCommandsRecordingFormat = 4;
constexpr int challengeRecordingFormat = 5;
constexpr int targetingRecordingFormat = 5;
constexpr int choicesRecordingFormat = 5;
constexpr int codesRecordingFormat = 5;
// The first format that can say a battle was practice.
constexpr int practiceRecordingFormat = 5;

// The file of a recording: a text part that holds the start, then the frames
// packed as bytes, then the end.
//
//   shorewatch-recording 1
//   version 1.0
//   map 0000001122...          576 digits 0 to 6: map[x][y], x, then y
//   entity 3 4 turret turret_ice 7 8 10 10 0000000000000000
//   time c000000000000000p-63
//   spawntimer 3ff8000000000000
//   speed 1
//   hearts 5
//   crystals 1000
//   crystalsearned 0
//   monsterskilled 0
//   difficulty 0
//   element -1
//   paused 0
//   pathsinitialized 0
//   selectedtile -1 -1
//   buildmenuopen 0
//   expedition 0 2 5 4014000000000000 4051800000000000     format 2 and 3; format 4: an expedition's
//                                                           battle only, followed by its scripts (1 or 2)
//   levels 3 4 2 9 9 3                                      format 3 and later
//   targeting 3 4 first 9 9 weakest                         format 5, when a turret has another rule
//   paths 9 9 1                                             format 5, only when a turret is on a path
//   challenge heroic keptgoing                              format 5, only when it holds something
//   shared 7KQ2M9XARV w0 ... w30 front rear 12 3f60... 20270103 0   format 5, a battle with a code
//   practice                                                format 5, only for a practice battle
//   generator w0 w1 ... w30 front rear
//   frames
//   <frame stream>
//
// The text part, line by line, each ending with "\n" and in this order:
// - The format number: plain digits. A number above recordingFormat is a file
//   of a newer game (RecordingRead::newer); 0 was never written.
// - The game's version: 1 to 64 characters from '!' to '~'.
// - The map: 576 digits, as in save.cfg's "map:" line.
// - One line per entity, in grid order (x, then y), one per tile: x and y (0
//   to 23), type (wasp, slime, turret, mine, base or tree), sprite name (any
//   bytes but a space and a newline, may be empty; a turret's is one of the
//   four turret kinds), xOffset, yOffset, health and fullHealth (each within
//   +-savedNumberLimit) and timeToNextMove.
// - The counters as save.cfg bounds them: within +-savedNumberLimit, hearts
//   at most mostHearts; element -1 to 3, speed 1 to 3, the switches 0 or 1,
//   the selected tile within +-recordedTileLimit.
// - Format 2 and later, an expedition's battle: its island (0 to 9), the waves
//   called (0 to the island's waves), the monsters of the wave under way still
//   to come (0 to its count; 0 before the first wave), the wave timer and the
//   island's elapsed time, each a double. A Classic battle has no such line:
//   it was written in format 1. Format 2 plays the islands' first scripts,
//   format 3 the ones with upgrades (upgradeScripts); the bounds are those of the scripts played.
//   Format 4 writes the line for an expedition's battle only, with the
//   scripts played (1 the first, 2 the current) as a sixth field.
// - Format 3 and later: the turrets' levels, "levels" alone when every turret
//   is at level 1, else followed by x, y and the level (2 or 3) of each
//   upgraded turret, in grid order, each an entity line's turret, on an
//   island from the second on (index 1 and up), upgrades being the current
//   scripts'.
// - Format 5 and later, only when a turret shoots by another rule than
//   Nearest: "targeting" followed by x, y and the rule's stable name (first,
//   strongest or weakest; sim/Targeting.h) of each such turret, in grid order,
//   each an entity line's turret, on an island where turrets take rules (the
//   same as take upgrades). Without the line every turret shoots the nearest.
//   Later optional lines of format 5 come after it.
// - Format 5 and later, only when a turret is on a level-IV path: "paths"
//   followed by x, y and the path (1 or 2) of each such turret, in grid
//   order, each a turret of the levels line at level 3. Other optional lines
//   of format 5 come after it, before the generator.
// - Format 5 and later, an expedition's battle with a challenge or that kept
//   going after its last wave: "challenge" and sim/Challenges.h's
//   challengeFields ("heroic", "iron", "keptgoing", "iron keptgoing" ...),
//   on the current scripts only. From format 5 on, the expedition line's waves
//   called and to come are bounded by the script played with the challenge
//   (the heroic one has a wave more; kept going, the waves called are at least
//   the script's and at most mostKeptGoingWaves).
// - Format 5 and later, a battle whose island has a code: "shared" and the
//   code's ten letters, which must name the difficulty and the element above.
//   A shared game follows it with its own draws: the arrivals' generator (31
//   words, front and rear, as the generator line), the monsters come (0 to
//   savedNumberLimit), the frame time carried over (a double, 0 up to a step),
//   the daily island's day (0, or yyyymmdd) and whether it is practice (0 or
//   1). A Classic battle with a code has the code alone.
// - Format 5 and later, optionally: "practice" alone, for a battle taken over
//   from a recording, which never enters the records.
// - The generator: its 31 table words (as int32) and its front and rear
//   indices, 0 to 30, the front separation (3) places ahead of the rear.
// Whole numbers are decimal: an optional '-', no '+', no leading zero, no "-0".
// A double is the 16 lowercase hex digits of its IEEE-754 bits. A long double
// is exact as [-]<16 hex digits>p<exponent>: mantissa times two to the
// exponent, the mantissa's top bit set (or all zero, with exponent 0, for a
// zero). Both must be finite: the game never measures an endless time, and a
// NaN would not even equal itself when read back. A value that is not finite
// is still written (as its bits, or as 0000000000000000p1), and refused.
//
// The frame stream, bytes. A varint is LEB128 (7 bits a byte, low bits first,
// at its shortest); a signed one is zig-zagged first (0, -1, 1, -2 ...).
// Every frame starts with a varint tag:
//   bit 0      the frame has commands
//   bit 1      the frame time is raw: 8 bytes of its IEEE-754 bits follow,
//              little-endian, and the tag's upper bits are 0
//   bits 2...  otherwise the frame time as whole microseconds: the signed
//              difference from the last frame time given in microseconds (0
//              before the first). The time is the game's own measure,
//              static_cast<double>(sf::microseconds(us).asSeconds()), and
//              |us| <= 2^40; where several counts give the time, the
//              nearest to it. Only a time that is no such value is raw.
// With commands there follow: their count (1 or more), then each command's kind
// byte (1 to Command::lastKind; CallNextWave from format 2 on, Upgrade in format
// 3 only, Buy and Sell before format 4, Build, SellTile, UpgradeTile and
// CloseBar from format 4 on, SetTargeting, ChoosePath and KeepGoing from
// format 5 on) and, for SelectTile, OpenBar, Build, SellTile, UpgradeTile,
// SetTargeting and ChoosePath, the tile's x and y as signed varints (within
// +-recordedTileLimit),
// for Build then the kind's stable name as a varint length (1 to 32) and its
// bytes (a-z, 0-9, '_'), for Buy the option as a signed varint (1 to 9), for
// SetTargeting then the rule's number as a signed varint (0 to 3, sim/TargetingRule.h),
// for ChoosePath then the path as a signed varint (1 or 2). The fields a kind does not use are not kept and
// read as Command's defaults. A tile further out than recordedTileLimit, off
// the island either way, is written as the tile at that limit.
//
// The tag 6 (raw with upper bits 1) is the end instead of a frame: the score (a
// signed varint of 64 bits), kills (signed varint, an int), the time (a varint
// of its exponent zig-zagged, shifted left once, with the sign in bit 0, then
// its 8 mantissa bytes little-endian) and hearts (signed varint, an int, at
// most mostHearts). Nothing follows the end.
//
// A file is at most recordingByteLimit bytes with at most recordingFrameLimit
// frames; the writer stops taking frames before either (a file then ends
// without an end, as if cut short) and leaves room for the end. A file cut
// short inside the frame stream or the end reads as the frames it holds in
// whole, with no end; one cut inside its text part is refused.
//
// Beyond that, the writer writes the values it is given; the reader takes them
// back within the bounds above, which hold for every value the game has.
constexpr int recordedTileLimit = 1000;
constexpr std::size_t recordingByteLimit = 64u << 20;
constexpr std::size_t recordingFrameLimit = 10000000;

// An entity on the island at the first frame. Its other fields (route, effects,
// slow) are those of a fresh one: a battle starts from a new or a loaded game.
struct RecordedEntity {
    int x = 0;
    int y = 0;
    std::string type;
    std::string spriteName;
    int xOffset = 0;
    int yOffset = 0;
    int health = 0;
    int fullHealth = 0;
    double timeToNextMove = 0;
    // A turret's level (format 3's "levels" line); 1 for everything else.
    int level = 1;
    // A turret's targeting rule (format 5's "targeting" line); Nearest for everything else.
    TargetingRule targeting = TargetingRule::Nearest;
    // A turret's level-IV path (format 5's "paths" line); 0 for none.
    int path = 0;

    bool operator==(const RecordedEntity& other) const;
};

// The battle's state at its first frame.
struct BattleStart {
    int map[islandSize][islandSize] = {};
    // In grid order: x from 0 to 23, and within it y.
    std::vector<RecordedEntity> entities;
    long double time = 0;
    double spawnTimer = 0;
    int speed = 1;
    int hearts = 5;
    int crystals = 1000;
    int crystalsEarned = 0;
    int monstersKilled = 0;
    int difficulty = 0;
    int element = -1;
    bool paused = false;
    bool pathsInitialized = false;
    int selectedTileX = -1;
    int selectedTileY = -1;
    bool buildMenuOpen = false;
    Mode mode = Mode::Classic;
    // Only for Mode::Expedition.
    ExpeditionBattle expedition;
    // The island's code, when it has one, and a shared game's own draws (format 5).
    std::optional<IslandCode> code;
    std::optional<SharedGame> shared;
    Random generator;
    // A practice battle (taken over from a recording): it never enters the records.
    bool practice = false;

    bool operator==(const BattleStart& other) const;
};

// One frame: the commands the player gave in it, carried out in this order
// before the game advanced by the frame's time.
struct RecordedFrame {
    std::vector<Command> commands;
    double frameTime = 0;

    bool operator==(const RecordedFrame& other) const {
        return commands == other.commands && frameTime == other.frameTime;
    }
};

// What the battle came to, as the game saw it when the score screen took over
// (or the player left it).
struct BattleEnd {
    long long score = 0;
    int kills = 0;
    long double time = 0;
    int hearts = 0;

    bool operator==(const BattleEnd& other) const {
        return score == other.score && kills == other.kills && time == other.time && hearts == other.hearts;
    }
};


struct Recording {
    int format = recordingFormat;
    // The game's version that wrote it, e.g. "1.0".
    std::string gameVersion;
    BattleStart start;
    std::vector<RecordedFrame> frames;
    // Nothing for a journal of a battle that was cut short (the game was killed).
    std::optional<BattleEnd> end;
};

// Whether recordings of a format hold commands of this kind: an expedition's
// came with format 2, its upgrades with format 3; format 4 names what is
// bought, sold and upgraded where earlier formats kept the bars' buttons;
// format 5 adds KeepGoing. A number that names no kind is held by none.
bool formatHoldsCommand(int format, Command::Kind kind);

// The whole file for a recording, byte for byte what the journal writes for a
// battle of the newest format.
std::string recordingBytes(const Recording& recording);

// What reading a recording gave: the recording, or why there is none.
struct RecordingRead {
    std::optional<Recording> recording;
    // Empty on success; otherwise one line for the player, e.g. "made by a newer version (format 2)".
    std::string error;
    // The file's format is newer than this game reads.
    bool newer = false;
};

// The strict reader: refuses anything the writer never produces. A journal cut
// short anywhere (a killed game) reads as the frames it holds in whole, with no end.
RecordingRead readRecording(std::string_view bytes);
// The file at path, read whole; an unreadable file is only reported, never touched.
RecordingRead loadRecording(const std::string& path);

// How far the frame stream has come: recordingBytes and the journal pack
// frames with it, so that both write the same bytes.
struct FramePacking {
    long long previousMicroseconds = 0;  // the last frame time given in microseconds
    std::size_t frames = 0;
    std::size_t bytes = 0;  // of the whole file so far
    bool full = false;      // a limit was reached: no more frames, and no end
};

// Writes a recording while the battle goes: the start at once, the frames as
// they come (to the disk at least once a second of frames), and the end. The
// journal at `journalPath` is a readable recording at every moment; finish
// renames it into place.
class RecordingJournal {
public:
    RecordingJournal() = default;
    ~RecordingJournal();
    RecordingJournal(const RecordingJournal&) = delete;
    RecordingJournal& operator=(const RecordingJournal&) = delete;

    // Starts a journal at path (replacing one left there); false when it cannot be written.
    bool open(const std::string& path, const std::string& gameVersion, const BattleStart& start);
    bool isOpen() const { return file != nullptr; }
    void addFrame(const RecordedFrame& frame);
    // Writes the end (when given), flushes and closes the journal, then renames it
    // to finalPath. False when a step failed; the journal then stays where it is.
    bool finish(const std::optional<BattleEnd>& end, const std::string& finalPath);
    // Closes the journal where it stands, without an end and without renaming it.
    void abandon();

    const std::string& path() const { return journalPath; }
    // Why the last open or finish failed, or why a write of the frames did; None when nothing failed.
    WriteProblem problem() const { return lastProblem; }

private:
    // Writes the packed frames to the file and flushes it; once a write failed, nothing more is written.
    void writePending();

    std::FILE* file = nullptr;
    std::string journalPath;
    std::string pending;  // bytes not yet written
    int framesPending = 0;
    FramePacking packing;
    bool failed = false;  // a write failed: the file holds a cut-short recording
    WriteProblem lastProblem = WriteProblem::None;
};
