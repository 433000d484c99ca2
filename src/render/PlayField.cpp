#include "render/PlayField.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "render/SpriteBatch.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// The ground picture of each tile kind, indexed by kind; other kinds leave a hole.
const std::array<const char*, 7> tileSprites{
    "tile",        // Plain
    "tile_grass",  // Grass
    "tile_rocks",  // Rocks
    "tile_plants", // Plants
    "tile_mine",   // CrystalDeposit
    "water",       // Water
    "tile",        // TreeGround
};

// Falling water starts 19 texture pixels below the top of the water tile and
// steps down 36 window pixels a piece (the pieces overlap) to the window's bottom.
constexpr int fallStartTexels = 19;
constexpr int fallStepPixels = 36;

void addFallingWater(const Game& game, DrawList& list, const char* name, float left, int top) {
    const float s = game.scale;
    for (int k = 0; (game.windowHeight - (top + fallStartTexels * s)) / fallStepPixels > k; ++k) {
        list.sprite(left, top + fallStartTexels * s + fallStepPixels * k, name, s, s);
    }
}

bool isHoverMarkerShown(const Game& game, int x, int y, int kind) {
    return game.hoveredTile == sf::Vector2i(x, y) && !game.paused && kind != Water &&
           game.selectedItem == 0;
}

}  // namespace

sf::Vector2i tileToScreen(const Game& game, int x, int y) {
    const float t = game.tileSize;
    return {static_cast<int>(t * x - t * y - t + game.mapOriginX),
            static_cast<int>((t * y + t * x) / 2 + game.mapOriginY)};
}

DrawList mapDrawList(const Game& game) {
    DrawList list;
    fillMapDrawList(game, list);
    return list;
}

void fillMapDrawList(const Game& game, DrawList& list) {
    list.commands.clear();
    const float s = game.scale;
    for (int y = 0; y < World::size; ++y) {
        for (int x = 0; x < World::size; ++x) {
            const sf::Vector2i screen = tileToScreen(game, x, y);
            const int kind = game.world->map[x][y];
            if (kind >= 0 && kind < static_cast<int>(tileSprites.size())) {
                list.sprite(screen.x, screen.y, tileSprites[kind], s, s);
            }
            if (kind == Water) {
                if (y == World::size - 1) addFallingWater(game, list, "water_left", screen.x, screen.y);
                if (x == World::size - 1) {
                    addFallingWater(game, list, "water_right", screen.x + 16 * s, screen.y);
                }
            }
            if (isHoverMarkerShown(game, x, y, kind)) list.sprite(screen.x, screen.y, "tile_hovered", s, s);
        }
    }
    const sf::Vector2i selected = tileToScreen(game, game.selectedTile.x, game.selectedTile.y);
    if (game.checkIfValidTileSelected() && !game.paused) {
        list.sprite(selected.x - s, selected.y - s, "tile_selected", s, s);
    }
}

namespace {

// Each of the following hands every picture of its part of the play field, in
// painting order, to `paint(x, y, name, scaleX, scaleY, flip)`: into a draw
// list, or straight into a batch.

template <typename Paint>
void paintEntities(const Game& game, Paint&& paint) {
    const float s = game.scale;
    for (int y = 0; y < World::size; ++y) {
        for (int x = 0; x < World::size; ++x) {
            const Entity* entity = game.world->getEntity(x, y);
            if (entity == nullptr) continue;
            const sf::Vector2i screen = tileToScreen(game, x, y);
            const int ox = static_cast<int>(entity->getXOffset() * s);
            const int oy = static_cast<int>(entity->getYOffset() * s);
            const float mx = entity->getMoveX() * s;
            const float my = entity->getMoveY() * s;
            // Pictures face right; walking toward -y or +x shows them mirrored.
            const bool mirrored = entity->getDirection() <= 1;
            paint((screen.x + ox) + mx, (screen.y - oy) + my, entity->spriteName, s, s, mirrored);
        }
    }
}

template <typename Paint>
void paintProjectiles(const Game& game, Paint&& paint) {
    const float s = game.scale;
    // Shot pictures are 5 by 5 texture pixels; draw them centred on the shot.
    for (const Projectile& projectile : game.projectiles) {
        const sf::Vector2f position = projectile.getPosition();
        paint(position.x - 2.5f * s, position.y - 2.5f * s, projectile.spriteName, s, s, false);
    }
}

template <typename Paint>
void paintParticles(const Game& game, Paint&& paint) {
    const float s = game.scale;
    std::string name;  // the base name and frame number, built in one buffer
    auto one = [&](const Particle& particle) {
        const sf::Vector2i position = particle.getPosition();
        const float k = particle.getScale() * s;
        name = particle.spriteName;
        name += std::to_string(particle.frame);
        paint(position.x, position.y, name, k, k, false);
    };
    for (const turretParticle& aura : game.turretParticles) one(aura.particle);
    for (const Particle& particle : game.particles) one(particle);
}

// Paints into a draw list.
struct IntoList {
    DrawList& list;
    void operator()(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip) const {
        list.sprite(x, y, name, scaleX, scaleY, flip);
    }
};

// Paints into a batch.
struct IntoBatch {
    SpriteBatch& batch;
    void operator()(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip) const {
        batch.add(x, y, name, scaleX, scaleY, flip);
    }
};

}  // namespace

DrawList entityDrawList(const Game& game) {
    DrawList list;
    fillEntityDrawList(game, list);
    return list;
}

void fillEntityDrawList(const Game& game, DrawList& list) {
    list.commands.clear();
    paintEntities(game, IntoList{list});
}

DrawList projectileDrawList(const Game& game) {
    DrawList list;
    fillProjectileDrawList(game, list);
    return list;
}

void fillProjectileDrawList(const Game& game, DrawList& list) {
    list.commands.clear();
    paintProjectiles(game, IntoList{list});
}

DrawList particleDrawList(const Game& game) {
    DrawList list;
    fillParticleDrawList(game, list);
    return list;
}

void fillParticleDrawList(const Game& game, DrawList& list) {
    list.commands.clear();
    paintParticles(game, IntoList{list});
}

void drawBatched(Game& game, const DrawList& list) {
    SpriteBatch batch(game.assetManager, *game.window, game.drawScratch.vertices);
    for (const DrawCommand& command : list.commands) batch.add(command);
    batch.flush();
}

void Game::drawMap() {
    DrawList& list = drawScratch.list;
    fillMapDrawList(*this, list);
    drawBatched(*this, list);
}

// Entities, shots and effects go straight into the batch, without a list.
void Game::drawEntities() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    paintEntities(*this, IntoBatch{batch});
    batch.flush();
}

void Game::drawProjectiles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    paintProjectiles(*this, IntoBatch{batch});
    batch.flush();
}

void Game::drawParticles() {
    SpriteBatch batch(assetManager, *window, drawScratch.vertices);
    paintParticles(*this, IntoBatch{batch});
    batch.flush();
}
