/*
 * Turns a recorded battle into bytes and back: a text part with the battle's start, line by line,
 * then a binary stream of frames and perhaps an end. textPart, packFrame and packEnd do the
 * writing, both for recordingBytes in memory and for RecordingJournal, which appends frames to a
 * file in batches. readRecording gives the lines to StartReader, then the bytes after them to
 * FrameReader. The readers refuse spellings the writer does not use, so a change on one side needs
 * its match on the other. Bytes that stop within the frame stream still give the whole frames
 * before; a text part cut short is refused.
 */
#include "save/Recording.h"

#include <SFML/System/Time.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "save/AtomicFile.h"
#include "save/SavedGame.h"
#include "sim/Challenges.h"
#include "sim/WholeNumber.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Targeting.h"
#include "sim/Upgrades.h"

namespace {

// The space at the end belongs to the key: readRecording compares with it, so the format number
// begins right behind it, while textPart cuts it off because keyLine adds its own.
const std::string_view formatKey = "shorewatch-recording ";
// The bare line that ends the text part. The first byte after its "\n" is the first byte of the
// frame stream.
const std::string_view framesLine = "frames";
// A practice battle's line in the start (format 5 on).
const std::string_view practiceLine = "practice";
// Said when a line of the text part is missing altogether or has no "\n", as opposed to a line
// that is there but wrong, which is called damaged.
const char* const cutShortText = "cut short before its frames";

// At 240 frames a second, a killed game loses at most a second of its frames.
constexpr int framesPerWrite = 240;
// Kept free below recordingByteLimit for the end: the longest end is 32 bytes.
constexpr std::size_t endRoom = 64;
// Frame times in microseconds stay within this (about 12 days), so that their
// differences never overflow.
constexpr long long microsecondLimit = 1LL << 40;
// Exponents of a long double lie within about +-16500; this keeps ldexp's input sane.
constexpr long long exponentLimit = 100000;
// The two lowest bits of a frame's tag are flags. The bits above them hold the zigzagged change in
// microseconds, or zero when the time is stored raw.
constexpr std::uint64_t commandsFlag = 1;
constexpr std::uint64_t rawTimeFlag = 2;
// No frame can have this tag: 6 has the raw time bit set and also a bit above the flags, while a
// raw frame's tag is 2 or 3 and a frame in microseconds has the raw time bit clear.
constexpr std::uint64_t endTag = 6;
constexpr int mostBuyOption = 9;
constexpr std::uint64_t longestBuildingName = 32;
constexpr int fastestSpeed = 3;  // Battle::fastestSpeed
constexpr std::size_t longestVersion = 64;

// --- Exact numbers -----------------------------------------------------------

std::uint64_t bitsOf(double value) {
    // Comparing the bits tells 0.0 from -0.0, which == on doubles does not. microsecondsOf relies
    // on this to accept a count only when it gives back the very same frame time.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Takes any bits, infinity and NaN included, so callers that read from a recording test the result
// with isfinite themselves.
double doubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A long double as sign, mantissa and exponent: value = mantissa * 2^exponent.
// The 64-bit mantissa holds x87's whole, so the value comes back bit for bit
// on Linux and on MinGW alike, whatever their printf does.
struct ExactParts {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;

    // Compares the sign too, so that zero and negative zero count as different spellings in
    // valueOfParts.
    bool operator==(const ExactParts& other) const {
        return negative == other.negative && mantissa == other.mantissa && exponent == other.exponent;
    }
};

// The parts of a finite value, its mantissa's top bit set (zero: all zero).
// Infinity and NaN get parts that no finite value has, so they are refused on reading.
ExactParts exactParts(long double value) {
    if (!std::isfinite(value)) return {false, 0, 1};
    ExactParts parts;
    // signbit rather than a comparison with 0, so that negative zero keeps its sign. It has to be
    // set before the return for zero below.
    parts.negative = std::signbit(value);
    if (value == 0) return parts;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // 0.5 to just below 1
    // The fraction is below 1, so the product stays below 2^64 and fits. For 1.0 frexp gives 0.5
    // and exponent 1, hence the mantissa 2^63 and the exponent 1 - 64 = -63.
    parts.mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    parts.exponent = exponent - 64;
    return parts;
}

// The value of parts that exactParts gives; nothing for any other parts, so
// that every value has a single spelling.
std::optional<long double> valueOfParts(const ExactParts& parts) {
    // This turns back the parts that exactParts gives for infinity and NaN, a zero mantissa with
    // exponent 1.
    if (parts.mantissa == 0 && parts.exponent != 0) return std::nullopt;
    long double value = std::ldexp(static_cast<long double>(parts.mantissa), parts.exponent);
    if (parts.negative) value = -value;
    // The way there and back refuses a mantissa without its top bit: mantissa 1 with exponent 0 is
    // the value 1, whose own parts are 2^63 and -63. It also refuses an exponent so large that
    // ldexp gives infinity, or so small that bits of the mantissa are lost.
    if (!(exactParts(value) == parts)) return std::nullopt;
    return value;
}

// How the game measures a frame: whole microseconds made a float of seconds.
double frameSeconds(long long microseconds) {
    // asSeconds returns a float, and widening it to double changes nothing. The result is
    // therefore the float nearest the time, seldom the double nearest to it.
    return static_cast<double>(sf::microseconds(microseconds).asSeconds());
}

// The whole microseconds the game would have measured for this frame time;
// nothing when it could not have (then the time is stored raw).
std::optional<long long> microsecondsOf(double seconds) {
    // The range is tested before llround, whose result is unspecified when it does not fit a long
    // long. The candidates below are tested against the limit once more, since guess + 1 may step
    // over it.
    if (!std::isfinite(seconds) || std::fabs(seconds) * 1e6 > static_cast<double>(microsecondLimit))
        return std::nullopt;
    const long long guess = std::llround(seconds * 1e6);
    // The float's rounding can put the true count one away from the nearest.
    for (long long microseconds : {guess, guess - 1, guess + 1})
        if (std::llabs(microseconds) <= microsecondLimit && bitsOf(frameSeconds(microseconds)) == bitsOf(seconds))
            return microseconds;
    // The double 0.1 ends here, for example: 100000 microseconds give the float nearest 0.1, which
    // has other bits when widened, and the counts on either side are further off.
    return std::nullopt;
}

// --- Text --------------------------------------------------------------------

std::string hexDigits(std::uint64_t bits) {
    static const char digits[] = "0123456789abcdef";
    // Filled from the last digit back, lowest four bits first. Leading zeros stay, so 0x1f becomes
    // fourteen zeros and "1f", and the length is the same for any value.
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = digits[bits & 15];
    return text;
}

// Sixteen hex digits as hexDigits writes them, in lower case.
std::optional<std::uint64_t> parseHexDigits(std::string_view text) {
    // from_chars alone would also take upper-case digits and would stop quietly at a wrong
    // character. With the length and the alphabet checked here, its result needs no test: sixteen
    // hex digits fill 64 bits exactly and cannot overflow.
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string_view::npos) return std::nullopt;
    std::uint64_t bits = 0;
    std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    return bits;
}

// low and high have to lie within an int, because the number is narrowed with no further check.
std::optional<int> parseInt(std::string_view text, long long low, long long high) {
    const std::optional<long long> value = readWholeNumber(text, low, high, plainDecimal);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// The bits in hex rather than a decimal number, so that no rounding comes in between. 1.0 becomes
// "3ff0000000000000".
std::string doubleText(double value) { return hexDigits(bitsOf(value)); }

std::optional<double> parseDoubleText(std::string_view text) {
    const std::optional<std::uint64_t> bits = parseHexDigits(text);
    // Times in the text part have to be finite, so the bits of an infinity or a NaN are refused
    // although their spelling is correct.
    if (!bits || !std::isfinite(doubleOfBits(*bits))) return std::nullopt;
    return doubleOfBits(*bits);
}

// Sign, mantissa in hex, 'p' and the exponent in decimal: -1.5 becomes "-c000000000000000p-63".
std::string longDoubleText(long double value) {
    const ExactParts parts = exactParts(value);
    return (parts.negative ? "-" : "") + hexDigits(parts.mantissa) + 'p' + std::to_string(parts.exponent);
}

std::optional<long double> parseLongDoubleText(std::string_view text) {
    ExactParts parts;
    parts.negative = !text.empty() && text[0] == '-';
    if (parts.negative) text.remove_prefix(1);
    // Once the sign is off, the 'p' has a fixed place behind the sixteen digits. Eighteen
    // characters are the least that hold the digits, the 'p' and one digit of exponent, so the
    // substr calls below stay within the text.
    if (text.size() < 18 || text[16] != 'p') return std::nullopt;
    const std::optional<std::uint64_t> mantissa = parseHexDigits(text.substr(0, 16));
    const std::optional<int> exponent = parseInt(text.substr(17), -exponentLimit, exponentLimit);
    if (!mantissa || !exponent) return std::nullopt;
    parts.mantissa = *mantissa;
    parts.exponent = *exponent;
    return valueOfParts(parts);
}

// Off the island either way, a tile beyond the limit is kept at the limit.
int tileWithinLimit(int coordinate) { return std::clamp(coordinate, -recordedTileLimit, recordedTileLimit); }

// --- Bytes -------------------------------------------------------------------

std::uint64_t zigzag(long long value) {
    // Numbers close to zero get small codes whatever their sign, and so short varints: 0, -1, 1
    // and -2 become 0, 1, 2 and 3.
    if (value >= 0) return static_cast<std::uint64_t>(value) << 1;
    // One is added before the sign is turned, because -LLONG_MIN does not fit a long long. A score
    // may be that low, as readEndFields takes the whole range.
    return static_cast<std::uint64_t>(-(value + 1)) << 1 | 1;
}

// Undoes zigzag: 3 has magnitude 1 and its low bit set, so it gives -1 - 1 = -2. After the shift
// at most 63 bits are left, so the cast cannot turn negative.
long long unzigzag(std::uint64_t value) {
    const long long magnitude = static_cast<long long>(value >> 1);
    return (value & 1) != 0 ? -magnitude - 1 : magnitude;
}

// Seven bits a byte, the lowest first, with the top bit set while more bytes follow. 300 is
// written as 0xac 0x02: its low seven bits are 0x2c, and 300 >> 7 is 2.
void appendVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Lowest byte first by shifting, so the bytes do not depend on the machine's byte order. A
// mantissa with its top bit set would take ten bytes as a varint, here it takes eight.
void appendFixed64(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8) out += static_cast<char>(value & 0xff);
}

void appendLongDouble(std::string& out, long double value) {
    const ExactParts parts = exactParts(value);
    // The sign takes the lowest bit, the zigzagged exponent the bits above. 1.0 has exponent -63,
    // zigzagged 125, so the head is 250 and takes the two bytes 0xfa 0x01; the mantissa follows.
    appendVarint(out, zigzag(parts.exponent) << 1 | (parts.negative ? 1 : 0));
    appendFixed64(out, parts.mantissa);
}

// One byte for the kind, then just the fields this kind needs, with no length or separator between
// commands. Each case must therefore write exactly what FrameReader::readCommand reads for the
// same kind; one byte more or less would shift all that follows.
void appendCommand(std::string& out, const Command& command) {
    out += static_cast<char>(command.kind);
    switch (command.kind) {
        case Command::Kind::SelectTile:
        case Command::Kind::OpenBar:
            appendVarint(out, zigzag(tileWithinLimit(command.tile.x)));
            appendVarint(out, zigzag(tileWithinLimit(command.tile.y)));
            break;
        case Command::Kind::Buy:
            appendVarint(out, zigzag(command.option));
            break;
        case Command::Kind::Build:
            appendVarint(out, zigzag(tileWithinLimit(command.tile.x)));
            appendVarint(out, zigzag(tileWithinLimit(command.tile.y)));
            // The name has no terminator, so its length goes first. readBuildingName takes 1 to 32
            // characters and refuses other lengths.
            appendVarint(out, command.building.size());
            out += command.building;
            break;
        case Command::Kind::SellTile:
        case Command::Kind::UpgradeTile:
            appendVarint(out, zigzag(tileWithinLimit(command.tile.x)));
            appendVarint(out, zigzag(tileWithinLimit(command.tile.y)));
            break;
        case Command::Kind::SetTargeting:
        case Command::Kind::ChoosePath:
            appendVarint(out, zigzag(tileWithinLimit(command.tile.x)));
            appendVarint(out, zigzag(tileWithinLimit(command.tile.y)));
            appendVarint(out, zigzag(command.option));
            break;
        // The other kinds, pausing and changing speed among them, are the kind byte alone.
        default:
            break;
    }
}

// previousMicroseconds is the count of the last frame written in microseconds. A raw frame leaves
// it as it was, and FrameReader does the same, so both sides take the next difference from the
// same count.
void appendFrame(std::string& out, long long& previousMicroseconds, const RecordedFrame& frame) {
    const std::uint64_t commands = frame.commands.empty() ? 0 : commandsFlag;
    if (const std::optional<long long> microseconds = microsecondsOf(frame.frameTime)) {
        // Steady frame times make small differences. From 0 to 16667 the zigzag is 33334 and the
        // tag 133336, three bytes; a next frame of 16700 differs by 33, which gives the tag 264
        // and two bytes. With both counts within microsecondLimit, the shift by two loses no bits.
        appendVarint(out, zigzag(*microseconds - previousMicroseconds) << 2 | commands);
        previousMicroseconds = *microseconds;
    } else {
        appendVarint(out, rawTimeFlag | commands);
        appendFixed64(out, bitsOf(frame.frameTime));
    }
    // A frame without commands has its flag clear and no count at all. A count of zero would be
    // refused on reading.
    if (commands == 0) return;
    appendVarint(out, frame.commands.size());
    for (const Command& command : frame.commands) appendCommand(out, command);
}

// The fields go in the order readEndFields takes them. The longest end is a tag of 1 byte, a score
// of 10, kills of 5, a time of 3 + 8 and hearts of 5, together 32.
void appendEnd(std::string& out, const BattleEnd& end) {
    appendVarint(out, endTag);
    appendVarint(out, zigzag(end.score));
    appendVarint(out, zigzag(end.kills));
    appendLongDouble(out, end.time);
    appendVarint(out, zigzag(end.hearts));
}

// Whether a frame ending at this byte still leaves room for the end.
bool frameFits(std::size_t framesBefore, std::size_t bytesAfter) {
    // framesBefore leaves out the frame in question, so the last one allowed brings the count to
    // exactly recordingFrameLimit. FrameReader::read asks this same question with its own
    // position, so both sides draw the line at the same frame.
    return framesBefore < recordingFrameLimit && bytesAfter + endRoom <= recordingByteLimit;
}

// Adds the frame to out, unless the recording is full: then it takes no more frames.
bool packFrame(FramePacking& packing, const RecordedFrame& frame, std::string& out) {
    // Once full, the packing stays full. A later, shorter frame might still fit, but taking it
    // would leave a gap in the battle and a time difference that counts from the wrong frame.
    if (packing.full) return false;
    // The frame is packed aside, with a copy of the previous count, because its size is known only
    // afterwards. If it does not fit, neither out nor the running count has changed.
    std::string packed;
    long long previous = packing.previousMicroseconds;
    appendFrame(packed, previous, frame);
    if (!frameFits(packing.frames, packing.bytes + packed.size())) {
        packing.full = true;
        return false;
    }
    out += packed;
    packing.previousMicroseconds = previous;
    // The count starts with the size of the text part, since recordingByteLimit holds for the
    // whole recording and not for the frames alone.
    packing.bytes += packed.size();
    ++packing.frames;
    return true;
}

// A full recording lost frames, so it ends as one cut short, without an end.
void packEnd(FramePacking& packing, const std::optional<BattleEnd>& end, std::string& out) {
    if (!end || packing.full) return;
    const std::size_t before = out.size();
    appendEnd(out, *end);
    packing.bytes += out.size() - before;
}

// --- The text part -------------------------------------------------------------

std::string mapDigits(const int (&map)[islandSize][islandSize]) {
    // x is the outer loop, so tile (x, y) stands at x * islandSize + y, which is where readMap
    // looks for it. One character a tile works for values 0 to 9; readMap takes 0 to 6.
    std::string digits;
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y) digits += static_cast<char>('0' + map[x][y]);
    return digits;
}

