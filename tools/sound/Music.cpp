#include "Music.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// One chord name covers this many steps, so each bar of melody lengths must add up to 16 and each
// bar of drums must have 16 letters.
constexpr int stepsPerBar = 16;

// The menus: a calm tune in A minor at walking pace, its arpeggios ringing in
// an echo. Four phrases of four bars.
const char* menuChords = "Am F C G  Am F C E  Dm Am F C  Dm Am F E";
// The wider gaps mark the bars for the reader only; the parser treats any run of blanks alike. The
// closing rest fills the last bar to 16 steps: 6 + 2 + 4 + 4.
const char* menuMelody =
    "E5:6 D5:2 C5:4 B4:4   A4:6 C5:2 F5:8   E5:6 D5:2 C5:4 G4:4   D5:8 B4:4 G4:4 "
    "E5:6 D5:2 C5:4 E5:4   F5:6 E5:2 D5:4 C5:4   E5:4 G5:4 E5:4 C5:4   B4:8 G#4:8 "
    "A4:4 D5:4 F5:6 E5:2   E5:8 C5:4 A4:4   C5:4 F5:4 A5:6 G5:2   G5:8 E5:8 "
    "F5:6 E5:2 D5:4 A4:4   C5:6 B4:2 A4:4 E5:4   D5:6 C5:2 A4:8   B4:6 G#4:2 E4:4 .:4";
const char* menuBar = "k.......h.k.....";

// The battle: a driving tune in E minor, eighth-note bass and a full kit.
const char* battleChords = "Em C D B  Em C Am B  C D Em Em  C D B B";
const char* battleMelody =
    "E5:2 .:2 E5:2 G5:2 B5:4 A5:2 G5:2   G5:2 .:2 E5:2 G5:2 C6:4 B5:2 G5:2 "
    "A5:4 F#5:4 D5:4 F#5:2 A5:2   B5:6 A5:2 F#5:4 D#5:4 "
    "E5:2 .:2 E5:2 G5:2 B5:4 A5:2 G5:2   E5:2 .:2 G5:2 E5:2 C5:4 E5:4 "
    "A5:4 G5:2 E5:2 C5:4 E5:4   D#5:4 F#5:4 B5:8 "
    "E6:6 D6:2 C6:4 G5:4   F#5:6 G5:2 A5:4 D5:4   G5:4 F#5:4 E5:4 B4:4   E5:8 .:8 "
    "C6:4 B5:4 G5:4 E5:4   D6:4 C6:2 B5:2 A5:4 F#5:4   B5:4 A5:4 F#5:4 D#5:4   B4:4 D#5:4 F#5:4 A5:4";
const char* battleBar = "k.h.s.hk.kh.s.hh";
// Takes the place of the last battle bar, leading back into the start of the loop.
const char* battleFill = "k.h.s.hks.s.ssss";

// The battle's variation on each look of the expedition's islands: the same
// tune and chords moved to a key of the look's, at its own pace, with a lead
// of its own and a beat of its own (a bar, and the fill closing the loop).
struct Variation {
    const char* name;
    int semitones;
    double beatsPerMinute;
    Wave leadWave;
    double leadDuty;
    double leadVolume, arpVolume, bassVolume, drumVolume;
    int bassNotesPerBar;
    const char* bar;
    const char* fill;
};

const Variation variations[] = {
    // The sandy key: a bright marimba-like lead, a step up, a skipping beat.
    {"music_battle_sandbar", 2, 132, Wave::Triangle, 0.5, 0.5, 0.1, 0.45, 0.4, 4, "k..hk.h.s..hk.h.",
     "k..hk.h.s.ssk.ss"},
    // The marsh: lower and slower, a hollow lead over a heavy half-time beat.
    {"music_battle_marsh", -2, 118, Wave::Square, 0.25, 0.2, 0.1, 0.55, 0.45, 2, "k.......s...k.h.",
     "k.......s...s.ss"},
    // The salt cliffs: the tune's own key, a cold sine lead and a steady beat.
    {"music_battle_saltcliff", 0, 140, Wave::Sine, 0.5, 0.45, 0.12, 0.45, 0.4, 8, "k.h.s.h.k.h.s.hh",
     "k.h.s.h.k.s.s.ss"},
    // The ash: fast and hard, a rasping saw lead and a kick on every other step.
    {"music_battle_ashland", -3, 152, Wave::Saw, 0.5, 0.18, 0.07, 0.55, 0.6, 8, "k.hkskhkk.hks.hk",
     "k.hkskhks.ssssss"},
    // The stormy night: a fourth down, a sparse beat like far thunder.
    {"music_battle_stormlit", -5, 124, Wave::Square, 0.5, 0.2, 0.12, 0.5, 0.5, 4, "k...s..hk.k.s..h",
     "k...s..hk.k.ssss"},
};

