/*
 * Checks the recording format from both ends: recordings built in memory are turned into bytes,
 * read again and compared, and bytes altered by hand must be refused. A recording is a text part
 * (the battle's start, line by line, up to "frames") followed by a binary stream of frames and an
 * optional end. Most tests begin with sampleRecording, which fills a start and frames with values
 * at the limits of the asked format, and then change one thing in it. The expected texts and the
 * replacements quote values of that sample, so a change there must be carried through the tests
 * below. The journal tests write the same bytes frame by frame to disk and compare the file with
 * the bytes made in one go.
 */
#include <gtest/gtest.h>

#include <SFML/System/Time.hpp>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "save/Recording.h"
#include "sim/Targeting.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

// Goes through SFML's float seconds, as a measured frame does. The double made from the float
// nearest 0.004167 is not the double literal 0.004167, and only the former counts as whole
// microseconds; the literal would be packed raw, in eight more bytes.
double frameOf(long long microseconds) { return static_cast<double>(sf::microseconds(microseconds).asSeconds()); }

Command select(int x, int y) { return Command{Command::Kind::SelectTile, {x, y}, 0}; }
Command openBar(int x, int y) { return Command{Command::Kind::OpenBar, {x, y}, 0}; }
// A purchase by option has no tile of its own. It must carry (-1, -1) here, because that is what
// the reader gives back and commands are compared whole.
Command buy(int option) { return Command{Command::Kind::Buy, {-1, -1}, option}; }
Command build(const char* kind, int x, int y) { return Command::build(kind, {x, y}); }
// For the kinds that carry nothing but themselves. Tile (-1, -1) and option 0 are what such a
// command holds after reading.
Command plain(Command::Kind kind) { return Command{kind, {-1, -1}, 0}; }

// The values sit at or near the limits the reader accepts, and the refusal tests push them one
// step further. They are also searched for as text ("speed 3", "element 3", "entity 3 9"), so
// changing one here makes those replacements find nothing.
BattleStart sampleStart() {
    BattleStart start;
    // Map digits run from 0 to 6, and a 7 is refused below. Tile (0, 0) gets 0, which the case
    // that replaces "map 0" by "map 7" needs to find.
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y) start.map[x][y] = (x * 7 + y * 3) % 7;
    // In grid order, by x and then by y, as the format demands: (3, 4) comes before (3, 9). Later
    // tests insert a turret at (3, 6) as the third entity and address the turrets by index, so the
    // first three places matter. The last field tries a third, a negative zero and the smallest
    // double, which decimal text could easily lose.
    start.entities = {
        {0, 5, "tree", "tree", 0, 0, 1, 1, 0},
        {3, 4, "turret", "turret_ice", 7, 8, 10, 10, 0},
        {3, 9, "wasp", "wasp_red", 5, 7, -3, 5, 1.0 / 3},
        {12, 12, "base", "", 0, 0, 1000000000, 1000000000, -0.0},
        {23, 23, "slime", "slime_blue", -1000000000, 3, 7, 7, std::numeric_limits<double>::denorm_min()},
    };
    // No binary fraction holds a third, so the whole 64-bit mantissa is in use. It is written as
    // aaaaaaaaaaaaaaabp-65: two thirds of 2^64, times 2^-65.
    start.time = 1.0L / 3;
    // Written as the double's bits, c004000000000000, the text that the cases with an infinite
    // timer and with capital hex digits replace.
    start.spawnTimer = -2.5;
    start.speed = 3;
    // Hearts reach far below zero but not above 5: "hearts 6" is refused below.
    start.hearts = -1000000000;
    start.crystals = 1000000000;
    start.crystalsEarned = -1000000000;
    start.monstersKilled = 999999999;
    start.difficulty = 2;
    start.element = 3;
    start.paused = true;
    start.pathsInitialized = true;
    // Tiles are kept from -1000 to 1000 on each axis, so this one uses both limits. One step
    // beyond, -1001, is refused in the text part.
    start.selectedTileX = -1000;
    start.selectedTileY = 1000;
    start.buildMenuOpen = true;
    // A state play can reach (the reader takes no other): words of both signs, the
    // indices off where seeding leaves them.
    start.generator.seed(4294967295u);
    for (int i = 0; i < 12345; ++i) start.generator.draw();
    return start;
}

// Every command kind the format holds, times in microseconds and raw, and a
// frame without commands. Format 4 names what is built, sold and upgraded;
// format 1 kept the bars' buttons.
Recording sampleRecording(int format = recordingFormat) {
    Recording recording;
    recording.format = format;
    recording.gameVersion = "1.0";
    recording.start = sampleStart();
    // A format holds only its own commands: Buy and Sell are refused in the newest one, Build and
    // CloseBar in format 1. The sample therefore has to choose its commands by format, or it would
    // not read back.
    const bool named = format >= namedCommandsRecordingFormat;
    // The options 1 and 9 are the ends of the range, with 0 and 10 refused elsewhere. The long
    // kind's name has exactly 32 characters, the most a name may have.
    const std::vector<Command> bought =
        named ? std::vector<Command>{select(3, 4), openBar(-1000, 1000), build("turret_ice", 3, 4),
                                     build("a_kind_of_32_letters_and_digits9", -1000, 1000)}
              : std::vector<Command>{select(3, 4), openBar(-1000, 1000), buy(1), buy(9)};
    // Not const, as the newer formats append their own commands below.
    std::vector<Command> sold =
        named ? std::vector<Command>{Command::sellTile({3, 4}), Command::upgradeTile({-1000, 1000}),
                                     plain(Command::Kind::CloseBar), plain(Command::Kind::TogglePause)}
              : std::vector<Command>{plain(Command::Kind::Sell), plain(Command::Kind::TogglePause)};
    // The last rule there is, numbered from 0. The count itself would be one too many, which the
    // targeting test shows to be refused.
    if (format >= targetingRecordingFormat) sold.push_back(Command::setTargeting({-1000, 1000}, targetingRuleCount - 1));
    // Format 5 adds the choice of a path too.
    if (format >= choicesRecordingFormat) {
        // 1 and 2 are the only paths a command may choose; 0 and 3 are refused.
        sold.push_back(Command::choosePath({3, 4}, 2));
        sold.push_back(Command::choosePath({-1000, 1000}, 1));
    }
    // The times mix the two ways of packing: whole microseconds, written as the difference from an
    // earlier time, and raw doubles for the rest. The negative time, the step up to 2^40 us and
    // the return to 4167 us make differences of both signs and of great size. Negative zero stands
    // next to plain zero because taking it for 0 us would lose its sign.
    recording.frames = {
        {{}, frameOf(4167)},
        {bought, frameOf(4150)},
        {sold, 1.0 / 3},
        {{plain(Command::Kind::Pause), plain(Command::Kind::Resume), plain(Command::Kind::CycleSpeed)}, frameOf(-20)},
        {{}, -0.0},
        {{}, frameOf(0)},
        {{select(-1, -1)}, std::numeric_limits<double>::denorm_min()},
        {{}, frameOf(1LL << 40)},
        {{}, DBL_MAX},
        {{}, frameOf(4167)},
    };
    // Score, kills, time and hearts at the ends of their types. LLONG_MIN becomes 2^64 - 1 in
    // zig-zag form, so the longest varint is written too. Unlike the start's numbers, these are
    // not held to a thousand million.
    recording.end = BattleEnd{LLONG_MIN, INT_MAX, -LDBL_MAX, INT_MIN};
    return recording;
}

