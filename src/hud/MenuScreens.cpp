#include "hud/MenuScreens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Catalogue.h"
#include "hud/Almanac.h"
#include "hud/HowToPlayPage.h"
#include "hud/IslandEntry.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/OptionsScreen.h"
#include "hud/WriteWarnings.h"

namespace {

// Lists one screen's pictures and lines on the menu grid.
struct MenuPainter {
    // Held by reference, so a painter must not outlive its hud. Each screen's function keeps its
    // painter local and returns only the list.
    const Hud& hud;
    DrawList list;

    // The text with these English words in the language shown.
    const std::string& text(std::string_view english) const { return hud.game->assetManager.text(english); }

    // A one-pixel veil stretched over the whole window.
    void overlay() {
        const Game& game = *hud.game;
        list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    }

    void title(const std::string& text, int top, int below) { addTitle(list, hud, text, top, below); }

    void line(const std::string& text, int line, sf::Color color) {
        list.text(hud.grid.windowCentreX, hud.grid.lineTop(line), text, hud.grid.textSize, color, true, "pixelmix");
    }

    // "> label <" in grey over a line while the pointer is on the element with this id.
    void highlightIfHovered(const std::string& label, int line, int id) {
        // The parameter line hides the method of the same name, so the call needs this->.
        if (hud.game->selectedItem == id) this->line(highlighted(label), line, menuHighlightGrey);
    }

    // The options' gear in the top right corner, lit while the pointer is on it (the element `id`).
    void gear(int id) {
        const Game& game = *hud.game;
        // The id picks the place as well as the click target: the pause screen's gear stands under
        // the hearts, any other id gets the corner itself.
        const sf::FloatRect area = id == hudId::openOptionsFromPause
                                       ? pauseGearArea(game.windowWidth, game.projection.scale)
                                       : gearArea(game.windowWidth, game.projection.scale);
        const float scale = game.projection.scale;
        // Half the room left around the picture. At scale 2 the slot is 40 pixels wide and the
        // picture 32, which leaves 4 on each side.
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
        pictureButton(picture, cornerButtonArea(game.windowWidth, game.projection.scale, slot), id, label);
    }

    // A picture button in its area, lit and named under it while the pointer is on it.
    void pictureButton(const std::string& picture, const sf::FloatRect& area, int id, const std::string& label) {
        const Game& game = *hud.game;
        const float scale = game.projection.scale;
        list.sprite(area.left, area.top, picture, scale, scale);
        if (game.selectedItem != id) return;
        list.sprite(area.left, area.top, picture + "_lit", scale, scale);
        const int labelTop = static_cast<int>(area.top + area.height + CornerButtons::gap * scale);
        list.text(static_cast<int>(area.left + area.width / 2), labelTop, label, hud.grid.textSize / 2,
                  sf::Color::White, true, "pixelmix");
    }
};

// While the island's line is written: the code's letters on the line under it,
// the one the arrows (or the pad's cross) pick in gold, and under them how to write it.
void addLettersToPick(MenuPainter& paint, const Hud& hud) {
    const MenuGrid& grid = hud.grid;
    const int size = grid.textSize;
    const int cell = size * 9 / 10;
    const int count = static_cast<int>(islandCodeLetters.size());
    const int left = grid.windowCentreX - (count - 1) * cell / 2;
    const int top = grid.lineTop(islandLine + 1) + (grid.textSize - size) / 2;
    for (int i = 0; i < count; ++i) {
        const bool picked = i == hud.islandEntry.pickedLetter;
        paint.list.text(left + i * cell, top, std::string(1, islandCodeLetters[static_cast<std::size_t>(i)]), size,
                        picked ? recordGold : menuLabelGrey, true, "pixelmix");
    }
    paint.list.text(grid.windowCentreX, top + size + grid.lineGap / 2,
                    paint.text("Type or paste a code (Ctrl+V), or pick its letters with the arrows; Enter takes it."),
                    descriptionSize(grid), menuLabelGrey, true, "pixelmix");
}

// The value of a new-game line in the language shown: its English words from
// the HUD's names, empty for a value without a name.
const std::string& shownName(const MenuPainter& paint, const std::map<int, std::string>& names, int value) {
    static const std::string none;
    const auto name = names.find(value);
    return name != names.end() ? paint.text(name->second) : none;
}

}  // namespace

