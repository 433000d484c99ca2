/*
 * Checks the two readers of whole numbers in text. readWholeNumber must accept the entire text
 * under a form's rules and within a range, and is tested against a table of texts. readLeadingInt
 * takes the number at the front and ignores the rest, and is compared with strtoll on the same
 * texts.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "sim/WholeNumber.h"

namespace {

struct Form {
    const char* name;
    NumberForm form;
};

// Each file's form of its numbers, as its reader names it.
const Form count{"count", {}};
// Takes a minus, but neither "-0" nor a zero in front of other digits.
const Form decimal{"decimal", plainDecimal};
const Form saved{"saved", {.minus = true, .plus = true, .leadingZeros = true}};
// The digit limit counts leading zeros, so "0100" is refused although 100 is in range.
const Form volume{"volume", {.leadingZeros = true, .mostDigits = 3}};

}  // namespace

// What each form takes and refuses, at the edges of its rules and of the range.
TEST(WholeNumberTest, EachFormTakesItsOwnNumbersOnly) {
    struct Case {
        const Form& form;
        std::string_view text;
        long long low;
        long long high;
        std::optional<long long> value;
    };
    // Both bounds are inclusive. Numbers one past the ends of long long must be refused and not
    // wrap round. LLONG_MIN has no positive counterpart in long long, so negating a finished
    // positive value would not reach it.
    const Case cases[] = {
        {count, "0", 0, 10, 0},
        {count, "10", 0, 10, 10},
        {count, "11", 0, 10, std::nullopt},
        {count, "05", 0, 10, std::nullopt},
        {count, "00", 0, 10, std::nullopt},
        {count, "-1", -5, 10, std::nullopt},
        {count, "+1", 0, 10, std::nullopt},
        {count, "", 0, 10, std::nullopt},
        {count, " 1", 0, 10, std::nullopt},
        {count, "1 ", 0, 10, std::nullopt},
        {count, "1x", 0, 10, std::nullopt},
        {count, "9223372036854775807", 0, LLONG_MAX, LLONG_MAX},
        {count, "9223372036854775808", 0, LLONG_MAX, std::nullopt},
        {count, "99999999999999999999999", 0, LLONG_MAX, std::nullopt},
        {decimal, "-7", -10, 10, -7},
        {decimal, "-0", -10, 10, std::nullopt},
        {decimal, "-07", -10, 10, std::nullopt},
        {decimal, "--7", -10, 10, std::nullopt},
        {decimal, "-", -10, 10, std::nullopt},
        {decimal, "+7", -10, 10, std::nullopt},
        {decimal, "-11", -10, 10, std::nullopt},
        {decimal, "-9223372036854775808", LLONG_MIN, LLONG_MAX, LLONG_MIN},
        {decimal, "-9223372036854775809", LLONG_MIN, LLONG_MAX, std::nullopt},
        {saved, "+7", -10, 10, 7},
        {saved, "-0", -10, 10, 0},
        {saved, "+-7", -10, 10, std::nullopt},
        {saved, "-+7", -10, 10, std::nullopt},
        {saved, "+", -10, 10, std::nullopt},
        {saved, "0000000000000000000000007", -10, 10, 7},
        {saved, "-0000000000000000000000007", -10, 10, -7},
        {volume, "007", 0, 100, 7},
        {volume, "100", 0, 100, 100},
        {volume, "0100", 0, 100, std::nullopt},
        {volume, "101", 0, 100, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readWholeNumber(c.text, c.low, c.high, c.form.form), c.value)
            << c.form.name << " \"" << c.text << '"';
}

// game.cfg's numbers are read as the C library reads them, whatever follows them.
TEST(WholeNumberTest, ALeadingIntIsWhatStrtolReads) {
    // In base 10, "1e3" reads as 1 and "0x10" as 0, since reading stops at the letter; "- 5" and
    // "+-5" hold no number at all.
    const std::string texts[] = {"60",     "  \t-12 px", "+5x",   "007",         "2147483647", "-2147483648",
                                 "2147483648", "-2147483649", "",   "   ",         "x5",          "+-5",
                                 "- 5",    "\n\v\f\r 9", "99999999999999999999", "1e3",  "0x10"};
    for (const std::string& text : texts) {
        // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
        // spoil the next text.
        errno = 0;
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        std::optional<int> expected;
        // With no digits strtoll returns 0, and the unmoved end pointer is what tells that from a
        // real 0. The int limits are tested separately because 2147483648 still fits a long long.
        if (end != text.c_str() && errno != ERANGE && number >= INT_MIN && number <= INT_MAX)
            expected = static_cast<int>(number);
        EXPECT_EQ(readLeadingInt(text), expected) << '"' << text << '"';
    }
}
