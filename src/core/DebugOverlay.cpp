#include "core/DebugOverlay.h"

#include <climits>

#include "core/Game.h"

namespace {

// Frames per second from a frame time, with the fraction dropped; a frame too
// short to measure shows the largest rate rather than an undefined conversion.
int framesPerSecond(double deltaTime) {
    if (deltaTime <= 0) {
        return 0;
    }
    const double rate = 1.0 / deltaTime;
    return rate >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rate);
}

}  // namespace

std::vector<std::string> debugInfoLines(const Game& game, sf::Vector2i pointer) {
    using std::to_string;
    return {
        "fps=" + to_string(framesPerSecond(game.deltaTime)),
        "mousePos=" + to_string(pointer.x) + "," + to_string(pointer.y),
        "hoveredTile=" + to_string(game.hoveredTile.x) + "," + to_string(game.hoveredTile.y),
        "gameState=" + to_string(game.gameState),
        "selectedItem=" + to_string(game.selectedItem),
        "screenTransitionValue=" + to_string(game.screenTransitionValue),
        "crystals=" + to_string(game.battle->crystals),
    };
}
