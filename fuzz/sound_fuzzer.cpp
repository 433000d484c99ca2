// Any bytes as sound.cfg, read from the file as the game reads it at start-up: the
// reader must neither crash nor read out of bounds, the volumes stay 0 to 100,
// the same file always reads the same, and the settings written back read as
// the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "audio/SoundSettings.h"

namespace {

const char* const fileName = "sound.cfg";

bool withinRange(int volume) { return volume >= 0 && volume <= 100; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(fileName, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                      static_cast<std::streamsize>(size));
    const SoundSettings read = loadSoundSettings(fileName);
    if (!withinRange(read.effects) || !withinRange(read.music)) std::abort();
    if (!(loadSoundSettings(fileName) == read)) std::abort();
    if (!(parseSoundSettings(soundSettingsText(read)) == read)) std::abort();
    return 0;
}
