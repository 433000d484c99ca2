#include "render/Ground.h"

#include <array>
#include <cstring>
#include <string>

#include "render/Looks.h"
#include "world/TileKind.h"

namespace {

// The ground picture of each tile kind, indexed by kind; other kinds leave a hole.
const std::array<std::string, 7> tileSprites{
    "tile",        // Plain
    "tile_grass",  // Grass
    "tile_rocks",  // Rocks
    "tile_plants", // Plants
    "tile_mine",   // CrystalDeposit
    "water",       // Water
    "tile",        // TreeGround
};

const std::string waterLeft = "water_left";
const std::string waterRight = "water_right";

// Falling water starts 19 texture pixels below the top of the water tile and
// steps down 36 window pixels a piece (the pieces overlap) to the window's bottom.
constexpr int fallStartTexels = 19;
constexpr int fallStepPixels = 36;

void addFallingWater(const GroundView& ground, DrawList& list, const std::string& name, float left, int top) {
    const float s = ground.projection.scale;
    for (int k = 0; (ground.windowHeight - (top + fallStartTexels * s)) / fallStepPixels > k; ++k) {
        list.sprite(left, top + fallStartTexels * s + fallStepPixels * k, name, s, s);
    }
}

bool isHoverMarkerShown(const GroundView& ground, int x, int y, int kind) {
    return ground.hoveredTile == sf::Vector2i(x, y) && !ground.paused && kind != Water && !ground.pointerOverHud;
}

}  // namespace

bool GroundView::operator==(const GroundView& other) const {
    const bool sameGround = std::memcmp(map, other.map, sizeof map) == 0 && projection == other.projection &&
                            paused == other.paused && windowHeight == other.windowHeight && look == other.look;
    // Paused, the ground shows neither the hover marker nor the selection: the pointer changes nothing.
    if (!sameGround || paused) return sameGround;
    return hoveredTile == other.hoveredTile && selectedTile == other.selectedTile && pointerOverHud == other.pointerOverHud;
}

DrawList groundDrawList(const GroundView& ground) {
    DrawList list;
    fillGroundDrawList(ground, list);
    return list;
}

void fillGroundDrawList(const GroundView& ground, DrawList& list) {
    list.commands.clear();
    const float s = ground.projection.scale;
    const int last = GroundView::size - 1;
    for (int y = 0; y < GroundView::size; ++y) {
        for (int x = 0; x < GroundView::size; ++x) {
            const sf::Vector2i screen = ground.projection.tileCornerPixels(x, y);
            const int kind = ground.map[x][y];
            if (kind >= 0 && kind < static_cast<int>(tileSprites.size())) {
                list.sprite(screen.x, screen.y, lookPicture(ground.look, tileSprites[static_cast<std::size_t>(kind)]), s, s);
            }
            if (kind == Water) {
                if (y == last) addFallingWater(ground, list, lookPicture(ground.look, waterLeft), screen.x, screen.y);
                if (x == last)
                    addFallingWater(ground, list, lookPicture(ground.look, waterRight), screen.x + 16 * s, screen.y);
            }
            if (isHoverMarkerShown(ground, x, y, kind)) list.sprite(screen.x, screen.y, "tile_hovered", s, s);
        }
    }
    const sf::Vector2i selected = ground.projection.tileCornerPixels(ground.selectedTile.x, ground.selectedTile.y);
    if (IsoProjection::holdsTile(ground.selectedTile.x, ground.selectedTile.y) && !ground.paused) {
        list.sprite(selected.x - s, selected.y - s, "tile_selected", s, s);
    }
}
