#include "Effects.h"

namespace {

constexpr int effectRate = 22050;

Tone tone(Wave wave, double startHz, double endHz, double duration, double volume) {
    Tone t;
    t.wave = wave;
    t.startHz = startHz;
    t.endHz = endHz;
    t.duration = duration;
    t.volume = volume;
    return t;
}

NoiseBurst noise(double duration, double volume, double startCutoff, double endCutoff) {
    NoiseBurst n;
    n.duration = duration;
    n.volume = volume;
    n.startCutoffHz = startCutoff;
    n.endCutoffHz = endCutoff;
    return n;
}

Buffer finish(Buffer buffer, double peak) {
    normalize(buffer, peak);
    trimSilence(buffer, 0.002);
    fadeTail(buffer, 0.01);
    return buffer;
}

// The basic turret: a short green zap, a square wave diving from a high pitch.
Buffer shotBasic() {
    Buffer b(effectRate, 0.13);
    Tone zap = tone(Wave::Square, 1600, 260, 0.12, 0.6);
    zap.duty = 0.25;
    zap.decayRate = 18;
    addTone(b, 0, zap);
    Tone body = tone(Wave::Square, 1610, 265, 0.12, 0.2);
    body.decayRate = 22;
    addTone(b, 0, body);
    return finish(b, 0.7);
}

// The ice turret: a glassy chime of a few bell partials with a short echo.
Buffer shotIce() {
    Buffer b(effectRate, 0.6);
    const double partials[][3] = {{noteHz(88), 0.5, 7}, {noteHz(95), 0.3, 9}, {noteHz(100), 0.2, 12},
                                  {noteHz(88) * 2.76, 0.08, 16}};
    for (const auto& p : partials) {
        Tone bell = tone(Wave::Sine, p[0], 0, 0.6, p[1]);
        bell.decayRate = p[2];
        addTone(b, 0, bell);
    }
    addEcho(b, 0.09, 0.3, 0.5);
    return finish(b, 0.6);
}

// The fire turret: a whoosh of filtered noise over a low rumble.
Buffer shotFire() {
    Buffer b(effectRate, 0.34);
    NoiseBurst whoosh = noise(0.32, 0.8, 700, 2600);
    whoosh.attack = 0.07;
    whoosh.decayRate = 7;
    addNoise(b, 0, whoosh, 1);
    NoiseBurst rumble = noise(0.3, 0.6, 320, 160);
    rumble.attack = 0.02;
    rumble.holdSamples = 3;
    rumble.decayRate = 6;
    addNoise(b, 0, rumble, 2);
    Tone low = tone(Wave::Triangle, 110, 55, 0.28, 0.35);
    low.attack = 0.03;
    addTone(b, 0, low);
    return finish(b, 0.7);
}

// The magic turret: a rising tone that warbles.
Buffer shotMagic() {
    Buffer b(effectRate, 0.34);
    Tone warble = tone(Wave::Triangle, 520, 980, 0.32, 0.6);
    warble.attack = 0.01;
    warble.vibratoHz = 22;
    warble.vibratoDepth = 0.12;
    warble.decayRate = 5;
    addTone(b, 0, warble);
    Tone shimmer = tone(Wave::Square, 1040, 1960, 0.32, 0.12);
    shimmer.duty = 0.125;
    shimmer.attack = 0.01;
    shimmer.vibratoHz = 22;
    shimmer.vibratoDepth = 0.12;
    shimmer.decayRate = 7;
    addTone(b, 0, shimmer);
    addEcho(b, 0.07, 0.25, 0.5);
    return finish(b, 0.6);
}

// A monster strikes: a dull thump with a scrape of noise.
Buffer monsterHit() {
    Buffer b(effectRate, 0.12);
    Tone thump = tone(Wave::Square, 180, 70, 0.1, 0.6);
    thump.decayRate = 25;
    addTone(b, 0, thump);
    NoiseBurst scrape = noise(0.06, 0.5, 5000, 1500);
    scrape.holdSamples = 2;
    scrape.decayRate = 30;
    addNoise(b, 0, scrape, 3);
    return finish(b, 0.65);
}

// A monster dies: a pop of coarse noise, a falling arpeggio and a sinking tone.
Buffer monsterDeath() {
    Buffer b(effectRate, 0.4);
    NoiseBurst pop = noise(0.25, 0.7, 3000, 400);
    pop.holdSamples = 4;
    pop.decayRate = 10;
    addNoise(b, 0, pop, 4);
    const double steps[] = {660, 494, 370, 277};
    for (int i = 0; i < 4; ++i) {
        Tone step = tone(Wave::Square, steps[i], 0, 0.06, 0.3);
        addTone(b, 0.05 * i, step);
    }
    Tone sink = tone(Wave::Triangle, 200, 40, 0.32, 0.5);
    addTone(b, 0, sink);
    return finish(b, 0.75);
}

// A blow on the altar: a heart is lost. Heavy thump, crash and a falling
// tritone alarm, loud and long enough that nobody misses it.
Buffer altarHit() {
    Buffer b(effectRate, 0.75);
    Tone thump = tone(Wave::Triangle, 120, 40, 0.4, 0.9);
    addTone(b, 0, thump);
    NoiseBurst crash = noise(0.6, 0.55, 4000, 600);
    crash.holdSamples = 6;
    crash.decayRate = 6;
    addNoise(b, 0, crash, 5);
    Tone high = tone(Wave::Square, noteHz(81), 0, 0.16, 0.35);
    high.hold = 0.12;
    addTone(b, 0.02, high);
    Tone low = tone(Wave::Square, noteHz(75), noteHz(73), 0.4, 0.35);
    low.hold = 0.15;
    low.vibratoHz = 9;
    low.vibratoDepth = 0.02;
    addTone(b, 0.18, low);
    addEcho(b, 0.12, 0.3, 0.4);
    return finish(b, 0.95);
}

// A mine delivers: the two-note ring of coins.
Buffer mineDelivery() {
    Buffer b(effectRate, 0.42);
    Tone first = tone(Wave::Square, noteHz(83), 0, 0.07, 0.4);
    first.hold = 0.06;
    addTone(b, 0, first);
    Tone second = tone(Wave::Square, noteHz(88), 0, 0.35, 0.4);
    second.decayRate = 8;
    addTone(b, 0.07, second);
    Tone sparkle = tone(Wave::Sine, noteHz(100), 0, 0.3, 0.12);
    sparkle.decayRate = 12;
    addTone(b, 0.07, sparkle);
    return finish(b, 0.55);
}

// A purchase: a quick rising major arpeggio.
Buffer purchase() {
    Buffer b(effectRate, 0.42);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        Tone note = tone(Wave::Square, noteHz(notes[i]), 0, last ? 0.22 : 0.055, 0.4);
        note.duty = 0.25;
        note.hold = last ? 0.0 : 0.04;
        note.decayRate = last ? 10 : 0;
        addTone(b, 0.055 * i, note);
    }
    addEcho(b, 0.08, 0.25, 0.4);
    return finish(b, 0.6);
}

