// Any text as daily.cfg. A refused text says why in one line, and only a text
// whose first line names a newer format is called newer. An accepted one is
// exactly what the writer writes for its attempts, and each of them is one the
// writer may write; a day put into them keeps them in order and readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/Daily.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DailyRead read = readDaily(text);
    if (!read.attempts) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos || read.error.size() > 80) std::abort();
        if (read.newer && text.rfind("shorewatch-daily ", 0) != 0) std::abort();
        return 0;
    }
    if (!read.error.empty() || read.newer) std::abort();
    const DailyAttempts& attempts = *read.attempts;
    if (dailyText(attempts) != text) std::abort();
    for (const DailyAttempt& attempt : attempts.days)
        if (!isKeepableAttempt(attempt)) std::abort();
    // A day of its own, picked by the input's length.
    DailyAttempts more = attempts;
    DailyAttempt day;
    day.day = utcDayOf(static_cast<long long>(size) * 86400);
    day.state = static_cast<DailyState>(size % 3);
    day.kills = static_cast<int>(size);
    more.put(day);
    const DailyRead again = readDaily(dailyText(more));
    if (!again.attempts || !(*again.attempts == more) || more.of(day.day) == nullptr) std::abort();
    return 0;
}
