#pragma once

#include "audio/SoundSink.h"

// The sink of a machine without sound: everything is asked for, nothing is heard.
class SilentSink : public SoundSink {
public:
    void playEffect(SoundId, float, float) override {}
    double effectLength(SoundId) const override { return 0.0; }
    void setMusicVolume(MusicId, float) override {}
};