// The last bar is counted in the total: 16 bars give 15 copies of bar and then lastBar, 256
// letters in all when each has 16.
std::string repeatBars(const std::string& bar, int bars, const std::string& lastBar) {
    std::string all;
    for (int i = 0; i < bars - 1; ++i) {
        all += bar;
    }
    return all + lastBar;
}

std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string token;
    while (in >> token) {
        out.push_back(token);
    }
    return out;
}

// Never returns, so callers can go on after the check as if the value were good.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "shorewatch_sound: %s\n", what.c_str());
    std::exit(1);
}

// A chord as its root (octave 3) and whether it is minor.
struct Chord {
    int root;
    bool minor;
};

// Reads a letter, an optional accidental and an optional "m". "F#m" gives the root name "F#",
// which becomes "F#3" for parseNote and so 54, with minor set. A letter outside A to G is caught
// by parseNote.
Chord parseChord(const std::string& name) {
    std::string rootName = name.substr(0, 1);
    std::size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        rootName += name[i++];
    }
    bool minor = i < name.size() && name[i] == 'm';
    int root = parseNote(rootName + "3");
    if (root < 0) {
        fail("not a chord: " + name);
    }
    return {root, minor};
}

struct NoteEvent {
    // Counted in sixteenths from the start of the song, not of the bar.
    int step;
    int length;
    int note;  // -1: rest
};

// Places each event where the one before it ended, rests included, so the events leave no gaps and
// the end of the last one is the length of the melody.
std::vector<NoteEvent> parseMelody(const std::string& text) {
    std::vector<NoteEvent> events;
    int step = 0;
    for (const std::string& token : tokens(text)) {
        std::size_t colon = token.find(':');
        std::string name = token.substr(0, colon);
        // Without a colon the length is 1. Text that is not a number makes atoi return 0, which
        // the check below rejects.
        int length = colon == std::string::npos ? 1 : std::atoi(token.c_str() + colon + 1);
        int note = name == "." ? -1 : parseNote(name);
        if (length <= 0 || (name != "." && note < 0)) {
            fail("not a note: " + token);
        }
        events.push_back({step, length, note});
        step += length;
    }
    return events;
}

void addLead(Buffer& lead, const Song& song, double stepSeconds) {
    for (const NoteEvent& event : parseMelody(song.melody)) {
        // A rest makes no sound; its time is already counted in the steps of the later events.
        if (event.note < 0) {
            continue;
        }
        Tone note;
        note.wave = song.leadWave;
        note.duty = song.leadDuty;
        note.startHz = noteHz(event.note);
        // Stopping a little short of the full length keeps repeated notes apart.
        note.duration = event.length * stepSeconds * 0.95;
        note.attack = 0.008;
        note.hold = note.duration * 0.55;
        note.volume = song.leadVolume;
        note.vibratoHz = 5.5;
        // Only notes of a quarter or longer get vibrato.
        note.vibratoDepth = event.length >= 4 ? 0.006 : 0.0;
        addTone(lead, event.step * stepSeconds, note);
    }
}