// Copies the bytes, since reading a double through a pointer to an integer is undefined in C++.
// The bits tell -0.0 from 0.0, which == does not.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Bytes as numbers: string literals would end at the first zero.
std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    // Values above 127 do not fit a signed char, but the cast keeps their eight bits: 0xb8 goes in
    // as the byte b8.
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// The lowest byte goes first whatever the machine's own order: 0x3ff8000000000000 gives six zero
// bytes, then f8 and 3f.
std::string littleEndian(std::uint64_t bits) {
    std::string bytes;
    for (int i = 0; i < 8; ++i, bits >>= 8) bytes += static_cast<char>(bits & 0xff);
    return bytes;
}

// Equal values, and doubles bit for bit (a lost sign of zero would otherwise pass).
void expectSameRecording(const Recording& read, const Recording& written) {
    EXPECT_EQ(read.format, written.format);
    EXPECT_EQ(read.gameVersion, written.gameVersion);
    EXPECT_TRUE(read.start == written.start);
    // The loop indexes both lists by one counter, so unequal lengths have to stop the helper here.
    // An ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(read.frames.size(), written.frames.size());
    for (std::size_t i = 0; i < read.frames.size(); ++i) {
        EXPECT_TRUE(read.frames[i] == written.frames[i]) << "frame " << i;
        EXPECT_EQ(bitsOf(read.frames[i].frameTime), bitsOf(written.frames[i].frameTime)) << "frame " << i;
    }
    EXPECT_EQ(read.end, written.end);
    // Writing both again catches what == lets through elsewhere, such as a zero that lost its sign
    // in an entity's timer, the spawn timer or the end's time.
    EXPECT_EQ(recordingBytes(read), recordingBytes(written));
}

// A fatal assertion cannot be used in a function that returns a value. After a failed read the
// expectation has already reported the error, and the empty recording lets the caller's
// comparisons fail without touching a missing value.
Recording readBack(const std::string& bytes) {
    RecordingRead read = readRecording(bytes);
    EXPECT_EQ(read.error, "");
    EXPECT_FALSE(read.newer);
    return read.recording.value_or(Recording{});
}

// Takes its recording by value, so the caller's own keeps its frames and its end.
Recording withoutFramesOrEnd(Recording recording) {
    recording.frames.clear();
    recording.end.reset();
    return recording;
}

// The bytes of the text part alone: the start and the "frames" line.
std::string textPartOf(const Recording& recording) { return recordingBytes(withoutFramesOrEnd(recording)); }

}  // namespace

// Two formats are needed to cover the commands, because the bars' buttons and the named deeds
// exclude each other. The formats between them are tried in the expedition tests below.
TEST(RecordingTest, EveryCommandKindAndAwkwardValueReadsBackExactly) {
    for (const int format : {classicRecordingFormat, recordingFormat}) {
        SCOPED_TRACE(format);
        const Recording recording = sampleRecording(format);
        expectSameRecording(readBack(recordingBytes(recording)), recording);
    }
}

// The start's time is written as text and the end's in binary, so giving one the negative of the
// other tries both codings with both signs.
TEST(RecordingTest, LongDoubleTimesReadBackBitForBit) {
    // Here long double is the 80-bit kind: 3 * 2^-16400 lies below LDBL_MIN (2^-16382) and is held
    // without a full mantissa, and 1e-4000 would be zero as a double. A detour through double
    // anywhere in the writer or the reader would show.
    const long double times[] = {0.0L, -0.0L, 1.0L / 3, -1.0L / 3, 1.5L, 600.0L + 1.0L / 240,
                                 LDBL_MAX, -LDBL_MAX, LDBL_MIN, std::numeric_limits<long double>::denorm_min(),
                                 std::ldexp(1.0L, -16400) * 3, 1e-4000L};
    for (long double time : times) {
        Recording recording = sampleRecording();
        recording.start.time = time;
        recording.end->time = -time;
        const Recording read = readBack(recordingBytes(recording));
        EXPECT_EQ(read.start.time, time);
        // 0.0L equals -0.0L, so the sign of a zero has to be asked for separately.
        EXPECT_EQ(std::signbit(read.start.time), std::signbit(time));
        ASSERT_TRUE(read.end);
        EXPECT_EQ(read.end->time, -time);
        EXPECT_EQ(std::signbit(read.end->time), !std::signbit(time));
    }
}

TEST(RecordingTest, TextPartIsLinesOfExactValues) {
    // This recording is only written, never read back: the reader accepts just the generator
    // states that play can reach, and this table is made up to give a line that is easy to spell
    // out. Fields not set here show the defaults of BattleStart, such as 5 hearts and 1000
    // crystals.
    Recording recording;
    recording.gameVersion = "1.0";
    recording.start.entities = {{3, 4, "turret", "turret_ice", 7, 8, 10, 10, 1.5}};
    recording.start.time = 1.5L;
    recording.start.spawnTimer = -2;
    recording.start.generator.table.fill(0);
    recording.start.generator.table[0] = -5;
    recording.start.generator.front = 30;
    recording.start.generator.rear = 27;
    // Format 1 had no levels line; a Classic battle in format 4 and later has it, and no expedition line
    // (nor, with every turret shooting the nearest, a targeting line; nor, with no turret on a path, a paths line).
    recording.format = classicRecordingFormat;
    const std::vector<std::string> first = linesOf(recordingBytes(recording));
    // A count first, so that the indexing below stays within the list: one line each for the
    // header, version, map and the single entity, fourteen for the rest of the start, and
    // "frames".
    ASSERT_EQ(first.size(), 19u);
    EXPECT_EQ(first[0], "shorewatch-recording 1");
    EXPECT_EQ(first[17].substr(0, 10), "generator ");
    recording.format = recordingFormat;
    std::vector<std::string> lines = linesOf(recordingBytes(recording));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "shorewatch-recording 5");
    EXPECT_EQ(lines[17], "levels");
    // With the levels line taken out, the lines have the same places as in format 1, and one list
    // of expectations serves.
    lines.erase(lines.begin() + 17);
    EXPECT_EQ(lines[1], "version 1.0");
    // One digit for each of the 24 * 24 tiles, with no separators.
    EXPECT_EQ(lines[2], "map " + std::string(576, '0'));
    // Position, type, sprite, four whole numbers and the timer as the bits of a double: 1.5 is
    // 3ff8000000000000.
    EXPECT_EQ(lines[3], "entity 3 4 turret turret_ice 7 8 10 10 3ff8000000000000");
    // 1.5 is 0.75 * 2^1: the mantissa's top two bits, times 2^(1 - 64).
    EXPECT_EQ(lines[4], "time c000000000000000p-63");
    EXPECT_EQ(lines[5], "spawntimer c000000000000000");
    EXPECT_EQ(lines[6], "speed 1");
    EXPECT_EQ(lines[7], "hearts 5");
    EXPECT_EQ(lines[8], "crystals 1000");
    EXPECT_EQ(lines[9], "crystalsearned 0");
    EXPECT_EQ(lines[10], "monsterskilled 0");
    EXPECT_EQ(lines[11], "difficulty 0");
    EXPECT_EQ(lines[12], "element -1");
    EXPECT_EQ(lines[13], "paused 0");
    EXPECT_EQ(lines[14], "pathsinitialized 0");
    EXPECT_EQ(lines[15], "selectedtile -1 -1");
    EXPECT_EQ(lines[16], "buildmenuopen 0");
    // The table's words in order, then the front and the rear index. The sign is written, as the
    // words are signed 32-bit numbers.
    std::string generator = "generator -5";
    for (int i = 1; i < Random::tableSize; ++i) generator += " 0";
    EXPECT_EQ(lines[17], generator + " 30 27");
    EXPECT_EQ(lines[18], "frames");
}

