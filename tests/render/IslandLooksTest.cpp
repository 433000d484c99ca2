#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "hud/Hud.h"
#include "render/ColourVision.h"
#include "render/Ground.h"
#include "render/Looks.h"
#include "render/SpriteBatch.h"
#include "render/Weather.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/Random.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// Each island look paints the rules' tiles so that they stay apart at a
// glance, for every vision; the expedition's islands are drawn in their own
// looks and Classic in the meadow's; the weather is drawn in one batch and
// never touches the battle.

using namespace colourVision;

namespace {

// As far apart as the element marks must be from the grass they stand on.
constexpr double apart = 20;
const sf::Color ink(26, 22, 38);

sf::Image picture(const std::string& file) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile("assets/textures/" + file + ".png")) << file;
    return image;
}

// The colour most opaque pixels of the rectangle have, leaving out those of `left_out` and the outlines' ink.
sf::Color mostCommon(const sf::Image& image, sf::IntRect area, const std::set<sf::Uint32>& leftOut = {}) {
    std::map<sf::Uint32, int> counts;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const sf::Color c = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (c.a < 200 || c == ink || leftOut.count(c.toInteger()) != 0) continue;
            ++counts[c.toInteger()];
        }
    sf::Uint32 best = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            best = colour;
        }
    return sf::Color(best);
}

std::set<sf::Uint32> coloursIn(const sf::Image& image, sf::IntRect area) {
    std::set<sf::Uint32> colours;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            colours.insert(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).toInteger());
    return colours;
}

std::string folderOf(const LookKind& look) { return look.folder[0] == '\0' ? "" : std::string(look.folder) + "/"; }

// The ground strip's cells: plain at 0, grass at 32, the deposit at 128; each 32 x 26.
const sf::IntRect plainCell(0, 0, 32, 16), grassCell(32, 0, 32, 16), depositCell(128, 0, 32, 16);

// The meadow is Classic's own look and stays as it always was; the expedition's
// looks are held to the distance the element marks keep from the grass.
TEST(IslandLooksTest, EveryLooksTilesOfTheRulesStayApartForEveryVision) {
    for (const LookKind& look : lookKinds()) {
        if (look.look == IslandLook::Meadow) continue;
        SCOPED_TRACE(look.folder[0] == '\0' ? "meadow" : look.folder);
        const sf::Image ground = picture(folderOf(look) + "tile");
        const sf::Image water = picture(folderOf(look) + "water");
        const sf::Image tree = picture(folderOf(look) + "tree");
        const sf::Color plain = mostCommon(ground, plainCell);
        const sf::Color grass = mostCommon(ground, grassCell);
        // A deposit is told by its crystals: the colours the plain ground has not.
        const sf::Color deposit = mostCommon(ground, depositCell, coloursIn(ground, plainCell));
        const sf::Color pond = mostCommon(water, sf::IntRect(0, 0, 32, 16));
        const sf::Color leaves = mostCommon(tree, sf::IntRect(0, 0, 16, 20));
        struct Pair {
            const char* what;
            sf::Color one, other;
        };
        std::vector<Pair> pairs = {
            {"plain ground and water", plain, pond},     {"grass and water", grass, pond},
            {"plain ground and a deposit", plain, deposit}, {"grass and a deposit", grass, deposit},
            {"water and a deposit", pond, deposit},      {"a tree and the ground", leaves, plain},
            {"a tree and water", leaves, pond},
        };
        for (const ElementKind& element : elementKinds) {
            const sf::Image mark = picture(element.badge);
            const sf::Color colour = mostCommon(mark, sf::IntRect(0, 0, static_cast<int>(mark.getSize().x),
                                                                   static_cast<int>(mark.getSize().y)));
            pairs.push_back({element.badge, colour, plain});
            pairs.push_back({element.badge, colour, grass});
        }
        for (const Deficiency& deficiency : deficiencies)
            for (const Pair& pair : pairs)
                EXPECT_GE(seenDifference(pair.one, pair.other, deficiency), apart)
                    << pair.what << " under " << deficiency.name;
    }
}

// Every picture a look names is in the catalogue, loaded from its own file.
TEST(IslandLooksTest, EveryLookedPictureIsLoaded) {
    sf::RenderWindow window(sf::VideoMode(64, 64), "looks", sf::Style::None);
    AssetManager assets;
    for (const LookKind& look : lookKinds()) {
        for (const std::string name : {"tile", "tile_grass", "tile_mine", "water", "water_left", "tree", "main_base",
                                       "bg", "map_island", "map_island_lit", "map_island_2_locked"}) {
            const std::string& looked = lookPicture(look.look, name);
            EXPECT_EQ(looked, folderOf(look) + name);
            EXPECT_GT(assets.getSprite(looked).getTextureRect().width, 0) << looked;
        }
        if (look.mote[0] != '\0') {
            EXPECT_GT(assets.getSprite(look.mote).getTextureRect().width, 0) << look.mote;
        }
    }
    // Pictures no look repaints keep their names.
    EXPECT_EQ(lookPicture(IslandLook::Ashland, "turret_fire"), "turret_fire");
    EXPECT_EQ(lookPicture(IslandLook::Ashland, "tile_hovered"), "tile_hovered");
}

