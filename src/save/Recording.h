#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Command.h"
#include "sim/Random.h"
#include "world/TileKind.h"

// A recorded battle: the whole state at its first frame, then each frame's time
// and the player's commands in it, and, once the battle has ended, what it
// came to. Simulating the frames again from the start gives the same battle.

// The newest format this game writes; every older one keeps being read.
constexpr int recordingFormat = 1;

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
    Random generator;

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

// The whole file for a recording, byte for byte what the journal writes.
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

private:
    std::FILE* file = nullptr;
    std::string journalPath;
    std::string pending;  // bytes not yet written
    int framesPending = 0;
    double previousFrameTime = 0;  // the packing's state, as the writer and reader share it
};
