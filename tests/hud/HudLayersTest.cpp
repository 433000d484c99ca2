// What lies over what on the battle's screen: the pause and the options over
// the bars, the veil of the options over the whole window, the bar the player
// opened over the rest of the HUD, and no hover panel while a recording plays.
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Watching.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"
#include "render/DrawListChecks.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "support/RecordedBattle.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// A battle on island 7 past its quiet start, the pointer off every button.
void enterBattle(Game& game) {
    game.pointerOverride = sf::Vector2i(5, 5);
    game.battle->world->createNewWorld(7);
    game.gameState = InGame;
    game.battle->time = 30;
    game.layOutHud();
}

// The bar of a tile opened as a right click opens it.
void openBarOn(Game& game, sf::Vector2i tile) {
    game.battle->selectedTile = tile;
    game.battle->buildMenuOpen = true;
    game.layOutHud();
}

void closeBar(Game& game) {
    game.battle->buildMenuOpen = false;
    game.layOutHud();
}

sf::Image frameOf(Game& game) {
    game.draw();
    return windowPicture(*game.window);
}

sf::IntRect wholeWindow(const Game& game) { return {0, 0, game.windowWidth, game.windowHeight}; }

sf::FloatRect boundsOf(const Game& game, const DrawCommand& text) {
    Game& drawing = const_cast<Game&>(game);
    return drawing
        .drawText(static_cast<int>(text.x), static_cast<int>(text.y), text.name, text.size, text.color, text.centred,
                  text.font, false)
        .getGlobalBounds();
}

// The build bar's picture is nearly opaque (alpha 235 and up): what lies under
// it changes its colours by at most this much.
constexpr int barShowThrough = 255 - 235 + 2;

bool inside(const std::vector<sf::FloatRect>& areas, int x, int y) {
    const sf::Vector2f centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return std::any_of(areas.begin(), areas.end(), [&](const sf::FloatRect& area) { return area.contains(centre); });
}

}  // namespace

// Right click a tile, then Escape: the pause shows as it would without the bar,
// and so do the options opened from it; on the tile of the bar at the window's
// middle, right under the pause's lines, and on a built turret's sell bar.
TEST(HudLayersTest, NoBarIsDrawnOverThePauseOrTheOptions) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    enterBattle(game);
    game.battle->world->clearEntities();
    ASSERT_TRUE(game.battle->world->placeNewBuilding(14, 14, "turret", "turret_fire", 0, 0, 100));
    const sf::Vector2i tiles[] = {{12, 12}, {14, 14}};
    for (const bool options : {false, true})
        for (const sf::Vector2i tile : tiles) {
            SCOPED_TRACE(testing::Message() << (options ? "options" : "pause") << " over the bar of " << tile.x << ", "
                                            << tile.y);
            game.battle->paused = false;
            game.hud->options.overGame = false;
            openBarOn(game, tile);
            ASSERT_TRUE(game.hud->buildBar().shown || game.hud->sellBar().shown);
            const sf::Image withBar = frameOf(game);
            game.apply({Command::Kind::TogglePause});
            if (options) openOptions(game);
            const sf::Image pausedWithBar = frameOf(game);
            closeBar(game);
            const sf::Image pausedWithout = frameOf(game);
            EXPECT_EQ(differingPixels(pausedWithBar, pausedWithout, wholeWindow(game)), 0);
            // The bar shows again once the battle goes on.
            if (options) leaveOptions(game);
            game.apply({Command::Kind::TogglePause});
            openBarOn(game, tile);
            EXPECT_EQ(differingPixels(frameOf(game), withBar, wholeWindow(game)), 0);
        }
}

