#pragma once

class Entity;
class World;

// Writes save.cfg: the map, every entity and five game variables. The old file
// is replaced only once the new one is completely on disk.
void createSaveFile(int map[24][24], Entity** entities, long double time, int hearts, int crystals,
                    int monstersKilled, int difficulty);
// Restores the world and the four counters from save.cfg; false when there is
// no usable saved game, and then nothing has changed.
bool loadSaveFile(World* world, long double* time, int* hearts, int* crystals, int* monstersKilled);