// Pins the stream byte by byte, which reading back cannot do: a writer and a reader changed
// together would still agree while older files became unreadable. A frame opens with a varint
// whose lowest bit says that commands follow and whose next bit says that a raw time follows; the
// bits above hold the zig-zag difference in microseconds.
TEST(RecordingTest, FramesArePackedAsTaggedVarints) {
    Recording recording;
    recording.format = classicRecordingFormat;
    recording.gameVersion = "1.0";
    // One frame for each case: a first time, a repeated time (difference 0), a smaller one with a
    // command, and a time that is no whole number of microseconds, with two commands.
    recording.frames = {
        {{}, frameOf(4167)},
        {{}, frameOf(4167)},
        {{select(3, -2)}, frameOf(4150)},
        {{buy(2), plain(Command::Kind::Sell)}, 0.5e-3 / 3},
    };
    recording.end = BattleEnd{-3, 2, 1.5L, 5};
    // Zig-zag turns 0, -1, 1, -2 into 0, 1, 2, 3, so tile (3, -2) is 06 03. A varint holds seven
    // bits a byte, lowest first: 33336 is 56 + 4 * 128 + 2 * 16384, hence b8 84 02. The end's tag
    // 06 uses a value that no frame's varint has.
    const std::string stream =
        // +4167 us: zig-zag 8334, shifted past the two flags: 33336 as a varint.
        bytesOf({0xb8, 0x84, 0x02}) +
        // the same time again
        bytesOf({0x00}) +
        // -17 us with commands: 33 << 2 | 1; one command, SelectTile 3 -2
        bytesOf({0x85, 0x01, 0x01, 0x01, 0x06, 0x03}) +
        // raw with commands; two commands: Buy 2, Sell
        bytesOf({0x03}) + littleEndian(bitsOf(0.5e-3 / 3)) + bytesOf({0x02, 0x03, 0x04, 0x04}) +
        // the end: score -3, kills 2, time 1.5 (exponent -63: zig-zag 125, shifted: 250), hearts 5
        bytesOf({0x06, 0x05, 0x04, 0xfa, 0x01}) + littleEndian(0xc000000000000000) + bytesOf({0x0a});
    EXPECT_EQ(recordingBytes(recording), textPartOf(recording) + stream);

    // Format 4: Build with its tile and its kind's name, SellTile and UpgradeTile with their tile.
    recording.format = recordingFormat;
    // Replaces all the frames, as the Buy and Sell of the classic ones are not commands of this
    // format.
    recording.frames = {{{build("mine", 3, -2), Command::sellTile({1, 0}), Command::upgradeTile({0, 1}),
                          plain(Command::Kind::CloseBar)},
                         frameOf(4167)}};
    // Format 5: SetTargeting with its tile and the rule's number (3, Weakest).
    recording.frames[0].commands.push_back(Command::setTargeting({1, 0}, 3));
    // The first varint is again 33336, plus 1 for the commands, and 05 counts them. The name's
    // length, 04, is a plain varint and not zig-zag, while the rule 3 is zig-zag and so 06.
    const std::string named = bytesOf({0xb9, 0x84, 0x02, 0x05}) + bytesOf({0x0b, 0x06, 0x03, 0x04}) + "mine" +
                              bytesOf({0x0c, 0x02, 0x00, 0x0d, 0x00, 0x02, 0x0e, 0x0f, 0x02, 0x00, 0x06}) +
                              bytesOf({0x06, 0x05, 0x04, 0xfa, 0x01}) + littleEndian(0xc000000000000000) +
                              bytesOf({0x0a});
    EXPECT_EQ(recordingBytes(recording), textPartOf(recording) + named);
}

// Writing drops a command's unused fields, so two commands that do the same give the same bytes.
// Each case pairs what is written with what must come back.
TEST(RecordingTest, WhatACommandKindDoesNotUseIsNotKept) {
    struct Case {
        Command written;
        Command read;
    };
    struct FormatCase {
        int format;
        Case command;
    };
    // The option has to be set by hand, as Command::build takes only a kind and a tile. Build goes
    // by the kind's name, so the 3 must be gone after reading.
    Command buildWithOption = build("turret", 4, 5);
    buildWithOption.option = 3;
    const FormatCase cases[] = {
        {1, {Command{Command::Kind::Sell, {4, 5}, 3}, plain(Command::Kind::Sell)}},
        {1, {Command{Command::Kind::Buy, {4, 5}, 3}, buy(3)}},
        {1, {Command{Command::Kind::SelectTile, {4, 5}, 3}, select(4, 5)}},
        {4, {Command{Command::Kind::SellTile, {4, 5}, 3}, Command::sellTile({4, 5})}},
        {4, {buildWithOption, build("turret", 4, 5)}},
        {4, {Command{Command::Kind::CloseBar, {4, 5}, 3}, plain(Command::Kind::CloseBar)}},
        // Off the island either way, a far tile is kept at the limit.
        {1, {select(5000, -7), select(1000, -7)}},
        {4, {Command::upgradeTile({5000, -7}), Command::upgradeTile({1000, -7})}},
        {1, {openBar(INT_MIN, INT_MAX), openBar(-1000, 1000)}},
    };
    // The sample is made in the case's own format, since its start and its commands must suit that
    // format before the one frame is put in.
    for (const auto& [format, c] : cases) {
        Recording recording = sampleRecording(format);
        recording.frames = {{{c.written}, frameOf(4167)}};
        const Recording read = readBack(recordingBytes(recording));
        ASSERT_EQ(read.frames.size(), 1u);
        EXPECT_EQ(read.frames[0].commands, std::vector<Command>{c.read});
    }
    // The start's selected tile is brought within the limits in the same way as a command's.
    // Without that, the writer would produce a line its own reader refuses.
    Recording recording = sampleRecording();
    recording.start.selectedTileX = -5000;
    recording.start.selectedTileY = 20000;
    const Recording read = readBack(recordingBytes(recording));
    EXPECT_EQ(read.start.selectedTileX, -1000);
    EXPECT_EQ(read.start.selectedTileY, 1000);
}

TEST(RecordingTest, JournalWrittenFrameByFrameIsTheRecordingsBytes) {
    // Declared before the journals, so it is destroyed after them. The relative file names below
    // are meant for this folder.
    ScopedWorkingDirectory folder;
    Recording recording = sampleRecording();
    // 1000 frames added to the sample's ten are more than four seconds' worth at 240 a second, so
    // the journal has to write to disk several times during play. Commands come at every 97th, and
    // the times drift so that most differences are not zero.
    for (int i = 0; i < 1000; ++i)
        recording.frames.push_back({i % 97 == 0 ? std::vector<Command>{select(i % 24, 3)} : std::vector<Command>{},
                                    frameOf(4167 + i % 13)});
    RecordingJournal journal;
    ASSERT_TRUE(journal.open("battle.journal", recording.gameVersion, recording.start));
    EXPECT_TRUE(journal.isOpen());
    EXPECT_EQ(journal.path(), "battle.journal");
    for (std::size_t i = 0; i < recording.frames.size(); ++i) {
        // Readable at every moment, and never more than a second of frames behind.
        if (i % 100 == 0) {
            // Read from disk while the journal is still open, which is what would be left if the
            // game stopped at this moment.
            const RecordingRead onDisk = loadRecording("battle.journal");
            ASSERT_TRUE(onDisk.recording) << onDisk.error;
            const std::vector<RecordedFrame>& frames = onDisk.recording->frames;
            // At most 240 frames may be missing. At i = 500 the file must hold at least 261 frames
            // and, by the next check, no more than the 500 added so far.
            EXPECT_GE(frames.size() + 240, i + 1) << i;
            // Fatal because the comparison below walks the recording by the length of what was
            // read, and would run past its end if the file held more frames.
            ASSERT_LE(frames.size(), i) << i;
            EXPECT_TRUE(std::equal(frames.begin(), frames.end(), recording.frames.begin())) << i;
            EXPECT_FALSE(onDisk.recording->end);
        }
        journal.addFrame(recording.frames[i]);
    }
    // Finishing writes out the frames still held back and the end, then leaves the whole under the
    // new name, with no journal behind it.
    ASSERT_TRUE(journal.finish(recording.end, "battle.rec"));
    EXPECT_FALSE(journal.isOpen());
    EXPECT_FALSE(std::filesystem::exists("battle.journal"));
    EXPECT_EQ(readFile("battle.rec"), recordingBytes(recording));
}

