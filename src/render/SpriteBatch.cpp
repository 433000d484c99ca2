#include "render/SpriteBatch.h"

#include <SFML/Graphics/Sprite.hpp>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "render/AssetManager.h"
#include "render/DrawCommand.h"

SpriteBatch::SpriteBatch(AssetManager& assets_, sf::RenderTarget& target_)
    : assets(assets_), target(target_), vertices(ownVertices) {}

SpriteBatch::SpriteBatch(AssetManager& assets_, sf::RenderTarget& target_, std::vector<sf::Vertex>& storage)
    : assets(assets_), target(target_), vertices(storage) {
    vertices.clear();
}

namespace {

// A window pixel is coloured from the texel under its centre. When a border
// between two texels falls on a pixel centre (a picture at x.5 drawn twice its
// size, say), the texel chosen depends on the last bit of the texture
// coordinate, and that is computed differently for a picture of its own than
// for one inside the atlas. Such pictures are drawn on their own, so that they
// look exactly as they always have.
// The renderer places corners on a grid of 1/256 pixel, so a border that
// close to a pixel centre lands on it.
bool onPixelCentre(double border) {
    const double fraction = border - std::floor(border);
    return std::abs(fraction - 0.5) < 1.0 / 256;
}

bool texelBorderOnPixelCentre(float position, float scale, int texels) {
    if (texels < 2) return false;
    // At a whole-number scale every inner border lies at the same fraction of a pixel.
    if (scale == std::floor(scale)) return onPixelCentre(static_cast<double>(position) + scale);
    for (int k = 1; k < texels; ++k)
        if (onPixelCentre(static_cast<double>(position) + static_cast<double>(scale) * k)) return true;
    return false;
}

}  // namespace

void SpriteBatch::add(float x, float y, const std::string& name, float scaleX, float scaleY, bool flip,
                      sf::Color tint) {
    const SpriteAtlas::Region* region = assets.atlas.find(name);
    if (region != nullptr && (texelBorderOnPixelCentre(x, scaleX, region->rect.width) ||
                              texelBorderOnPixelCentre(y, scaleY, region->rect.height)))
        region = nullptr;
    if (region == nullptr) {
        // Not in the atlas: drawn alone, as the drawing primitive would draw it.
        // A name the catalogue lacks, or a picture that failed to load, draws
        // nothing, so it need not break the batch.
        sf::Sprite sprite = assets.getSprite(name);
        const sf::IntRect rect = sprite.getTextureRect();
        if (sprite.getTexture() == nullptr || rect.width == 0 || rect.height == 0) return;
        sprite.setColor(tint);
        sprite.setScale(scaleX, scaleY);
        sprite.setPosition(x, y);
        if (flip) {
            sprite.setTextureRect(sf::IntRect(rect.width, rect.top, -rect.width, rect.height));
        }
        // Pictures that share no pixel may be painted in either order; only
        // one that may cover a waiting picture has to wait for it.
        if (overlapsWaiting(sprite.getGlobalBounds())) flush();
        target.draw(sprite);
        ++drawCalls;
        return;
    }
    // The corners a sprite has before it is placed, scaled and placed the way
    // its transform does it, so that every corner lands on the same float.
    const float width = static_cast<float>(region->rect.width);
    const float height = static_cast<float>(region->rect.height);
    const float left = x;
    const float top = y;
    const float right = scaleX * width + x;
    const float bottom = scaleY * height + y;
    float u0 = static_cast<float>(region->rect.left);
    float u1 = u0 + width;
    if (flip) std::swap(u0, u1);
    const float v0 = static_cast<float>(region->rect.top);
    const float v1 = v0 + height;
    const sf::Vertex topLeft({left, top}, tint, {u0, v0});
    const sf::Vertex bottomLeft({left, bottom}, tint, {u0, v1});
    const sf::Vertex topRight({right, top}, tint, {u1, v0});
    const sf::Vertex bottomRight({right, bottom}, tint, {u1, v1});
    // The two triangles of a sprite's strip, corners in the strip's order.
    vertices.push_back(topLeft);
    vertices.push_back(bottomLeft);
    vertices.push_back(topRight);
    vertices.push_back(topRight);
    vertices.push_back(bottomLeft);
    vertices.push_back(bottomRight);
}

bool SpriteBatch::overlapsWaiting(const sf::FloatRect& bounds) const {
    // Each waiting picture is six corners, its top left first and its bottom right last;
    // a pixel's margin around it keeps rounding on the safe side.
    const float right = bounds.left + bounds.width;
    const float bottom = bounds.top + bounds.height;
    for (std::size_t i = 0; i + 5 < vertices.size(); i += 6) {
        const sf::Vector2f topLeft = vertices[i].position;
        const sf::Vector2f bottomRight = vertices[i + 5].position;
        if (topLeft.x - 1 < right && bounds.left < bottomRight.x + 1 && topLeft.y - 1 < bottom &&
            bounds.top < bottomRight.y + 1)
            return true;
    }
    return false;
}

void SpriteBatch::add(const DrawCommand& command) {
    add(command.x, command.y, command.name, command.scaleX, command.scaleY, command.flip, command.tint);
}

void SpriteBatch::flush() {
    if (vertices.empty()) return;
    sf::RenderStates states;
    // Only pictures found in the atlas are batched, so it has been built.
    states.texture = &*assets.atlas.texture;
    target.draw(vertices.data(), vertices.size(), sf::Triangles, states);
    ++drawCalls;
    vertices.clear();
}
