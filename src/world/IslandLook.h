#pragma once

#include <cstdint>

// How an island looks: its ground, water, trees, altar trim, sky, sea and
// weather. A look is only paint: the rules read the same tile kinds on every
// one. Classic's islands are all meadows; each of the expedition's islands
// names its own (sim/ExpeditionIslands.cpp), two islands to a look.
enum class IslandLook : std::uint8_t {
    Meadow,     // green grass and ponds under a blue sky: Classic's own
    Sandbar,    // a sandy key with palms and turquoise shallows
    Marsh,      // reeds, peat and dark water
    Saltcliff,  // pale rock and salt by a cold sea
    Ashland,    // black ash and glowing cracks
    Stormlit,   // a night under storm clouds, lamps by the altar
};
