#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>
#include <array>
#include <string>

#include "world/IsoProjection.h"

// Where the HUD puts things, computed from values only, and the ids of the
// elements a click can hit. The picture of a screen and its clickable areas
// both come from here, so they cannot drift apart.

// The ids of the HUD's clickable elements. 0 stands for "no element"; the
// screens reuse small numbers, each screen its own.
namespace hudId {
constexpr int none = 0;
// Main menu, top to bottom.
constexpr int newGame = 1;
constexpr int loadGame = 2;
constexpr int howToPlay = 3;
constexpr int credits = 4;
constexpr int exitGame = 5;
// New-game screen.
constexpr int difficulty = 1;
constexpr int element = 2;
constexpr int startGame = 3;
// The score screen's "OK" and the credits' button.
constexpr int leaveScreen = 1;
// In the game: the build bar's buttons are their build options' ids (1 to 5).
constexpr int returnToGame = -1;
constexpr int saveAndExit = -2;
constexpr int buildBarBackground = -3;
}  // namespace hudId

// The menus' colours: grey labels, and the darker grey of "> hovered <" lines.
inline const sf::Color menuLabelGrey(169, 169, 169, 255);
inline const sf::Color menuHighlightGrey(105, 105, 105, 255);

// Where the menus and the score screen put their lines. Every line is centred
// on the window's horizontal centre; lines sit on a grid around half the
// window height, one line pitch (textSize + lineGap) apart.
struct MenuGrid {
    int windowCentreX = 0;
    int windowCentreY = 0;
    int titleSize = 0;
    int textSize = 0;
    int lineGap = 0;

    // The top of the line `line` lines below (negative: above) the centre.
    int lineTop(int line) const { return windowCentreY + line * (textSize + lineGap); }
    // The top of a menu screen's title, two lines above the first menu line.
    int titleTop() const { return lineTop(-2) - titleSize / 2; }
    // The top of a title centred on the window, as the pause screen shows it.
    int centredTitleTop() const { return windowCentreY - titleSize / 2; }
};

// The grid of a window at a pixel scale: sizes formed in floating point, then
// cut to whole character sizes.
MenuGrid menuGridFor(int windowWidth, int windowHeight, float tileSize, float scale);

// "> label <": how the hovered line is shown, and what a clickable line measures.
std::string highlighted(const std::string& label);

// The main menu's lines, top to bottom; each one's id is its line (-2 .. 2) plus 3.
struct MainMenuLine {
    int id;
    const char* label;
};
constexpr std::array<MainMenuLine, 5> mainMenuLines{{{hudId::newGame, "New Game"},
                                                     {hudId::loadGame, "Load Game"},
                                                     {hudId::howToPlay, "How to play"},
                                                     {hudId::credits, "Credits"},
                                                     {hudId::exitGame, "Exit"}}};
constexpr int lineOfMainMenuId(int id) { return id - 3; }

// The new-game screen's element: "Element:" on the line above the name, the
// description on the line below, at descriptionSize (it fits an 800-pixel window).
constexpr int elementCaptionLine = 0;
constexpr int elementLine = 1;
constexpr int elementDescriptionLine = 2;
constexpr int descriptionSize(const MenuGrid& grid) { return grid.textSize / 2; }
// The score screen names the game's element under the statistics.
constexpr int scoreElementLine = 3;

// The line of the new-game and score screens' "OK" and of the credits' button.
constexpr int confirmLine = 4;
// The pause screen's two lines.
constexpr int returnToGameLine = 1;
constexpr int saveAndExitLine = 2;

// The corner at which the build bar's picture is drawn for a selected tile:
// the tile's corner cut to pixels, moved left and cut again, then moved down
// (or, at the island's bottom corner, up) and cut again.
sf::Vector2i buildBarCornerTruncatedAtEachStep(const IsoProjection& projection, sf::Vector2i tile);

// The build bar of a selected tile: whether it shows, where its picture is
// and where its buttons are. A button's slot is its build option's id, 1 to 5.
struct BuildBarLayout {
    static constexpr int slots = 5;
    // Texture pixels from one button to the next.
    static constexpr int slotPitch = 30;

    bool shown = false;
    sf::Vector2i corner;  // the picture's top left
    float scale = 0;

    // The slot's left edge in texture pixels right of the bar's corner.
    static constexpr int slotLeft(int slot) { return slotPitch * (slot - 1); }
    // Where the frame around the hovered button is drawn.
    sf::Vector2f highlightCorner(int slot) const {
        return {corner.x + (slotLeft(slot) + 4) * scale, corner.y + 4 * scale};
    }
    // Where the price of the hovered option is written.
    sf::Vector2i priceCorner() const {
        return {static_cast<int>(corner.x + 24 * scale), static_cast<int>(corner.y + 31 * scale)};
    }
    // What a click hits: the square of each button, and the whole bar behind them.
    sf::FloatRect buttonArea(int slot) const;
    sf::FloatRect barArea() const;
};

BuildBarLayout buildBarLayout(const IsoProjection& projection, sf::Vector2i tile, bool shown);