std::string entityLine(const RecordedEntity& entity) {
    // Nine fields behind the key. The type and the sprite name are written as they are, so neither
    // may be empty or hold a space, or parseEntity would not find its nine fields. Level,
    // targeting and path are not here: they have lines of their own in the formats that know them.
    return "entity " + std::to_string(entity.x) + ' ' + std::to_string(entity.y) + ' ' + entity.type + ' ' +
           entity.spriteName + ' ' + std::to_string(entity.xOffset) + ' ' + std::to_string(entity.yOffset) + ' ' +
           std::to_string(entity.health) + ' ' + std::to_string(entity.fullHealth) + ' ' +
           doubleText(entity.timeToNextMove) + '\n';
}

std::string generatorText(const Random& generator) {
    // The words of the table in order, then the front and the rear index. The "generator" line and
    // a shared game's line both use this text, and generatorOf reads it for both.
    std::string text;
    for (std::int32_t word : generator.table) text += std::to_string(word) + ' ';
    return text + std::to_string(generator.front) + ' ' + std::to_string(generator.rear);
}

// Exactly one space between key and value, as StartReader::keyed expects.
std::string keyLine(std::string_view key, const std::string& value) { return std::string(key) + ' ' + value + '\n'; }

std::string switchText(bool on) { return on ? "1" : "0"; }

