#pragma once

// The island is islandSize x islandSize tiles (also World::size).
inline constexpr int islandSize = 24;

// The kind of ground in each cell of World::map.
enum TileKind {
    Plain = 0,
    Grass = 1,
    Rocks = 2,
    Plants = 3,
    CrystalDeposit = 4,
    Water = 5,
    TreeGround = 6,
};
