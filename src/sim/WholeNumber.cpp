/*
 * Reads whole numbers strictly: one function accepts a text only when all of it fits the given
 * form and range, and the other cuts a number off the front of a longer text and hands that piece
 * to the first.
 */
#include "sim/WholeNumber.h"

#include <charconv>
#include <climits>
#include <system_error>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The C library's blanks in the "C" locale, which the game never changes.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::optional<long long> readWholeNumber(std::string_view text, long long low, long long high, NumberForm form) {
    bool negative = false;
    if (!text.empty() && ((text[0] == '-' && form.minus) || (text[0] == '+' && form.plus))) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars would take another '-' here.
    if (text.empty() || text.size() > form.mostDigits || !isDigit(text[0])) return std::nullopt;
    // "0" passes, while "007" and, with minus allowed, "-0" do not.
    if (!form.leadingZeros && text[0] == '0' && (text.size() > 1 || negative)) return std::nullopt;
    unsigned long long magnitude = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, magnitude);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    constexpr unsigned long long mostPositive = LLONG_MAX;
    // The negative side reaches one further, so LLONG_MIN's magnitude passes; it is returned by
    // name below, since negating it as a long long would overflow.
    if (magnitude > mostPositive + (negative ? 1 : 0)) return std::nullopt;
    long long value = static_cast<long long>(magnitude);
    if (negative) value = magnitude > mostPositive ? LLONG_MIN : -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> readLeadingInt(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    std::size_t end = start;
    // One sign at most is taken: "  -12abc" yields "-12", while "+-5" yields a bare "+", which is
    // refused.
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::optional<long long> value = readWholeNumber(text.substr(start, end - start), INT_MIN, INT_MAX,
                                                           {.minus = true, .plus = true, .leadingZeros = true});
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}