DrawList mainMenuDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title("SHOREWATCH", hud.grid.titleTop(), hud.grid.lineTop(-2));
    for (const MainMenuLine& line : mainMenuLines)
        paint.clickableLine(paint.text(line.label), lineOfMainMenuId(line.id), line.id);
    paint.cornerButton("almanac", almanacButtonSlot, hudId::almanac, paint.text("Almanac"));
    paint.gear(hudId::openOptions);
    paint.cornerButton("trophy", recordsButtonSlot, hudId::records, paint.text("Records"));
    return paint.list;
}

DrawList newGameDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title(paint.text("NEW GAME"), hud.grid.titleTop(), hud.grid.lineTop(-2));
    paint.line(paint.text("Difficulty:"), -2, menuLabelGrey);
    // The daily island's difficulty and element are its code's.
    const Game& game = *hud.game;
    const bool daily = hud.selectedMode == dailyMode;
    const int today = utcDayOf(game.platform->secondsSince1970());
    const IslandCode dailyCode = dailyIslandCode(today);
    const std::string& difficulty =
        shownName(paint, hud.difficultyNames, daily ? dailyCode.difficulty : hud.selectedDifficulty);
    paint.line(difficulty, -1, sf::Color::White);
    paint.line(paint.text("Element:"), elementCaptionLine, menuLabelGrey);
    const int element = daily ? dailyCode.element : hud.selectedElement;
    const std::string& elementName = shownName(paint, hud.elementNames, element);
    paint.line(elementName, elementLine, sf::Color::White);
    const auto description = hud.elementDescriptions.find(element);
    if (description != hud.elementDescriptions.end())
        paint.list.text(hud.grid.windowCentreX, hud.grid.lineTop(elementDescriptionLine),
                        paint.text(description->second), descriptionSize(hud.grid), menuLabelGrey, true, "pixelmix");
    const std::string& modeName = shownName(paint, hud.modeNames, hud.selectedMode);
    const std::string& ok = paint.text("OK");
    paint.line(modeName, modeLine, sf::Color::White);
    paint.line(ok, confirmLine, sf::Color::White);
    paint.highlightIfHovered(modeName, modeLine, hudId::mode);
    paint.highlightIfHovered(ok, confirmLine, hudId::startGame);
    paint.highlightIfHovered(difficulty, -1, hudId::difficulty);
    paint.highlightIfHovered(elementName, elementLine, hudId::element);
    std::vector<std::string> notes;
    if (daily) {
        // The day's island, and whether a battle on it now still counts.
        paint.line(filledIn(paint.text("Island: %1"), {islandCodeText(dailyCode)}), islandLine, menuLabelGrey);
        if (game.daily.attempts.of(today) != nullptr)
            notes.push_back(paint.text("Today's attempt is made: another battle on this island is practice."));
        if (game.daily.keptAside.as)
            notes.push_back(filledIn(paint.text("daily.cfg could not be read: it was kept as %1."),
                                     {*game.daily.keptAside.as}));
    } else if (hud.selectedMode == static_cast<int>(Mode::Classic)) {
        const std::string island = hud.islandLineText();
        paint.line(island, islandLine, sf::Color::White);
        paint.highlightIfHovered(island, islandLine, hudId::island);
        if (hud.islandEntry.editing) addLettersToPick(paint, hud);
        if (hud.islandEntry.refused) notes.push_back(paint.text("That is not an island's code."));
    }
    if (!notes.empty()) addFootNotes(paint.list, hud, notes, islandLine);
    return paint.list;
}

DrawList creditsDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.title(paint.text("CREDITS"), hud.grid.titleTop(), hud.grid.lineTop(-2));
    // The roles are translated; the people's handles and the address stay as they are.
    const std::array<std::string, 5> lines{paint.text("coding & depression:"), "@tidewright", paint.text("graphics:"),
                                           "@tidewright & @emberloft aka pinecrest",
                                           howToPlayAddressForDisplay(hud.game->assetManager.language)};
    for (int k = -2; k <= 2; ++k) paint.line(lines[k + 2], k, menuLabelGrey);
    // The clickable area is the wider "> Back <"; the label shown is "OK".
    paint.clickableLine(paint.text("OK"), confirmLine, hudId::leaveScreen);
    return paint.list;
}

