#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "save/SaveFile.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> fieldsOf(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string joinedFields(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? " " : "") + fields[i];
    return text;
}

}  // namespace

// A game with every kind of entity, saved by the game itself; the inputs below
// are spoiled copies of its save.cfg, loaded into another game in progress.
class SaveFileInputTest : public testing::Test {
protected:
    SaveFileInputTest() {
        world.createNewWorld(5u);
        put(new Building, 2, 4, "turret", "turret_ice", 7, 8, 10);
        put(new Building, 3, 3, "turret", "turret", 7, 8, 9);
        put(new Building, 20, 5, "turret", "turret_fire", 7, 8, 10);
        put(new Building, 0, 23, "turret", "turret_magic", 7, 8, 3);
        put(new Building, 5, 20, "mine", "mine", 3, 2, 5);
        put(new Enemy, 0, 0, "wasp", "wasp_red", 5, 7, 5);
        put(new Enemy, 23, 23, "slime", "slime_blue", 9, 3, 17);
        game.battle->time = 12.5;
        game.battle->hearts = 3;
        game.battle->crystals = 1450;
        game.battle->monstersKilled = 117;
        world.difficulty = 2;
        saveBattle(*game.battle);
        validText = readFile("save.cfg");

        // The game in progress that a load may replace.
        restore();
    }

    void put(Entity* entity, int x, int y, const std::string& type, const std::string& sprite, int xOffset,
             int yOffset, int health) {
        entity->createEntity(x, y, type, sprite, xOffset, yOffset, health, &world);
        delete world.entities[x][y];
        world.entities[x][y] = entity;
    }

    std::string describe() const {
        std::ostringstream text;
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                text << world.map[x][y];
                if (const Entity* e = world.entities[x][y])
                    text << '[' << e->getX() << ' ' << e->getY() << ' ' << e->getType() << ' ' << e->getSpriteName()
                         << ' ' << e->getHealth() << ' ' << e->getXOffset() << ' ' << e->getYOffset() << ']';
            }
        text << ' ' << static_cast<long long>(game.battle->time) << ' ' << game.battle->hearts << ' ' << game.battle->crystals << ' '
             << game.battle->monstersKilled << ' ' << world.difficulty << ' ' << game.battle->turretParticles.size();
        return text.str();
    }
    std::array<const Entity*, 576> snapshotCells() const {
        std::array<const Entity*, 576> all{};
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) all[x * 24 + y] = world.entities[x][y];
        return all;
    }

    // Loads the text through save.cfg, the effect lists emptied first as Load Game
    // empties them. A refused file leaves the game exactly as
    // it was, the very same entities included; a loaded one is a sound game:
    // tile kinds 0 to 6, each entity of a known kind on its own cell, one aura
    // per turret. Returns whether the file was loaded; a loaded game is put back.
    bool loadChecked(const std::string& text, const std::string& what) {
        writeFile("save.cfg", text);
        game.clearParticlesAndProjectiles();
        const bool loaded =
            loadSavedBattle(*game.battle);
        if (!loaded) {
            EXPECT_EQ(describe(), before) << what;
            EXPECT_TRUE(snapshotCells() == cells) << what;
            return false;
        }
        std::size_t turrets = 0;
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) {
                EXPECT_GE(world.map[x][y], 0) << what;
                EXPECT_LE(world.map[x][y], 6) << what;
                const Entity* e = world.entities[x][y];
                if (!e) continue;
                EXPECT_EQ(e->getX(), x) << what;
                EXPECT_EQ(e->getY(), y) << what;
                const std::string type = e->getType();
                EXPECT_TRUE(type == "wasp" || type == "slime" || type == "turret" || type == "mine" ||
                            type == "base" || type == "tree")
                    << what;
                turrets += type == "turret";
            }
        EXPECT_EQ(game.battle->turretParticles.size(), turrets) << what;
        restore();
        return true;
    }

    // Back to the game in progress after a load went through.
    void restore() {
        world.createNewWorld(11u);
        put(new Building, 6, 6, "turret", "turret_fire", 7, 8, 10);
        game.clearParticlesAndProjectiles();
        game.battle->time = 3;
        game.battle->hearts = 4;
        game.battle->crystals = 321;
        game.battle->monstersKilled = 8;
        world.difficulty = 1;
        before = describe();
        cells = snapshotCells();
    }

    ScopedWorkingDirectory folder;
    Game game{1920, 1080, 2.0f, false};
    World& world = *game.battle->world;
    std::string validText;
    std::string before;
    std::array<const Entity*, 576> cells{};
};

