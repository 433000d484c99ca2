#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ControlsFile.h"
#include "core/GameFixture.h"
#include "hud/ControlsPage.h"
#include "hud/OptionsScreen.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

class ControlsPageTest : public GameFixture {
protected:
    ControlsPageTest() { game.controlsPath = path.string(); }

    void tap(sf::Keyboard::Key code) {
        game.handleEvent(key(sf::Event::KeyPressed, code));
        game.handleEvent(key(sf::Event::KeyReleased, code));
    }

    // From the main menu: O, the wipe, Down to "Controls" and Enter.
    void openPage() {
        tap(sf::Keyboard::O);
        for (int i = 0; i < 200 && game.screenTransition != 0; ++i) frame(0.01);
        ASSERT_EQ(game.gameState, Options);
        while (game.hud->options.focus != ControlsRow) tap(sf::Keyboard::Down);
        tap(sf::Keyboard::Enter);
        ASSERT_TRUE(game.hud->controlsPageState.shown);
    }

    // Walks the page's focus down to the row.
    void focusOn(int row) {
        while (game.hud->controlsPageState.focus != row) tap(sf::Keyboard::Down);
    }

    std::vector<int> ids() const {
        std::vector<int> result;
        for (const Hud::hudElement& element : game.hud->hudElements) result.push_back(element.id);
        return result;
    }

    const fs::path path = folder.path / "controls.cfg";
};

}  // namespace

TEST_F(ControlsPageTest, EveryActionHasARowWithItsKeysAndPadButtonThenResetAndBack) {
    openPage();
    std::vector<int> expected;
    for (int row = 0; row < controlsPage::rows; ++row) expected.push_back(controlsPage::rowId(row));
    EXPECT_EQ(ids(), expected);
    struct Case {
        int row;
        std::string text;
    };
    for (const Case& c : {Case{actionIndex(Action::Speed), "Speed: F (Y)"},
                          Case{actionIndex(Action::Pause), "Pause: P, Space (Start)"},
                          Case{actionIndex(Action::Records), "Records: R"},
                          Case{actionIndex(Action::Build1), "Build 1: 1, Numpad 1"},
                          Case{controlsPage::resetRow, "Reset"}, Case{controlsPage::backRow, "Back"}})
        EXPECT_EQ(controlsRowText(game, c.row), c.text) << c.row;
    // Two columns side by side, the first action at the top of the left one.
    const ControlsPageLayout layout = controlsPageLayout(game.hud->grid, game.windowWidth, game.windowHeight);
    EXPECT_EQ(layout.rowCentreTop(0).y, layout.rowCentreTop(controlsPage::perColumn).y);
    EXPECT_LT(layout.rowCentreTop(0).x, layout.rowCentreTop(controlsPage::perColumn).x);
    EXPECT_GT(layout.rowCentreTop(controlsPage::resetRow).y, layout.rowCentreTop(controlsPage::perColumn - 1).y);
}

TEST_F(ControlsPageTest, ARowTakenWithEnterBindsTheNextKeyWritesTheFileAndTheBattleHonoursIt) {
    openPage();
    focusOn(actionIndex(Action::Speed));
    tap(sf::Keyboard::Enter);
    EXPECT_TRUE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(game.hud->controlsPageState.note, "Press a key for Speed...");
    EXPECT_FALSE(fs::exists(path));
    tap(sf::Keyboard::G);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_EQ(controlsRowText(game, actionIndex(Action::Speed)), "Speed: G (Y)");
    EXPECT_EQ(readFile(path), controlsText(game.controls));
    EXPECT_TRUE(keyDoes(game.controls, Action::Speed, sf::Keyboard::G));

    // Escape leads back to the options, on "Controls", and again to the main menu.
    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.hud->options.focus, ControlsRow);
    EXPECT_EQ(game.gameState, Options);

    enterGame();
    ASSERT_EQ(game.speed, 1);
    tap(sf::Keyboard::F);
    EXPECT_EQ(game.speed, 1);
    tap(sf::Keyboard::G);
    EXPECT_EQ(game.speed, 2);
}

