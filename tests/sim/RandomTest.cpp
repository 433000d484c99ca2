/*
 * Checks a random generator that must repeat glibc's rand draw for draw, and the one-line text in
 * which its state is saved. The state is a table of 31 words and two indices, front and rear,
 * three places apart round the table. The helpers take a written state apart at its spaces, change
 * fields and join it again, which yields both valid lines and nearly valid ones. The tests then
 * cover the sequence, writing and reading back, refusal of malformed text, and telling states that
 * a seed can give from those it cannot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/Random.h"

namespace {

// Returned by value, so each caller gets a state of its own and draws from one generator do not
// move another.
Random seeded(unsigned seed) {
    Random random;
    random.seed(seed);
    return random;
}

// Splits at each single space and keeps empty fields: two spaces in a row give an empty field
// between them, and an empty text gives one empty field. A field count is thus also a check on the
// spacing.
std::vector<std::string> fieldsOf(const std::string& text) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto space = text.find(' ', start);
        // At the last field space is npos, so the length becomes huge and substr cuts it at the
        // end of the text.
        fields.push_back(text.substr(start, space - start));
        if (space == std::string::npos) return fields;
        start = space + 1;
    }
}

// Undoes fieldsOf, so that a line split and joined without changes comes back the same.
std::string joined(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "" : " ") + fields[i];
    return text;
}

// A valid state line with some fields (0..30 the words, 31 front, 32 rear) replaced.
std::string edited(std::initializer_list<std::pair<int, std::string>> changes) {
    std::vector<std::string> fields = fieldsOf(seeded(42).text());
    for (const auto& [index, value] : changes) fields.at(static_cast<std::size_t>(index)) = value;
    return joined(fields);
}

// An empty value leaves two spaces side by side, which is how the refusal test makes a doubled
// space.
std::string withField(int index, const std::string& value) { return edited({{index, value}}); }

// The indices follow the 31 words, so they are fields 31 and 32.
std::string withIndices(const std::string& front, const std::string& rear) {
    return edited({{Random::tableSize, front}, {Random::tableSize + 1, rear}});
}

}  // namespace

// The game's islands and monsters must come out as they did when the game drew
// from the C library; on Linux that library is glibc, whose sequence this is.
TEST(RandomTest, DrawsAsGlibcRandDoesForAMillionDraws) {
#ifdef __GLIBC__
    // 0 is taken as 1; the large seed reads as negative in the table's first word;
    // the last is the calendar time of a December evening in 2025.
    for (unsigned seed : {0u, 1u, 42u, 2147483647u, 2147483648u, 4294967295u, 1765900000u}) {
        Random random = seeded(seed);
        // The C library's generator is one hidden state for the whole process, so it is seeded
        // again for each seed and drawn in step with ours.
        std::srand(seed);
        for (int i = 0; i < 1000000; ++i) {
            const int expected = std::rand();
            const int drawn = random.draw();
            if (drawn != expected) {
                // Leaves the test at the first difference: once two sequences part, the remaining
                // draws would only bury the message that counts.
                FAIL() << "seed " << seed << ", draw " << i << ": " << drawn << " instead of " << expected;
            }
        }
    }
#else
    GTEST_SKIP() << "the C library here is not glibc";
#endif
}

// These first draws after srand(1) are glibc's, on any system the game runs on.
TEST(RandomTest, AFreshGeneratorIsSeededWithOneAndZeroIsTakenAsOne) {
    const int firstDraws[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793};
    // The generators are copied out of the list, because draw changes the state and the list's
    // elements are const.
    for (Random random : {Random(), seeded(1), seeded(0)}) {
        for (int expected : firstDraws) EXPECT_EQ(random.draw(), expected);
    }
    // Equality compares states, so it needs no draws: seeds 0 and 1 give one state, and seed 2
    // another.
    EXPECT_EQ(Random(), seeded(0));
    EXPECT_NE(Random(), seeded(2));
}

TEST(RandomTest, EveryDrawLiesBetweenZeroAndTheLargest) {
    Random random = seeded(7);
    // The range check alone would pass a generator stuck on small numbers; this flag asks for at
    // least one draw from the upper half.
    bool sawHighHalf = false;
    for (int i = 0; i < 100000; ++i) {
        const int drawn = random.draw();
        ASSERT_GE(drawn, 0);
        ASSERT_LE(drawn, Random::largest);
        sawHighHalf = sawHighHalf || drawn > Random::largest / 2;
    }
    EXPECT_TRUE(sawHighHalf);
}

TEST(RandomTest, ReseedingStartsTheSequenceOver) {
    Random random = seeded(99);
    const int first = random.draw();
    // 501 draws go round the 31 words about 16 times, so seeding has to restore the table as well
    // as the indices.
    for (int i = 0; i < 500; ++i) random.draw();
    random.seed(99);
    EXPECT_EQ(random, seeded(99));
    EXPECT_EQ(random.draw(), first);
}

// The state written after any number of draws reads back as the same generator,
// which then goes on exactly as the original and as a copy of it.
TEST(RandomTest, TheWrittenStateReadsBackAndContinuesTheSameSequence) {
    for (unsigned seed : {1u, 42u, 4294967295u}) {
        // The counts sit on both sides of the wraps. From front 3 and rear 0, front returns to 0
        // at draw 28 and rear at draw 31, so 27, 28, 30 and 31 catch an index that is written or
        // read wrongly at the table's end.
        for (int drawsBefore : {0, 1, 27, 28, 30, 31, 1000, 12345}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", after " << drawsBefore << " draws");
            Random original = seeded(seed);
            for (int i = 0; i < drawsBefore; ++i) original.draw();
            const std::string text = original.text();
            EXPECT_EQ(fieldsOf(text).size(), 33u);
            EXPECT_EQ(text.find_first_not_of("-0123456789 "), std::string::npos) << text;

            const std::optional<Random> read = Random::fromText(text);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(*read, original);
            EXPECT_EQ(read->text(), text);
            // Both copies are taken before the loop, while all three generators stand at the same
            // point; a copy that shared its table would be disturbed by the others' draws.
            Random copy = original;
            Random fromRead = *read;
            for (int i = 0; i < 1000; ++i) {
                const int drawn = original.draw();
                ASSERT_EQ(fromRead.draw(), drawn) << i;
                ASSERT_EQ(copy.draw(), drawn) << i;
            }
        }
    }
}

TEST(RandomTest, TheStateLineHoldsTheWordsThenFrontThenRear) {
    Random random = seeded(5);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value
    // cannot be written as a plain negative literal.
    random.table[0] = -2147483647 - 1;
    random.table[1] = 2147483647;
    random.table[2] = 0;
    random.table[3] = -17;
    // Rear 28 and front 0 are a valid pair across the wrap: (28 + 3) % 31 = 0. Any other distance
    // would be refused when the line is read back below.
    random.front = 0;
    random.rear = 28;
    const std::vector<std::string> fields = fieldsOf(random.text());
    ASSERT_EQ(fields.size(), 33u);
    EXPECT_EQ(fields[0], "-2147483648");
    EXPECT_EQ(fields[1], "2147483647");
    EXPECT_EQ(fields[2], "0");
    EXPECT_EQ(fields[3], "-17");
    EXPECT_EQ(fields[4], std::to_string(random.table[4]));
    EXPECT_EQ(fields[31], "0");
    EXPECT_EQ(fields[32], "28");
    const std::optional<Random> read = Random::fromText(random.text());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, random);
}

TEST(RandomTest, EveryPairOfIndicesThreeApartIsRead) {
    for (int rear = 0; rear < Random::tableSize; ++rear) {
        // Front runs three ahead of rear and wraps, so rear 29 goes with front 1.
        const int front = (rear + Random::separation) % Random::tableSize;
        const std::optional<Random> read = Random::fromText(withIndices(std::to_string(front), std::to_string(rear)));
        ASSERT_TRUE(read.has_value()) << rear;
        EXPECT_EQ(read->front, front);
        EXPECT_EQ(read->rear, rear);
    }
}

TEST(RandomTest, AnyOtherTextIsRefused) {
    const std::string valid = seeded(42).text();
    // The unedited line must be readable, or the refusals below would prove nothing about the
    // edits.
    ASSERT_TRUE(Random::fromText(valid).has_value());
    std::vector<std::string> fields = fieldsOf(valid);
    std::vector<std::string> shortOne(fields.begin(), fields.end() - 1);
    std::vector<std::string> longOne = fields;
    // The extra field is a good number in itself, so the count of fields has to be what gives it
    // away.
    longOne.insert(longOne.begin(), "0");
    std::string tabbed = valid;
    tabbed[tabbed.find(' ')] = '\t';

    struct Case {
        const char* why;
        std::string text;
    };
    // Numbers have one accepted spelling: no plus, no leading zero, no "-0", so a state cannot be
    // written in two ways. The indices must be three apart in the right direction: front 0 with
    // rear 3 fails, as 3 + 3 is 6. The NUL row splits its literal so that the 2 is not read as
    // part of the escape, and passes the length 3 so that the text does not end at the NUL.
    const Case cases[] = {
        {"empty", ""},
        {"a space", " "},
        {"a space before", " " + valid},
        {"a space after", valid + " "},
        {"a line break after", valid + "\n"},
        {"a carriage return after", valid + "\r"},
        {"two spaces between fields", withField(5, "")},
        {"a tab between fields", tabbed},
        {"a field too few", joined(shortOne)},
        {"a field too many", joined(longOne)},
        {"a plus sign", withField(3, "+5")},
        {"a leading zero", withField(3, "05")},
        {"a negative zero", withField(3, "-0")},
        {"a lone minus", withField(3, "-")},
        {"a minus after digits", withField(3, "5-")},
        {"a word above 32 bits", withField(3, "2147483648")},
        {"a word below 32 bits", withField(3, "-2147483649")},
        {"a word of many digits", withField(3, "99999999999999999999999")},
        {"a letter", withField(3, "12a")},
        {"hexadecimal", withField(3, "0x10")},
        {"a decimal point", withField(3, "1.0")},
        {"an exponent", withField(3, "1e3")},
        {"a NUL inside a word", withField(3, std::string("1\0" "2", 3))},
        {"a front past the table", withIndices("31", "28")},
        {"a negative rear", withIndices("2", "-1")},
        {"a front with a leading zero", withIndices("03", "0")},
        {"a rear with a plus", withIndices("3", "+0")},
        {"a negative zero rear", withIndices("3", "-0")},
        {"indices the wrong way round", withIndices("0", "3")},
        {"indices one too close", withIndices("2", "0")},
        {"indices one too far", withIndices("4", "0")},
        {"indices equal", withIndices("7", "7")},
    };
    for (const Case& c : cases) EXPECT_FALSE(Random::fromText(c.text).has_value()) << c.why << ": " << c.text;
}

TEST(RandomTest, TheExtremeWordsAreRead) {
    // Uses field 30, the last word before the indices, and compares as text so that sign and
    // digits must both survive.
    for (const char* word : {"-2147483648", "2147483647", "0", "-1", "1"}) {
        const std::optional<Random> read = Random::fromText(withField(30, word));
        ASSERT_TRUE(read.has_value()) << word;
        EXPECT_EQ(std::to_string(read->table[30]), word);
    }
}

// Any seed followed by any number of draws is a state seeding gives, whatever the
// alignment of the indices; the Random() of no srand is seed 1's.
TEST(RandomTest, EveryStateASeedAndItsDrawsMakeComesFromSeeding) {
    for (unsigned seed : {1u, 2u, 42u, 2147483647u, 2147483648u, 4294967295u}) {
        // 31 and 310 are whole turns of the table and bring the indices back to where they began;
        // the other counts leave them elsewhere, so the check must work from any position.
        for (int drawsAfter : {0, 1, 2, 3, 30, 31, 32, 310, 1000, 54321}) {
            Random random = seeded(seed);
            for (int i = 0; i < drawsAfter; ++i) random.draw();
            EXPECT_TRUE(random.comesFromSeeding()) << "seed " << seed << ", " << drawsAfter << " draws";
        }
    }
    EXPECT_TRUE(Random().comesFromSeeding());
}

// States no seed gives: all zeros (every draw 0 for ever), a single word changed in a
// real state, the indices moved off a real state's, and the table as seeding fills
// it before throwing its first rounds away.
TEST(RandomTest, AStateNoSeedGivesDoesNotComeFromSeeding) {
    Random zeros = seeded(7);
    // The indices stay those of a real state, so the table alone is at fault.
    zeros.table.fill(0);
    Random changedWord = seeded(7);
    for (int i = 0; i < 100; ++i) changedWord.draw();
    changedWord.table[17] += 2;
    Random movedIndices = seeded(7);
    // Both indices move by one and stay three apart, so the pair is still well formed; what no
    // longer fits is its position against the words in the table.
    movedIndices.front = (movedIndices.front + 1) % Random::tableSize;
    movedIndices.rear = (movedIndices.rear + 1) % Random::tableSize;
    Random unmixed = seeded(7);
    unmixed.table[0] = 7;
    // Each word is 16807 times the one before, modulo 2147483647: 7, then 117649, then 1977326743.
    // The next product no longer fits 32 bits, hence the LL.
    for (int i = 1; i < Random::tableSize; ++i)
        unmixed.table[i] = static_cast<std::int32_t>(16807LL * unmixed.table[i - 1] % 2147483647);
    unmixed.front = Random::separation;
    unmixed.rear = 0;
    const struct {
        const char* why;
        Random state;
    } cases[] = {{"all zeros", zeros}, {"one word changed", changedWord},
                 {"indices moved", movedIndices}, {"seeding's table unmixed", unmixed}};
    for (const auto& c : cases) EXPECT_FALSE(c.state.comesFromSeeding()) << c.why;
}
