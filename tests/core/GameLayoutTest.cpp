#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "sim/TurretAura.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

DisplaySettings windowOf(int width, int height, float scale) {
    DisplaySettings display;
    display.width = width;
    display.height = height;
    display.fullscreen = false;
    display.scale = scale;
    return display;
}

std::vector<int> idsOf(const Hud& hud) {
    std::vector<int> ids;
    for (const Hud::hudElement& element : hud.hudElements) ids.push_back(element.id);
    return ids;
}

// A free, dry tile picked with the right button, the way the frame loop does it.
void openBuildBar(Game& game, sf::Vector2i tile) {
    game.battle->world->clearEntities();
    game.battle->world->map[tile.x][tile.y] = Plain;
    game.gameState = InGame;
    game.battle->paused = false;
    game.battle->selectedTile = tile;
    game.battle->buildMenuOpen = true;
    game.hud->updateHudElements(InGame);
}

// A smaller window and what it is laid out as.
struct SmallWindow {
    int width, height;
    float scale;  // what the automatic scale chooses
    IsoProjection projection;
    int lineTop0, linePitch, textSize;
    sf::Vector2i tile;          // a tile with its build bar open
    sf::FloatRect firstButton;  // that bar's first button
    float buttonPitch;
    sf::FloatRect bar;
};

const SmallWindow smallWindows[] = {
    {1366, 768, 1.5f, {24, 1.5f, 683, 96}, 384, 27, 18, {10, 5}, {680, 312, 36, 36}, 45, {671, 312, 228, 60}},
    {1024, 768, 1.0f, {16, 1.0f, 512, 192}, 384, 12, 8, {10, 5}, {510, 336, 24, 24}, 30, {504, 336, 152, 40}},
};

}  // namespace

TEST(GameLayoutTest, TheGameIsLaidOutForTheWindowAtTheScaleThatFits) {
    for (const SmallWindow& w : smallWindows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        Game game(windowOf(w.width, w.height, automaticScale));
        EXPECT_EQ(game.windowWidth, w.width);
        EXPECT_EQ(game.windowHeight, w.height);
        EXPECT_EQ(game.projection, w.projection);
        EXPECT_EQ(game.hud->grid.windowCentreX, w.width / 2);
        EXPECT_EQ(game.hud->grid.textSize, w.textSize);

        // The main menu's five lines on the grid around the window's centre.
        ASSERT_GE(game.hud->hudElements.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const sf::FloatRect line = game.hud->hudElements[i].rect;
            EXPECT_EQ(game.hud->hudElements[i].id, i + 1);
            EXPECT_FLOAT_EQ(line.top, static_cast<float>(w.lineTop0 + (i - 2) * w.linePitch));
            EXPECT_NEAR(line.left + line.width / 2, w.width / 2.0f, 0.5f);
        }
    }
}

TEST(GameLayoutTest, ThePointerFindsItsTileAtEachSmallerScale) {
    for (const SmallWindow& w : smallWindows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        Game game(windowOf(w.width, w.height, w.scale));
        const int half = static_cast<int>(game.projection.tileSize);
        for (const sf::Vector2i tile : {sf::Vector2i{0, 0}, sf::Vector2i{23, 0}, sf::Vector2i{0, 23},
                                        sf::Vector2i{23, 23}, sf::Vector2i{10, 5}}) {
            const sf::Vector2i corner = game.projection.tileCornerPixels(tile.x, tile.y);
            game.pointerOverride = sf::Vector2i(corner.x + half, corner.y + half / 2);
            game.mouseTohoveredTile();
            EXPECT_EQ(game.hoveredTile, tile);
            // Every corner of the island, where the monsters land, is on the window.
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x + 2 * half, w.width);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.y + half, w.height);
        }
        game.pointerOverride = sf::Vector2i(5, 5);
        game.mouseTohoveredTile();
        EXPECT_FALSE(game.checkIfValidTileHovered());
    }
}

TEST(GameLayoutTest, TheHudsRectanglesAtEachSmallerScale) {
    for (const SmallWindow& w : smallWindows) {
        SCOPED_TRACE(testing::Message() << w.width << "x" << w.height);
        Game game(windowOf(w.width, w.height, w.scale));
        openBuildBar(game, w.tile);
        const auto& elements = game.hud->hudElements;
        ASSERT_EQ(idsOf(*game.hud), (std::vector<int>{1, 2, 3, 4, 5, -3, -4}));  // the bar, then the speed button
        for (int i = 0; i < 5; ++i) {
            sf::FloatRect button = w.firstButton;
            button.left += w.buttonPitch * i;
            EXPECT_EQ(elements[i].rect, button) << "button " << i + 1;
        }
        EXPECT_EQ(elements[5].rect, w.bar);
        // The pointer on a button's centre picks it.
        EXPECT_EQ(game.hud->checkMouse({w.firstButton.left + w.buttonPitch + w.firstButton.width / 2,
                                        w.firstButton.top + w.firstButton.height / 2}),
                  2);

        // The pause lines sit one and two lines below the centre.
        game.battle->paused = true;
        game.hud->updateHudElements(InGame);
        ASSERT_EQ(idsOf(*game.hud), (std::vector<int>{-1, -2, -16, -7}));
        EXPECT_FLOAT_EQ(elements[0].rect.top, static_cast<float>(w.lineTop0 + w.linePitch));
        EXPECT_FLOAT_EQ(elements[1].rect.top, static_cast<float>(w.lineTop0 + 2 * w.linePitch));

        // The hearts and the crystals are drawn wholly on the window.
        game.battle->paused = false;
        for (const DrawCommand& command : gameHudDrawList(*game.hud).commands) {
            if (command.kind != DrawCommand::Sprite || (command.name != "heart" && command.name != "gem")) continue;
            EXPECT_GE(command.x, 0) << command.name;
            EXPECT_LE(command.x + 11 * command.scaleX, w.width) << command.name;
            EXPECT_GE(command.y, 0) << command.name;
        }
    }
}

