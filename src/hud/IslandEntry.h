#pragma once

#include <optional>
#include <string>

#include "sim/IslandCode.h"

// The new-game screen's island: a random one, or the island of a code the
// player typed, picked letter by letter with the arrows or the pad, or pasted.
struct IslandEntry {
    // The island chosen; none for a random one.
    std::optional<IslandCode> code;
    // The line is being written: the letters so far, and the letter the arrows
    // (or the pad's cross) show next, an index into islandCodeLetters.
    bool editing = false;
    std::string typed;
    int pickedLetter = 0;
    // A code that was refused, said under the screen until the next change.
    bool refused = false;
    // The Back key's release after it ended the writing: it must not leave the screen too.
    bool backReleasePending = false;

    // Begins writing, from the chosen code's letters or from none.
    void begin();
    // Takes the letters written as the island's code; false, writing on, when they name none.
    bool finish();
    // Stops writing and keeps the island chosen before.
    void cancel();
    // Takes a text (a paste) as the island's code: false, the island as it was, when it names none.
    bool take(const std::string& text);
    // A letter typed or picked: one more, while the code has room for it.
    void add(char letter);
};

