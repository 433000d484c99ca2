/*
 * Turns sound ids into SFML playback. The constructor loads every file up front and flags by index
 * which ones succeeded, and later calls check those flags before touching a buffer or stream.
 * Effects compete for shared voices by priority, while each music track has its own stream,
 * started and stopped by volume alone.
 */
#include "audio/DeviceSink.h"

#include <string>

#include "core/Platform.h"

namespace {
const std::string soundFolder = assetPath("assets/sounds/");
}

DeviceSink::DeviceSink() : voiceStates(voiceCount) {
    for (int i = 0; i < soundCount; ++i) {
        loaded[i] = buffers[i].loadFromFile(soundFolder + soundKinds[i].file + ".wav");
    }
    for (int i = 0; i < musicCount; ++i) {
        musicOpen[i] = music[i].openFromFile(soundFolder + musicFiles[i] + ".ogg");
        music[i].setLoop(true);
    }
}

void DeviceSink::playEffect(SoundId id, float volume, float pitch) {
    int index = static_cast<int>(id);
    if (!loaded[index]) {
        return;
    }
    for (int i = 0; i < voiceCount; ++i) {
        // Voices finish on their own, so the busy flags are refreshed before each choice.
        voiceStates[i].busy = voices[i].getStatus() == sf::Sound::Playing;
    }
    int voice = chooseVoice(voiceStates, soundKind(id).priority);
    if (voice < 0) {
        return;
    }
    sf::Sound& sound = voices[voice];
    sound.stop();
    sound.setBuffer(buffers[index]);
    sound.setVolume(volume);
    sound.setPitch(pitch);
    sound.play();
    // The rising start number records the order in which voices were taken.
    voiceStates[voice] = {true, soundKind(id).priority, started++};
}

double DeviceSink::effectLength(SoundId id) const {
    int index = static_cast<int>(id);
    return loaded[index] ? buffers[index].getDuration().asSeconds() : 0.0;
}

void DeviceSink::setMusicVolume(MusicId track, float volume) {
    int index = static_cast<int>(track);
    if (!musicOpen[index]) {
        return;
    }
    sf::Music& loop = music[index];
    if (volume <= 0.0f) {
        // Stopping also rewinds, so a loop that faded out begins again from its start.
        loop.stop();
        return;
    }
    loop.setVolume(volume);
    if (loop.getStatus() != sf::Music::Playing) {
        loop.play();
    }
}
