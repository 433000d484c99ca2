#pragma once

#include <vector>

#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Ruleset.h"

// The game's own rules and one more of each: a storm turret on the fifth
// button of the build bar (the mine moves to the sixth, after it), and an
// eleventh island with a short script of its own.
struct WiderRules {
    std::vector<TurretKind> turrets;
    std::vector<ExpeditionIsland> islands;
    Ruleset rules;

    static constexpr const char* storm = "turret_storm";
    static constexpr int eleventhIsland = 10;  // 0-based

    WiderRules() : rules(standardRuleset()) {
        turrets.assign(standardRuleset().turrets.begin(), standardRuleset().turrets.end());
        TurretKind kind = turrets.back();
        kind.spriteName = storm;
        kind.price = 150;
        kind.shot = {.damage = 2, .slowFactor = 1, .stunSeconds = 0.5};
        // The next button's place on the bar, as the rows before it are placed.
        const int pitch = turrets[1].slot.iconX - turrets[0].slot.iconX;
        kind.slot = {.id = turrets.back().slot.id + 1, .iconX = turrets.back().slot.iconX + pitch,
                     .iconY = turrets.back().slot.iconY};
        turrets.push_back(kind);
        rules.turrets = turrets;
        rules.mine.slot.id += 1;
        rules.mine.slot.iconX += pitch;

        islands.assign(standardRuleset().islands.begin(), standardRuleset().islands.end());
        ExpeditionIsland island = islands.front();
        island.name = "Storm Atoll";
        island.story = "A low ring of sand where the storms meet.";
        island.seed = 11007;
        island.waves = {
            {.pause = 8.0, .groups = {{.monster = "slime", .colour = "green", .count = 4, .health = 3, .interval = 1.0}}},
            {.pause = 6.0, .groups = {{.monster = "crab", .colour = "red", .count = 2, .health = 4, .interval = 2.0},
                                      {.monster = "wasp", .colour = "blue", .count = 3, .health = 2, .interval = 0.5}}},
        };
        islands.push_back(island);
        rules.islands = islands;
    }
    WiderRules(const WiderRules&) = delete;
    WiderRules& operator=(const WiderRules&) = delete;
};
