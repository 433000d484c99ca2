#pragma once

#include <optional>

#include "save/Progress.h"

class Game;

// The first island's teaching hints: one short line at a time, shown when the
// player first needs it, while the battle runs on. A hint is not a command: it
// never changes the battle, so a recording plays the same with or without it.

// What a hint needs to know of the battle, read from the game once a frame.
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

HintSituation hintSituationOf(const Game& game);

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

    // Once a frame: puts a followed hint away and shows the one due. True when
    // the hint on the screen changed, so that its click area is laid out again.
    bool update(Game& game);
    // A click on the hint.
    void dismiss();
};
