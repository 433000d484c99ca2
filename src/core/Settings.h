#pragma once

#include <string>

class Platform;

// The display settings read from game.cfg: width, height, full screen (1 or 0).
struct SettingsParse {
    int values[3] = {0, 0, 0};
    bool complete = false;  // exactly one valid line for each of the three keys
};

// No window side is ever larger than this, whatever the graphics driver allows.
constexpr int windowSideCeiling = 16384;
// The largest width or height a window of the game can have here: the graphics
// driver's largest texture (the backdrop is painted into one the window's size),
// and never more than windowSideCeiling. Without a display, windowSideCeiling.
int largestWindowSide();
// True when the width and the height are both 1 to largestSide: a window of that size can open.
bool windowSizeFits(int width, int height, int largestSide);

// Reads the text of a settings file; never touches the disk.
SettingsParse parseSettings(const std::string& text);
// The text of the default game.cfg.
std::string defaultSettingsText();

// Fills settings[0..2] from game.cfg; when the file is missing or unusable (a
// size that does not fit, see windowSizeFits, is unusable too) it
// rewrites it through createNewSettingsFile, which ends the process. Only returns
// when the settings are complete, or when the platform's exit returned, as in tests.
void loadSettings(int* settings, Platform& platform);
// Writes the default game.cfg, shows the message box and ends the process with status 0.
void createNewSettingsFile(Platform& platform);
