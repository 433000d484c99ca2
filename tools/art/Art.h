#pragma once

#include "Canvas.h"

#include "world/IslandLook.h"

#include <string>
#include <vector>

// One finished picture and where it goes, relative to the assets folder
// ("textures/tile.png", "icon.png").
struct Picture {
    std::string path;
    Canvas canvas;
};

using ArtSet = std::vector<Picture>;

// One function per picture family; each appends its files to the set.
void drawTerrain(ArtSet& art);    // tile.png, water.png
void drawCreatures(ArtSet& art);  // slime.png, wasp.png
void drawBuildings(ArtSet& art);  // turrets, mine, tree, main_base
void drawEffects(ArtSet& art);    // projectiles and particles/
void drawInterface(ArtSet& art);  // cursor, gem, heart, panels, overlay
void drawScenery(ArtSet& art);    // bg
void drawExpedition(ArtSet& art); // the map's islands, route, stars and sea; the victory banner
void drawLooks(ArtSet& art);      // the expedition's looks: <look>/tile.png ... and their weather motes
void drawIcon(ArtSet& art);       // icon.png, made from the other pictures
// A picture drawn in the meadow's colours, repainted from a look's own ramps
// (tools/art/Looks.cpp): the same picture for the meadow.
Canvas inLook(const Canvas& meadow, IslandLook look);

ArtSet drawEverything();
const Canvas& find(const ArtSet& art, const std::string& path);

// Island geometry shared by the tiles, the markers and the falls. A ground
// diamond is 32x16: row r is 2, 6, ..., 30, 30, ..., 2 pixels wide, so that
// diamonds placed at (+-16, +8) from each other meet without gap or overlap.
namespace iso {
bool inDiamond(int x, int y);
int diamondTop(int column);     // first diamond row of a column (1..30)
int diamondBottom(int column);  // last diamond row of a column (1..30)
// Last row of a water tile's edge face in a column (0..31); the falls start right below it.
int lipBottom(int column);
inline constexpr int waterDrop = 2; // the water surface lies this much below the ground
inline constexpr int fallTop = 19;  // the falls start this far below the tile's top
inline constexpr int fallStep = 18; // and repeat every this many rows
} // namespace iso
