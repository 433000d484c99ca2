/*
 * Edits the line that holds an island's code: begin() fills it, add() lengthens it, and finish()
 * or cancel() closes it. take() reads a whole text at once and needs no begin() before it. A text
 * that names no island leaves the code chosen before in place.
 */
#include "hud/IslandEntry.h"

namespace {

char upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

}  // namespace

void IslandEntry::begin() {
    editing = true;
    typed = code ? islandCodeText(*code) : "";
    refused = false;
}

bool IslandEntry::finish() {
    // An empty line is a random island again.
    if (typed.empty()) {
        code.reset();
        editing = false;
        refused = false;
        return true;
    }
    const std::optional<IslandCode> read = readIslandCode(typed);
    refused = !read;
    if (!read) return false;
    code = read;
    editing = false;
    return true;
}

void IslandEntry::cancel() {
    editing = false;
    typed.clear();
    refused = false;
}

bool IslandEntry::take(const std::string& text) {
    // A code copied from a message comes with the blanks and line ends around it.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    // The npos test must come first: substr() throws when its start lies past the end, as it would
    // for an empty or all-blank text.
    const std::optional<IslandCode> read =
        first == std::string::npos ? std::nullopt : readIslandCode(text.substr(first, last - first + 1));
    refused = !read;
    if (!read) return false;
    code = read;
    editing = false;
    typed.clear();
    return true;
}

void IslandEntry::add(char letter) {
    if (!isIslandCodeLetter(letter) || static_cast<int>(typed.size()) >= islandCodeLength) return;
    typed += upper(letter);
    refused = false;
}
