/*
 * Keeps the painted backdrop in a texture and copies it to the target, painting again only when
 * its inputs differ from those last painted. drawTo first makes sure of a texture of the window's
 * size, then compares the inputs, then copies. Without a texture, the same painting steps go
 * straight to the target.
 */
#include "render/BackdropCache.h"

#include <SFML/Graphics/Sprite.hpp>

#include "render/AssetManager.h"
#include "render/Looks.h"
#include "render/SpriteBatch.h"

namespace {
const std::string meadowBackground = "bg";
}  // namespace

float backgroundScale(const sf::IntRect& picture, int windowWidth, int windowHeight) {
    float scale = 3;
    // An empty picture, as a missing file leaves, would never cover the window and the loop below
    // would not end.
    if (picture.width <= 0 || picture.height <= 0) return scale;
    // Whole multiples keep every texel the same size.
    while (picture.width * scale < static_cast<float>(windowWidth) || picture.height * scale < static_cast<float>(windowHeight))
        ++scale;
    return scale;
}

int leadingWindowVeils(const DrawList& list, int windowWidth, int windowHeight) {
    int veils = 0;
    for (const DrawCommand& command : list.commands) {
        const bool veil = command.kind == DrawCommand::Sprite && command.name == "overlay" && command.x == 0 &&
                          command.y == 0 && command.scaleX == static_cast<float>(windowWidth) &&
                          command.scaleY == static_cast<float>(windowHeight) && !command.flip &&
                          command.tint == sf::Color::White;
        // Only an unbroken run at the start counts: a later veil also tints what was drawn before
        // it, so it cannot move into the backdrop.
        if (!veil) break;
        ++veils;
    }
    return veils;
}

bool BackdropCache::Inputs::operator==(const Inputs& other) const {
    if (windowWidth != other.windowWidth || windowHeight != other.windowHeight || withGround != other.withGround ||
        veils != other.veils || look != other.look)
        return false;
    // Without the ground the background alone depends on nothing else.
    return !withGround || ground == other.ground;
}

void BackdropCache::drawTo(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs) {
    if (!textureReady(sf::Vector2u(static_cast<unsigned>(inputs.windowWidth), static_cast<unsigned>(inputs.windowHeight)))) {
        paintOnto(target, assets, inputs);
        return;
    }
    // This comparison must follow textureReady, which resets paintedFrom when it makes a new
    // texture.
    if (!(inputs == paintedFrom)) paint(assets, inputs);
    // The backdrop is opaque everywhere: copying it replaces what the target held.
    sf::Sprite copy(picture->getTexture());
    target.draw(copy, sf::RenderStates(sf::BlendNone));
}

bool BackdropCache::textureReady(sf::Vector2u size) {
    if (picture && picture->getSize() == size) return true;
    // Only the last refused size is remembered, and it stays refused even after another size has
    // worked.
    if (refusedSize == size) return false;
    picture = std::make_unique<sf::RenderTexture>();
    // A new texture holds nothing yet; no window is 0 pixels wide, so it is painted before its first copy.
    paintedFrom = Inputs();
    if (createTexture(*picture, size.x, size.y)) return true;
    // Dropping the failed texture keeps the rule that a picture that is set can be drawn from.
    picture.reset();
    refusedSize = size;
    return false;
}

void BackdropCache::paint(AssetManager& assets, const Inputs& inputs) {
    paintOnto(*picture, assets, inputs);
    // A render texture's content is ready to be copied only after display().
    picture->display();
    paintedFrom = inputs;
    ++paintings;
}

// The order of adding is the order of layers: background, its tint, ground, then the veils, which
// darken the ground too. The flush comes after the last add.
void BackdropCache::paintOnto(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs) {
    target.clear(sf::Color(0, 0, 0, 255));
    SpriteBatch batch(assets, target);
    const std::string& background = lookPicture(inputs.look, meadowBackground);
    const float bgScale =
        backgroundScale(assets.getSprite(background).getTextureRect(), inputs.windowWidth, inputs.windowHeight);
    batch.add(0, 0, background, bgScale, bgScale);
    batch.add(0, 0, "overlay", static_cast<float>(inputs.windowWidth), static_cast<float>(inputs.windowHeight));
    if (inputs.withGround) {
        for (const DrawCommand& command : groundDrawList(inputs.ground).commands) batch.add(command);
    }
    for (int veil = 0; veil < inputs.veils; ++veil)
        batch.add(0, 0, "overlay", static_cast<float>(inputs.windowWidth), static_cast<float>(inputs.windowHeight));
    batch.flush();
}