// A refused purchase: a short, soft falling "no".
Buffer purchaseRefused() {
    Buffer b(effectRate, 0.26);
    const double notes[][3] = {{64, 0.0, 0.09}, {60, 0.09, 0.16}};
    for (const auto& n : notes) {
        Tone soft = tone(Wave::Triangle, noteHz(static_cast<int>(n[0])), 0, n[2], 0.5);
        soft.attack = 0.01;
        soft.hold = n[2] * 0.4;
        addTone(b, n[1], soft);
        Tone buzz = tone(Wave::Square, noteHz(static_cast<int>(n[0])), 0, n[2], 0.06);
        buzz.duty = 0.125;
        buzz.attack = 0.01;
        addTone(b, n[1], buzz);
    }
    return finish(b, 0.45);
}

// A menu line clicked: a tiny blip.
Buffer menuClick() {
    Buffer b(effectRate, 0.04);
    Tone blip = tone(Wave::Square, 1200, 0, 0.035, 0.4);
    blip.decayRate = 60;
    addTone(b, 0, blip);
    Tone under = tone(Wave::Triangle, 600, 0, 0.035, 0.4);
    under.decayRate = 60;
    addTone(b, 0, under);
    return finish(b, 0.4);
}

// The black wipe between screens: noise that swells as the bars close and
// dies away as they open.
Buffer transition() {
    Buffer b(effectRate, 1.0);
    NoiseBurst closing = noise(0.46, 0.6, 300, 3000);
    closing.attack = 0.4;
    addNoise(b, 0, closing, 6);
    NoiseBurst opening = noise(0.5, 0.6, 3000, 300);
    opening.attack = 0.01;
    opening.decayRate = 5;
    addNoise(b, 0.45, opening, 7);
    Tone rise = tone(Wave::Sine, 200, 800, 0.46, 0.12);
    rise.attack = 0.4;
    addTone(b, 0, rise);
    return finish(b, 0.45);
}

