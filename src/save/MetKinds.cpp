/*
 * Keeps a set of names in a small text file, one "met" line for each. readMetKinds checks the
 * frame through readLineFile and the rest in readBody, and metKindsText produces text in the same
 * form. Loading replaces the names in memory with those of the file, while saving first merges the
 * file's names into memory and then writes the result.
 */
#include "save/MetKinds.h"

#include <utility>
#include <vector>

#include "save/AtomicFile.h"
#include "save/LineFile.h"
#include "save/SavedGame.h"

namespace {

constexpr LineFileKind metKindsFile{.formatKey = "shorewatch-almanac",
                                    .kind = "almanac",
                                    .newestFormat = metKindsFormat,
                                    .byteLimit = metKindsByteLimit};
const std::string_view metKey = "met";

bool isNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

MetKindsRead refused(std::string why, bool newer = false) {
    MetKindsRead read;
    read.error = std::move(why);
    read.newer = newer;
    return read;
}

MetKindsRead readBody(const std::vector<std::string_view>& lines) {
    MetKinds met;
    std::string_view last;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const std::vector<std::string_view> fields = splitFields(lines[at]);
        // The writer writes each name once, in increasing byte order.
        const bool afterTheLast = met.names.empty() || (fields.size() == 2 && fields[1] > last);
        if (fields.size() != 2 || fields[0] != metKey || !isKindName(fields[1]) || !afterTheLast ||
            met.names.size() >= mostMetKinds)
            return refused(damagedAtLine(metKindsFile, at + 1));
        met.names.emplace(fields[1]);
        last = fields[1];
    }
    MetKindsRead read;
    read.met = std::move(met);
    return read;
}

// The kinds in the file at path: none when there is no file or when the file
// was moved aside (then noted in file); nothing when it cannot be read and is
// still in place.
std::optional<MetKinds> readOrMoveAside(MetKindsFile& file) {
    return readLineFileOrKeepAside(file.path, metKindsFile, file.keptAside, MetKinds{},
                                   [](const std::string& text, MetKinds& met) {
                                       MetKindsRead read = readMetKinds(text);
                                       // met is filled exactly when error is empty, so a refused
                                       // text leaves the value passed in as it was.
                                       if (read.met) met = *read.met;
                                       return read.error;
                                   });
}

}  // namespace

bool isKindName(std::string_view name) {
    if (name.empty() || name.size() > longestKindName) return false;
    for (const char c : name)
        if (!isNameCharacter(c)) return false;
    return true;
}

bool MetKinds::meet(std::string_view name) {
    if (met(name) || !isKindName(name) || names.size() >= mostMetKinds) return false;
    names.emplace(name);
    return true;
}

void MetKinds::merge(const MetKinds& other) {
    // At the cap the names already here stay and the later ones of other are dropped: with 199
    // here and two new ones, the first in byte order gets in.
    for (const std::string& name : other.names) meet(name);
}

std::string metKindsText(const MetKinds& met) {
    std::string text = formatLineText(metKindsFile);
    // The set iterates in increasing byte order, which is the order readBody demands.
    for (const std::string& name : met.names) text += std::string(metKey) + ' ' + name + '\n';
    return text;
}

MetKindsRead readMetKinds(std::string_view text) {
    const LineFileRead file = readLineFile(text, metKindsFile);
    if (!file.error.empty()) return refused(file.error, file.newer);
    return readBody(file.lines);
}

bool MetKindsFile::load() {
    const std::optional<MetKinds> read = readOrMoveAside(*this);
    met = read.value_or(MetKinds{});
    return read.has_value();
}

bool MetKindsFile::save() {
    const std::optional<MetKinds> onDisk = readOrMoveAside(*this);
    // Nothing is written while a file that could not be read is still in place; met keeps its
    // names for a later save.
    if (!onDisk) return false;
    met.merge(*onDisk);
    return writeFileAtomically(path, metKindsText(met));
}
