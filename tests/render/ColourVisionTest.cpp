#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "render/FieldFeedback.h"
#include "hud/Hud.h"
#include "render/ColourVision.h"
#include "sim/Building.h"
#include "sim/Elements.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/World.h"

// Every monster's element mark, the turrets' reach outlines and the health bars
// must stay apart from each other and from the grass behind them, for normal
// vision and under each of the three common colour-vision deficiencies. With
// SHOREWATCH_ACCESSIBILITY set to a folder, the battle is saved there as seen
// under each (accessibility_<name>.png) with the figures (accessibility.txt).

using namespace colourVision;

namespace {

// The least CIEDE2000 difference that tells two things apart at a glance.
constexpr double apart = 20;

TEST(ColourVisionTest, DeltaE2000MatchesSharmaWuAndDalalsPairs) {
    struct Pair {
        Lab one, other;
        double expected;
    };
    // Rows 1, 2, 4, 7, 11, 13, 15, 17 to 20, 25 and 26 of the published table
    // (11 to 15: hues on either side of the wrap, near grey), to four decimals.
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.expected);
        EXPECT_NEAR(deltaE2000(pair.one, pair.other), pair.expected, 0.0001);
        EXPECT_NEAR(deltaE2000(pair.other, pair.one), pair.expected, 0.0001);
    }
}

TEST(ColourVisionTest, TheSimulationsKeepGreysAndMergeRedWithGreenOrBlueWithGreen) {
    const sf::Color red(200, 40, 40), green(40, 160, 40), blue(40, 40, 220);
    for (const Deficiency& deficiency : deficiencies) {
        SCOPED_TRACE(deficiency.name);
        // Each matrix's rows sum to one: greys stay the grey they are.
        for (const sf::Uint8 grey : {0, 60, 128, 255}) {
            const sf::Color seen = simulate(sf::Color(grey, grey, grey), deficiency);
            EXPECT_NEAR(seen.r, grey, 1);
            EXPECT_NEAR(seen.g, grey, 1);
            EXPECT_NEAR(seen.b, grey, 1);
        }
    }
    // Red against green fades for the first two, blue against green for the third.
    const double normalRedGreen = seenDifference(red, green, deficiencies[0]);
    EXPECT_LT(seenDifference(red, green, deficiencies[1]), normalRedGreen / 2);
    EXPECT_LT(seenDifference(red, green, deficiencies[2]), normalRedGreen / 2);
    EXPECT_LT(seenDifference(blue, green, deficiencies[3]), seenDifference(blue, green, deficiencies[0]) / 2);
    EXPECT_NEAR(toLab(sf::Color::White).L, 100, 0.01);
    EXPECT_NEAR(toLab(sf::Color::White).a, 0, 0.01);
    EXPECT_NEAR(toLab(sf::Color::White).b, 0, 0.01);
}

// What the battle's picture shows of one thing: its name and the colour most
// of its pixels have; for a see-through one, the grass most of them lie on.
struct Sample {
    std::string name;
    sf::Color colour;
    bool overGrass = false;
    sf::Color grass{};
};

// The colour most of the given pixels of the frame have.
sf::Color mostCommon(const sf::Image& frame, const std::vector<sf::Vector2i>& pixels) {
    std::map<sf::Uint32, int> counts;
    for (const sf::Vector2i& p : pixels)
        ++counts[frame.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).toInteger()];
    sf::Uint32 best = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            best = colour;
        }
    return sf::Color(best);
}

// The frame's pixels under a picture's texels that pass `wanted`, drawn at
// (x, y) and scale s: the middle of each texel's square.
template <typename Wanted>
std::vector<sf::Vector2i> pixelsUnder(const sf::Image& texture, float x, float y, float s, Wanted wanted) {
    std::vector<sf::Vector2i> pixels;
    for (unsigned ty = 0; ty < texture.getSize().y; ++ty)
        for (unsigned tx = 0; tx < texture.getSize().x; ++tx)
            if (wanted(texture.getPixel(tx, ty)))
                pixels.emplace_back(static_cast<int>(x + (tx + 0.5f) * s), static_cast<int>(y + (ty + 0.5f) * s));
    return pixels;
}

const sf::Color ink(26, 22, 38);

// A free grass tile, with nothing on the three tiles in front of it that could hide what stands there.
bool grassInTheOpen(const Game& game, int x, int y) {
    if (game.battle->world->map[x][y] != Grass && game.battle->world->map[x][y] != Plain) return false;
    for (const sf::Vector2i& d : {sf::Vector2i(0, 0), sf::Vector2i(1, 0), sf::Vector2i(0, 1), sf::Vector2i(1, 1)})
        if (World::isOnIsland(x + d.x, y + d.y) && game.battle->world->getEntity(x + d.x, y + d.y) != nullptr) return false;
    return true;
}

sf::Vector2i freeGrassNear(const Game& game, sf::Vector2i spot) {
    for (int r = 0; r < World::size; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = spot.x + dx, y = spot.y + dy;
                if ((std::abs(dx) != r && std::abs(dy) != r) || !World::isOnIsland(x, y)) continue;
                if (!grassInTheOpen(game, x, y)) continue;
                return {x, y};
            }
    return {-1, -1};
}

