#pragma once

#include <SFML/Graphics.hpp>
#include <map>
#include <string>
#include <vector>

#include "hud/HudLayout.h"
#include "sim/Elements.h"

class Game;

// Everything the player can click, the actions behind it, and the drawing of
// every screen but the play field.
class Hud {
public:
    struct hudElement {
        sf::FloatRect rect;
        int id;  // never 0, which stands for "no element"
    };

    explicit Hud(Game* game);
    virtual ~Hud() = default;

    void addHudElement(sf::FloatRect rect, int id);
    // The id of the first element that holds the point; 0 when none does.
    int checkMouse(sf::Vector2f point) const;
    // Lays out the clickable elements of the given screen.
    void updateHudElements(int state);
    // Carries out the click on the element under the pointer.
    void executeMenuAction();

    // The build bar of the selected tile: offered only on a free, dry island
    // tile picked with the right button. The pause covers it and its buttons.
    BuildBarLayout buildBar() const;

    void drawMainMenu();
    void drawNewGameScreen();
    void drawCredits();
    void drawPauseOverlay();
    void drawGameHud(int unused);
    void drawScore();

    Game* game;
    std::vector<hudElement> hudElements;
    // Where the menus put their lines, and how large.
    MenuGrid grid;
    int selectedDifficulty = 0;
    std::map<int, std::string> difficultyNames{{0, "Easy"}, {1, "Normal"}, {2, "Hard"}};
    int selectedElement = 0;
    std::map<int, std::string> elementNames = elementTexts(&ElementKind::name);
    std::map<int, std::string> elementDescriptions = elementTexts(&ElementKind::description);

private:
    // One text of every element's row, by the element's index.
    static std::map<int, std::string> elementTexts(const char* const ElementKind::*text) {
        std::map<int, std::string> texts;
        for (int element = 0; element < elementCount; ++element) texts[element] = elementKinds[element].*text;
        return texts;
    }
};
