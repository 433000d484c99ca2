/*
 * Checks how the main menu, new-game screen, credits and pause overlay are drawn by comparing
 * whole window pictures pixel by pixel. A test renders a state with no line selected, renders it
 * again with an id selected or a setting changed, and reduces the two pictures to the box of
 * pixels that differ. That box is then held against measured text or fixed window coordinates. The
 * pictures come from one game and its window, so selections and settings stay in force until the
 * next change. The last test saves pictures instead of comparing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/MenuScreens.h"
#include "support/LanguageShots.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

struct Box {
    // These start values lie beyond any picture, so the first add() sets all four sides: add(5, 7)
    // gives left = right = 5 and top = bottom = 7. Since right and bottom are inclusive, tests add
    // 1 before comparing them with left + width or top + height.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
    bool empty() const { return right < 0; }
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

class MenuScreensTest : public testing::Test {
protected:
    // The pixel positions written in the tests hold for this window size and scale only.
    MenuScreensTest() : game(1920, 1080, 2.0f, false) {}

    // One screen of the given state, drawn alone over a plain background.
    sf::Image render(int state, int selectedItem, sf::Color background = sf::Color::Black) {
        // The id stays selected after the call, so code that builds a draw list without render()
        // has to set its own.
        game.selectedItem = selectedItem;
        // The window is reused, so without the clear the previous screen would show through and
        // blur every comparison.
        game.window->clear(background);
        switch (state) {
            case MainMenu: game.hud->drawMainMenu(); break;
            case NewGameScreen: game.hud->drawNewGameScreen(); break;
            case Credits: game.hud->drawCredits(); break;
            default: game.hud->drawPauseOverlay(); break;
        }
        return windowPicture(*game.window);
    }

    // Both pictures must have the same size: b is read with a's width and height.
    static Box differences(const sf::Image& a, const sf::Image& b) {
        Box box;
        const unsigned width = a.getSize().x;
        const sf::Uint8* pa = a.getPixelsPtr();
        const sf::Uint8* pb = b.getPixelsPtr();
        for (unsigned y = 0; y < a.getSize().y; ++y) {
            const std::size_t row = std::size_t(y) * width * 4;
            // Most rows match, so one compare of the whole row (7680 bytes at 1920 pixels) spares
            // the pixel loop.
            if (std::memcmp(pa + row, pb + row, width * 4) == 0) continue;
            for (unsigned x = 0; x < width; ++x)
                if (std::memcmp(pa + row + x * 4, pb + row + x * 4, 4) != 0) box.add(x, y);
        }
        return box;
    }

    // Counts exact matches of all four bytes, alpha included, so a pixel blended at a letter's
    // edge does not count.
    static int countColour(const sf::Image& image, sf::Color colour) {
        const sf::Uint8 wanted[4] = {colour.r, colour.g, colour.b, colour.a};
        const sf::Uint8* pixels = image.getPixelsPtr();
        const std::size_t count = std::size_t(image.getSize().x) * image.getSize().y;
        int found = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (std::memcmp(pixels + i * 4, wanted, 4) == 0) ++found;
        return found;
    }

    // The first row that holds a bright pixel in the middle half of the
    // window, where the titles are (the corner buttons stay out of it).
    static int firstBrightRow(const sf::Image& image) {
        // Only the red byte is tested, over columns 480 to 1439 of a 1920 window. The grey of a
        // highlight (105) stays below the limit, and -1 means no bright pixel was found.
        const sf::Uint8* pixels = image.getPixelsPtr();
        const unsigned width = image.getSize().x;
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = width / 4; x < width * 3 / 4; ++x)
                if (pixels[(std::size_t(y) * width + x) * 4] > 200) return static_cast<int>(y);
        return -1;
    }

    // The expected area comes from the game's own text measuring, so it follows the font instead
    // of a fixed width.
    sf::FloatRect measured(const std::string& text, int top) {
        return game.drawText(game.hud->grid.windowCentreX, top, text, game.hud->grid.textSize, sf::Color::White, true,
                             "pixelmix", false)
            .getGlobalBounds();
    }

    // Googletest builds a new fixture for each test, so a difficulty, language or selection set in
    // one does not reach the next.
    Game game;
};

}  // namespace

// Hovering a line draws "> label <" in grey over it, and nothing else changes.
TEST_F(MenuScreensTest, HoveredLineGetsItsHighlight) {
    struct Case {
        int state;
        int selectedItem;
        const char* highlight;
        int top;
    };
    const Case cases[] = {
        {MainMenu, 1, "> New Game <", 444},  {MainMenu, 5, "> Exit <", 636},
        {MainMenu, 3, "> How to play <", 540}, {NewGameScreen, 1, "> Hard <", 492},
        {NewGameScreen, 3, "> OK <", 732},   {Credits, 1, "> OK <", 732},
        {InGame, -1, "> Return to game <", 588}, {InGame, -2, "> Save & Exit <", 636},
    };
    // Makes the difficulty line read "Hard", as the case above expects. It is set before the plain
    // pictures so that the hover is the only difference.
    game.hud->selectedDifficulty = 2;
    std::map<int, sf::Image> plainScreens;
    for (int state : {MainMenu, NewGameScreen, Credits, InGame}) plainScreens[state] = render(state, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highlight);
        // A state absent from the loop above would get an empty picture here and fail the check
        // that something changed.
        const sf::Image& plain = plainScreens[c.state];
        const sf::Image hovered = render(c.state, c.selectedItem);
        const Box changed = differences(plain, hovered);
        // An empty box still holds its start values, so its sides mean nothing below this point.
        ASSERT_FALSE(changed.empty());
        const sf::FloatRect expected = measured(c.highlight, c.top);
        EXPECT_NEAR(changed.left, expected.left, 2);
        EXPECT_NEAR(changed.right + 1, expected.left + expected.width, 2);
        EXPECT_NEAR(changed.top, c.top, 2);
        EXPECT_NEAR(changed.bottom + 1, expected.top + expected.height, 2);
        EXPECT_GT(countColour(hovered, sf::Color(105, 105, 105)), 0);
    }
}

TEST_F(MenuScreensTest, NothingIsHighlightedWhenThePointerIsOnNoLine) {
    // Ids that are not on the screen draw the same picture as no id at all.
    struct Case {
        int state;
        int absentId;
    };
    // Some of these ids belong to another screen: -1 is a line of the pause and 1 a line of the
    // main menu.
    for (const Case& c : {Case{MainMenu, -1}, Case{MainMenu, 9}, Case{NewGameScreen, 6},
                          Case{NewGameScreen, -3}, Case{Credits, 3}, Case{InGame, 1}}) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.absentId);
        // The two renders may run in either order, since each sets its own id and clears the
        // window first.
        EXPECT_TRUE(differences(render(c.state, 0), render(c.state, c.absentId)).empty());
    }
}

// The trophy sits in the top right corner after everything else of the main
// menu, and lights up and names itself under the pointer.
TEST_F(MenuScreensTest, HoveredTrophyIsLitAndNamed) {
    game.selectedItem = 0;
    const DrawList list = mainMenuDrawList(*game.hud);
    const DrawCommand& trophy = list.commands.back();
    EXPECT_EQ(trophy.name, "trophy");
    EXPECT_FLOAT_EQ(trophy.x, 1820);
    EXPECT_FLOAT_EQ(trophy.y, 12);
    EXPECT_FLOAT_EQ(trophy.scaleX, 2);
    EXPECT_FLOAT_EQ(trophy.scaleY, 2);

    const sf::Image plain = render(MainMenu, 0);
    const Box changed = differences(plain, render(MainMenu, 7));
    ASSERT_FALSE(changed.empty());
    // The name is centred at 1840, the middle of a trophy reaching from 1820 to 1860. The changed
    // area is the union of both, so its sides come from whichever is wider, its top from the
    // trophy and its bottom from the name.
    const sf::FloatRect name =
        game.drawText(1840, 60, "Records", 16, sf::Color::White, true, "pixelmix", false).getGlobalBounds();
    EXPECT_NEAR(changed.left, std::min(1820.0f, name.left), 1);
    EXPECT_NEAR(changed.right + 1, std::max(1860.0f, name.left + name.width), 1);
    EXPECT_EQ(changed.top, 12);
    EXPECT_NEAR(changed.bottom + 1, name.top + name.height, 2);
}

// The gear lights up under the pointer, on the main menu and on the pause
// screen, and nothing changes outside its own slot: (1868, 12, 40 x 40) in the
// corner, and on the pause screen under the hearts, at (1868, 64).
TEST_F(MenuScreensTest, HoveredGearIsLit) {
    struct Case {
        int state;
        int gearId;
        int slotTop;
    };
    for (const Case& c : {Case{MainMenu, 6, 12}, Case{InGame, -7, 64}}) {
        SCOPED_TRACE(c.state);
        const sf::Image plain = render(c.state, 0);
        const sf::Image hovered = render(c.state, c.gearId);
        const Box changed = differences(plain, hovered);
        ASSERT_FALSE(changed.empty());
        EXPECT_GE(changed.left, 1868);
        // The right side is inclusive, so 1907 is the last column allowed.
        EXPECT_LT(changed.right, 1868 + 40);
        EXPECT_GE(changed.top, c.slotTop);
        EXPECT_LT(changed.bottom, c.slotTop + 40);
        // The lit gear has a gold rim.
        EXPECT_GT(countColour(hovered, sf::Color(230, 189, 78)), countColour(plain, sf::Color(230, 189, 78)));
    }
}

TEST_F(MenuScreensTest, TitlesSitTwoLinesAboveTheMenu) {
    for (int state : {MainMenu, NewGameScreen, Credits}) EXPECT_NEAR(firstBrightRow(render(state, 0)), 380, 1) << state;
    EXPECT_NEAR(firstBrightRow(render(InGame, 0)), 476, 1);
}

TEST_F(MenuScreensTest, DifficultyNameIsReadEveryFrame) {
    game.hud->selectedDifficulty = 0;
    const sf::Image easy = render(NewGameScreen, 0);
    game.hud->selectedDifficulty = 2;
    // Nothing but the field changes between the two renders, so a name kept from the first would
    // leave the pictures equal.
    const Box changed = differences(easy, render(NewGameScreen, 0));
    ASSERT_FALSE(changed.empty());
    EXPECT_GE(changed.top, 492 - 1);
    EXPECT_LT(changed.bottom, 492 + 48);
}

TEST_F(MenuScreensTest, PauseMenuVeilsTwiceAsMuchAsAMenu) {
    const sf::Texture* veil = game.assetManager.getSprite("overlay").getTexture();
    ASSERT_NE(veil, nullptr);
    const sf::Color v = veil->copyToImage().getPixel(0, 0);
    ASSERT_GT(v.a, 0);
    // Ordinary alpha blending on one channel. With a black veil of alpha 100, white would become
    // 155 after one layer and 155 * 155 / 255 = 94 after two. The tolerance of 2 below covers
    // rounding.
    auto blend = [&](int under) { return (v.r * v.a + under * (255 - v.a)) / 255; };
    // A corner of the window that no text reaches.
    const sf::Color once = render(MainMenu, 0, sf::Color::White).getPixel(5, 5);
    const sf::Color twice = render(InGame, 0, sf::Color::White).getPixel(5, 5);
    EXPECT_NEAR(once.r, blend(255), 2);
    EXPECT_NEAR(twice.r, blend(blend(255)), 2);
    EXPECT_LT(twice.r, once.r);
}

// Writes the four screens as the game shows them, for a person to look at, in
// English and (main_menu_de.png, new_game_ru.png...) in German and Russian:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=MenuScreensTest.*
TEST_F(MenuScreensTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    struct Shot {
        int state;
        int selectedItem;
        const char* file;
    };
    for (const char* language : screenshotLanguages) {
        game.useLanguage(language);
        for (const Shot& shot : {Shot{MainMenu, 5, "main_menu"}, Shot{NewGameScreen, 1, "new_game"},
                                 Shot{Credits, 1, "credits"}, Shot{InGame, -1, "pause"},
                                 Shot{MainMenu, 6, "main_menu_gear"}, Shot{InGame, -7, "pause_gear"},
                                 Shot{MainMenu, 7, "main_menu_records"}}) {
            // This test does not use render(), because the screens need the game's backdrop under
            // them, so it selects and clears by itself.
            game.selectedItem = shot.selectedItem;
            game.window->clear(sf::Color::Black);
            game.drawSprite(0, 0, "bg", 3, 3, true, false);
            game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
            switch (shot.state) {
                case MainMenu: game.hud->drawMainMenu(); break;
                case NewGameScreen: game.hud->drawNewGameScreen(); break;
                case Credits: game.hud->drawCredits(); break;
                default:
                    // The battle and its HUD go first so that the pause overlay veils them.
                    game.drawMap();
                    game.drawEntities();
                    game.hud->drawGameHud(20);
                    game.hud->drawPauseOverlay();
                    break;
            }
            ASSERT_TRUE(
                savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
    }
}
