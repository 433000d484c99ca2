#include "core/GameDrawing.h"

#include <cstring>

#include "core/DebugOverlay.h"
#include "core/Game.h"
#include "render/PlayField.h"
#include "render/SpriteBatch.h"
#include "world/World.h"

GroundView groundViewOf(const Game& game) {
    GroundView ground;
    static_assert(sizeof ground.map == sizeof game.world->map, "the ground mirrors the island's map");
    std::memcpy(ground.map, game.world->map, sizeof ground.map);
    ground.projection = game.projection;
    ground.hoveredTile = game.hoveredTile;
    ground.selectedTile = game.selectedTile;
    ground.pointerOverHud = game.selectedItem != 0;
    ground.paused = game.paused;
    ground.windowHeight = game.windowHeight;
    return ground;
}

BackdropCache::Inputs backdropInputsOf(const Game& game) {
    BackdropCache::Inputs inputs;
    inputs.windowWidth = game.windowWidth;
    inputs.windowHeight = game.windowHeight;
    inputs.withGround = game.gameState == InGame;
    if (inputs.withGround) inputs.ground = groundViewOf(game);
    return inputs;
}

DrawList mapDrawList(const Game& game) { return groundDrawList(groundViewOf(game)); }

DrawList entityDrawList(const Game& game) {
    DrawList list;
    fillEntityDrawList(*game.world, game.projection, list);
    return list;
}

DrawList projectileDrawList(const Game& game) {
    DrawList list;
    fillProjectileDrawList(game.projectiles, game.projection.scale, list);
    return list;
}

DrawList particleDrawList(const Game& game) {
    DrawList list;
    fillParticleDrawList(game.turretParticles, game.particles, game.projection.scale, list);
    return list;
}

void Game::mouseTohoveredTile() { hoveredTile = projection.toTile(pointerPosition()); }

sf::Sprite Game::drawSprite(float x, float y, const std::string& name, float scaleX, float scaleY, bool render,
                            bool flip) {
    sf::Sprite sprite = placedSprite(assetManager, x, y, name, scaleX, scaleY, flip);
    if (render) window->draw(sprite);
    return sprite;
}

sf::Text Game::drawText(int x, int y, const std::string& text, int size, sf::Color color, bool centred,
                        const std::string& font, bool render) {
    sf::Text result = placedText(assetManager, x, y, text, size, color, centred, font);
    if (render) window->draw(result);
    return result;
}

void Game::drawList(const DrawList& list) { list.drawTo(*window, assetManager, &drawScratch.vertices); }

void Game::drawBackdrop() { backdrop.drawTo(*window, assetManager, backdropInputsOf(*this)); }

void Game::drawMap() {
    DrawList& list = drawScratch.list;
    fillGroundDrawList(groundViewOf(*this), list);
    drawList(list);
}

// Entities, shots and effects go straight into the batch, without a list.
void Game::drawEntities() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchEntities(*world, projection, batch);
    batch.flush();
}

void Game::drawProjectiles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchProjectiles(projectiles, projection.scale, batch);
    batch.flush();
}

void Game::drawParticles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    batchParticles(turretParticles, particles, projection.scale, batch);
    batch.flush();
}

// Seven lines of live values in the top left corner, 15 pixels apart.
void Game::drawDebugInfo() {
    const std::vector<std::string> lines = debugInfoLines(*this, pointerPosition());
    DrawList list;
    for (std::size_t i = 0; i < lines.size(); ++i)
        list.text(10, 10 + 15 * static_cast<int>(i), lines[i], 15, sf::Color::White, false, "pixelmix");
    drawList(list);
}