void addChordParts(Buffer& arp, Buffer& bass, const Song& song, double stepSeconds) {
    std::vector<std::string> chords = tokens(song.chords);
    // Up and down the chord: root, third, fifth, octave and back, one per sixteenth.
    const int arpOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        Chord chord = parseChord(chords[bar]);
        // The arpeggio plays an octave above the chord's root and the bass an octave below it. Am
        // has its root at 57, so the arpeggio uses 69, 72, 76 and 81.
        int root = chord.root + 12;
        int tones[] = {root, root + (chord.minor ? 3 : 4), root + 7, root + 12};
        int barStart = static_cast<int>(bar) * stepsPerBar;
        for (int step = 0; step < stepsPerBar; ++step) {
            Tone note;
            note.wave = Wave::Square;
            note.duty = 0.125;
            note.startHz = noteHz(tones[arpOrder[step % 8]]);
            note.duration = stepSeconds * 0.9;
            note.volume = song.arpVolume;
            note.decayRate = 14;
            addTone(arp, (barStart + step) * stepSeconds, note);
        }
        // The division drops any remainder, so bassNotesPerBar must be a divisor of 16 and not
        // zero. Two notes start 8 steps apart, eight notes 2 steps apart; three would start 5
        // apart and leave the bar's last step empty.
        int bassStep = stepsPerBar / song.bassNotesPerBar;
        for (int i = 0; i < song.bassNotesPerBar; ++i) {
            Tone note;
            note.wave = Wave::Triangle;
            // Calm: root then fifth; driving: root and its octave in turn.
            int pitch = chord.root - 12;
            // Under Am the calm bass plays 45 and 52; under Em the driving bass alternates 40 and
            // 52.
            if (song.bassNotesPerBar <= 2) {
                pitch += i % 2 == 0 ? 0 : 7;
            } else {
                pitch += i % 2 == 0 ? 0 : 12;
            }
            note.startHz = noteHz(pitch);
            note.duration = bassStep * stepSeconds * 0.9;
            note.attack = 0.005;
            note.hold = note.duration * 0.6;
            note.volume = song.bassVolume;
            addTone(bass, (barStart + i * bassStep) * stepSeconds, note);
        }
    }
}

void addDrums(Buffer& drums, const Song& song, double stepSeconds) {
    for (std::size_t step = 0; step < song.drums.size(); ++step) {
        double at = static_cast<double>(step) * stepSeconds;
        // Depends only on the position in the song, so a hit gets the same number on every run
        // while hits on different steps get different ones.
        unsigned seed = 100 + static_cast<unsigned>(step);
        switch (song.drums[step]) {
        case 'k': {
            Tone kick;
            kick.wave = Wave::Triangle;
            kick.startHz = 150;
            kick.endHz = 45;
            kick.duration = 0.14;
            kick.volume = song.drumVolume;
            addTone(drums, at, kick);
            break;
        }
        // A snare is two sounds at once: a burst of noise and a short falling tone under it.
        case 's': {
            NoiseBurst snare;
            snare.duration = 0.13;
            snare.volume = song.drumVolume * 0.7;
            snare.startCutoffHz = 6000;
            snare.endCutoffHz = 2500;
            snare.decayRate = 25;
            addNoise(drums, at, snare, seed);
            Tone body;
            body.wave = Wave::Triangle;
            body.startHz = 190;
            body.endHz = 140;
            body.duration = 0.07;
            body.volume = song.drumVolume * 0.4;
            addTone(drums, at, body);
            break;
        }
        case 'h': {
            NoiseBurst hat;
            hat.duration = 0.035;
            hat.volume = song.drumVolume * 0.3;
            hat.startCutoffHz = 10000;
            hat.decayRate = 80;
            addNoise(drums, at, hat, seed);
            break;
        }
        case '.':
            break;
        default:
            fail(std::string("not a drum: ") + song.drums[step]);
        }
    }
}

// "F#5" for a midi number: the note's name, with a sharp where it has one, and its octave.
std::string noteName(int midi) {
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return std::string(names[midi % 12]) + std::to_string(midi / 12 - 1);
}

// The melody moved by `semitones`, each note's length kept.
std::string transposedMelody(const std::string& melody, int semitones) {
    std::string out;
    for (const NoteEvent& event : parseMelody(melody)) {
        if (!out.empty()) out += ' ';
        out += event.note < 0 ? std::string(".") : noteName(event.note + semitones);
        out += ':' + std::to_string(event.length);
    }
    return out;
}

