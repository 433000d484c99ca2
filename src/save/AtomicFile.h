#pragma once

#include <string>

// Replaces the file at path with text so that the file is either the old one or
// the complete new one, even if the game or the machine stops halfway: the text
// goes to a temporary file in the same folder, is flushed to the disk and is
// then renamed over path. False when a step failed; the temporary file is then
// removed and any earlier file at path is left as it was. Each system has its
// own way of flushing and renaming: src/core/posix and src/core/windows.
bool writeFileAtomically(const std::string& path, const std::string& text);

// Renames the file at from to the name to, replacing any file there, in one
// step where the system allows it. False when it failed; both files are then as
// they were.
bool replaceFile(const std::string& from, const std::string& to);

// Why a write failed, as the player is told: the disk (or the player's share of
// it) is full, the folder or the file may not be written, or anything else.
enum class WriteProblem { None, DiskFull, ReadOnly, Other };
// Every reason a write can fail for.
inline constexpr WriteProblem writeProblems[] = {WriteProblem::DiskFull, WriteProblem::ReadOnly, WriteProblem::Other};
// Why the last writeFileAtomically or replaceFile of this thread failed; None
// when it succeeded.
WriteProblem lastWriteProblem();
// The problem the C library's errno value `error` stands for, after a failed
// fopen, fwrite, fflush, fclose or rename.
WriteProblem writeProblemOf(int error);

// Whether fileName (a name without its folder) is one of the temporary files
// writeFileAtomically makes for the file named target in the same folder: what
// a write leaves when the game is stopped before its rename.
bool isTemporaryFileOf(const std::string& fileName, const std::string& target);
