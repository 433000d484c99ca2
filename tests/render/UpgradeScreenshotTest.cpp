#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BattleScenes.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "sim/Kinds.h"
#include "sim/Targeting.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "world/TileKind.h"
#include "support/WindowShot.h"

// Frames of an expedition's battle drawn by the game itself: the upgrade bar
// of a turret with the pointer on "Upgrade" and the panel telling what the next
// level brings, and the four kinds of turret at levels I, II and III. With
// SHOREWATCH_SCREENSHOTS set to a folder, they are saved there as
// upgrade_bar.png and turret_levels.png (docs/ holds them).

namespace {

class UpgradeScreenshotTest : public testing::Test {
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

    void pointAt(sf::Vector2i pixel) {
        game.pointerOverride = pixel;
        game.step(0);
    }

    sf::Vector2i tileMiddle(sf::Vector2i tile) const {
        const sf::Vector2i corner = game.projection.tileCornerPixels(tile.x, tile.y);
        return {corner.x + static_cast<int>(game.projection.tileSize),
                corner.y + static_cast<int>(game.projection.tileSize / 2)};
    }

    // The expedition's second island's rules on the early game's island.
    void enterExpedition() {
        battleScenes::earlyGame(game);
        game.battle->mode = Mode::Expedition;
        game.battle->expedition = ExpeditionBattle{};
        game.battle->expedition.island = 1;
        game.battle->expedition.waveTimer = 30;
        game.hud->updateHudElements(InGame);
    }

    Game game{1920, 1080, 2.0f, false};
};

}  // namespace

TEST_F(UpgradeScreenshotTest, TheUpgradeBarWithThePointerOnUpgrade) {
    enterExpedition();
    const sf::Vector2i ice{14, 13};
    ASSERT_NE(game.battle->world->getEntity(ice.x, ice.y), nullptr);
    game.battle->crystals = 1000;
    pointAt(tileMiddle(ice));
    game.handleEvent([] {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = sf::Mouse::Right;
        return event;
    }());
    ASSERT_TRUE(game.hud->upgradeBarShown());
    game.apply(Command::upgradeTile(ice));
    ASSERT_EQ(game.battle->world->getEntity(ice.x, ice.y)->level, 2);
    const BuildBarLayout bar = game.hud->sellBar();
    pointAt({4, 4});
    const sf::Image resting = frame();
    const sf::FloatRect button = bar.buttonArea(BuildBarLayout::upgradeSlot);
    pointAt({static_cast<int>(button.left + button.width / 2), static_cast<int>(button.top + button.height / 2)});
    ASSERT_EQ(game.selectedItem, hudId::upgradeButton);
    const sf::Image hovered = frame();
    save(hovered, "upgrade_bar.png");
    // The frame around the hovered button, and the panel at the bottom left.
    EXPECT_GT(differingPixels(resting, hovered,
                        {static_cast<int>(button.left), static_cast<int>(button.top), static_cast<int>(button.width),
                         static_cast<int>(button.height)}),
              100);
    EXPECT_GT(differingPixels(resting, hovered, {16, 1080 - 112, 400, 90}), 2000) << "the panel of the next level";
}

TEST_F(UpgradeScreenshotTest, EachKindOfTurretAtItsThreeLevels) {
    enterExpedition();
    World& world = *game.battle->world;
    world.clearEntities();
    game.clearParticlesAndProjectiles();
    for (auto& column : world.map)
        for (int& cell : column) cell = Plain;
    // A row on the screen for each kind, its levels I to III from left to right.
    const auto tileOf = [](std::size_t kind, int level) {
        return sf::Vector2i(9 + level + 2 * static_cast<int>(kind), 13 - level + 2 * static_cast<int>(kind));
    };
    for (std::size_t k = 0; k < turretKindCount; ++k)
        for (int level = 1; level <= topTurretLevel; ++level) {
            const int x = tileOf(k, level).x;
            const int y = tileOf(k, level).y;
            ASSERT_TRUE(world.placeNewBuilding(x, y, turretType, turretKinds[k].spriteName, turretXOffset,
                                               turretYOffset, turretHealth));
            world.getEntity(x, y)->level = level;
            game.battle->addTurretParticle(turretAura(IsoProjection::battle(), x, y, turretKinds[k].spriteName), x, y);
        }
    game.battle->time = 1;  // the countdown's quiet start, no monster yet
    pointAt({4, 4});
    const sf::Image levels = frame();
    // The part of the island the turrets stand on.
    const sf::Vector2i topLeft = game.projection.tileCornerPixels(tileOf(0, 1).x, tileOf(0, 1).y);
    const sf::Vector2i bottomRight =
        game.projection.tileCornerPixels(tileOf(turretKindCount - 1, 3).x, tileOf(turretKindCount - 1, 3).y);
    const sf::IntRect crop{topLeft.x - 48, topLeft.y - 48, bottomRight.x - topLeft.x + 160,
                           bottomRight.y - topLeft.y + 112};
    sf::Image shown;
    shown.create(static_cast<unsigned>(crop.width), static_cast<unsigned>(crop.height));
    shown.copy(levels, 0, 0, crop);
    save(shown, "turret_levels.png");
    // Each level is drawn with its own picture: the three turrets of a kind differ.
    for (std::size_t k = 0; k < turretKindCount; ++k) {
        sf::IntRect areas[3];
        for (int level = 1; level <= topTurretLevel; ++level) {
            const sf::Vector2i corner = game.projection.tileCornerPixels(tileOf(k, level).x, tileOf(k, level).y);
            areas[level - 1] = {corner.x + 14, corner.y - 20, 36, 36};
        }
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                int count = 0;
                for (int dy = 0; dy < 36; ++dy)
                    for (int dx = 0; dx < 36; ++dx)
                        count += levels.getPixel(static_cast<unsigned>(areas[a].left + dx),
                                                 static_cast<unsigned>(areas[a].top + dy)) !=
                                 levels.getPixel(static_cast<unsigned>(areas[b].left + dx),
                                                 static_cast<unsigned>(areas[b].top + dy));
                EXPECT_GT(count, 20) << turretKinds[k].spriteName << " levels " << a + 1 << " and " << b + 1;
            }
    }
}

