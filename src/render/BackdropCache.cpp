#include "render/BackdropCache.h"

#include <SFML/Graphics/Sprite.hpp>
#include <cstring>

#include "core/Game.h"
#include "render/PlayField.h"
#include "render/SpriteBatch.h"
#include "world/World.h"

bool BackdropCache::Inputs::operator==(const Inputs& other) const {
    return withGround == other.withGround && std::memcmp(map, other.map, sizeof map) == 0 &&
           hoveredTile == other.hoveredTile && selectedTile == other.selectedTile &&
           pointerOverHud == other.pointerOverHud && paused == other.paused && scale == other.scale &&
           tileSize == other.tileSize && mapOriginX == other.mapOriginX && mapOriginY == other.mapOriginY &&
           windowWidth == other.windowWidth && windowHeight == other.windowHeight;
}

BackdropCache::Inputs BackdropCache::inputsOf(const Game& game, bool withGround) {
    Inputs inputs;
    inputs.withGround = withGround;
    inputs.windowWidth = game.windowWidth;
    inputs.windowHeight = game.windowHeight;
    if (!withGround) return inputs;  // the background alone depends on nothing else
    std::memcpy(inputs.map, game.world->map, sizeof inputs.map);
    inputs.hoveredTile = game.hoveredTile;
    inputs.selectedTile = game.selectedTile;
    inputs.pointerOverHud = game.selectedItem != 0;
    inputs.paused = game.paused;
    inputs.scale = game.scale;
    inputs.tileSize = game.tileSize;
    inputs.mapOriginX = game.mapOriginX;
    inputs.mapOriginY = game.mapOriginY;
    return inputs;
}

void BackdropCache::drawTo(Game& game, bool withGround) {
    const Inputs inputs = inputsOf(game, withGround);
    if (!textureReady(sf::Vector2u(static_cast<unsigned>(game.windowWidth), static_cast<unsigned>(game.windowHeight)))) {
        paintOnto(*game.window, game, inputs);
        return;
    }
    if (!(inputs == paintedFrom)) paint(game, inputs);
    // The backdrop is opaque everywhere: copying it replaces what the window held.
    sf::Sprite copy(picture->getTexture());
    game.window->draw(copy, sf::RenderStates(sf::BlendNone));
}

bool BackdropCache::textureReady(sf::Vector2u size) {
    if (picture && picture->getSize() == size) return true;
    if (refusedSize == size) return false;
    picture = std::make_unique<sf::RenderTexture>();
    // A new texture holds nothing yet; no window is 0 pixels wide, so it is painted before its first copy.
    paintedFrom = Inputs();
    if (createTexture(*picture, size.x, size.y)) return true;
    picture.reset();
    refusedSize = size;
    return false;
}

void BackdropCache::paint(Game& game, const Inputs& inputs) {
    paintOnto(*picture, game, inputs);
    picture->display();
    paintedFrom = inputs;
    ++paintings;
}

void BackdropCache::paintOnto(sf::RenderTarget& target, Game& game, const Inputs& inputs) {
    target.clear(sf::Color(0, 0, 0, 255));
    SpriteBatch batch(game.assetManager, target);
    batch.add(0, 0, "bg", 3, 3);
    batch.add(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    if (inputs.withGround) {
        for (const DrawCommand& command : mapDrawList(game).commands) batch.add(command);
    }
    batch.flush();
}

void Game::drawBackdrop() { backdrop.drawTo(*this, gameState == InGame); }
