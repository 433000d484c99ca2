#include <gtest/gtest.h>

#include <SFML/Audio/InputSoundFile.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioDeviceProbe.h"
#include "audio/DeviceSink.h"
#include "audio/SoundBoard.h"
#include "core/GameState.h"

namespace {

[[noreturn]] void failWith(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

// Runs in a process of its own: OpenAL's software mixer with its output-less
// back-end stands in for a sound card, so the sink plays for real.
void playOnADeviceWithoutSpeakers() {
    DeviceSink sink;
    for (int i = 0; i < soundCount; ++i) {
        sf::InputSoundFile file;
        std::string path = std::string("assets/sounds/") + soundKinds[i].file + ".wav";
        if (!sink.loaded[i] || !file.openFromFile(path)) failWith(std::string("not loaded: ") + path);
        double length = sink.effectLength(static_cast<SoundId>(i));
        if (std::fabs(length - file.getDuration().asSeconds()) > 0.001) failWith("wrong length: " + path);
    }
    // More shots than voices: every voice ends up busy, none is lost or doubled.
    for (int i = 0; i < DeviceSink::voiceCount + 4; ++i) sink.playEffect(SoundId::ShotIce, 50, 1.0f);
    int playing = 0;
    for (const sf::Sound& voice : sink.voices) playing += voice.getStatus() == sf::Sound::Playing ? 1 : 0;
    if (playing != DeviceSink::voiceCount) failWith("voices playing: " + std::to_string(playing));
    // A heart lost takes a voice from the shots.
    sink.playEffect(SoundId::AltarHit, 80, 1.0f);
    bool altarHeard = false;
    for (const sf::Sound& voice : sink.voices) {
        altarHeard = altarHeard || (voice.getBuffer() == &sink.buffers[static_cast<int>(SoundId::AltarHit)] &&
                                    voice.getStatus() == sf::Sound::Playing);
    }
    if (!altarHeard) failWith("the altar sound found no voice");
    sink.setMusicVolume(MusicId::Menu, 40);
    if (sink.music[0].getStatus() != sf::Music::Playing || std::fabs(sink.music[0].getVolume() - 40.0f) > 0.01f) failWith("no menu music");
    if (sink.music[1].getStatus() == sf::Music::Playing) failWith("battle music unasked");
    sink.setMusicVolume(MusicId::Menu, 0);
    if (sink.music[0].getStatus() != sf::Music::Stopped) failWith("menu music not stopped");
}

void probeAndPlay() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!audioDeviceAvailable()) failWith("the output-less device was not found");
    playOnADeviceWithoutSpeakers();
    // The sink is gone and the device closed before the process ends.
    std::exit(0);
}

// In a folder whose sound files are missing or broken, nothing loads and
// nothing plays, and nothing fails either.
void playWithoutFiles() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!audioDeviceAvailable()) failWith("the output-less device was not found");
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "shorewatch-sounds-XXXXXX";
    std::string pattern = folder.string();
    if (mkdtemp(pattern.data()) == nullptr) failWith("no temporary folder");
    std::filesystem::current_path(pattern);
    std::filesystem::create_directories("assets/sounds");
    std::ofstream("assets/sounds/shot_basic.wav") << "not a sound";
    std::ofstream("assets/sounds/music_menu.ogg") << "not music either";
    {
        DeviceSink sink;
        for (int i = 0; i < soundCount; ++i) {
            if (sink.loaded[i] || sink.effectLength(static_cast<SoundId>(i)) != 0.0) failWith("loaded from nothing");
            sink.playEffect(static_cast<SoundId>(i), 50, 1.0f);
        }
        for (const sf::Sound& voice : sink.voices) {
            if (voice.getStatus() == sf::Sound::Playing) failWith("a voice plays nothing");
        }
        sink.setMusicVolume(MusicId::Menu, 50);
        sink.setMusicVolume(MusicId::Battle, 50);
        if (sink.music[0].getStatus() == sf::Music::Playing) failWith("broken music plays");
    }
    std::filesystem::remove_all(pattern);
    std::exit(0);
}

// "Exit" as the game takes it: the board, never destroyed like the game's, is
// closed with the menu music streaming, and the process ends at once.
void exitWhileTheMusicPlays() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    SoundBoard* board = new SoundBoard;
    board->open("no such folder/sound.cfg");
    if (board->deviceSink == nullptr) failWith("the output-less device was not found");
    for (int i = 0; i < 10; ++i) board->update(0.1, MainMenu, false);
    if (board->deviceSink->music[static_cast<int>(MusicId::Menu)].getStatus() != sf::Music::Playing)
        failWith("no menu music");
    board->close();
    if (board->deviceSink != nullptr || board->sink != &board->silentSink) failWith("the device is still open");
    board->play(SoundId::ShotIce);  // a silent board takes requests as before
    std::exit(0);
}

}  // namespace

TEST(DeviceSinkTest, ExitWithTheMusicPlayingEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileTheMusicPlays(), ::testing::ExitedWithCode(0), "^$");
}

TEST(DeviceSinkTest, MissingAndBrokenFilesAreSkipped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playWithoutFiles(), ::testing::ExitedWithCode(0), "");
}

TEST(DeviceSinkTest, PlaysEveryFileOnADeviceWithoutSpeakers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing on standard error: no complaint from the sound library either.
    EXPECT_EXIT(probeAndPlay(), ::testing::ExitedWithCode(0), "^$");
}
