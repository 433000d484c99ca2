/*
 * Sounds are built up in a Buffer of float samples: addTone and addNoise compute one sample at a
 * time, shape it with the shared envelope and sum it in through Buffer::add, so overlapping sounds
 * mix. The remaining steps work on the whole buffer in place, so their order counts. addEcho
 * repeats only what has already been added, and normalize measures the loudest sample at the time
 * it is called. toPcm16 comes last, because it clips whatever still lies outside -1 to 1.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

// Expects phase as a fraction of one cycle, from 0 up to but not including 1; addTone keeps it
// there. The triangle rises from -1 at phase 0 to 1 at 0.5 and falls back, so 0.25 gives 0.
double oscillator(Wave wave, double phase, double duty) {
    switch (wave) {
    case Wave::Square:
        return phase < duty ? 1.0 : -1.0;
    case Wave::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Sine:
        return std::sin(2.0 * pi * phase);
    case Wave::Saw:
        return 2.0 * phase - 1.0;
    }
    return 0.0;
}

// Loudness at time t of an envelope: a linear attack, a hold, then a release
// that is either exponential or a straight line down to the end.
double envelope(double t, double duration, double attack, double hold, double decayRate) {
    if (t < 0.0 || t >= duration) {
        return 0.0;
    }
    // With an attack of 0 this branch is never taken, so the division is safe from zero.
    if (t < attack) {
        return t / attack;
    }
    double released = t - attack - hold;
    if (released <= 0.0) {
        return 1.0;
    }
    // Attack and hold may fill the whole duration; full volume then lasts until the cut at
    // duration, and the division below is skipped.
    double releaseLength = duration - attack - hold;
    if (releaseLength <= 0.0) {
        return 1.0;
    }
    double line = 1.0 - released / releaseLength;
    if (decayRate > 0.0) {
        // Exponential, bent down to reach exactly zero at the end.
        return std::exp(-decayRate * released) * std::min(1.0, line * 4.0);
    }
    return line;
}

// A fixed pseudo-random sequence (xorshift), the same on every run.
struct NoiseSource {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0 to 2, and the subtraction centres it on
        // zero.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

Buffer::Buffer(int rate_, double seconds) : rate(rate_) {
    samples.assign(static_cast<std::size_t>(std::lround(seconds * rate_)), 0.0f);
}

// In a buffer of 100 samples, index 103 lands on 3 when wraps is set; otherwise the buffer grows
// to 104. Negative indices are dropped in both cases, as % keeps their sign.
void Buffer::add(long index, float value) {
    long size = static_cast<long>(samples.size());
    if (wraps && size > 0) {
        index %= size;
    }
    if (index >= 0 && index < size) {
        samples[static_cast<std::size_t>(index)] += value;
    } else if (!wraps && index >= size) {
        samples.resize(static_cast<std::size_t>(index) + 1, 0.0f);
        samples[static_cast<std::size_t>(index)] += value;
    }
}

void addTone(Buffer& buffer, double at, const Tone& tone) {
    long first = std::lround(at * buffer.rate);
    long count = std::lround(tone.duration * buffer.rate);
    double phase = 0.0;
    double endHz = tone.endHz > 0.0 ? tone.endHz : tone.startHz;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / buffer.rate;
        double progress = t / tone.duration;
        // Equal times give equal pitch ratios: from 440 to 880 Hz, the halfway point is about 622
        // Hz. startHz must be above zero.
        double hz = tone.startHz * std::pow(endHz / tone.startHz, progress);
        if (tone.vibratoDepth > 0.0) {
            hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * pi * tone.vibratoHz * t);
        }
        double value = oscillator(tone.wave, phase, tone.duty);
        double gain = tone.volume * envelope(t, tone.duration, tone.attack, tone.hold, tone.decayRate);
        buffer.add(first + i, static_cast<float>(value * gain));
        // Phase is accumulated step by step rather than computed from t, so slides and vibrato
        // change the pitch without a jump in the wave.
        phase += hz / buffer.rate;
        phase -= std::floor(phase);
    }
}

void addNoise(Buffer& buffer, double at, const NoiseBurst& noise, std::uint32_t seed) {
    NoiseSource source{seed * 2654435761u + 12345u};
    long first = std::lround(at * buffer.rate);
    long count = std::lround(noise.duration * buffer.rate);
    double endCutoff = noise.endCutoffHz > 0.0 ? noise.endCutoffHz : noise.startCutoffHz;
    double filtered = 0.0;
    float held = 0.0f;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / buffer.rate;
        double cutoff = noise.startCutoffHz * std::pow(endCutoff / noise.startCutoffHz, t / noise.duration);
        // Share of the gap to the input closed per sample: a cutoff of a quarter of the rate gives
        // about 0.79, and a lower cutoff gives less and so a duller sound.
        double alpha = 1.0 - std::exp(-2.0 * pi * cutoff / buffer.rate);
        if (i % std::max(1, noise.holdSamples) == 0) {
            held = source.next();
        }
        filtered += alpha * (held - filtered);
        double gain = noise.volume * envelope(t, noise.duration, noise.attack, noise.hold, noise.decayRate);
        buffer.add(first + i, static_cast<float>(filtered * gain));
    }
}

void addEcho(Buffer& buffer, double delay, double feedback, double mix) {
    long lag = std::lround(delay * buffer.rate);
    if (lag <= 0) {
        return;
    }
    std::vector<float> dry = buffer.samples;
    long size = static_cast<long>(dry.size());
    if (!buffer.wraps) {
        // Room for the repeats to die away.
        double repeats = std::log(0.01) / std::log(std::max(0.01, feedback));
        buffer.samples.resize(static_cast<std::size_t>(size + lag * static_cast<long>(std::ceil(repeats))), 0.0f);
        dry.resize(buffer.samples.size(), 0.0f);
        size = static_cast<long>(dry.size());
    }
    std::vector<float> wet(static_cast<std::size_t>(size), 0.0f);
    // Two passes round a looping buffer let the tail of its end feed its start.
    int passes = buffer.wraps ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < size; ++i) {
            long from = i - lag;
            float echoed = 0.0f;
            if (from >= 0) {
                // Reading wet as well as dry makes the echo feed itself, so the second repeat is
                // scaled by feedback twice. The loop must run upwards so that wet at from is
                // already filled in.
                echoed = dry[static_cast<std::size_t>(from)] + wet[static_cast<std::size_t>(from)];
            } else if (buffer.wraps) {
                long wrapped = from + size;
                echoed = dry[static_cast<std::size_t>(wrapped)] + wet[static_cast<std::size_t>(wrapped)];
            }
            // Assigned, not added, so the second pass replaces the first one's values instead of
            // doubling them.
            wet[static_cast<std::size_t>(i)] = static_cast<float>(echoed * feedback);
        }
    }
    for (long i = 0; i < size; ++i) {
        buffer.samples[static_cast<std::size_t>(i)] = static_cast<float>(dry[static_cast<std::size_t>(i)] +
                                                                         mix * wet[static_cast<std::size_t>(i)]);
    }
}

void normalize(Buffer& buffer, double peak) {
    float loudest = 0.0f;
    for (float sample : buffer.samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // A silent or empty buffer has no peak to scale to, and dividing by it would fail.
    if (loudest <= 0.0f) {
        return;
    }
    float factor = static_cast<float>(peak / loudest);
    for (float& sample : buffer.samples) {
        sample *= factor;
    }
}

void fadeTail(Buffer& buffer, double seconds) {
    long count = std::min(static_cast<long>(buffer.samples.size()), std::lround(seconds * buffer.rate));
    long size = static_cast<long>(buffer.samples.size());
    for (long i = 0; i < count; ++i) {
        // Works backwards from the end: with a count of 4, the last four samples are scaled by
        // 0.75, 0.5, 0.25 and 0.
        buffer.samples[static_cast<std::size_t>(size - 1 - i)] *= static_cast<float>(i) / count;
    }
}

void trimSilence(Buffer& buffer, double threshold) {
    std::size_t end = buffer.samples.size();
    // A sample exactly at the threshold is kept; a buffer that is quiet throughout ends up empty.
    while (end > 0 && std::fabs(buffer.samples[end - 1]) < threshold) {
        --end;
    }
    buffer.samples.resize(end);
}

// Twelve notes double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
double noteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

std::vector<std::int16_t> toPcm16(const Buffer& buffer) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(buffer.samples.size());
    for (float sample : buffer.samples) {
        // Clamping comes before the conversion because a louder sample would not fit in 16 bits.
        // Full scale maps to 32767 and -32767, so both halves of the wave are scaled alike.
        double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        pcm.push_back(static_cast<std::int16_t>(std::lround(clipped * 32767.0)));
    }
    return pcm;
}