TEST(RecordingTest, JournalWithoutAnEndReadsAsCutShort) {
    ScopedWorkingDirectory folder;
    Recording recording = sampleRecording();
    recording.end.reset();
    // The first round leaves its journal on disk, and the second opens the same path. That the
    // finished file matches byte for byte also shows that opening starts the file anew and does
    // not append.
    for (const bool finished : {false, true}) {
        RecordingJournal journal;
        ASSERT_TRUE(journal.open("battle.journal", recording.gameVersion, recording.start));
        for (const RecordedFrame& frame : recording.frames) journal.addFrame(frame);
        if (finished) {
            // A recording without an end is still a finished one: it gets its final name, and its
            // bytes simply stop after the last frame.
            ASSERT_TRUE(journal.finish(std::nullopt, "battle.rec"));
            EXPECT_EQ(readFile("battle.rec"), recordingBytes(recording));
        } else {
            // Abandoning closes the journal but keeps its file, and the frames not yet written
            // must reach it first, or the comparison would find it short.
            journal.abandon();
            EXPECT_FALSE(journal.isOpen());
            EXPECT_EQ(readFile("battle.journal"), recordingBytes(recording));
        }
    }
}

TEST(RecordingTest, FinishReplacesAnOlderRecordingOrKeepsTheJournal) {
    ScopedWorkingDirectory folder;
    const Recording recording = sampleRecording();
    writeFile("battle.rec", "an older recording");
    {
        // The inner scope ends the first journal before another is opened on the same path.
        RecordingJournal journal;
        ASSERT_TRUE(journal.open("battle.journal", recording.gameVersion, recording.start));
        for (const RecordedFrame& frame : recording.frames) journal.addFrame(frame);
        ASSERT_TRUE(journal.finish(recording.end, "battle.rec"));
        EXPECT_EQ(readFile("battle.rec"), recordingBytes(recording));
    }
    RecordingJournal journal;
    ASSERT_TRUE(journal.open("battle.journal", recording.gameVersion, recording.start));
    for (const RecordedFrame& frame : recording.frames) journal.addFrame(frame);
    // The target's folder does not exist, so the file cannot be put there. The journal is closed
    // all the same, and its file stays as the only copy, with the end already written into it.
    EXPECT_FALSE(journal.finish(recording.end, "no-such-folder/battle.rec"));
    EXPECT_FALSE(journal.isOpen());
    EXPECT_EQ(readFile("battle.journal"), recordingBytes(recording));
}

TEST(RecordingTest, JournalThatCannotBeWrittenIsNotOpened) {
    ScopedWorkingDirectory folder;
    RecordingJournal journal;
    EXPECT_FALSE(journal.open("no-such-folder/battle.journal", "1.0", BattleStart{}));
    EXPECT_FALSE(journal.isOpen());
    // Finishing a journal that was never opened reports failure and must not leave an empty
    // recording under the final name.
    EXPECT_FALSE(journal.finish(std::nullopt, "battle.rec"));
    EXPECT_FALSE(std::filesystem::exists("battle.rec"));
}

TEST(RecordingTest, CutInsideTheFramesReadsAsTheWholeFramesBeforeIt) {
    const Recording recording = sampleRecording();
    const std::string bytes = recordingBytes(recording);
    // Where each frame ends: the bytes of the recording up to it, without an end.
    std::vector<std::size_t> frameEnds;
    // Entry n is the size with n frames, so the list has one entry more than there are frames, and
    // the first is the size of the text part alone. This works because a frame's bytes depend only
    // on what comes before it.
    for (std::size_t count = 0; count <= recording.frames.size(); ++count) {
        Recording prefix = withoutFramesOrEnd(recording);
        prefix.frames.assign(recording.frames.begin(), recording.frames.begin() + static_cast<std::ptrdiff_t>(count));
        frameEnds.push_back(recordingBytes(prefix).size());
    }
    // Tries every length from no frames at all to one byte short of the whole. The last cuts fall
    // inside the end, which must then read as absent, with all the frames kept.
    for (std::size_t cut = frameEnds.front(); cut < bytes.size(); ++cut) {
        const RecordingRead read = readRecording(std::string_view(bytes).substr(0, cut));
        ASSERT_TRUE(read.recording) << cut << ": " << read.error;
        // Counts the frames that fit into the cut. With sizes 100, 103 and 110, a cut at 105
        // passes 103 and stops before 110, so one whole frame is expected and the two bytes after
        // it are dropped.
        std::size_t whole = 0;
        while (whole + 1 < frameEnds.size() && frameEnds[whole + 1] <= cut) ++whole;
        ASSERT_EQ(read.recording->frames.size(), whole) << cut;
        EXPECT_TRUE(std::equal(read.recording->frames.begin(), read.recording->frames.end(), recording.frames.begin()))
            << cut;
        EXPECT_FALSE(read.recording->end) << cut;
        EXPECT_TRUE(read.recording->start == recording.start) << cut;
    }
}

TEST(RecordingTest, CutInsideTheTextPartIsRefused) {
    const Recording recording = sampleRecording();
    const std::string bytes = recordingBytes(recording);
    const std::size_t textSize = textPartOf(recording).size();
    // Stops before the full size of the text part: a cut exactly there is a valid recording with
    // no frames, as the test above shows.
    for (std::size_t cut = 0; cut < textSize; ++cut) {
        const RecordingRead read = readRecording(std::string_view(bytes).substr(0, cut));
        EXPECT_FALSE(read.recording) << cut;
        // The same message at every length, even for an empty file or half a header, so a file
        // that was cut is told apart from one that is malformed.
        EXPECT_EQ(read.error, "cut short before its frames") << cut;
        EXPECT_FALSE(read.newer) << cut;
    }
}

TEST(RecordingTest, NewerFormatIsRefusedAsNewer) {
    // Everything after the header line of a format-1 recording, to be put behind other headers.
    const std::string rest =
        recordingBytes(sampleRecording(classicRecordingFormat)).substr(std::string("shorewatch-recording 1\n").size());
    // 6 is the first number past the newest format, so this case has to move when a format is
    // added. The longest number does not fit 64 bits and must come out in the message digit for
    // digit, not wrapped round to some known format.
    const std::pair<std::string, std::string> cases[] = {
        {"6", "made by a newer version of Shorewatch (format 6)"},
        {"17", "made by a newer version of Shorewatch (format 17)"},
        {"99999999999999999999", "made by a newer version of Shorewatch (format 99999999999999999999)"},
    };
    for (const auto& [number, error] : cases) {
        // What follows a newer header must not matter: sound lines of an older format and plain
        // nonsense give the same answer.
        for (const std::string& after : {rest, std::string("anything at all")}) {
            const RecordingRead read = readRecording("shorewatch-recording " + number + "\n" + after);
            EXPECT_FALSE(read.recording) << number;
            EXPECT_TRUE(read.newer) << number;
            EXPECT_EQ(read.error, error);
        }
    }
    // The same bytes behind their own header are taken, so only the number caused the refusals.
    EXPECT_TRUE(readRecording("shorewatch-recording 1\n" + rest).recording);
}

