#include "render/BackdropCache.h"

#include <SFML/Graphics/Sprite.hpp>

#include "render/AssetManager.h"
#include "render/SpriteBatch.h"

bool BackdropCache::Inputs::operator==(const Inputs& other) const {
    if (windowWidth != other.windowWidth || windowHeight != other.windowHeight || withGround != other.withGround)
        return false;
    // Without the ground the background alone depends on nothing else.
    return !withGround || ground == other.ground;
}

void BackdropCache::drawTo(sf::RenderTarget& target, AssetManager& assets, const Inputs& inputs) {
    if (!picture || !(inputs == paintedFrom)) paint(assets, inputs);
    // The backdrop is opaque everywhere: copying it replaces what the target held.
    sf::Sprite copy(picture->getTexture());
    target.draw(copy, sf::RenderStates(sf::BlendNone));
}

void BackdropCache::paint(AssetManager& assets, const Inputs& inputs) {
    const unsigned width = static_cast<unsigned>(inputs.windowWidth);
    const unsigned height = static_cast<unsigned>(inputs.windowHeight);
    if (!picture || picture->getSize() != sf::Vector2u(width, height)) {
        picture = std::make_unique<sf::RenderTexture>();
        picture->create(width, height);
    }
    sf::RenderTexture& target = *picture;
    target.clear(sf::Color(0, 0, 0, 255));
    SpriteBatch batch(assets, target);
    batch.add(0, 0, "bg", 3, 3);
    batch.add(0, 0, "overlay", static_cast<float>(inputs.windowWidth), static_cast<float>(inputs.windowHeight));
    if (inputs.withGround) {
        for (const DrawCommand& command : groundDrawList(inputs.ground).commands) batch.add(command);
    }
    batch.flush();
    target.display();
    paintedFrom = inputs;
    ++paintings;
}