void addFootNotes(DrawList& list, const Hud& hud, const std::vector<std::string>& notes, int below) {
    const MenuGrid& grid = hud.grid;
    const Game& game = *hud.game;
    const int count = static_cast<int>(notes.size());
    const auto pitchOf = [&](int size) { return size + grid.lineGap / 2; };
    // Half a note's height clear of the bottom edge.
    const auto lastTopOf = [&](int size) { return game.windowHeight - size - size / 2; };
    // Three quarters of a menu line where every note fits nine tenths of the
    // window's width and the notes stay under the line `below`, a description's
    // size otherwise.
    const auto fits = [&](int size) {
        if (lastTopOf(size) - (count - 1) * pitchOf(size) < grid.lineTop(below + 1)) return false;
        return std::all_of(notes.begin(), notes.end(), [&](const std::string& note) {
            const float width = placedText(hud.game->assetManager, grid.windowCentreX, 0, note, size, warningRed, true,
                                           "pixelmix")
                                    .getGlobalBounds()
                                    .width;
            return width <= 0.9f * static_cast<float>(game.windowWidth);
        });
    };
    const int larger = grid.textSize * 3 / 4;
    const int size = fits(larger) ? larger : descriptionSize(grid);
    const int pitch = pitchOf(size);
    // Where even the smaller notes would reach the line `below` (a short
    // window with every line taken), they stand at the window's top instead,
    // above the title, half a note clear of the edge.
    const bool roomBelow = lastTopOf(size) - (count - 1) * pitch >= grid.lineTop(below + 1);
    const int firstTop = roomBelow ? lastTopOf(size) - (count - 1) * pitch : size / 2;
    for (int i = 0; i < count; ++i)
        list.text(grid.windowCentreX, firstTop + i * pitch, notes[static_cast<std::size_t>(i)], size, warningRed, true,
                  "pixelmix");
}

DrawList pauseDrawList(const Hud& hud) {
    MenuPainter paint{hud, {}};
    paint.overlay();
    paint.overlay();
    paint.title(paint.text("Paused"), hud.grid.centredTitleTop(), hud.grid.lineTop(returnToGameLine));
    const std::string& returnToGame = paint.text("Return to game");
    const std::string& saveAndExit = paint.text(pauseLeaveLabel(hud.game->practice));
    paint.line(returnToGame, returnToGameLine, sf::Color::White);
    paint.line(saveAndExit, saveAndExitLine, sf::Color::White);
    paint.highlightIfHovered(returnToGame, returnToGameLine, hudId::returnToGame);
    paint.highlightIfHovered(saveAndExit, saveAndExitLine, hudId::saveAndExit);
    const Game& game = *hud.game;
    if (game.watching == nullptr)
        paint.pictureButton("almanac", pauseAlmanacArea(game.windowWidth, game.projection.scale),
                            hudId::almanacFromPause, paint.text("Almanac"));
    paint.gear(hudId::openOptionsFromPause);
    // "Save & Exit" that could not save stays here, and says why.
    if (game.saveProblem != WriteProblem::None)
        addFootNotes(paint.list, hud,
                     {failedWriteText(game.assetManager, "The game could not be saved: %1.", game.saveProblem)},
                     saveAndExitLine);
    return paint.list;
}

int addTitle(DrawList& list, const Hud& hud, const std::string& text, int top, int below) {
    const MenuGrid& grid = hud.grid;
    const sf::FloatRect letters = placedText(hud.game->assetManager, grid.windowCentreX, top, text, grid.titleSize,
                                             sf::Color::White, true, "arcade")
                                      .getGlobalBounds();
    // The lowest row the letters may cover: a pixel or so above the line, as
    // the English capitals leave at every scale.
    // The line's own marks rise above its top in other languages.
    const int marks =
        static_cast<int>(std::ceil(raisedMarkHeight(hud.game->assetManager, "pixelmix", grid.textSize)));
    const int lowest = below - std::max(1, grid.lineGap / 4) - marks;
    const int overhang = static_cast<int>(std::ceil(letters.top + letters.height)) - lowest;
    const int shownTop = overhang > 0 ? top - overhang : top;
    list.text(grid.windowCentreX, shownTop, text, grid.titleSize, sf::Color::White, true, "arcade");
    return shownTop;
}

void Hud::drawMainMenu() { game->drawList(mainMenuDrawList(*this)); }
void Hud::drawNewGameScreen() { game->drawList(newGameDrawList(*this)); }
void Hud::drawCredits() { game->drawList(creditsDrawList(*this)); }
void Hud::drawPauseOverlay() {
    game->drawList(options.overGame  ? optionsDrawList(*this)
                   : almanac.overGame ? almanacDrawList(*this)
                                      : pauseDrawList(*this));
}
void Hud::drawOptions() { game->drawList(optionsDrawList(*this)); }
