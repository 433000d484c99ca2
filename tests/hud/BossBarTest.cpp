#include <gtest/gtest.h>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/DisplayModes.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/DrawListChecks.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "world/World.h"

#include "support/WindowShot.h"

namespace {

// What the HUD's top row covers in a window, each with the room it may take:
// the crystals (a gem and up to six digits, up to the speed button), the
// element's mark and name under them, the speed button, the wave panel with
// its button, five hearts, and the start countdown's widest line.
struct TopRow {
    const char* what;
    sf::FloatRect area;
};

std::vector<TopRow> topRow(int width, float s, float countdownWidth) {
    const float heartsWidth = 2 * 11 * s + 26 * s * 4;
    return {
        {"crystals", {8 * s, 8 * s, (SpeedButtonLayout::left - 8) * s, 2 * 11 * s}},
        {"element", {8 * s, 32 * s, (SpeedButtonLayout::left - 8) * s, 2 * 8 * s}},
        {"speed button", SpeedButtonLayout{s}.area()},
        {"wave panel", WavePanelLayout{s}.box(true)},
        {"hearts", {width - 8 * s - heartsWidth, heartsTop * s, heartsWidth, heartsHeight * s}},
        // A line of 16 s pixels stands at most 2 x 16 s tall from its top.
        {"countdown", {(width - countdownWidth) / 2, 9 * s, countdownWidth, 2 * 16 * s}},
    };
}

bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

}  // namespace

// At every window size the options offer, from 800 x 600 to 1920 x 1080, and
// every pixel scale, the bar lies on the window, under the top row and clear of
// every part of it.
TEST(BossBarLayoutTest, TheBarStandsUnderTheTopRowClearOfEveryPartOfIt) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile("assets/fonts/pixelmix.ttf"));
    const std::vector<sf::Vector2u> sizes = windowSizes(sf::VideoMode(1920, 1080));
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(sizes.front(), sf::Vector2u(800, 600));
    EXPECT_EQ(sizes.back(), sf::Vector2u(1920, 1080));
    for (const sf::Vector2u size : sizes)
        for (const float s : pixelScales) {
            const int width = static_cast<int>(size.x);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(size.y) + " at " + std::to_string(s));
            const sf::Text countdown(countdownText(0), font, static_cast<unsigned>(s * 8 * 2));
            const BossBarLayout layout{width, s};
            const sf::FloatRect box = layout.box();
            EXPECT_GE(box.left, 0);
            EXPECT_LE(box.left + box.width, width);
            EXPECT_LE(box.top + box.height, size.y);
            for (const TopRow& part : topRow(width, s, countdown.getLocalBounds().width)) {
                EXPECT_FALSE(overlaps(box, part.area)) << part.what;
                EXPECT_GE(box.top, part.area.top + part.area.height) << part.what << ": the bar is under it";
            }
            // The bar and its line lie inside the box.
            const sf::FloatRect bar = layout.bar();
            EXPECT_GE(bar.left, box.left);
            EXPECT_LE(bar.left + bar.width, box.left + box.width);
            EXPECT_GE(bar.top, box.top + (BossBarLayout::padding + BossBarLayout::textSize) * s);
            EXPECT_LE(bar.top + bar.height, box.top + box.height);
        }
}

class BossBarTest : public ::testing::Test {
protected:
    BossBarTest() {
        game.pointerOverride = sf::Vector2i(5, 1000);
        game.battle->setUpExpeditionIsland(9, 42);
        game.gameState = InGame;
        game.battle->time = 100;
        game.layOutHud();
    }

    Enemy* put(int x, int y, const char* type, int health) {
        World& world = *game.battle->world;
        delete world.entities[x][y];
        const MonsterKind& kind = monsterKind(type);
        Enemy* monster = new Enemy();
        monster->createEntity(x, y, kind.type, monsterSpriteName(kind, "red"), kind.xOffset, kind.yOffset, health, &world);
        world.entities[x][y] = monster;
        return monster;
    }

    std::vector<DrawCommand> barTexts() {
        std::vector<DrawCommand> found;
        for (const DrawCommand& text : texts(gameHudDrawList(*game.hud)))
            if (text.name.rfind(monsterKind("tortoise").name, 0) == 0) found.push_back(text);
        return found;
    }