namespace {

// A recording's bytes with the first `from` replaced by `to`.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    // A text that is not there means the sample has changed and the case no longer tests what its
    // name says. The message then gives the missing text.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

}  // namespace

TEST(RecordingTest, WhatTheWriterNeverWritesIsRefused) {
    const Recording recording = sampleRecording(classicRecordingFormat);
    const std::string good = recordingBytes(recording);
    const std::string text = textPartOf(recording);
    // A frame of 4167 us without commands, and the end of a game with 5 hearts.
    const std::string frame = bytesOf({0xb8, 0x84, 0x02});
    // Tag, score 0, kills 0, a time of zero (exponent byte and eight bytes of mantissa) and hearts
    // 5 in zig-zag form. The last byte is the hearts, which one case below replaces by 0c, six
    // hearts.
    const std::string end = bytesOf({0x06, 0x00, 0x00, 0x00}) + littleEndian(0) + bytesOf({0x0a});
    const std::string map = "map " + std::string(576, '0');
    const Random& start = recording.start.generator;
    const std::string generator = start.text();
    const std::size_t firstWordEnd = generator.find(' ');
    const long long firstWord = start.table[0];
    const int front = start.front;
    const int rear = start.rear;
    // The generator's text without its last two fields. The inner search finds the space before
    // the rear index, and the outer one, starting a byte earlier, finds the space before the front
    // index.
    const std::string words = generator.substr(0, generator.rfind(' ', generator.rfind(' ') - 1));
    // The front index is wrapped to the table's size, so a front moved on by one is still a valid
    // index, and the case is refused for its distance from the rear and not for its range.
    const auto withIndices = [&](const std::string& table, int f, int r) {
        return table + " " + std::to_string(f % Random::tableSize) + " " + std::to_string(r);
    };
    std::string zeros = "0";
    for (int i = 1; i < Random::tableSize; ++i) zeros += " 0";
    // Each case differs from an accepted recording by one mistake. Some spell a valid value in a
    // second way and must fail so that a recording has a single spelling: 80 00 is a zero in two
    // bytes, 5555555555555555p-64 is a third without the mantissa's top bit, and 4167 us written
    // raw should have been a difference. Numbers in the stream are zig-zag: 14 is option 10, and
    // d2 0f is 2002, tile 1001. The last case is padded to exactly one byte over the limit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another file", "map:" + std::string(576, '0') + "\n"},
        {"format 0", replaced(good, "recording 1\n", "recording 0\n")},
        {"format with a leading zero", replaced(good, "recording 1\n", "recording 01\n")},
        {"format below 0", replaced(good, "recording 1\n", "recording -1\n")},
        {"format with a sign", replaced(good, "recording 1\n", "recording +1\n")},
        {"line ends of Windows", replaced(good, "version 1.0\n", "version 1.0\r\n")},
        {"no version", replaced(good, "version 1.0\n", "version \n")},
        {"version with a space", replaced(good, "version 1.0\n", "version 1 0\n")},
        {"version too long", replaced(good, "version 1.0\n", "version " + std::string(65, '1') + "\n")},
        {"map too long", replaced(good, "\nmap ", "\nmap 0")},
        {"map with a 7", replaced(good, "\nmap 0", "\nmap 7")},
        {"entity off the grid", replaced(good, "entity 23 23", "entity 24 23")},
        {"entities out of order", replaced(good, "entity 0 5", "entity 13 5")},
        {"two entities on a tile", replaced(good, "entity 3 9", "entity 3 4")},
        {"unknown type", replaced(good, "tree tree", "bush tree")},
        {"turret of no turret kind", replaced(good, "turret turret_ice", "turret slime_blue")},
        {"health too large", replaced(good, "1000000000 1000000000", "1000000001 1000000000")},
        {"too few fields", replaced(good, "0 0 1 1 0000000000000000", "0 0 1 1")},
        {"number with a plus", replaced(good, "crystals 1000000000", "crystals +1000000000")},
        {"number with a leading zero", replaced(good, "difficulty 2", "difficulty 02")},
        {"minus zero", replaced(good, "difficulty 2", "difficulty -0")},
        {"NaN timeToNextMove", replaced(good, "1 1 0000000000000000", "1 1 7ff8000000000000")},
        {"infinite spawn timer", replaced(good, "spawntimer c004000000000000", "spawntimer 7ff0000000000000")},
        {"hex in capitals", replaced(good, "spawntimer c004000000000000", "spawntimer C004000000000000")},
        {"mantissa without its top bit", replaced(good, "time aaaaaaaaaaaaaaabp-65", "time 5555555555555555p-64")},
        {"zero with an exponent", replaced(good, "time aaaaaaaaaaaaaaabp-65", "time 0000000000000000p1")},
        {"time without its exponent", replaced(good, "time aaaaaaaaaaaaaaabp-65", "time aaaaaaaaaaaaaaaa")},
        {"speed 0", replaced(good, "speed 3", "speed 0")},
        {"speed 4", replaced(good, "speed 3", "speed 4")},
        {"six hearts", replaced(good, "hearts -1000000000", "hearts 6")},
        {"element 4", replaced(good, "element 3", "element 4")},
        {"paused 2", replaced(good, "paused 1", "paused 2")},
        {"selected tile out of range", replaced(good, "selectedtile -1000", "selectedtile -1001")},
        {"generator's indices apart", replaced(good, generator, withIndices(words, front + 1, rear))},
        {"generator word beyond int32", replaced(good, generator, "2147483648" + generator.substr(firstWordEnd))},
        {"generator short of a word", replaced(good, generator, generator.substr(firstWordEnd + 1))},
        {"generator of all zeros", replaced(good, generator, withIndices(zeros, front, rear))},
        {"generator word no seeding gives", replaced(good, generator, std::to_string(firstWord ^ 2) +
                                                                          generator.substr(firstWordEnd))},
        {"line missing", replaced(good, "buildmenuopen 1\n", "")},
        {"lines swapped", replaced(good, "paused 1\npathsinitialized 1\n", "pathsinitialized 1\npaused 1\n")},
        {"no frames line", replaced(good, "\nframes\n", "\nframe\n")},
        {"command kind 0", text + bytesOf({0x01, 0x01, 0x00}) + end},
        {"command kind 9", text + bytesOf({0x01, 0x01, 0x09}) + end},
        {"no commands after the flag", text + bytesOf({0x01, 0x00}) + end},
        {"buy option 0", text + bytesOf({0x01, 0x01, 0x03, 0x00}) + end},
        {"buy option 10", text + bytesOf({0x01, 0x01, 0x03, 0x14}) + end},
        {"tile beyond the limit", text + bytesOf({0x01, 0x01, 0x01, 0xd2, 0x0f, 0x00}) + end},
        {"varint longer than needed", text + bytesOf({0x80, 0x00}) + end},
        {"varint beyond 64 bits", text + std::string(9, '\xff') + bytesOf({0x02}) + end},
        {"unknown tag", text + bytesOf({0x0a}) + littleEndian(0x3ff8000000000000) + end},
        {"end with commands", text + bytesOf({0x07}) + end.substr(1)},
        {"raw time of whole microseconds", text + bytesOf({0x02}) + littleEndian(bitsOf(frameOf(4167))) + end},
        {"raw NaN", text + bytesOf({0x02}) + littleEndian(0x7ff8000000000000) + end},
        {"time beyond 2^40 us", text + bytesOf({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x08}) + end},
        {"bytes after the end", text + frame + end + bytesOf({0x00})},
        {"end with six hearts", text + frame + end.substr(0, end.size() - 1) + bytesOf({0x0c})},
        {"end time not canonical",
         text + frame + bytesOf({0x06, 0x00, 0x00, 0x02}) + littleEndian(1) + bytesOf({0x0a})},
        {"too large", good + std::string(recordingByteLimit - good.size() + 1, '\0')},
    };
    for (const auto& [name, bytes] : cases) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << name;
        EXPECT_FALSE(read.newer) << name;
        EXPECT_NE(read.error, "") << name;
        // The error has to stay on one line, whatever bytes the file held.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << name;
    }
    // Format 4's commands: only its own kinds, and a kind's name as the game writes one.
    const std::string named = textPartOf(sampleRecording(recordingFormat));
    // A frame with one command, Build at tile (3, -2), broken off where the length of the kind's
    // name comes next.
    const std::string buildAt = bytesOf({0x01, 0x01, 0x0b, 0x06, 0x03});
    // The first byte 01 is a frame with no change of time and with commands, the second counts
    // one. Command::lastKind + 1 moves along when a kind is added. The path cases end in the
    // path's number in zig-zag form: 06 is 3 and 02 is 1.
    const std::pair<const char*, std::string> namedCases[] = {
        {"buy in format 4", named + bytesOf({0x01, 0x01, 0x03, 0x02}) + end},
        {"sell in format 4", named + bytesOf({0x01, 0x01, 0x04}) + end},
        {"upgrade in format 4", named + bytesOf({0x01, 0x01, 0x0a}) + end},
        {"command kind 15", named + bytesOf({0x01, 0x01, 0x0f}) + end},
        {"the kind after the last", named + bytesOf({0x01, 0x01, Command::lastKind + 1}) + end},
        {"choose a path in format 4", textPartOf(sampleRecording(namedCommandsRecordingFormat)) +
                                          bytesOf({0x01, 0x01, 0x10, 0x06, 0x03, 0x02}) + end},
        {"path 3", named + bytesOf({0x01, 0x01, 0x10, 0x06, 0x03, 0x06}) + end},
        {"path 0", named + bytesOf({0x01, 0x01, 0x10, 0x06, 0x03, 0x00}) + end},
        {"a path's choice without its path", named + bytesOf({0x01, 0x01, 0x10, 0x06, 0x03}) + end},
        {"build in format 1", text + buildAt + bytesOf({0x04}) + "mine" + end},
        {"close bar in format 1", text + bytesOf({0x01, 0x01, 0x0e}) + end},
        {"a kind without a name", named + buildAt + bytesOf({0x00}) + end},
        {"a kind's name in capitals", named + buildAt + bytesOf({0x04}) + "Mine" + end},
        {"a kind's name with a space", named + buildAt + bytesOf({0x04}) + "mi e" + end},
        {"a kind's name of 33 letters", named + buildAt + bytesOf({0x21}) + std::string(33, 'a') + end},
        {"a build without its tile", named + bytesOf({0x01, 0x01, 0x0b}) + end},
    };
    for (const auto& [name, bytes] : namedCases) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << name;
        EXPECT_NE(read.error, "") << name;
    }
    // A short name and one of exactly 32 letters (20 in hex) are taken, so the 33 above fail for
    // the one letter too many.
    EXPECT_TRUE(readRecording(named + buildAt + bytesOf({0x04}) + "mine" + end).recording);
    EXPECT_TRUE(readRecording(named + buildAt + bytesOf({0x20}) + std::string(32, 'a') + end).recording);

    // The same bytes with the mistakes mended are taken: the cases fail for their mistake alone.
    EXPECT_TRUE(readRecording(good).recording);
    EXPECT_TRUE(readRecording(text + frame + end).recording);
    // 12 is option 9, and the d0 0f below is tile 1000: the last values allowed, one step from the
    // refused ones.
    EXPECT_TRUE(readRecording(text + bytesOf({0x01, 0x01, 0x03, 0x12}) + end).recording);
    EXPECT_TRUE(readRecording(text + bytesOf({0x01, 0x01, 0x01, 0xd0, 0x0f, 0x00}) + end).recording);
}

