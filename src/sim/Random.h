#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The game's one random generator: the additive feedback generator of the GNU C
// library's rand() (x[i] = x[i-3] + x[i-31], a draw is the sum shifted right by
// one), seeded as srand seeds it. The same seed gives the same draws on every
// system, and the whole state can be copied, written and read back, so that a
// battle can be replayed from its first frame.
class Random {
public:
    // The largest draw.
    static constexpr int largest = 2147483647;
    static constexpr int tableSize = 31;
    // How far the front index runs ahead of the rear one.
    static constexpr int separation = 3;

    // As the C library before any srand: seeded with 1.
    Random();
    // Seeds as srand does; seed 0 is taken as 1.
    void seed(unsigned seed);
    // The next draw, 0 to largest.
    int draw();

    // The state as one line of text: the 31 table words, then front and rear, in
    // decimal with single spaces between them and no line break.
    std::string text() const;
    // The generator whose state a line of text() gives; nothing for any other text.
    static std::optional<Random> fromText(std::string_view text);

    // How many draws after seeding a state may lie and still be taken as one the
    // game made: far more than a day of the busiest battle draws (docs/reliability.md).
    static constexpr long long mostDrawsSinceSeeding = 1LL << 28;
    // Whether seeding with some seed and then 0 to mostDrawsSinceSeeding draws (the
    // ten discarded rounds not counted) give this state. The draws are undone one by
    // one until the table is the one seeding fills in; a state no seed gives, such as
    // all zeros, is walked back the whole way.
    bool comesFromSeeding() const;

    bool operator==(const Random& other) const;
    bool operator!=(const Random& other) const { return !(*this == other); }

    std::array<std::int32_t, tableSize> table{};
    int front = separation;  // index of the word that takes the sum
    int rear = 0;            // index of the word added to it
};