TEST_F(ControlsPageTest, AClashIsRefusedWithItsMessageAndNothingIsWritten) {
    openPage();
    focusOn(actionIndex(Action::Speed));
    tap(sf::Keyboard::Enter);
    tap(sf::Keyboard::P);
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(game.hud->controlsPageState.note, "P is already used for Pause");
    EXPECT_FALSE(fs::exists(path));
    bool drawn = false;
    for (const DrawCommand& command : optionsDrawList(*game.hud).commands)
        drawn = drawn || (command.kind == DrawCommand::Text && command.name == "P is already used for Pause" &&
                          command.color == warningRed);
    EXPECT_TRUE(drawn);
}

TEST_F(ControlsPageTest, EscapeWhileWaitingOnlyStopsWaiting) {
    openPage();
    tap(sf::Keyboard::Enter);
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    tap(sf::Keyboard::Escape);
    EXPECT_FALSE(game.hud->controlsPageState.waiting);
    EXPECT_TRUE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ControlsPageTest, AClickOnARowWaitsAndResetGivesBackTheDefaultsAndWritesThem) {
    openPage();
    game.selectedItem = controlsPage::rowId(actionIndex(Action::Mute));
    game.hud->executeMenuAction();
    ASSERT_TRUE(game.hud->controlsPageState.waiting);
    tap(sf::Keyboard::K);
    ASSERT_TRUE(keyDoes(game.controls, Action::Mute, sf::Keyboard::K));
    game.selectedItem = controlsPage::rowId(controlsPage::resetRow);
    game.hud->executeMenuAction();
    EXPECT_EQ(game.controls, defaultControls());
    EXPECT_EQ(readFile(path), controlsText(defaultControls()));
    game.selectedItem = controlsPage::rowId(controlsPage::backRow);
    game.hud->executeMenuAction();
    EXPECT_FALSE(game.hud->controlsPageState.shown);
    EXPECT_EQ(game.gameState, Options);
}

// Every row and the title lie on the window at every size the options offer, at each pixel scale.
TEST(ControlsPageFitTest, TheRowsAndTheTitleFitEveryWindow) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1366, 768}, Size{1920, 1080}})
        for (const float scale : {1.f, 1.5f, 2.f}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " at " << scale);
            Game game(size.width, size.height, scale, false);
            game.gameState = Options;
            openControlsPage(game);
            ASSERT_EQ(game.hud->hudElements.size(), static_cast<std::size_t>(controlsPage::rows));
            const ControlsPageLayout layout = controlsPageLayout(game.hud->grid, size.width, size.height);
            EXPECT_GE(layout.titleTop, 0);
            EXPECT_LE(layout.noteTop() + layout.textSize * 2, size.height);
            for (const Hud::hudElement& row : game.hud->hudElements) {
                EXPECT_GE(row.rect.left, 0) << row.id;
                EXPECT_GE(row.rect.top, layout.titleTop + layout.titleSize) << row.id;
                EXPECT_LE(row.rect.left + row.rect.width, static_cast<float>(size.width)) << row.id;
                EXPECT_LE(row.rect.top + row.rect.height, static_cast<float>(size.height)) << row.id;
                // The left column stays in the left half, the right one in the right half.
                const int index = row.id - controlsPage::firstRowId;
                if (index < controlsPage::perColumn) {
                    EXPECT_LE(row.rect.left + row.rect.width, size.width / 2.f) << row.id;
                } else if (index < actionCount) {
                    EXPECT_GE(row.rect.left, size.width / 2.f) << row.id;
                }
            }
        }
}

// Writes the page for a person to look at:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ControlsPageFitTest.Screenshot
TEST(ControlsPageFitTest, Screenshot) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    for (const sf::Vector2i size : {sf::Vector2i(800, 600), sf::Vector2i(1280, 720)}) {
        Game game(size.x, size.y, automaticScale, false);
        game.pointerOverride = sf::Vector2i(5, 5);
        game.gameState = Options;
        openControlsPage(game);
        takeControlsRow(game, actionIndex(Action::Speed));
        game.drawBackdrop();
        game.hud->drawOptions();
        sf::Texture texture;
        texture.create(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
        texture.update(*game.window);
        const std::string name = "/controls_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        ASSERT_TRUE(texture.copyToImage().saveToFile(std::string(folder) + name));
    }
}
