#pragma once

#include <cstddef>
#include <string>

#include "sim/ElementIds.h"

class Platform;

// The pixel scale "automatic": the largest at which the island fits the window.
constexpr float automaticScale = 0;
// The frame cap "the display's refresh": vertical sync instead of a count.
constexpr int verticalSyncFrameLimit = 0;

// The frame caps and pixel scales game.cfg may name; any other value of those
// keys is read as the default, the first one.
constexpr int frameLimits[] = {240, 144, 60, verticalSyncFrameLimit};
// A window without the focus draws at most this many frames a second.
constexpr int unfocusedFrameLimit = 30;
// The frames a second the frame loop is held to with this frame cap, the
// window focused or not; 0 holds it to the display's refresh alone (vertical sync).
constexpr unsigned framesASecondCap(int frameLimit, bool focused) {
    if (!focused && (frameLimit == verticalSyncFrameLimit || frameLimit > unfocusedFrameLimit))
        return unfocusedFrameLimit;
    return frameLimit == verticalSyncFrameLimit ? 0u : static_cast<unsigned>(frameLimit);
}
constexpr float scales[] = {automaticScale, 4.0f, 3.0f, 2.0f, 1.5f, 1.0f};

// The speeds a game may start at; any other value of startSpeed is read as the
// default, the first one.
constexpr int startSpeeds[] = {1, 2, 3};

// When every monster carries the small mark of the element it belongs to:
// in games with an element (Auto), in every game, or never.
enum class ElementMarks { Auto, Always, Never };
// game.cfg's names of them, in that order.
constexpr const char* elementMarksNames[] = {"auto", "always", "never"};
// Whether monsters carry their element's mark in a game of this element (noElement: a game without).
constexpr bool elementMarksShown(ElementMarks marks, int gameElement) {
    return marks == ElementMarks::Always || (marks == ElementMarks::Auto && gameElement != noElement);
}

// How the battle is played, as the options' Play rows set it: whether wounded
// monsters carry health bars, the speed every new or loaded game starts at,
// and when monsters carry their element's mark.
struct PlaySettings {
    bool healthBars = true;
    int startSpeed = startSpeeds[0];
    ElementMarks elementMarks = ElementMarks::Auto;
    // The language the player chose (core/Language.h: a code of `languages`);
    // empty: none chosen, the system's language applies.
    std::string language{};

    bool operator==(const PlaySettings& other) const {
        return healthBars == other.healthBars && startSpeed == other.startSpeed && language == other.language &&
               elementMarks == other.elementMarks;
    }
    bool operator!=(const PlaySettings& other) const { return !(*this == other); }
};

// The display settings read from game.cfg: width, height, full screen (1 or 0).
// Optional keys follow them, which versions before the options screen ignore:
// frameLimit (240, 144, 60 or vsync), scale (auto, 4, 3, 2, 1.5 or 1), healthBars
// (1 or 0), startSpeed (1, 2 or 3), language (en, de, fr, es, pt_BR, pl or
// ru; any other value, like a file without the key, leaves the choice to the system)
// and elementMarks (auto, always or never; any other value, like a file without the key, is auto).
struct SettingsParse {
    int values[3] = {0, 0, 0};
    bool complete = false;  // exactly one valid line for each of the three keys
    int frameLimit = frameLimits[0];
    float scale = automaticScale;
    PlaySettings play;
};

// No window side is ever larger than this, whatever the graphics driver allows.
constexpr int windowSideCeiling = 16384;
// The largest width or height a window of the game can have here: the graphics
// driver's largest texture (the backdrop is painted into one the window's size),
// and never more than windowSideCeiling. Without a display, windowSideCeiling.
int largestWindowSide();
// True when the width and the height are both 1 to largestSide: a window of that size can open.
bool windowSizeFits(int width, int height, int largestSide);

// What the player asked of the display; the window really opened may differ
// (a full-screen size the display does not have).
struct DisplaySettings {
    int width = 1920;
    int height = 1080;
    bool fullscreen = true;
    int frameLimit = frameLimits[0];
    float scale = automaticScale;

    bool operator==(const DisplaySettings& other) const {
        return width == other.width && height == other.height && fullscreen == other.fullscreen &&
               frameLimit == other.frameLimit && scale == other.scale;
    }
    bool operator!=(const DisplaySettings& other) const { return !(*this == other); }
};

// The settings a complete parse stands for.
DisplaySettings displaySettingsOf(const SettingsParse& parsed);
// The text of game.cfg holding these settings: the default file's comments and
// three keys, then the optional keys, every one of them but language, which
// comes only when the player chose one, and elementMarks, which comes only when
// it is not auto.
std::string settingsText(const DisplaySettings& display, const PlaySettings& play);
// Replaces game.cfg (or the file at path) whole and atomically; false when it could not be written.
bool saveSettings(const DisplaySettings& display, const PlaySettings& play, const std::string& path = "game.cfg");

// Reads the text of a settings file; never touches the disk.
SettingsParse parseSettings(const std::string& text);
// The text of the default game.cfg.
std::string defaultSettingsText();

// Fills settings[0..2] from game.cfg; when the file is missing or unusable (a
// size that does not fit, see windowSizeFits, is unusable too) it
// rewrites it through createNewSettingsFile, which ends the process. Only returns
// when the settings are complete, or when the platform's exit returned, as in tests.
// With display and play given, they receive the complete settings, the optional keys too.
// game.cfg is read up to this many bytes, far more than the game writes (about 1 KiB
// with its comments); a longer file is a broken one.
constexpr std::size_t settingsByteLimit = 64 * 1024;

void loadSettings(int* settings, Platform& platform, DisplaySettings* display = nullptr, PlaySettings* play = nullptr);
// Writes the default game.cfg, shows the message box and ends the process with status 0.
void createNewSettingsFile(Platform& platform);
