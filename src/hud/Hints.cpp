#include "hud/Hints.h"

#include "core/Catalogue.h"
#include "hud/KeyWords.h"
#include "render/AssetManager.h"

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
    if (!now.teaches) return std::nullopt;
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

std::string padLabelOf(const AssetManager& assets, const Controls& controls, Action action) {
    const auto& button = controls.pad[actionIndex(action)];
    if (!button) return "-";
    // The cross's sides have names in words; the other buttons' letters are printed on the pad.
    const bool cross = *button == PadButton::Up || *button == PadButton::Down || *button == PadButton::Left ||
                       *button == PadButton::Right;
    return cross ? assets.text("key", padButtonLabel(*button)) : std::string(padButtonLabel(*button));
}

std::string hintShown(const AssetManager& assets, const Controls& controls, bool padUsedLast, Hint hint) {
    const HintLines& lines = hintLines[hintIndex(hint)];
    if (!padUsedLast) return filledIn(assets.text(lines.keys), {lines.key ? firstKeyWord(assets, controls, *lines.key) : ""});
    return filledIn(assets.text(lines.pad), {lines.padButton ? padLabelOf(assets, controls, *lines.padButton) : ""});
}

std::string hintText(Hint hint) {
    static const AssetManager english{AssetManager::NoFiles{}};
    return hintShown(english, defaultControls(), false, hint);
}

Hints::Change Hints::update(const HintSituation& now, Progress& progress) {
    Change change;
    const std::optional<Hint> before = shown;
    if (!now.teaches || (shown && hintFollowed(*shown, now, whenShown))) shown.reset();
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
