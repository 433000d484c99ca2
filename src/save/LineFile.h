#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the files of the game that strict readers read (progress.cfg,
// controls.cfg) have in common: "\n"-ended lines, the first of which names the
// file and its format, "shorewatch-progress 1".

// The text's lines without their "\n"; false when the last one has none.
bool splitLines(std::string_view text, std::vector<std::string_view>& lines);

// What the first line said: nothing wrong (error empty), or one line for the
// player, and whether the file is of a newer game.
struct FormatLineRead {
    std::string error;
    bool newer = false;
};

// Reads the first line, "<name> <format>", of a file of the kind whose word is
// `kind` ("progress"): refused unless it names the file and a format from 1 to
// `newest` in plain digits. A number above it, or too long for any format, is a
// file of a newer game: "made by a newer version of Shorewatch (format 2)".
FormatLineRead readFormatLine(std::string_view line, std::string_view name, int newest, std::string_view kind);
