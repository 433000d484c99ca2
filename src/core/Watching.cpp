#include "core/Watching.h"

#include <string>
#include <utility>

#include "core/Game.h"
#include "hud/Hud.h"
#include "world/World.h"

namespace {

// The game's own battle goes aside, onto a fresh island the recorded one will fill.
void putOwnBattleAside(Game& game, Watching::OwnBattle& own) {
    own.world = game.world;
    game.world = new World(&game);
    own.particles = std::move(game.particles);
    own.turretParticles = std::move(game.turretParticles);
    own.projectiles = std::move(game.projectiles);
    own.feedback = std::move(game.feedback);
    own.hearts = game.hearts;
    own.crystals = game.crystals;
    own.crystalsEarned = game.crystalsEarned;
    own.monstersKilled = game.monstersKilled;
    own.pathsInitialized = game.pathsInitialized;
    own.selectedTile = game.selectedTile;
    own.buildMenuOpen = game.buildMenuOpen;
}

void bringOwnBattleBack(Game& game, Watching::OwnBattle& own) {
    delete game.world;
    game.world = own.world;
    own.world = nullptr;
    game.particles = std::move(own.particles);
    game.turretParticles = std::move(own.turretParticles);
    game.projectiles = std::move(own.projectiles);
    game.feedback = std::move(own.feedback);
    game.hearts = own.hearts;
    game.crystals = own.crystals;
    game.crystalsEarned = own.crystalsEarned;
    game.monstersKilled = own.monstersKilled;
    game.pathsInitialized = own.pathsInitialized;
    game.selectedTile = own.selectedTile;
    game.buildMenuOpen = own.buildMenuOpen;
}

}  // namespace

void Game::watch(Recording recording, int returnTo) {
    endWatching();
    watching = new Watching(std::move(recording), returnTo);
    // The clocks run on during the wipe, and asking for the battle's screen sets
    // the clock and the speed: keep the game's own as they are now.
    watching->own.time = time;
    watching->own.spawnTimer = spawnTimer;
    watching->own.speed = speed;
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
        putOwnBattleAside(*this, watching->own);
        watching->begun = true;
        watching->replay.begin(*this);
        return;
    }
    if (leaving == InGame && gameState != InGame) endWatching();
}

void Game::endWatching() {
    if (watching == nullptr) return;
    if (watching->begun) bringOwnBattleBack(*this, watching->own);
    time = watching->own.time;
    spawnTimer = watching->own.spawnTimer;
    speed = watching->own.speed;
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
    sound.update(deltaTime, gameState, watched.paused);
    const sf::Vector2i pointer = pointerPosition();
    selectedItem = hud->checkMouse({static_cast<float>(pointer.x), static_cast<float>(pointer.y)});
}

bool Game::takeWatchingKey(const sf::Event& e) {
    if (!watchingBegun() || gameState != InGame) return false;
    if (e.type == sf::Event::Closed || e.type == sf::Event::LostFocus || e.type == sf::Event::GainedFocus)
        return false;
    if (e.type == sf::Event::KeyReleased) {
        switch (e.key.code) {
            case sf::Keyboard::F:
                watching->speed = watching->speed >= Watching::fastestSpeed ? 1 : watching->speed * 2;
                break;
            case sf::Keyboard::P:
            case sf::Keyboard::Space: watching->paused = !watching->paused; break;
            case sf::Keyboard::Escape: changeGameState(watching->returnTo); break;
            default: break;
        }
    }
    // The player's clicks and keys do not reach the recorded battle.
    return true;
}

std::string watchingLabel(const Watching& watched) {
    if (watched.replay.finished()) return "REPLAY  end";
    if (watched.paused) return "REPLAY  paused";
    return "REPLAY  x" + std::to_string(watched.speed);
}

void Game::drawWatchingLabel() {
    const float s = projection.scale;
    const int left = static_cast<int>(8 * s);
    const int keysSize = static_cast<int>(8 * s);
    const int keysTop = windowHeight - static_cast<int>(14 * s);
    const int labelTop = keysTop - static_cast<int>(22 * s);
    drawText(left, labelTop, watchingLabel(*watching), keysSize * 2, sf::Color(255, 220, 90), false, "pixelmix_bold",
             true);
    drawText(left, keysTop, "F: speed     P: pause     Esc: back", keysSize, sf::Color::White, false, "pixelmix", true);
}
