#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "save/AtomicFile.h"
#include "save/ScoreTable.h"

// A free name beside path for an unreadable file kept aside: path.unreadable,
// or .1, .2 ... when that is taken; nothing when all of them are.
std::optional<std::string> asideName(const std::string& path);
// Renames the unreadable file (or folder) at path to its asideName: where it
// went, or nothing when it could not be moved.
std::optional<std::string> moveAside(const std::string& path);

// Removes from folder the temporary files writeFileAtomically makes (see
// isTemporaryFileOf) for a file `isOwn` says is the game's: what a game stopped
// in the middle of a write leaves. Nothing else is touched. How many it removed.
int removeWriteLeftovers(const std::string& folder, const std::function<bool(const std::string&)>& isOwn);

// What reading one of the game's own files gave.
enum class FileState { Missing, Read, Unreadable };
// Reads the file at path into text, at most `limit` bytes of it, so that a
// reader that takes less can refuse a longer file without reading all of it.
// Missing only when there is nothing at path; a folder in its place or a failed
// read is Unreadable.
FileState readAtMost(const std::string& path, std::string& text, std::size_t limit);

// One of the game's own files whose unreadable copy is kept aside: where it last
// went, and why it was refused, for the game to tell the player once.
struct KeptAside {
    std::optional<std::string> as;
    std::string why;
};
// Reads the file at path (at most `limit` bytes) and hands its text to `accept`,
// which takes what it can read and says why it refuses the rest (empty: taken).
// True when there is no file, or when it was taken. A file refused, or that
// cannot be read, is moved aside (see moveAside) and noted in keptAside; then
// true too, or false when it could not be moved and is still in place.
template <typename Accept>
bool readOrKeepAside(const std::string& path, std::size_t limit, KeptAside& keptAside, Accept accept) {
    std::string text;
    const FileState state = readAtMost(path, text, limit);
    if (state == FileState::Missing) return true;
    std::string why = "could not be read";
    if (state == FileState::Read) {
        why = accept(text);
        if (why.empty()) return true;
    }
    const std::optional<std::string> aside = moveAside(path);
    if (!aside) return false;
    keptAside = {aside, why};
    return true;
}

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
    // Whether scores.cfg is there: a game was entered, here or by another copy of the game.
    bool fileExists() const;
    // Enters a finished game: reads the file again, so that another copy of
    // the game that wrote it meanwhile loses nothing, adds the game and writes
    // the table atomically. lastPlace says where the game landed once the file
    // holds it; when the game made a place but the file could not be written,
    // lastPlace stays empty and notKept says why. beforeWriting is called just
    // before a table holding the game is written: a record's recording goes into
    // place first, so the table never names a recording that is not there.
    void enter(int difficulty, const GameRecord& record, const std::function<void()>& beforeWriting = {});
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
    // Why the last finished game, which made a place, is not in the file; None when it is.
    WriteProblem notKept = WriteProblem::None;
};
