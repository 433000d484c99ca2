#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/Records.h"
#include "sim/IslandCode.h"

// The daily island's attempts, as daily.cfg keeps them: for each day played,
// the first battle started on it (the day's attempt) and what it came to.
// Later battles of the day are practice and are not kept here.

constexpr int dailyFormat = 1;
// The most days the file keeps: the oldest go first.
constexpr std::size_t dailyDaysKept = 400;
// More than the reader accepts; the largest file the writer makes is under 40 KiB.
constexpr std::size_t dailyByteLimit = 64 * 1024;
// The longest name of a recording the file may name.
constexpr std::size_t dailyRecordingNameLimit = 64;

// Where a day's attempt stands: begun (and not left since: a game that was
// killed leaves it so), saved with "Save & Exit" to go on later, or ended (its
// last heart lost, the player gone back to the menu, or the window closed).
enum class DailyState { Begun, Saved, Ended };

struct DailyAttempt {
    int day = 0;  // yyyymmdd, UTC
    DailyState state = DailyState::Begun;
    // What the battle had come to when it was last left.
    long long score = 0;
    int kills = 0;
    int seconds = 0;
    int hearts = 5;
    // The recording in the replays folder; empty for none.
    std::string recording;

    bool operator==(const DailyAttempt& other) const {
        return day == other.day && state == other.state && score == other.score && kills == other.kills &&
               seconds == other.seconds && hearts == other.hearts && recording == other.recording;
    }
};

struct DailyAttempts {
    // Oldest first, one per day.
    std::vector<DailyAttempt> days;

    // The day's attempt, or null when none was made on it.
    const DailyAttempt* of(int day) const;
    // Enters or replaces the day's attempt, keeping the days in order and at most dailyDaysKept of them.
    void put(const DailyAttempt& attempt);
    // Takes the other's days that this has not.
    void merge(const DailyAttempts& other);

    bool operator==(const DailyAttempts& other) const { return days == other.days; }
};

// Whether a day (yyyymmdd) is a date of the calendar from 1970 on.
bool isCalendarDay(int day);
// Whether the file can hold the attempt: what the reader accepts.
bool isKeepableAttempt(const DailyAttempt& attempt);

// The text of daily.cfg, as the writer makes it:
//
//   shorewatch-daily 1
//   day 20270102 4J7MXQ2A9K ended 1234 56 245 0 daily-20270102.rec
//   day 20270103 7KQ2M9XARV saved 310 12 71 5 -
//
// What the reader accepts (anything else refuses the whole file), which is
// exactly what the writer can produce:
// - Every line ends with "\n"; fields are separated by single spaces; at most dailyByteLimit bytes.
// - First "shorewatch-daily" and the format number; a number above dailyFormat
//   is a file of a newer game (DailyRead::newer).
// - Then at most dailyDaysKept "day" lines, in increasing order of their days:
//   the day as yyyymmdd (a date of the calendar from 1970-01-01 on), the day's
//   code (its ten letters, which must be the code of that day), its state
//   (begun, saved or ended), the score (0 to largestRecordScore), kills and
//   seconds (0 to one billion), hearts (0 to 5) and the recording's name in
//   the replays folder (1 to 64 of a-z, 0-9, '-' and '.', ending ".rec"), or "-"
//   for none.
// Numbers are plain decimal digits, without sign or leading zeros.
std::string dailyText(const DailyAttempts& attempts);

struct DailyRead {
    std::optional<DailyAttempts> attempts;
    std::string error;  // one line for the player, empty when read
    bool newer = false;
};
DailyRead readDaily(std::string_view text);

// daily.cfg in the player's folder.
struct DailyFile {
    // Reads the file; none is no attempt yet. One that cannot be read is moved
    // aside (daily.cfg.unreadable, .1 ...), keptAside says where and why, and
    // none is taken; false only when it could not be moved aside either.
    bool load();
    // Reads the file again (moving an unreadable one aside), takes its days this
    // has not, and writes it atomically; false when nothing was written.
    bool save();

    std::string path = "daily.cfg";
    DailyAttempts attempts;
    KeptAside keptAside;
};

// A day (yyyymmdd) as the screens write it: 2027-01-03.
std::string dayText(int day);
// The name of a day's attempt's recording in the replays folder.
std::string dailyRecordingName(int day);
