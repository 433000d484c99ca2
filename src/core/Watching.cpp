#include "core/Watching.h"

#include <string>
#include <utility>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "hud/Hud.h"
#include "hud/KeyWords.h"
#include "hud/HudLayout.h"

void Game::watch(Recording recording, int returnTo) {
    endWatching();
    watching = new Watching(std::move(recording), returnTo);
    // The clocks run on during the wipe, and asking for the battle's screen sets
    // the clock and the speed: keep the game's own as they are now.
    watching->ownTime = playersBattle.time;
    watching->ownSpawnTimer = playersBattle.spawnTimer;
    watching->ownSpeed = playersBattle.speed;
    changeGameState(InGame);
}

bool Game::watchingBegun() const { return watching != nullptr && watching->begun; }

void Game::switchWatching(int leaving) {
    if (watching == nullptr) return;
    if (!watching->begun) {
        // Another screen was asked for during the wipe: the watching is off.
        if (gameState != InGame) {
            endWatching();
            return;
        }
        // The recorded battle plays on an island of its own.
        battle = &watching->battle;
        std::swap(feedback, watching->ownFeedback);
        watching->begun = true;
        watching->replay.begin(*this);
        return;
    }
    if (leaving == InGame && gameState != InGame) endWatching();
}

void Game::endWatching() {
    if (watching == nullptr) return;
    if (watching->begun) {
        battle = &playersBattle;
        std::swap(feedback, watching->ownFeedback);
    }
    playersBattle.time = watching->ownTime;
    playersBattle.spawnTimer = watching->ownSpawnTimer;
    playersBattle.speed = watching->ownSpeed;
    delete watching;
    watching = nullptr;
}

void Game::pauseWatching() {
    if (watching != nullptr) watching->paused = true;
}

void Game::watchFrame(double frameTime) {
    Watching& watched = *watching;
    if (!watched.paused) {
        for (int frame = 0; frame < watched.speed && watched.replay.playFrame(*this); ++frame) {
        }
    }
    // The wipe and the sound go by the player's clock, whatever the replay's speed.
    deltaTime = frameTime;
    sound.update(deltaTime, gameState, watched.paused, lookShown());
    // The player's pointer opens none of the battle's hover panels: the keys
    // panel would stand under the "REPLAY" corner, whose keys are the ones that
    // act here, and a building's panel would speak of a battle not the player's.
    hoveredTile = {-1, -1};
    selectedItem = hudId::none;
}

bool Game::takeWatchingKey(const sf::Event& e) {
    if (!watchingBegun() || gameState != InGame) return false;
    if (e.type == sf::Event::Closed || e.type == sf::Event::LostFocus || e.type == sf::Event::GainedFocus)
        return false;
    if (e.type == sf::Event::KeyReleased) {
        const sf::Keyboard::Key key = e.key.code;
        if (keyDoes(controls, Action::Speed, key))
            watching->speed = watching->speed >= Watching::fastestSpeed ? 1 : watching->speed * 2;
        else if (keyDoes(controls, Action::Pause, key))
            watching->paused = !watching->paused;
        else if (keyDoes(controls, Action::Back, key))
            changeGameState(watching->returnTo);
    }
    // The player's clicks and keys do not reach the recorded battle.
    return true;
}

std::string watchingLabel(const Watching& watched, const AssetManager& assets) {
    if (watched.replay.finished()) return assets.text("REPLAY  end");
    if (watched.paused) return assets.text("REPLAY  paused");
    return filledIn(assets.text("REPLAY  x%1"), {std::to_string(watched.speed)});
}

std::string watchingLabel(const Watching& watched) {
    static const AssetManager englishTexts{AssetManager::NoFiles{}};
    return watchingLabel(watched, englishTexts);
}

DrawList watchingDrawList(const Game& game) {
    const float s = game.projection.scale;
    const int left = static_cast<int>(8 * s);
    // The keys' line at the HUD's size, never under the readable one on a laptop's window.
    const int keysSize = hudTextSize(8, s);
    const int keysTop = game.windowHeight - static_cast<int>(14 * s);
    const int labelTop = keysTop - static_cast<int>(22 * s);
    const AssetManager& assets = game.assetManager;
    DrawList list;
    list.text(left, labelTop, watchingLabel(*game.watching, assets), static_cast<int>(16 * s), sf::Color(255, 220, 90), false,
              "pixelmix_bold");
    const Controls& keys = game.controls;
    list.text(left, keysTop,
              filledIn(assets.text("%1: speed     %2: pause     %3: back"),
                       {firstKeyWord(assets, keys, Action::Speed), firstKeyWord(assets, keys, Action::Pause),
                        firstKeyWord(assets, keys, Action::Back)}),
              keysSize, sf::Color::White, false, "pixelmix");
    return list;
}

void Game::drawWatchingLabel() { drawList(watchingDrawList(*this)); }
