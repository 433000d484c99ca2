#pragma once

#include <array>
#include <string_view>

// One button of the build bar: what it places, what it costs, and where its
// icon sits on the bar. Offsets and icon positions are in texture pixels. A
// turret's aura follows its sprite (sim/Kinds.h); a mine has none.
struct BuildOption {
    int id;                       // the button's element id, 1 to 5
    std::string_view type;        // the building's kind
    std::string_view spriteName;  // its look, also the button's icon
    int price;                    // crystals
    int xOffset;
    int yOffset;
    int health;
    int iconX;              // icon corner, right of the bar's corner
    int iconY;              // icon corner, below the bar's corner
};

// The five build options in the order of the bar's buttons.
inline constexpr std::array<BuildOption, 5> buildOptions{{
    {1, "turret", "turret", 200, 7, 8, 10, 7, 5},
    {2, "turret", "turret_ice", 100, 7, 8, 10, 37, 5},
    {3, "turret", "turret_fire", 350, 7, 8, 10, 67, 5},
    {4, "turret", "turret_magic", 200, 7, 8, 10, 97, 5},
    {5, "mine", "mine", 200, 3, 2, 5, 124, 7},
}};

// The option behind a build-bar element id; nullptr for any id but 1 to 5.
inline const BuildOption* buildOptionAt(int id) {
    for (const BuildOption& option : buildOptions) {
        if (option.id == id) return &option;
    }
    return nullptr;
}
