#include "sim/Random.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "sim/WholeNumber.h"

namespace {

// Seeding fills the table with the Park-Miller sequence x[i] = 16807 * x[i-1] mod (2^31 - 1).
constexpr std::int64_t multiplier = 16807;
constexpr std::int64_t modulus = 2147483647;
// Schrage's method: modulus = multiplier * quotient + remainder, so no product overflows 32 bits.
constexpr std::int64_t quotient = 127773;
constexpr std::int64_t remainder = 2836;
// The C library throws away the first ten rounds of the table after seeding.
constexpr int discardedDraws = 10 * Random::tableSize;

// A word of the table as the C library keeps it: 32 bits, read as signed.
std::int32_t asWord(std::uint32_t bits) {
    if (bits <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return static_cast<std::int32_t>(bits);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(bits) - (std::int64_t{1} << 32));
}

// The next Park-Miller word. The seed's word may be negative (a seed above 2^31 - 1
// read as signed); C division truncates toward zero, as the C library relies on.
std::int32_t nextSeedWord(std::int32_t word) {
    const std::int64_t hi = word / quotient;
    const std::int64_t lo = word % quotient;
    std::int64_t next = multiplier * lo - remainder * hi;
    if (next < 0) next += modulus;
    return static_cast<std::int32_t>(next);
}

std::vector<std::string_view> splitOnSpaces(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        fields.push_back(text.substr(start, space - start));
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

// A plain decimal number as text() writes it: digits with no leading zero, a '-'
// only before a number other than zero, and nothing else. Nothing for any other
// text or for a number outside lowest..highest.
std::optional<long long> readDecimal(std::string_view field, long long lowest, long long highest) {
    return readWholeNumber(field, lowest, highest, plainDecimal);
}

}  // namespace

Random::Random() { seed(1); }

void Random::seed(unsigned seed) {
    if (seed == 0) seed = 1;
    table[0] = asWord(seed);
    for (int i = 1; i < tableSize; ++i) table[i] = nextSeedWord(table[i - 1]);
    front = separation;
    rear = 0;
    for (int i = 0; i < discardedDraws; ++i) draw();
}

int Random::draw() {
    // The sum wraps around in 32 bits; its lowest bit is the least random one and is dropped.
    const std::uint32_t sum = static_cast<std::uint32_t>(table[front]) + static_cast<std::uint32_t>(table[rear]);
    table[front] = asWord(sum);
    front = (front + 1) % tableSize;
    rear = (rear + 1) % tableSize;
    return static_cast<int>(sum >> 1);
}

namespace {

// Whether the table is the one seeding fills in before its discarded rounds: any
// word but zero first (seeding takes a seed of 0 as 1), each next word the
// Park-Miller step of the one before.
bool isSeedingTable(const std::array<std::uint32_t, Random::tableSize>& table) {
    if (table[0] == 0) return false;
    for (int i = 1; i < Random::tableSize; ++i)
        if (asWord(table[i]) != nextSeedWord(asWord(table[i - 1]))) return false;
    return true;
}

}  // namespace

bool Random::comesFromSeeding() const {
    if (front != (rear + separation) % tableSize) return false;
    std::array<std::uint32_t, tableSize> words{};
    for (int i = 0; i < tableSize; ++i) words[i] = static_cast<std::uint32_t>(table[i]);
    // Undoing a draw: the word last written was the sum of the one it replaced and
    // the word `separation` places behind it, so the replaced one is their difference.
    // First back to where seeding leaves the front, then a whole round at a time.
    long long undone = 0;
    for (int written = (front + tableSize - 1) % tableSize; written != separation - 1;
         written = (written + tableSize - 1) % tableSize, ++undone)
        words[written] -= words[(written + tableSize - separation) % tableSize];
    const long long mostUndone = mostDrawsSinceSeeding + discardedDraws;
    for (; undone <= mostUndone; undone += tableSize) {
        if (undone >= discardedDraws && isSeedingTable(words)) return true;
        for (int i = separation - 1; i >= 0; --i) words[i] -= words[i + tableSize - separation];
        for (int i = tableSize - 1; i >= separation; --i) words[i] -= words[i - separation];
    }
    return false;
}

std::string Random::text() const {
    std::string line;
    for (std::int32_t word : table) line += std::to_string(word) + ' ';
    line += std::to_string(front) + ' ' + std::to_string(rear);
    return line;
}

std::optional<Random> Random::fromText(std::string_view text) {
    const std::vector<std::string_view> fields = splitOnSpaces(text);
    if (fields.size() != static_cast<std::size_t>(tableSize) + 2) return std::nullopt;
    Random random;
    for (int i = 0; i < tableSize; ++i) {
        const auto word = readDecimal(fields[i], std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
        if (!word) return std::nullopt;
        random.table[i] = static_cast<std::int32_t>(*word);
    }
    const auto front = readDecimal(fields[tableSize], 0, tableSize - 1);
    const auto rear = readDecimal(fields[tableSize + 1], 0, tableSize - 1);
    // The front index always runs `separation` words ahead of the rear one.
    if (!front || !rear || *front != (*rear + separation) % tableSize) return std::nullopt;
    random.front = static_cast<int>(*front);
    random.rear = static_cast<int>(*rear);
    return random;
}

bool Random::operator==(const Random& other) const {
    return table == other.table && front == other.front && rear == other.rear;
}
