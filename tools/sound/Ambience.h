#pragma once

#include <string>
#include <vector>

#include "Synth.h"

// The ambient loops of the expedition's looks: the file name each is written
// under (without extension) and the recipe that makes it, 16 seconds that loop
// without a seam.
struct AmbienceRecipe {
    std::string name;
    Buffer (*make)();
};

const std::vector<AmbienceRecipe>& ambienceRecipes();
