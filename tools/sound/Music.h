#pragma once

#include <string>
#include <vector>

#include "Synth.h"

// A loop of the game's music, written in a small text notation and played by
// the synthesiser's voices.
//
// Notation, one token per event, separated by blanks:
//   melody:  a note name with octave and an optional length in sixteenths,
//            "E5:6", "C#4:2", "Bb3" (length 1); "." is a rest ("." or ".:4")
//   chords:  one chord name per bar, "Am", "E", "F#m" (minor with "m")
//   drums:   one letter per sixteenth: "k" kick, "s" snare, "h" hat, "." nothing
struct Song {
    std::string name;
    double beatsPerMinute;
    std::string chords;
    std::string melody;
    std::string drums;
    // How the voices sound: the lead's wave and the loudness of each part.
    Wave leadWave;
    double leadDuty;
    double leadVolume;
    double arpVolume;
    double bassVolume;
    double drumVolume;
    // Bass notes per bar: 2 for calm halves, 8 for driving eighths.
    int bassNotesPerBar;
};

// The menus' loop, the battle's, and the battle's variation on each look of
// the expedition's islands ("music_battle_sandbar"...).
const std::vector<Song>& songs();
// Renders one seamless loop: whatever rings past the end sounds at the start.
Buffer renderSong(const Song& song, int rate);
// Midi number of a note name such as "C#4" or "Bb3"; -1 when it is not one.
int parseNote(const std::string& name);