// An expedition's battle, with where the island's script stands and the
// next-wave command: format 2 on the islands' first scripts, 3 on the ones
// with upgrades, each read back with the bounds of its own scripts.
TEST(RecordingTest, ExpeditionBattleReadsBackInTheFormatOfItsScripts) {
    for (const int scripts : {firstScripts, upgradeScripts}) {
        SCOPED_TRACE(scripts);
        // Waves and their monsters differ between the editions of the scripts, so the limits below
        // are taken from the edition being tried and not written as numbers.
        const ExpeditionIslands& islands = expeditionIslands(scripts);
        const std::string format = scripts == firstScripts ? "2" : "3";
        Recording recording = sampleRecording(std::stoi(format));
        recording.start.mode = Mode::Expedition;
        const int lastIsland = expeditionIslandCount - 1;
        // Waves count from 1, with 0 for none called yet. The number of waves is therefore itself
        // the last valid wave, and one more is refused.
        const int lastWave = static_cast<int>(islands[lastIsland].waves.size());
        // The third number on the line is how many monsters of the current wave are still to come,
        // and the wave's whole size is its upper limit.
        const int lastWaveCount = monsterCount(islands[lastIsland].waves.back());
        recording.start.expedition = {lastIsland, lastWave, lastWaveCount, 2.5, 1.0 / 3, scripts};
        recording.frames.push_back({{plain(Command::Kind::CallNextWave)}, frameOf(4167)});
        const std::string good = recordingBytes(recording);
        EXPECT_EQ(good.rfind("shorewatch-recording " + format + "\n", 0), 0u);
        // In formats 2 and 3 the line does not say which scripts it means, so the format's number
        // has to tell. The two timers are the bits of 2.5 and of a third.
        const std::string line = "expedition " + std::to_string(lastIsland) + " " + std::to_string(lastWave) + " " +
                                 std::to_string(lastWaveCount) + " 4004000000000000 3fd5555555555555\n";
        // Format 3 follows it with the turrets' levels, none here.
        const std::string after = scripts == firstScripts ? "generator " : "levels\ngenerator ";
        ASSERT_NE(good.find("buildmenuopen 1\n" + line + after), std::string::npos);
        expectSameRecording(readBack(good), recording);

        const auto withLine = [&](const std::string& other) { return replaced(good, line, other); };
        // The cases write the last island as a plain 9, so they have to be changed if the number
        // of islands does. The header case shows that format 1 refuses a line it does not know,
        // instead of skipping it.
        const std::pair<const char*, std::string> refused[] = {
            {"no expedition line", withLine("")},
            {"island 11", withLine("expedition 10 1 0 4004000000000000 3fd5555555555555\n")},
            {"a wave the island lacks",
             withLine("expedition 9 " + std::to_string(lastWave + 1) + " 0 4004000000000000 3fd5555555555555\n")},
            {"more to come than the wave has", withLine("expedition 9 " + std::to_string(lastWave) + " " +
                                                        std::to_string(lastWaveCount + 1) +
                                                        " 4004000000000000 3fd5555555555555\n")},
            {"monsters to come before the first wave",
             withLine("expedition 9 0 1 4004000000000000 3fd5555555555555\n")},
            {"NaN wave timer", withLine("expedition 9 0 0 7ff8000000000000 3fd5555555555555\n")},
            {"an expedition in format 1", replaced(good, "recording " + format + "\n", "recording 1\n")},
        };
        for (const auto& [name, bytes] : refused) {
            const RecordingRead read = readRecording(bytes);
            EXPECT_FALSE(read.recording) << name;
            EXPECT_NE(read.error, "") << name;
        }
        // Before the first wave, with nothing to come, is a valid place to stand, so the case with
        // one monster to come fails for that monster.
        EXPECT_TRUE(readRecording(withLine("expedition 9 0 0 4004000000000000 3fd5555555555555\n")).recording);

        // Format 4 names the scripts on the line itself.
        Recording named = recording;
        named.format = recordingFormat;
        // The commands have to change with the format: the sample in formats 2 and 3 uses the
        // bars' Buy and Sell, which the newest format refuses.
        named.frames = sampleRecording(recordingFormat).frames;
        named.frames.push_back({{plain(Command::Kind::CallNextWave)}, frameOf(4167)});
        const std::string four = recordingBytes(named);
        // The older line without its line break, then the number of the scripts as a sixth field.
        const std::string namedLine = line.substr(0, line.size() - 1) + " " + std::to_string(scripts) + "\n";
        ASSERT_NE(four.find("buildmenuopen 1\n" + namedLine + "levels\ngenerator "), std::string::npos);
        expectSameRecording(readBack(four), named);
        const std::string noSuchEdition = " " + std::to_string(currentScripts + 1) + "\n";
        // The field may not be missing, may not be 0 and may not go past the current scripts.
        for (const std::string& wrong : {line, line.substr(0, line.size() - 1) + noSuchEdition,
                                         line.substr(0, line.size() - 1) + " 0\n"})
            EXPECT_FALSE(readRecording(replaced(four, namedLine, wrong)).recording) << wrong;
    }
}

