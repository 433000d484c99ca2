#include "Ambience.h"

#include <cstdint>

namespace {

constexpr int ambienceRate = 32000;
constexpr double loopSeconds = 16.0;

// A fixed sequence of draws in 0..1, its own for each loop: the same file every run.
struct Draws {
    std::uint32_t state;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }
};

Buffer loop() {
    Buffer b(ambienceRate, loopSeconds);
    b.wraps = true;
    return b;
}

NoiseBurst burst(double duration, double volume, double startCutoff, double endCutoff) {
    NoiseBurst n;
    n.duration = duration;
    n.volume = volume;
    n.startCutoffHz = startCutoff;
    n.endCutoffHz = endCutoff;
    return n;
}

Buffer finished(Buffer b, double peak) {
    normalize(b, peak);
    return b;
}

// The sandy key's surf: six swells a loop, unevenly apart, each rising as a
// wave runs up the sand and hissing away as it draws back, over a low wash
// that never stops.
Buffer surf() {
    Buffer b = loop();
    Draws draws{23};
    for (int k = 0; k < 16; ++k) {
        NoiseBurst wash = burst(2.0, 0.25, 420, 380);
        wash.attack = 0.9;
        wash.hold = 0.2;
        addNoise(b, k * 1.0, wash, 700 + static_cast<std::uint32_t>(k));
    }
    for (int k = 0; k < 6; ++k) {
        const double at = k * loopSeconds / 6 + draws.between(-0.4, 0.4);
        NoiseBurst swell = burst(2.6, draws.between(0.6, 0.9), 700, draws.between(2000, 3000));
        swell.attack = draws.between(0.6, 1.0);
        swell.hold = 0.3;
        addNoise(b, at, swell, 710 + static_cast<std::uint32_t>(k));
        NoiseBurst drawBack = burst(1.4, 0.35, 5000, 1500);
        drawBack.attack = 0.2;
        addNoise(b, at + swell.attack + 0.4, drawBack, 720 + static_cast<std::uint32_t>(k));
    }
    return finished(b, 0.6);
}

// The marsh at night: frogs croaking in twos and threes, a peeper's chirps
// further off, over the faint hum of still water.
Buffer frogs() {
    Buffer b = loop();
    Draws draws{31};
    for (int k = 0; k < 8; ++k)
        addNoise(b, k * 2.0, burst(4.0, 0.08, 300, 300), 730 + static_cast<std::uint32_t>(k));
    for (int call = 0; call < 22; ++call) {
        const double at = draws.between(0, loopSeconds);
        const double pitch = draws.between(110, 170);
        const int croaks = 2 + static_cast<int>(draws.next() * 2);
        for (int c = 0; c < croaks; ++c) {
            Tone croak;
            croak.wave = Wave::Square;
            croak.duty = 0.25;
            croak.startHz = pitch;
            croak.endHz = pitch * 0.8;
            croak.duration = 0.09;
            croak.attack = 0.01;
            croak.volume = 0.5;
            croak.decayRate = 20;
            addTone(b, at + c * 0.14, croak);
        }
    }
    for (int train = 0; train < 12; ++train) {
        const double at = draws.between(0, loopSeconds);
        for (int c = 0; c < 4; ++c) {
            Tone chirp;
            chirp.wave = Wave::Sine;
            chirp.startHz = 2500;
            chirp.endHz = 2900;
            chirp.duration = 0.045;
            chirp.attack = 0.005;
            chirp.volume = 0.12;
            addTone(b, at + c * 0.11, chirp);
        }
    }
    return finished(b, 0.55);
}

// The salt cliffs' wind: gusts of filtered noise rising and falling across one
// another, and now and then a thin whistle round the rocks.
Buffer wind() {
    Buffer b = loop();
    for (int k = 0; k < 16; ++k) {
        const bool rising = k % 2 == 0;
        NoiseBurst gust = burst(2.8, 0.6, rising ? 250 : 1100, rising ? 1100 : 300);
        gust.attack = 1.2;
        gust.hold = 0.4;
        addNoise(b, k * 1.0, gust, 740 + static_cast<std::uint32_t>(k));
    }
    for (int k = 0; k < 4; ++k) {
        Tone whistle;
        whistle.wave = Wave::Sine;
        whistle.startHz = k % 2 == 0 ? 760 : 880;
        whistle.endHz = k % 2 == 0 ? 900 : 700;
        whistle.duration = 2.2;
        whistle.attack = 0.9;
        whistle.hold = 0.3;
        whistle.volume = 0.05;
        whistle.vibratoHz = 3;
        whistle.vibratoDepth = 0.01;
        addTone(b, 1.0 + k * 4.0, whistle);
    }
    return finished(b, 0.55);
}

// The ash's crackle: embers snapping, many small and a few loud pops, over a
// low rumble from under the ground.
Buffer crackle() {
    Buffer b = loop();
    Draws draws{47};
    for (int k = 0; k < 8; ++k)
        addNoise(b, k * 2.0, burst(4.0, 0.6, 140, 140), 750 + static_cast<std::uint32_t>(k));
    for (int snap = 0; snap < 640; ++snap) {
        NoiseBurst click = burst(draws.between(0.004, 0.014), draws.between(0.3, 0.8), draws.between(4000, 9000), 0);
        click.attack = 0.0005;
        click.decayRate = 300;
        addNoise(b, draws.between(0, loopSeconds), click, 800 + static_cast<std::uint32_t>(snap));
    }
    for (int pop = 0; pop < 12; ++pop) {
        NoiseBurst big = burst(0.05, 0.6, 2500, 600);
        big.attack = 0.001;
        big.decayRate = 60;
        addNoise(b, draws.between(0, loopSeconds), big, 1100 + static_cast<std::uint32_t>(pop));
    }
    return finished(b, 0.5);
}

// The stormy night's rain: a steady hiss, drops ticking on the rocks, and
// one roll of far thunder a loop.
Buffer rain() {
    Buffer b = loop();
    Draws draws{59};
    for (int k = 0; k < 16; ++k) {
        NoiseBurst hiss = burst(2.0, 0.3, 3200, 3200);
        hiss.attack = 1.0;
        addNoise(b, k * 1.0, hiss, 1200 + static_cast<std::uint32_t>(k));
    }
    for (int drop = 0; drop < 1800; ++drop) {
        NoiseBurst tick = burst(0.006, draws.between(0.05, 0.2), draws.between(6000, 10000), 0);
        tick.attack = 0.0005;
        tick.decayRate = 400;
        addNoise(b, draws.between(0, loopSeconds), tick, 1300 + static_cast<std::uint32_t>(drop));
    }
    NoiseBurst thunder = burst(3.0, 0.9, 260, 70);
    thunder.attack = 0.15;
    thunder.decayRate = 1.2;
    addNoise(b, 9.5, thunder, 1290);
    return finished(b, 0.55);
}

}  // namespace

const std::vector<AmbienceRecipe>& ambienceRecipes() {
    static const std::vector<AmbienceRecipe> all = {
        {"ambience_surf", surf}, {"ambience_frogs", frogs}, {"ambience_wind", wind},
        {"ambience_crackle", crackle}, {"ambience_rain", rain},
    };
    return all;
}
