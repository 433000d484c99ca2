#include <array>
#include <string>

#include "core/Game.h"
#include "hud/HowToPlayPage.h"
#include "hud/HudLayout.h"
#include "hud/Hud.h"

namespace {

const sf::Color labelGrey(169, 169, 169, 255);
const sf::Color highlightGrey(105, 105, 105, 255);

// A one-pixel veil stretched over the whole window.
void drawOverlayLayer(Hud& hud) {
    Game& game = *hud.game;
    game.drawSprite(0, 0, "overlay", static_cast<float>(game.windowWidth),
                    static_cast<float>(game.windowHeight), true, false);
}

void drawTitle(Hud& hud, const std::string& title, int y) {
    hud.game->drawText(hud.game->mapOriginX, y, title, hud.titleSize, sf::Color::White, true,
                       "arcade", true);
}

void drawLine(Hud& hud, const std::string& text, int line, sf::Color color) {
    hud.game->drawText(hud.game->mapOriginX, menuLineTop(hud, line), text, hud.textSize, color, true,
                       "pixelmix", true);
}

// A clickable line: the plain white label, and over it "> label <" in grey
// while the pointer is on the element with this id.
void drawClickableLine(Hud& hud, const std::string& label, int line, int id) {
    drawLine(hud, label, line, sf::Color::White);
    if (hud.game->selectedItem == id) drawLine(hud, highlighted(label), line, highlightGrey);
}

}  // namespace

void Hud::drawMainMenu() {
    drawOverlayLayer(*this);
    drawTitle(*this, "SHOREWATCH", menuTitleTop(*this));
    for (const MainMenuLine& line : mainMenuLines)
        drawClickableLine(*this, line.label, lineOfMainMenuId(line.id), line.id);
}

void Hud::drawNewGameScreen() {
    drawOverlayLayer(*this);
    drawTitle(*this, "NEW GAME", menuTitleTop(*this));
    drawLine(*this, "Difficulty:", -2, labelGrey);
    const std::string difficulty = difficultyNames[selectedDifficulty];
    drawLine(*this, difficulty, -1, sf::Color::White);
    drawLine(*this, "OK", confirmLine, sf::Color::White);
    if (game->selectedItem == 3) drawLine(*this, highlighted("OK"), confirmLine, highlightGrey);
    if (game->selectedItem == 1) drawLine(*this, highlighted(difficulty), -1, highlightGrey);
}

void Hud::drawCredits() {
    drawOverlayLayer(*this);
    drawTitle(*this, "CREDITS", menuTitleTop(*this));
    const std::array<std::string, 5> lines{"coding & depression:", "@tidewright", "graphics:",
                                           "@tidewright & @emberloft aka pinecrest",
                                           howToPlayAddressForDisplay()};
    for (int k = -2; k <= 2; ++k) drawLine(*this, lines[k + 2], k, labelGrey);
    // The clickable area is the wider "> Back <"; the label shown is "OK".
    drawClickableLine(*this, "OK", confirmLine, 1);
}

void Hud::drawPauseOverlay() {
    drawOverlayLayer(*this);
    drawOverlayLayer(*this);
    drawTitle(*this, "Paused", menuCentreY(*this) - titleSize / 2);
    drawLine(*this, "Return to game", 1, sf::Color::White);
    drawLine(*this, "Save & Exit", 2, sf::Color::White);
    if (game->selectedItem == -1) drawLine(*this, highlighted("Return to game"), 1, highlightGrey);
    if (game->selectedItem == -2) drawLine(*this, highlighted("Save & Exit"), 2, highlightGrey);
}
