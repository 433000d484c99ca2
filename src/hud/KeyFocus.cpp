#include "hud/KeyFocus.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Almanac.h"
#include "hud/ExpeditionLayout.h"
#include "hud/Hud.h"
#include "hud/ReportScreen.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"

namespace {

// The screen the keyboard's line belongs to: a screen's state, and the pause
// screen apart from its battle.
int keyScreenOf(const Game& game) { return game.gameState * 2 + (game.battle->paused ? 1 : 0); }

bool cyclesItsValue(const Game& game, int id) {
    return game.gameState == NewGameScreen && (id == hudId::difficulty || id == hudId::element || id == hudId::mode);
}

// The pause screen is part of the battle: the battle's keys walk it (the
// cursor's arrows, and the act key takes a line), so that they never clash
// with another of the battle's keys.
MenuKey pauseKeyOf(const Controls& controls, sf::Keyboard::Key key) {
    if (keyDoes(controls, Action::CursorUp, key)) return MenuKey::Up;
    if (keyDoes(controls, Action::CursorDown, key)) return MenuKey::Down;
    if (keyDoes(controls, Action::Act, key)) return MenuKey::Enter;
    return MenuKey::None;
}

}  // namespace

std::vector<int> keyLinesOf(const Game& game) {
    switch (game.gameState) {
        case MainMenu:
            return {hudId::newGame,  hudId::loadGame,    hudId::howToPlay, hudId::credits,
                    hudId::exitGame, hudId::openOptions, hudId::records,   hudId::almanac};
        case NewGameScreen:
            if (game.hud->selectedMode != static_cast<int>(Mode::Classic))
                return {hudId::difficulty, hudId::element, hudId::mode, hudId::startGame};
            return {hudId::difficulty, hudId::element, hudId::mode, hudId::startGame, hudId::island};
        case InGame:
            if (!game.battle->paused || game.hud->options.overGame || game.hud->almanac.overGame ||
                game.watching != nullptr)
                return {};
            return {hudId::returnToGame, hudId::saveAndExit, hudId::openOptionsFromPause, hudId::almanacFromPause};
        case Score:
            if (game.lastBattleReportable()) return {hudId::leaveScreen, hudId::retryGame, hudId::openReport};
            return {hudId::leaveScreen, hudId::retryGame};
        case Credits:
        case BattleReportScreen: return {hudId::leaveScreen};
        case ExpeditionEnd: {
            const bool won = game.islandOutcome && game.islandOutcome->won;
            std::vector<int> lines{hudId::toMap, hudId::retryIsland};
            if (game.keepGoingOffered()) lines.push_back(hudId::keepGoing);
            std::sort(lines.begin(), lines.end(),
                      [won](int a, int b) { return endActionLine(won, a, true) < endActionLine(won, b, true); });
            if (game.lastBattleReportable()) lines.push_back(hudId::openReport);
            return lines;
        }
        default: return {};
    }
}

int Hud::keyFocusedItem() const {
    if (!focusByKeys) return hudId::none;
    if (almanacShown(*game)) return almanacKeyFocusedItem(*this);
    const std::vector<int> lines = keyLinesOf(*game);
    if (lines.empty()) return hudId::none;
    const int line = keyScreen == keyScreenOf(*game) ? keyFocus : 0;
    return lines[static_cast<std::size_t>(line) % lines.size()];
}

void Hud::followKeyScreen() {
    const int screen = keyScreenOf(*game);
    if (keyScreen == screen) return;
    keyScreen = screen;
    keyFocus = 0;
}

bool Hud::takeMenuKey(const sf::Event& event) {
    if (event.type != sf::Event::KeyPressed) return false;
    const std::vector<int> lines = keyLinesOf(*game);
    const sf::Keyboard::Key pressed = event.key.code;
    const MenuKey key =
        game->gameState == InGame ? pauseKeyOf(game->controls, pressed) : menuKeyOf(game->controls, pressed);
    if (lines.empty() || key == MenuKey::None) return false;
    const int count = static_cast<int>(lines.size());
    // On a screen met anew, or after the mouse, the keyboard starts on the line
    // under the pointer, or else on the first one; the first key after the
    // mouse only shows it, so that no key acts on a line the player cannot see marked.
    followKeyScreen();
    if (!focusByKeys) {
        const auto hovered = std::find(lines.begin(), lines.end(), game->selectedItem);
        keyFocus = hovered != lines.end() ? static_cast<int>(hovered - lines.begin()) : 0;
        focusByKeys = true;
        return true;
    }
    const int id = lines[static_cast<std::size_t>(keyFocus % count)];
    switch (key) {
        case MenuKey::Up:
        case MenuKey::Down: keyFocus = movedFocus(keyFocus, count, key); break;
        case MenuKey::Left:
        case MenuKey::Right:
            if (cyclesItsValue(*game, id)) {
                game->sound.play(SoundId::MenuClick);
                cycleNewGameLine(id, key == MenuKey::Left ? -1 : 1);
            }
            break;
        case MenuKey::Enter:
            game->selectedItem = id;
            executeMenuAction();
            break;
        default: break;
    }
    return true;
}
