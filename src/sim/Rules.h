#pragma once

// The numbers of the game's rules that belong to no single kind (those are in
// sim/Kinds.h). The island's size is World::size.

// The first seconds of a game are quiet: the countdown runs and no monster comes.
inline constexpr double quietStartSeconds = 5;

// The altar stands on the 2 x 2 tiles (altarFirstTile..altarLastTile) on both
// axes; monsters plan their routes to its far corner (altarLastTile, altarLastTile).
inline constexpr int altarFirstTile = 10;
inline constexpr int altarLastTile = 11;

// Crystals for each monster killed.
inline constexpr int killReward = 5;
// Striking the altar costs the monster this much health (and the player a heart).
inline constexpr int altarStrikeCost = 5;

// A turret fires at most this often, at the nearest monster within this many tiles.
inline constexpr double turretReloadSeconds = 0.3;
inline constexpr int turretReach = 3;

// Seconds between two monsters at the start; one fewer for every this many kills.
inline constexpr int firstSpawnInterval = 2;
inline constexpr int killsPerSpeedUp = 200;

// Seconds between two monsters after `monstersKilled` kills (zero and below: one every frame).
inline int spawnInterval(int monstersKilled) { return firstSpawnInterval - monstersKilled / killsPerSpeedUp; }
