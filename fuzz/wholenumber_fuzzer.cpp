// Any text as a whole number of the game's files: the saved game's reader
// accepts exactly an optional sign and decimal digits within the range of int,
// the recordings' and the generator's exactly what std::to_string writes, and
// game.cfg's the number strtol reads at the start; each then gives the value
// that the C library's conversion gives.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "save/SavedGame.h"
#include "sim/WholeNumber.h"

namespace {

bool allDigits(const std::string& text, std::size_t from) {
    if (from == text.size()) return false;
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

bool plainNumber(const std::string& text) {
    return allDigits(text, !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0);
}

// As std::to_string writes: -?(0|[1-9][0-9]*), and never "-0".
bool writtenByToString(const std::string& text) {
    const std::size_t from = !text.empty() && text[0] == '-' ? 1 : 0;
    if (!allDigits(text, from)) return false;
    return text[from] != '0' || (text.size() == 1);
}

// What the C library reads, within [low, high], when the text is one of ours.
std::optional<long long> libraryValue(const std::string& text, bool ours, long long low, long long high) {
    if (!ours) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (errno == ERANGE || number < low || number > high) return std::nullopt;
    return number;
}

// What strtol reads at the start of the text, as an int.
std::optional<int> leadingValue(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::optional<long long> saved = libraryValue(text, plainNumber(text), INT_MIN, INT_MAX);
    const std::optional<int> value = parseWholeNumber(text);
    if (value.has_value() != saved.has_value() || (value && *value != *saved)) std::abort();

    const std::optional<long long> decimal = libraryValue(text, writtenByToString(text), LLONG_MIN, LLONG_MAX);
    if (readWholeNumber(text, LLONG_MIN, LLONG_MAX, plainDecimal) != decimal) std::abort();

    if (readLeadingInt(text) != leadingValue(text)) std::abort();
    return 0;
}
