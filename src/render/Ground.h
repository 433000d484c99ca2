#pragma once

#include <SFML/System/Vector2.hpp>

#include "render/DrawList.h"
#include "world/IslandLook.h"
#include "world/IsoProjection.h"

// Everything the island's ground is painted from: the tile kinds, the markers
// of the hovered and the selected tile, and where the grid sits. The backdrop
// paints it again only when one of these changes.
struct GroundView {
    static constexpr int size = IsoProjection::islandTiles;

    int map[size][size] = {};
    IsoProjection projection;
    sf::Vector2i hoveredTile{-1, -1};
    sf::Vector2i selectedTile{-1, -1};
    bool pointerOverHud = false;
    bool paused = false;
    int windowHeight = 0;  // the falling water runs down to it
    IslandLook look = IslandLook::Meadow;  // the ground and water it is painted with

    // Whether the two paint the same ground (paused, whatever the markers).
    bool operator==(const GroundView& other) const;
    bool operator!=(const GroundView& other) const { return !(*this == other); }
};

// Ground, falling water, then the hover marker per tile, row by row; the selection marker last.
void fillGroundDrawList(const GroundView& ground, DrawList& list);
DrawList groundDrawList(const GroundView& ground);