// The options over a paused battle veil the whole window four times over:
// wherever no line of the options is written, no pixel is brighter than white
// under those four veils, in every corner, on the island's top and on the HUD.
TEST(HudLayersTest, TheOptionsOverABattleVeilTheWholeWindow) {
    ScopedWorkingDirectory folder;
    const sf::Image veil = [] {
        Game game(800, 600, automaticScale, false);
        return game.assetManager.getSprite("overlay").getTexture()->copyToImage();
    }();
    const sf::Color tint = veil.getPixel(0, 0);
    ASSERT_GT(tint.a, 0);
    // White under the veil, drawn four times.
    const auto underVeils = [&](int layers) {
        double value = 255;
        const double alpha = tint.a / 255.0;
        for (int k = 0; k < layers; ++k) value = value * (1 - alpha) + std::max({tint.r, tint.g, tint.b}) * alpha;
        return value;
    };
    const double brightest = underVeils(4) + 2;
    ASSERT_LT(brightest, underVeils(1) - 20) << "one veil alone lets white through brighter";
    for (const sf::Vector2i size : {sf::Vector2i(1920, 1080), sf::Vector2i(1366, 768), sf::Vector2i(1280, 800)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        Game game(size.x, size.y, automaticScale, false);
        enterBattle(game);
        game.battle->hearts = 5;
        game.apply({Command::Kind::TogglePause});
        openOptions(game);
        const sf::Image shown = frameOf(game);
        std::vector<sf::FloatRect> written;
        for (const DrawCommand& text : texts(optionsDrawList(*game.hud))) {
            sf::FloatRect area = boundsOf(game, text);
            area.left -= 2;
            area.top -= 2;
            area.width += 4;
            area.height += 4;
            written.push_back(area);
        }
        // The pointer, drawn over everything.
        written.push_back({0, 0, 5 + 24 * 2, 5 + 24 * 2});
        int bright = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                if (inside(written, x, y)) continue;
                const sf::Color pixel = shown.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                bright += std::max({pixel.r, pixel.g, pixel.b}) > brightest;
            }
        EXPECT_EQ(bright, 0);
    }
}

// The tortoise's health bar stands under the top row, where the build bars of
// the island's top tiles reach on the smaller windows: the bar the player
// opened is drawn over it, and over every other part of the HUD.
TEST(HudLayersTest, ABarThePlayerOpenedLiesOverTheTyrantsHealthBar) {
    ScopedWorkingDirectory folder;
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1600, 900}, Size{1280, 720}, Size{1366, 768}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Game game(size.width, size.height, automaticScale, false);
        game.pointerOverride = sf::Vector2i(5, 5);
        game.battle->setUpExpeditionIsland(9, 42);
        game.gameState = InGame;
        game.battle->time = 100;
        game.battle->world->clearEntities();
        const BossBarLayout boss{size.width, game.projection.scale};
        int covered = 0;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                if (game.battle->world->map[x][y] == Water) continue;
                openBarOn(game, {x, y});
                const BuildBarLayout bar = game.hud->buildBar();
                if (!bar.shown || !bar.barArea().intersects(boss.box())) continue;
                ++covered;
                SCOPED_TRACE(testing::Message() << "the bar of tile " << x << ", " << y);
                const sf::IntRect area(bar.barArea());
                const auto barPicture = [&] {
                    game.window->clear();
                    game.hud->drawGameHud(20);
                    return windowPicture(*game.window);
                };
                const sf::Image alone = barPicture();
                const MonsterKind& kind = monsterKind("tortoise");
                Enemy* tortoise = new Enemy();
                const int tx = x == 0 ? 23 : 0;
                tortoise->createEntity(tx, 23, kind.type, monsterSpriteName(kind, "red"), kind.xOffset, kind.yOffset,
                                       60, game.battle->world);
                game.battle->world->entities[tx][23] = tortoise;
                ASSERT_FALSE(named(gameHudDrawList(*game.hud), "pixel").empty()) << "the tyrant's bar shows";
                // The bar's commands come after all of the HUD's others, the tyrant's bar among them.
                const DrawList withBar = gameHudDrawList(*game.hud);
                closeBar(game);
                const DrawList without = gameHudDrawList(*game.hud);
                openBarOn(game, {x, y});
                ASSERT_LT(without.commands.size(), withBar.commands.size());
                EXPECT_TRUE(std::equal(without.commands.begin(), without.commands.end(), withBar.commands.begin(),
                                       [](const DrawCommand& a, const DrawCommand& b) {
                                           return a.name == b.name && a.x == b.x && a.y == b.y;
                                       }));
                // Where the bar has a pixel of its own, the tyrant's box shows
                // through it no more than the bar's own translucency lets it.
                const sf::Image withTyrant = barPicture();
                int hidden = 0;
                for (int py = area.top; py < area.top + area.height; ++py)
                    for (int px = area.left; px < area.left + area.width; ++px) {
                        const sf::Color own = alone.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
                        if (own == sf::Color::Black) continue;
                        const sf::Color seen = withTyrant.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
                        const int difference = std::max({std::abs(seen.r - own.r), std::abs(seen.g - own.g),
                                                         std::abs(seen.b - own.b)});
                        hidden += difference > barShowThrough;
                    }
                EXPECT_EQ(hidden, 0);
                game.battle->world->destroyEntity(tx, 23);
            }
        EXPECT_GT(covered, 0) << "some bar reaches the tyrant's";
    }
}

