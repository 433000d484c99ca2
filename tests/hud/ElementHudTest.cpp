#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Game.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "hud/ScoreScreen.h"
#include "sim/Elements.h"
#include "support/RecordingPlatform.h"
#include "world/World.h"

namespace {

const DrawCommand* findCommand(const DrawList& list, const std::string& name) {
    const auto found = std::find_if(list.commands.begin(), list.commands.end(),
                                    [&](const DrawCommand& command) { return command.name == name; });
    return found != list.commands.end() ? &*found : nullptr;
}

bool mentionsAnElement(const DrawList& list) {
    for (const DrawCommand& command : list.commands)
        for (const ElementKind& kind : elementKinds)
            if (command.name == kind.mark || command.name.find(kind.name) != std::string::npos) return true;
    return false;
}

}  // namespace

class ElementHudTest : public ::testing::Test {
protected:
    ElementHudTest() {
        game.platform = &recorder;
        game.pointerOverride = sf::Vector2i(5, 5);
    }

    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    RecordingPlatform recorder;
    Game game{1920, 1080, 2.0f, false};
};

TEST_F(ElementHudTest, TheNewGameScreenShowsTheElementItsCaptionAndItsDescription) {
    game.gameState = NewGameScreen;
    const MenuGrid& grid = game.hud->grid;
    for (int element = 0; element < elementCount; ++element) {
        const ElementKind& kind = elementKinds[element];
        SCOPED_TRACE(kind.name);
        game.hud->selectedElement = element;
        game.selectedItem = hudId::none;
        const DrawList plain = newGameDrawList(*game.hud);
        const DrawCommand* caption = findCommand(plain, "Element:");
        const DrawCommand* name = findCommand(plain, kind.name);
        const DrawCommand* description = findCommand(plain, kind.description);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(caption->y, grid.lineTop(0));
        EXPECT_EQ(caption->color, menuLabelGrey);
        EXPECT_EQ(name->y, grid.lineTop(0) + grid.textSize + grid.lineGap);
        EXPECT_EQ(name->color, sf::Color::White);
        EXPECT_EQ(description->color, menuLabelGrey);
        EXPECT_LT(description->size, grid.textSize);
        EXPECT_GT(description->y, name->y);
        EXPECT_LT(description->y + description->size, grid.lineTop(confirmLine));
        EXPECT_EQ(findCommand(plain, highlighted(kind.name)), nullptr);
        // Hovered, "> name <" in the highlight grey over it.
        game.selectedItem = hudId::element;
        const DrawList hovered = newGameDrawList(*game.hud);
        const DrawCommand* highlight = findCommand(hovered, highlighted(kind.name));
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight->y, name->y);
        EXPECT_EQ(highlight->color, menuHighlightGrey);
    }
}

TEST_F(ElementHudTest, AClickCyclesTheElementsAndTheChoiceOutlivesAGame) {
    game.gameState = NewGameScreen;
    game.hud->updateHudElements(NewGameScreen);
    // The element's line is where the pointer finds id 2.
    const sf::FloatRect line = game.hud->hudElements[1].rect;
    EXPECT_EQ(game.hud->checkMouse({line.left + line.width / 2, line.top + line.height / 2}), hudId::element);
    const int order[] = {fireElement, groundElement, airElement, waterElement, fireElement};
    for (int expected : order) {
        click(hudId::element);
        EXPECT_EQ(game.hud->selectedElement, expected);
    }
    EXPECT_EQ(game.hud->selectedDifficulty, 0);  // the difficulty is left alone
    click(hudId::startGame);
    EXPECT_EQ(game.world->element, fireElement);
    EXPECT_EQ(game.hud->selectedElement, fireElement);
}

TEST(ElementDescriptionTest, EveryDescriptionFitsAnEightHundredPixelWindow) {
    Game game(800, 600, 2.0f, false);
    const MenuGrid& grid = game.hud->grid;
    for (const ElementKind& kind : elementKinds) {
        const sf::Text text = placedText(game.assetManager, grid.windowCentreX, grid.lineTop(elementDescriptionLine),
                                         kind.description, descriptionSize(grid), menuLabelGrey, true, "pixelmix");
        const sf::FloatRect bounds = text.getGlobalBounds();
        EXPECT_GT(bounds.width, 0) << kind.name;
        EXPECT_GE(bounds.left, 0) << kind.name;
        EXPECT_LE(bounds.left + bounds.width, 800) << kind.name;
    }
}

TEST_F(ElementHudTest, TheGameHudShowsTheElementUnderTheCrystalCount) {
    game.gameState = InGame;
    game.world->element = noElement;
    EXPECT_FALSE(mentionsAnElement(gameHudDrawList(*game.hud)));
    const float s = game.projection.scale;
    for (const ElementKind& kind : elementKinds) {
        SCOPED_TRACE(kind.name);
        game.world->element = static_cast<int>(&kind - elementKinds);
        const DrawList list = gameHudDrawList(*game.hud);
        const DrawCommand* gem = findCommand(list, "gem");
        const DrawCommand* icon = findCommand(list, kind.mark);
        const DrawCommand* name = findCommand(list, kind.name);
        ASSERT_NE(gem, nullptr);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(name, nullptr);
        // Below the gem (11 texture pixels at twice the scale) and beside each other.
        EXPECT_GE(icon->y, gem->y + 11 * 2 * s);
        EXPECT_GT(name->x, icon->x);
        EXPECT_LT(name->y, icon->y + 7 * 2 * s);
    }
}

TEST_F(ElementHudTest, AHoveredTurretTellsWhatItsElementAdds) {
    game.gameState = InGame;
    game.world->clearEntities();
    game.world->map[4][6] = Plain;
    ASSERT_TRUE(game.world->placeNewBuilding(4, 6, "turret", "turret_ice", 7, 8, 10));
    game.hoveredTile = {4, 6};
    game.world->element = noElement;
    EXPECT_NE(findCommand(gameHudDrawList(*game.hud), "Reliable way to deal with monsters."), nullptr);
    for (const ElementKind& kind : elementKinds) {
        game.world->element = static_cast<int>(&kind - elementKinds);
        const DrawList list = gameHudDrawList(*game.hud);
        EXPECT_NE(findCommand(list, kind.panel), nullptr) << kind.name;
        EXPECT_NE(findCommand(list, "Effect: Slows enemies."), nullptr) << kind.name;
    }
}

TEST_F(ElementHudTest, TheScoreScreenNamesTheElementOfAGameThatHadOne) {
    game.world->element = noElement;
    EXPECT_FALSE(mentionsAnElement(scoreDrawList(*game.hud)));
    game.world->element = groundElement;
    const DrawList list = scoreDrawList(*game.hud);
    const DrawCommand* line = findCommand(list, "Element: Ground");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->y, game.hud->grid.lineTop(scoreElementLine));
    EXPECT_EQ(line->color, menuLabelGrey);
    EXPECT_LT(line->y, game.hud->grid.lineTop(confirmLine));
}
