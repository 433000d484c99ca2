#pragma once

#include "audio/SoundKinds.h"

// Where the SoundBoard's decisions go: a real audio device, nothing at all, or
// a recorder in the tests. The board decides what is heard, how loud and when;
// a sink only carries it out.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    // Starts one copy of an effect. volume 0..100, pitch 1 = as recorded.
    virtual void playEffect(SoundId id, float volume, float pitch) = 0;
    // How long one copy of the effect sounds, in seconds; 0 if it cannot play.
    virtual double effectLength(SoundId id) const = 0;
    // Sets a music loop's volume 0..100. A loop set above 0 plays (from its
    // start if it was stopped); a loop set to 0 stops.
    virtual void setMusicVolume(MusicId track, float volume) = 0;
};
