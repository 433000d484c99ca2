#pragma once

#include <cstddef>
#include <string>

#include "sim/Expedition.h"
#include "world/TileKind.h"

class Entity;
class World;

// Writes save.cfg: the map, every entity (and, on a line after them, the
// upgraded turrets' levels when any turret is upgraded) and five game
// variables, and the game's element when it has one (sim/Elements.h), and for
// an expedition's battle where its island's script stands. The old file is replaced only once
// the new one is completely on disk. False when it could not be written
// (lastWriteProblem in save/AtomicFile.h says why); the old file is then as it was.
bool createSaveFile(int map[islandSize][islandSize], Entity** entities, long double time, int hearts, int crystals,
                    int monstersKilled, int difficulty, int element = -1,
                    const ExpeditionBattle* expedition = nullptr);
// save.cfg's lines for an expedition's battle (save/SavedGame.h reads them).
std::string expeditionLines(const ExpeditionBattle& battle);
// save.cfg is read up to this many bytes. A full island, every tile holding an
// entity with the longest names and numbers and every turret upgraded, is below
// 64 KiB; a longer file is refused unread, and kept.
constexpr std::size_t saveFileByteLimit = 256 * 1024;
// Restores the world and the four counters from save.cfg; false when there is
// no usable saved game (save/SavedGame.h says what is usable), and then
// nothing has changed.
bool loadSaveFile(World* world, long double* time, int* hearts, int* crystals, int* monstersKilled);
// The same for the text of a saved game already in memory.
bool loadSaveText(const std::string& text, World* world, long double* time, int* hearts, int* crystals,
                  int* monstersKilled);
