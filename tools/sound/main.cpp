// shorewatch_sound: synthesises every sound effect, the music loops (the
// menus', the battle's and its variation on each island look) and the looks'
// ambient loops of the game and writes them to a folder (assets/sounds by default). The output is the
// same on every run, so the written files can be rebuilt and compared.
//
// Usage: shorewatch_sound [output folder]

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Ambience.h"
#include "Effects.h"
#include "Music.h"

namespace {

constexpr int musicRate = 32000;

bool write(const std::filesystem::path& path, const Buffer& buffer) {
    std::vector<std::int16_t> pcm = toPcm16(buffer);
    sf::OutputSoundFile file;
    if (!file.openFromFile(path.string(), static_cast<unsigned>(buffer.rate), 1)) {
        return false;
    }
    file.write(pcm.data(), pcm.size());
    std::printf("%-28s %6.2f s\n", path.filename().string().c_str(), buffer.seconds());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : "assets/sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    for (const EffectRecipe& recipe : effectRecipes()) {
        ok = write(folder / (recipe.name + ".wav"), recipe.make()) && ok;
    }
    for (const Song& song : songs()) {
        ok = write(folder / (song.name + ".ogg"), renderSong(song, musicRate)) && ok;
    }
    for (const AmbienceRecipe& recipe : ambienceRecipes()) {
        ok = write(folder / (recipe.name + ".ogg"), recipe.make()) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "shorewatch_sound: could not write every file to %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
