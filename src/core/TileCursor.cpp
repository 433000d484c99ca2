#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/GameState.h"
#include "sim/Rules.h"
#include "world/IsoProjection.h"

namespace {

// Each arrow walks one of the grid's axes: up and to the right on the window
// for Up, down and to the right for Right, and back.
const std::pair<Action, sf::Vector2i> cursorMoves[] = {
    {Action::CursorUp, {0, -1}},
    {Action::CursorRight, {1, 0}},
    {Action::CursorDown, {0, 1}},
    {Action::CursorLeft, {-1, 0}},
};

// Where the cursor shows when the keyboard takes the lead: on the tile under
// the pointer when it is on the island, or else where it last was, or else, in
// a battle where it was never used, by the altar's side.
sf::Vector2i shownCursorTile(const Game& game) {
    if (IsoProjection::holdsTile(game.hoveredTile.x, game.hoveredTile.y)) return game.hoveredTile;
    if (IsoProjection::holdsTile(game.tileCursor.x, game.tileCursor.y)) return game.tileCursor;
    return {altarFirstTile, altarLastTile + 1};
}

}  // namespace

bool Game::takeCursorKey(const sf::Event& event) {
    if (gameState != InGame || battle->paused || watching != nullptr || event.type != sf::Event::KeyPressed) return false;
    const sf::Keyboard::Key key = event.key.code;
    const bool act = keyDoes(controls, Action::Act, key);
    const bool openBar = keyDoes(controls, Action::OpenBar, key);
    const std::pair<Action, sf::Vector2i>* move = nullptr;
    for (const auto& candidate : cursorMoves)
        if (keyDoes(controls, candidate.first, key)) move = &candidate;
    if (!act && !openBar && move == nullptr) return false;
    // The first of the cursor's keys only shows it.
    if (!cursorByKeys) {
        tileCursor = shownCursorTile(*this);
        cursorByKeys = true;
        hoveredTile = tileCursor;
        return true;
    }
    // An open bar: the left and right keys walk its buttons, as the pad's cross
    // does, and the act key takes the one marked, as its number key would.
    const bool walk = move != nullptr && (move->first == Action::CursorLeft || move->first == Action::CursorRight);
    if (const int buttons = shownBarButtons(); buttons > 0 && (walk || act)) {
        barButton = std::clamp(barButton, 1, buttons);
        if (act)
            pressBarButton(barButton);
        else
            barButton = std::clamp(barButton + (move->first == Action::CursorRight ? 1 : -1), 1, buttons);
        return true;
    }
    if (move != nullptr) {
        const sf::Vector2i moved = tileCursor + move->second;
        if (IsoProjection::holdsTile(moved.x, moved.y)) tileCursor = moved;
        hoveredTile = tileCursor;
    } else {
        apply({act ? Command::Kind::SelectTile : Command::Kind::OpenBar, tileCursor});
        barButton = 1;
    }
    return true;
}