// A file cut anywhere is refused, except where the cut leaves a whole file: after
// the last number (with or without its line end) or inside the last number,
// which then reads as a shorter number.
TEST_F(SaveFileInputTest, AFileCutAtEveryByteIsRefusedOrWhole) {
    ASSERT_EQ(validText.substr(validText.size() - 13), "difficulty:2\n");
    const std::size_t lastDigits = validText.size() - 2;
    for (std::size_t cut = 0; cut < validText.size(); ++cut) {
        const bool loaded = loadChecked(validText.substr(0, cut), "cut at " + std::to_string(cut));
        EXPECT_EQ(loaded, cut > lastDigits) << "cut at " << cut;
    }
    EXPECT_TRUE(loadChecked(validText, "the whole file"));
}

// Every field of every line replaced by each of a set of bad values: a value that
// is not what the writer writes is refused with the whole file.
TEST_F(SaveFileInputTest, EveryFieldOfEveryLineSpoiled) {
    const std::vector<std::string> lines = linesOf(validText);
    const std::vector<std::string> badNumbers = {"", "x", "1x", "+", "-", " 1", "1 ", "1.5", "0x10",
                                                 "2147483648", "-2147483649", "99999999999999999999", "\t3"};
    int refused = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::vector<std::string> spoiled;
        if (line.rfind("e:", 0) == 0) {
            const std::vector<std::string> fields = fieldsOf(line.substr(2));
            ASSERT_EQ(fields.size(), 7u) << line;
            for (std::size_t f = 0; f < fields.size(); ++f) {
                std::vector<std::string> values;
                if (f == 2) values = {"", "dragon", "Wasp", "turret ", "base\t", "wasp\r"};
                else if (f == 3) values = {"has space", "turret_laser"};
                else values = badNumbers;
                if (f < 2) values.insert(values.end(), {"-1", "24", "100", "-2147483648"});
                for (const std::string& value : values) {
                    std::vector<std::string> changed = fields;
                    changed[f] = value;
                    spoiled.push_back("e:" + joinedFields(changed));
                }
            }
            spoiled.push_back("e:" + joinedFields(fields) + " 1");                          // eight fields
            spoiled.push_back("e:" + joinedFields({fields.begin(), fields.end() - 1}));  // six fields
        } else if (line.rfind("map:", 0) == 0) {
            const std::string digits = line.substr(4);
            for (std::size_t at = 0; at < digits.size(); at += 23) {
                spoiled.push_back("map:" + digits.substr(0, at) + "7" + digits.substr(at + 1));
                spoiled.push_back("map:" + digits.substr(0, at) + digits.substr(at + 1));
            }
            spoiled.push_back("map:" + digits + "0");
            spoiled.push_back("map: " + digits);
            spoiled.push_back("map:" + digits.substr(0, 575) + "/");
        } else if (line.find(':') != std::string::npos) {
            const std::string key = line.substr(0, line.find(':') + 1);
            for (const std::string& value : badNumbers) spoiled.push_back(key + value);
        }
        for (const std::string& bad : spoiled) {
            std::vector<std::string> changed = lines;
            changed[i] = bad;
            const bool loaded = loadChecked(joined(changed), bad.substr(0, 60));
            // Fields of the sprite that are not a turret's may hold any word.
            const bool harmless = bad.rfind("e:", 0) == 0 && line.find(" turret ") == std::string::npos &&
                                  fieldsOf(bad.substr(2)).size() == 7 && bad.find("has space") == std::string::npos &&
                                  bad.find("turret_laser") != std::string::npos;
            EXPECT_EQ(loaded, harmless) << bad.substr(0, 60);
            refused += !loaded;
        }
    }
    EXPECT_GT(refused, 500);
}

