// Any text as game.cfg: the reader must neither crash, overflow nor read out of
// bounds, the same text always reads the same, comment lines added at either
// end change nothing, the optional keys read only as values the options offer,
// the language only as one of the game's, and a complete file written back
// reads as the same settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/Language.h"
#include "core/Settings.h"

namespace {

template <typename T, std::size_t n>
bool offered(const T (&values)[n], T value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

bool same(const SettingsParse& a, const SettingsParse& b) {
    if (a.complete != b.complete) return false;
    if (!a.complete) return true;
    if (a.frameLimit != b.frameLimit || a.scale != b.scale || a.play != b.play) return false;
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
    if (!offered(frameLimits, parsed.frameLimit) || !offered(scales, parsed.scale)) std::abort();
    if (!offered(startSpeeds, parsed.play.startSpeed)) std::abort();
    if (!parsed.play.language.empty() && !isLanguage(parsed.play.language)) std::abort();
    if (parsed.complete) {
        const DisplaySettings display = displaySettingsOf(parsed);
        const SettingsParse again = parseSettings(settingsText(display, parsed.play));
        if (!again.complete || displaySettingsOf(again) != display || again.play != parsed.play) std::abort();
    }
    return 0;
}