// A battle with a monster of each element, each wounded to another share of
// its health, the four turrets, and the marks shown.
class ColourVisionBattle : public ::testing::Test {
protected:
    Game game{1920, 1080, 2.0f, false};
    std::vector<sf::Vector2i> turrets;

    void SetUp() override {
        game.battle->world->createNewWorld(11);
        game.battle->world->element = fireElement;
        game.play.elementMarks = ElementMarks::Always;
        game.gameState = InGame;
        game.battle->time = 10;
        game.hud->updateHudElements(InGame);
        game.pointerOverride = sf::Vector2i(4, 4);
        struct Monster {
            sf::Vector2i near;
            const char* type;
            const char* colour;
            float share;
        };
        const Monster monsters[] = {
            {{6, 12}, "slime", "red", 0.8f},
            {{10, 17}, "slime", "blue", 0.4f},
            {{16, 6}, "slime", "green", 0.2f},
            {{17, 12}, "wasp", "green", 0.6f},
        };
        for (const Monster& m : monsters) {
            const sf::Vector2i tile = freeGrassNear(game, m.near);
            ASSERT_GE(tile.x, 0);
            const MonsterKind& kind = monsterKind(m.type);
            Enemy* monster = new Enemy();
            monster->createEntity(tile.x, tile.y, m.type, std::string(m.type) + "_" + m.colour, kind.xOffset,
                                  kind.yOffset, 100, game.battle->world);
            monster->health = static_cast<int>(100 * m.share);
            game.battle->world->entities[tile.x][tile.y] = monster;
        }
        const sf::Vector2i turretSpots[4] = {{8, 8}, {14, 8}, {8, 15}, {15, 15}};
        for (int i = 0; i < 4; ++i) {
            const sf::Vector2i tile = freeGrassNear(game, turretSpots[i]);
            ASSERT_GE(tile.x, 0);
            Building* turret = new Building();
            turret->createEntity(tile.x, tile.y, turretType, turretKinds[i].spriteName, 7, 8, 100, game.battle->world);
            game.battle->world->entities[tile.x][tile.y] = turret;
            turrets.push_back(tile);
        }
    }

    // The frame with the reach of the turret on this tile shown, or with none.
    sf::Image frameShowingReachOf(sf::Vector2i turret) {
        game.hoveredTile = turret;
        game.selectedItem = 0;
        EXPECT_EQ(reachViewOf(game).shown, World::isOnIsland(turret.x, turret.y));
        game.draw();
        sf::Texture frame;
        EXPECT_TRUE(frame.create(game.windowWidth, game.windowHeight));
        frame.update(*game.window);
        return frame.copyToImage();
    }

    const sf::Image& picture(const std::string& name) {
        auto [at, added] = pictures.try_emplace(name);
        if (added) at->second = game.assetManager.textures.at(name).copyToImage();
        return at->second;
    }

    std::map<std::string, sf::Image> pictures;
};

