#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/Records.h"

// What the files of the game that strict readers read (progress.cfg,
// controls.cfg) have in common: "\n"-ended lines, the first of which names the
// file and its format, "shorewatch-progress 1"; a size cap; and a file that
// cannot be read kept aside, never overwritten, and told to the player once.

// One kind of such file.
struct LineFileKind {
    std::string_view formatKey;  // the first line's word, "shorewatch-progress"
    std::string_view kind;       // "progress", as the player's messages name it: "damaged progress file"
    int newestFormat;            // the newest format this game writes; every older one keeps being read
    std::size_t byteLimit;       // more than the reader accepts
};

// The first line the writer writes, "shorewatch-progress 1\n".
std::string formatLineText(const LineFileKind& file);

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

// What reading a file's frame gave: all its lines, the format line first, or
// why the file is refused (then error is one line for the player).
struct LineFileRead {
    std::vector<std::string_view> lines;
    std::string error;
    bool newer = false;
};

// The frame of every such file: the format line first, so that a newer file is
// told apart from a damaged one, then the size cap, then "\n"-ended lines.
LineFileRead readLineFile(std::string_view text, const LineFileKind& file);

// "damaged progress file (line 3)", and "damaged progress file (why)".
std::string damagedAtLine(const LineFileKind& file, std::size_t lineNumber);
std::string damagedBecause(const LineFileKind& file, std::string_view why);

// Reads the file of that kind at path into `value` through `read` (the text and
// the value to fill; it says why it refuses the text, empty when it takes it).
// The value as read, or `value` as given when there is no file or when the file
// was moved aside (see readOrKeepAside: keptAside then says where and why);
// nothing when the file cannot be read and is still in place.
template <typename Value, typename Read>
std::optional<Value> readLineFileOrKeepAside(const std::string& path, const LineFileKind& file,
                                             KeptAside& keptAside, Value value, Read read) {
    Value taken = value;
    const bool usable = readOrKeepAside(path, file.byteLimit + 1, keptAside, [&](const std::string& text) {
        Value got = value;
        std::string why = read(text, got);
        if (why.empty()) taken = got;
        return why;
    });
    if (!usable) return std::nullopt;
    return taken;
}
