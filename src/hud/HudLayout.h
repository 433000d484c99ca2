#pragma once

#include <SFML/System/Vector2.hpp>
#include <array>
#include <string>

class Hud;
class Game;

// Where the menus put their lines. Every menu text is centred on the window's
// horizontal centre; lines sit on a grid around half the window height, one
// line pitch (textSize + lineGap) apart.

// The window's vertical centre, in whole pixels.
int menuCentreY(const Hud& hud);
// The top of the menu line `line` lines below (negative: above) the centre.
int menuLineTop(const Hud& hud, int line);
// The top of a menu screen's title, two lines above the first menu line.
int menuTitleTop(const Hud& hud);
// "> label <": how the hovered line is shown, and what a clickable line measures.
std::string highlighted(const std::string& label);

// The main menu's lines, top to bottom; each one's id is its line (-2 .. 2) plus 3.
struct MainMenuLine {
    int id;
    const char* label;
};
constexpr std::array<MainMenuLine, 5> mainMenuLines{{
    {1, "New Game"}, {2, "Load Game"}, {3, "How to play"}, {4, "Credits"}, {5, "Exit"}}};
constexpr int lineOfMainMenuId(int id) { return id - 3; }

// The line of the new-game and score screens' "OK" and of the credits' button.
constexpr int confirmLine = 4;

// The corner at which the build bar's picture is drawn for a selected tile; the
// bar's clickable area starts 4 * scale further right and further down. Below
// the tile, except at the island's bottom corner, where it goes above.
sf::Vector2i buildBarCorner(const Game& game, sf::Vector2i tile);