TEST(GameLayoutTest, TheLeftCornersBuildBarIsKeptOnTheLaptopsWindow) {
    Game game(windowOf(1366, 768, automaticScale));
    openBuildBar(game, {0, 23});
    // The bar would start 7 pixels left of the window; it starts at its edge.
    EXPECT_EQ(game.hud->buildBar().corner, sf::Vector2i(0, 402));
    EXPECT_EQ(game.hud->hudElements[0].rect, sf::FloatRect(15, 408, 36, 36));
}

// The battle keeps its own pixels: a new layout keeps every shot, effect and
// aura where it was, and only their drawing follows the new window.
TEST(GameLayoutTest, LayingOutAgainKeepsTheGameWithItsShotsAndEffectsAndDrawsThemByTheNewLayout) {
    Game game(1920, 1080, 2.0f, false);
    openBuildBar(game, {10, 5});
    game.battle->hearts = 3;
    game.battle->crystals = 321;
    ASSERT_TRUE(game.battle->world->placeNewBuilding(6, 7, "turret", "turret_fire", 0, 0, 100));
    game.battle->addTurretParticle(turretAura(IsoProjection::battle(), 6, 7, "turret_fire"), 6, 7);
    const sf::Vector2i auraBefore = game.battle->turretParticles[0].particle.getPosition();
    game.battle->addParticle(Particle(100, 100, "particles/hit", 3, 2));
    game.battle->addProjectile(Projectile(0, 0, 10, 10, "projectile", game.battle->world->getEntity(6, 7)));

    game.layOut(1366, 768, 1.5f);

    EXPECT_EQ(game.projection, IsoProjection::centredIn(1366, 768, 1.5f));
    EXPECT_EQ(game.hud->grid.windowCentreY, 384);
    ASSERT_EQ(game.battle->turretParticles.size(), 1u);
    EXPECT_EQ(game.battle->turretParticles[0].particle.getPosition(), auraBefore);
    ASSERT_EQ(game.battle->particles.size(), 1u);
    EXPECT_EQ(game.battle->particles[0].getPosition(), sf::Vector2i(100, 100));
    ASSERT_EQ(game.battle->projectiles.size(), 1u);
    EXPECT_EQ(game.battle->projectiles[0].getPosition(), sf::Vector2f(0, 0));
    // The aura is drawn where the new layout puts a turret's aura, to the pixel's rounding.
    const DrawList drawn = particleDrawList(game);
    ASSERT_FALSE(drawn.commands.empty());
    const sf::Vector2i onWindow = game.projection.auraPoint(6, 7);
    EXPECT_NEAR(drawn.commands[0].x, onWindow.x, 1.0);
    EXPECT_NEAR(drawn.commands[0].y, onWindow.y, 1.0);
    EXPECT_NE(game.battle->world->getEntity(6, 7), nullptr);
    EXPECT_EQ(game.battle->hearts, 3);
    EXPECT_EQ(game.battle->crystals, 321);
    // The open build bar's buttons follow the new layout.
    EXPECT_EQ(game.hud->hudElements[0].rect, sf::FloatRect(680, 312, 36, 36));
}

TEST(GameLayoutTest, PicturesAreSampledNearestSoPixelsStayCrispAtOneAndAHalf) {
    Game game(windowOf(1366, 768, automaticScale));
    ASSERT_EQ(game.projection.scale, 1.5f);
    EXPECT_FALSE(game.assetManager.atlas.texture->isSmooth());
    for (const auto& [name, texture] : game.assetManager.textures) EXPECT_FALSE(texture.isSmooth()) << name;
}

// The price, the panel's lines and the box's keep their sizes at 2; on a
// laptop's scale they stand at the readable size (15, capitals 10 pixels tall),
// and at 1 never under 8.
TEST(GameLayoutTest, SmallTextsKeepALegibleSizeOnSmallerScales) {
    struct Case {
        float scale;
        int width, height;
        int priceSize, panelSize, boxSize;
    };
    for (const Case& c :
         {Case{2, 1920, 1080, 10, 12, 16}, Case{1.5f, 1366, 768, 15, 15, 15}, Case{1, 1024, 768, 8, 8, 8}}) {
        SCOPED_TRACE(c.scale);
        Game game(windowOf(c.width, c.height, c.scale));
        openBuildBar(game, {10, 5});
        ASSERT_TRUE(game.battle->world->placeNewBuilding(6, 7, "tree", "tree", 0, 0, 1));
        const sf::Vector2i corner = game.projection.tileCornerPixels(6, 7);
        const int half = static_cast<int>(game.projection.tileSize);
        game.pointerOverride = sf::Vector2i(corner.x + half, corner.y + half / 2);
        game.mouseTohoveredTile();
        game.selectedItem = 1;  // the pointer's frame over the first button shows its price
        std::vector<int> sizes;
        for (const DrawCommand& command : gameHudDrawList(*game.hud).commands)
            if (command.kind == DrawCommand::Text) sizes.push_back(command.size);
        // The crystal count, the tree's two lines, the price, the four lines of the box beside the bar.
        ASSERT_EQ(sizes.size(), 8u);
        EXPECT_EQ(sizes[1], c.panelSize);
        EXPECT_EQ(sizes[2], c.panelSize);
        EXPECT_EQ(sizes[3], c.priceSize);
        for (std::size_t k = 4; k < sizes.size(); ++k) EXPECT_EQ(sizes[k], c.boxSize) << k;
    }
}