TEST(RecordingTest, UnreadableFileIsOnlyReported) {
    ScopedWorkingDirectory folder;
    writeFile("battle.rec", "shorewatch-recording 1\nversion \n");
    const RecordingRead damaged = loadRecording("battle.rec");
    EXPECT_FALSE(damaged.recording);
    EXPECT_NE(damaged.error, "");
    // A damaged recording must stay as it was, neither removed nor rewritten.
    EXPECT_EQ(readFile("battle.rec"), "shorewatch-recording 1\nversion \n");
    const RecordingRead missing = loadRecording("missing.rec");
    EXPECT_FALSE(missing.recording);
    EXPECT_NE(missing.error, "");
    EXPECT_FALSE(std::filesystem::exists("missing.rec"));
}

TEST(RecordingTest, TenMinutesAt240FramesASecondReadBack) {
    // 144000 frames are 600 seconds at 240 a second. The size matters as well: a battle this long
    // has to stay under the reader's limit on bytes.
    Recording recording;
    recording.gameVersion = "1.0";
    recording.start = sampleStart();
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-40, 40);
    for (int i = 0; i < 144000; ++i) {
        RecordedFrame frame{{}, frameOf(4167 + jitter(random))};
        // x runs from -3 to 26, past both edges of the 24-tile island. As 7000 is a multiple of
        // 500, the pause below joins frames that already hold two commands, which makes three in a
        // row.
        if (i % 500 == 0) frame.commands = {select(i % 30 - 3, i % 24), build("turret_fire", i % 30 - 3, i % 24)};
        if (i % 7000 == 0) frame.commands.push_back(plain(Command::Kind::TogglePause));
        recording.frames.push_back(frame);
    }
    recording.end = BattleEnd{12345, 678, 600.25L, 0};
    expectSameRecording(readBack(recordingBytes(recording)), recording);
}

// An expedition's battle on an island with upgrades: its turrets' levels in the
// text part and the Upgrade command in its frames, in format 3 only.
TEST(RecordingTest, UpgradesReadBackInFormatThreeOnly) {
    Recording recording = sampleRecording(3);
    recording.start.mode = Mode::Expedition;
    // The second island, as islands count from 0: the first has no upgrades, and its recordings
    // may not name any levels.
    recording.start.expedition = {1, 0, 0, 20.0, 0.0, upgradeScripts};
    // Put between (3, 4) and (3, 9) to keep the grid order. The two turrets are now the entities 1
    // and 2. The last value is the level, which the sample's own entities leave at its default.
    recording.start.entities.insert(recording.start.entities.begin() + 2,
                                    RecordedEntity{3, 6, "turret", "turret_fire", 7, 8, 4, 10, 0.25, 3});
    recording.start.entities[1].level = 2;
    recording.frames.push_back({{openBar(3, 4), plain(Command::Kind::Upgrade), plain(Command::Kind::Upgrade)},
                                frameOf(4167)});
    const std::string good = recordingBytes(recording);
    EXPECT_EQ(good.rfind("shorewatch-recording 3\n", 0), 0u);
    // Triples of x, y and level: the turret at (3, 4) at level 2, the one at (3, 6) at level 3.
    const std::string levels = "levels 3 4 2 3 6 3\n";
    ASSERT_NE(good.find("\nexpedition 1 0 0 4034000000000000 0000000000000000\n" + levels + "generator "),
              std::string::npos)
        << good;
    expectSameRecording(readBack(good), recording);

    // Without upgraded turrets the line stands alone.
    Recording plainLevels = recording;
    // Level 1 is never written, as a "levels" entry of 1 is refused; a turret the line leaves out
    // is read as level 1.
    for (RecordedEntity& entity : plainLevels.start.entities) entity.level = 1;
    const std::string bare = recordingBytes(plainLevels);
    EXPECT_NE(bare.find("\nlevels\ngenerator "), std::string::npos);
    expectSameRecording(readBack(bare), plainLevels);

    const auto withLevels = [&](const std::string& other) { return replaced(good, levels, other); };
    // Only turrets may have a level, from 2 to 3, in grid order and once each. The last two cases
    // keep a sound line and change what surrounds it, the island and the format.
    const std::pair<const char*, std::string> refused[] = {
        {"no levels line", withLevels("")},
        {"levels and a space", withLevels("levels \n")},
        {"a level 1", withLevels("levels 3 4 1 3 6 3\n")},
        {"a level 4", withLevels("levels 3 4 2 3 6 4\n")},
        {"out of grid order", withLevels("levels 3 6 3 3 4 2\n")},
        {"a tile twice", withLevels("levels 3 4 2 3 4 3\n")},
        {"a tree", withLevels("levels 0 5 2\n")},
        {"a monster", withLevels("levels 3 9 2\n")},
        {"an empty tile", withLevels("levels 1 1 2\n")},
        {"a field short", withLevels("levels 3 4\n")},
        {"a leading zero", withLevels("levels 3 04 2\n")},
        {"upgrades on the first island", replaced(good, "expedition 1 0 0", "expedition 0 0 0")},
        {"a levels line in format 2", replaced(good, "recording 3\n", "recording 2\n")},
    };
    for (const auto& [name, bytes] : refused) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << name;
        EXPECT_NE(read.error, "") << name;
    }
    // Format 2 had neither: with the levels line gone it is read up to the Upgrade command only.
    const RecordingRead two = readRecording(replaced(withLevels(""), "recording 3\n", "recording 2\n"));
    EXPECT_FALSE(two.recording);
    // The message must name the command. It shows that the start was read without the levels line
    // and that the reader got as far as the frames.
    EXPECT_NE(two.error.find("an unknown command"), std::string::npos) << two.error;
    // The first island's recording says "levels" alone, and reads.
    EXPECT_TRUE(readRecording(replaced(bare, "expedition 1 0 0", "expedition 0 0 0")).recording);
}

