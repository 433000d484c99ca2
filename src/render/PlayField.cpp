#include "render/PlayField.h"

#include <string>

#include "render/Looks.h"
#include "render/SpriteBatch.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Particle.h"
#include "sim/Projectile.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// The marks of the elements' effects are this many texture pixels square.
constexpr float statusMarkSize = 7;
// The mark of the element a monster belongs to stands right of the middle of
// its tile and one pixel below it, in texture pixels from the tile's corner: by
// the monster's feet, never under the marks and bars over its head.
constexpr float belongingMarkLeft = IsoProjection::tileTexels + 6;
constexpr float belongingMarkTop = 9;

// Each of the following hands every picture of its part of the play field, in
// painting order, to `paint(x, y, name, scaleX, scaleY, flip)`: into a draw
// list, or straight into a batch.

template <typename Paint>
void paintEntities(const World& world, const IsoProjection& projection, bool belongingMarks, IslandLook look,
                   Paint&& paint) {
    const float s = projection.scale;
    for (int y = 0; y < World::size; ++y) {
        for (int x = 0; x < World::size; ++x) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) continue;
            const sf::Vector2i screen = projection.tileCornerPixels(x, y);
            const int ox = static_cast<int>(entity->getXOffset() * s);
            const int oy = static_cast<int>(entity->getYOffset() * s);
            const float mx = entity->getMoveX() * s;
            const float my = entity->getMoveY() * s;
            // Pictures face right; walking toward -y or +x shows them mirrored.
            const bool mirrored = entity->getDirection() <= 1;
            const float left = (screen.x + ox) + mx;
            const float top = (screen.y - oy) + my;
            // An upgraded turret shows its level's picture, or its path's.
            if (entity->level > 1 || entity->path != 0)
                paint(left, top, turretPicture(turretKind(entity->spriteName), entity->level, entity->path), s, s,
                      mirrored);
            else
                paint(left, top, lookPicture(look, entity->spriteName), s, s, mirrored);
            // An element's effect shows as its small mark over the monster's head.
            if (const char* mark = entity->statusMark()) {
                const float centre = left + monsterKind(entity->type).cellWidth * s / 2;
                paint(centre - statusMarkSize * s / 2, top - (statusMarkSize + 1) * s, mark, s, s, false);
            }
            if (belongingMarks && isMonster(entity->type)) {
                if (const ElementKind* element = findElementKind(monsterElement(entity->type, entity->spriteName)))
                    paint(screen.x + belongingMarkLeft * s + mx, screen.y + belongingMarkTop * s + my, element->badge,
                          s, s, false);
            }
        }
    }
}

template <typename Paint>
void paintProjectiles(const std::vector<Projectile>& projectiles, const IsoProjection& projection, Paint&& paint) {
    const float s = projection.scale;
    // Shot pictures are 5 by 5 texture pixels; draw them centred on the shot.
    for (const Projectile& projectile : projectiles) {
        const sf::Vector2f position = projection.fromBattle(projectile.getPosition());
        paint(position.x - 2.5f * s, position.y - 2.5f * s, projectile.spriteName, s, s, false);
    }
}

template <typename Paint>
void paintParticles(const std::vector<turretParticle>& auras, const std::vector<Particle>& particles,
                    const IsoProjection& projection, Paint&& paint) {
    const float s = projection.scale;
    std::string name;  // the base name and frame number, built in one buffer
    auto one = [&](const Particle& particle) {
        const sf::Vector2i at = particle.getPosition();
        const sf::Vector2f position = projection.fromBattle({static_cast<float>(at.x), static_cast<float>(at.y)});
        const float k = particle.getScale() * s;
        name = particle.spriteName;
        name += std::to_string(particle.frame);
        paint(position.x, position.y, name, k, k, false);
    };
    for (const turretParticle& aura : auras) one(aura.particle);
    for (const Particle& particle : particles) one(particle);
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

void fillEntityDrawList(const World& world, const IsoProjection& projection, DrawList& list, bool belongingMarks,
                        IslandLook look) {
    list.commands.clear();
    paintEntities(world, projection, belongingMarks, look, IntoList{list});
}

void batchEntities(const World& world, const IsoProjection& projection, SpriteBatch& batch, bool belongingMarks,
                   IslandLook look) {
    paintEntities(world, projection, belongingMarks, look, IntoBatch{batch});
}

void fillProjectileDrawList(const std::vector<Projectile>& projectiles, const IsoProjection& projection,
                            DrawList& list) {
    list.commands.clear();
    paintProjectiles(projectiles, projection, IntoList{list});
}

void batchProjectiles(const std::vector<Projectile>& projectiles, const IsoProjection& projection,
                      SpriteBatch& batch) {
    paintProjectiles(projectiles, projection, IntoBatch{batch});
}

void fillParticleDrawList(const std::vector<turretParticle>& auras, const std::vector<Particle>& particles,
                          const IsoProjection& projection, DrawList& list) {
    list.commands.clear();
    paintParticles(auras, particles, projection, IntoList{list});
}

void batchParticles(const std::vector<turretParticle>& auras, const std::vector<Particle>& particles,
                    const IsoProjection& projection, SpriteBatch& batch) {
    paintParticles(auras, particles, projection, IntoBatch{batch});
}