class IslandLooksGameTest : public ::testing::Test {
protected:
    IslandLooksGameTest() { game.pointerOverride = sf::Vector2i(5, 1000); }

    void playOn(int island) {
        game.battle->setUpExpeditionIsland(island, 42);
        game.gameState = InGame;
        game.layOutHud();
    }

    static std::set<std::string> namesIn(const DrawList& list) {
        std::set<std::string> names;
        for (const DrawCommand& command : list.commands) names.insert(command.name);
        return names;
    }

    Game game{1920, 1080, 2.0f, false};
};

TEST_F(IslandLooksGameTest, EachIslandIsDrawnInItsOwnLookAndClassicInTheMeadows) {
    // Two islands to a look, and every look on two.
    std::map<IslandLook, int> islandsOfLook;
    for (const ExpeditionIsland& island : currentExpeditionIslands()) ++islandsOfLook[island.look];
    EXPECT_EQ(islandsOfLook.count(IslandLook::Meadow), 0u);
    for (const LookKind& look : lookKinds())
        if (look.look != IslandLook::Meadow) {
            EXPECT_EQ(islandsOfLook[look.look], 2) << look.folder;
        }

    for (int island = 0; island < expeditionIslandCount; ++island) {
        playOn(island);
        const std::string folder = folderOf(lookKind(currentExpeditionIslands()[island].look));
        SCOPED_TRACE(folder);
        const std::set<std::string> ground = namesIn(groundDrawList(groundViewOf(game)));
        EXPECT_EQ(ground.count(folder + "tile"), 1u);
        EXPECT_EQ(ground.count(folder + "water"), 1u);
        EXPECT_EQ(ground.count("tile"), 0u);
        const std::set<std::string> standing = namesIn(entityDrawList(game));
        EXPECT_EQ(standing.count(folder + "main_base"), 1u);
        EXPECT_EQ(standing.count("main_base"), 0u);
    }
    game.battle->startClassic(7, 0, -1);
    const std::set<std::string> ground = namesIn(groundDrawList(groundViewOf(game)));
    EXPECT_EQ(ground.count("tile"), 1u);
    for (const std::string& name : ground) EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(lookOf(game), IslandLook::Meadow);
}

TEST_F(IslandLooksGameTest, TheWeatherMovesInOneBatchAndLeavesTheBattleAsItIs) {
    playOn(7);  // a stormy island: rain
    const Random before = game.battle->world->random;
    for (int i = 0; i < 30; ++i) game.moveWeather(1.0 / 30);
    EXPECT_TRUE(game.battle->world->random == before);
    const std::vector<Weather::Mote> motes = game.weather.motes();
    ASSERT_GT(motes.size(), 50u);
    for (const Weather::Mote& mote : motes) {
        EXPECT_GE(mote.x, 0);
        EXPECT_LT(mote.x, game.windowWidth);
        EXPECT_GE(mote.y, 0);
        EXPECT_LT(mote.y, game.windowHeight);
    }
    SpriteBatch batch(game.assetManager, *game.window);
    game.weather.batch(batch);
    batch.flush();
    EXPECT_EQ(batch.drawCalls, 1);
    // Paused, the rain hangs where it is; it falls again afterwards.
    game.apply({Command::Kind::Pause});
    game.moveWeather(0.5);
    EXPECT_EQ(game.weather.motes()[0].y, motes[0].y);
    game.apply({Command::Kind::Resume});
    game.moveWeather(0.01);
    EXPECT_NE(game.weather.motes()[0].y, motes[0].y);
}

// A battle on each look and the meadow, written only when
// SHOREWATCH_SCREENSHOTS names a folder: look_<folder>.png.
TEST_F(IslandLooksGameTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    std::set<IslandLook> shown;
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const IslandLook look = currentExpeditionIslands()[island].look;
        if (!shown.insert(look).second) continue;
        playOn(island);
        for (int i = 0; i < 200; ++i) {
            game.moveWeather(1.0 / 60);
            game.step(1.0 / 60);
        }
        game.drawBackdrop();
        game.drawEntities();
        game.drawParticles();
        game.drawWeather();
        game.hud->drawGameHud(20);
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/look_" + lookKind(look).folder + ".png"));
    }
}

}  // namespace
