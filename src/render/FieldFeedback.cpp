/*
 * Fills draw lists with two overlays of the fight: the tiles a turret reaches and the bars over
 * wounded monsters. Both fill functions empty the list they are handed before adding to it, so one
 * list can't gather both by calling them in turn. Positions come from the projection, and its
 * scale turns texture pixels into window pixels.
 */
#include "render/FieldFeedback.h"

#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/World.h"

void fillReachDrawList(const ReachView& reach, const IsoProjection& projection, DrawList& list) {
    // Cleared before the check, so a hidden reach leaves an empty list rather than the last
    // frame's diamonds.
    list.commands.clear();
    if (!reach.shown) return;
    const float s = projection.scale;
    for (int y = reach.square.top; y <= reach.square.bottom; ++y)
        for (int x = reach.square.left; x <= reach.square.right; ++x) {
            const sf::Vector2i corner = projection.tileCornerPixels(x, y);
            list.sprite(corner.x, corner.y, "reach", s, s, false, reach.colour);
        }
}

namespace {

// In texture pixels: the frame is this wide and 3 high, its top this far above
// the monster's picture; the fill is one pixel inside it.
constexpr float barWidth = 14;
constexpr float barHeight = 3;
constexpr float barGap = 3;

const sf::Color barFrame(26, 22, 38, 220);

}  // namespace

// The limits are strict: a share of exactly 0.25 is yellow and exactly 0.5 is green.
sf::Color healthBarColour(float share) {
    if (share < 0.25f) return sf::Color(226, 70, 62);
    if (share < 0.5f) return sf::Color(230, 189, 78);
    return sf::Color(120, 217, 74);
}

void fillHealthBarDrawList(const World& world, const IsoProjection& projection, DrawList& list) {
    list.commands.clear();
    const float s = projection.scale;
    for (int y = 0; y < World::size; ++y)
        for (int x = 0; x < World::size; ++x) {
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr || !isMonster(entity->type)) continue;
            // Past this line health is above zero and below fullHealth, so the division can't be
            // by zero.
            if (entity->health <= 0 || entity->health >= entity->fullHealth) continue;
            const float share = static_cast<float>(entity->health) / static_cast<float>(entity->fullHealth);
            // Centred over the tile, following the monster's step, above its picture.
            const sf::Vector2i corner = projection.tileCornerPixels(x, y);
            const float left = corner.x + (IsoProjection::tileTexels - barWidth / 2) * s + entity->getMoveX() * s;
            const float top =
                corner.y - (entity->getYOffset() + barGap + barHeight) * s + entity->getMoveY() * s;
            list.sprite(left, top, "pixel", barWidth * s, barHeight * s, false, barFrame);
            // Added after the frame so that it paints over it. At scale 2 and half health it is
            // (14 - 2) * 0.5 * 2 = 12 pixels wide, inside a 28 pixel frame.
            list.sprite(left + s, top + s, "pixel", (barWidth - 2) * share * s, s, false, healthBarColour(share));
        }
}
