// Any text as game.cfg: the reader must neither crash, overflow nor read out of
// bounds, and the same text always reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SettingsParse parsed = parseSettings(text);
    const SettingsParse again = parseSettings(text);
    if (parsed.complete != again.complete) std::abort();
    for (int i = 0; i < 3; ++i)
        if (parsed.values[i] != again.values[i]) std::abort();
    return 0;
}
