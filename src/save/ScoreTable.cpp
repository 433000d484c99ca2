/*
 * Keeps the best games of each difficulty as sorted lists and turns them into text and back.
 * Reading goes line by line from parse through parseRecordLine into a separate set of lists, which
 * replaces the table after the last line has passed. Writing goes from text through recordLine,
 * which checks nothing, so add asks isRecordable before a game enters. The limits in
 * parseRecordLine and isRecordable must change together: a game that add lets in but parse refuses
 * would make the whole written table unreadable.
 */
#include "save/ScoreTable.h"

#include <cstdio>

#include "sim/ScoreFormula.h"
#include "save/SavedGame.h"
#include "sim/WholeNumber.h"

namespace {

constexpr std::size_t largestText = 64 * 1024;
const std::string_view recordKey = "record:";
const char* const header =
    "# Shorewatch records: the ten best games of each difficulty, best first.\n"
    "# record:difficulty score kills crystals element seconds date\n"
    "# element -1 is a game without an element.\n";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The cast relies on parseCount keeping the value within `limit`, which is itself an int.
std::optional<int> parseSmallCount(std::string_view text, int limit) {
    std::optional<long long> value = parseCount(text, limit);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> parseElement(std::string_view text) {
    // The one signed value in a record, so it is matched as text before the count reader sees it.
    // Other spellings, such as "-01", go on to parseCount.
    if (text == "-1") return noElement;
    return parseSmallCount(text, lastElement);
}

// Exactly `width` digits, within [low, high].
bool fixedDigits(std::string_view text, std::size_t at, std::size_t width, int low, int high) {
    const std::string_view digits = text.substr(at, width);
    // Near the end of the text substr gives fewer characters than asked, hence the length test. A
    // start beyond the end would throw, which isRecordDate rules out by checking the full length
    // first.
    return digits.size() == width &&
           readWholeNumber(digits, low, high, {.leadingZeros = true, .mostDigits = width}).has_value();
}

// YYYY-MM-DDTHH:MM:SSZ; the day is only checked to be 01 to 31.
bool isRecordDate(std::string_view text) {
    // Must come first: the fixed positions below, up to text[19], exist only in a text of this
    // length.
    if (text.size() != 20) return false;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return false;
    return fixedDigits(text, 0, 4, 1970, 9999) && fixedDigits(text, 5, 2, 1, 12) && fixedDigits(text, 8, 2, 1, 31) &&
           fixedDigits(text, 11, 2, 0, 23) && fixedDigits(text, 14, 2, 0, 59) && fixedDigits(text, 17, 2, 0, 59);
}

// An island's code as the game writes it: ten letters that read back as the same code.
bool isRecordCode(std::string_view text) {
    const std::optional<IslandCode> code = readIslandCode(text);
    return code && islandCodeText(*code) == text;
}

struct RecordLine {
    int difficulty;
    GameRecord record;
};

std::optional<RecordLine> parseRecordLine(std::string_view text) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() != 7 && fields.size() != 8) return std::nullopt;
    // The upper limit also keeps parse's index into its array of lists within range.
    const std::optional<int> difficulty = parseSmallCount(fields[0], recordDifficulties - 1);
    const std::optional<long long> score = parseCount(fields[1], largestRecordScore());
    const std::optional<int> kills = parseSmallCount(fields[2], savedNumberLimit);
    const std::optional<int> crystals = parseSmallCount(fields[3], savedNumberLimit);
    const std::optional<int> element = parseElement(fields[4]);
    const std::optional<int> seconds = parseSmallCount(fields[5], savedNumberLimit);
    // Nothing is dereferenced before this test, so one bad field refuses the line whichever it is.
    if (!difficulty || !score || !kills || !crystals || !element || !seconds || !isRecordDate(fields[6]))
        return std::nullopt;
    RecordLine line{*difficulty, {*score, *kills, *crystals, *element, *seconds, std::string(fields[6]), ""}};
    if (fields.size() == 8) {
        if (!isRecordCode(fields[7])) return std::nullopt;
        line.record.code = std::string(fields[7]);
    }
    return line;
}

// The inverse of parseRecordLine: the order of the fields here is the order it reads them in. A
// game without a code ends right after its date, with no trailing space, and so reads back as
// seven fields.
std::string recordLine(int difficulty, const GameRecord& record) {
    return std::string(recordKey) + std::to_string(difficulty) + ' ' + std::to_string(record.score) + ' ' +
           std::to_string(record.kills) + ' ' + std::to_string(record.crystals) + ' ' +
           std::to_string(record.element) + ' ' + std::to_string(record.seconds) + ' ' + record.date +
           (record.code.empty() ? "" : ' ' + record.code) + '\n';
}

}  // namespace

