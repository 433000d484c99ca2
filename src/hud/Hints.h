#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Controls.h"
#include "save/Progress.h"

class AssetManager;

// The first island's teaching hints: one short line at a time, shown when the
// player first needs it, while the battle runs on. A hint is not a command: it
// never changes the battle, so a recording plays the same with or without it.

// What a hint needs to know of the battle, read from the game once a frame
// (Hud::followBattle reads it).
struct HintSituation {
    // A battle that teaches, played (not watched): the expedition's first
    // island, or the first Classic game a player starts.
    bool teaches = false;
    int turrets = 0;           // the player's turrets standing
    int mines = 0;
    bool turretDamaged = false;
    bool mineAffordable = false;  // crystals enough for a mine
    bool depositFree = false;     // a crystal deposit with nothing on it
    int wavesCalled = 0;
    int wavesCome = 0;  // waves whose every monster has come (Classic: classicHintWaveSeconds each)
    bool nextWaveCallable = false;
    int speed = 1;
    bool sellBarOpen = false;
    bool turretHovered = false;
};

// Classic sends its monsters without waves: there every this many seconds of
// the battle's clock after the quiet start count as a wave that has all come.
inline constexpr double classicHintWaveSeconds = 30;

// The hint that should show now: the first hint, in the order of the enum, that
// has not been seen and whose moment has come, or none.
//   Build:    at the start, while nothing is built.
//   Reach:    once a turret stands.
//   Mine:     after the first turret, while a mine can be paid and a deposit is free.
//   Speed:    once the first wave has all come.
//   Sell:     once a turret is damaged, or the second wave has all come.
//   NextWave: when the next wave may first be called after the first wave
//             (never in Classic, which has no early call).
std::optional<Hint> dueHint(const HintSituation& now, const Progress& progress);

// Whether the player has done what the hint says since it appeared (`then`):
// built, pointed at a turret, built a mine, changed the speed, opened the sell
// bar, called the next wave.
bool hintFollowed(Hint hint, const HintSituation& now, const HintSituation& then);

// A hint's line in English, the message its translations are found by: as
// the keys and the mouse do it, where %1 stands for the name of the player's
// key of `key`, and as the pad does it, where %1 stands for the name of the
// pad's button of `padButton` (none where the line names none).
struct HintLines {
    Hint hint;
    const char* keys;
    std::optional<Action> key;
    const char* pad;
    std::optional<Action> padButton;
};
// One row per hint, in the order of the enum.
inline constexpr std::array<HintLines, hintCount> hintLines{{
    {Hint::Build, "Right-click a free tile to build", std::nullopt, "Press %1 on a free tile to build", Action::Act},
    {Hint::Reach, "A turret shoots within its circle: point at it", std::nullopt,
     "A turret shoots within its circle: move the cursor onto it", std::nullopt},
    {Hint::Mine, "A mine on a crystal deposit earns crystals", std::nullopt,
     "A mine on a crystal deposit earns crystals", std::nullopt},
    {Hint::Speed, "The speed button (or %1) plays x1, x2 or x3", Action::Speed, "Press %1 to play x1, x2 or x3",
     Action::Speed},
    {Hint::Sell, "Right-click your turret to sell it", std::nullopt, "Press %1 on your turret to sell it",
     Action::OpenBar},
    {Hint::NextWave, "Next wave (or %1) calls it early for crystals", Action::NextWave,
     "%1 calls the next wave early for crystals", Action::NextWave},
}};

constexpr bool hintLinesFollowTheEnum() {
    for (int i = 0; i < hintCount; ++i)
        if (hintIndex(hintLines[i].hint) != i) return false;
    return true;
}
static_assert(hintLinesFollowTheEnum(), "hintLines lists every hint once, in the order of the enum");

// The hint's line as the keys and the mouse do it, in English with the default keys.
std::string hintText(Hint hint);

// The hint's line as the HUD shows it, in the language shown: naming the pad's
// buttons while the pad was used last, the keys and the mouse otherwise.
std::string hintShown(const AssetManager& assets, const Controls& controls, bool padUsedLast, Hint hint);

// The name of the pad's button that does the action, as the HUD writes it:
// the cross's sides in words of the language shown, the others as printed on
// the pad ("A", "Start"); "-" when no button does it.
std::string padLabelOf(const AssetManager& assets, const Controls& controls, Action action);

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