// The chords moved by `semitones`: "Em" up two is "F#m".
std::string transposedChords(const std::string& chords, int semitones) {
    std::string out;
    for (const std::string& name : tokens(chords)) {
        const Chord chord = parseChord(name);
        const std::string root = noteName(chord.root + semitones);
        if (!out.empty()) out += ' ';
        out += root.substr(0, root.size() - 1) + (chord.minor ? "m" : "");
    }
    return out;
}

}  // namespace

// Octaves start at C, so A counts 9 semitones up and the octave digit adds 12 for each octave plus
// 12. "C4" gives 60 and "Bb3" gives 11 - 1 + 48 = 58. The lowest name, "Cb0", gives 11, so -1
// cannot be mistaken for a note.
int parseNote(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return -1;
    }
    int note = semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++note;
        ++i;
    } else if (name[i] == 'b') {
        --note;
        ++i;
    }
    // The octave must be the one character left. The length is tested first, so "C#" is turned
    // down before a digit is looked for.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        return -1;
    }
    return note + 12 * (name[i] - '0' + 1);
}

const std::vector<Song>& songs() {
    static const std::vector<Song> all = {
        {"music_menu", 80, menuChords, menuMelody, repeatBars(menuBar, 16, menuBar), Wave::Triangle, 0.5, 0.55,
         0.10, 0.35, 0.25, 2},
        {"music_battle", 140, battleChords, battleMelody, repeatBars(battleBar, 16, battleFill), Wave::Square,
         0.5, 0.22, 0.08, 0.5, 0.5, 8},
    };
    static const std::vector<Song> withVariations = [] {
        std::vector<Song> list = all;
        for (const Variation& v : variations)
            list.push_back({v.name, v.beatsPerMinute, transposedChords(battleChords, v.semitones),
                            transposedMelody(battleMelody, v.semitones), repeatBars(v.bar, 16, v.fill), v.leadWave,
                            v.leadDuty, v.leadVolume, v.arpVolume, v.bassVolume, v.drumVolume, v.bassNotesPerBar});
        return list;
    }();
    return withVariations;
}

Buffer renderSong(const Song& song, int rate) {
    // A beat is a quarter note, four steps long: at 80 beats per minute a step lasts 0.1875
    // seconds, and 256 steps make a 48-second loop.
    double stepSeconds = 60.0 / song.beatsPerMinute / 4.0;
    int bars = static_cast<int>(tokens(song.chords).size());
    int steps = bars * stepsPerBar;
    int melodySteps = 0;
    for (const NoteEvent& event : parseMelody(song.melody)) {
        // Each pass overwrites the last, leaving the end of the final event, or 0 for an empty
        // melody.
        melodySteps = event.step + event.length;
    }
    if (melodySteps != steps || static_cast<int>(song.drums.size()) != steps) {
        fail(song.name + ": melody, chords and drums differ in length");
    }
    double seconds = steps * stepSeconds;
    Buffer lead(rate, seconds), arp(rate, seconds), bass(rate, seconds), drums(rate, seconds);
    // Set before any note is added, since the notes and echoes that follow have to wrap round the
    // loop's end.
    for (Buffer* part : {&lead, &arp, &bass, &drums}) {
        part->wraps = true;
    }
    addLead(lead, song, stepSeconds);
    addChordParts(arp, bass, song, stepSeconds);
    addDrums(drums, song, stepSeconds);
    // The echo falls on the off-beat: three sixteenths later.
    addEcho(lead, stepSeconds * 3, 0.3, 0.45);
    addEcho(arp, stepSeconds * 3, 0.35, 0.6);

    Buffer mix(rate, seconds);
    mix.wraps = true;
    for (std::size_t i = 0; i < mix.samples.size(); ++i) {
        mix.samples[i] = lead.samples[i] + arp.samples[i] + bass.samples[i] + drums.samples[i];
    }
    // The level is set once, on the sum, so the volumes in a song decide only the balance between
    // its parts.
    normalize(mix, 0.8);
    return mix;
}
