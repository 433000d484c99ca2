#pragma once

#include <SFML/Audio.hpp>
#include <array>

#include "audio/SoundSink.h"
#include "audio/VoicePool.h"

// Plays through the machine's sound device: the effects from
// assets/sounds/<name>.wav on a pool of reusable voices, the music loops
// streamed from assets/sounds/<name>.ogg. A file that is missing or cannot be
// read is skipped (the sound library names it on its error stream) and that
// sound stays silent.
class DeviceSink : public SoundSink {
public:
    DeviceSink();

    void playEffect(SoundId id, float volume, float pitch) override;
    double effectLength(SoundId id) const override;
    void setMusicVolume(MusicId track, float volume) override;

    static constexpr int voiceCount = 16;

    // Declared before the voices, so that the voices are gone before them.
    std::array<sf::SoundBuffer, soundCount> buffers;
    std::array<bool, soundCount> loaded{};
    std::array<sf::Sound, voiceCount> voices;
    std::vector<VoiceState> voiceStates;
    long started = 0;
    std::array<sf::Music, musicCount> music;
    std::array<bool, musicCount> musicOpen{};
};
