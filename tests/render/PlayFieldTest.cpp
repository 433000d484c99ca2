/*
 * Checks what the island view puts on screen by comparing lists of draw commands (picture name,
 * position, scale, mirroring) instead of reading pixels. A test changes the fixture's game, builds
 * a list with one of the DrawList functions and compares commands by index, so drawing order is
 * tested along with position. The expected numbers rest on a 24 x 24 island at scale 2, where a
 * step in x moves a tile 32 pixels right and 16 down, and a step in y moves it 32 left and 16
 * down. The last test calls the game's own draw methods to show that they leave the state alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "core/GameIsland.h"
#include "render/DrawListChecks.h"
#include "render/PlayField.h"
#include "sim/Enemy.h"
#include "sim/Particle.h"
#include "sim/Projectile.h"
#include "world/World.h"

namespace {

// A default 1920 x 1080 game on an open island, no tile hovered or selected
// and the pointer over no HUD element.
class PlayFieldTest : public OpenIsland {
protected:
    // The tests count commands exactly, so a leftover marker, shot or particle would shift the
    // indexes they compare. The tile (-1, -1) lies off the island, which keeps both markers out of
    // the list until a test sets them.
    PlayFieldTest() {
        game.hoveredTile = {-1, -1};
        game.battle->selectedTile = {-1, -1};
        game.selectedItem = 0;
        game.battle->paused = false;
        game.battle->particles.clear();
        game.battle->turretParticles.clear();
        game.battle->projectiles.clear();
    }

    // Puts a monster straight into the entity grid at the tile it was created for. The offsets are
    // in unscaled picture pixels: at scale 2 an xOffset of 9 moves the picture 18 pixels right,
    // and a yOffset of 3 moves it 6 pixels up.
    Enemy* placeMonster(int x, int y, const std::string& spriteName, int xOffset, int yOffset) {
        auto* monster = new Enemy();
        monster->createEntity(x, y, "slime", spriteName, xOffset, yOffset, 7, game.battle->world);
        monster->direction = 2;  // facing as in its picture
        game.battle->world->entities[x][y] = monster;
        return monster;
    }
};

}  // namespace

TEST_F(PlayFieldTest, TilesAreProjectedFromTheMapOrigin) {
    struct Case {
        int x, y, sx, sy;
    };
    // The corners fix both axes and the last, tile (10, 5), an inner point: 928 + 32 * (10 - 5) =
    // 1088 and 156 + 16 * (10 + 5) = 396.
    const Case cases[] = {{0, 0, 928, 156}, {23, 0, 1664, 524}, {0, 23, 192, 524}, {23, 23, 928, 892}, {10, 5, 1088, 396}};
    for (const Case& c : cases) {
        EXPECT_EQ(game.projection.tileCornerPixels(c.x, c.y), sf::Vector2i(c.sx, c.sy)) << c.x << "," << c.y;
    }
}

TEST_F(PlayFieldTest, GroundIsDrawnRowByRowWithOneSpritePerTile) {
    const DrawList list = mapDrawList(game);
    // 24 * 24 ground tiles with no marker and no falling water. The check is fatal because the
    // fixed indexes below would otherwise read past the end of a shorter list.
    ASSERT_EQ(list.commands.size(), 576u);
    // y is the outer loop: the second picture is tile (1, 0), the 25th tile (0, 1).
    expectSprite(list.commands[0], "tile", 928, 156, 2);
    expectSprite(list.commands[1], "tile", 960, 172, 2);
    expectSprite(list.commands[24], "tile", 896, 172, 2);
    expectSprite(list.commands[575], "tile", 928, 892, 2);
}

TEST_F(PlayFieldTest, EachTileKindHasItsPictureAndUnknownKindsLeaveAHole) {
    struct Case {
        int kind;
        const char* sprite;  // nullptr: nothing is drawn
    };
    // The kinds 7 and -1 have no picture. Skipping them leaves no empty command behind, so the
    // tiles after the hole move up one place in the list.
    const Case cases[] = {{Plain, "tile"},           {Grass, "tile_grass"}, {Rocks, "tile_rocks"},
                          {Plants, "tile_plants"},   {CrystalDeposit, "tile_mine"}, {Water, "water"},
                          {TreeGround, "tile"},      {7, nullptr},          {-1, nullptr}};
    for (const Case& c : cases) {
        game.battle->world->map[10][5] = c.kind;
        const DrawList list = mapDrawList(game);
        // Tile (10, 5) is the 131st cell (5 rows of 24, then 10 more); no water falls from it.
        const std::size_t index = 5 * 24 + 10;
        if (c.sprite == nullptr) {
            EXPECT_EQ(list.commands.size(), 575u) << c.kind;
            expectSprite(list.commands[index], "tile", 1120, 412, 2);  // already tile (11, 5)
        } else {
            ASSERT_EQ(list.commands.size(), 576u) << c.kind;
            expectSprite(list.commands[index], c.sprite, 1088, 396, 2);
        }
    }
}

// The left column belongs to tiles with y = 23 and the right column to tiles with x = 23, so (23,
// 23) has both. The pieces start 38 pixels below the tile's corner and repeat every 36 pixels; the
// right column stands 32 pixels further right.
TEST_F(PlayFieldTest, WaterFallsFromTheLowerEdgesToTheWindowBottom) {
    game.battle->world->map[23][23] = Water;
    game.battle->world->map[0][23] = Water;
    game.battle->world->map[23][5] = Water;  // on the lower right edge only
    game.battle->world->map[5][5] = Water;   // inland: no falling water
    const DrawList list = mapDrawList(game);

    const auto left = named(list, "water_left");
    const auto right = named(list, "water_right");
    // Rows are drawn in order of y, so the right pieces of (23, 5) come before those of (23, 23),
    // which therefore start at index 13. In the last row (0, 23) comes first, so the left pieces
    // of (23, 23) start at index 15.
    ASSERT_EQ(left.size(), 15u + 5u);
    ASSERT_EQ(right.size(), 5u + 13u);
    // (0, 23) at sy 524: (1080 - 562) / 36 is about 14.4, so 15 pieces.
    for (int k = 0; k < 15; ++k) expectSprite(left[k], "water_left", 192, 524 + 38 + 36 * k, 2);
    // (23, 23) at sy 892: (1080 - 930) / 36 is about 4.2, so 5 pieces of each column.
    for (int k = 0; k < 5; ++k) {
        expectSprite(left[15 + k], "water_left", 928, 930 + 36 * k, 2);
        expectSprite(right[13 + k], "water_right", 960, 930 + 36 * k, 2);
    }
    // (23, 5) at (1504, 604): (1080 - 642) / 36 is about 12.2, so 13 pieces.
    for (int k = 0; k < 13; ++k) expectSprite(right[k], "water_right", 1536, 642 + 36 * k, 2);
}

TEST_F(PlayFieldTest, FallingWaterFollowsItsTileBeforeTheNextCell) {
    game.battle->world->map[22][23] = Water;  // at (896, 876): (1080 - 914) / 36 is about 4.6
    const DrawList list = mapDrawList(game);
    // This is cell 574, the last but one. Its five pieces take 575 to 579, which pushes tile (23,
    // 23) to 580. With x = 22 the tile is not on the right edge and has no right column.
    const std::size_t index = 23 * 24 + 22;
    ASSERT_EQ(list.commands.size(), 576u + 5u);
    expectSprite(list.commands[index], "water", 896, 876, 2);
    for (int k = 0; k < 5; ++k) expectSprite(list.commands[index + 1 + k], "water_left", 896, 914 + 36 * k, 2);
    expectSprite(list.commands[index + 6], "tile", 928, 892, 2);
}

TEST_F(PlayFieldTest, WaterColumnLengthUsesTheExactWindowHeight) {
    game.battle->world->map[23][23] = Water;  // pieces start at 892 + 38 = 930
    struct Case {
        int windowHeight;
        std::size_t pieces;
    };
    // A piece is drawn while (height - 930) / 36 exceeds its index.
    const Case cases[] = {{900, 0}, {930, 0}, {931, 1}, {966, 1}, {967, 2}, {1080, 5}};
    for (const Case& c : cases) {
        // Just the window's bottom edge moves here; the expected counts need the tiles to stay
        // where the projection already puts them.
        game.windowHeight = c.windowHeight;
        const DrawList list = mapDrawList(game);
        EXPECT_EQ(named(list, "water_left").size(), c.pieces) << c.windowHeight;
        EXPECT_EQ(named(list, "water_right").size(), c.pieces) << c.windowHeight;
    }
}

TEST_F(PlayFieldTest, HoverMarkerFollowsThePointerOverGround) {
    game.hoveredTile = {10, 5};
    const DrawList list = mapDrawList(game);
    ASSERT_EQ(list.commands.size(), 577u);
    const std::size_t index = 5 * 24 + 10;
    expectSprite(list.commands[index], "tile", 1088, 396, 2);
    // The marker comes directly after its own tile and not at the end of the list, so tiles later
    // in the order are painted over it where they overlap.
    expectSprite(list.commands[index + 1], "tile_hovered", 1088, 396, 2);
}

TEST_F(PlayFieldTest, HoverMarkerIsHiddenOverWaterHudAndPause) {
    struct Case {
        const char* what;
        int kind;
        int selectedItem;
        bool paused;
    };
    // Each case has a single reason to hide the marker. A selected item other than 0 hides it
    // whether positive or negative.
    const Case cases[] = {{"water", Water, 0, false},
                          {"build button", Plain, 3, false},
                          {"bar background", Plain, -3, false},
                          {"paused", Plain, 0, true}};
    for (const Case& c : cases) {
        // All four values are set again in every round, so that the water or the item of an
        // earlier case cannot hide the marker in a later one.
        game.hoveredTile = {10, 5};
        game.battle->world->map[10][5] = c.kind;
        game.selectedItem = c.selectedItem;
        game.battle->paused = c.paused;
        EXPECT_TRUE(named(mapDrawList(game), "tile_hovered").empty()) << c.what;
    }
}

TEST_F(PlayFieldTest, SelectionMarkerFramesTheTileAfterAllGround) {
    game.battle->selectedTile = {10, 5};
    // Water in the last cell ends the ground with falling pieces, so finding the marker at the
    // back shows that it follows those too, and not just the tiles.
    game.battle->world->map[23][23] = Water;
    const DrawList list = mapDrawList(game);
    // The frame starts 2 pixels left of and above the tile's corner at (1088, 396).
    expectSprite(list.commands.back(), "tile_selected", 1086, 394, 2);
    EXPECT_EQ(named(list, "tile_selected").size(), 1u);
}

TEST_F(PlayFieldTest, SelectionMarkerIsHiddenOffTheIslandAndWhilePaused) {
    struct Case {
        sf::Vector2i tile;
        bool paused;
    };
    // Valid coordinates run from 0 to 23, so 24 is the first one outside on either axis. The last
    // case is a proper tile that is hidden by the pause alone.
    const Case cases[] = {{{-1, -1}, false}, {{24, 3}, false}, {{3, 24}, false}, {{0, -1}, false}, {{10, 5}, true}};
    for (const Case& c : cases) {
        game.battle->selectedTile = c.tile;
        game.battle->paused = c.paused;
        EXPECT_TRUE(named(mapDrawList(game), "tile_selected").empty()) << c.tile.x << "," << c.tile.y;
    }
}

TEST_F(PlayFieldTest, EntitiesStandOnTheirTileShiftedByOffsetsAndMovement) {
    Enemy* slime = placeMonster(10, 5, "slime_red", 9, 3);
    slime->direction = 2;
    // Movement is counted in unscaled pixels like the offsets, but a positive moveY goes down: 3.5
    // becomes 7 to the right and -1.25 becomes 2.5 up. The result keeps its half pixel.
    slime->moveX = 3.5f;
    slime->moveY = -1.25f;
    const DrawList list = entityDrawList(game);
    ASSERT_EQ(list.commands.size(), 1u);
    // (1088 + 18) + 7 and (396 - 6) - 2.5
    expectSprite(list.commands[0], "slime_red", 1113, 387.5f, 2, false);
}

TEST_F(PlayFieldTest, MonstersWalkingTowardMinusYOrPlusXAreMirrored) {
    Enemy* wasp = placeMonster(3, 4, "wasp_blue", 5, 7);
    // Indexed by direction: 0 and 1 are mirrored, 2 and 3 are as in the picture. The position is
    // the same for all four, so turning round must not shift the monster: 896 + 10 and 268 - 14.
    const bool mirrored[] = {true, true, false, false};
    for (int direction = 0; direction < 4; ++direction) {
        wasp->direction = direction;
        const DrawList list = entityDrawList(game);
        ASSERT_EQ(list.commands.size(), 1u);
        // (3, 4) is drawn at (896, 268).
        expectSprite(list.commands[0], "wasp_blue", 906, 254, 2, mirrored[direction]);
    }
}

// The monsters are placed in a different order from the one expected, so the list must come from
// walking the grid by y and then x. The hole under (0, 1) removes the ground picture but not the
// monster.
TEST_F(PlayFieldTest, EntitiesAreDrawnRowByRowEvenOnAHole) {
    placeMonster(0, 1, "slime_green", 0, 0);
    placeMonster(5, 0, "slime_blue", 0, 0);
    placeMonster(23, 0, "wasp_red", 0, 0);
    game.battle->world->map[0][1] = 7;
    const DrawList list = entityDrawList(game);
    ASSERT_EQ(list.commands.size(), 3u);
    expectSprite(list.commands[0], "slime_blue", 1088, 236, 2);
    expectSprite(list.commands[1], "wasp_red", 1664, 524, 2);
    expectSprite(list.commands[2], "slime_green", 896, 172, 2);
}

TEST_F(PlayFieldTest, ShotsAreCentredOnTheirPositionInListOrder) {
    Enemy* target = placeMonster(4, 4, "slime_red", 9, 3);
    game.battle->projectiles.emplace_back(100, 200, 300, 400, "projectile_ice", target);
    game.battle->projectiles.emplace_back(500, 600, 300, 400, "projectile", target);
    // The position is overwritten with fractions to show that they survive: the picture's corner
    // lies 5 pixels left of and above the shot, so 100.5 gives 95.5 and 200.25 gives 195.25.
    game.battle->projectiles[0].x = 100.5;
    game.battle->projectiles[0].y = 200.25;
    const DrawList list = projectileDrawList(game);
    ASSERT_EQ(list.commands.size(), 2u);
    expectSprite(list.commands[0], "projectile_ice", 95.5f, 195.25f, 2);
    expectSprite(list.commands[1], "projectile", 495, 595, 2);
}

// The frame number is appended to the picture name, and the particle's own scale is multiplied by
// the game's: 1.5 * 2 = 3. Unlike a shot, a particle is drawn with its corner at its position.
TEST_F(PlayFieldTest, AurasComeBeforeOtherEffectsScaledByTheGameScale) {
    Particle explosion(300, 400, "particles/explosion", 9, 1.5f);
    explosion.frame = 4;
    Particle aura(120, 130, "particles/ice", 5, 1.0f);
    aura.frame = 2;
    game.battle->particles.push_back(explosion);
    game.battle->turretParticles.push_back({{3, 3}, aura});
    const DrawList list = particleDrawList(game);
    ASSERT_EQ(list.commands.size(), 2u);
    expectSprite(list.commands[0], "particles/ice2", 120, 130, 2);
    expectSprite(list.commands[1], "particles/explosion4", 300, 400, 3);
}

TEST_F(PlayFieldTest, DrawingChangesNothing) {
    game.battle->world->map[0][23] = Water;
    game.hoveredTile = {2, 2};
    game.battle->selectedTile = {3, 3};
    placeMonster(1, 1, "slime_red", 9, 3);
    // Water on the edge and both markers are set up first, so that the parts of the map drawing
    // that depend on state all run before the two lists are compared.
    const DrawList before = mapDrawList(game);
    game.drawMap();
    game.drawEntities();
    game.drawProjectiles();
    game.drawParticles();
    const DrawList after = mapDrawList(game);
    EXPECT_EQ(after.commands.size(), before.commands.size());
    EXPECT_EQ(game.hoveredTile, sf::Vector2i(2, 2));
    EXPECT_EQ(game.battle->selectedTile, sf::Vector2i(3, 3));
    EXPECT_EQ(game.battle->world->map[0][23], Water);
}
