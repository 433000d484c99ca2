// Any text as game.cfg: the reader must neither crash, overflow nor read out of
// bounds, the same text always reads the same, comment lines added at either
// end change nothing, the optional keys read only as values the options offer,
// the language only as one of the game's, and a complete file written back
// reads as the same settings. Then the whole start-up read, from the file: a
// start either takes settings the parser gives and leaves the file as it was,
// or shows one box, writes the default file and ends with status 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Platform.h"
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

// Keeps what the start asks of the system instead of doing it.
class QuietPlatform : public Platform {
public:
    void showMessageBox(const std::string&, const std::string&) override { ++boxes; }
    void exitProcess(int status) override { exits.push_back(status); }
    bool openWebPage(const std::string&) override { return true; }
    bool webPageFailed() override { return false; }
    std::string systemLanguage() override { return "en"; }
    long long secondsSince1970() override { return 0; }

    int boxes = 0;
    std::vector<int> exits;
};

std::string fileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The start-up read of game.cfg holding text.
void checkStart(const std::string& text, const SettingsParse& parsed) {
    std::ofstream("game.cfg", std::ios::binary | std::ios::trunc) << text;
    QuietPlatform platform;
    int values[3] = {-1, -1, -1};
    DisplaySettings display;
    PlaySettings play;
    loadSettings(values, platform, &display, &play);
    if (platform.boxes == 0) {
        if (!parsed.complete || text.size() > settingsByteLimit || !platform.exits.empty()) std::abort();
        for (int i = 0; i < 3; ++i)
            if (values[i] != parsed.values[i]) std::abort();
        if (display != displaySettingsOf(parsed) || play != parsed.play || fileText("game.cfg") != text) std::abort();
        return;
    }
    if (platform.boxes != 1 || platform.exits != std::vector<int>{0} || values[0] != -1) std::abort();
    if (fileText("game.cfg") != defaultSettingsText()) std::abort();
}

}  // namespace

// A start that finds a broken file says so on standard output; a run of the target
// would print it for nearly every input.
struct Discarded : std::streambuf {
    int overflow(int c) override { return c; }
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Discarded discarded;
    std::cout.rdbuf(&discarded);
    return 0;
}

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
    checkStart(text, parsed);
    return 0;
}
