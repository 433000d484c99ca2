#pragma once

#include <cassert>
#include <string>

#include "sim/Elements.h"
#include "sim/GameEvent.h"
#include "sim/Random.h"
#include "world/IsoProjection.h"
#include "world/TileKind.h"

class Entity;
class Battle;

// The island: a 24 x 24 map of tile kinds and a 24 x 24 grid on which at most
// one entity stands per tile. The world owns every entity on its grid.
class World {
public:
    static constexpr int size = IsoProjection::islandTiles;
    // The index of the island's last row and column.
    static constexpr int lastTile = size - 1;

    explicit World(Battle* battle);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Becomes a copy of another island: its map, its entities (each copied onto
    // this island), difficulty, element, events and generator. The back pointer
    // to this world's own battle stays.
    void copyIsland(const World& other);

    // A fresh island, seeded with the calendar time in whole seconds.
    void createNewWorld();
    // The same island for the same seed. It seeds the island's generator, which
    // then goes on to draw the monsters.
    void createNewWorld(unsigned seed);
    // Inline: the turrets' target search asks for dozens of tiles a frame each.
    Entity* getEntity(int x, int y) const {
        assert(isOnIsland(x, y));
        return entities[x][y];
    }
    // A new building on a free tile; false when the tile is taken.
    bool placeNewBuilding(int x, int y, const std::string& type, const std::string& spriteName,
                          int xOffset, int yOffset, int health);
    // Removes the entity with its reward, its aura and its explosion, and records
    // it; a monster that splits leaves its small ones (Battle::splitMonster).
    void destroyEntity(int x, int y);
    // In a game of fire, a dying monster's blow on the monsters around it.
    void explodeAround(int x, int y);
    // Deletes every entity and empties the grid.
    void clearEntities();

    static bool isOnIsland(int x, int y) { return IsoProjection::holdsTile(x, y); }
    // A monster may arrive on an edge tile that is free and not water.
    bool isSpawnTile(int x, int y) const;
    // Whether any edge tile would take a new monster.
    bool hasSpawnTile() const;

    // The steps of island generation, in the order of their random draws.
    void scatterGround();
    void scatterDeposits();
    void digPonds();
    // Pond shape `pattern` (0..7) with its block's row m on x = ax - 1 + m, cell n on y = ay - 1 + n.
    void stampPond(int ax, int ay, int pattern);
    void layCentre();
    void raiseAltar();
    void plantTrees();

    // The battle this island is part of: its counters and its lists of effects and shots.
    Battle* battle;
    Entity* entities[size][size] = {};
    int map[size][size] = {};
    int difficulty = 0;
    // The element chosen for the game (sim/Elements.h); noElement fights by the plain rules.
    int element = noElement;
    // What happened on the island during the current step, in order.
    GameEvents events;
    // The island's generator: every random draw of the game comes from it, in order.
    Random random;
};
