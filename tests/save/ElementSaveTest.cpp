/*
 * Checks how the element of a battle travels through a saved game. The parser is tried first, on
 * an old save text with one line appended; then a whole game is driven through its menu actions,
 * and save.cfg is compared with the battle in memory. A battle without an element must leave no
 * trace of one in the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "sim/Elements.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/World.h"

namespace {

// A saved game as the writer wrote it before elements existed.
const std::string savedBeforeElements = "#Map\nmap:" + std::string(576, '1') +
                                        "\n\n#Entities\n"
                                        "e:0 0 wasp wasp_red 5 5 7\n"
                                        "e:3 4 turret turret_fire 10 7 8\n"
                                        "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\n"
                                        "monsterskilled:17\ndifficulty:2\n";

}  // namespace

TEST(SavedElementTest, TheElementLineIsOptionalAndOnlyZeroToThree) {
    // The element is compared for accepted lines only, so the 0 in the refused ones has no
    // meaning.
    struct Case {
        const char* line;
        bool accepted;
        int element;
    };
    const Case cases[] = {
        {"", true, noElement},  // every saved game written before
        {"element:0\n", true, waterElement},
        {"element:1\n", true, fireElement},
        {"element:2\n", true, groundElement},
        {"element:3\n", true, airElement},
        {"element:+3\n", true, airElement},
        {"element:4\n", false, 0},
        {"element:-1\n", false, 0},
        {"element:99999999999\n", false, 0},
        {"element:\n", false, 0},
        {"element:fire\n", false, 0},
        {"element: 1\n", false, 0},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so that no element is left over from the line before.
        SavedGame saved;
        EXPECT_EQ(saved.parse(savedBeforeElements + c.line), c.accepted) << c.line;
        if (c.accepted) {
            EXPECT_EQ(saved.element, c.element) << c.line;
        }
    }
}

// Game holds a pointer to the recorder. Members are destroyed in reverse order, so the recorder
// and the folder, declared first, outlive it.
class ElementSaveTest : public ::testing::Test {
protected:
    ElementSaveTest() {
        game.platform = &recorder;
        game.pointerOverride = sf::Vector2i(5, 5);
    }

    // A click on the element with this id of the screen showing.
    void click(int id) {
        // The action depends on the screen showing as well as the id, so a test sets gameState
        // before it clicks.
        game.selectedItem = id;
        game.hud->executeMenuAction();
    }

    // Goes past the menu to get the result itself: false means the file was refused.
    bool load() { return loadSavedBattle(*game.battle); }

    ScopedWorkingDirectory folder;
    RecordingPlatform recorder;
    Game game{1920, 1080, 2.0f, false};
};

TEST_F(ElementSaveTest, ANewGameOfEachElementIsSavedAndLoadedWithIt) {
    for (int element = 0; element < elementCount; ++element) {
        SCOPED_TRACE(elementKinds[element].name);
        game.gameState = NewGameScreen;
        game.hud->selectedElement = element;
        click(hudId::startGame);
        EXPECT_EQ(game.battle->world->element, element);
        game.gameState = InGame;
        game.battle->paused = true;
        click(hudId::saveAndExit);
        const std::string text = readFile("save.cfg");
        // The line follows the difficulty's.
        EXPECT_NE(text.find("\ndifficulty:0\nelement:" + std::to_string(element) + "\n"), std::string::npos);
        // Cleared first, or the check below would pass even if loading ignored the line.
        game.battle->world->element = noElement;
        ASSERT_TRUE(load());
        EXPECT_EQ(game.battle->world->element, element);
    }
}

TEST_F(ElementSaveTest, AGameWithoutElementIsWrittenAndReadAsBefore) {
    writeFile("save.cfg", savedBeforeElements);
    // Set to fire so that the missing line has to reset it; a load that merely skipped the element
    // would leave fire standing.
    game.battle->world->element = fireElement;
    ASSERT_TRUE(load());
    EXPECT_EQ(game.battle->world->element, noElement);
    saveBattle(*game.battle);
    EXPECT_EQ(readFile("save.cfg").find("element"), std::string::npos);
}

TEST_F(ElementSaveTest, AnElementOutOfRangeRefusesTheFileAndChangesNothing) {
    game.battle->world->element = groundElement;
    // The file says 450 crystals and its bad line comes last. Finding 321 afterwards shows that
    // nothing was applied to the battle before the whole text was accepted.
    game.battle->crystals = 321;
    for (const char* line : {"element:4\n", "element:-1\n", "element:x\n"}) {
        writeFile("save.cfg", savedBeforeElements + line);
        EXPECT_FALSE(load()) << line;
        EXPECT_EQ(game.battle->world->element, groundElement);
        EXPECT_EQ(game.battle->crystals, 321);
    }
}
