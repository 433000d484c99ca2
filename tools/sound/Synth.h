#pragma once

#include <cstdint>
#include <vector>

// A small sound generator in the manner of the old 8-bit chips: a few
// oscillators, a noise source, envelopes, a low-pass filter and an echo, all
// mixed into a buffer of floating-point samples. Nothing here is random in the
// usual sense: the noise is a fixed sequence, so every run writes the same files.

enum class Wave { Square, Triangle, Sine, Saw };

struct Buffer {
    explicit Buffer(int rate, double seconds = 0.0);
    int rate;
    std::vector<float> samples;
    // When set, whatever is written past the end comes back at the start, so a
    // note or an echo that runs over the end of a loop rings on at its beginning.
    bool wraps = false;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    void add(long index, float value);
};

// One note of an oscillator: its wave, a pitch that slides exponentially from
// startHz to endHz, a vibrato, and an envelope of attack, hold and exponential
// or linear release.
struct Tone {
    Wave wave = Wave::Square;
    double startHz = 440.0;
    double endHz = 0.0;       // 0: no slide
    double duration = 0.2;    // seconds until the release ends
    double attack = 0.002;
    double hold = 0.0;        // full volume after the attack
    double volume = 0.5;
    double duty = 0.5;        // of a square wave
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the pitch
    double decayRate = 0.0;   // > 0: exponential release of this rate per second, else linear
};

// A burst of noise through a one-pole low-pass filter whose cutoff slides.
struct NoiseBurst {
    double duration = 0.2;
    double attack = 0.002;
    double hold = 0.0;
    double volume = 0.5;
    double startCutoffHz = 8000.0;
    double endCutoffHz = 0.0;  // 0: no slide
    double decayRate = 0.0;
    // Sample-and-hold of the noise, as the chips did: larger is more metallic.
    int holdSamples = 1;
};

void addTone(Buffer& buffer, double at, const Tone& tone);
void addNoise(Buffer& buffer, double at, const NoiseBurst& noise, std::uint32_t seed);
// A feedback echo: each repeat delay seconds later and feedback times as loud.
void addEcho(Buffer& buffer, double delay, double feedback, double mix);
// Scales the buffer so that its loudest sample is peak, and fades the last
// milliseconds so that the sound ends without a click.
void normalize(Buffer& buffer, double peak);
void fadeTail(Buffer& buffer, double seconds);
// Cuts the end where nothing louder than threshold (a share of full scale) is left.
void trimSilence(Buffer& buffer, double threshold);

// Frequency of a note given as MIDI number (69 is the A at 440 Hz).
double noteHz(int midiNote);
std::vector<std::int16_t> toPcm16(const Buffer& buffer);
