// Any text as game.cfg: the reader must neither crash, overflow nor read out of
// bounds, the same text always reads the same, and comment lines added at either
// end change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Settings.h"

namespace {

bool same(const SettingsParse& a, const SettingsParse& b) {
    if (a.complete != b.complete) return false;
    if (!a.complete) return true;
    for (int i = 0; i < 3; ++i)
        if (a.values[i] != b.values[i]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SettingsParse parsed = parseSettings(text);
    if (!same(parsed, parseSettings(text))) std::abort();
    if (parsed.complete && parsed.values[2] != 0 && parsed.values[2] != 1) std::abort();
    // A comment before the text, and one after it on a line of its own.
    if (!same(parsed, parseSettings("# note\n" + text))) std::abort();
    if (!same(parsed, parseSettings(text + "\n# note\n"))) std::abort();
    return 0;
}
