#pragma once

#include <string>

class Platform;

// The display settings read from game.cfg: width, height, full screen (1 or 0).
struct SettingsParse {
    int values[3] = {0, 0, 0};
    bool complete = false;  // exactly one valid line for each of the three keys
};

// Reads the text of a settings file; never touches the disk.
SettingsParse parseSettings(const std::string& text);
// The text of the default game.cfg.
std::string defaultSettingsText();

// Fills settings[0..2] from game.cfg; when the file is missing or unusable it
// rewrites it through createNewSettingsFile, which ends the process. Only returns
// when the settings are complete, or when the platform's exit returned, as in tests.
void loadSettings(int* settings, Platform& platform);
// Writes the default game.cfg, shows the message box and ends the process with status 0.
void createNewSettingsFile(Platform& platform);
