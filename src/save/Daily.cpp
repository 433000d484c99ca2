/*
 * Turns the daily attempts into lines of text and back, and keeps them in a file. Loading goes
 * through readOrMoveAside to readDaily, which has attemptOf check one line at a time and refuses
 * the whole text at the first bad one. Saving checks the attempts in memory, reads the file again,
 * merges its days in and writes the result in one step. Reader and put both depend on the days
 * being in increasing order without duplicates.
 */
#include "save/Daily.h"

#include <algorithm>
#include <cstdio>

#include "save/AtomicFile.h"
#include "save/LineFile.h"
#include "save/SavedGame.h"
#include "save/ScoreTable.h"
#include "sim/WholeNumber.h"

namespace {

constexpr LineFileKind dailyFile{
    .formatKey = "shorewatch-daily", .kind = "daily", .newestFormat = dailyFormat, .byteLimit = dailyByteLimit};

// Indexed by DailyState's value in both directions, so the order must be that of its enumerators.
constexpr std::string_view stateNames[] = {"begun", "saved", "ended"};

std::optional<DailyState> stateNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(stateNames); ++i)
        if (stateNames[i] == name) return static_cast<DailyState>(i);
    return std::nullopt;
}

// At least one character must stand before the ending, so ".rec" alone is refused. A slash is not
// among the allowed characters, which keeps the name from pointing into another folder.
bool isRecordingName(std::string_view name) {
    const std::string_view end = ".rec";
    if (name.size() <= end.size() || name.size() > dailyRecordingNameLimit) return false;
    if (name.substr(name.size() - end.size()) != end) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

DailyRead refused(std::string why, bool newer = false) {
    DailyRead read;
    read.error = std::move(why);
    read.newer = newer;
    return read;
}

std::optional<DailyAttempt> attemptOf(const std::vector<std::string_view>& fields) {
    if (fields.size() != 9 || fields[0] != "day") return std::nullopt;
    // The upper bound fits an int, so the casts of the day below lose nothing.
    const std::optional<long long> day = parseCount(fields[1], 99991231);
    if (!day || !isCalendarDay(static_cast<int>(*day))) return std::nullopt;
    // The code is worked out again from the day, so a line whose day was changed without its code
    // is refused.
    if (fields[2] != islandCodeText(dailyIslandCode(static_cast<int>(*day)))) return std::nullopt;
    const std::optional<DailyState> state = stateNamed(fields[3]);
    const std::optional<long long> score = parseCount(fields[4], largestRecordScore());
    const std::optional<long long> kills = parseCount(fields[5], savedNumberLimit);
    const std::optional<long long> seconds = parseCount(fields[6], savedNumberLimit);
    const std::optional<long long> hearts = parseCount(fields[7], mostHearts);
    if (!state || !score || !kills || !seconds || !hearts) return std::nullopt;
    if (fields[8] != "-" && !isRecordingName(fields[8])) return std::nullopt;
    DailyAttempt attempt;
    attempt.day = static_cast<int>(*day);
    attempt.state = *state;
    attempt.score = *score;
    attempt.kills = static_cast<int>(*kills);
    attempt.seconds = static_cast<int>(*seconds);
    attempt.hearts = static_cast<int>(*hearts);
    if (fields[8] != "-") attempt.recording = std::string(fields[8]);
    return attempt;
}

// An empty error tells the line file reader that the text was good. When it is refused, the
// attempts keep their empty default.
std::optional<DailyAttempts> readOrMoveAside(DailyFile& file) {
    return readLineFileOrKeepAside(file.path, dailyFile, file.keptAside, DailyAttempts{},
                                   [](const std::string& text, DailyAttempts& attempts) {
                                       DailyRead read = readDaily(text);
                                       if (read.attempts) attempts = *read.attempts;
                                       return read.error;
                                   });
}

}  // namespace

bool isCalendarDay(int day) {
    // 20270103 splits into year 2027, month 1 and day 3.
    const int year = day / 10000, month = day / 100 % 100, dayOfMonth = day % 100;
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || dayOfMonth < 1) return false;
    // 2000 is a leap year, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return dayOfMonth <= lengths[month - 1];
}

