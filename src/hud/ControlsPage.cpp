/*
 * Runs the page that rebinds keys and pad buttons: it opens over the options, lists the actions
 * and turns input into changes of game.controls. Focus, wait and note sit in the one
 * ControlsPageState held by the Hud, which the input handlers change and the drawing reads. Taking
 * an action's row starts a wait, and the next key or pad button ends it through endWaiting, which
 * binds the input, reports a clash or puts the old controls back when they cannot be saved. During
 * a wait the key handler takes every key event and clicks on rows do nothing.
 */
#include "hud/ControlsPage.h"

#include <algorithm>

#include "core/Catalogue.h"
#include "core/ControlsFile.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"
#include "render/AssetManager.h"

namespace {

ControlsPageState& pageOf(Game& game) { return game.hud->controlsPageState; }

// Slots holding noKey are skipped before the comma is added, so gaps leave no stray separator; an
// action without keys gives an empty text.
std::string keysText(const AssetManager& texts, const Controls& controls, int action) {
    std::string text;
    for (const sf::Keyboard::Key key : controls.keys[static_cast<std::size_t>(action)]) {
        if (key == noKey) continue;
        if (!text.empty()) text += ", ";
        text += keyText(texts, key);
    }
    return text;
}

// Relies on the build actions standing together in the enum, from Build1 to just before MenuUp:
// another action put between them would be shown as a numbered "Build".
bool isBuildAction(Action action) {
    return actionIndex(action) >= actionIndex(Action::Build1) && actionIndex(action) < actionIndex(Action::MenuUp);
}

bool isDirection(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

// Writes controls.cfg when the game keeps it; false when it could not be written.
bool saveControls(Game& game) {
    // An empty path means there is no file to keep, which counts as success: the change then holds
    // without any note.
    if (game.controlsPath.empty()) return true;
    ControlsFile file;
    file.path = game.controlsPath;
    file.controls = game.controls;
    return file.save();
}

// The row under the pointer; none (-1) when the pointer is on no row.
int hoveredRow(const Game& game) {
    // Id 1003 gives row 3; the ids of elements outside the page fall out of the range and give -1.
    const int row = game.selectedItem - controlsPage::firstRowId;
    return row >= 0 && row < controlsPage::rows ? row : -1;
}

}  // namespace

void openControlsPage(Game& game) {
    pageOf(game) = ControlsPageState{};
    pageOf(game).shown = true;
    game.hud->updateHudElements(game.gameState);
}

// The fresh state has `shown` false, which closes the page and also drops a wait or a note.
void leaveControlsPage(Game& game) {
    pageOf(game) = ControlsPageState{};
    game.hud->options.focus = ControlsRow;
    game.hud->updateHudElements(game.gameState);
}

std::string actionText(const AssetManager& texts, Action action) {
    // Build actions share one template and count from 1: Build1 is 0 places after itself, so it
    // reads "Build 1".
    if (isBuildAction(action))
        return filledIn(texts.text("control", "Build %1"),
                        {std::to_string(actionIndex(action) - actionIndex(Action::Build1) + 1)});
    return texts.text("control", actionRows[static_cast<std::size_t>(actionIndex(action))].label);
}

std::string padButtonText(const AssetManager& texts, PadButton button) {
    const std::string_view label = padButtonLabel(button);
    return isDirection(button) ? texts.text("key", label) : std::string(label);
}

std::string clashText(const AssetManager& texts, const Clash& clash) {
    const std::string input =
        clash.key ? keyText(texts, *clash.key) : padButtonText(texts, clash.pad.value_or(PadButton::A));
    return filledIn(texts.text("%1 is already used for %2"), {input, actionText(texts, clash.first)});
}

// A row's number serves both as its place in actionRows and as the action's index into the
// controls' keys and pad buttons, so the two orders must agree. "Reset" and "Back" lie just past
// the actions and are tested before the range check.
std::string controlsRowText(const Game& game, int row) {
    const AssetManager& texts = game.assetManager;
    if (row == controlsPage::resetRow) return texts.text("Reset");
    if (row == controlsPage::backRow) return texts.text("Back");
    if (row < 0 || row >= actionCount) return "";
    const std::string name = actionText(texts, actionRows[static_cast<std::size_t>(row)].action);
    const std::string keys = keysText(texts, game.controls, row);
    if (const std::optional<PadButton> pad = game.controls.pad[static_cast<std::size_t>(row)])
        return filledIn(texts.text("%1: %2 (%3)"), {name, keys, padButtonText(texts, *pad)});
    return filledIn(texts.text("%1: %2"), {name, keys});
}

void takeControlsRow(Game& game, int row, bool withPad) {
    ControlsPageState& page = pageOf(game);
    const AssetManager& texts = game.assetManager;
    page.focus = row;
    page.note.clear();
    game.sound.play(SoundId::MenuClick);
    // Leaving resets the very state `page` refers to and updates the HUD itself, so nothing more
    // may be done with the page after it.
    if (row == controlsPage::backRow) {
        leaveControlsPage(game);
        return;
    }
    if (row == controlsPage::resetRow) {
        // The defaults stay in force even when the file cannot be written; the note tells the
        // player so.
        game.controls = defaultControls();
        if (!saveControls(game)) page.note = texts.text("controls.cfg could not be written");
    } else if (row >= 0 && row < actionCount) {
        page.waiting = true;
        page.pressedWhileWaiting.reset();
        page.note = filledIn(texts.text(withPad ? "Press a pad button for %1..." : "Press a key for %1..."),
                             {actionText(texts, actionRows[static_cast<std::size_t>(row)].action)});
    }
    game.hud->updateHudElements(game.gameState);
}

namespace {

// Ends the wait: unless it was cancelled, `bind` changes the focused row's
// action in the controls, which are written to controls.cfg; a clash is refused
// with its message and the controls stay as they were.
template <typename Bind>
void endWaiting(Game& game, bool cancelled, Bind bind) {
    ControlsPageState& page = pageOf(game);
    // Cleared before the outcome is known, so that a cancel, a clash and a success all end the
    // wait and remove the prompt; a clash or a failed write then sets a note of its own.
    page.waiting = false;
    page.pressedWhileWaiting.reset();
    page.note.clear();
    if (cancelled) return;
    // Kept to undo the binding when the write fails, so that the game does not go on with controls
    // that controls.cfg lacks.
    const Controls before = game.controls;
    // The focus is an action's row here: takeControlsRow starts a wait only on those, and neither
    // keys nor clicks move the focus while it lasts.
    const Action action = actionRows[static_cast<std::size_t>(page.focus)].action;
    if (const std::optional<Clash> clash = bind(game.controls, action)) {
        page.note = clashText(game.assetManager, *clash);
        game.sound.play(SoundId::PurchaseRefused);
    } else if (!saveControls(game)) {
        game.controls = before;
        page.note = game.assetManager.text("controls.cfg could not be written");
    }
    game.hud->updateHudElements(game.gameState);
}

}  // namespace

// Escape is compared as the raw key, not through the Back action, so it cancels whatever Back is
// bound to; it can therefore not be bound from this page.
void bindWaitingKey(Game& game, sf::Keyboard::Key key) {
    endWaiting(game, key == sf::Keyboard::Escape,
               [key](Controls& controls, Action action) { return bindKey(controls, action, key); });
}

void bindWaitingPadButton(Game& game, PadButton button) {
    endWaiting(game, button == PadButton::B,
               [button](Controls& controls, Action action) { return bindPadButton(controls, action, button); });
}

bool takeControlsPagePadButton(Game& game, PadButton button) {
    ControlsPageState& page = pageOf(game);
    if (!page.shown) return false;
    if (page.waiting) {
        bindWaitingPadButton(game, button);
        return true;
    }
    // Passing true makes the prompt ask for a pad button, where the default asks for a key.
    if (page.focus < actionCount && padButtonDoes(game.controls, Action::MenuEnter, button)) {
        takeControlsRow(game, page.focus, true);
        return true;
    }
    return false;
}

// Unlike the pad's handler this one does not test `shown`, so it must be called only while the
// page shows.
bool takeControlsPageKey(Game& game, const sf::Event& event) {
    ControlsPageState& page = pageOf(game);
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (!pressed && event.type != sf::Event::KeyReleased) return false;
    const sf::Keyboard::Key key = event.key.code;
    // Tested before Back, pause and the menu keys, so that those keys can be bound during a wait
    // instead of doing their usual work.
    if (page.waiting) {
        // The key is bound when it comes up, so that the release of the Enter
        // that started the wait binds nothing.
        if (pressed) page.pressedWhileWaiting = key;
        else if (page.pressedWhileWaiting == key) bindWaitingKey(game, key);
        return true;
    }
    // The press is taken and the release leaves, so neither half of the keystroke reaches the
    // options underneath.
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
        // Adding `rows` first keeps the remainder from going negative: Up from row 0 lands on rows
        // - 1, "Back".
        case MenuKey::Up: page.focus = (page.focus + rows - 1) % rows; break;
        case MenuKey::Down: page.focus = (page.focus + 1) % rows; break;
        // Left and right go over to the other column.
        case MenuKey::Left:
        case MenuKey::Right:
            // With 15 actions perColumn is 8: row 3 goes to 11 and 11 back to 3, while row 7 would
            // reach 15, "Reset", and is held at 14. "Reset" and "Back" span both columns, so the
            // focus stays on them.
            if (page.focus < actionCount) page.focus = std::min(actionCount - 1, (page.focus + perColumn) % (2 * perColumn));
            break;
        case MenuKey::Enter: takeControlsRow(game, page.focus); break;
        default: return false;
    }
    return true;
}