    Game game{1920, 1080, 2.0f, false};
};

TEST_F(BossBarTest, TheTortoisesHealthShowsWhileItIsOnTheIsland) {
    EXPECT_TRUE(barTexts().empty()) << "no tyrant yet";
    put(0, 5, "gull", 5);
    EXPECT_TRUE(barTexts().empty()) << "a gull has no bar";
    Enemy* tortoise = put(0, 7, "tortoise", 60);
    tortoise->health = 45;
    const std::vector<DrawCommand> lines = barTexts();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, std::string(monsterKind("tortoise").name) + "  45/60");
    const BossBarLayout layout{1920, 2.0f};
    EXPECT_FLOAT_EQ(lines[0].x, layout.box().left + BossBarLayout::padding * 2);
    // The fill: three quarters of the bar, from its left, in the monsters' bar colour.
    const sf::FloatRect bar = layout.bar();
    bool filled = false;
    for (const DrawCommand& pixel : named(gameHudDrawList(*game.hud), "pixel"))
        if (pixel.x == bar.left && pixel.y == bar.top && pixel.scaleY == bar.height && pixel.scaleX < bar.width) {
            EXPECT_FLOAT_EQ(pixel.scaleX, bar.width * 0.75f);
            filled = true;
        }
    EXPECT_TRUE(filled);
    // Gone with it; never in Classic.
    game.battle->mode = Mode::Classic;
    EXPECT_TRUE(barTexts().empty());
    game.battle->mode = Mode::Expedition;
    game.battle->world->destroyEntity(0, 7);
    EXPECT_TRUE(barTexts().empty());
}

// docs/foes.png: the five foes of the expedition in a battle on its last island,
// the gull over a pond, the tortoise's bar under the top row; docs/foes_split.png:
// a jelly just broken into its two slimes.
TEST_F(BossBarTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    const auto save = [&](const std::string& file) {
        game.drawBackdrop();
        game.drawReach();
        game.drawEntities();
        game.drawHealthBars();
        game.drawParticles();
        game.hud->drawGameHud(20);
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + file));
    };
    World& world = *game.battle->world;
    const auto clearTile = [&](sf::Vector2i t) {
        if (world.map[t.x][t.y] == Water || world.map[t.x][t.y] == TreeGround) world.map[t.x][t.y] = Plain;
        delete world.entities[t.x][t.y];
        world.entities[t.x][t.y] = nullptr;
    };
    for (const sf::Vector2i t : {sf::Vector2i(8, 13), sf::Vector2i(13, 8), sf::Vector2i(8, 9), sf::Vector2i(14, 13)}) {
        clearTile(t);
        world.placeNewBuilding(t.x, t.y, "turret", t.x == 8 ? "turret_fire" : "turret_magic", 7, 8, 10);
    }
    // The gull stands on the first water tile well inside the island.
    sf::Vector2i pond{-1, -1};
    for (int x = 3; x < 21 && pond.x < 0; ++x)
        for (int y = 3; y < 21 && pond.x < 0; ++y)
            if (world.map[x][y] == Water && world.getEntity(x, y) == nullptr) pond = {x, y};
    ASSERT_GE(pond.x, 0);
    put(pond.x, pond.y, "gull", 5);
    const struct {
        sf::Vector2i tile;
        const char* type;
        int health;
    } foes[] = {{{9, 16}, "crab", 8}, {{16, 10}, "gecko", 3}, {{5, 9}, "jelly", 10}, {{15, 15}, "tortoise", 60}};
    for (const auto& foe : foes) {
        clearTile(foe.tile);
        put(foe.tile.x, foe.tile.y, foe.type, foe.health);
    }
    static_cast<Enemy*>(world.getEntity(15, 15))->health = 41;
    static_cast<Enemy*>(world.getEntity(9, 16))->health = 6;
    game.battle->expedition.wave = static_cast<int>(expeditionIslands()[9].waves.size()) - 1;
    game.battle->expedition.toCome = 0;
    game.battle->expedition.waveTimer = 14;
    game.step(0);
    save("foes.png");

    // The jelly dies: its two slimes stand beside it, set out for the altar.
    world.destroyEntity(5, 9);
    game.step(0);
    save("foes_split.png");
}
