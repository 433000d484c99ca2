#include "hud/MenuScreens.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "hud/HowToPlayPage.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"

namespace {

// Lists one screen's pictures and lines on the menu grid.
struct MenuPainter {
    const Hud& hud;
    DrawList list;

    // A one-pixel veil stretched over the whole window.
    void overlay() {
        const Game& game = *hud.game;
        list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    }

    void title(const std::string& text, int top) {
        list.text(hud.grid.windowCentreX, top, text, hud.grid.titleSize, sf::Color::White, true, "arcade");
    }

    void line(const std::string& text, int line, sf::Color color) {
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), text, hud.grid.textSize, color, true, "pixelmix");
    }

    // "> label <" in grey over a line while the pointer is on the element with this id.
    void highlightIfHovered(const std::string& label, int line, int id) {
        if (hud.game->selectedItem == id) this->line(highlighted(label), line, menuHighlightGrey);
    }

    // The options' gear in the top right corner, lit while the pointer is on it (the element `id`).
    void gear(int id) {
        const Game& game = *hud.game;
        const sf::FloatRect area = id == hudId::openOptionsFromPause
                                       ? pauseGearArea(game.windowWidth, game.projection.scale)
                                       : gearArea(game.windowWidth, game.projection.scale);
        const float scale = game.projection.scale;
        const float inset = (area.width - gearTexels * scale) / 2;
        list.sprite(area.left + inset, area.top + inset, game.selectedItem == id ? "gear_lit" : "gear", scale, scale);
    }

    // A clickable line: the plain white label, and its highlight over it.
    void clickableLine(const std::string& label, int line, int id) {
        this->line(label, line, sf::Color::White);
        highlightIfHovered(label, line, id);
    }

    // A picture button in the top right corner; while the pointer is on it,
    // its lit picture and its name under it.
    void cornerButton(const std::string& picture, int slot, int id, const std::string& label) {
        const Game& game = *hud.game;
        const float scale = game.projection.scale;
        const sf::FloatRect area = cornerButtonArea(game.windowWidth, scale, slot);
        list.sprite(area.left, area.top, picture, scale, scale);
        if (game.selectedItem != id) return;
        list.sprite(area.left, area.top, picture + "_lit", scale, scale);
        const int labelTop = static_cast<int>(area.top + area.height + CornerButtons::gap * scale);
        list.text(static_cast<int>(area.left + area.width / 2), labelTop, label, hud.grid.textSize / 2,
                  sf::Color::White, true, "pixelmix");
    }
};

}  // namespace

DrawList mainMenuDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title("SHOREWATCH", hud.grid.titleTop());
    for (const MainMenuLine& line : mainMenuLines) paint.clickableLine(line.label, lineOfMainMenuId(line.id), line.id);
    paint.gear(hudId::openOptions);
    paint.cornerButton("trophy", recordsButtonSlot, hudId::records, "Records");
    return paint.list;
}

DrawList newGameDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title("NEW GAME", hud.grid.titleTop());
    paint.line("Difficulty:", -2, menuLabelGrey);
    const auto name = hud.difficultyNames.find(hud.selectedDifficulty);
    const std::string difficulty = name != hud.difficultyNames.end() ? name->second : "";
    paint.line(difficulty, -1, sf::Color::White);
    paint.line("Element:", elementCaptionLine, menuLabelGrey);
    const auto element = hud.elementNames.find(hud.selectedElement);
    const std::string elementName = element != hud.elementNames.end() ? element->second : "";
    paint.line(elementName, elementLine, sf::Color::White);
    const auto description = hud.elementDescriptions.find(hud.selectedElement);
    if (description != hud.elementDescriptions.end())
        paint.list.text(hud.grid.windowCentreX, hud.grid.lineTop(elementDescriptionLine), description->second,
                        descriptionSize(hud.grid), menuLabelGrey, true, "pixelmix");
    const auto mode = hud.modeNames.find(hud.selectedMode);
    const std::string modeName = mode != hud.modeNames.end() ? mode->second : "";
    paint.line(modeName, modeLine, sf::Color::White);
    paint.line("OK", confirmLine, sf::Color::White);
    paint.highlightIfHovered(modeName, modeLine, hudId::mode);
    paint.highlightIfHovered("OK", confirmLine, hudId::startGame);
    paint.highlightIfHovered(difficulty, -1, hudId::difficulty);
    paint.highlightIfHovered(elementName, elementLine, hudId::element);
    return paint.list;
}

DrawList creditsDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title("CREDITS", hud.grid.titleTop());
    const std::array<std::string, 5> lines{"coding & depression:", "@tidewright", "graphics:",
                                           "@tidewright & @emberloft aka pinecrest",
                                           howToPlayAddressForDisplay(hud.game->assetManager.language)};
    for (int k = -2; k <= 2; ++k) paint.line(lines[k + 2], k, menuLabelGrey);
    // The clickable area is the wider "> Back <"; the label shown is "OK".
    paint.clickableLine("OK", confirmLine, hudId::leaveScreen);
    return paint.list;
}

DrawList pauseDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.overlay();
    paint.title("Paused", hud.grid.centredTitleTop());
    paint.line("Return to game", returnToGameLine, sf::Color::White);
    paint.line("Save & Exit", saveAndExitLine, sf::Color::White);
    paint.highlightIfHovered("Return to game", returnToGameLine, hudId::returnToGame);
    paint.highlightIfHovered("Save & Exit", saveAndExitLine, hudId::saveAndExit);
    paint.gear(hudId::openOptionsFromPause);
    return paint.list;
}

void Hud::drawMainMenu() { game->drawList(mainMenuDrawList(*this)); }
void Hud::drawNewGameScreen() { game->drawList(newGameDrawList(*this)); }
void Hud::drawCredits() { game->drawList(creditsDrawList(*this)); }
void Hud::drawPauseOverlay() { game->drawList(options.overGame ? optionsDrawList(*this) : pauseDrawList(*this)); }
void Hud::drawOptions() { game->drawList(optionsDrawList(*this)); }