std::string expeditionText(const ExpeditionBattle& battle) {
    // Five fields, in the order readExpedition takes them. The sixth, the scripts, is added by
    // textPart for the formats that name them.
    return std::to_string(battle.island) + ' ' + std::to_string(battle.wave) + ' ' + std::to_string(battle.toCome) +
           ' ' + doubleText(battle.waveTimer) + ' ' + doubleText(battle.elapsed);
}

// "levels" and the upgraded turrets' x, y and level, in grid order as the entities are.
std::string levelsLine(const std::vector<RecordedEntity>& entities) {
    // Unlike the lines for targeting and paths, this one is written even when no turret is
    // upgraded. readLevels counts on that and reads the bare key as none.
    std::string line = "levels";
    for (const RecordedEntity& entity : entities)
        if (entity.level != 1)
            line += ' ' + std::to_string(entity.x) + ' ' + std::to_string(entity.y) + ' ' + std::to_string(entity.level);
    return line + '\n';
}

// "targeting" and the x, y and rule of each turret that shoots by another rule
// than Nearest, in grid order; nothing when none does.
std::string targetingLine(const std::vector<RecordedEntity>& entities) {
    // Each triple brings its own leading space and the key is put in front at the end, so an empty
    // string here means that no turret needs the line. pathsLine is built the same way.
    std::string line;
    for (const RecordedEntity& entity : entities)
        if (entity.targeting != TargetingRule::Nearest)
            line += ' ' + std::to_string(entity.x) + ' ' + std::to_string(entity.y) + ' ' +
                    targetingRow(entity.targeting).stableName;
    return line.empty() ? "" : "targeting" + line + '\n';
}

// "paths" and the x, y and path of each turret on one, in grid order; nothing when none is.
std::string pathsLine(const std::vector<RecordedEntity>& entities) {
    std::string triples;
    for (const RecordedEntity& entity : entities)
        if (entity.path != 0)
            triples += ' ' + std::to_string(entity.x) + ' ' + std::to_string(entity.y) + ' ' + std::to_string(entity.path);
    return triples.empty() ? "" : "paths" + triples + '\n';
}

// "shared", the code, and a shared game's draws, step carry, monsters come, day and practice.
std::string sharedLine(const IslandCode& code, const std::optional<SharedGame>& shared) {
    // With a shared game the line has 1 + 33 + 4 = 38 fields, otherwise the code alone. Behind the
    // generator come the monsters, the carry, the day and the practice switch, in this order, and
    // readShared finds them by position.
    std::string line = "shared " + islandCodeText(code);
    if (shared)
        line += ' ' + generatorText(shared->spawns) + ' ' + std::to_string(shared->monstersCome) + ' ' +
                doubleText(shared->carry) + ' ' + std::to_string(shared->day) + ' ' + switchText(shared->practice);
    return line + '\n';
}

// The order of the lines is part of the format: StartReader::read asks for them one after the
// other and does not search. An older format leaves out the lines it does not know, and with them
// whatever the start holds there.
std::string textPart(const std::string& gameVersion, const BattleStart& start, int format) {
    std::string text = keyLine(formatKey.substr(0, formatKey.size() - 1), std::to_string(format));
    text += keyLine("version", gameVersion);
    text += keyLine("map", mapDigits(start.map));
    for (const RecordedEntity& entity : start.entities) text += entityLine(entity);
    text += keyLine("time", longDoubleText(start.time));
    text += keyLine("spawntimer", doubleText(start.spawnTimer));
    text += keyLine("speed", std::to_string(start.speed));
    text += keyLine("hearts", std::to_string(start.hearts));
    text += keyLine("crystals", std::to_string(start.crystals));
    text += keyLine("crystalsearned", std::to_string(start.crystalsEarned));
    text += keyLine("monsterskilled", std::to_string(start.monstersKilled));
    text += keyLine("difficulty", std::to_string(start.difficulty));
    text += keyLine("element", std::to_string(start.element));
    text += keyLine("paused", switchText(start.paused));
    text += keyLine("pathsinitialized", switchText(start.pathsInitialized));
    text += keyLine("selectedtile", std::to_string(tileWithinLimit(start.selectedTileX)) + ' ' +
                                        std::to_string(tileWithinLimit(start.selectedTileY)));
    text += keyLine("buildmenuopen", switchText(start.buildMenuOpen));
    // From this format on, a classic battle has no expedition line. Its presence is what makes the
    // reader set the expedition mode.
    if (format >= namedCommandsRecordingFormat) {
        if (start.mode == Mode::Expedition)
            text += keyLine("expedition", expeditionText(start.expedition) + ' ' + std::to_string(start.expedition.scripts));
    } else if (format >= 2) {
        text += keyLine("expedition", expeditionText(start.expedition));
    }
    if (format >= 3) text += levelsLine(start.entities);
    if (format >= targetingRecordingFormat) text += targetingLine(start.entities);
    if (format >= choicesRecordingFormat) text += pathsLine(start.entities);
    // From format 5 on, after the paths, an expedition's challenge and "Keep going", when it has either.
    if (const std::string fields = challengeFields(start.expedition.challenge, start.expedition.keptGoing);
        format >= challengeRecordingFormat && start.mode == Mode::Expedition && !fields.empty())
        text += keyLine("challenge", fields);
    if (format >= codesRecordingFormat && start.code) text += sharedLine(*start.code, start.shared);
    if (format >= practiceRecordingFormat && start.practice) text += std::string(practiceLine) + '\n';
    // The generator's line and the "frames" line come last in each format, so the optional lines
    // are all found before them.
    text += keyLine("generator", generatorText(start.generator));
    return text + std::string(framesLine) + '\n';
}

// --- Reading the text part ---------------------------------------------------

bool isEntityType(std::string_view type) {
    return isMonster(type) || type == turretType || type == mineKind.type || type == "base" || type == "tree";
}

// The characters from '!' to '~' are printable ASCII without the space. A "\n" in the version
// would end its line early and shift all the lines after it.
bool isVersion(std::string_view text) {
    if (text.empty() || text.size() > longestVersion) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '!' && c <= '~'; });
}

// The lines of the text part, each ended by "\n".
class TextLines {
public:
    explicit TextLines(std::string_view bytes) : rest(bytes) {}

    // The next line without its "\n"; nothing when the bytes end before it does.
    std::optional<std::string_view> peek() const {
        // A last line without its "\n" counts as missing. Otherwise "hearts 10", cut off after the
        // 1, would be read as a battle with one heart.
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        return rest.substr(0, end);
    }
    // Moves on only when there is a whole line, so number is that of the line handed out last,
    // counted from 1. This is the number shown in the messages about damage.
    std::optional<std::string_view> next() {
        const std::optional<std::string_view> line = peek();
        if (line) {
            rest.remove_prefix(line->size() + 1);
            ++number;
        }
        return line;
    }
    // The bytes given must be the view the reader was made with. The difference in size is then
    // the offset behind the last line taken, and after "frames" that is where the binary stream
    // starts.
    std::size_t used(std::string_view bytes) const { return bytes.size() - rest.size(); }
    int lineNumber() const { return number; }

private:
    std::string_view rest;
    int number = 0;
};

// Reads the start as a chain of steps that stops at the first one to return false. It holds the
// lines by reference, so they must outlive it, and readRecording asks the same object afterwards
// where the frames begin.
class StartReader {
public:
    StartReader(TextLines& lines, int format) : lines(lines), format(format) {}

