#include "core/Settings.h"

#include <SFML/Graphics/Texture.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/Catalogue.h"
#include "core/Language.h"
#include "core/Platform.h"
#include "core/SystemPlatform.h"
#include "save/AtomicFile.h"
#include "save/Records.h"
#include "sim/WholeNumber.h"

namespace {

const char* const settingsFileName = "game.cfg";

// Reads an int the way std::stoi does (leading blanks, an optional sign, digits up to
// the first non-digit) without throwing: false when there are no digits or the number
// does not fit in an int.
bool readLeadingInt(const std::string& text, int& value) {
    const std::optional<int> number = ::readLeadingInt(text);
    if (!number) return false;
    value = *number;
    return true;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// What follows the key and the one separator character after it; empty when the
// line stops before that.
std::string valueAfter(const std::string& line, std::size_t headLength) {
    return line.size() > headLength ? line.substr(headLength) : std::string();
}

// The optional keys' values as game.cfg writes them.
std::string frameLimitName(int frameLimit) {
    return frameLimit == verticalSyncFrameLimit ? "vsync" : std::to_string(frameLimit);
}

std::string scaleName(float scale) {
    if (scale == automaticScale) return "auto";
    std::ostringstream text;
    text << scale;
    return text.str();
}

// The offered value whose name the text is (a trailing carriage return allowed); the first one otherwise.
std::string withoutCarriageReturn(std::string value) {
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return value;
}

int frameLimitNamed(const std::string& text) {
    const std::string value = withoutCarriageReturn(text);
    for (const int limit : frameLimits)
        if (value == frameLimitName(limit)) return limit;
    return frameLimits[0];
}

float scaleNamed(const std::string& text) {
    const std::string value = withoutCarriageReturn(text);
    for (const float scale : scales)
        if (value == scaleName(scale)) return scale;
    return scales[0];
}

// healthBars=1 or 0; anything else keeps the bars, as a file without the key does.
bool healthBarsNamed(const std::string& text) { return withoutCarriageReturn(text) != "0"; }

int startSpeedNamed(const std::string& text) {
    const std::string value = withoutCarriageReturn(text);
    for (const int speed : startSpeeds)
        if (value == std::to_string(speed)) return speed;
    return startSpeeds[0];
}

// One of the game's languages, exactly as game.cfg writes it; empty otherwise.
std::string languageNamed(const std::string& text) {
    const std::string value = withoutCarriageReturn(text);
    return isLanguage(value) ? value : std::string();
}

// One of elementMarksNames; auto otherwise.
ElementMarks elementMarksNamed(const std::string& text) {
    const std::string value = withoutCarriageReturn(text);
    for (int i = 0; i < 3; ++i)
        if (value == elementMarksNames[i]) return static_cast<ElementMarks>(i);
    return ElementMarks::Auto;
}

}  // namespace

int largestWindowSide() {
    // SFML ends the process when it looks for a graphics driver without a display.
    if (!displayAvailable()) return windowSideCeiling;
    return static_cast<int>(std::min<unsigned>(sf::Texture::getMaximumSize(), windowSideCeiling));
}

bool windowSizeFits(int width, int height, int largestSide) {
    return width >= 1 && height >= 1 && width <= largestSide && height <= largestSide;
}

SettingsParse parseSettings(const std::string& text) {
    SettingsParse result;
    bool seen[3] = {false, false, false};
    bool broken = false;
    int keyLines = 0;

    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (startsWith(line, "width")) {
            broken |= !readLeadingInt(valueAfter(line, 6), result.values[0]);
            seen[0] = true;
            ++keyLines;
        } else if (startsWith(line, "height")) {
            broken |= !readLeadingInt(valueAfter(line, 7), result.values[1]);
            seen[1] = true;
            ++keyLines;
        } else if (startsWith(line, "fullscreenMode")) {
            result.values[2] = startsWith(valueAfter(line, 15), "true") ? 1 : 0;
            seen[2] = true;
            ++keyLines;
        } else if (startsWith(line, "frameLimit=")) {
            result.frameLimit = frameLimitNamed(valueAfter(line, 11));
        } else if (startsWith(line, "scale=")) {
            result.scale = scaleNamed(valueAfter(line, 6));
        } else if (startsWith(line, "healthBars=")) {
            result.play.healthBars = healthBarsNamed(valueAfter(line, 11));
        } else if (startsWith(line, "startSpeed=")) {
            result.play.startSpeed = startSpeedNamed(valueAfter(line, 11));
        } else if (startsWith(line, "language=")) {
            result.play.language = languageNamed(valueAfter(line, 9));
        } else if (startsWith(line, "elementMarks=")) {
            result.play.elementMarks = elementMarksNamed(valueAfter(line, 13));
        }
    }
    result.complete = !broken && keyLines == 3 && seen[0] && seen[1] && seen[2];
    return result;
}

