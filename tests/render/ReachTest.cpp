#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "core/GameIsland.h"
#include "render/FieldFeedback.h"
#include "sim/Reach.h"

namespace {

using Tiles = std::set<std::pair<int, int>>;

class ReachTest : public OpenIsland {
protected:
    ReachTest() : OpenIsland(std::make_unique<Game>(Game::WithoutWindow{})) {}

    // The tiles on which a lone monster draws the fire of a turret on `at`.
    Tiles tilesTheTargetSearchFinds(sf::Vector2i at) {
        Tiles found;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                if (x == at.x && y == at.y) continue;
                world.clearEntities();
                Building* turret = addTurret(at.x, at.y);
                addMonster(x, y);
                if (turret->chooseTarget() != nullptr) found.insert({x, y});
            }
        world.clearEntities();
        return found;
    }

    // The tiles the outline of a turret on `at` marks, read back from where its diamonds are drawn.
    Tiles tilesTheOutlineMarks(sf::Vector2i at) const {
        ReachView reach;
        reach.shown = true;
        reach.square = turretReachSquare(at.x, at.y);
        DrawList list;
        fillReachDrawList(reach, game.projection, list);
        Tiles marked;
        for (const DrawCommand& command : list.commands) {
            EXPECT_EQ(command.name, "reach");
            for (int x = 0; x < World::size; ++x)
                for (int y = 0; y < World::size; ++y) {
                    const sf::Vector2i corner = game.projection.tileCornerPixels(x, y);
                    if (command.x == static_cast<float>(corner.x) && command.y == static_cast<float>(corner.y))
                        marked.insert({x, y});
                }
        }
        EXPECT_EQ(marked.size(), list.commands.size()) << "one diamond per tile";
        return marked;
    }
};

}  // namespace

TEST_F(ReachTest, TheOutlineMarksExactlyTheTilesTheTargetSearchLooksAt) {
    // The middle, next to each edge, each corner: the square is cut to the island.
    const sf::Vector2i turrets[] = {{12, 12}, {0, 0}, {23, 23}, {0, 23}, {23, 0}, {2, 9}, {21, 1}, {5, 22}};
    for (sf::Vector2i at : turrets) {
        Tiles expected = tilesTheTargetSearchFinds(at);
        expected.insert({at.x, at.y});  // the turret's own tile lies inside its outline
        EXPECT_EQ(tilesTheOutlineMarks(at), expected) << "turret on " << at.x << "," << at.y;
    }
}

TEST_F(ReachTest, ASquareOfSevenBySevenInTheMiddleAndCutAtTheEdges) {
    const TileSquare middle = turretReachSquare(12, 12);
    EXPECT_EQ(middle.right - middle.left + 1, 7);
    EXPECT_EQ(middle.bottom - middle.top + 1, 7);
    const TileSquare corner = turretReachSquare(0, 23);
    EXPECT_EQ(corner.left, 0);
    EXPECT_EQ(corner.right, 3);
    EXPECT_EQ(corner.top, 20);
    EXPECT_EQ(corner.bottom, 23);
}
