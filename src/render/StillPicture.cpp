#include "render/StillPicture.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <algorithm>

#include "render/AssetManager.h"

namespace {

bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.name == b.name && a.x == b.x && a.y == b.y && a.scaleX == b.scaleX &&
           a.scaleY == b.scaleY && a.flip == b.flip && a.tint == b.tint && a.size == b.size && a.color == b.color &&
           a.centred == b.centred && a.font == b.font;
}

}  // namespace

bool StillPicture::Frame::same(const BackdropCache::Inputs& otherInputs, const DrawList& otherLayers,
                               const std::string& otherLanguage) const {
    return valid && otherInputs == inputs && otherLanguage == language &&
           std::equal(otherLayers.commands.begin(), otherLayers.commands.end(), layers.commands.begin(),
                      layers.commands.end(), sameCommand);
}

void StillPicture::drawTo(sf::RenderWindow& window, AssetManager& assets, BackdropCache& backdrop,
                          const BackdropCache::Inputs& inputs, const DrawList& layers,
                          std::vector<sf::Vertex>* storage) {
    const sf::Vector2u size(static_cast<unsigned>(inputs.windowWidth), static_cast<unsigned>(inputs.windowHeight));
    if (!picture || picture->getSize() != size) {
        kept.valid = false;
        picture.reset();
        if (refusedSize != size) {
            picture = std::make_unique<sf::Texture>();
            if (!picture->create(size.x, size.y)) {
                picture.reset();
                refusedSize = size;
            }
        }
    }
    if (picture && kept.same(inputs, layers, assets.language)) {
        // Opaque everywhere, as the backdrop under it is: the copy replaces what the window held.
        window.draw(sf::Sprite(*picture), sf::RenderStates(sf::BlendNone));
        return;
    }
    backdrop.drawTo(window, assets, inputs);
    layers.drawTo(window, assets, storage);
    // Kept once it stands still: the second frame in a row that paints the same.
    // Only a whole window can be kept (a game laid out for another size than its window's is a test's).
    const bool still = last.same(inputs, layers, assets.language);
    last = {true, inputs, layers, assets.language};
    if (!still || !picture || window.getSize() != size) return;
    picture->update(window);
    kept = last;
    ++paintings;
}
