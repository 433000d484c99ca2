#include "core/Settings.h"
#include "core/Platform.h"
SettingsParse parseSettings(const std::string&) { return {}; }
std::string defaultSettingsText() { return {}; }
void loadSettings(int* settings, Platform&) { settings[0] = 1920; settings[1] = 1080; settings[2] = 0; }
void createNewSettingsFile(Platform& platform) { platform.exitProcess(0); }
