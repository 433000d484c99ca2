#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BattleScenes.h"
#include "core/Game.h"
#include "core/GameDrawing.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/FieldFeedback.h"
#include "hud/Feedback.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"
#include "support/WindowShot.h"

// Frames of a battle drawn by the game itself, showing what it tells the
// player beside the pictures: a turret's reach under the pointer, the sell bar
// of a turret, health bars over wounded monsters and a kill's reward rising.
// With SHOREWATCH_SCREENSHOTS set to a folder, the frames are saved there as
// reach.png, sell_bar.png and feedback.png (docs/ holds them).

namespace {

class FeedbackScreenshotTest : public testing::Test {
protected:
    sf::Image frame() {
        game.draw();
        return windowPicture(*game.window);
    }

    void save(const sf::Image& image, const std::string& file) {
        if (const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            EXPECT_TRUE(image.saveToFile(std::string(folder) + "/" + file));
        }
    }

    static bool holdsColour(const sf::Image& image, sf::IntRect area, sf::Color colour, int tolerance) {
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x) {
                const sf::Color c = image.getPixel(x, y);
                if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                    std::abs(c.b - colour.b) <= tolerance)
                    return true;
            }
        return false;
    }

    // Rests the pointer at a window pixel; a frame of no time lets the game see it.
    void pointAt(sf::Vector2i pixel) {
        game.pointerOverride = pixel;
        game.step(0);
    }

    sf::Vector2i tileMiddle(sf::Vector2i tile) const {
        const sf::Vector2i corner = game.projection.tileCornerPixels(tile.x, tile.y);
        return {corner.x + static_cast<int>(game.projection.tileSize), corner.y + static_cast<int>(game.projection.tileSize / 2)};
    }

    Game game{1920, 1080, 2.0f, false};
};

}  // namespace

TEST_F(FeedbackScreenshotTest, ReachSellBarHealthBarsAndARisingReward) {
    battleScenes::earlyGame(game);
    const sf::Vector2i basic{8, 9};
    const sf::Vector2i ice{14, 13};
    ASSERT_NE(game.battle->world->getEntity(basic.x, basic.y), nullptr);
    ASSERT_NE(game.battle->world->getEntity(ice.x, ice.y), nullptr);

    // Fight on until a kill's reward has just risen and some monster is wounded.
    const Entity* wounded = nullptr;
    for (int frame = 0; frame < 120 * 240; ++frame) {
        game.battle->hearts = 5;
        game.step(battleScenes::frameTime);
        if (game.feedback.rewards.empty() || game.feedback.rewards.back().age > 0.02) continue;
        wounded = nullptr;
        for (int x = 0; x < World::size && wounded == nullptr; ++x)
            for (int y = 0; y < World::size && wounded == nullptr; ++y) {
                const Entity* entity = game.battle->world->getEntity(x, y);
                if (battleScenes::isMonster(entity) && entity->health < entity->fullHealth) wounded = entity;
            }
        if (wounded != nullptr) break;
    }
    ASSERT_NE(wounded, nullptr) << "no kill beside a wounded monster in two minutes";
    pointAt({4, 4});
    const sf::Image fight = frame();
    save(fight, "feedback.png");
    // The health bar's fill over the wounded monster, the reward in the crystal colour over its tile.
    const sf::Vector2i monster = game.projection.tileCornerPixels(wounded->x, wounded->y);
    const float share = static_cast<float>(wounded->health) / static_cast<float>(wounded->fullHealth);
    EXPECT_TRUE(holdsColour(fight, {monster.x - 40, monster.y - 80, 144, 100}, healthBarColour(share), 0));
    const sf::Vector2i fell = game.projection.tileCornerPixels(game.feedback.rewards.back().tile.x,
                                                               game.feedback.rewards.back().tile.y);
    EXPECT_TRUE(holdsColour(fight, {fell.x, fell.y - 70, 64, 70}, crystalColour, 40));

    // The pointer on the basic turret outlines its reach.
    pointAt(tileMiddle(basic));
    ASSERT_TRUE(reachViewOf(game).shown);
    const sf::Image reach = frame();
    save(reach, "reach.png");
    const sf::Vector2i farCorner = game.projection.tileCornerPixels(basic.x + 3, basic.y - 3);
    EXPECT_GT(differingPixels(fight, reach, {farCorner.x, farCorner.y, 64, 32}), 50) << "the reach's far corner tile";

    // A right click on the ice turret opens its sell bar; the pointer rests on "Sell".
    pointAt(tileMiddle(ice));
    game.handleEvent([] {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = sf::Mouse::Right;
        return event;
    }());
    const BuildBarLayout bar = game.hud->sellBar();
    ASSERT_TRUE(bar.shown);
    const sf::FloatRect button = bar.buttonArea(1);
    pointAt({static_cast<int>(button.left + button.width / 2), static_cast<int>(button.top + button.height / 2)});
    ASSERT_EQ(game.selectedItem, hudId::sellButton);
    const sf::Image selling = frame();
    save(selling, "sell_bar.png");
    const sf::FloatRect area = bar.sellBarArea();
    EXPECT_GT(differingPixels(reach, selling,
                        {static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.width),
                         static_cast<int>(area.height)}),
              static_cast<int>(area.width * area.height / 2));
}

// A mine knocked down: where it stood, its heap and red sign stand over the
// ground, and they are gone a few seconds later. With SHOREWATCH_SCREENSHOTS
// set, the frame is saved as building_lost.png.
TEST_F(FeedbackScreenshotTest, AKnockedDownMineLeavesItsMarkOnTheGround) {
    battleScenes::earlyGame(game);
    game.battle->monstersKilled = 0;
    game.battle->time = 1;  // in the quiet start: no monster comes
    const sf::Vector2i tile{11, 15};
    World& world = *game.battle->world;
    world.map[tile.x][tile.y] = CrystalDeposit;
    world.destroyEntity(tile.x, tile.y);
    ASSERT_TRUE(world.placeNewBuilding(tile.x, tile.y, mineKind.type, mineKind.spriteName, mineKind.xOffset,
                                       mineKind.yOffset, 1));
    pointAt({5, 5});
    const sf::Image standing = frame();
    world.getEntity(tile.x, tile.y)->decreaseHealth(1);
    game.feedback.notice(world.events);
    ASSERT_EQ(world.getEntity(tile.x, tile.y), nullptr);
    game.clearParticlesAndProjectiles();
    game.feedback.notice(world.events);
    const sf::Image lost = frame();
    save(lost, "building_lost.png");
    const sf::Vector2i corner = game.projection.tileCornerPixels(tile.x, tile.y);
    const float s = game.projection.scale;
    // The red sign over the heap.
    EXPECT_TRUE(holdsColour(lost, {corner.x + static_cast<int>(8 * s), corner.y - static_cast<int>(10 * s),
                                   static_cast<int>(16 * s), static_cast<int>(10 * s)},
                            sf::Color(0xe2, 0x46, 0x3e), 0));
    game.feedback.age(Feedback::lostBuildingSeconds);
    const sf::Image later = frame();
    EXPECT_FALSE(holdsColour(later, {corner.x + static_cast<int>(8 * s), corner.y - static_cast<int>(10 * s),
                                     static_cast<int>(16 * s), static_cast<int>(10 * s)},
                             sf::Color(0xe2, 0x46, 0x3e), 0));
    EXPECT_GT(differingPixels(standing, lost, {corner.x, corner.y - static_cast<int>(10 * s), static_cast<int>(32 * s),
                                               static_cast<int>(36 * s)}),
              0);
}
