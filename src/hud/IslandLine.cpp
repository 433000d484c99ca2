#include <SFML/Window/Clipboard.hpp>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/MenuFocus.h"

// The new-game screen's island line and the score screen's code: Hud's functions for them.

namespace {

constexpr int letterCount = static_cast<int>(islandCodeLetters.size());

// The new-game screen offers an island of its own choosing only in Classic.
bool islandChosenHere(const Game& game) {
    return game.gameState == NewGameScreen && game.hud->selectedMode == static_cast<int>(Mode::Classic);
}

// The difficulty and element lines show what the code names.
void showCodeChoices(Hud& hud) {
    if (!hud.islandEntry.code) return;
    hud.selectedDifficulty = hud.islandEntry.code->difficulty;
    hud.selectedElement = hud.islandEntry.code->element;
}

}  // namespace

std::string Hud::islandLineText() const {
    const IslandEntry& entry = islandEntry;
    const AssetManager& texts = game->assetManager;
    if (entry.editing) {
        std::string shown = entry.typed;
        if (static_cast<int>(shown.size()) < islandCodeLength)
            shown += std::string("[") + islandCodeLetters[static_cast<std::size_t>(entry.pickedLetter)] + "]";
        return filledIn(texts.text("Island: %1"), {shown});
    }
    if (!entry.code) return texts.text("Island: Random");
    return filledIn(texts.text("Island: %1"), {islandCodeText(*entry.code)});
}

bool Hud::takeCodeCopyKey(const sf::Event& event) {
    Game& game = *this->game;
    if (game.gameState != Score || !game.battle->code) return false;
    if (event.type != sf::Event::KeyPressed || !event.key.control || event.key.code != sf::Keyboard::C) return false;
    sf::Clipboard::setString(islandCodeText(*game.battle->code));
    codeCopied = true;
    return true;
}

bool Hud::takeIslandKey(const sf::Event& event) {
    Game& game = *this->game;
    if (!islandChosenHere(game)) return false;
    IslandEntry& entry = islandEntry;
    const bool pressed = event.type == sf::Event::KeyPressed;
    // A key pressed since: the release waited for came (or, from the pad, never comes).
    if (pressed) entry.backReleasePending = false;
    if (pressed && event.key.control && event.key.code == sf::Keyboard::V) {
        entry.take(sf::Clipboard::getString().toAnsiString());
        showCodeChoices(*this);
        game.layOutHud();
        return true;
    }
    if (event.type == sf::Event::KeyReleased && entry.backReleasePending &&
        keyDoes(game.controls, Action::Back, event.key.code)) {
        entry.backReleasePending = false;
        return true;
    }
    if (!entry.editing) return false;
    if (event.type == sf::Event::TextEntered) {
        const sf::Uint32 unicode = event.text.unicode;
        if (unicode < 128) entry.add(static_cast<char>(unicode));
        // The line is measured on its text, which grew.
        game.layOutHud();
        return true;
    }
    // Every other key's release, and the mouse, are the screen's as ever.
    if (!pressed) return false;
    const sf::Keyboard::Key key = event.key.code;
    if (key == sf::Keyboard::BackSpace) {
        if (!entry.typed.empty()) entry.typed.pop_back();
        game.layOutHud();
        return true;
    }
    if (keyDoes(game.controls, Action::Back, key)) {
        entry.cancel();
        entry.backReleasePending = true;
        game.layOutHud();
        return true;
    }
    switch (menuKeyOf(game.controls, key)) {
        case MenuKey::Up: entry.pickedLetter = (entry.pickedLetter + letterCount - 1) % letterCount; break;
        case MenuKey::Down: entry.pickedLetter = (entry.pickedLetter + 1) % letterCount; break;
        case MenuKey::Right: entry.add(islandCodeLetters[static_cast<std::size_t>(entry.pickedLetter)]); break;
        case MenuKey::Left:
            if (!entry.typed.empty()) entry.typed.pop_back();
            break;
        case MenuKey::Enter:
            if (entry.finish()) showCodeChoices(*this);
            break;
        default: break;
    }
    game.layOutHud();
    // Letters typed arrive as text: no key of the screen acts while the line is written.
    return true;
}
