#include "sim/IslandCode.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint64_t base = islandCodeLetters.size();
constexpr int bodyLength = islandCodeLength - 1;
// The rules' editions nine letters leave room for beside the seed, difficulty and element.
constexpr std::uint64_t ruleEditions = 16;

// The nine letters' numbers, 31 to the ninth. An island's number is spread
// over all of them, times a factor prime to 31, so that neighbouring seeds
// have codes unlike each other and most strings of letters name no island.
constexpr std::uint64_t bodyNumbers = [] {
    std::uint64_t n = 1;
    for (int i = 0; i < bodyLength; ++i) n *= base;
    return n;
}();
constexpr std::uint64_t spread = 524287;

// a times b modulo m, without overflowing: m is below 2^45.
std::uint64_t timesModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    std::uint64_t product = 0;
    a %= m;
    for (; b > 0; b >>= 1) {
        if (b & 1) product = (product + a) % m;
        a = (a * 2) % m;
    }
    return product;
}

// The factor that undoes `spread` modulo bodyNumbers.
constexpr std::uint64_t unspread = [] {
    long long r0 = static_cast<long long>(bodyNumbers), r1 = static_cast<long long>(spread);
    long long t0 = 0, t1 = 1;
    while (r1 != 0) {
        const long long q = r0 / r1;
        const long long r2 = r0 - q * r1, t2 = t0 - q * t1;
        r0 = r1, r1 = r2, t0 = t1, t1 = t2;
    }
    return static_cast<std::uint64_t>(t0 < 0 ? t0 + static_cast<long long>(bodyNumbers) : t0);
}();

int letterValue(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const std::size_t at = islandCodeLetters.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The check letter's value: each letter weighted by its place, modulo the
// (prime) number of letters, so that no change of one letter and no swap of two
// neighbours keeps it.
int checkValue(const int (&values)[bodyLength]) {
    int sum = 0;
    for (int i = 0; i < bodyLength; ++i) sum += values[i] * (i + 2);
    return sum % static_cast<int>(base);
}

}  // namespace

bool isIslandCodeLetter(char letter) { return letterValue(letter) >= 0; }

std::string islandCodeText(const IslandCode& code) {
    std::uint64_t number = code.seed;
    number = number * islandCodeDifficulties + static_cast<std::uint64_t>(code.difficulty);
    number = number * islandCodeElements + static_cast<std::uint64_t>(code.element + 1);
    number = number * ruleEditions + static_cast<std::uint64_t>(code.rules - 1);
    number = timesModulo(number, spread, bodyNumbers);
    int values[bodyLength];
    for (int i = bodyLength - 1; i >= 0; --i) {
        values[i] = static_cast<int>(number % base);
        number /= base;
    }
    std::string text;
    for (int value : values) text += islandCodeLetters[static_cast<std::size_t>(value)];
    text += islandCodeLetters[static_cast<std::size_t>(checkValue(values))];
    return text;
}

std::optional<IslandCode> readIslandCode(std::string_view text) {
    int values[islandCodeLength];
    int count = 0;
    for (char letter : text) {
        if (letter == ' ' || letter == '-') continue;
        const int value = letterValue(letter);
        if (value < 0 || count == islandCodeLength) return std::nullopt;
        values[count++] = value;
    }
    if (count != islandCodeLength) return std::nullopt;
    int body[bodyLength];
    std::uint64_t number = 0;
    for (int i = 0; i < bodyLength; ++i) {
        body[i] = values[i];
        number = number * base + static_cast<std::uint64_t>(values[i]);
    }
    if (checkValue(body) != values[bodyLength]) return std::nullopt;
    number = timesModulo(number, unspread, bodyNumbers);
    IslandCode code;
    code.rules = static_cast<int>(number % ruleEditions) + 1;
    number /= ruleEditions;
    code.element = static_cast<int>(number % islandCodeElements) - 1;
    number /= islandCodeElements;
    code.difficulty = static_cast<int>(number % islandCodeDifficulties);
    number /= islandCodeDifficulties;
    // Nine letters hold more than a seed: the rest names no island.
    if (number > 0xffffffffu || code.rules != islandCodeRules) return std::nullopt;
    code.seed = static_cast<unsigned>(number);
    return code;
}

SharedGame sharedGameOf(const IslandCode& code) {
    SharedGame game;
    // Not the island's own seed: the arrivals are drawn apart from the island's making.
    const unsigned mixed = code.seed * 2654435761u + static_cast<unsigned>(code.difficulty * islandCodeElements +
                                                                           code.element + 1);
    game.spawns.seed(mixed ^ 0x5bd1e995u);
    return game;
}

namespace {

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long long daysFromCivil(long long year, unsigned month, unsigned dayOfMonth) {
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + dayOfMonth - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

}  // namespace

long long civilDayOf(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long year = static_cast<long long>(yearOfEra) + era * 400;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned dayOfMonth = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    return (year + (month <= 2)) * 10000 + month * 100 + dayOfMonth;
}

int utcDayOf(long long secondsSince1970) {
    if (secondsSince1970 < 0) return 0;
    return static_cast<int>(civilDayOf(secondsSince1970 / 86400));
}

int dayBefore(int day) {
    const long long days = daysFromCivil(day / 10000, static_cast<unsigned>(day / 100 % 100), static_cast<unsigned>(day % 100));
    return days <= 0 ? 0 : static_cast<int>(civilDayOf(days - 1));
}

IslandCode dailyIslandCode(int day) {
    const unsigned mixed = static_cast<unsigned>(day) * 2246822519u;
    return {islandCodeRules, (mixed ^ (mixed >> 15)) * 3266489917u, 1, day % 4};
}

int sharedStepsIn(double carry) {
    if (!(carry > 0)) return 0;
    return static_cast<int>(std::floor(carry / sharedStepSeconds + 1e-6));
}