// An expedition's battle on an island where turrets take rules: the turrets
// that shoot by another rule than Nearest on the targeting line, after the
// levels, and the SetTargeting command in its frames, from format 5 on only.
TEST(RecordingTest, TargetingRulesReadBackFromFormatFiveOn) {
    Recording recording = sampleRecording(targetingRecordingFormat);
    recording.start.mode = Mode::Expedition;
    recording.start.expedition = {1, 0, 0, 20.0, 0.0, upgradeScripts};
    recording.start.entities.insert(recording.start.entities.begin() + 2,
                                    RecordedEntity{3, 6, "turret", "turret_fire", 7, 8, 4, 10, 0.25, 2});
    // Neither rule is Nearest, so both turrets appear on the line.
    recording.start.entities[1].targeting = TargetingRule::Weakest;
    recording.start.entities[2].targeting = TargetingRule::First;
    // The second command takes the far corner of the tile limits and rule 0; the sample already
    // holds the last rule.
    recording.frames.push_back({{Command::setTargeting({3, 4}, 2), Command::setTargeting({-1000, 1000}, 0)},
                                frameOf(4167)});
    const std::string good = recordingBytes(recording);
    EXPECT_EQ(good.rfind("shorewatch-recording 5\n", 0), 0u);
    const std::string rules = "targeting 3 4 weakest 3 6 first\n";
    // Only the turret at (3, 6) is above level 1, so the two lines name different turrets: each is
    // written for its own reason.
    ASSERT_NE(good.find("\nlevels 3 6 2\n" + rules + "generator "), std::string::npos) << good;
    expectSameRecording(readBack(good), recording);

    // With every turret shooting the nearest, there is no line at all.
    Recording nearest = recording;
    for (RecordedEntity& entity : nearest.start.entities) entity.targeting = TargetingRule::Nearest;
    const std::string bare = recordingBytes(nearest);
    // The levels line stays even when empty, but the targeting line is left out. A battle without
    // rules thus has no trace of them in its start.
    EXPECT_NE(bare.find("\nlevels 3 6 2\ngenerator "), std::string::npos);
    expectSameRecording(readBack(bare), nearest);

    const auto withRules = [&](const std::string& other) { return replaced(good, rules, other); };
    // Rules are written by name, in small letters. An empty line and an entry for Nearest are
    // refused because the writer would have left them out, which keeps one spelling for each
    // battle.
    const std::pair<const char*, std::string> refused[] = {
        {"the word alone", withRules("targeting\n")},
        {"the word and a space", withRules("targeting \n")},
        {"nearest, which is never written", withRules("targeting 3 4 nearest\n")},
        {"a rule there is not", withRules("targeting 3 4 last\n")},
        {"a rule in capitals", withRules("targeting 3 4 First\n")},
        {"out of grid order", withRules("targeting 3 6 first 3 4 weakest\n")},
        {"a tile twice", withRules("targeting 3 4 first 3 4 weakest\n")},
        {"a tree", withRules("targeting 0 5 first\n")},
        {"a monster", withRules("targeting 3 9 first\n")},
        {"an empty tile", withRules("targeting 1 1 first\n")},
        {"a field short", withRules("targeting 3 4\n")},
        {"before the levels", replaced(withRules(""), "levels 3 6 2\n", rules + "levels 3 6 2\n")},
        {"rules on the first island", replaced(good, "expedition 1 0 0", "expedition 0 0 0")},
        {"a targeting line in format 4", replaced(good, "recording 5\n", "recording 4\n")},
    };
    for (const auto& [name, bytes] : refused) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << name;
        EXPECT_NE(read.error, "") << name;
    }
    // Format 4 had neither: with the line gone it is read up to the SetTargeting command only.
    const RecordingRead four = readRecording(replaced(withRules(""), "recording 5\n", "recording 4\n"));
    EXPECT_FALSE(four.recording);
    EXPECT_NE(four.error.find("an unknown command"), std::string::npos) << four.error;
    // A rule's number past the last is no rule.
    Recording pastTheLast = nearest;
    // Rules are numbered from 0, so the count is the first number that names none. The writer puts
    // it down as it is, and the check lies with the reader.
    pastTheLast.frames.back().commands = {Command::setTargeting({3, 4}, targetingRuleCount)};
    const RecordingRead past = readRecording(recordingBytes(pastTheLast));
    EXPECT_FALSE(past.recording);
    EXPECT_NE(past.error.find("a targeting rule out of range"), std::string::npos) << past.error;
}

// An expedition's battle whose turrets took level-IV paths: the "paths" line
// after the levels in format 5, written only when a turret is on a path, and
// each of its triples a turret at level III.
TEST(RecordingTest, PathsReadBackInFormatFiveOnly) {
    Recording recording = sampleRecording(recordingFormat);
    // Commands format 4 holds too, so that the format alone tells the two apart.
    recording.frames = sampleRecording(namedCommandsRecordingFormat).frames;
    recording.start.mode = Mode::Expedition;
    recording.start.expedition = {1, 0, 0, 20.0, 0.0, upgradeScripts};
    recording.start.entities.insert(recording.start.entities.begin() + 2,
                                    RecordedEntity{3, 6, "turret", "turret_fire", 7, 8, 4, 10, 0.25, 3});
    // Both turrets need level 3 for a path, and the one at (3, 6) was inserted with it. Each gets
    // another path, so mixing up the two would show.
    recording.start.entities[2].path = 2;
    recording.start.entities[1].level = 3;
    recording.start.entities[1].path = 1;
    const std::string good = recordingBytes(recording);
    const std::string paths = "levels 3 4 3 3 6 3\npaths 3 4 1 3 6 2\n";
    // The " 2" in front is the end of the expedition line, its scripts. This pins the order:
    // expedition, levels, paths, generator.
    ASSERT_NE(good.find(" 2\n" + paths + "generator "), std::string::npos) << good;
    expectSameRecording(readBack(good), recording);

    const auto withPaths = [&](const std::string& other) { return replaced(good, "paths 3 4 1 3 6 2\n", other); };
    // Without it every turret is on no path, as a format-4 battle's.
    const Recording noPaths = readBack(withPaths(""));
    EXPECT_EQ(noPaths.start.entities[1].path, 0);
    EXPECT_EQ(noPaths.start.entities[2].path, 0);
    EXPECT_EQ(noPaths.start.entities[2].level, 3);
    // A path is 1 or 2 and belongs to a turret at level 3. In the case at level II the paths line
    // is untouched, and only the level it depends on is lowered.
    const std::pair<const char*, std::string> refused[] = {
        {"paths alone", withPaths("paths\n")},
        {"paths and a space", withPaths("paths \n")},
        {"a path 3", withPaths("paths 3 4 3\n")},
        {"a path 0", withPaths("paths 3 4 0\n")},
        {"out of grid order", withPaths("paths 3 6 2 3 4 1\n")},
        {"a tile twice", withPaths("paths 3 4 1 3 4 2\n")},
        {"a turret at level II", replaced(good, "levels 3 4 3", "levels 3 4 2")},
        {"a tree", withPaths("paths 0 5 1\n")},
        {"an empty tile", withPaths("paths 1 1 1\n")},
        {"a field short", withPaths("paths 3 4\n")},
        {"before the levels", replaced(good, paths, "paths 3 4 1 3 6 2\nlevels 3 4 3 3 6 3\n")},
        {"a paths line in format 4", replaced(good, "recording 5\n", "recording 4\n")},
    };
    for (const auto& [name, bytes] : refused) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << name;
        EXPECT_NE(read.error, "") << name;
    }
    EXPECT_TRUE(readRecording(replaced(withPaths(""), "recording 5\n", "recording 4\n")).recording)
        << "the same battle without its paths is a format-4 recording";
}
