/*
 * Converts sound settings to and from "key=value" text and moves that text to and from a file.
 * Loading starts from the defaults and lets each readable line replace one value, so a missing,
 * empty or partly damaged file still yields usable settings.
 */
#include "audio/SoundSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "save/AtomicFile.h"
#include "sim/WholeNumber.h"

namespace {

// A file larger than this is not a settings file; only its start is read.
constexpr std::streamsize largestFile = 64 * 1024;

std::string trimmed(const std::string& text) {
    // The carriage return is among the blanks because the file is opened in binary mode, where
    // Windows line ends keep it.
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return "";
    }
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A volume: one to three digits making 0 to 100, nothing else.
std::optional<int> parseVolume(const std::string& value) {
    const std::optional<long long> number = readWholeNumber(value, 0, 100, {.leadingZeros = true, .mostDigits = 3});
    if (!number) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

SoundSettings parseSoundSettings(const std::string& text) {
    SoundSettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        // The first '=' splits the line, so "music=6=0" has the value "6=0", which is no volume.
        // When a key appears twice, the last readable line wins.
        std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        std::string key = trimmed(line.substr(0, equals));
        std::string value = trimmed(line.substr(equals + 1));
        if (key == "effects" || key == "music") {
            if (std::optional<int> volume = parseVolume(value)) {
                (key == "effects" ? settings.effects : settings.music) = *volume;
            }
        } else if (key == "muted" && (value == "true" || value == "false")) {
            settings.muted = value == "true";
        }
    }
    return settings;
}

std::string soundSettingsText(const SoundSettings& settings) {
    std::ostringstream text;
    text << "# Shorewatch sound settings: volumes 0 to 100; M in the game mutes and unmutes.\n"
         << "effects=" << settings.effects << "\n"
         << "music=" << settings.music << "\n"
         << "muted=" << (settings.muted ? "true" : "false") << "\n";
    return text.str();
}

SoundSettings loadSoundSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return SoundSettings{};
    }
    std::string text(static_cast<std::size_t>(largestFile), '\0');
    file.read(text.data(), largestFile);
    // A file shorter than the buffer ends the read early and sets the stream's fail state, so
    // gcount() and not the state tells how much arrived. Without the cut, the zero bytes left over
    // would be parsed as part of the last line.
    text.resize(static_cast<std::size_t>(file.gcount()));
    return parseSoundSettings(text);
}

bool saveSoundSettings(const std::string& path, const SoundSettings& settings) {
    // The text is built from the struct alone, so comments or unknown keys a player added to the
    // file do not survive a save.
    return writeFileAtomically(path, soundSettingsText(settings));
}
