#pragma once

#include <string>

// Replaces the file at path with text so that the file is either the old one or
// the complete new one, even if the game or the machine stops halfway: the text
// goes to a temporary file in the same folder, is flushed to the disk and is
// then renamed over path. False when a step failed; the temporary file is then
// removed and any earlier file at path is left as it was. Each system has its
// own way of flushing and renaming: src/core/posix and src/core/windows.
bool writeFileAtomically(const std::string& path, const std::string& text);
