#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

// The one reader of the whole numbers in the game's files. Each file writes its
// numbers in a form of its own, and its reader takes that form and nothing else.

struct NumberForm {
    bool minus = false;         // a '-' may come first
    bool plus = false;          // a '+' may come first
    // "007" reads as 7, and "-0" as 0; otherwise a number begins with 0 only when it is 0.
    bool leadingZeros = false;
    std::size_t mostDigits = std::numeric_limits<std::size_t>::max();
};

// A number as std::to_string writes it: an optional '-', no '+', no leading zero, no "-0".
inline constexpr NumberForm plainDecimal{.minus = true};

// The number that is exactly `text` in `form`, from low to high; nothing for any
// other text. The default form is a count's: plain digits, no sign, no leading zero.
std::optional<long long> readWholeNumber(std::string_view text, long long low, long long high, NumberForm form = {});

// A count as the line files, scores.cfg and progress.cfg write it: 0 to `limit`.
inline std::optional<long long> parseCount(std::string_view text, long long limit) {
    return readWholeNumber(text, 0, limit);
}

// The number at the start of `text` as the C library's strtol reads it: blanks
// first, an optional sign, the digits up to the first other character, whatever
// follows; nothing when there are no digits or the number is not an int.
std::optional<int> readLeadingInt(std::string_view text);