// Every line twice, in the same order: the same game as the file once.
TEST_F(SaveFileInputTest, EveryLineTwiceLoadsTheSameGame) {
    ASSERT_TRUE(loadChecked(validText, "once"));
    writeFile("save.cfg", validText);
    ASSERT_TRUE(loadSavedBattle(*game.battle));
    const std::string once = describe();
    restore();
    std::string doubled;
    for (const std::string& line : linesOf(validText)) doubled += line + "\n" + line + "\n";
    writeFile("save.cfg", doubled);
    game.clearParticlesAndProjectiles();
    ASSERT_TRUE(loadSavedBattle(*game.battle));
    EXPECT_EQ(describe(), once);
}

// Garbage up to the size limit: random bytes, one endless line, endless lines of
// keys. Each is refused or loads a sound game, in one pass. The same floods past
// the limit are refused whole, a valid file before them or not.
TEST_F(SaveFileInputTest, GarbageUpToTheLimitAndBeyondIt) {
    for (const std::size_t size : {saveFileByteLimit - validText.size(), std::size_t{10} << 20}) {
        SCOPED_TRACE(testing::Message() << size << " bytes of garbage");
        const bool withinLimit = validText.size() + size <= saveFileByteLimit;
        std::mt19937 random(42);
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        EXPECT_FALSE(loadChecked(bytes, "random bytes"));
        EXPECT_FALSE(loadChecked(std::string(size, 'e'), "one endless line"));
        EXPECT_FALSE(loadChecked("map:" + std::string(size, '1'), "an endless map line"));

        std::string entities;
        const std::string entity = "e:0 0 wasp wasp_red 5 5 7\n";
        while (entities.size() + entity.size() <= size) entities += entity;
        EXPECT_EQ(loadChecked(validText + entities, "a valid file and a flood of one entity line"), withinLimit);
        EXPECT_FALSE(loadChecked(validText + entities.substr(entity.size()) + "e:0 0 wasp\n",
                                 "the flood ends in a bad line"));

        // The valid file followed by random bytes that start no key: the noise is skipped.
        std::string noise(size, '\0');
        for (std::size_t i = 0; i < noise.size(); ++i) {
            const char c = static_cast<char>(random());
            noise[i] = (i % 100 == 0) ? '\n' : (i % 100 == 1 ? '#' : (c == '\n' ? ' ' : c));
        }
        EXPECT_EQ(loadChecked(validText + noise, "a valid file and lines of noise"), withinLimit);
    }
}

// A save.cfg longer than the limit, a valid game at its start, is refused unread
// and left as it is, even a gigabyte of it (a sparse file); at the limit it loads.
TEST_F(SaveFileInputTest, AFileLongerThanTheLimitIsRefusedAndKept) {
    const std::string atLimit = validText + std::string(saveFileByteLimit - validText.size(), '\n');
    EXPECT_TRUE(loadChecked(atLimit, "at the limit"));
    EXPECT_FALSE(loadChecked(atLimit + "\n", "a byte past it"));
    writeFile("save.cfg", validText);
    std::filesystem::resize_file("save.cfg", std::size_t{1} << 30);
    EXPECT_FALSE(loadSavedBattle(*game.battle));
    EXPECT_EQ(describe(), before);
    EXPECT_EQ(std::filesystem::file_size("save.cfg"), std::size_t{1} << 30);
    std::ifstream kept("save.cfg", std::ios::binary);
    std::string start(validText.size(), '\0');
    kept.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, validText);
}