    // The version line through the "frames" line; false with the problem said.
    bool read(std::string& gameVersion, BattleStart& start) {
        // Later steps lean on earlier ones. Levels, targeting and paths look up turrets among the
        // entities already read, paths need the levels, targeting and levels need the mode and the
        // expedition, and a shared code is compared with the difficulty and the element.
        return readVersion(gameVersion) && readMap(start.map) && readEntities(start.entities) &&
               readCounters(start) && readExpeditionOf(start) && (format < 3 || readLevels(start)) &&
               (format < targetingRecordingFormat || readTargetingOf(start)) &&
               (format < choicesRecordingFormat || readPaths(start)) && readChallenge(start) &&
               (format < codesRecordingFormat || readShared(start)) &&
               (format < practiceRecordingFormat || readPractice(start)) && readGenerator(start.generator) &&
               keyed(framesLine, true);
    }

    std::string problem;

private:
    // Returns false, so that a step can end with it directly. A problem that was already said is
    // kept.
    bool fail(std::string_view what) {
        if (problem.empty())
            problem = "damaged recording (line " + std::to_string(lines.lineNumber()) + ": " + std::string(what) + ")";
        return false;
    }

    // The next line must be `key`, then a space and the value (or nothing at all when bare).
    bool keyed(std::string_view key, bool bare = false) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            // A missing line means that the bytes end too early, which is not damage, so the
            // message has no line number.
            problem = cutShortText;
            return false;
        }
        const std::string_view head = line->substr(0, key.size());
        // The key is compared first: once it matches, the line is at least as long as the key and
        // the substr behind it cannot throw. "speed2" and "speed" without a value both fail for
        // the key "speed".
        if (head != key || (bare ? line->size() != key.size() : line->substr(key.size(), 1) != " "))
            return fail(key);
        // A view into the recording's bytes, replaced by the next call of keyed. Steps that read
        // several lines must finish with one value before they ask for the next.
        value = bare ? std::string_view() : line->substr(key.size() + 1);
        return true;
    }

    bool readVersion(std::string& gameVersion) {
        if (!keyed("version")) return false;
        if (!isVersion(value)) return fail("version");
        gameVersion = std::string(value);
        return true;
    }

    bool readMap(int (&map)[islandSize][islandSize]) {
        if (!keyed("map")) return false;
        // The exact length is checked first, so each index in the loops below lies within the
        // value.
        if (value.size() != islandSize * islandSize) return fail("map");
        for (int x = 0; x < islandSize; ++x) {
            for (int y = 0; y < islandSize; ++y) {
                const char digit = value[static_cast<std::size_t>(x * islandSize + y)];
                if (digit < '0' || digit > '6') return fail("map");
                map[x][y] = digit - '0';
            }
        }
        return true;
    }

    bool readEntities(std::vector<RecordedEntity>& entities) {
        // Starts at -1 so that an entity on tile (0, 0), whose number is 0, still comes after it.
        int previousTile = -1;
        for (;;) {
            const std::optional<std::string_view> line = lines.peek();
            // The list has no count: it ends at the first line with another key. peek leaves that
            // line in place for readCounters, and a missing line is left to it too, to be said as
            // cut short.
            if (!line || line->substr(0, 7) != "entity ") return true;
            if (!keyed("entity")) return false;
            std::optional<RecordedEntity> entity = parseEntity(value);
            // Grid order, one a tile: each entity's tile comes after the one before.
            if (!entity || entity->x * islandSize + entity->y <= previousTile) return fail("entity");
            previousTile = entity->x * islandSize + entity->y;
            entities.push_back(std::move(*entity));
        }
    }

    static std::optional<RecordedEntity> parseEntity(std::string_view text) {
        const std::vector<std::string_view> fields = splitFields(text);
        if (fields.size() != 9) return std::nullopt;
        // With y below islandSize, x * islandSize + y is a different number for each tile, which
        // the check of the grid order depends on.
        const std::optional<int> x = parseInt(fields[0], 0, islandSize - 1);
        const std::optional<int> y = parseInt(fields[1], 0, islandSize - 1);
        const std::optional<int> xOffset = parseInt(fields[4], -savedNumberLimit, savedNumberLimit);
        const std::optional<int> yOffset = parseInt(fields[5], -savedNumberLimit, savedNumberLimit);
        const std::optional<int> health = parseInt(fields[6], -savedNumberLimit, savedNumberLimit);
        const std::optional<int> fullHealth = parseInt(fields[7], -savedNumberLimit, savedNumberLimit);
        const std::optional<double> timeToNextMove = parseDoubleText(fields[8]);
        if (!x || !y || !xOffset || !yOffset || !health || !fullHealth || !timeToNextMove) return std::nullopt;
        // A turret's sprite name decides its shot and its aura, as in a saved game.
        if (!isEntityType(fields[2]) || (fields[2] == turretType && !isTurretSprite(fields[3]))) return std::nullopt;
        // Level, targeting and path keep their defaults here. The later lines set them for the
        // turrets that differ.
        return RecordedEntity{*x, *y, std::string(fields[2]), std::string(fields[3]), *xOffset, *yOffset, *health,
                              *fullHealth, *timeToNextMove};
    }

    // The target is written only after the value has passed, so a refused line leaves it as it
    // was. The key is also what the message names.
    bool number(std::string_view key, int& target, long long low, long long high) {
        if (!keyed(key)) return false;
        const std::optional<int> read = parseInt(value, low, high);
        if (!read) return fail(key);
        target = *read;
        return true;
    }

    bool counter(std::string_view key, int& target) {
        return number(key, target, -savedNumberLimit, savedNumberLimit);
    }

    bool flag(std::string_view key, bool& target) {
        int read = 0;
        if (!number(key, read, 0, 1)) return false;
        target = read == 1;
        return true;
    }

    bool readTimes(BattleStart& start) {
        if (!keyed("time")) return false;
        const std::optional<long double> time = parseLongDoubleText(value);
        if (!time) return fail("time");
        start.time = *time;
        if (!keyed("spawntimer")) return false;
        const std::optional<double> spawnTimer = parseDoubleText(value);
        if (!spawnTimer) return fail("spawntimer");
        start.spawnTimer = *spawnTimer;
        return true;
    }

    bool readSelectedTile(BattleStart& start) {
        if (!keyed("selectedtile")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        if (fields.size() != 2) return fail("selectedtile");
        // The same limit that tileWithinLimit keeps to when writing. It is not the size of the
        // island, so a selection off the island can be read back.
        const std::optional<int> x = parseInt(fields[0], -recordedTileLimit, recordedTileLimit);
        const std::optional<int> y = parseInt(fields[1], -recordedTileLimit, recordedTileLimit);
        if (!x || !y) return fail("selectedtile");
        start.selectedTileX = *x;
        start.selectedTileY = *y;
        return true;
    }

    // The lines in the order textPart writes them; && stops at the first that fails. The hearts
    // have an upper limit of their own, and the element may be noElement, the lowest value taken.
    bool readCounters(BattleStart& start) {
        return readTimes(start) && number("speed", start.speed, 1, fastestSpeed) &&
               number("hearts", start.hearts, -savedNumberLimit, mostHearts) && counter("crystals", start.crystals) &&
               counter("crystalsearned", start.crystalsEarned) && counter("monsterskilled", start.monstersKilled) &&
               counter("difficulty", start.difficulty) &&
               number("element", start.element, noElement, lastElementIndex) && flag("paused", start.paused) &&
               flag("pathsinitialized", start.pathsInitialized) && readSelectedTile(start) &&
               flag("buildmenuopen", start.buildMenuOpen);
    }

    bool readGenerator(Random& generator) {
        if (!keyed("generator")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        // The table's words and the two indices. The count has to be right before generatorOf,
        // which takes a bare pointer and cannot tell where the fields end.
        if (fields.size() != Random::tableSize + 2) return fail("generator");
        return generatorOf(fields.data(), generator) || fail("generator");
    }

    // A generator's 33 fields; false when they are no state the game's seeding gives.
    static bool generatorOf(const std::string_view* fields, Random& generator) {
        for (std::size_t i = 0; i < Random::tableSize; ++i) {
            const std::optional<long long> word = readWholeNumber(fields[i], INT32_MIN, INT32_MAX, plainDecimal);
            if (!word) return false;
            generator.table[i] = static_cast<std::int32_t>(*word);
        }
        const std::optional<int> front = parseInt(fields[Random::tableSize], 0, Random::tableSize - 1);
        const std::optional<int> rear = parseInt(fields[Random::tableSize + 1], 0, Random::tableSize - 1);
        // The two indices move on together, the front always the separation ahead.
        if (!front || !rear || *front != (*rear + Random::separation) % Random::tableSize) return false;
        generator.front = *front;
        generator.rear = *rear;
        // A state no seeding gives cannot come from play; all zeros would draw 0 for ever.
        if (!generator.comesFromSeeding()) return false;
        return true;
    }


    // Format 5's optional line of a battle with a code, and a shared game's draws.
    bool readShared(BattleStart& start) {
        const std::optional<std::string_view> line = lines.peek();
        // The line is optional: if another key comes next, or nothing, it is left for the next
        // step. The other optional lines are looked for in the same way, with the length of their
        // key and its space.
        if (!line || line->substr(0, 7) != "shared ") return true;
        if (!keyed("shared")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        constexpr std::size_t generatorFields = Random::tableSize + 2;
        if (fields.size() != 1 && fields.size() != 1 + generatorFields + 4) return fail("shared");
        const std::optional<IslandCode> code = readIslandCode(fields[0]);
        // The code must read back as the very text it came from, which refuses a second spelling
        // of the same code. It must also agree with the difficulty and the element of the lines
        // above, and with a classic battle.
        if (!code || islandCodeText(*code) != fields[0] || code->difficulty != start.difficulty ||
            code->element != start.element || start.mode != Mode::Classic)
            return fail("shared");
        start.code = code;
        if (fields.size() == 1) return true;
        // Filled aside and given to the start only when all its fields have passed.
        SharedGame shared;
        // Skips the code and the generator's 33 fields, so rest[0] is the field at index 34, the
        // count of monsters come.
        const std::string_view* rest = fields.data() + 1 + generatorFields;
        const std::optional<int> come = parseInt(rest[0], 0, savedNumberLimit);
        const std::optional<double> carry = parseDoubleText(rest[1]);
        const std::optional<long long> day = readWholeNumber(rest[2], 0, 99991231);
        const std::optional<int> practice = parseInt(rest[3], 0, 1);
        if (!generatorOf(fields.data() + 1, shared.spawns) || !come || !carry || !(*carry >= 0) ||
            !(*carry < sharedStepSeconds) || !day || !practice)
            return fail("shared");
        shared.monstersCome = *come;
        shared.carry = *carry;
        shared.day = static_cast<int>(*day);
        shared.practice = *practice == 1;
        start.shared = shared;
        return true;
    }

    // Format 2 and 3 always have the expedition's line, format 4 only for an
    // expedition's battle, and format 1 never.
    bool readExpeditionOf(BattleStart& start) {
        if (format < 2) return true;
        if (format < namedCommandsRecordingFormat) return readExpedition(start);
        const std::optional<std::string_view> line = lines.peek();
        return line && line->substr(0, 11) == "expedition " ? readExpedition(start) : true;
    }

    // Where the island's script stands, within what the script has.
    bool readExpedition(BattleStart& start) {
        if (!keyed("expedition")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        // From format 4 on the line names the scripts played, before that the format does.
        const bool namesScripts = format >= namedCommandsRecordingFormat;
        if (fields.size() != (namesScripts ? 6u : 5u)) return fail("expedition");
        ExpeditionBattle& battle = start.expedition;
        const std::optional<int> island = parseInt(fields[0], 0, expeditionIslandCount - 1);
        // The island has to be known as valid before it picks an entry of the islands' scripts
        // below.
        if (!island) return fail("expedition");
        // Format 2 was written while the islands had their first scripts.
        const std::optional<int> named = namesScripts ? parseInt(fields[5], firstScripts, currentScripts) : std::nullopt;
        if (namesScripts && !named) return fail("expedition");
        // Format 2 means the first scripts and format 3 the ones with upgrades; from format 4 on
        // the line's sixth field decides.
        const int scripts = namesScripts ? *named : format >= 3 ? upgradeScripts : firstScripts;
        const std::vector<Wave>& waves = expeditionIslands(scripts)[static_cast<std::size_t>(*island)].waves;
        // From format 5 on a challenge line may follow, and the script it plays
        // bounds the waves (readChallenge); before, the island's own script does.
        const bool challenges = format >= challengeRecordingFormat;
        const std::optional<int> wave =
            parseInt(fields[1], 0, challenges ? mostKeptGoingWaves : static_cast<long long>(waves.size()));
        if (!wave) return fail("expedition");
        // Waves count from 1 here, so wave 3 is waves[2], and at wave 0 no monsters can be left to
        // come. When challenges are possible, the wave may lie beyond the end of this script, so
        // the list must not be indexed at all.
        const int underWay = *wave == 0 || challenges ? 0 : monsterCount(waves[static_cast<std::size_t>(*wave - 1)]);
        const std::optional<int> toCome = parseInt(fields[2], 0, challenges ? savedNumberLimit : underWay);
        const std::optional<double> waveTimer = parseDoubleText(fields[3]);
        const std::optional<double> elapsed = parseDoubleText(fields[4]);
        if (!toCome || !waveTimer || !elapsed) return fail("expedition");
        start.mode = Mode::Expedition;
        // The challenge and whether the battle kept going are not part of this line; readChallenge
        // fills them in afterwards.
        battle = {*island, *wave, *toCome, *waveTimer, *elapsed, scripts};
        return true;
    }

    // Format 5's optional line of the turrets' targeting rules: each once, in
    // grid order, on an island where turrets take rules.
    bool readTargetingOf(BattleStart& start) {
        const std::optional<std::string_view> line = lines.peek();
        if (!line || line->substr(0, 10) != "targeting ") return true;
        if (!keyed("targeting")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        // The fields come in threes: x, y and the rule's name. Whether turrets take rules at all
        // depends on the mode and the expedition, so this step has to come after readExpeditionOf.
        if (fields.size() % 3 != 0 || !targetingOpen(start.mode, start.expedition)) return fail("targeting");
        int previousTile = -1;
        for (std::size_t i = 0; i < fields.size(); i += 3) {
            const std::optional<int> x = parseInt(fields[i], 0, islandSize - 1);
            const std::optional<int> y = parseInt(fields[i + 1], 0, islandSize - 1);
            const std::optional<TargetingRule> rule = targetingRuleNamed(fields[i + 2]);
            // Nearest is what no line says: the writer never names it.
            if (!x || !y || !rule || *rule == TargetingRule::Nearest || *x * islandSize + *y <= previousTile)
                return fail("targeting");
            previousTile = *x * islandSize + *y;
            // The tile must hold a turret; a mine, a tree or an empty tile there makes the line
            // damaged.
            const auto turret = std::find_if(start.entities.begin(), start.entities.end(), [&](const RecordedEntity& e) {
                return e.x == *x && e.y == *y && e.type == turretType;
            });
            if (turret == start.entities.end()) return fail("targeting");
            turret->targeting = *rule;
        }
        return true;
    }

    // Format 5: the challenge line, when the battle has a challenge or kept
    // going; then the place in the script is checked against the script played.
    bool readChallenge(BattleStart& start) {
        if (format < challengeRecordingFormat) return true;
        const std::optional<std::string_view> line = lines.peek();
        if (line && line->substr(0, 10) == "challenge ") {
            if (!keyed("challenge")) return false;
            if (start.mode != Mode::Expedition ||
                !readChallengeFields(value, start.expedition.challenge, start.expedition.keptGoing))
                return fail("challenge");
        }
        // What follows also runs without a challenge line, because readExpedition has left the
        // wave and the monsters to come with loose bounds in these formats. A classic battle has
        // no script to fit.
        if (start.mode != Mode::Expedition) return true;
        const ExpeditionBattle& battle = start.expedition;
        const ExpeditionIsland& script = expeditionIslands(battle.scripts)[static_cast<std::size_t>(battle.island)];
        return fitsPlayedScript(script, battle, standardChallengeNumbers) || fail("expedition");
    }

    // The upgraded turrets, each once and in grid order, on an island that has upgrades.
    bool readLevels(BattleStart& start) {
        const std::optional<std::string_view> line = lines.peek();
        // The bare key stands for no upgraded turrets. Any other line must be "levels" with
        // triples, since this line is not optional.
        if (line && *line == "levels") return keyed("levels", true);
        if (!keyed("levels")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        if (fields.size() % 3 != 0 || !upgradesUnlocked(start.mode, start.expedition)) return fail("levels");
        int previousTile = -1;
        for (std::size_t i = 0; i < fields.size(); i += 3) {
            const std::optional<int> x = parseInt(fields[i], 0, islandSize - 1);
            const std::optional<int> y = parseInt(fields[i + 1], 0, islandSize - 1);
            // Level 1 is what a turret has without being named, and the writer leaves it out, so
            // the lowest level that can stand here is 2.
            const std::optional<int> level = parseInt(fields[i + 2], 2, topTurretLevel);
            if (!x || !y || !level || *x * islandSize + *y <= previousTile) return fail("levels");
            previousTile = *x * islandSize + *y;
            const auto turret = std::find_if(start.entities.begin(), start.entities.end(), [&](const RecordedEntity& e) {
                return e.x == *x && e.y == *y && e.type == turretType;
            });
            if (turret == start.entities.end()) return fail("levels");
            turret->level = *level;
        }
        return true;
    }

    // Format 5's optional line: the turrets on a level-IV path, each once and in
    // grid order, each at level III.
    bool readPaths(BattleStart& start) {
        const std::optional<std::string_view> line = lines.peek();
        if (!line || line->substr(0, 6) != "paths ") return true;
        if (!keyed("paths")) return false;
        const std::vector<std::string_view> fields = splitFields(value);
        if (fields.empty() || fields.size() % 3 != 0) return fail("paths");
        int previousTile = -1;
        for (std::size_t i = 0; i < fields.size(); i += 3) {
            const std::optional<int> x = parseInt(fields[i], 0, islandSize - 1);
            const std::optional<int> y = parseInt(fields[i + 1], 0, islandSize - 1);
            // From 1, because 0 means no path and such a turret is not written.
            const std::optional<int> path = parseInt(fields[i + 2], 1, pathCount);
            if (!x || !y || !path || *x * islandSize + *y <= previousTile) return fail("paths");
            previousTile = *x * islandSize + *y;
            const auto turret = std::find_if(start.entities.begin(), start.entities.end(), [&](const RecordedEntity& e) {
                return e.x == *x && e.y == *y && e.type == turretType;
            });
            // The level was set by readLevels, which is why that step has to come first. A turret
            // below the top level cannot be on a path.
            if (turret == start.entities.end() || turret->level != topTurretLevel) return fail("paths");
            turret->path = *path;
        }
        return true;
    }

    // "practice" alone, or no such line.
    bool readPractice(BattleStart& start) {
        const std::optional<std::string_view> line = lines.peek();
        if (!line || *line != practiceLine) return true;
        start.practice = true;
        // Read through keyed although the line is known already, so that it is taken from the
        // lines and counted.
        return keyed(practiceLine, true);
    }

    static constexpr int lastElementIndex = elementCount - 1;

    TextLines& lines;
    int format;
    std::string_view value;  // of the line keyed() read last
};

// --- Reading the frame stream ------------------------------------------------

enum class Outcome { Whole, Cut, Damaged };

// Walks over the bytes from an offset and never past their end. It answers Cut when they run out
// and Damaged when a number is spelled in a way appendVarint would not; FrameReader keeps what
// came before a cut and refuses a damaged recording.
class ByteReader {
public:
    ByteReader(std::string_view bytes, std::size_t at) : bytes(bytes), at(at) {}

    bool atEnd() const { return at == bytes.size(); }
    std::size_t position() const { return at; }

    Outcome byte(std::uint8_t& value) {
        if (atEnd()) return Outcome::Cut;
        // A char may be signed, so the cast makes a byte such as 0x80 come out as 128 and not as
        // -128.
        value = static_cast<std::uint8_t>(bytes[at++]);
        return Outcome::Whole;
    }

    // At its shortest and within 64 bits, as appendVarint writes it.
    Outcome varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t next = 0;
            if (byte(next) == Outcome::Cut) return Outcome::Cut;
            // Nine bytes have given 63 bits by now, so the tenth may add just one. This also
            // bounds the loop: a tenth byte of 0 or 1 has no top bit and ends the number below.
            if (shift == 63 && next > 1) return Outcome::Damaged;
            value |= static_cast<std::uint64_t>(next & 0x7f) << shift;
            // A last byte of zero adds nothing: 0x80 0x00 would be a second, longer spelling of 0.
            // The single byte 0x00 is the correct one and passes, as its shift is 0.
            if ((next & 0x80) == 0) return next == 0 && shift > 0 ? Outcome::Damaged : Outcome::Whole;
        }
    }

    Outcome fixed64(std::uint64_t& value) {
        if (bytes.size() - at < 8) {
            // Moves to the end, as if the bytes that are left had been read. at never passes the
            // size, so the subtraction above cannot wrap.
            at = bytes.size();
            return Outcome::Cut;
        }
        value = 0;
        // Little-endian: the last byte is the highest.
        for (std::size_t i = 8; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        at += 8;
        return Outcome::Whole;
    }

private:
    std::string_view bytes;
    std::size_t at;
};

// Reads frame after frame and keeps the same running count of microseconds as appendFrame does.
// The small readers return an Outcome and leave the bare reason in problem; read and readEnd then
// wrap it into the full message.
class FrameReader {
public:
    FrameReader(std::string_view bytes, std::size_t start, int format) : in(bytes, start), format(format) {}

    // The whole frames and the end into the recording; false with the problem said.
    bool read(Recording& recording) {
        while (!in.atEnd()) {
            std::uint64_t tag = 0;
            Outcome outcome = varint(tag);
            // The end has to be recognised before the tag is taken as a frame's, because 6 also
            // has the raw time flag set and readRawTime would call it an unknown tag.
            if (outcome == Outcome::Whole && tag == endTag) return readEnd(recording);
            RecordedFrame frame;
            if (outcome == Outcome::Whole) outcome = readFrame(tag, frame);
            // The frame that was cut is dropped and the ones before it are kept. This makes a
            // journal readable when its last write stopped in the middle of a frame.
            if (outcome == Outcome::Cut) return true;
            if (outcome == Outcome::Damaged) return fail(recording, problem);
            if (!frameFits(recording.frames.size(), in.position())) return fail(recording, "too many frames");
            recording.frames.push_back(std::move(frame));
        }
        return true;
    }

    std::string problem;

private:
    bool fail(const Recording& recording, const std::string& what) {
        // Frames are counted from 1, so the one being read is the size plus one. what may be
        // problem itself: the new text is built whole before it is assigned.
        problem = "damaged recording (frame " + std::to_string(recording.frames.size() + 1) + ": " + what + ")";
        return false;
    }

    bool failAtEnd(const std::string& what) {
        problem = "damaged recording (its end: " + what + ")";
        return false;
    }

    // Leaves just the reason, without saying where, since the readers below do not know which
    // frame or field group they serve.
    Outcome damaged(const char* what) {
        problem = what;
        return Outcome::Damaged;
    }

    Outcome varint(std::uint64_t& value) {
        const Outcome outcome = in.varint(value);
        return outcome == Outcome::Damaged ? damaged("a malformed number") : outcome;
    }

    // On Cut the value stays as the caller set it. Out of range it is set all the same, so callers
    // must go by the outcome and not by the value.
    Outcome signedVarint(long long& value, long long low, long long high, const char* what) {
        std::uint64_t raw = 0;
        const Outcome outcome = varint(raw);
        if (outcome != Outcome::Whole) return outcome;
        value = unzigzag(raw);
        return value < low || value > high ? damaged(what) : Outcome::Whole;
    }

    Outcome readFrame(std::uint64_t tag, RecordedFrame& frame) {
        // The time comes first, then the commands if the flag announces them, as appendFrame
        // writes them.
        const Outcome outcome = (tag & rawTimeFlag) != 0 ? readRawTime(tag, frame) : readMicroseconds(tag, frame);
        if (outcome != Outcome::Whole || (tag & commandsFlag) == 0) return outcome;
        return readCommands(frame.commands);
    }

    Outcome readRawTime(std::uint64_t tag, RecordedFrame& frame) {
        // A raw frame has nothing above its two flags, so its tag is 2 or 3. Other bits there
        // belong to no frame.
        if (tag >> 2 != 0) return damaged("an unknown tag");
        std::uint64_t bits = 0;
        if (const Outcome outcome = in.fixed64(bits); outcome != Outcome::Whole) return outcome;
        frame.frameTime = doubleOfBits(bits);
        if (!std::isfinite(frame.frameTime)) return damaged("a frame time that is not finite");
        // The writer gives every time it can in microseconds.
        if (microsecondsOf(frame.frameTime)) return damaged("a raw frame time of whole microseconds");
        return Outcome::Whole;
    }

    Outcome readMicroseconds(std::uint64_t tag, RecordedFrame& frame) {
        // Within 62 bits: the sum with the previous count cannot overflow.
        const long long microseconds = previousMicroseconds + unzigzag(tag >> 2);
        if (std::llabs(microseconds) > microsecondLimit) return damaged("a frame time out of range");
        frame.frameTime = frameSeconds(microseconds);
        // Where several counts give the same float, the writer takes the nearest.
        if (microsecondsOf(frame.frameTime) != microseconds) return damaged("a frame time in other microseconds");
        // Moved on only by frames in microseconds that passed the checks, just as on the writing
        // side.
        previousMicroseconds = microseconds;
        return Outcome::Whole;
    }

    Outcome readCommands(std::vector<Command>& commands) {
        std::uint64_t count = 0;
        if (const Outcome outcome = varint(count); outcome != Outcome::Whole) return outcome;
        if (count == 0) return damaged("no commands where commands were announced");
        // Each command takes a byte at least, so the loop ends with the bytes.
        for (std::uint64_t i = 0; i < count; ++i) {
            Command command;
            if (const Outcome outcome = readCommand(command); outcome != Outcome::Whole) return outcome;
            commands.push_back(command);
        }
        return Outcome::Whole;
    }

    bool formatHolds(Command::Kind kind) const { return formatHoldsCommand(format, kind); }

    // A building kind's stable name: 1 to 32 lower-case letters, digits and underscores.
    Outcome readBuildingName(std::string& name) {
        std::uint64_t length = 0;
        if (const Outcome outcome = varint(length); outcome != Outcome::Whole) return outcome;
        // Checked before any character is read, so a huge length is refused at once.
        if (length < 1 || length > longestBuildingName) return damaged("a building kind's name out of range");
        name.clear();
        for (std::uint64_t i = 0; i < length; ++i) {
            std::uint8_t c = 0;
            if (const Outcome outcome = in.byte(c); outcome != Outcome::Whole) return outcome;
            if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                return damaged("a building kind's name out of range");
            name += static_cast<char>(c);
        }
        return Outcome::Whole;
    }

    Outcome readCommand(Command& command) {
        std::uint8_t kind = 0;
        if (const Outcome outcome = in.byte(kind); outcome != Outcome::Whole) return outcome;
        // The number is checked before it is used as a kind. A kind that exists but that the
        // recording's format does not have is refused as well, so a command from a later format
        // cannot slip into an older one.
        if (kind < 1 || kind > Command::lastKind || !formatHolds(static_cast<Command::Kind>(kind)))
            return damaged("an unknown command");
        command.kind = static_cast<Command::Kind>(kind);
        switch (command.kind) {
            case Command::Kind::SelectTile:
            case Command::Kind::OpenBar:
            case Command::Kind::SellTile:
            case Command::Kind::UpgradeTile:
                return readTile(command.tile);
            case Command::Kind::Build: {
                // The tile first and then the name, in the order of appendCommand. The name is not
                // read if the tile failed.
                const Outcome outcome = readTile(command.tile);
                return outcome != Outcome::Whole ? outcome : readBuildingName(command.building);
            }
            case Command::Kind::SetTargeting: {
                if (const Outcome outcome = readTile(command.tile); outcome != Outcome::Whole) return outcome;
                long long rule = 0;
                const Outcome outcome = signedVarint(rule, 0, targetingRuleCount - 1, "a targeting rule out of range");
                // Copied whatever the outcome. After a failure the whole frame is dropped, so the
                // option is not used.
                command.option = static_cast<int>(rule);
                return outcome;
            }
            case Command::Kind::ChoosePath: {
                Outcome outcome = readTile(command.tile);
                if (outcome != Outcome::Whole) return outcome;
                long long path = 0;
                outcome = signedVarint(path, 1, pathCount, "a path out of range");
                command.option = static_cast<int>(path);
                return outcome;
            }
            case Command::Kind::Buy: {
                long long option = 0;
                const Outcome outcome = signedVarint(option, 1, mostBuyOption, "a build option out of range");
                command.option = static_cast<int>(option);
                return outcome;
            }
            default:
                // Kinds without fields are complete with their one byte.
                return Outcome::Whole;
        }
    }

    Outcome readTile(sf::Vector2i& tile) {
        long long x = 0;
        long long y = 0;
        const char* const what = "a tile out of range";
        if (const Outcome outcome = signedVarint(x, -recordedTileLimit, recordedTileLimit, what);
            outcome != Outcome::Whole)
            return outcome;
        if (const Outcome outcome = signedVarint(y, -recordedTileLimit, recordedTileLimit, what);
            outcome != Outcome::Whole)
            return outcome;
        tile = {static_cast<int>(x), static_cast<int>(y)};
        return Outcome::Whole;
    }

    Outcome readTime(long double& time) {
        std::uint64_t head = 0;
        if (const Outcome outcome = varint(head); outcome != Outcome::Whole) return outcome;
        ExactParts parts;
        parts.negative = (head & 1) != 0;
        const long long exponent = unzigzag(head >> 1);
        // Tested while still a long long, before it is narrowed to int. A head of 250 has its low
        // bit clear and 125 above it, so it is a positive number with exponent -63.
        if (exponent < -exponentLimit || exponent > exponentLimit) return damaged("the time");
        parts.exponent = static_cast<int>(exponent);
        if (const Outcome outcome = in.fixed64(parts.mantissa); outcome != Outcome::Whole) return outcome;
        const std::optional<long double> value = valueOfParts(parts);
        if (!value) return damaged("the time");
        time = *value;
        return Outcome::Whole;
    }

    Outcome readEndFields(BattleEnd& end) {
        long long kills = 0;
        long long hearts = 0;
        // The bounds are those of a long long itself, so no score is refused here; just a
        // malformed or cut number can stop it.
        Outcome outcome = signedVarint(end.score, LLONG_MIN, LLONG_MAX, "the score");
        if (outcome == Outcome::Whole) outcome = signedVarint(kills, INT_MIN, INT_MAX, "the kills");
        if (outcome == Outcome::Whole) outcome = readTime(end.time);
        if (outcome == Outcome::Whole) outcome = signedVarint(hearts, INT_MIN, mostHearts, "the hearts");
        // Kills or hearts out of range would be narrowed here, but then the outcome is Damaged and
        // readEnd does not keep this end.
        end.kills = static_cast<int>(kills);
        end.hearts = static_cast<int>(hearts);
        return outcome;
    }

    // An end cut short is no end: the frames before it are all there is.
    bool readEnd(Recording& recording) {
        BattleEnd end;
        const Outcome outcome = readEndFields(end);
        if (outcome == Outcome::Cut) return true;
        if (outcome == Outcome::Damaged) return failAtEnd(problem);
        // The end is the last thing in a recording, so bytes behind it mean damage. The recording
        // gets its end only after this check.
        if (!in.atEnd()) return failAtEnd("bytes after it");
        recording.end = end;
        return true;
    }

    ByteReader in;
    int format;
    // Has to start at the count that a fresh FramePacking starts at, because the first frame's tag
    // holds a difference from it.
    long long previousMicroseconds = 0;
};

// --- Reading the whole -------------------------------------------------------

RecordingRead refused(std::string why, bool newer = false) {
    RecordingRead read;
    read.error = std::move(why);
    read.newer = newer;
    return read;
}

// The format line's number; a number too long for an int is newer still.
RecordingRead readFormat(std::string_view number, int& format) {
    // atoi would also take a sign or leading spaces, so the digits are checked here first. A
    // leading zero is refused too: "03" is no spelling of format 3.
    const bool digits = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!digits || (number[0] == '0' && number.size() > 1)) return refused("not a Shorewatch recording");
    // The length is tested first, because atoi must not be given a number that overflows an int.
    // Nine digits make at most 999999999, which fits.
    if (number.size() > 9 || std::atoi(std::string(number).c_str()) > recordingFormat) {
        // The player's one line stays short whatever the file holds.
        const std::string shown = number.size() > 20 ? "" : " (format " + std::string(number) + ")";
        return refused("made by a newer version of Shorewatch" + shown, true);
    }
    format = std::atoi(std::string(number).c_str());
    if (format < 1) return refused("damaged recording (format 0 was never written)");
    // An empty error means success; the caller gets the number through format.
    return {};
}

}  // namespace

// Compares field by field, so a field added to RecordedEntity has to be added here too, or two
// entities that differ in it would count as equal.
bool RecordedEntity::operator==(const RecordedEntity& other) const {
    return x == other.x && y == other.y && type == other.type && spriteName == other.spriteName &&
           xOffset == other.xOffset && yOffset == other.yOffset && health == other.health &&
           fullHealth == other.fullHealth && timeToNextMove == other.timeToNextMove && level == other.level &&
           targeting == other.targeting && path == other.path;
}

bool BattleStart::operator==(const BattleStart& other) const {
    // The map is a plain array, and comparing two of those directly would compare their addresses,
    // not their tiles.
    for (int x = 0; x < islandSize; ++x)
        for (int y = 0; y < islandSize; ++y)
            if (map[x][y] != other.map[x][y]) return false;
    // The generator's fields, so that the comparison needs nothing of the generator's own code.
    const bool sameGenerator = generator.table == other.generator.table && generator.front == other.generator.front &&
                               generator.rear == other.generator.rear;
    return sameGenerator && entities == other.entities && time == other.time && spawnTimer == other.spawnTimer &&
           speed == other.speed && hearts == other.hearts && crystals == other.crystals &&
           crystalsEarned == other.crystalsEarned && monstersKilled == other.monstersKilled &&
           difficulty == other.difficulty && element == other.element && paused == other.paused &&
           pathsInitialized == other.pathsInitialized && selectedTileX == other.selectedTileX &&
           selectedTileY == other.selectedTileY && buildMenuOpen == other.buildMenuOpen && mode == other.mode &&
           expedition.island == other.expedition.island && expedition.wave == other.expedition.wave &&
           expedition.toCome == other.expedition.toCome && expedition.waveTimer == other.expedition.waveTimer &&
           expedition.elapsed == other.expedition.elapsed && expedition.scripts == other.expedition.scripts &&
           expedition.challenge == other.expedition.challenge && expedition.keptGoing == other.expedition.keptGoing &&
           code == other.code && shared == other.shared && practice == other.practice;
}


// Decides which commands may stand in a recording of a given format. Buy and Sell end where Build
// and SellTile begin, so a format has one pair or the other. A new kind needs a case here, or
// readCommand refuses it in each format.
bool formatHoldsCommand(int format, Command::Kind kind) {
    switch (kind) {
        case Command::Kind::SelectTile:
        case Command::Kind::OpenBar:
        case Command::Kind::TogglePause:
        case Command::Kind::Pause:
        case Command::Kind::Resume:
        case Command::Kind::CycleSpeed: return true;
        case Command::Kind::CallNextWave: return format >= 2;
        // In format 3 alone: from format 4 on UpgradeTile takes its place, which carries its tile
        // along.
        case Command::Kind::Upgrade: return format == 3;
        case Command::Kind::Buy:
        case Command::Kind::Sell: return format < namedCommandsRecordingFormat;
        case Command::Kind::Build:
        case Command::Kind::SellTile:
        case Command::Kind::UpgradeTile:
        case Command::Kind::CloseBar: return format >= namedCommandsRecordingFormat;
        case Command::Kind::SetTargeting: return format >= targetingRecordingFormat;
        case Command::Kind::ChoosePath: return format >= choicesRecordingFormat;
        case Command::Kind::KeepGoing: return format >= challengeRecordingFormat;
    }
    // A number below lastKind that names no command is none.
    return false;
}

// Writes in the recording's own format. appendCommand does not ask formatHoldsCommand, so a
// command the format lacks would be written and then refused on reading. Frames beyond the limit
// are left out, and the end with them.
std::string recordingBytes(const Recording& recording) {
    std::string bytes = textPart(recording.gameVersion, recording.start, recording.format);
    FramePacking packing;
    packing.bytes = bytes.size();
    for (const RecordedFrame& frame : recording.frames)
        if (!packFrame(packing, frame, bytes)) break;
    packEnd(packing, recording.end, bytes);
    return bytes;
}

RecordingRead readRecording(std::string_view bytes) {
    if (bytes.size() > recordingByteLimit) return refused("too large for a recording");
    TextLines lines(bytes);
    const std::optional<std::string_view> first = lines.next();
    if (!first) {
        // Compares as much as both have. "shorewatch-rec" and empty bytes count as cut short, and
        // so does "shorewatch-recording 5" without its "\n", while any other beginning is no
        // recording.
        const bool cutInFormat = formatKey.substr(0, bytes.size()) == bytes.substr(0, formatKey.size());
        return refused(cutInFormat ? cutShortText : "not a Shorewatch recording");
    }
    if (first->substr(0, formatKey.size()) != formatKey) return refused("not a Shorewatch recording");

    Recording recording;
    if (RecordingRead problem = readFormat(first->substr(formatKey.size()), recording.format); !problem.error.empty())
        return problem;
    // Format 2 adds the expedition's line and its command to format 1, format 3
    // the turrets' levels and the upgrade command.
    StartReader start(lines, recording.format);
    if (!start.read(recording.gameVersion, recording.start)) return refused(start.problem);
    // The frames are read from the same bytes, starting right behind the "\n" of the "frames"
    // line.
    FrameReader frames(bytes, lines.used(bytes), recording.format);
    if (!frames.read(recording)) return refused(frames.problem);

    RecordingRead read;
    read.recording = std::move(recording);
    return read;
}

RecordingRead loadRecording(const std::string& path) {
    // Opened as binary: in text mode Windows would change line ends and could stop at a byte of
    // the frame stream that looks like an end of file.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return refused("cannot be opened");
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got = 0;
    // One read past the limit is enough to know the file is too large.
    while (bytes.size() <= recordingByteLimit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    // Asked before fclose, which ends the use of the file. fread returns 0 both at the end and on
    // an error, so the loop alone cannot tell the two apart.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return refused("cannot be read");
    return readRecording(bytes);
}

// A journal still open when it is destroyed is written out and closed, and its file stays where it
// is.
RecordingJournal::~RecordingJournal() { abandon(); }

bool RecordingJournal::open(const std::string& path, const std::string& gameVersion, const BattleStart& start) {
    // Closes a journal still open from before, so that its frames reach their own file and the
    // handle is not lost.
    abandon();
    lastProblem = WriteProblem::None;
    const std::string text = textPart(gameVersion, start, recordingFormat);
    // The text part arrives whole: the journal is a readable recording from its first moment.
    if (!writeFileAtomically(path, text)) {
        lastProblem = lastWriteProblem();
        return false;
    }
    // Cleared so that an error left by an earlier call is not taken for this one's.
    errno = 0;
    // Opened for appending, which keeps the text part just written and puts the frames behind it.
    file = std::fopen(path.c_str(), "ab");
    if (!file) {
        lastProblem = writeProblemOf(errno);
        return false;
    }
    journalPath = path;
    pending.clear();
    framesPending = 0;
    // A fresh packing starts the time differences anew and is no longer full. It has to match a
    // reader that starts at the "frames" line of this file.
    packing = FramePacking{};
    packing.bytes = text.size();
    failed = false;
    return true;
}

// Does nothing when no journal is open, after a failed write or once the recording is full, so the
// game can call it for each frame without asking first.
void RecordingJournal::addFrame(const RecordedFrame& frame) {
    if (!file || failed) return;
    if (!packFrame(packing, frame, pending)) return;
    if (++framesPending >= framesPerWrite) writePending();
}

void RecordingJournal::writePending() {
    if (!failed && !pending.empty()) {
        errno = 0;
        const bool written = std::fwrite(pending.data(), 1, pending.size(), file) == pending.size();
        // The flush hands the bytes to the system, so they outlive the game if it is killed.
        // Without it they could stay in the C library's buffer well beyond framesPerWrite frames.
        failed = !written || std::fflush(file) != 0;
        if (failed) lastProblem = writeProblemOf(errno);
    }
    // Cleared after a failure too. From then on failed keeps further frames out, so the file never
    // goes on behind a gap and pending does not grow.
    pending.clear();
    framesPending = 0;
}

bool RecordingJournal::finish(const std::optional<BattleEnd>& end, const std::string& finalPath) {
    if (!file) return false;
    // The end joins the pending frames, so it reaches the file behind the last of them in the same
    // write.
    packEnd(packing, end, pending);
    writePending();
    errno = 0;
    // Closed whether or not the writes went well, so the handle is given back in each case. fclose
    // may itself still write and fail, so its result counts as well.
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    // If a write failed earlier, its problem is the one to keep, not what closing says afterwards.
    if (!closed && !failed) lastProblem = writeProblemOf(errno);
    if (failed || !closed) return false;
    // The journal takes its final name only when it is complete and closed; Windows would by
    // default not let a file be renamed while it is open this way. After a failed write the file
    // keeps its journal name.
    if (replaceFile(journalPath, finalPath)) return true;
    lastProblem = lastWriteProblem();
    return false;
}

// Writes the frames still pending but no end, so the file reads as a battle cut short. Without an
// open file it does nothing, which lets open and the destructor call it at any time.
void RecordingJournal::abandon() {
    if (!file) return;
    writePending();
    std::fclose(file);
    file = nullptr;
}
