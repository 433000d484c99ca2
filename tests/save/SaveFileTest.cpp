/*
 * Checks that a battle written to save.cfg comes back as it was, and that a file which cannot be
 * read in full changes nothing. The fixture builds a real Game in its own working folder; tests
 * arrange its island and counters, call save and load, and compare the text on disk or the state
 * in memory. The file holds the map digits, one line per occupied cell and five variables, so
 * whatever is absent from it, such as auras and monsters' steps, has to be rebuilt or reset by the
 * load. Refused loads are judged by comparing a Snapshot taken before with one taken after.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "save/SaveFile.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "sim/Random.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// What the running game holds that a load may change.
struct Snapshot {
    // Holds addresses, not copies, so two snapshots are equal only if the very same entities still
    // stand in their cells; an identical replacement would show as a difference.
    std::array<std::array<Entity*, 24>, 24> entities{};
    std::array<std::array<int, 24>, 24> map{};
    long double time;
    int hearts;
    int crystals;
    int monstersKilled;
    int crystalsEarned;
    int difficulty;
    // Only the number of auras is compared, not their places or sprites.
    std::size_t auras;

    explicit Snapshot(const Game& game) {
        for (int x = 0; x < 24; ++x) {
            for (int y = 0; y < 24; ++y) {
                entities[x][y] = game.battle->world->entities[x][y];
                map[x][y] = game.battle->world->map[x][y];
            }
        }
        time = game.battle->time;
        hearts = game.battle->hearts;
        crystals = game.battle->crystals;
        monstersKilled = game.battle->monstersKilled;
        crystalsEarned = game.battle->crystalsEarned;
        difficulty = game.battle->world->difficulty;
        auras = game.battle->turretParticles.size();
    }
    bool operator==(const Snapshot& other) const {
        return entities == other.entities && map == other.map && time == other.time &&
               hearts == other.hearts && crystals == other.crystals &&
               monstersKilled == other.monstersKilled && crystalsEarned == other.crystalsEarned &&
               difficulty == other.difficulty && auras == other.auras;
    }
};

// A small saved game in the writer's own form, used as the base of malformed ones.
const std::string validText = "#Map\nmap:" + std::string(576, '1') +
                              "\n\n#Entities\n"
                              "e:0 0 wasp wasp_red 5 5 7\n"
                              "e:3 4 turret turret_fire 10 7 8\n"
                              "e:10 10 base main_base 9999 -11 25\n"
                              "e:10 11 base  9999 0 0\n"
                              "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\n"
                              "monsterskilled:17\ndifficulty:2\n";

// Changes the first match only. A pattern that is not found fails the test, so a malformed case
// cannot quietly run with the unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

class SaveFileTest : public ::testing::Test {
protected:
    // Comes before game so that the working folder is set when the game is constructed.
    ScopedWorkingDirectory folder;
    // The window size and the scale of 2 decide the pixel positions that the aura test expects.
    Game game{1920, 1080, 2.0f, false};
    // Stays in use after a load, so it relies on the load filling this same World instead of
    // putting another in its place.
    World& world = *game.battle->world;

    // An island of plain ground with nothing on it.
    void clearIsland() {
        world.clearEntities();
        for (auto& column : world.map)
            for (int& kind : column) kind = 0;
    }
    // Puts an entity straight into the grid without going through placeNewBuilding. The cell's
    // former occupant is deleted and the new pointer is left to the world, so the caller must not
    // delete it. Offsets come before health here, while a saved line has health first.
    Entity* put(Entity* entity, int x, int y, const std::string& type, const std::string& spriteName,
                int xOffset, int yOffset, int health) {
        entity->createEntity(x, y, type, spriteName, xOffset, yOffset, health, &world);
        delete world.entities[x][y];
        world.entities[x][y] = entity;
        return entity;
    }
    void save() {
        saveBattle(*game.battle);
    }
    bool load() {
        return loadSavedBattle(*game.battle);
    }
    // Gives the last match, or null when the tile has none. The pointer leads into the battle's
    // own list, so use it before that list changes.
    const turretParticle* auraOn(int x, int y) const {
        const turretParticle* found = nullptr;
        for (const turretParticle& aura : game.battle->turretParticles)
            if (aura.tile == sf::Vector2i(x, y)) found = &aura;
        return found;
    }
    // Each comparison adds 0 or 1. The count catches a doubled aura, which auraOn would hide.
    std::size_t aurasOn(int x, int y) const {
        std::size_t count = 0;
        for (const turretParticle& aura : game.battle->turretParticles) count += aura.tile == sf::Vector2i(x, y);
        return count;
    }
};

TEST_F(SaveFileTest, WritesTheTextByteForByte) {
    clearIsland();
    // The three cells are chosen so that swapping x and y would move a digit.
    world.map[0][1] = 5;
    world.map[1][0] = 4;
    world.map[23][23] = 6;
    // Entities are put in out of grid order; the expected lines run by x and then y, which shows
    // that the order comes from the grid and not from creation.
    put(new Building, 10, 10, "base", "main_base", -11, 25, 9999);
    // An empty sprite name is written as nothing between two spaces, so the line keeps its seven
    // fields.
    put(new Building, 11, 11, "base", "", 0, 0, 9999);
    put(new Building, 10, 5, "turret", "turret_ice", 7, 8, 10);
    put(new Enemy, 0, 7, "slime", "slime_green", -3, -12, 2);
    put(new Building, 0, 5, "mine", "mine", 3, 2, 5);
    game.battle->time = 4.7L;
    game.battle->hearts = 4;
    // Crystals may be below zero, and the sign must reach the file.
    game.battle->crystals = -20;
    game.battle->monstersKilled = 123;
    world.difficulty = 2;

    save();

    std::string digits(576, '0');
    // A cell's digit stands at x * 24 + y: (0, 1) is at 1, (1, 0) at 24 and (23, 23) at 23 * 24 +
    // 23 = 575.
    digits[1] = '5';
    digits[24] = '4';
    digits[575] = '6';
    EXPECT_EQ(readFile("save.cfg"), "#Map\nmap:" + digits +
                                        "\n\n#Entities\n"
                                        "e:0 5 mine mine 5 3 2\n"
                                        "e:0 7 slime slime_green 2 -3 -12\n"
                                        "e:10 5 turret turret_ice 10 7 8\n"
                                        "e:10 10 base main_base 9999 -11 25\n"
                                        "e:11 11 base  9999 0 0\n"
                                        "\n\n#Game Variables\ntime:4\nhearts:4\ncrystals:-20\n"
                                        "monsterskilled:123\ndifficulty:2\n");
}

TEST_F(SaveFileTest, TimeIsCutTowardZero) {
    clearIsland();
    // 4.7 and 5.999 tell cutting from rounding, which would give 5 and 6.
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "time:0\n"}, {4.7L, "time:4\n"}, {5.999L, "time:5\n"}, {61.0L, "time:61\n"}};
    for (const auto& [time, line] : cases) {
        game.battle->time = time;
        save();
        // Searching with the heading in front also requires time to be the first variable.
        EXPECT_NE(readFile("save.cfg").find(std::string("\n\n#Game Variables\n") + line), std::string::npos)
            << line;
    }
}

TEST_F(SaveFileTest, AFreshIslandHoldsOnlyTheAltarAndTheTrees) {
    world.createNewWorld(1234u);
    game.battle->crystals = 1000;
    game.battle->hearts = 5;
    game.battle->monstersKilled = 0;
    world.difficulty = 0;
    save();
    std::istringstream text(readFile("save.cfg"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);

    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "#Map");
    ASSERT_EQ(lines[1].size(), 4u + 576u);
    // The search starts at 4 to skip "map:"; ground kinds run from 0 to 6.
    EXPECT_EQ(lines[1].find_first_not_of("0123456", 4), std::string::npos);
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) ASSERT_EQ(lines[1][4 + x * 24 + y], '0' + world.map[x][y]);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "#Entities");

    // Drops the four lines up to the entities heading and the last eight: two blank ones, the
    // variables heading and the five variables.
    std::vector<std::string> entityLines(lines.begin() + 4, lines.end() - 8);
    int trees = 0;
    std::vector<std::string> altar;
    for (const std::string& line : entityLines) {
        // Whatever is not a tree lands in the other list, so an unexpected entity makes the
        // comparison with the altar fail.
        if (line.find(" tree tree 9999 8 15") != std::string::npos) ++trees;
        else altar.push_back(line);
    }
    // The altar covers four cells, but only (10, 10) carries the sprite and its offsets; the other
    // three have an empty sprite name.
    EXPECT_EQ(altar, (std::vector<std::string>{"e:10 10 base main_base 9999 -11 25", "e:10 11 base  9999 0 0",
                                               "e:11 10 base  9999 0 0", "e:11 11 base  9999 0 0"}));
    EXPECT_GE(trees, 7);
    EXPECT_LE(trees, 11);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 8, lines.end()),
              (std::vector<std::string>{"", "", "#Game Variables", "time:0", "hearts:5", "crystals:1000",
                                        "monsterskilled:0", "difficulty:0"}));
}

TEST_F(SaveFileTest, AGameComesBackWithEveryEntityAndItsAura) {
    world.createNewWorld(99u);
    struct Bought {
        int x, y;
        const char* spriteName;
        const char* aura;
    };
    // One turret of each sprite, with the aura it must get; the plain turret's is poison. The last
    // one stands on a corner cell to cover the grid's edge.
    const Bought turrets[] = {{2, 2, "turret", "particles/poison"},
                              {2, 4, "turret_ice", "particles/ice"},
                              {20, 5, "turret_fire", "particles/fire"},
                              {0, 23, "turret_magic", "particles/magic"}};
    for (const Bought& turret : turrets) {
        // The new island may have something on this cell. The pointer is cleared after the delete
        // because placeNewBuilding would otherwise find a dangling one.
        delete world.entities[turret.x][turret.y];
        world.entities[turret.x][turret.y] = nullptr;
        ASSERT_TRUE(world.placeNewBuilding(turret.x, turret.y, "turret", turret.spriteName, 7, 8, 10));
    }
    delete world.entities[5][20];
    world.entities[5][20] = nullptr;
    world.map[5][20] = 4;
    ASSERT_TRUE(world.placeNewBuilding(5, 20, "mine", "mine", 3, 2, 5));
    put(new Enemy, 0, 0, "wasp", "wasp_blue", 5, 7, 6);
    put(new Enemy, 23, 23, "slime", "slime_red", -4, 2, 9);
    // Below the 10 it was placed with, so the check after the load can tell saved health from a
    // new turret's.
    world.entities[2][2]->health = 3;
    game.battle->time = 33.9L;
    game.battle->hearts = 2;
    game.battle->crystals = 765;
    game.battle->monstersKilled = 41;
    game.battle->crystalsEarned = 300;
    world.difficulty = 1;

    struct Expected {
        std::string type, spriteName;
        int health, xOffset, yOffset;
    };
    // Values are copied because the entities themselves do not survive the new world made below.
    // An empty optional stands for an empty cell.
    std::array<std::array<std::optional<Expected>, 24>, 24> before;
    std::array<std::array<int, 24>, 24> mapBefore{};
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 24; ++y) {
            mapBefore[x][y] = world.map[x][y];
            if (Entity* e = world.entities[x][y])
                before[x][y] = Expected{e->getType(), e->getSpriteName(), e->getHealth(), e->getXOffset(),
                                        e->getYOffset()};
        }
    }
    save();

    // A different game in memory, then the load.
    world.createNewWorld(7u);
    // Auras of the first game have to go, so that those found after the load can only come from
    // the load.
    game.clearParticlesAndProjectiles();
    game.battle->time = 0;
    game.battle->hearts = 5;
    game.battle->crystals = 1000;
    game.battle->monstersKilled = 0;
    world.difficulty = 0;
    ASSERT_TRUE(load());

    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 24; ++y) {
            ASSERT_EQ(world.map[x][y], mapBefore[x][y]) << x << "," << y;
            Entity* e = world.entities[x][y];
            // Has to stop the test on a mismatch, since the lines below read the optional without
            // checking it.
            ASSERT_EQ(e != nullptr, before[x][y].has_value()) << x << "," << y;
            if (!e) continue;
            EXPECT_EQ(e->getX(), x);
            EXPECT_EQ(e->getY(), y);
            EXPECT_EQ(e->getType(), before[x][y]->type);
            EXPECT_EQ(e->getSpriteName(), before[x][y]->spriteName);
            EXPECT_EQ(e->getHealth(), before[x][y]->health);
            EXPECT_EQ(e->getXOffset(), before[x][y]->xOffset);
            EXPECT_EQ(e->getYOffset(), before[x][y]->yOffset);
            EXPECT_EQ(e->getWorld(), &world);
            // The type decides the class: wasps and slimes come back as Enemy, while turrets, the
            // mine, trees and the altar come back as Building.
            const bool monster = e->getType() == "wasp" || e->getType() == "slime";
            EXPECT_EQ(dynamic_cast<Enemy*>(e) != nullptr, monster);
            EXPECT_EQ(dynamic_cast<Building*>(e) != nullptr, !monster);
        }
    }
    EXPECT_EQ(world.entities[2][2]->getHealth(), 3);

    // Four turrets give four auras; the mine, the trees and the altar give none.
    ASSERT_EQ(game.battle->turretParticles.size(), 4u);
    for (const Bought& turret : turrets) {
        EXPECT_EQ(aurasOn(turret.x, turret.y), 1u) << turret.spriteName;
        const turretParticle* aura = auraOn(turret.x, turret.y);
        ASSERT_NE(aura, nullptr);
        EXPECT_EQ(aura->particle.spriteName, turret.aura);
        EXPECT_EQ(aura->particle.lastFrame, 5);
        EXPECT_EQ(aura->particle.scale, 1.0f);
    }
    // The fraction of 33.9 was cut when the game was saved.
    EXPECT_EQ(game.battle->time, 33.0L);
    EXPECT_EQ(game.battle->hearts, 2);
    EXPECT_EQ(game.battle->crystals, 765);
    EXPECT_EQ(game.battle->monstersKilled, 41);
    // The file has no line for crystals earned. The value was not reset with the others above, so
    // 300 shows that the load leaves it alone.
    EXPECT_EQ(game.battle->crystalsEarned, 300);
    EXPECT_EQ(world.difficulty, 1);
}

TEST_F(SaveFileTest, AurasSitWhereABoughtTurretsAuraSits) {
    // tileSize 32, scale 2 and the map origin (960, 156) at 1920 x 1080.
    clearIsland();
    put(new Building, 10, 5, "turret", "turret_ice", 7, 8, 10);
    put(new Building, 0, 23, "turret", "turret_fire", 7, 8, 10);
    save();
    ASSERT_TRUE(load());
    const turretParticle* ice = auraOn(10, 5);
    ASSERT_NE(ice, nullptr);
    // Moving along x shifts the picture right and along y shifts it left: 320 - 160 - 32 + 960 +
    // 26 = 1114.
    EXPECT_EQ(ice->particle.x, 32 * 10 - 32 * 5 - 32 + 960 + 26);
    // Both coordinates move it down by half a tile size: (160 + 320) / 2 + 156 - 2 - 18 = 376.
    EXPECT_EQ(ice->particle.y, (32 * 5 + 32 * 10) / 2 + 156 - 2 - 18);
    const turretParticle* fire = auraOn(0, 23);
    ASSERT_NE(fire, nullptr);
    // On the far left edge the same sums give x = -736 - 32 + 960 + 26 = 218 and y = 368 + 156 - 2
    // - 18 = 504.
    EXPECT_EQ(fire->particle.x, 0 - 32 * 23 - 32 + 960 + 26);
    EXPECT_EQ(fire->particle.y, (32 * 23) / 2 + 156 - 2 - 18);
}

TEST_F(SaveFileTest, LoadedMonstersStandStillAndWaitALittle) {
    clearIsland();
    // The wasp is saved halfway through a step onto (3, 0), with more route ahead.
    auto* stepping = static_cast<Enemy*>(put(new Enemy, 3, 0, "wasp", "wasp_red", 5, 7, 5));
    // None of this step has a field in the saved line, so the loaded wasp must stand on its cell
    // with no movement and no route.
    stepping->isMoving = true;
    stepping->moveX = 12;
    stepping->moveY = -6;
    stepping->direction = 0;
    stepping->path = {{3, 1}, {3, 2}};
    put(new Enemy, 3, 9, "slime", "slime_blue", 9, 3, 7);
    // The tree lies between the two monsters in grid order. If it drew a number as well, the slime
    // would get the third draw instead of the second.
    put(new Building, 3, 5, "tree", "tree", 8, 15, 9999);
    save();

    // Two draws of the generator, in the order of the grid.
    Random random;
    random.seed(2024);
    // The remainder is 0 to 49 and is read as hundredths, so a draw of 137 would mean a wait of
    // 0.37. Separate statements fix which draw comes first.
    const int first = random.draw() % 50;
    const int second = random.draw() % 50;
    // Seeded right before the load, because anything that drew earlier would shift the numbers.
    world.random.seed(2024);
    ASSERT_TRUE(load());
    // Equal generators mean that the load drew exactly as often as there are monsters, twice.
    EXPECT_EQ(world.random, random);

    auto* wasp = dynamic_cast<Enemy*>(world.entities[3][0]);
    auto* slime = dynamic_cast<Enemy*>(world.entities[3][9]);
    ASSERT_NE(wasp, nullptr);
    ASSERT_NE(slime, nullptr);
    EXPECT_DOUBLE_EQ(wasp->getTimeToNextMove(), first / 100.0);
    EXPECT_DOUBLE_EQ(slime->getTimeToNextMove(), second / 100.0);
    EXPECT_EQ(wasp->getX(), 3);
    EXPECT_EQ(wasp->getY(), 0);
    EXPECT_FALSE(wasp->getIsMoving());
    EXPECT_TRUE(wasp->checkIfPathEmpty());
    EXPECT_EQ(wasp->getMoveX(), 0.0f);
    EXPECT_EQ(wasp->getMoveY(), 0.0f);
    EXPECT_DOUBLE_EQ(world.entities[3][5]->getTimeToNextMove(), 0.0);
}

TEST_F(SaveFileTest, AMissingSaveChangesNothing) {
    world.createNewWorld(5u);
    // Gives the island a monster that a load clearing the grid too early would lose.
    put(new Enemy, 0, 0, "wasp", "wasp_red", 5, 7, 5);
    Snapshot before(game);
    EXPECT_FALSE(load());
    EXPECT_TRUE(Snapshot(game) == before);
}

TEST_F(SaveFileTest, TheSameSaveLoadsTwice) {
    clearIsland();
    put(new Building, 4, 4, "turret", "turret_magic", 7, 8, 10);
    put(new Enemy, 1, 1, "slime", "slime_red", 9, 3, 8);
    game.battle->crystals = 555;
    save();
    const std::string written = readFile("save.cfg");

    for (int round = 0; round < 2; ++round) {
        game.clearParticlesAndProjectiles();
        // Zeroed in each round, so that 555 can only have come from the file.
        game.battle->crystals = 0;
        ASSERT_TRUE(load()) << round;
        EXPECT_EQ(game.battle->crystals, 555);
        ASSERT_NE(world.entities[4][4], nullptr);
        EXPECT_EQ(world.entities[4][4]->getSpriteName(), "turret_magic");
        ASSERT_NE(world.entities[1][1], nullptr);
        EXPECT_EQ(world.entities[1][1]->getType(), "slime");
        EXPECT_EQ(aurasOn(4, 4), 1u);
    }
    // Loading must not rewrite the save.
    EXPECT_EQ(readFile("save.cfg"), written);
}

TEST_F(SaveFileTest, CrlfAndDuplicateLinesLoad) {
    clearIsland();
    // When a variable appears twice the later line wins, so 451 is expected.
    std::string text = replaced(validText, "crystals:450\n", "crystals:450\ncrystals:451\n");
    // The second line for cell (0, 0) likewise replaces the wasp with the slime, even though other
    // entities come between them.
    text = replaced(text, "e:10 11 base  9999 0 0\n", "e:10 11 base  9999 0 0\ne:0 0 slime slime_blue 4 9 3\n");
    std::string crlf;
    // Gives every line a carriage return, which must not count as a 577th map digit or as part of
    // a number or field.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeFile("save.cfg", crlf);

    ASSERT_TRUE(load());
    EXPECT_EQ(game.battle->crystals, 451);
    ASSERT_NE(world.entities[0][0], nullptr);
    EXPECT_EQ(world.entities[0][0]->getType(), "slime");
    EXPECT_EQ(world.entities[0][0]->getHealth(), 4);
    ASSERT_NE(world.entities[10][11], nullptr);
    // The empty sprite name is still a field of its own, between two spaces.
    EXPECT_EQ(world.entities[10][11]->getSpriteName(), "");
    EXPECT_EQ(world.map[23][23], 1);
    EXPECT_EQ(aurasOn(3, 4), 1u);
}

TEST_F(SaveFileTest, MalformedFilesAreRefusedWhole) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Has to match the map line of validText exactly, or the replacements below would not find it.
    const std::string mapLine = "map:" + std::string(576, '1');
    const std::string waspLine = "e:0 0 wasp wasp_red 5 5 7\n";
    // Each case spoils one thing in a text that otherwise loads. Numbers sit just past a limit,
    // such as 2147483648 for an int or 24 for a cell. Where a map digit is spoilt the length stays
    // 576 (300 + 1 + 275), so the digit alone is at fault. The turret without a sprite has the
    // empty name that a base may have. The last case puts a line of six fields after a complete
    // save, so a load that applied lines as it read them would be caught.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"hearts not a number", replaced(validText, "hearts:3", "hearts:abc")},
        {"hearts empty", replaced(validText, "hearts:3", "hearts:")},
        {"space before number", replaced(validText, "hearts:3", "hearts: 3")},
        {"text after number", replaced(validText, "crystals:450", "crystals:450x")},
        {"fraction", replaced(validText, "time:12", "time:4.7")},
        {"above int", replaced(validText, "crystals:450", "crystals:2147483648")},
        {"below int", replaced(validText, "monsterskilled:17", "monsterskilled:-2147483649")},
        {"difficulty not a number", replaced(validText, "difficulty:2", "difficulty:hard")},
        {"six fields", replaced(validText, waspLine, "e:0 0 wasp wasp_red 5 5\n")},
        {"eight fields", replaced(validText, waspLine, "e:0 0 wasp wasp_red 5 5 7 1\n")},
        {"trailing space", replaced(validText, waspLine, "e:0 0 wasp wasp_red 5 5 7 \n")},
        {"empty entity", replaced(validText, waspLine, "e:\n")},
        {"x is 24", replaced(validText, waspLine, "e:24 0 wasp wasp_red 5 5 7\n")},
        {"y is 24", replaced(validText, waspLine, "e:0 24 wasp wasp_red 5 5 7\n")},
        {"x is -1", replaced(validText, waspLine, "e:-1 0 wasp wasp_red 5 5 7\n")},
        {"y huge", replaced(validText, waspLine, "e:0 99999999999 wasp wasp_red 5 5 7\n")},
        {"x empty", replaced(validText, waspLine, "e: 0 wasp wasp_red 5 5 7\n")},
        {"health not a number", replaced(validText, waspLine, "e:0 0 wasp wasp_red five 5 7\n")},
        {"offset not a number", replaced(validText, waspLine, "e:0 0 wasp wasp_red 5 5 7px\n")},
        {"offset above int", replaced(validText, waspLine, "e:0 0 wasp wasp_red 5 2147483648 7\n")},
        {"unknown type", replaced(validText, waspLine, "e:0 0 dragon dragon_red 5 5 7\n")},
        {"empty type", replaced(validText, waspLine, "e:0 0  wasp_red 5 5 7\n")},
        {"unknown turret", replaced(validText, "turret_fire", "turret_laser")},
        {"turret without sprite", replaced(validText, "turret turret_fire", "turret ")},
        {"map too short", replaced(validText, mapLine, mapLine.substr(0, mapLine.size() - 1))},
        {"map too long", replaced(validText, mapLine, mapLine + "1")},
        {"map digit 7", replaced(validText, mapLine, "map:7" + std::string(575, '1'))},
        {"map letter", replaced(validText, mapLine, "map:" + std::string(300, '1') + "a" + std::string(275, '1'))},
        {"map empty", replaced(validText, mapLine, "map:")},
        {"no map line", replaced(validText, mapLine + "\n", "")},
        {"no time", replaced(validText, "time:12\n", "")},
        {"no hearts", replaced(validText, "hearts:3\n", "")},
        {"no crystals", replaced(validText, "crystals:450\n", "")},
        {"no kills", replaced(validText, "monsterskilled:17\n", "")},
        {"no difficulty", replaced(validText, "difficulty:2\n", "")},
        {"cut in the map", validText.substr(0, validText.find(mapLine) + 100)},
        {"cut in an entity", validText.substr(0, validText.find("e:3 4 turret") + 9)},
        {"cut after the entities", validText.substr(0, validText.find("#Game Variables"))},
        {"cut in a key", validText.substr(0, validText.find("difficulty:") + 5)},
        {"cut after a key", validText.substr(0, validText.find("difficulty:") + 11)},
        {"bad line late", validText + "e:0 0 tree tree 8 15\n"},
    };

    // The running game differs from validText in its map, entities and numbers, so even a partly
    // applied load would show.
    world.createNewWorld(11u);
    put(new Building, 6, 6, "turret", "turret_ice", 7, 8, 10);
    game.battle->time = 3;
    game.battle->hearts = 4;
    game.battle->crystals = 321;
    game.battle->monstersKilled = 8;
    game.battle->crystalsEarned = 40;
    world.difficulty = 1;
    const Snapshot before(game);

    for (const Case& c : cases) {
        writeFile("save.cfg", c.text);
        EXPECT_FALSE(load()) << c.what;
        // One snapshot serves all cases, because each refusal must leave the game as it was for
        // the next.
        EXPECT_TRUE(Snapshot(game) == before) << c.what;
        ASSERT_NE(world.entities[6][6], nullptr) << c.what;
        // Reads through the pointer as well, since the snapshot compares only addresses.
        EXPECT_EQ(world.entities[6][6]->getSpriteName(), "turret_ice") << c.what;
    }
    // The base text itself is good: the refusals above came from the changes.
    writeFile("save.cfg", validText);
    EXPECT_TRUE(load());
    EXPECT_EQ(game.battle->crystals, 450);
}

TEST_F(SaveFileTest, AFolderNamedSaveCfgIsNoSavedGame) {
    // On Linux a folder can often be opened like a file and fails only when read, so a successful
    // open is not enough to tell that there is a save.
    std::filesystem::create_directory("save.cfg");
    world.createNewWorld(3u);
    const Snapshot before(game);
    EXPECT_FALSE(load());
    EXPECT_TRUE(Snapshot(game) == before);
}

TEST_F(SaveFileTest, AFailedSaveKeepsThePreviousOne) {
    clearIsland();
    put(new Building, 4, 4, "turret", "turret", 7, 8, 10);
    game.battle->crystals = 111;
    save();
    const std::string previous = readFile("save.cfg");

    game.battle->crystals = 222;
    {
        // Files may not grow beyond 64 bytes: the write runs out of room.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit is lowered; the hard one stays, so the process may raise the soft
        // one again. The 576 map digits alone are far more than 64 bytes.
        limited.rlim_cur = 64;
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // makes the write fail with an error that the save can handle, so this must come before
        // the limit is set.
        auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
        save();
        // The limit goes back before the handler, so the default action is never in force while
        // files are still limited.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(readFile("save.cfg"), previous);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The failed attempt must not leave a partly written file behind either.
    EXPECT_EQ(names, (std::vector<std::string>{"assets", "save.cfg"}));
    ASSERT_TRUE(load());
    EXPECT_EQ(game.battle->crystals, 111);
}
