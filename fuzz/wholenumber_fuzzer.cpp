// Any text as a whole number of a saved game: the reader accepts exactly an
// optional sign and decimal digits within the range of int, and then gives the
// value that the C library's conversion gives.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "save/SavedGame.h"

namespace {

bool plainNumber(const std::string& text) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> value = parseWholeNumber(text);

    std::optional<int> expected;
    if (plainNumber(text)) {
        errno = 0;
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (errno != ERANGE && number >= INT_MIN && number <= INT_MAX) expected = static_cast<int>(number);
    }
    if (value != expected) std::abort();
    return 0;
}
