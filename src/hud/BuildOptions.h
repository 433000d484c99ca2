#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "sim/Kinds.h"
#include "sim/Ruleset.h"

// One button of the build bar: what it places, what it costs, and where its
// icon sits on the bar. Offsets and icon positions are in texture pixels. The
// buttons are made from the turret and mine rows of sim/Kinds.h; a turret's
// aura follows its sprite there, a mine has none.
struct BuildOption {
    int id;                       // the button's element id, 1 to buildOptionCount
    std::string_view type;        // the building's kind
    std::string_view spriteName;  // its look, also the button's icon
    int price;                    // crystals
    int xOffset;
    int yOffset;
    int health;
    int iconX;              // icon corner, right of the bar's corner
    int iconY;              // icon corner, below the bar's corner
};

inline constexpr std::size_t buildOptionCount = turretKindCount + 1;

// The turrets in the order of their rows, then the mine.
constexpr std::array<BuildOption, buildOptionCount> makeBuildOptions() {
    std::array<BuildOption, buildOptionCount> options{};
    for (std::size_t i = 0; i < turretKindCount; ++i) {
        const TurretKind& kind = turretKinds[i];
        options[i] = {kind.slot.id,   turretType,   kind.spriteName,  kind.price,      turretXOffset,
                      turretYOffset, turretHealth, kind.slot.iconX, kind.slot.iconY};
    }
    const MineKind& mine = mineKind;
    options[turretKindCount] = {mine.slot.id, mine.type,   mine.spriteName, mine.price,     mine.xOffset,
                                mine.yOffset, mine.health, mine.slot.iconX, mine.slot.iconY};
    return options;
}

// The build options in the order of the bar's buttons.
inline constexpr std::array<BuildOption, buildOptionCount> buildOptions = makeBuildOptions();

// A button's id is its place on the bar, 1 to buildOptionCount: a row whose
// slot says otherwise would put two options on one button.
constexpr bool buildSlotsFollowTheRows() {
    for (std::size_t i = 0; i < buildOptionCount; ++i)
        if (buildOptions[i].id != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(buildSlotsFollowTheRows(), "each turret row, then the mine, takes the next button of the bar");

// The option behind a build-bar element id; nullptr for any id but 1 to buildOptionCount.
inline const BuildOption* buildOptionAt(int id) {
    for (const BuildOption& option : buildOptions) {
        if (option.id == id) return &option;
    }
    return nullptr;
}

// The build bar's buttons of a battle's rules: a button for each of its turret
// rows and then its mine, each where its row's slot puts it. The game's own
// rules give exactly buildOptions.
inline std::vector<BuildOption> buildOptionsOf(const Ruleset& rules) {
    std::vector<BuildOption> options;
    for (std::size_t i = 0; i < rules.buildableCount(); ++i) {
        const Buildable building = rules.buildable(i);
        options.push_back({building.slot.id, building.type, building.spriteName, building.price, building.xOffset,
                           building.yOffset, building.health, building.slot.iconX, building.slot.iconY});
    }
    return options;
}
