#include "core/Game.h"

#include "hud/Hud.h"
#include "world/World.h"

// Placeholder: the spine fills this in.
Game::Game(int width, int height, float scale_, bool fullscreen)
    : fullscreenMode(fullscreen), scale(scale_), windowWidth(width), windowHeight(height) {
    tileSize = scale * 16;
    mapOriginX = windowWidth / 2;
    mapOriginY = static_cast<int>((windowHeight - tileSize * 24) / 2);
    createWindow();
    world = new World(this);
    world->createNewWorld();
    hud = new Hud(this);
    hud->updateHudElements(MainMenu);
}
Game::~Game() {
    delete window;
    delete hud;
    delete world;
}
void Game::run() {}
void Game::handleEvents() {}
void Game::handleEvent(const sf::Event&) {}
void Game::update() {}
void Game::step(double) {}
void Game::draw() {}
void Game::createWindow() {}
void Game::clearParticlesAndProjectiles() {}
bool Game::checkIfValidTileSelected() const { return false; }
bool Game::checkIfValidTileHovered() const { return false; }
sf::Vector2i Game::pointerPosition() const { return pointerOverride.value_or(sf::Vector2i{}); }
