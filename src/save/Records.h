#pragma once

#include <optional>
#include <string>

#include "save/ScoreTable.h"

// A free name beside path for an unreadable file kept aside: path.unreadable,
// or .1, .2 ... when that is taken; nothing when all of them are.
std::optional<std::string> asideName(const std::string& path);

// The file name of a record's recording in the replays folder, made of its
// difficulty, date and score: "1-2026-12-16T05-56-23Z-1234.rec" (no ':', which
// some systems refuse in a name). scores.cfg needs no new field for it.
std::string recordingFileName(int difficulty, const GameRecord& record);

// The table of best games and its file, scores.cfg, kept in the game's folder
// beside save.cfg.
struct Records {
    // Reads the file into the table. A missing file is an empty table. A file
    // that cannot be read is never overwritten: it is renamed aside (to
    // scores.cfg.unreadable, or .1, .2 ... when that exists), keptAsideAs says
    // where, and a new table begins. False only when such a file could not be
    // moved aside either; then the table must not be written.
    bool load();
    // Enters a finished game: reads the file again, so that another copy of
    // the game that wrote it meanwhile loses nothing, adds the game and writes
    // the table atomically. lastPlace says where the game landed, if anywhere.
    void enter(int difficulty, const GameRecord& record);
    // Where a record's recording is kept: in replaysFolder, under recordingFileName.
    // Empty when no recordings are kept.
    std::string recordingPath(int difficulty, const GameRecord& record) const;

    std::string path = "scores.cfg";
    // Where the records' recordings are kept; a record that drops off the table
    // takes its recording with it. Empty: no recordings.
    std::string replaysFolder;
    ScoreTable table;
    // Where the last unreadable file went; the records screen tells the player once.
    std::optional<std::string> keptAsideAs;
    // Where the last finished game landed, for the score screen.
    std::optional<RecordPlace> lastPlace;
};