// Watching a recording, the pointer on the speed button or on a turret opens
// no panel: the keys panel would stand under the "REPLAY" corner, and the
// player's keys are the watching's own there.
TEST(HudLayersTest, WhileARecordingPlaysTheBattlesHoverPanelsStayShut) {
    ScopedWorkingDirectory folder;
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.watch(recordedBattle(400, 11, 1), MainMenu);
    for (int i = 0; i < 400 && !(game.watchingBegun() && game.screenTransition == 0); ++i) {
        if (game.watchingBegun())
            game.watchFrame(1.0 / 60);
        else
            game.step(1.0 / 60);
        if (game.screenTransition != 0) game.drawScreenTransition();
    }
    ASSERT_TRUE(game.watchingBegun());
    for (int i = 0; i < 30; ++i) game.watchFrame(1.0 / 60);
    sf::Vector2i turret{-1, -1};
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = game.battle->world->getEntity(x, y); entity != nullptr && entity->type == turretType)
                turret = {x, y};
    ASSERT_NE(turret, sf::Vector2i(-1, -1)) << "the recording bought a turret";
    sf::Vector2i onTurret{-1, -1};
    for (int y = 0; y < game.windowHeight && onTurret.x < 0; ++y)
        for (int x = 0; x < game.windowWidth && onTurret.x < 0; ++x)
            if (game.projection.toTile({x, y}) == turret) onTurret = {x + 2, y + 2};
    const sf::FloatRect speed = SpeedButtonLayout{game.projection.scale}.area();
    const sf::Vector2i onSpeedButton(static_cast<int>(speed.left + speed.width / 2),
                                     static_cast<int>(speed.top + speed.height / 2));
    for (const sf::Vector2i pointer : {onSpeedButton, onTurret}) {
        SCOPED_TRACE(testing::Message() << "the pointer at " << pointer.x << ", " << pointer.y);
        game.pointerOverride = pointer;
        game.watchFrame(1.0 / 60);
        EXPECT_TRUE(named(gameHudDrawList(*game.hud), "info_hud").empty());
    }
    // The same pointer over the player's own battle opens them.
    game.endWatching();
    game.gameState = InGame;
    game.battle->world->clearEntities();
    ASSERT_TRUE(game.battle->world->placeNewBuilding(turret.x, turret.y, "turret", "turret_fire", 0, 0, 100));
    game.layOutHud();
    for (const sf::Vector2i pointer : {onSpeedButton, onTurret}) {
        SCOPED_TRACE(testing::Message() << "playing, the pointer at " << pointer.x << ", " << pointer.y);
        game.pointerOverride = pointer;
        game.step(1.0 / 60);
        EXPECT_EQ(named(gameHudDrawList(*game.hud), "info_hud").size(), 1u);
    }
}

// Writes the pause over an open bar (docs/pause_over_bar.png, and at 1280 x 800)
// and the main menu at 3840 x 2160, its backdrop filling the window at pixel
// scale 4 (docs/backdrop_3840x2160.png), for a person to look at:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=HudLayersTest.Screenshots
TEST(HudLayersTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScopedWorkingDirectory working;
    for (const sf::Vector2i size : {sf::Vector2i(1920, 1080), sf::Vector2i(1280, 800)}) {
        Game game(size.x, size.y, automaticScale, false);
        enterBattle(game);
        openBarOn(game, {12, 12});
        game.apply({Command::Kind::TogglePause});
        const std::string name = size.x == 1920 ? "pause_over_bar.png" : "pause_over_bar_1280x800.png";
        game.draw();
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + name));
    }
    Game large(3840, 2160, automaticScale, false);
    large.pointerOverride = sf::Vector2i(5, 5);
    ASSERT_EQ(large.projection.scale, 4.0f);
    large.draw();
    ASSERT_TRUE(savedWindowShot(*large.window, std::string(folder) + "/backdrop_3840x2160.png"));
}