// The waves begin: a short fanfare.
Buffer wavesStart() {
    Buffer b(effectRate, 1.0);
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        Tone note = tone(Wave::Square, noteHz(notes[i]), 0, 0.1, 0.4);
        note.duty = 0.25;
        note.hold = 0.07;
        addTone(b, 0.1 * i, note);
        NoiseBurst snare = noise(0.06, 0.25, 6000, 2000);
        snare.decayRate = 40;
        addNoise(b, 0.1 * i, snare, 8 + static_cast<unsigned>(i));
    }
    Tone top = tone(Wave::Square, noteHz(79), 0, 0.6, 0.4);
    top.duty = 0.25;
    top.hold = 0.2;
    top.vibratoHz = 6;
    top.vibratoDepth = 0.01;
    top.decayRate = 3;
    addTone(b, 0.3, top);
    Tone bass = tone(Wave::Triangle, noteHz(48), 0, 0.9, 0.5);
    bass.hold = 0.3;
    addTone(b, 0, bass);
    addEcho(b, 0.1, 0.25, 0.35);
    return finish(b, 0.7);
}

// The game is over: a slow minor descent that settles low.
Buffer gameOver() {
    Buffer b(effectRate, 2.2);
    const int notes[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i) {
        Tone note = tone(Wave::Square, noteHz(notes[i]), 0, 0.3, 0.35);
        note.hold = 0.2;
        addTone(b, 0.32 * i, note);
    }
    Tone last = tone(Wave::Square, noteHz(55), 0, 1.2, 0.3);
    last.hold = 0.3;
    last.vibratoHz = 5;
    last.vibratoDepth = 0.012;
    last.decayRate = 2;
    addTone(b, 0.96, last);
    Tone bass = tone(Wave::Triangle, noteHz(36), 0, 1.2, 0.6);
    bass.hold = 0.3;
    bass.decayRate = 2;
    addTone(b, 0.96, bass);
    addEcho(b, 0.18, 0.35, 0.4);
    return finish(b, 0.7);
}

// A wave is coming: a horn call, a low note and the fifth above it held, each
// swelling in like breath, over a soft drum.
Buffer waveComing() {
    Buffer b(effectRate, 1.0);
    const double notes[][3] = {{50, 0.0, 0.24}, {57, 0.26, 0.62}};  // D3, then A3: note, start, length
    for (const auto& n : notes) {
        const int note = static_cast<int>(n[0]);
        const bool last = n[1] > 0.0;
        // The horn: a saw with a square an octave below for its body, both scooping up a little into the note.
        Tone horn = tone(Wave::Saw, noteHz(note) * 0.985, noteHz(note), n[2], 0.32);
        horn.attack = 0.05;
        horn.hold = n[2] * 0.55;
        horn.vibratoHz = last ? 5.5 : 0.0;
        horn.vibratoDepth = last ? 0.008 : 0.0;
        addTone(b, n[1], horn);
        Tone body = tone(Wave::Square, noteHz(note - 12) * 0.985, noteHz(note - 12), n[2], 0.2);
        body.attack = 0.06;
        body.hold = n[2] * 0.55;
        addTone(b, n[1], body);
        Tone breath = tone(Wave::Triangle, noteHz(note + 12), 0, n[2], 0.12);
        breath.attack = 0.08;
        breath.hold = n[2] * 0.4;
        addTone(b, n[1], breath);
    }
    Tone drum = tone(Wave::Triangle, 130, 50, 0.2, 0.6);
    addTone(b, 0.0, drum);
    addTone(b, 0.26, drum);
    NoiseBurst skin = noise(0.08, 0.2, 1800, 500);
    skin.decayRate = 30;
    addNoise(b, 0.0, skin, 12);
    addNoise(b, 0.26, skin, 13);
    addEcho(b, 0.14, 0.25, 0.35);
    return finish(b, 0.7);
}

