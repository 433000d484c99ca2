#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/BuildOptions.h"
#include "hud/GameHud.h"
#include "hud/HudLayout.h"
#include "sim/Battle.h"
#include "support/WiderRules.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

namespace {

// The game's screen showing a battle of wider rules: a storm turret on the
// build bar's fifth button and the mine on its sixth.
class WiderBarTest : public GameFixture {
protected:
    WiderBarTest() : battle(wider.rules) {
        battle.setUpExpeditionIsland(WiderRules::eleventhIsland, 7);
        game.battle = &battle;
        enterGame();
        for (int y = 8; y < World::size && !World::isOnIsland(tile.x, tile.y); ++y)
            for (int x = 8; x < World::size; ++x)
                if (battle.world->map[x][y] != Water && battle.world->getEntity(x, y) == nullptr) {
                    tile = {x, y};
                    break;
                }
        game.apply({Command::Kind::OpenBar, tile});
    }
    ~WiderBarTest() override { game.battle = &game.playersBattle; }

    const DrawCommand* sprite(const DrawList& list, const std::string& name) const {
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Sprite && command.name == name) return &command;
        return nullptr;
    }

    WiderRules wider;
    Battle battle;
    sf::Vector2i tile{-1, -1};
};

}  // namespace

TEST_F(WiderBarTest, TheBarHasAButtonForEveryKindOfTheBattlesRules) {
    const BuildBarLayout bar = game.hud->buildBar();
    ASSERT_TRUE(bar.shown);
    EXPECT_EQ(bar.slotCount, 6);
    for (int id = 1; id <= 6; ++id) EXPECT_TRUE(hasElement(id)) << id;
    EXPECT_FALSE(hasElement(7));
    // Its click area is as wide as its six wells.
    EXPECT_FLOAT_EQ(game.hud->buildBar().barArea().width,
                    (BuildBarLayout::pictureWidthFor(6) - 8) * bar.scale);

    // Drawn in pieces side by side: the game's own bar's left part, one more well, the frame.
    const DrawList list = gameHudDrawList(*game.hud);
    EXPECT_EQ(sprite(list, "build_hud"), nullptr);
    const DrawCommand* open = sprite(list, "build_hud_open");
    const DrawCommand* more = sprite(list, "build_hud_more");
    const DrawCommand* end = sprite(list, "build_hud_end");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(more, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_FLOAT_EQ(more->x - open->x, BuildBarLayout::morePieceLeft(6) * bar.scale);
    EXPECT_FLOAT_EQ(end->x - open->x, BuildBarLayout::morePieceLeft(7) * bar.scale);
    // Each piece is a picture the game loads.
    for (const char* piece : {"build_hud_open", "build_hud_more", "build_hud_end"})
        EXPECT_NE(game.assetManager.getSprite(piece).getTexture(), nullptr) << piece;
    // The storm turret's icon sits in the fifth well, the mine's in the sixth.
    const DrawCommand* storm = sprite(list, WiderRules::storm);
    const DrawCommand* mine = sprite(list, "mine");
    ASSERT_NE(storm, nullptr);
    ASSERT_NE(mine, nullptr);
    EXPECT_FLOAT_EQ(storm->x, bar.corner.x + wider.rules.turrets.back().slot.iconX * bar.scale);
    EXPECT_FLOAT_EQ(mine->x, bar.corner.x + wider.rules.mine.slot.iconX * bar.scale);
    EXPECT_GT(mine->x, bar.corner.x + BuildBarLayout::morePieceLeft(6) * bar.scale);
}

TEST_F(WiderBarTest, TheFifthButtonBuysTheStormTurret) {
    game.selectedItem = 5;
    game.hud->executeMenuAction();
    const Entity* built = battle.world->getEntity(tile.x, tile.y);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->spriteName, WiderRules::storm);
    EXPECT_EQ(battle.crystals, 1000 - 150);
    EXPECT_FALSE(game.hud->buildBar().shown);
}

// The box beside the wider bar tells of the storm turret from its row in the
// battle's rules (its price, its numbers with the stun it adds), and of the
// mine on the sixth button; it stands clear of the wider bar.
TEST_F(WiderBarTest, TheBoxBesideTheWiderBarTellsOfTheBattlesOwnKinds) {
    const BuildBarLayout bar = game.hud->buildBar();
    ASSERT_TRUE(bar.shown);
    const sf::FloatRect picture(static_cast<float>(bar.corner.x), static_cast<float>(bar.corner.y),
                                BuildBarLayout::pictureWidthFor(bar.slotCount) * bar.scale,
                                BuildBarLayout::pictureHeight * bar.scale);
    const std::vector<BuildOption> options = buildOptionsOf(wider.rules);
    ASSERT_EQ(options.size(), 6u);
    for (const int id : {5, 6}) {
        SCOPED_TRACE(id);
        game.selectedItem = id;
        const std::vector<std::string> lines = buildInfoLines(game, options[static_cast<std::size_t>(id - 1)]);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines.back(), "Price: " + std::to_string(options[static_cast<std::size_t>(id - 1)].price) + " crystals");
        if (id == 5) {
            EXPECT_EQ(lines.back(), "Price: 150 crystals");
            EXPECT_NE(lines[2].find("stuns 0.5 s"), std::string::npos) << lines[2];
        } else {
            EXPECT_EQ(lines[0], "MINE");
        }
        const DrawList list = gameHudDrawList(*game.hud);
        const auto drawn = std::find_if(list.commands.begin(), list.commands.end(),
                                        [&](const DrawCommand& command) { return command.name == lines.back(); });
        ASSERT_NE(drawn, list.commands.end());
        EXPECT_FALSE(picture.contains(drawn->x, drawn->y)) << "the box stands beside the bar";
        EXPECT_TRUE(drawn->x >= picture.left + picture.width || drawn->x < picture.left) << drawn->x;
    }
}

TEST(BuildBarPiecesTest, TheGameOwnBarIsOnePictureAsWideAsItsWells) {
    EXPECT_EQ(BuildBarLayout::pictureWidthFor(BuildBarLayout::slots), BuildBarLayout::pictureWidth);
    // The pieces of a wider bar meet where the game's own last well ends.
    EXPECT_EQ(BuildBarLayout::morePieceLeft(BuildBarLayout::slots + 1) + BuildBarLayout::slotPitch,
              BuildBarLayout::morePieceLeft(BuildBarLayout::slots + 2));
    EXPECT_EQ(BuildBarLayout::morePieceLeft(BuildBarLayout::slots + 2) + BuildBarLayout::frameAfterLastWell,
              BuildBarLayout::pictureWidthFor(BuildBarLayout::slots + 1));
}