// Holds the same limits as attemptOf. If the two drift apart, save could write a file that the
// next load refuses as a whole.
bool isKeepableAttempt(const DailyAttempt& a) {
    return isCalendarDay(a.day) && a.score >= 0 && a.score <= largestRecordScore() && a.kills >= 0 &&
           a.kills <= savedNumberLimit && a.seconds >= 0 && a.seconds <= savedNumberLimit && a.hearts >= 0 &&
           a.hearts <= mostHearts && (a.recording.empty() || isRecordingName(a.recording));
}

const DailyAttempt* DailyAttempts::of(int day) const {
    for (const DailyAttempt& attempt : days)
        if (attempt.day == day) return &attempt;
    return nullptr;
}

void DailyAttempts::put(const DailyAttempt& attempt) {
    // Finds the first day not earlier than the new one: either the entry to replace or the place
    // to insert before. The binary search needs the list sorted.
    const auto at = std::lower_bound(days.begin(), days.end(), attempt.day,
                                     [](const DailyAttempt& a, int day) { return a.day < day; });
    if (at != days.end() && at->day == attempt.day)
        *at = attempt;
    else
        days.insert(at, attempt);
    // With 401 days the first one goes. A new day older than all of a full list is therefore
    // dropped again at once.
    if (days.size() > dailyDaysKept) days.erase(days.begin(), days.end() - static_cast<std::ptrdiff_t>(dailyDaysKept));
}

// Where both have a day, the one already here wins.
void DailyAttempts::merge(const DailyAttempts& other) {
    for (const DailyAttempt& theirs : other.days)
        if (of(theirs.day) == nullptr) put(theirs);
}

std::string dailyText(const DailyAttempts& attempts) {
    std::string text = formatLineText(dailyFile);
    for (const DailyAttempt& a : attempts.days)
        text += "day " + std::to_string(a.day) + ' ' + islandCodeText(dailyIslandCode(a.day)) + ' ' +
                std::string(stateNames[static_cast<std::size_t>(a.state)]) + ' ' + std::to_string(a.score) + ' ' +
                std::to_string(a.kills) + ' ' + std::to_string(a.seconds) + ' ' + std::to_string(a.hearts) + ' ' +
                (a.recording.empty() ? std::string("-") : a.recording) + '\n';
    return text;
}

DailyRead readDaily(std::string_view text) {
    const LineFileRead file = readLineFile(text, dailyFile);
    if (!file.error.empty()) return refused(file.error, file.newer);
    DailyAttempts attempts;
    // The first line is the format line, so it is not counted as a day.
    if (file.lines.size() - 1 > dailyDaysKept) return refused(damagedBecause(dailyFile, "too many days"));
    for (std::size_t i = 1; i < file.lines.size(); ++i) {
        const std::optional<DailyAttempt> attempt = attemptOf(splitFields(file.lines[i]));
        // Asking for a strictly later day refuses duplicates as well as disorder.
        if (!attempt || (!attempts.days.empty() && attempt->day <= attempts.days.back().day))
            return refused(damagedAtLine(dailyFile, i + 1));
        attempts.days.push_back(*attempt);
    }
    DailyRead read;
    read.attempts = std::move(attempts);
    return read;
}

bool DailyFile::load() {
    const std::optional<DailyAttempts> read = readOrMoveAside(*this);
    // Whatever was in memory is replaced, with an empty list if the file could not be read.
    attempts = read.value_or(DailyAttempts{});
    return read.has_value();
}

bool DailyFile::save() {
    // Checked before the disk is touched: one attempt the reader would refuse stops the whole
    // save.
    for (const DailyAttempt& attempt : attempts.days)
        if (!isKeepableAttempt(attempt)) return false;
    const std::optional<DailyAttempts> onDisk = readOrMoveAside(*this);
    // An unreadable file that could not be moved aside is still in place, and writing now would
    // destroy it.
    if (!onDisk) return false;
    // Brings in days that reached the file after load, which the write would otherwise lose. They
    // stay in memory even if the write fails.
    attempts.merge(*onDisk);
    return writeFileAtomically(path, dailyText(attempts));
}

std::string dayText(int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000 % 10000, day / 100 % 100, day % 100);
    return text;
}

// For a calendar day the name passes isRecordingName, so it can be kept in an attempt: 20270103
// gives daily-20270103.rec.
std::string dailyRecordingName(int day) { return "daily-" + std::to_string(day) + ".rec"; }