// An island is won: a bright fanfare in C major over C, F and G, ending on a
// held C chord with a cymbal. The lead runs up each chord and leaps to its top.
Buffer victory() {
    const double step = 0.09;  // seconds per sixteenth
    Buffer b(effectRate, 3.6);
    // {note, first sixteenth, sixteenths}
    const int lead[][3] = {
        {67, 0, 1},  {72, 1, 1},  {76, 2, 1},  {79, 3, 3},  {76, 6, 1},  {79, 7, 1},   // C
        {81, 8, 2},  {77, 10, 1}, {81, 11, 1}, {84, 12, 4},                           // F
        {83, 16, 2}, {79, 18, 1}, {83, 19, 1}, {86, 20, 2}, {83, 22, 1}, {86, 23, 1},  // G
    };
    for (const auto& n : lead) {
        Tone note = tone(Wave::Square, noteHz(n[0]), 0, n[2] * step * 0.95, 0.36);
        note.duty = 0.25;
        note.attack = 0.005;
        note.hold = n[2] * step * 0.5;
        addTone(b, n[1] * step, note);
    }
    // The last note, the high C, held with a vibrato, a third and a fifth under it.
    const double end = 24 * step;
    const int chord[][2] = {{84, 42}, {79, 16}, {76, 16}};  // note, volume in hundredths
    for (const auto& c : chord) {
        Tone held = tone(Wave::Square, noteHz(c[0]), 0, 1.05, c[1] / 100.0);
        held.duty = c[0] == 84 ? 0.25 : 0.5;
        held.attack = 0.005;
        held.hold = 0.35;
        held.vibratoHz = 6;
        held.vibratoDepth = c[0] == 84 ? 0.012 : 0.0;
        held.decayRate = 2.5;
        addTone(b, end, held);
    }
    // The chords, arpeggiated in sixteenths: C, F, G.
    const int roots[] = {60, 65, 67};
    const int order[] = {0, 4, 7, 12, 7, 4, 7, 12};
    for (int bar = 0; bar < 3; ++bar)
        for (int i = 0; i < 8; ++i) {
            Tone arp = tone(Wave::Square, noteHz(roots[bar] + order[i]), 0, step * 0.9, 0.1);
            arp.duty = 0.125;
            arp.decayRate = 14;
            addTone(b, (bar * 8 + i) * step, arp);
        }
    // The bass on each chord, and the low C under the end.
    const int bass[][2] = {{48, 0}, {41, 8}, {43, 16}};
    for (const auto& n : bass) {
        Tone low = tone(Wave::Triangle, noteHz(n[0]), 0, 8 * step * 0.9, 0.5);
        low.attack = 0.005;
        low.hold = 8 * step * 0.5;
        addTone(b, n[1] * step, low);
    }
    Tone lastBass = tone(Wave::Triangle, noteHz(36), 0, 1.05, 0.55);
    lastBass.hold = 0.3;
    lastBass.decayRate = 2.5;
    addTone(b, end, lastBass);
    // Drums: a snare pickup, a kick on each chord, a cymbal on the end.
    for (int i = 0; i < 3; ++i) {
        NoiseBurst snare = noise(0.07, 0.22, 6000, 2200);
        snare.decayRate = 35;
        addNoise(b, i * step, snare, 20 + static_cast<unsigned>(i));
    }
    for (int bar = 0; bar <= 3; ++bar) {
        Tone kick = tone(Wave::Triangle, 150, 45, 0.14, 0.55);
        addTone(b, bar * 8 * step, kick);
    }
    NoiseBurst cymbal = noise(1.0, 0.28, 9000, 4000);
    cymbal.holdSamples = 2;
    cymbal.decayRate = 3.5;
    addNoise(b, end, cymbal, 30);
    addEcho(b, 0.12, 0.22, 0.3);
    return finish(b, 0.75);
}

// The expedition's monsters come ashore, each with its own cry.

