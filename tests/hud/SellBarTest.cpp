/*
 * Checks the bar that opens over a player's turret or mine to sell it, and the reach shown around
 * turrets. The tests set the hovered tile and the selected HUD item by hand, then send real SFML
 * events through Game::handleEvent. Afterwards they read the outcome from the world, the battle's
 * crystals, the HUD's elements and the draw lists. Because a click carries no useful pointer
 * position here, those two fields must be set before each event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameDrawing.h"
#include "core/GameIsland.h"
#include "core/GameState.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "render/DrawListChecks.h"
#include "sim/Kinds.h"
#include "sim/TurretAura.h"

namespace {

// A battle on an open island with a basic turret on (6, 6) and a mine on (8, 6).
class SellBarTest : public OpenIsland {
protected:
    // The pointer is pinned to a fixed point so that the real mouse cannot change what is hovered.
    // The turret gets its aura particle by hand, so that a test can see it vanish on a sale, and
    // the mine's tile is made a crystal deposit first.
    SellBarTest() {
        game.gameState = InGame;
        game.pointerOverride = sf::Vector2i(5, 5);
        addTurret(6, 6, "turret");
        game.battle->addTurretParticle(turretAura(game.projection, 6, 6, "turret"), 6, 6);
        world.map[8][6] = CrystalDeposit;
        addBuilding(8, 6, "mine", "mine", 5);
        game.hud->updateHudElements(InGame);
    }

    // Only the button is filled in and the position stays zero. What the click hits is decided by
    // hoveredTile and selectedItem.
    void press(sf::Mouse::Button button) {
        sf::Event event{};
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton.button = button;
        game.handleEvent(event);
    }

    void key(sf::Keyboard::Key code) {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = code;
        game.handleEvent(event);
    }

    // Clears selectedItem first, so that the click goes to the tile and not to a HUD element left
    // selected by an earlier step.
    void rightClick(sf::Vector2i tile) {
        game.hoveredTile = tile;
        game.selectedItem = hudId::none;
        press(sf::Mouse::Right);
    }

    // Gives the first element with this id, or null when the HUD has none. The pointer leads into
    // the HUD's own list, so look the element up again after another event.
    const Hud::hudElement* element(int id) const {
        for (const Hud::hudElement& e : game.hud->hudElements)
            if (e.id == id) return &e;
        return nullptr;
    }
};

}  // namespace

TEST_F(SellBarTest, ARightClickOnATurretOrMineOpensTheSellBarWhereTheBuildBarWouldStand) {
    // The second round clicks the mine while the turret's bar is still open, so it also checks
    // that the bar moves to the new tile.
    for (sf::Vector2i tile : {sf::Vector2i(6, 6), sf::Vector2i(8, 6)}) {
        rightClick(tile);
        const BuildBarLayout bar = game.hud->sellBar();
        ASSERT_TRUE(bar.shown);
        EXPECT_FALSE(game.hud->buildBar().shown);
        EXPECT_EQ(bar.corner, buildBarCornerTruncatedAtEachStep(game.projection, tile));
        const Hud::hudElement* button = element(hudId::sellButton);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->rect, bar.buttonArea(1));
        // The button comes before the bar behind it, which a click hits elsewhere.
        ASSERT_NE(element(hudId::sellBarBackground), nullptr);
        EXPECT_EQ(game.hud->hudElements.front().id, hudId::sellButton);
        // None of the build bar's slots may remain as elements, or a click could build on a tile
        // that is taken.
        for (int id = 1; id <= BuildBarLayout::slots; ++id) EXPECT_EQ(element(id), nullptr);
    }
}

TEST_F(SellBarTest, AltarPartsTreesMonstersAndFreeTilesOpenNoSellBar) {
    addAltar();
    addBuilding(3, 3, "tree", "tree", 9999);
    addMonster(4, 9);
    // In order: two tiles of the altar, the tree, the monster and a free tile.
    for (sf::Vector2i tile : {sf::Vector2i(10, 10), sf::Vector2i(11, 10), sf::Vector2i(3, 3), sf::Vector2i(4, 9),
                              sf::Vector2i(2, 2)}) {
        rightClick(tile);
        EXPECT_FALSE(game.hud->sellBar().shown) << tile.x << "," << tile.y;
        EXPECT_EQ(element(hudId::sellButton), nullptr);
    }
}

TEST_F(SellBarTest, ItsButtonSellsAddsTheRefundAndClosesTheBar) {
    rightClick({6, 6});
    game.selectedItem = hudId::sellButton;
    press(sf::Mouse::Left);
    EXPECT_EQ(world.getEntity(6, 6), nullptr);
    // The aura must go along with its turret, or it would stay behind on an empty tile.
    EXPECT_TRUE(game.battle->turretParticles.empty());
    // The game starts with 1000 crystals and the turret gives back 100. The refund is not counted
    // as earned, because crystalsEarned goes into the final score.
    EXPECT_EQ(game.battle->crystals, 1100);
    EXPECT_EQ(game.battle->crystalsEarned, 0);
    EXPECT_FALSE(game.hud->sellBar().shown);
    EXPECT_FALSE(game.hud->buildBar().shown) << "the tile, free now, opens no build bar by itself";
    EXPECT_EQ(element(hudId::sellButton), nullptr);
}

TEST_F(SellBarTest, TheKeyOneSellsLikeAClickButOnlyWhileTheBarIsOpenAndTheGameRuns) {
    key(sf::Keyboard::Num1);
    EXPECT_NE(world.getEntity(6, 6), nullptr) << "no bar open";

    // The bar is opened before the pause, so that the pause alone is what stops the key.
    rightClick({8, 6});
    game.battle->paused = true;
    key(sf::Keyboard::Num1);
    EXPECT_NE(world.getEntity(8, 6), nullptr) << "paused";
    game.battle->paused = false;

    // A damaged building gives back less: at 2 health the mine refunds 40, from 1000 to 1040.
    world.getEntity(8, 6)->health = 2;
    key(sf::Keyboard::Num1);
    EXPECT_EQ(world.getEntity(8, 6), nullptr);
    EXPECT_EQ(game.battle->crystals, 1040);
    EXPECT_FALSE(game.hud->sellBar().shown);
    // The bar closed with the sale, so a second press must not reach the turret that still stands.
    key(sf::Keyboard::Num1);
    EXPECT_NE(world.getEntity(6, 6), nullptr) << "the closed bar sells nothing more";
    EXPECT_EQ(game.battle->crystals, 1040);
}

TEST_F(SellBarTest, ALeftClickElsewhereClosesItAndSellsNothing) {
    rightClick({6, 6});
    // A free tile with no HUD element under the pointer, so the click counts as one outside the
    // bar.
    game.hoveredTile = {2, 2};
    game.selectedItem = hudId::none;
    press(sf::Mouse::Left);
    EXPECT_FALSE(game.hud->sellBar().shown);
    EXPECT_NE(world.getEntity(6, 6), nullptr);
    EXPECT_EQ(game.battle->crystals, 1000);
    // A click on the bar beside its button keeps it open and sells nothing.
    rightClick({6, 6});
    game.selectedItem = hudId::sellBarBackground;
    press(sf::Mouse::Left);
    EXPECT_TRUE(game.hud->sellBar().shown);
    EXPECT_NE(world.getEntity(6, 6), nullptr);
}

TEST_F(SellBarTest, ItShowsSellAndTheRefundAndFramesTheHoveredButton) {
    // The refund follows the health left: 70 at 7 health, against 100 for the turret as the
    // fixture sets it up.
    world.getEntity(6, 6)->health = 7;
    rightClick({6, 6});
    const BuildBarLayout bar = game.hud->sellBar();
    DrawList list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "sell_hud").size(), 1u);
    EXPECT_TRUE(named(list, "build_hud_selected").empty());
    const auto lines = texts(list);
    // Guards the indexing from the end below. The label and the price are the last two texts
    // drawn.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2].name, "Sell");
    EXPECT_EQ(lines.back().name, "70");
    EXPECT_EQ(lines.back().x, static_cast<float>(bar.priceCorner().x));
    EXPECT_EQ(lines.back().y, static_cast<float>(bar.priceCorner().y));

    // The frame follows selectedItem alone, with no event in between, so only a new draw list is
    // needed.
    game.selectedItem = hudId::sellButton;
    list = gameHudDrawList(*game.hud);
    EXPECT_EQ(named(list, "build_hud_selected").size(), 1u);
}

TEST_F(SellBarTest, ReachShowsForTheTurretUnderThePointerAndTheHoveredBuildButton) {
    game.hoveredTile = {6, 6};
    ReachView reach = reachViewOf(game);
    ASSERT_TRUE(reach.shown);
    // The reach is three tiles to each side of the turret on (6, 6): from 6 - 3 = 3 to 6 + 3 = 9.
    EXPECT_EQ(reach.square.left, 3);
    EXPECT_EQ(reach.square.bottom, 9);
    EXPECT_EQ(reach.colour, sf::Color(142, 217, 60, reachAlpha));

    // Not over the mine, a free tile, or a HUD element, nor while paused.
    game.hoveredTile = {8, 6};
    EXPECT_FALSE(reachViewOf(game).shown);
    game.hoveredTile = {2, 2};
    EXPECT_FALSE(reachViewOf(game).shown);
    // Back over the turret, so that the selected HUD element is the only reason for the reach to
    // be hidden. The pause check below clears that element again for the same reason.
    game.hoveredTile = {6, 6};
    game.selectedItem = hudId::sellButton;
    EXPECT_FALSE(reachViewOf(game).shown);
    game.selectedItem = hudId::none;
    game.battle->paused = true;
    EXPECT_FALSE(reachViewOf(game).shown);
    game.battle->paused = false;

    // The build bar of a free tile: each turret button shows that kind's reach
    // around the selected tile; the mine button shows none.
    rightClick({15, 15});
    ASSERT_TRUE(game.hud->buildBar().shown);
    for (const TurretKind& kind : turretKinds) {
        game.selectedItem = kind.slot.id;
        reach = reachViewOf(game);
        ASSERT_TRUE(reach.shown) << kind.spriteName;
        // The same three tiles around the selected tile (15, 15): 15 - 3 = 12. The square is equal
        // for every kind, and only the colour tells them apart.
        EXPECT_EQ(reach.square.left, 12);
        EXPECT_EQ(reach.square.top, 12);
        EXPECT_EQ(reach.colour, sf::Color(kind.colour.r, kind.colour.g, kind.colour.b, reachAlpha));
    }
    game.selectedItem = mineKind.slot.id;
    EXPECT_FALSE(reachViewOf(game).shown);
}
