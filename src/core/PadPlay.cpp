#include <algorithm>
#include <optional>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/BuildOptions.h"
#include "hud/ControlsPage.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "sim/Targeting.h"

namespace {

// The first action, among those read where the game is, that the pad button does.
std::optional<Action> padAction(const Game& game, PadButton button) {
    const unsigned context = game.watching != nullptr ? WhileWatching : game.gameState == InGame ? InBattle : OnMenus;
    for (const ActionRow& row : actionRows)
        if ((row.contexts & context) != 0 && padButtonDoes(game.controls, row.action, button)) return row.action;
    return std::nullopt;
}

}  // namespace

bool Game::takePadEvent(const sf::Event& event) {
    if (gamepad.unplugged(event)) {
        if (gameState == InGame && !battle->paused && watching == nullptr) apply({Command::Kind::Pause});
        return true;
    }
    const bool padEvent = event.type >= sf::Event::JoystickButtonPressed && event.type <= sf::Event::JoystickDisconnected;
    if (!padEvent) return false;
    for (const PadButton button : gamepad.take(event, controls)) pressPadButton(button);
    return true;
}

int Game::shownBarButtons() const {
    if (hud->buildBar().shown) return static_cast<int>(battle->rules->buildableCount());
    // On a turret at level III the bar offers its two paths beside the targeting button.
    if (hud->sellBar().shown && hud->pathBarShown()) return BuildBarLayout::pathBarSlots;
    if (hud->sellBar().shown) return hud->upgradeBarShown() ? BuildBarLayout::targetingSlot : 1;
    return 0;
}

int Game::barMarkedItem() const {
    const bool keysLead = padUsedLast || cursorByKeys;
    if (!keysLead || gameState != InGame || battle->paused || watching != nullptr) return hudId::none;
    const int buttons = shownBarButtons();
    if (buttons == 0) return hudId::none;
    const int button = std::clamp(barButton, 1, buttons);
    if (hud->buildBar().shown) return button;
    if (button == BuildBarLayout::targetingSlot) return hudId::targetingButton;
    if (hud->pathBarShown())
        for (int path = 1; path <= pathCount; ++path)
            if (button == BuildBarLayout::pathSlots[path - 1]) return hudId::pathButtons[path - 1];
    return button == BuildBarLayout::upgradeSlot ? hudId::upgradeButton : hudId::sellButton;
}

void Game::pressBarButton(int button) {
    if (gameState != InGame || battle->paused) return;
    if (hud->buildBar().shown)
        hud->pressBuildButton(button);
    else if (button == 1 && battle->sellBarOpen())
        apply(Command::sellTile(battle->selectedTile));
    else if (hud->pathBarShown() && button == BuildBarLayout::pathSlots[0])
        apply(Command::choosePath(battle->selectedTile, 1));
    else if (hud->pathBarShown() && button == BuildBarLayout::pathSlots[1])
        apply(Command::choosePath(battle->selectedTile, 2));
    else if (button == BuildBarLayout::upgradeSlot && battle->upgradeBarOpen() && !hud->pathBarShown())
        apply(Command::upgradeTile(battle->selectedTile));
    else if (button == BuildBarLayout::targetingSlot && battle->upgradeBarOpen())
        apply(nextTargetingCommand(*battle, battle->selectedTile));
}

void Game::pressPadButton(PadButton button) {
    // The Controls page binds pad buttons themselves, not the keys they stand for.
    if (takeControlsPagePadButton(*this, button)) {
        padUsedLast = true;
        return;
    }
    // On the records X opens the marked game's battle report, as the records' key does.
    if (gameState == RecordsScreen && button == PadButton::X) {
        hud->openRecordReport(hud->recordsFocus);
        padUsedLast = true;
        return;
    }
    std::optional<Action> action = padAction(*this, button);
    if (gameState == InGame && !battle->paused && watching == nullptr) {
        // An open bar: the cross's sides or the shoulders walk its buttons, A
        // takes the one marked as its number key would, B closes it.
        if (const int buttons = shownBarButtons()) {
            barButton = std::clamp(barButton, 1, buttons);
            const bool back = button == PadButton::Left || button == PadButton::LeftShoulder;
            const bool on = button == PadButton::Right || button == PadButton::RightShoulder;
            if (back || on) {
                barButton = std::clamp(barButton + (on ? 1 : -1), 1, buttons);
                padUsedLast = true;
                return;
            }
            if (action == Action::Act) action = buildAction(barButton);
            if (action == Action::Back) {
                apply({Command::Kind::SelectTile, {-1, -1}});
                padUsedLast = true;
                return;
            }
        } else if (action == Action::Act && cursorByKeys) {
            // With no bar open A opens the build bar on the cursor's tile.
            action = Action::OpenBar;
        }
        if (action == Action::OpenBar) barButton = 1;
    }
    if (!action) return;
    const auto& keys = controls.keys[actionIndex(*action)];
    const sf::Keyboard::Key key = keys[0] != noKey ? keys[0] : keys[1];
    if (key == noKey) return;
    sf::Event press{};
    press.type = sf::Event::KeyPressed;
    press.key.code = key;
    handleEvent(press);
    sf::Event release = press;
    release.type = sf::Event::KeyReleased;
    handleEvent(release);
    padUsedLast = true;
}
