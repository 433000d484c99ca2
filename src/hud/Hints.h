#pragma once

#include <optional>

#include "save/Progress.h"

// The first island's teaching hints: one short line at a time, shown when the
// player first needs it, while the battle runs on. A hint is not a command: it
// never changes the battle, so a recording plays the same with or without it.

// What a hint needs to know of the battle, read from the game once a frame
// (Hud::followBattle reads it).
struct HintSituation {
    bool firstIsland = false;  // a battle of the expedition's first island, played (not watched)
    int turrets = 0;           // the player's turrets standing
    int mines = 0;
    bool turretDamaged = false;
    bool mineAffordable = false;  // crystals enough for a mine
    bool depositFree = false;     // a crystal deposit with nothing on it
    int wavesCalled = 0;
    int wavesCome = 0;  // waves whose every monster has come
    bool nextWaveCallable = false;
    int speed = 1;
    bool sellBarOpen = false;
    bool turretHovered = false;
};

// The hint that should show now: the first hint, in the order of the enum, that
// has not been seen and whose moment has come, or none.
//   Build:    at the start, while nothing is built.
//   Reach:    once a turret stands.
//   Mine:     after the first turret, while a mine can be paid and a deposit is free.
//   Speed:    once the first wave has all come.
//   Sell:     once a turret is damaged, or the second wave has all come.
//   NextWave: when the next wave may first be called after the first wave.
std::optional<Hint> dueHint(const HintSituation& now, const Progress& progress);

// Whether the player has done what the hint says since it appeared (`then`):
// built, pointed at a turret, built a mine, changed the speed, opened the sell
// bar, called the next wave.
bool hintFollowed(Hint hint, const HintSituation& now, const HintSituation& then);

// The hint's line.
const char* hintText(Hint hint);

// The hint on the screen: it appears when due (and counts as seen from then
// on, in the progress) and goes when the player follows it or clicks on it.
struct Hints {
    std::optional<Hint> shown;
    HintSituation whenShown;

    // What a frame changed: the hint on the screen (its click area is laid out
    // again), and the hints seen (the progress is written).
    struct Change {
        bool shown = false;
        bool seen = false;
    };
    // Once a frame of the unpaused battle: puts a followed hint away and shows
    // the one due, entering it in the progress as seen.
    Change update(const HintSituation& now, Progress& progress);
    // A click on the hint.
    void dismiss();
};
