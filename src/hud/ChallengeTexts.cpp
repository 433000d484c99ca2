/*
 * Turns challenge numbers and iron rules into sentences: a template is looked up through the asset
 * manager, then its %1 and %2 are filled with factors or a turret's name.
 */
#include "hud/ChallengeTexts.h"

#include <cstdio>

#include "core/Catalogue.h"
#include "render/AssetManager.h"

// Works in whole numbers: for 70, 70 / 100 is 0 and 70 / 10 % 10 is 7, giving "0.7"; 105 reaches
// the last branch, where %02d keeps the zero of "1.05".
std::string factorText(int percent) {
    char text[24];
    if (percent % 100 == 0)
        std::snprintf(text, sizeof text, "%d", percent / 100);
    else if (percent % 10 == 0)
        std::snprintf(text, sizeof text, "%d.%d", percent / 100, percent / 10 % 10);
    else
        std::snprintf(text, sizeof text, "%d.%02d", percent / 100, percent % 100);
    return text;
}

std::string heroicRuleText(const AssetManager& assets, const ChallengeNumbers& numbers) {
    return filledIn(assets.text("Heroic: health x%1, pauses x%2, one wave more. A heart lost loses the island."),
                    {factorText(numbers.heroicHealthPercent), factorText(numbers.heroicPausePercent)});
}

std::string ironRuleText(const AssetManager& assets, const Ruleset& rules, const IronRule& rule) {
    switch (rule.kind) {
        case IronRule::Kind::NoMines: return assets.text("Iron: no mine may be built.");
        case IronRule::Kind::NoUpgrades: return assets.text("Iron: no turret may be upgraded.");
        case IronRule::Kind::OneTurretKind: {
            // A rule without a turret, or with one this ruleset does not have, leaves the name
            // empty.
            const TurretKind* kind = rule.turret != nullptr ? rules.findTurret(rule.turret) : nullptr;
            return filledIn(assets.text("Iron: no turret but the %1 may be built."),
                            {kind != nullptr ? assets.text(kind->panel.name) : std::string()});
        }
    }
    return {};
}
