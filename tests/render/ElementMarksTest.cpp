/*
 * Checks the marks by reading the draw lists, lists of named pictures with positions, so no window
 * or pixel is needed. The tests place monsters on an open island, build the list from the world
 * and the game's settings, and compare names, order and positions. A monster's body comes first,
 * then the mark of an effect on it, then its own element's mark. The tests rely on that order when
 * they pick commands by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameDrawing.h"
#include "core/GameIsland.h"
#include "render/PlayField.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"

// The marks of the chosen element on the play field: over an affected
// monster's head, and by every monster's feet as the option says.
class ElementMarksTest : public OpenIsland {
protected:
    ElementMarksTest() : OpenIsland(std::make_unique<Game>(Game::WithoutWindow{})) {}

    // The sprite name carries the colour, as in "slime_red"; the expected body names and own marks
    // depend on it.
    Enemy* addColoured(int x, int y, const std::string& type, const std::string& colour, int health) {
        Enemy* monster = addMonster(x, y, type, health);
        monster->spriteName = type + "_" + colour;
        return monster;
    }
};

TEST_F(ElementMarksTest, AnAffectedMonsterIsDrawnWithItsElementsMarkOverItsHead) {
    Enemy* frozen = addColoured(7, 5, "slime", "red", 10);
    Enemy* plain = addColoured(9, 5, "wasp", "red", 10);
    frozen->freeze(1);
    DrawList list;
    fillEntityDrawList(world, game.projection, list);
    // This call is given no option for the marks by the feet, so only the frozen slime adds a
    // third command. The assertion stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(list.commands.size(), 3u);  // two monsters and one mark
    const DrawCommand& body = list.commands[0];
    const DrawCommand& mark = list.commands[1];
    EXPECT_EQ(body.name, "slime_red");
    EXPECT_EQ(mark.name, "element_water");
    EXPECT_LT(mark.y, body.y);  // above the head
    EXPECT_GT(mark.x, body.x);  // within the body's width
    EXPECT_LT(mark.x, body.x + 16 * game.projection.scale);
    EXPECT_EQ(list.commands[2].name, plain->spriteName);
}

TEST_F(ElementMarksTest, TheOptionDecidesWhetherEveryMonsterCarriesItsOwnElementsMarkByItsFeet) {
    struct Monster {
        const char* type;
        const char* colour;
        const char* mark;
    };
    // Slimes by colour, wasps by their row, the expedition's kinds by theirs.
    const Monster monsters[] = {
        {"slime", "red", "mark_fire"},  {"slime", "green", "mark_ground"}, {"slime", "blue", "mark_water"},
        {"wasp", "blue", "mark_air"},
    };
    for (int i = 0; i < 4; ++i) addColoured(3 + 2 * i, 5, monsters[i].type, monsters[i].colour, 10);
    // A blue slime's own element is water too, so once frozen it can carry both "element_water"
    // and "mark_water", told apart by name and place.
    Enemy* frozen = addColoured(11, 5, "slime", "blue", 10);
    frozen->freeze(1);
    struct Case {
        int element;
        ElementMarks marks;
        bool shown;
    };
    // Auto shows the marks only once an element is chosen; Always and Never ignore the choice.
    const Case cases[] = {
        {noElement, ElementMarks::Auto, false},  {fireElement, ElementMarks::Auto, true},
        {noElement, ElementMarks::Always, true}, {airElement, ElementMarks::Always, true},
        {noElement, ElementMarks::Never, false}, {waterElement, ElementMarks::Never, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + " " + elementMarksNames[static_cast<int>(c.marks)]);
        world.element = c.element;
        game.play.elementMarks = c.marks;
        EXPECT_EQ(elementMarksShown(c.marks, c.element), c.shown);
        const std::vector<DrawCommand> commands = entityDrawList(game).commands;
        std::vector<std::string> names;
        for (const DrawCommand& command : commands) names.push_back(command.name);
        // Whole lists are compared, so a missing, extra or misplaced mark fails. When shown, the
        // list has 4 * 2 + 3 = 11 names, otherwise 4 + 2 = 6.
        std::vector<std::string> expected;
        for (const Monster& m : monsters) {
            expected.push_back(std::string(m.type) + "_" + m.colour);
            if (c.shown) expected.push_back(m.mark);
        }
        expected.push_back("slime_blue");
        expected.push_back("element_water");  // the effect's mark over the head stays
        if (c.shown) expected.push_back("mark_water");
        EXPECT_EQ(names, expected);
        // Without own marks the last command is the effect's, and the indices from the end below
        // would not fit.
        if (!c.shown) continue;
        // Below the effect's mark and the top of the picture, right of the tile's middle.
        const DrawCommand& body = commands[commands.size() - 3];
        const DrawCommand& effect = commands[commands.size() - 2];
        const DrawCommand& own = commands.back();
        const float s = game.projection.scale;
        const sf::Vector2i corner = game.projection.tileCornerPixels(11, 5);
        // Positions are in pixels and y grows downwards: at scale 2 the own mark must lie more
        // than 14 pixels lower.
        EXPECT_GT(own.y, effect.y + 7 * s) << "clear of the effect's mark";
        EXPECT_GT(own.y, body.y);
        EXPECT_GT(own.x, corner.x + IsoProjection::tileTexels * s);
    }
}

TEST_F(ElementMarksTest, TheExpeditionsOwnKindsCarryTheMarkOfTheirRow) {
    game.play.elementMarks = ElementMarks::Always;
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        SCOPED_TRACE(kind.type);
        // Each kind stands alone on the same tile, so the list holds just its body and its mark.
        world.clearEntities();
        Enemy* monster = addMonster(7, 7, kind.type, 10);
        monster->spriteName = kind.type;
        const std::vector<DrawCommand> commands = entityDrawList(game).commands;
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[1].name, elementKinds[kind.element].badge);
    }
}
