#pragma once

#include <span>
#include <string>

#include "world/IslandLook.h"

// How each look moves its weather: `count` motes over a 1920 x 1080 window (as
// many more or fewer as a window's area is larger or smaller), each moving
// `fall` texture pixels a second down and `drift` to the right, swaying
// `sway` pixels either way, and twinkling when `twinkles`.
struct WeatherRow {
    int count = 0;
    float fall = 0;
    float drift = 0;
    float sway = 0;
    bool twinkles = false;
};

// A look's row: where its pictures are and its weather. The meadow's pictures
// are the game's own (textures/tile.png...); another look's lie in a folder of
// its own under the same names (textures/sandbar/tile.png...), drawn by
// tools/art, which reads this table too.
struct LookKind {
    IslandLook look;
    const char* folder;  // "" for the meadow
    const char* mote;    // the weather's picture, "" for none
    WeatherRow weather;
};

std::span<const LookKind> lookKinds();
const LookKind& lookKind(IslandLook look);

// The pictures a look paints in its own way: the ground strip, the water
// strip, the tree, the altar, the background and its islands on the chart.
std::span<const char* const> lookedPictureFiles();

// The picture a look shows for one of the meadow's: "sandbar/tile_grass" for
// "tile_grass" on the sandbar, the same name for a picture no look repaints
// (a turret, a monster) and for the meadow. The reference stays good.
const std::string& lookPicture(IslandLook look, const std::string& meadowPicture);
