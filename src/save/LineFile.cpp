/*
 * Writes and checks the frame shared by the game's line-based files: a first line with a word and
 * a format number, a size cap, and lines ended by "\n". readLineFile runs the checks in turn and
 * stops at the first that fails, with the reason in error. The lines it hands back are views into
 * the caller's text, so that text must outlive them.
 */
#include "save/LineFile.h"

#include "save/SavedGame.h"
#include "sim/WholeNumber.h"

std::string formatLineText(const LineFileKind& file) {
    return std::string(file.formatKey) + ' ' + std::to_string(file.newestFormat) + '\n';
}

bool splitLines(std::string_view text, std::vector<std::string_view>& lines) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return true;
}

FormatLineRead readFormatLine(std::string_view line, std::string_view name, int newest, std::string_view kind) {
    const std::string damaged = "damaged " + std::string(kind) + " file";
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields[0] != name) return {"not a Shorewatch " + std::string(kind) + " file"};
    const bool digits = fields.size() == 2 && !fields[1].empty() &&
                        fields[1].find_first_not_of("0123456789") == std::string_view::npos;
    // Checked before parseCount, so that a number it then refuses can be told as too high rather
    // than malformed: "01" and "1x" are damage, while "0" passes here and is refused below.
    if (!digits || (fields[1].size() > 1 && fields[1][0] == '0')) return {damaged + " (line 1)"};
    const std::optional<long long> format = parseCount(fields[1], newest);
    if (!format) {
        // The player's one line stays short whatever the file holds.
        const std::string shown = fields[1].size() > 20 ? "" : " (format " + std::string(fields[1]) + ")";
        return {"made by a newer version of Shorewatch" + shown, true};
    }
    if (*format < 1) return {damaged + " (format 0 was never written)"};
    return {};
}

LineFileRead readLineFile(std::string_view text, const LineFileKind& file) {
    LineFileRead read;
    const FormatLineRead format =
        readFormatLine(text.substr(0, text.find('\n')), file.formatKey, file.newestFormat, file.kind);
    if (!format.error.empty()) {
        read.error = format.error;
        read.newer = format.newer;
        return read;
    }
    if (text.size() > file.byteLimit) {
        read.error = damagedBecause(file, "too long");
        return read;
    }
    if (!splitLines(text, read.lines)) read.error = damagedAtLine(file, read.lines.size() + 1);
    return read;
}

std::string damagedAtLine(const LineFileKind& file, std::size_t lineNumber) {
    return damagedBecause(file, "line " + std::to_string(lineNumber));
}

std::string damagedBecause(const LineFileKind& file, std::string_view why) {
    return "damaged " + std::string(file.kind) + " file (" + std::string(why) + ")";
}
