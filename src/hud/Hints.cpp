#include "hud/Hints.h"

namespace {

// Whether the hint's moment has come; seen or not.
bool momentCame(Hint hint, const HintSituation& now) {
    switch (hint) {
        case Hint::Build: return now.turrets + now.mines == 0;
        case Hint::Reach: return now.turrets > 0;
        case Hint::Mine: return now.turrets > 0 && now.mines == 0 && now.mineAffordable && now.depositFree;
        case Hint::Speed: return now.wavesCome >= 1;
        case Hint::Sell: return now.turrets + now.mines > 0 && (now.turretDamaged || now.wavesCome >= 2);
        case Hint::NextWave: return now.nextWaveCallable && now.wavesCalled >= 1;
    }
    return false;
}

}  // namespace

std::optional<Hint> dueHint(const HintSituation& now, const Progress& progress) {
    if (!now.firstIsland) return std::nullopt;
    for (const HintName& row : hintNames)
        if (!progress.hintSeen(row.hint) && momentCame(row.hint, now)) return row.hint;
    return std::nullopt;
}

bool hintFollowed(Hint hint, const HintSituation& now, const HintSituation& then) {
    switch (hint) {
        case Hint::Build: return now.turrets + now.mines > 0;
        case Hint::Reach: return now.turretHovered;
        case Hint::Mine: return now.mines > 0;
        case Hint::Speed: return now.speed != then.speed;
        case Hint::Sell: return now.sellBarOpen;
        case Hint::NextWave: return now.wavesCalled > then.wavesCalled;
    }
    return false;
}

const char* hintText(Hint hint) {
    switch (hint) {
        case Hint::Build: return "Right-click a free tile to build";
        case Hint::Reach: return "A turret shoots within its circle: point at it";
        case Hint::Mine: return "A mine on a crystal deposit earns crystals";
        case Hint::Speed: return "The speed button (or F) plays x1, x2 or x3";
        case Hint::Sell: return "Right-click your turret to sell it";
        case Hint::NextWave: return "Next wave (or N) calls it early for crystals";
    }
    return "";
}

Hints::Change Hints::update(const HintSituation& now, Progress& progress) {
    Change change;
    const std::optional<Hint> before = shown;
    if (!now.firstIsland || (shown && hintFollowed(*shown, now, whenShown))) shown.reset();
    if (!shown) {
        if (const std::optional<Hint> due = dueHint(now, progress)) {
            // A hint the player is following at this moment (the pointer on a
            // turret, the sell bar open) needs no telling: it counts as seen.
            if (!hintFollowed(*due, now, now)) {
                shown = due;
                whenShown = now;
            }
            // Seen from the moment it shows, so that it never shows again, even if
            // the player leaves the island before putting it away.
            progress.sawHint(*due);
            change.seen = true;
        }
    }
    change.shown = shown != before;
    return change;
}

void Hints::dismiss() { shown.reset(); }