TEST_F(ColourVisionBattle, MarksOutlinesAndBarsStayApartFromEachOtherAndTheGrassUnderEveryDeficiency) {
    const float s = game.projection.scale;
    std::vector<Sample> marks, outlines, bars, grass;
    sf::Image shown;
    const sf::Image bare = frameShowingReachOf({-1, -1});
    for (std::size_t i = 0; i < turrets.size(); ++i) {
        const sf::Image frame = frameShowingReachOf(turrets[i]);
        if (i == 0) shown = frame;
        // The reach's dark line inside its rim, where it lies over the ground.
        std::vector<sf::Vector2i> line;
        for (const DrawCommand& command : reachDrawList(game).commands) {
            const sf::Vector2i tile = game.projection.toTile({static_cast<int>(command.x + 16 * s),
                                                              static_cast<int>(command.y + 8 * s)});
            if (game.battle->world->getEntity(tile.x, tile.y) != nullptr) continue;
            for (const sf::Vector2i& p : pixelsUnder(picture("reach"), command.x, command.y, s,
                                                     [](sf::Color c) { return c == ink; }))
                line.push_back(p);
        }
        ASSERT_FALSE(line.empty());
        outlines.push_back(
            {std::string("reach of ") + turretKinds[i].spriteName, mostCommon(frame, line), true, mostCommon(bare, line)});
    }

    // Each monster's mark: the pixels of its flat colour, inside its outline.
    int marked[elementCount] = {0, 0, 0, 0};
    for (const DrawCommand& command : entityDrawList(game).commands) {
        if (command.name.rfind("mark_", 0) != 0) continue;
        const std::vector<sf::Vector2i> body = pixelsUnder(picture(command.name), command.x, command.y, s,
                                                           [](sf::Color c) { return c.a == 255 && c != ink; });
        ASSERT_FALSE(body.empty());
        marks.push_back({command.name, mostCommon(shown, body)});
        for (int e = 0; e < elementCount; ++e) marked[e] += command.name == elementKinds[e].badge;
    }
    for (int e = 0; e < elementCount; ++e) EXPECT_EQ(marked[e], 1) << elementKinds[e].name;

    // Each bar's dark frame round its fill, and the fills.
    const std::vector<DrawCommand> barCommands = healthBarDrawList(game).commands;
    ASSERT_EQ(barCommands.size(), 8u);
    for (std::size_t i = 0; i < barCommands.size(); i += 2) {
        const DrawCommand& frameBox = barCommands[i];
        const DrawCommand& fill = barCommands[i + 1];
        const int left = static_cast<int>(frameBox.x), top = static_cast<int>(frameBox.y);
        std::vector<sf::Vector2i> rim;
        for (int x = left; x < left + static_cast<int>(14 * s); ++x) rim.emplace_back(x, top);
        bars.push_back({"health bar's frame", mostCommon(shown, rim)});
        const sf::Color filled = healthBarColour(1.0f), half = healthBarColour(0.4f);
        const sf::Color seen =
            shown.getPixel(static_cast<unsigned>(fill.x + s / 2), static_cast<unsigned>(fill.y + s / 2));
        bars.push_back({seen == filled ? "health bar's fill, over half"
                                       : (seen == half ? "health bar's fill, under half" : "health bar's fill, under a quarter"),
                        seen});
    }

    // The grass: every tone that covers a tenth of the free grass tiles' tops.
    // (A reach's outline, see-through, is measured against the grass it lies on.)
    std::map<sf::Uint32, int> tones;
    int counted = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            if (game.battle->world->getEntity(x, y) != nullptr) continue;
            if (game.battle->world->map[x][y] != Grass && game.battle->world->map[x][y] != Plain) continue;
            const sf::Vector2i corner = game.projection.tileCornerPixels(x, y);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -8; dx <= 8; ++dx) {
                    ++tones[shown.getPixel(static_cast<unsigned>(corner.x + 16 * s + dx),
                                           static_cast<unsigned>(corner.y + 8 * s + dy))
                                .toInteger()];
                    ++counted;
                }
        }
    for (const auto& [tone, count] : tones)
        if (count * 10 >= counted) grass.push_back({"grass", sf::Color(tone)});
    ASSERT_FALSE(grass.empty());

    std::ostringstream figures;
    auto hex = [](sf::Color c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
        return std::string(text);
    };
    auto figure = [](double value) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    for (const Deficiency& deficiency : deficiencies) {
        SCOPED_TRACE(deficiency.name);
        figures << "\n### " << deficiency.shownName
                << "\n\n| what | colour | seen as | ΔE to the grass | least ΔE to another element's mark, or a fill's "
                   "to its frame |\n"
                << "|---|---|---|---|---|\n";
        std::set<std::string> written;
        auto row = [&](const Sample& sample, const std::string& last) {
            double toGrass = 1000;
            for (const Sample& tone : grass)
                toGrass = std::min(toGrass, seenDifference(sample.colour, tone.colour, deficiency));
            if (sample.overGrass) toGrass = seenDifference(sample.colour, sample.grass, deficiency);
            const std::string line = "| " + sample.name + " | " + hex(sample.colour) + " | " +
                                     hex(simulate(sample.colour, deficiency)) + " | " + figure(toGrass) + " | " +
                                     last + " |\n";
            if (written.insert(line).second) figures << line;
            return toGrass;
        };
        for (const Sample& tone : grass)
            figures << "| grass | " << hex(tone.colour) << " | " << hex(simulate(tone.colour, deficiency))
                    << " | | |\n";
        for (const Sample& mark : marks) {
            double toMarks = 1000;
            for (const Sample& other : marks)
                if (other.name != mark.name)
                    toMarks = std::min(toMarks, seenDifference(mark.colour, other.colour, deficiency));
            EXPECT_GE(row(mark, figure(toMarks)), apart) << mark.name;
            EXPECT_GE(toMarks, apart) << mark.name;
        }
        for (const Sample& outline : outlines) EXPECT_GE(row(outline, ""), apart) << outline.name;
        // A bar reads by its frame against the grass, and its fill against its frame.
        for (std::size_t i = 0; i < bars.size(); i += 2) {
            EXPECT_GE(row(bars[i], ""), apart) << bars[i].name;
            const double toFrame = seenDifference(bars[i + 1].colour, bars[i].colour, deficiency);
            row(bars[i + 1], figure(toFrame));
            EXPECT_GE(toFrame, apart) << bars[i + 1].name;
        }
    }

    if (const char* folder = std::getenv("SHOREWATCH_ACCESSIBILITY")) {
        for (const Deficiency& deficiency : deficiencies) {
            sf::Image seen = shown;
            for (unsigned y = 0; y < seen.getSize().y; ++y)
                for (unsigned x = 0; x < seen.getSize().x; ++x) seen.setPixel(x, y, simulate(seen.getPixel(x, y), deficiency));
            EXPECT_TRUE(seen.saveToFile(std::string(folder) + "/accessibility_" + deficiency.name + ".png"));
        }
        std::ofstream(std::string(folder) + "/accessibility.txt") << figures.str();
    }
}

}  // namespace