// A shore crab: two dry clacks of its claws, a clicking scrape between them.
Buffer cryCrab() {
    Buffer b(effectRate, 0.34);
    for (int i = 0; i < 2; ++i) {
        NoiseBurst clack = noise(0.03, 0.8, 7000, 2500);
        clack.decayRate = 80;
        addNoise(b, 0.16 * i, clack, 40 + static_cast<unsigned>(i));
        Tone knock = tone(Wave::Square, 900 - 150 * i, 500, 0.035, 0.35);
        knock.duty = 0.125;
        knock.decayRate = 60;
        addTone(b, 0.16 * i, knock);
    }
    NoiseBurst scrape = noise(0.1, 0.25, 3500, 1800);
    scrape.holdSamples = 5;
    scrape.decayRate = 20;
    addNoise(b, 0.05, scrape, 42);
    return finish(b, 0.6);
}

// A gecko: three quick chirps, each higher than the last.
Buffer cryGecko() {
    Buffer b(effectRate, 0.3);
    for (int i = 0; i < 3; ++i) {
        Tone chirp = tone(Wave::Square, 1400 + 250 * i, 2300 + 250 * i, 0.045, 0.45);
        chirp.duty = 0.25;
        chirp.decayRate = 30;
        addTone(b, 0.08 * i, chirp);
    }
    return finish(b, 0.55);
}

// A jelly: a wet bubbling glug, a low sine wobbling down, with two pops.
Buffer cryJelly() {
    Buffer b(effectRate, 0.5);
    Tone glug = tone(Wave::Sine, 320, 140, 0.45, 0.7);
    glug.attack = 0.02;
    glug.vibratoHz = 14;
    glug.vibratoDepth = 0.18;
    glug.decayRate = 5;
    addTone(b, 0, glug);
    for (int i = 0; i < 2; ++i) {
        Tone pop = tone(Wave::Sine, 700 + 200 * i, 1300 + 200 * i, 0.04, 0.4);
        pop.decayRate = 50;
        addTone(b, 0.12 + 0.15 * i, pop);
    }
    return finish(b, 0.6);
}

// A gull: its laugh, two falling squawks with a rasp of noise in them.
Buffer cryGull() {
    Buffer b(effectRate, 0.55);
    for (int i = 0; i < 2; ++i) {
        Tone squawk = tone(Wave::Saw, 1900 - 100 * i, 1100 - 100 * i, 0.2, 0.45);
        squawk.attack = 0.015;
        squawk.vibratoHz = 30;
        squawk.vibratoDepth = 0.03;
        squawk.decayRate = 9;
        addTone(b, 0.24 * i, squawk);
        NoiseBurst rasp = noise(0.15, 0.2, 4000, 2200);
        rasp.attack = 0.01;
        rasp.decayRate = 12;
        addNoise(b, 0.24 * i, rasp, 44 + static_cast<unsigned>(i));
    }
    addEcho(b, 0.08, 0.2, 0.3);
    return finish(b, 0.6);
}

// The giant tortoise: a slow, deep roar over the thud of its first step.
Buffer cryTortoise() {
    Buffer b(effectRate, 1.3);
    Tone roar = tone(Wave::Saw, 95, 62, 1.1, 0.55);
    roar.attack = 0.15;
    roar.hold = 0.45;
    roar.vibratoHz = 7;
    roar.vibratoDepth = 0.04;
    addTone(b, 0.05, roar);
    Tone body = tone(Wave::Square, 48, 33, 1.1, 0.3);
    body.attack = 0.2;
    body.hold = 0.4;
    addTone(b, 0.05, body);
    NoiseBurst growl = noise(0.9, 0.3, 900, 300);
    growl.attack = 0.2;
    growl.holdSamples = 8;
    growl.decayRate = 3;
    addNoise(b, 0.05, growl, 46);
    Tone thud = tone(Wave::Triangle, 110, 35, 0.3, 0.8);
    addTone(b, 0, thud);
    addEcho(b, 0.2, 0.3, 0.35);
    return finish(b, 0.75);
}

