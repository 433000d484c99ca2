/*
 * Checks how the game's chosen element is picked on the new-game screen and then shown there, in
 * the battle HUD, in a hovered turret's panel and on the score screen. Most tests set the state
 * directly on a Game, build the screen's draw list and search it by command name, so positions,
 * colours and texts are compared without reading pixels. The selection lives in the HUD until a
 * game starts, when it reaches the battle's world; the battle and score lists read it from there.
 * The screenshot tests draw to the real window instead and are skipped unless an environment
 * variable names a folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstdlib>
#include <string>

#include "core/Game.h"
#include "hud/GameHud.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "hud/ScoreScreen.h"
#include "sim/Elements.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "support/RecordingPlatform.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

// Returns the first command whose name matches exactly, or null when there is none. The pointer
// leads into the list itself, so the list must be kept in a variable for as long as the command is
// read.
const DrawCommand* findCommand(const DrawList& list, const std::string& name) {
    const auto found = std::find_if(list.commands.begin(), list.commands.end(),
                                    [&](const DrawCommand& command) { return command.name == name; });
    return found != list.commands.end() ? &*found : nullptr;
}

// A mark must match a command's whole name, while an element's name may sit anywhere inside it, so
// a composed line such as "Element: Ground" counts too.
bool mentionsAnElement(const DrawList& list) {
    for (const DrawCommand& command : list.commands)
        for (const ElementKind& kind : elementKinds)
            if (command.name == kind.mark || command.name.find(kind.name) != std::string::npos) return true;
    return false;
}

}  // namespace

class ElementHudTest : public ::testing::Test {
protected:
    // The fixed pointer position keeps the real mouse from deciding what is hovered; tests choose
    // that through selectedItem or hoveredTile.
    ElementHudTest() {
        game.platform = &recorder;
        game.pointerOverride = sf::Vector2i(5, 5);
    }

    // Runs an item's action without any hit test, so the item's rectangle plays no part here.
    void click(int id) {
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    // Declared before the game, which keeps a pointer to it: members are destroyed in reverse
    // order, so the recorder outlives the game.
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
        // The previous pass ends with the element hovered, so the hover is taken away before the
        // plain list is built.
        game.selectedItem = hudId::none;
        const DrawList plain = newGameDrawList(*game.hud);
        const DrawCommand* caption = findCommand(plain, "Element:");
        const DrawCommand* name = findCommand(plain, kind.name);
        const DrawCommand* description = findCommand(plain, kind.description);
        // These stop the test on a missing command, since the checks below read through the
        // pointers.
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
        // The description's top plus its text size must end above the confirm line, so the two do
        // not run into each other.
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
    // Fills hudElements for this screen; the rectangle read below exists only after this call.
    game.hud->updateHudElements(NewGameScreen);
    // The element's line is where the pointer finds id 2.
    const sf::FloatRect line = game.hud->hudElements[1].rect;
    EXPECT_EQ(game.hud->checkMouse({line.left + line.width / 2, line.top + line.height / 2}), hudId::element);
    // Five clicks visit four different elements and then fire again, which shows that the choice
    // wraps round.
    const int order[] = {fireElement, groundElement, airElement, waterElement, fireElement};
    for (int expected : order) {
        click(hudId::element);
        EXPECT_EQ(game.hud->selectedElement, expected);
    }
    EXPECT_EQ(game.hud->selectedDifficulty, 0);  // the difficulty is left alone
    click(hudId::startGame);
    // Starting the game hands the selection to the world and leaves the HUD's own choice as it
    // was, ready for the next game.
    EXPECT_EQ(game.battle->world->element, fireElement);
    EXPECT_EQ(game.hud->selectedElement, fireElement);
}

TEST(ElementDescriptionTest, EveryDescriptionFitsAnEightHundredPixelWindow) {
    Game game(800, 600, 2.0f, false);
    const MenuGrid& grid = game.hud->grid;
    for (const ElementKind& kind : elementKinds) {
        const sf::Text text = placedText(game.assetManager, grid.windowCentreX, grid.lineTop(elementDescriptionLine),
                                         kind.description, descriptionSize(grid), menuLabelGrey, true, "pixelmix");
        const sf::FloatRect bounds = text.getGlobalBounds();
        // A text without width would pass both edge checks below, so it is ruled out first.
        EXPECT_GT(bounds.width, 0) << kind.name;
        EXPECT_GE(bounds.left, 0) << kind.name;
        EXPECT_LE(bounds.left + bounds.width, 800) << kind.name;
    }
}

TEST_F(ElementHudTest, TheGameHudShowsTheElementUnderTheCrystalCount) {
    game.gameState = InGame;
    game.battle->world->element = noElement;
    EXPECT_FALSE(mentionsAnElement(gameHudDrawList(*game.hud)));
    const float s = game.projection.scale;
    for (const ElementKind& kind : elementKinds) {
        SCOPED_TRACE(kind.name);
        // The loop variable refers to an entry of the array itself, so subtracting the array's
        // start gives its index: the third entry gives 2.
        game.battle->world->element = static_cast<int>(&kind - elementKinds);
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
        // The name has to start before the icon's row ends: with s at 2, less than 28 pixels below
        // the icon's top.
        EXPECT_LT(name->y, icon->y + 7 * 2 * s);
    }
}

TEST_F(ElementHudTest, AHoveredTurretTellsWhatItsElementAdds) {
    game.gameState = InGame;
    // The tile is emptied and made plain before the turret is placed, and hoveredTile then names
    // the same tile, so the panel describes this turret.
    game.battle->world->clearEntities();
    game.battle->world->map[4][6] = Plain;
    ASSERT_TRUE(game.battle->world->placeNewBuilding(4, 6, "turret", "turret_ice", 7, 8, 10));
    game.hoveredTile = {4, 6};
    game.battle->world->element = noElement;
    EXPECT_NE(findCommand(gameHudDrawList(*game.hud), "Reliable way to deal with monsters."), nullptr);
    for (const ElementKind& kind : elementKinds) {
        game.battle->world->element = static_cast<int>(&kind - elementKinds);
        const DrawList list = gameHudDrawList(*game.hud);
        // The element's line comes in addition to the turret's own effect, which has to stay in
        // the panel for each element.
        EXPECT_NE(findCommand(list, kind.panel), nullptr) << kind.name;
        EXPECT_NE(findCommand(list, "Effect: Slows enemies."), nullptr) << kind.name;
    }
}

TEST_F(ElementHudTest, TheScoreScreenNamesTheElementOfAGameThatHadOne) {
    game.battle->world->element = noElement;
    EXPECT_FALSE(mentionsAnElement(scoreDrawList(*game.hud)));
    game.battle->world->element = groundElement;
    const DrawList list = scoreDrawList(*game.hud);
    // Here the label and the name form one command, unlike the new-game screen, where "Element:"
    // stands on its own.
    const DrawCommand* line = findCommand(list, "Element: Ground");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->y, game.hud->grid.lineTop(scoreElementLine));
    EXPECT_EQ(line->color, menuLabelGrey);
    EXPECT_LT(line->y, game.hud->grid.lineTop(confirmLine));
}

// Pictures for docs/: the new-game screen with each element, and a battle with
// each element's effect on the monsters. Written only when SHOREWATCH_SCREENSHOTS names a folder.
TEST_F(ElementHudTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    // A failed assertion returns only from this lambda: the test is marked as failed, but the
    // remaining pictures are still written.
    auto save = [&](const std::string& file) {
        ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + file));
    };
    for (int element = 0; element < elementCount; ++element) {
        std::string name = elementKinds[element].name;
        // The cast to unsigned char is needed because tolower is undefined for negative values.
        // "Ground" becomes "ground" in the file names.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        game.gameState = NewGameScreen;
        game.hud->selectedElement = element;
        game.selectedItem = hudId::element;
        game.window->clear(sf::Color::Black);
        game.drawSprite(0, 0, "bg", 3, 3, true, false);
        game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
        game.hud->drawNewGameScreen();
        save("new_game_" + name + ".png");

        // A battle on the same island: turrets, and monsters under the effect.
        game.gameState = InGame;
        game.selectedItem = hudId::none;
        game.battle->world->createNewWorld(4242u);
        game.battle->world->element = element;
        game.clearParticlesAndProjectiles();
        game.battle->time = 60;
        World& world = *game.battle->world;
        const sf::Vector2i turrets[] = {{8, 13}, {13, 8}, {8, 8}};
        for (const sf::Vector2i& t : turrets) {
            world.map[t.x][t.y] = Plain;
            // The slot holds a raw pointer, so whatever stands there is deleted and the slot set
            // to null before the turret is placed; otherwise it would point to freed memory.
            delete world.entities[t.x][t.y];
            world.entities[t.x][t.y] = nullptr;
            world.placeNewBuilding(t.x, t.y, "turret", element % 2 ? "turret_fire" : "turret_ice", 7, 8, 10);
        }
        const sf::Vector2i monsters[] = {{9, 15}, {10, 15}, {15, 10}, {15, 11}, {6, 9}, {7, 11}};
        for (std::size_t i = 0; i < std::size(monsters); ++i) {
            const sf::Vector2i m = monsters[i];
            world.map[m.x][m.y] = Plain;
            delete world.entities[m.x][m.y];
            Enemy* monster = new Enemy();
            // Kind alternates by i % 2 and colour by i % 3, so the six monsters show each pairing
            // of two kinds and three colours exactly once.
            const bool wasp = i % 2 == 1;
            monster->createEntity(m.x, m.y, wasp ? "wasp" : "slime",
                                  std::string(wasp ? "wasp_" : "slime_") + monsterColours[i % 3], wasp ? 5 : 9,
                                  wasp ? 7 : 3, 10, &world);
            world.entities[m.x][m.y] = monster;
            const ElementKind& kind = elementKinds[element];
            // Freeze and poison go through the monster's methods. The other two set only the timer
            // of the mark, so the picture shows it without a real blast or push.
            switch (kind.effect) {
                case ElementEffect::Freeze: monster->freeze(kind.seconds); break;
                case ElementEffect::Poison: monster->poison(kind.seconds, kind.damage); break;
                case ElementEffect::Explode: monster->burntSeconds = briefMarkSeconds; break;
                case ElementEffect::PushBack: monster->pushedSeconds = briefMarkSeconds; break;
            }
        }
        if (elementKinds[element].effect == ElementEffect::Explode) {
            const sf::Vector2i at = game.projection.effectPoint(11, 15);
            game.battle->addParticle(Particle(at.x, at.y, "particles/explosion", 9, 1.5f));
            // The particle just added is the last one. Its frame is set by hand, as this test does
            // not run the animation before drawing.
            game.battle->particles.back().frame = 4;
        }
        // Hovering the first turret brings its panel, with the element's line, into the picture.
        game.hoveredTile = turrets[0];
        game.window->clear(sf::Color::Black);
        game.drawBackdrop();
        game.drawEntities();
        game.drawParticles();
        game.hud->drawGameHud(20);
        save("battle_" + name + ".png");
    }
}

// The longest description on the smallest window the game is played in.
TEST(ElementDescriptionTest, ScreenshotOnAnEightHundredPixelWindow) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    Game game(800, 600, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = NewGameScreen;
    game.hud->selectedElement = fireElement;
    game.window->clear(sf::Color::Black);
    game.drawSprite(0, 0, "bg", 3, 3, true, false);
    // The overlay is given the window's own size, as with 1920 by 1080 in the larger pictures.
    game.drawSprite(0, 0, "overlay", 800, 600, true, false);
    game.hud->drawNewGameScreen();
    ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/new_game_fire_800.png"));
}