// The upgrade bar's third button names the turret's rule over its icon; with
// the pointer on it the panel tells what the rule does and which comes next,
// and a click sets that one. Saved as targeting_bar.png at 1920 x 1080 and
// targeting_bar_1280x800.png (docs/ holds them).
TEST(TargetingScreenshotTest, TheUpgradeBarWithThePointerOnTheTargetingButton) {
    struct Shot {
        int width, height;
        const char* file;
    };
    for (const Shot& shot : {Shot{1920, 1080, "targeting_bar.png"}, Shot{1280, 800, "targeting_bar_1280x800.png"}}) {
        SCOPED_TRACE(shot.file);
        Game game(shot.width, shot.height, automaticScale, false);
        battleScenes::earlyGame(game);
        game.battle->mode = Mode::Expedition;
        game.battle->expedition = ExpeditionBattle{};
        game.battle->expedition.island = 1;
        game.battle->expedition.waveTimer = 30;
        const sf::Vector2i ice{14, 13};
        ASSERT_NE(game.battle->world->getEntity(ice.x, ice.y), nullptr);
        game.apply({Command::Kind::OpenBar, ice});
        ASSERT_EQ(game.apply(Command::setTargeting(ice, static_cast<int>(TargetingRule::First))), CommandResult::Done);
        game.hud->updateHudElements(InGame);
        ASSERT_TRUE(game.hud->upgradeBarShown());
        const BuildBarLayout bar = game.hud->sellBar();
        const auto picture = [&](sf::Vector2i pointer) {
            game.pointerOverride = pointer;
            game.step(0);
            game.draw();
            return windowPicture(*game.window);
        };
        const sf::Image resting = picture({4, 4});
        const sf::FloatRect button = bar.targetingButtonArea();
        const sf::Vector2i middle{static_cast<int>(button.left + button.width / 2), static_cast<int>(button.top + button.height / 2)};
        const sf::Image hovered = picture(middle);
        ASSERT_EQ(game.selectedItem, hudId::targetingButton);
        if (const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS")) {
            EXPECT_TRUE(hovered.saveToFile(std::string(folder) + "/" + shot.file));
        }
        const sf::IntRect slot{static_cast<int>(button.left), static_cast<int>(button.top), static_cast<int>(button.width),
                               static_cast<int>(button.height)};
        EXPECT_GT(differingPixels(resting, hovered, slot), 100) << "the frame around the hovered button";
        const float s = bar.scale;
        EXPECT_GT(differingPixels(resting, hovered, {static_cast<int>(8 * s), static_cast<int>(shot.height - 56 * s),
                                                     static_cast<int>(200 * s), static_cast<int>(45 * s)}),
                  static_cast<int>(300 * s * s))
            << "the panel of the rule";
        // A click on it gives the turret the next rule, and the button shows it.
        sf::Event click{};
        click.type = sf::Event::MouseButtonPressed;
        click.mouseButton.button = sf::Mouse::Left;
        game.handleEvent(click);
        EXPECT_EQ(game.battle->world->getEntity(ice.x, ice.y)->targeting, TargetingRule::Strongest);
        const sf::Image next = picture(middle);
        EXPECT_GT(differingPixels(hovered, next, slot), 20) << "the rule's icon and name";
    }
}
