#pragma once

#include <string>
#include <vector>

#include "Synth.h"

// One sound effect of the game: the file name it is written under (without
// extension) and the recipe that makes it.
struct EffectRecipe {
    std::string name;
    Buffer (*make)();
};

// Every effect the game plays, in a fixed order.
const std::vector<EffectRecipe>& effectRecipes();