// One of the player's buildings knocked down: a heavy crack, stones tumbling
// (three short low bursts, each a little darker) and a low two-note fall, a
// minor second down, so that a lost mine is heard apart from a kill.
Buffer buildingLost() {
    Buffer b(effectRate, 0.8);
    Tone crack = tone(Wave::Triangle, 150, 45, 0.3, 0.8);
    addTone(b, 0, crack);
    NoiseBurst crash = noise(0.18, 0.6, 5000, 700);
    crash.holdSamples = 3;
    crash.decayRate = 14;
    addNoise(b, 0, crash, 53);
    const double cutoffs[] = {2400, 1700, 1200};
    for (int i = 0; i < 3; ++i) {
        NoiseBurst stone = noise(0.09, 0.45 - 0.08 * i, cutoffs[i], 300);
        stone.holdSamples = 6;
        stone.decayRate = 30;
        addNoise(b, 0.13 + 0.09 * i, stone, 61 + static_cast<std::uint32_t>(i));
    }
    const int notes[] = {50, 49};
    for (int i = 0; i < 2; ++i) {
        Tone fall = tone(Wave::Square, noteHz(notes[i]), 0, i == 1 ? 0.3 : 0.12, 0.3);
        fall.duty = 0.25;
        fall.decayRate = i == 1 ? 7 : 0;
        addTone(b, 0.16 + 0.13 * i, fall);
    }
    addEcho(b, 0.09, 0.25, 0.3);
    return finish(b, 0.75);
}

// A turret upgraded: a metallic tap, then a chime that climbs a fifth and an
// octave with a shimmer over it, brighter than a purchase and as short.
Buffer upgrade() {
    Buffer b(effectRate, 0.5);
    NoiseBurst tap = noise(0.05, 0.25, 7000, 2500);
    tap.holdSamples = 3;
    tap.decayRate = 50;
    addNoise(b, 0, tap, 41);
    const int notes[] = {67, 74, 79, 86};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Tone note = tone(Wave::Square, noteHz(notes[i]), 0, last ? 0.26 : 0.06, 0.35);
        note.duty = 0.125;
        note.hold = last ? 0.02 : 0.035;
        note.decayRate = last ? 9 : 0;
        addTone(b, 0.02 + 0.05 * i, note);
        Tone bell = tone(Wave::Sine, noteHz(notes[i] + 12), 0, last ? 0.3 : 0.08, 0.18);
        bell.vibratoHz = 7;
        bell.vibratoDepth = 0.01;
        bell.decayRate = 12;
        addTone(b, 0.02 + 0.05 * i, bell);
    }
    addEcho(b, 0.07, 0.28, 0.4);
    return finish(b, 0.6);
}

// A turret taking its level-IV path: the upgrade's tap, lower, then a chord
// that climbs a fourth and an octave and rings out longer, with a shimmer.
Buffer pathTaken() {
    Buffer b(effectRate, 0.8);
    NoiseBurst tap = noise(0.06, 0.3, 5000, 1800);
    tap.holdSamples = 4;
    tap.decayRate = 40;
    addNoise(b, 0, tap, 59);
    const int notes[] = {60, 65, 72, 77, 84};
    for (int i = 0; i < 5; ++i) {
        const bool last = i == 4;
        Tone note = tone(Wave::Square, noteHz(notes[i]), 0, last ? 0.45 : 0.07, 0.32);
        note.duty = 0.25;
        note.hold = last ? 0.04 : 0.04;
        note.decayRate = last ? 6 : 0;
        addTone(b, 0.03 + 0.06 * i, note);
        Tone bell = tone(Wave::Sine, noteHz(notes[i] + 12), 0, last ? 0.5 : 0.1, 0.2);
        bell.vibratoHz = 6;
        bell.vibratoDepth = 0.012;
        bell.decayRate = 8;
        addTone(b, 0.03 + 0.06 * i, bell);
    }
    addEcho(b, 0.09, 0.3, 0.45);
    return finish(b, 0.6);
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes() {
    static const std::vector<EffectRecipe> recipes = {
        {"shot_basic", shotBasic},       {"shot_ice", shotIce},
        {"shot_fire", shotFire},         {"shot_magic", shotMagic},
        {"monster_hit", monsterHit},     {"monster_death", monsterDeath},
        {"altar_hit", altarHit},         {"mine_delivery", mineDelivery},
        {"purchase", purchase},          {"purchase_refused", purchaseRefused},
        {"menu_click", menuClick},       {"transition", transition},
        {"waves_start", wavesStart},     {"game_over", gameOver},
        {"victory", victory},            {"wave_coming", waveComing},
        {"cry_crab", cryCrab},           {"cry_gecko", cryGecko},
        {"cry_jelly", cryJelly},         {"cry_gull", cryGull},
        {"cry_tortoise", cryTortoise},
        {"upgrade", upgrade},            {"building_lost", buildingLost},
        {"path_taken", pathTaken},
    };
    return recipes;
}