void controlsPageAction(Game& game, int id) {
    const int row = id - controlsPage::firstRowId;
    // A click during a wait is dropped, since it would move the focus and with it the action about
    // to be bound.
    if (row < 0 || row >= controlsPage::rows || pageOf(game).waiting) return;
    takeControlsRow(game, row);
}

// Measures each row in its highlighted form, at the place, size and font addControlsPageDrawing
// uses; the two must stay in step, or the click areas would no longer match the rows drawn.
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
    list.text(layout.windowCentreX, layout.titleTop, game.assetManager.text("CONTROLS"), layout.titleSize,
              sf::Color::White, true, "arcade");
    // During a wait the mark stays on the waiting row, wherever the pointer is.
    const int marked = page.waiting ? page.focus : markedLine(hoveredRow(game), page.focus);
    for (int row = 0; row < controlsPage::rows; ++row) {
        const sf::Vector2i at = layout.rowCentreTop(row);
        const std::string text = controlsRowText(game, row);
        list.text(at.x, at.y, text, layout.textSize, sf::Color::White, true, "pixelmix");
        if (row == marked)
            list.text(at.x, at.y, highlighted(text), layout.textSize, menuHighlightGrey, true, "pixelmix");
    }
    // The same note line carries the prompt, in white while waiting, and refusals or a failed
    // write, in the warning colour.
    if (!page.note.empty())
        list.text(layout.windowCentreX, layout.noteTop(), page.note, layout.textSize,
                  page.waiting ? sf::Color::White : warningRed, true, "pixelmix");
}
