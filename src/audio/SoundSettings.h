#pragma once

#include <string>

// The player's sound settings, kept between runs in sound.cfg in the working
// directory, one "key=value" line each:
//   effects=80     volume of the effects, 0 to 100
//   music=60       volume of the music, 0 to 100
//   muted=false    true or false
// Lines starting with "#" and empty lines are comments. A line that cannot be
// read (unknown key, value out of range, not a number) is ignored and its key
// keeps the default, so no file content can stop the game.
struct SoundSettings {
    int effects = 80;
    int music = 60;
    bool muted = false;

    bool operator==(const SoundSettings& other) const {
        return effects == other.effects && music == other.music && muted == other.muted;
    }
};

SoundSettings parseSoundSettings(const std::string& text);
std::string soundSettingsText(const SoundSettings& settings);
// The defaults when the file is missing or unreadable.
SoundSettings loadSoundSettings(const std::string& path);
// Replaces the file whole; false when it could not be written.
bool saveSoundSettings(const std::string& path, const SoundSettings& settings);