bool GameRecord::operator==(const GameRecord& other) const {
    return score == other.score && kills == other.kills && crystals == other.crystals && element == other.element &&
           seconds == other.seconds && date == other.date && code == other.code;
}

// Worked out from the scoring formula at the highest difficulty with both counts at their limit,
// so the bound follows the formula when that changes.
long long largestRecordScore() {
    return static_cast<long long>(totalScore(recordDifficulties - 1, savedNumberLimit, savedNumberLimit));
}

// The element is tested apart from the others because its lowest value is noElement and not 0. An
// empty code passes, as the reader takes a line without one.
bool isRecordable(int difficulty, const GameRecord& record) {
    const auto within = [](long long value, long long limit) { return value >= 0 && value <= limit; };
    return within(difficulty, recordDifficulties - 1) && within(record.score, largestRecordScore()) &&
           within(record.kills, savedNumberLimit) && within(record.crystals, savedNumberLimit) &&
           within(record.seconds, savedNumberLimit) && record.element >= noElement && record.element <= lastElement &&
           isRecordDate(record.date) && (record.code.empty() || isRecordCode(record.code));
}

bool ScoreTable::parse(std::string_view text) {
    if (text.size() > largestText) return false;
    // Filled in place of `games`, so that a refusal halfway through leaves the table as it was.
    std::array<std::vector<GameRecord>, recordDifficulties> read;
    int lastDifficulty = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without its newline counts as cut short and refuses everything, even if its
        // fields look complete.
        if (end == std::string_view::npos) return false;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (startsWith(line, "#")) continue;
        if (!startsWith(line, recordKey)) return false;
        const std::optional<RecordLine> entry = parseRecordLine(line.substr(recordKey.size()));
        // Difficulties may repeat or skip but never go back: 0, 0, 2 is accepted, while 1 followed
        // by 0 is not.
        if (!entry || entry->difficulty < lastDifficulty) return false;
        std::vector<GameRecord>& list = read[entry->difficulty];
        if (list.size() == recordsPerDifficulty) return false;
        // Equal scores pass, since add puts ties next to each other. Scores of 50, 40, 40 are in
        // order; 40 followed by 50 refuses the text.
        if (!list.empty() && list.back().score < entry->record.score) return false;
        list.push_back(entry->record);
        lastDifficulty = entry->difficulty;
    }
    games = std::move(read);
    return true;
}

std::string ScoreTable::text() const {
    std::string text = header;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (const GameRecord& record : games[difficulty]) text += recordLine(difficulty, record);
    return text;
}

// Walks past every score at or above the new one. With 50, 40, 40 in the list, a new 40 stops at
// index 3 and is given place 4. In a full list whose last score is 40 the same game reaches index
// 10 and is turned away before anything changes.
std::optional<int> ScoreTable::add(int difficulty, const GameRecord& record) {
    if (!isRecordable(difficulty, record)) return std::nullopt;
    std::vector<GameRecord>& list = games[difficulty];
    std::size_t place = 0;
    while (place < list.size() && list[place].score >= record.score) ++place;
    if (place >= recordsPerDifficulty) return std::nullopt;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), record);
    // The insertion may leave eleven games for a moment; the last one, the lowest, goes. It is
    // never the new game, whose index was below ten.
    if (list.size() > recordsPerDifficulty) list.pop_back();
    return static_cast<int>(place) + 1;
}

std::optional<RecordPlace> ScoreTable::newest() const {
    std::optional<RecordPlace> newest;
    // Points into the lists, which do not change during the search, and spares copying each date.
    // Null until the first record is met, so an empty table returns nothing.
    const std::string* newestDate = nullptr;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty) {
        for (std::size_t i = 0; i < games[difficulty].size(); ++i) {
            const std::string& date = games[difficulty][i].date;
            // The dates have one fixed width, so their text order is their time order.
            if (newestDate && date <= *newestDate) continue;
            newestDate = &date;
            newest = RecordPlace{difficulty, static_cast<int>(i) + 1};
        }
    }
    return newest;
}

std::string recordDate(long long secondsSince1970) {
    const long long secondsPerDay = 24 * 60 * 60;
    long long days = secondsSince1970 / secondsPerDay;
    long long rest = secondsSince1970 % secondsPerDay;
    // Division rounds toward zero, so a moment before 1970 leaves a negative rest. For -1, days is
    // 0 and rest -1; the correction makes them -1 and 86399, which is 23:59:59 on the day before.
    if (rest < 0) {
        rest += secondsPerDay;
        --days;
    }
    // The day comes as one decimal number, taken apart below: 20261216 gives 2026, then 202612 %
    // 100 = 12, then 16. A rest of 21383 seconds gives 05:56:23 in the same way.
    const long long date = civilDayOf(days);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", date / 10000, date / 100 % 100,
                  date % 100, rest / 3600,
                  rest / 60 % 60, rest % 60);
    return text;
}
