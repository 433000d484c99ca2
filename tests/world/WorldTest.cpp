/*
 * Checks how the world builds an island from a seed, stamps ponds, places buildings and destroys
 * entities. Generated islands are held against two independent tellings of the same steps:
 * expectedIsland, which draws from the game's Random, and literalIsland, which draws from the C
 * library. Both depend on taking the same draws in the same order as the world does. The remaining
 * tests set up tiles by hand and then read the grid, the crystals, the kills and the particles.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "sim/OpenIsland.h"
#include "LiteralIsland.h"
#include "sim/Random.h"

namespace {

// What an island generated from a seed must be, told step by step with the draws
// in their order: the map, and the tiles that get trees.
struct ExpectedIsland {
    // Indexed x first, then y, like the world's map. A cell that no step writes stays 0, and the
    // island must hold the same there.
    int map[24][24] = {};
    // In planting order. While the island is being built, the list also tells which tiles already
    // have a tree.
    std::vector<sf::Vector2i> trees;
};

// Each draw moves the generator on, so one draw too many, too few or out of turn changes
// everything after it. That is why kind, x and y are drawn in separate statements: C++ does not
// fix the order in which function arguments are evaluated.
ExpectedIsland expectedIsland(unsigned seed) {
    // Each string is a 4 by 4 pattern laid out row after row: the cell in row m, column n is
    // character 4 * m + n.
    static const char* const ponds[8] = {
        "1100011011111100", "1011011011100100", "0010011101100000", "0000001011110110",
        "1100111011110011", "0000110001110010", "0000011000100000", "0110101101100010",
    };
    ExpectedIsland island;
    Random random;
    random.seed(seed);
    // Gives 40 to 119 scattered tiles; a later one may land on an earlier one and replace it.
    const int variants = random.draw() % 80 + 40;
    for (int i = 0; i < variants; ++i) {
        const int kind = random.draw() % 3 + 1;
        const int x = random.draw() % 24;
        const int y = random.draw() % 24;
        island.map[x][y] = kind;
    }
    for (int i = 0; i < 8; ++i) {
        const int x = random.draw() % 24;
        const int y = random.draw() % 24;
        island.map[x][y] = CrystalDeposit;
    }
    const int pondCount = random.draw() % 5 + 4;
    for (int i = 0; i < pondCount; ++i) {
        const int ax = random.draw() % 24;
        const int ay = random.draw() % 24;
        const int k = random.draw() % 8;
        // The anchor is the pattern's second row and column, so a pond reaches from ax - 1 to ax +
        // 2. Cells past the edge are pulled back onto it: with ax = 23 the rows fall on x = 22,
        // 23, 23 and 23.
        for (int m = 0; m < 4; ++m)
            for (int n = 0; n < 4; ++n)
                if (ponds[k][4 * m + n] == '1')
                    island.map[std::min(std::max(ax - 1 + m, 0), 23)][std::min(std::max(ay - 1 + n, 0), 23)] = Water;
    }
    // Drawn again after the ponds and deposits, so that neither is left under the altar or right
    // beside it. The 16 draws run along y within each x, and swapping the loops would give other
    // tiles.
    for (int x = 9; x <= 12; ++x)
        for (int y = 9; y <= 12; ++y) island.map[x][y] = random.draw() % 3 + 1;
    // No entities exist in this model, so the altar's four tiles are named by their coordinates
    // and the trees are looked up in the list.
    auto taken = [&](int x, int y) {
        if (x >= 10 && x <= 11 && y >= 10 && y <= 11) return true;
        for (sf::Vector2i tree : island.trees)
            if (tree == sf::Vector2i(x, y)) return true;
        return island.map[x][y] == Water || island.map[x][y] == CrystalDeposit;
    };
    // Gives 7 to 11 trees.
    const int treeCount = random.draw() % 5 + 7;
    for (int i = 0; i < treeCount; ++i) {
        int x = random.draw() % 24;
        int y = random.draw() % 24;
        // Each refused tile costs two more draws, so a different idea of what is taken would move
        // not just this tree but the ones after it.
        while (taken(x, y)) {
            x = random.draw() % 24;
            y = random.draw() % 24;
        }
        island.trees.push_back({x, y});
        island.map[x][y] = TreeGround;
    }
    return island;
}

}  // namespace

class WorldTest : public ScreenFreeIsland {};

TEST_F(WorldTest, AnIslandFollowsItsSeedDrawByDraw) {
    for (unsigned seed : {1u, 17u, 2024u, 123456u}) {
        world.createNewWorld(seed);
        const ExpectedIsland expected = expectedIsland(seed);
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) EXPECT_EQ(world.map[x][y], expected.map[x][y]) << seed << ": " << x << "," << y;
        for (sf::Vector2i tree : expected.trees) {
            const Entity* entity = world.getEntity(tree.x, tree.y);
            // ASSERT leaves the test here, before a null entity would be read on the next line.
            ASSERT_NE(entity, nullptr) << seed;
            EXPECT_EQ(entity->type, "tree");
        }
    }
}

// The islands are those the game made while it drew from the C library, and the
// generator is left where the C library's would be, for the monsters to come.
TEST_F(WorldTest, AnIslandIsTheOneTheCLibrarysDrawsMade) {
#ifdef __GLIBC__
    // Takes in both ends of the unsigned range and 2147483648, the first seed that no longer fits
    // a signed 32-bit int.
    for (unsigned seed : {0u, 1u, 5u, 31337u, 2147483648u, 4294967295u, 1765900000u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        world.createNewWorld(seed);
        // Seeds and uses the C library's one global generator. Nothing else may call std::rand
        // before the draws are compared below, or the two sequences fall out of step.
        const literalIsland::Island expected = literalIsland::generate(seed);
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                EXPECT_EQ(world.map[x][y], expected.map[x][y]) << x << "," << y;
                const Entity* entity = world.getEntity(x, y);
                const literalIsland::Piece* piece = expected.at(x, y);
                // Past this line the two pointers are both null or both set, so testing entity
                // alone is enough to read piece as well.
                ASSERT_EQ(entity != nullptr, piece != nullptr) << x << "," << y;
                if (entity == nullptr) continue;
                EXPECT_EQ(entity->x, x);
                EXPECT_EQ(entity->y, y);
                EXPECT_EQ(entity->type, piece->type) << x << "," << y;
                EXPECT_EQ(entity->spriteName, piece->spriteName) << x << "," << y;
                EXPECT_EQ(entity->xOffset, piece->xOffset) << x << "," << y;
                EXPECT_EQ(entity->yOffset, piece->yOffset) << x << "," << y;
                EXPECT_EQ(entity->health, piece->health) << x << "," << y;
            }
        // The sequences go on in step only if the world took exactly as many draws as the literal
        // steps did, even where the islands already match.
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(world.random.draw(), std::rand()) << "draw " << i << " after the island";
    }
#else
    GTEST_SKIP() << "the C library here is not glibc";
#endif
}

TEST_F(WorldTest, TheSameSeedMakesTheSameIsland) {
    world.createNewWorld(777);
    int firstMap[24][24];
    std::set<std::pair<int, int>> firstTrees;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
            firstMap[x][y] = world.map[x][y];
            // Coordinates are kept rather than pointers, because the entities of this island are
            // replaced by the next ones.
            if (world.entities[x][y] != nullptr && world.entities[x][y]->type == "tree") firstTrees.insert({x, y});
        }
    // Another island comes in between, so the second 777 is built over the remains of a different
    // one.
    world.createNewWorld(778);
    world.createNewWorld(777);
    std::set<std::pair<int, int>> secondTrees;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
            EXPECT_EQ(world.map[x][y], firstMap[x][y]);
            if (world.entities[x][y] != nullptr && world.entities[x][y]->type == "tree") secondTrees.insert({x, y});
        }
    EXPECT_EQ(secondTrees, firstTrees);
}

TEST_F(WorldTest, EveryIslandKeepsTheRulesOfTheCentreTheAltarAndTheTrees) {
    // Neither value is a default the test relies on; both are read again at the end to show that
    // making 60 islands leaves them alone.
    battle.crystals = 321;
    world.difficulty = 2;
    for (unsigned seed = 0; seed < 60; ++seed) {
        world.createNewWorld(seed);
        int trees = 0;
        int deposits = 0;
        int others = 0;
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                const int kind = world.map[x][y];
                const Entity* entity = world.getEntity(x, y);
                EXPECT_GE(kind, Plain);
                EXPECT_LE(kind, TreeGround);
                deposits += kind == CrystalDeposit;
                const bool altar = x >= 10 && x <= 11 && y >= 10 && y <= 11;
                const bool centre = x >= 9 && x <= 12 && y >= 9 && y <= 12;
                if (centre) {
                    // Trees are planted after the centre is drawn, so one may stand on the ring of
                    // 12 tiles around the altar, but not under the altar itself.
                    EXPECT_TRUE((kind >= Grass && kind <= Plants) || (kind == TreeGround && !altar)) << seed;
                }
                if (altar) {
                    ASSERT_NE(entity, nullptr);
                    EXPECT_EQ(entity->type, "base");
                } else if (entity != nullptr && entity->type == "tree") {
                    ++trees;
                    EXPECT_EQ(kind, TreeGround) << seed;
                    EXPECT_EQ(entity->spriteName, "tree");
                    EXPECT_EQ(entity->xOffset, 8);
                    EXPECT_EQ(entity->yOffset, 15);
                    EXPECT_EQ(entity->health, 9999);
                } else {
                    // Counts whatever is neither altar nor tree; a new island must have none.
                    others += entity != nullptr;
                    EXPECT_NE(kind, TreeGround) << seed << ": a tree's ground without a tree";
                }
            }
        // The bounds follow from the draw for the number of trees: a remainder of 0 to 4, plus 7.
        EXPECT_GE(trees, 7) << seed;
        EXPECT_LE(trees, 11) << seed;
        EXPECT_EQ(others, 0) << seed;
        // Eight deposits are drawn; they may coincide, and ponds and the centre may cover them.
        EXPECT_LE(deposits, 8) << seed;
    }
    EXPECT_EQ(world.difficulty, 2);
    EXPECT_EQ(battle.crystals, 321);
}

TEST_F(WorldTest, TheAltarIsFourPartsAndOnlyTheFirstIsDrawn) {
    world.createNewWorld(5);
    struct Case {
        int x, y;
        const char* sprite;
        int xOffset, yOffset;
    };
    // The empty sprite name marks the three parts that are not drawn; the first part carries the
    // picture and its offsets for all four.
    const Case cases[] = {{10, 10, "main_base", -11, 25}, {10, 11, "", 0, 0}, {11, 10, "", 0, 0}, {11, 11, "", 0, 0}};
    for (const Case& c : cases) {
        const Entity* part = world.getEntity(c.x, c.y);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->type, "base");
        EXPECT_EQ(part->spriteName, c.sprite);
        EXPECT_EQ(part->xOffset, c.xOffset);
        EXPECT_EQ(part->yOffset, c.yOffset);
        EXPECT_EQ(part->health, 9999);
        EXPECT_EQ(part->x, c.x);
        EXPECT_EQ(part->y, c.y);
        EXPECT_EQ(part->world, &world);
    }
}

TEST_F(WorldTest, ANewIslandReplacesEverythingThatStoodOnTheOldOne) {
    addMonster(0, 0);
    addTurret(3, 3);
    world.createNewWorld(9);
    const Entity* corner = world.getEntity(0, 0);
    // The new island may have planted a tree on this very tile, so empty and tree are both right;
    // the old monster is not.
    EXPECT_TRUE(corner == nullptr || corner->type == "tree");
    const Entity* turretTile = world.getEntity(3, 3);
    EXPECT_TRUE(turretTile == nullptr || turretTile->type == "tree");
}

TEST_F(WorldTest, PondsAtTheEdgeArePulledOntoTheIsland) {
    // Pattern 0 (rows 1100, 0110, 1111, 1100) anchored at the corner (0, 0):
    // rows m = 0 and 1 both fall on x = 0, and cells beyond y = 0 onto y = 0.
    world.stampPond(0, 0, 0);
    std::set<std::pair<int, int>> water;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y)
            if (world.map[x][y] == Water) water.insert({x, y});
    // Row 2 falls on x = 1 and row 3 on x = 2. Columns 0 to 3 fall on y = 0, 0, 1 and 2, so the
    // pattern's 10 cells merge into 6 tiles.
    EXPECT_EQ(water, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));

    // Stamping writes water and takes none away, so the first pond has to be cleared before the
    // second is looked at.
    for (auto& column : world.map)
        for (int& cell : column) cell = Plain;
    world.stampPond(23, 23, 0);
    water.clear();
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y)
            if (world.map[x][y] == Water) water.insert({x, y});
    // Row 0 falls on x = 22 and the other three on x = 23; the columns fold the same way, leaving
    // 4 tiles.
    EXPECT_EQ(water, (std::set<std::pair<int, int>>{{22, 22}, {22, 23}, {23, 22}, {23, 23}}));
}

TEST_F(WorldTest, APondInTheOpenHasEveryCellOfItsPattern) {
    // The number of 1s in each pattern, in pattern order.
    const int cells[8] = {10, 9, 6, 7, 11, 6, 3, 8};
    for (int k = 0; k < 8; ++k) {
        for (auto& column : world.map)
            for (int& cell : column) cell = Plain;
        // Anchored at (10, 10) the pattern covers 9 to 12 both ways, far from the edge, so no two
        // cells merge and the water tiles equal the 1s.
        world.stampPond(10, 10, k);
        int water = 0;
        for (int x = 9; x <= 12; ++x)
            for (int y = 9; y <= 12; ++y) water += world.map[x][y] == Water;
        EXPECT_EQ(water, cells[k]) << k;
    }
    // Row m runs along y at x = 9 + m: pattern 0 starts 1100, so (9, 9) is water and (9, 11) is not.
    for (auto& column : world.map)
        for (int& cell : column) cell = Plain;
    world.stampPond(10, 10, 0);
    EXPECT_EQ(world.map[9][9], Water);
    EXPECT_EQ(world.map[9][10], Water);
    EXPECT_EQ(world.map[9][11], Plain);
    EXPECT_EQ(world.map[10][9], Plain);
}

TEST_F(WorldTest, PlacingABuildingOnATakenTileChangesNothing) {
    Building* turret = addTurret(4, 4);
    // Asks for a mine where a turret stands, so the type checked below would give away an
    // overwritten tile.
    EXPECT_FALSE(world.placeNewBuilding(4, 4, "mine", "mine", 3, 2, 5));
    EXPECT_EQ(world.getEntity(4, 4), turret);
    EXPECT_EQ(turret->type, "turret");

    EXPECT_TRUE(world.placeNewBuilding(6, 7, "turret", "turret_ice", 7, 8, 10));
    const Entity* placed = world.getEntity(6, 7);
    ASSERT_NE(placed, nullptr);
    // The grid hands out Entity pointers; the cast shows that a Building was really made.
    EXPECT_NE(dynamic_cast<const Building*>(placed), nullptr);
    EXPECT_EQ(placed->x, 6);
    EXPECT_EQ(placed->y, 7);
    EXPECT_EQ(placed->type, "turret");
    EXPECT_EQ(placed->spriteName, "turret_ice");
    EXPECT_EQ(placed->xOffset, 7);
    EXPECT_EQ(placed->yOffset, 8);
    EXPECT_EQ(placed->health, 10);
    EXPECT_EQ(placed->world, &world);
    // Placing by itself costs nothing: the crystals are still the 1000 they started with.
    EXPECT_EQ(battle.crystals, 1000);
}

TEST_F(WorldTest, DestroyingAnEntityPaysForMonstersOnlyAndAlwaysExplodes) {
    struct Case {
        const char* type;
        int crystals;
        int kills;
    };
    // Columns are the type, the crystals afterwards from a start of 1000, and the kills. A monster
    // pays 5; a building pays nothing.
    const Case cases[] = {{"wasp", 1005, 1}, {"slime", 1005, 1}, {"turret", 1000, 0}, {"mine", 1000, 0}};
    for (const Case& c : cases) {
        // The counters and the particles add up over calls, so each case starts them afresh.
        battle.crystals = 1000;
        battle.crystalsEarned = 0;
        battle.monstersKilled = 0;
        battle.particles.clear();
        const std::string type = c.type;
        if (type == "wasp" || type == "slime")
            addMonster(3, 4, type, 40);
        else
            addBuilding(3, 4, type, type, 10);
        world.destroyEntity(3, 4);
        EXPECT_EQ(world.getEntity(3, 4), nullptr) << type;
        EXPECT_EQ(battle.crystals, c.crystals) << type;
        EXPECT_EQ(battle.crystalsEarned, c.crystals - 1000) << type;
        EXPECT_EQ(battle.monstersKilled, c.kills) << type;
        // Must hold before the first particle is read below.
        ASSERT_EQ(battle.particles.size(), 1u) << type;
        const Particle& explosion = battle.particles[0];
        // Tile (3, 4) has its corner at (896, 268); the explosion is 9 right and 11 up.
        EXPECT_EQ(explosion.getPosition(), sf::Vector2i(905, 257));
        EXPECT_EQ(explosion.spriteName, "particles/explosion");
        EXPECT_EQ(explosion.lastFrame, 9);
        EXPECT_FLOAT_EQ(explosion.scale, 1.5f);
    }
}

TEST_F(WorldTest, DestroyingAnEmptyTileDoesNothing) {
    world.destroyEntity(3, 4);
    EXPECT_EQ(battle.crystals, 1000);
    EXPECT_EQ(battle.monstersKilled, 0);
    EXPECT_TRUE(battle.particles.empty());
}

TEST_F(WorldTest, DestroyingATurretTakesItsAurasAndNoOthers) {
    addTurret(3, 4);
    const Particle aura(0, 0, "particles/ice", 5, 1.0f);
    // Two auras on the turret's tile stand on either side of one at (4, 3). Removing only the
    // first match, or mixing up x and y, would leave the wrong ones.
    battle.addTurretParticle(aura, 3, 4);
    battle.addTurretParticle(aura, 4, 3);
    battle.addTurretParticle(aura, 3, 4);
    world.destroyEntity(3, 4);
    ASSERT_EQ(battle.turretParticles.size(), 1u);
    EXPECT_EQ(battle.turretParticles[0].tile, sf::Vector2i(4, 3));
}

TEST_F(WorldTest, ClearingTheEntitiesEmptiesTheGrid) {
    // The two opposite corners show that the clearing reaches both ends of the grid.
    addMonster(0, 0);
    addTurret(23, 23);
    addAltar();
    world.clearEntities();
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) EXPECT_EQ(world.getEntity(x, y), nullptr);
    // Clearing is not destroying: the monster pays no 5 crystals and nothing explodes.
    EXPECT_EQ(battle.crystals, 1000);
    EXPECT_TRUE(battle.particles.empty());
}
