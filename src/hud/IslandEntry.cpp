#include "hud/IslandEntry.h"

#include <SFML/Window/Clipboard.hpp>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/MenuFocus.h"

namespace {

char upper(char letter) { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }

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

void paste(Game& game) {
    const std::string text = sf::Clipboard::getString().toAnsiString();
    game.hud->islandEntry.take(text);
    showCodeChoices(*game.hud);
    game.layOutHud();
}

}  // namespace

void IslandEntry::begin() {
    editing = true;
    typed = code ? islandCodeText(*code) : "";
    refused = false;
}

bool IslandEntry::finish() {
    // An empty line is a random island again.
    if (typed.empty()) {
        code.reset();
        editing = false;
        refused = false;
        return true;
    }
    const std::optional<IslandCode> read = readIslandCode(typed);
    refused = !read;
    if (!read) return false;
    code = read;
    editing = false;
    return true;
}

void IslandEntry::cancel() {
    editing = false;
    typed.clear();
    refused = false;
}

bool IslandEntry::take(const std::string& text) {
    // A code copied from a message comes with the blanks and line ends around it.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    const std::optional<IslandCode> read =
        first == std::string::npos ? std::nullopt : readIslandCode(text.substr(first, last - first + 1));
    refused = !read;
    if (!read) return false;
    code = read;
    editing = false;
    typed.clear();
    return true;
}

void IslandEntry::add(char letter) {
    if (!isIslandCodeLetter(letter) || static_cast<int>(typed.size()) >= islandCodeLength) return;
    typed += upper(letter);
    refused = false;
}

std::string islandLineText(const Game& game) {
    const IslandEntry& entry = game.hud->islandEntry;
    const AssetManager& texts = game.assetManager;
    if (entry.editing) {
        std::string shown = entry.typed;
        if (static_cast<int>(shown.size()) < islandCodeLength)
            shown += std::string("[") + islandCodeLetters[static_cast<std::size_t>(entry.pickedLetter)] + "]";
        return filledIn(texts.text("Island: %1"), {shown});
    }
    if (!entry.code) return texts.text("Island: Random");
    return filledIn(texts.text("Island: %1"), {islandCodeText(*entry.code)});
}

std::string pickedLettersText(const IslandEntry& entry) {
    std::string row;
    for (int i = 0; i < letterCount; ++i) {
        if (i > 0) row += ' ';
        const char letter = islandCodeLetters[static_cast<std::size_t>(i)];
        row += i == entry.pickedLetter ? std::string("[") + letter + "]" : std::string(1, letter);
    }
    return row;
}

bool takeCodeCopyKey(Game& game, const sf::Event& event) {
    if (game.gameState != Score || !game.battle->code) return false;
    if (event.type != sf::Event::KeyPressed || !event.key.control || event.key.code != sf::Keyboard::C) return false;
    sf::Clipboard::setString(islandCodeText(*game.battle->code));
    game.hud->codeCopied = true;
    return true;
}

bool takeIslandKey(Game& game, const sf::Event& event) {
    if (!islandChosenHere(game)) return false;
    IslandEntry& entry = game.hud->islandEntry;
    const bool pressed = event.type == sf::Event::KeyPressed;
    if (pressed && event.key.control && event.key.code == sf::Keyboard::V) {
        paste(game);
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
        return true;
    }
    // Every other key's release, and the mouse, are the screen's as ever.
    if (!pressed) return false;
    const sf::Keyboard::Key key = event.key.code;
    if (key == sf::Keyboard::BackSpace) {
        if (!entry.typed.empty()) entry.typed.pop_back();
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
            if (entry.finish()) showCodeChoices(*game.hud);
            game.layOutHud();
            break;
        default: break;
    }
    // Letters typed arrive as text: no key of the screen acts while the line is written.
    return true;
}
