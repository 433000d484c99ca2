#include <string>
#include <utility>

#include "core/Game.h"
#include "core/Replay.h"
#include "hud/Hud.h"

void Game::watch(Recording recording, int returnTo) {
    watching.emplace(Watching{Replay(std::move(recording)), 1, false, returnTo, false, battleStartOf(*this),
                              gameState});
    changeGameState(InGame);
}

void Game::switchWatching(int leaving) {
    if (!watching) return;
    if (gameState == InGame && !watching->begun) {
        watching->begun = true;
        watching->replay.begin(*this);
        return;
    }
    if (leaving == InGame && gameState != InGame) {
        enterBattleStart(*this, watching->own);
        watching.reset();
    }
}

void Game::watchFrame(double frameTime) {
    Watching& watched = *watching;
    if (!watched.paused) {
        for (int frame = 0; frame < watched.speed && watched.replay.playFrame(*this); ++frame) {
        }
    }
    // The wipe and the sound go by the player's clock, whatever the replay's speed.
    deltaTime = frameTime;
    sound.update(deltaTime, gameState, watched.paused);
    const sf::Vector2i pointer = pointerPosition();
    selectedItem = hud->checkMouse({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
}

bool Game::takeWatchingKey(const sf::Event& e) {
    if (!watching || !watching->begun || gameState != InGame) return false;
    if (e.type == sf::Event::Closed) return false;
    if (e.type == sf::Event::KeyReleased) {
        switch (e.key.code) {
            case sf::Keyboard::F:
                watching->speed = watching->speed >= fastestWatchingSpeed ? 1 : watching->speed * 2;
                break;
            case sf::Keyboard::P:
            case sf::Keyboard::Space: watching->paused = !watching->paused; break;
            case sf::Keyboard::Escape: changeGameState(watching->returnTo); break;
            default: break;
        }
    }
    // The player's clicks and keys do not reach the recorded battle.
    return e.type != sf::Event::LostFocus && e.type != sf::Event::GainedFocus;
}

std::string watchingLabel(const Game::Watching& watched) {
    if (watched.replay.finished()) return "REPLAY  end";
    if (watched.paused) return "REPLAY  paused";
    return "REPLAY  x" + std::to_string(watched.speed);
}

void Game::drawWatchingLabel() {
    const float s = projection.scale;
    const int size = static_cast<int>(8 * s);
    const int left = static_cast<int>(8 * s);
    const int keysTop = windowHeight - static_cast<int>(12 * s);
    drawText(left, keysTop - static_cast<int>(14 * s), watchingLabel(*watching), size * 2, sf::Color(255, 220, 90), false,
             "pixelmix_bold", true);
    drawText(left, keysTop, "F speed   P pause   Esc back", size, sf::Color::White, false, "pixelmix", true);
}