std::string defaultSettingsText() {
    return "#   ____________________________________________________________________\n"
           "#    ####  #   #   ###   ####   #####  #   #   ###   #####   ####  #   #\n"
           "#   #      #   #  #   #  #   #  #      #   #  #   #    #    #      #   #\n"
           "#    ###   #####  #   #  ####   ####   # # #  #####    #    #      #####\n"
           "#       #  #   #  #   #  #  #   #      ## ##  #   #    #    #      #   #\n"
           "#   ####   #   #   ###   #   #  #####  #   #  #   #    #     ####  #   #\n"
           "#   ~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^~^\n"
           "#\n"
           "#   Shorewatch v1.0\n"
           "#   Delete this file to get the default display settings back.\n"
           "#\n"
           "\n"
           "# Display Settings\n"
           "width=1920\n"
           "height=1080\n"
           "fullscreenMode=true\n";
}

DisplaySettings displaySettingsOf(const SettingsParse& parsed) {
    DisplaySettings display;
    display.width = parsed.values[0];
    display.height = parsed.values[1];
    display.fullscreen = parsed.values[2] != 0;
    display.frameLimit = parsed.frameLimit;
    display.scale = parsed.scale;
    return display;
}

std::string settingsText(const DisplaySettings& display, const PlaySettings& play) {
    const std::string defaults = defaultSettingsText();
    const std::string keys = "width=" + std::to_string(display.width) + "\nheight=" + std::to_string(display.height) +
                             "\nfullscreenMode=" + (display.fullscreen ? "true" : "false") + "\n";
    return defaults.substr(0, defaults.find("width=")) + keys + "frameLimit=" + frameLimitName(display.frameLimit) +
           "\nscale=" + scaleName(display.scale) + "\nhealthBars=" + (play.healthBars ? "1" : "0") +
           "\nstartSpeed=" + std::to_string(play.startSpeed) + "\n" +
           (isLanguage(play.language) ? "language=" + play.language + "\n" : std::string()) +
           (play.elementMarks != ElementMarks::Auto
                ? std::string("elementMarks=") + elementMarksNames[static_cast<int>(play.elementMarks)] + "\n"
                : std::string());
}

bool saveSettings(const DisplaySettings& display, const PlaySettings& play, const std::string& path) {
    return writeFileAtomically(path, settingsText(display, play));
}

// Only returns when the settings are complete, or when the platform's exit
// returned, as in tests.
void loadSettings(int* settings, Platform& platform, DisplaySettings* display, PlaySettings* play) {
    std::string text;
    // One byte past the limit tells a file too long from one exactly as long.
    const FileState state = readAtMost(settingsFileName, text, settingsByteLimit + 1);
    if (state == FileState::Missing) {
        std::cout << "ERROR: game.cfg doesn't exist. Creating new one..." << std::flush;
        createNewSettingsFile(platform);
        return;
    }
    // A file longer than any the game writes is as broken as an incomplete one; it is
    // never read whole (a gigabyte of comments took gigabytes of memory).
    if (text.size() > settingsByteLimit) text.clear();

    const SettingsParse parsed = parseSettings(text);
    // A width of 0 ended in an X error, -5 became a window 65531 pixels wide and
    // 70000 hung the start: a size no window can have is a broken file.
    if (!parsed.complete || !windowSizeFits(parsed.values[0], parsed.values[1], largestWindowSide())) {
        std::cout << "ERROR: game.cfg is incomplete. Creating new one..." << std::flush;
        std::remove(settingsFileName);
        createNewSettingsFile(platform);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        settings[i] = parsed.values[i];
    }
    if (display != nullptr) *display = displaySettingsOf(parsed);
    if (play != nullptr) *play = parsed.play;
}

void createNewSettingsFile(Platform& platform) {
    {
        // In a folder that cannot be written nothing is written; the box and the exit follow all the same.
        std::ofstream file(settingsFileName, std::ios::out | std::ios::trunc);
        if (file.is_open()) {
            file << defaultSettingsText();
        }
    }
    // The box is the first thing a new player reads, before any game.cfg can
    // name a language: it speaks the system's.
    Catalogue catalogue;
    catalogue.load(languageToShow({}, platform));
    platform.showMessageBox(catalogue.translate("Error"),
                            catalogue.translate("game.cfg file doesn't exist or is broken. Generating new one..."));
    platform.exitProcess(0);
}
