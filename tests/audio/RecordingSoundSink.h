/*
 * Stands in for a real sound output in tests: requests are appended in call order to public lists,
 * and the latest volume of each music track is kept beside them, 0 until one is sent.
 */
#pragma once

#include <array>
#include <vector>

#include "audio/SoundSink.h"

// Records what the SoundBoard asks to be played instead of playing it.
class RecordingSoundSink : public SoundSink {
public:
    struct Effect {
        SoundId id;
        float volume;
        float pitch;
    };
    struct MusicChange {
        MusicId track;
        float volume;
    };

    // Effects report a length of 0.2 s until a test overwrites lengths, for example with 0 so that
    // no copy overlaps another.
    RecordingSoundSink() { lengths.fill(0.2); }

    void playEffect(SoundId id, float volume, float pitch) override { effects.push_back({id, volume, pitch}); }
    double effectLength(SoundId id) const override { return lengths[static_cast<int>(id)]; }
    void setMusicVolume(MusicId track, float volume) override {
        musicChanges.push_back({track, volume});
        musicVolume[static_cast<int>(track)] = volume;
    }

    int count(SoundId id) const {
        int n = 0;
        for (const Effect& effect : effects) n += effect.id == id ? 1 : 0;
        return n;
    }

    std::array<double, soundCount> lengths;
    std::vector<Effect> effects;
    std::vector<MusicChange> musicChanges;
    std::array<float, musicCount> musicVolume{};
};
