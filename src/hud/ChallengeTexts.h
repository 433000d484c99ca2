#pragma once

#include <string>

#include "sim/Ruleset.h"

class AssetManager;

// What a won island's challenges ask, in the language shown, read from the
// ruleset's numbers and the island's row: the map states them before the
// start, and the bars tell the iron rule where they refuse what it forbids.

// "Heroic: health x1.5, pauses x0.7, one wave more. ..."
std::string heroicRuleText(const AssetManager& assets, const ChallengeNumbers& numbers);
// "Iron: no mine may be built."
std::string ironRuleText(const AssetManager& assets, const Ruleset& rules, const IronRule& rule);
// A share in per cent as a factor: 150 is "1.5", 70 "0.7", 200 "2", 125 "1.25".
std::string factorText(int percent);
