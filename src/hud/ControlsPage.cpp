#include "hud/ControlsPage.h"

#include <algorithm>

#include "core/ControlsFile.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"

namespace {

ControlsPageState& pageOf(Game& game) { return game.hud->controlsPageState; }

std::string keysText(const Controls& controls, int action) {
    std::string text;
    for (const sf::Keyboard::Key key : controls.keys[static_cast<std::size_t>(action)]) {
        if (key == noKey) continue;
        if (!text.empty()) text += ", ";
        text += std::string(keyLabel(key));
    }
    return text;
}

// Writes controls.cfg when the game keeps it; false when it could not be written.
bool saveControls(Game& game) {
    if (game.controlsPath.empty()) return true;
    ControlsFile file;
    file.path = game.controlsPath;
    file.controls = game.controls;
    return file.save();
}

// The row under the pointer; none (-1) when the pointer is on no row.
int hoveredRow(const Game& game) {
    const int row = game.selectedItem - controlsPage::firstRowId;
    return row >= 0 && row < controlsPage::rows ? row : -1;
}

}  // namespace

void openControlsPage(Game& game) {
    pageOf(game) = ControlsPageState{};
    pageOf(game).shown = true;
    game.hud->updateHudElements(game.gameState);
}

void leaveControlsPage(Game& game) {
    pageOf(game) = ControlsPageState{};
    game.hud->options.focus = ControlsRow;
    game.hud->updateHudElements(game.gameState);
}

std::string controlsRowText(const Game& game, int row) {
    if (row == controlsPage::resetRow) return "Reset";
    if (row == controlsPage::backRow) return "Back";
    if (row < 0 || row >= actionCount) return "";
    const ActionRow& action = actionRows[static_cast<std::size_t>(row)];
    std::string text = std::string(action.label) + ": " + keysText(game.controls, row);
    if (const std::optional<PadButton> pad = game.controls.pad[static_cast<std::size_t>(row)])
        text += " (" + std::string(padButtonLabel(*pad)) + ")";
    return text;
}

void takeControlsRow(Game& game, int row) {
    ControlsPageState& page = pageOf(game);
    page.focus = row;
    page.note.clear();
    game.sound.play(SoundId::MenuClick);
    if (row == controlsPage::backRow) {
        leaveControlsPage(game);
        return;
    }
    if (row == controlsPage::resetRow) {
        game.controls = defaultControls();
        if (!saveControls(game)) page.note = "controls.cfg could not be written";
    } else if (row >= 0 && row < actionCount) {
        page.waiting = true;
        page.pressedWhileWaiting.reset();
        page.note = "Press a key for " + std::string(actionRows[static_cast<std::size_t>(row)].label) + "...";
    }
    game.hud->updateHudElements(game.gameState);
}

void bindWaitingKey(Game& game, sf::Keyboard::Key key) {
    ControlsPageState& page = pageOf(game);
    page.waiting = false;
    page.pressedWhileWaiting.reset();
    page.note.clear();
    if (key == sf::Keyboard::Escape) return;
    const Controls before = game.controls;
    if (const std::optional<Clash> clash = bindKey(game.controls, actionRows[static_cast<std::size_t>(page.focus)].action, key)) {
        page.note = clashMessage(*clash);
        game.sound.play(SoundId::PurchaseRefused);
    } else if (!saveControls(game)) {
        game.controls = before;
        page.note = "controls.cfg could not be written";
    }
    game.hud->updateHudElements(game.gameState);
}

bool takeControlsPageKey(Game& game, const sf::Event& event) {
    ControlsPageState& page = pageOf(game);
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased) return false;
    const sf::Keyboard::Key key = event.key.code;
    if (page.waiting) {
        // The key is bound when it comes up, so that the release of the Enter
        // that started the wait binds nothing.
        if (pressed) page.pressedWhileWaiting = key;
        else if (page.pressedWhileWaiting == key) bindWaitingKey(game, key);
        return true;
    }
    if (keyDoes(game.controls, Action::Back, key)) {
        if (!pressed) leaveControlsPage(game);
        return true;
    }
    // Over the paused battle the pause keys stop here, as on the options; the
    // other keys (mute, the debug overlay) go on to the game.
    if (isPauseKey(game.controls, key)) return true;
    if (!pressed) return false;
    using namespace controlsPage;
    switch (menuKeyOf(game.controls, key)) {
        case MenuKey::Up: page.focus = (page.focus + rows - 1) % rows; break;
        case MenuKey::Down: page.focus = (page.focus + 1) % rows; break;
        // Left and right go over to the other column.
        case MenuKey::Left:
        case MenuKey::Right:
            if (page.focus < actionCount) page.focus = std::min(actionCount - 1, (page.focus + perColumn) % (2 * perColumn));
            break;
        case MenuKey::Enter: takeControlsRow(game, page.focus); break;
        default: return false;
    }
    return true;
}

void controlsPageAction(Game& game, int id) {
    const int row = id - controlsPage::firstRowId;
    if (row < 0 || row >= controlsPage::rows || pageOf(game).waiting) return;
    takeControlsRow(game, row);
}

void addControlsPageRows(Hud& hud) {
    Game& game = *hud.game;
    const ControlsPageLayout layout = controlsPageLayout(hud.grid, game.windowWidth, game.windowHeight);
    for (int row = 0; row < controlsPage::rows; ++row) {
        const sf::Vector2i at = layout.rowCentreTop(row);
        const sf::Text laidOut = placedText(game.assetManager, at.x, at.y, highlighted(controlsRowText(game, row)),
                                            layout.textSize, sf::Color::White, true, "pixelmix");
        hud.addHudElement(laidOut.getGlobalBounds(), controlsPage::rowId(row));
    }
}

void addControlsPageDrawing(DrawList& list, const Hud& hud) {
    const Game& game = *hud.game;
    const ControlsPageState& page = hud.controlsPageState;
    const ControlsPageLayout layout = controlsPageLayout(hud.grid, game.windowWidth, game.windowHeight);
    list.text(layout.windowCentreX, layout.titleTop, "CONTROLS", layout.titleSize, sf::Color::White, true, "arcade");
    const int marked = page.waiting ? page.focus : markedLine(hoveredRow(game), page.focus);
    for (int row = 0; row < controlsPage::rows; ++row) {
        const sf::Vector2i at = layout.rowCentreTop(row);
        const std::string text = controlsRowText(game, row);
        list.text(at.x, at.y, text, layout.textSize, sf::Color::White, true, "pixelmix");
        if (row == marked)
            list.text(at.x, at.y, highlighted(text), layout.textSize, menuHighlightGrey, true, "pixelmix");
    }
    if (!page.note.empty())
        list.text(layout.windowCentreX, layout.noteTop(), page.note, layout.textSize,
                  page.waiting ? sf::Color::White : warningRed, true, "pixelmix");
}
