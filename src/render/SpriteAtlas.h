#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

// Every picture of the catalogue copied side by side into one texture, so that
// many sprites can be drawn in one go. The catalogue's own textures and sprites
// stay as they are; the atlas only mirrors them. Each picture gets a border of
// its own edge pixels, so a sample that lands a hair outside it sees what its
// own texture would show there.
class SpriteAtlas {
public:
    // Where one catalogue picture lies in the atlas, and what it was copied from.
    struct Region {
        sf::IntRect rect;                  // in atlas pixels, without the border
        const sf::Sprite* sprite = nullptr;  // the catalogue's sprite of that name
        const sf::Texture* source = nullptr;
        sf::Vector2u sourceSize;
    };

    // Copies every non-empty texture of the catalogue into the atlas, within the
    // driver's largest texture. A picture that does not fit (wider than the
    // atlas, or below its last shelf) is left out: it keeps its own texture and
    // is drawn on its own.
    void build(const std::map<std::string, sf::Texture>& textures, const std::map<std::string, sf::Sprite>& sprites);
    // The same with the largest side the atlas may have given, as a smaller driver would.
    void build(const std::map<std::string, sf::Texture>& textures, const std::map<std::string, sf::Sprite>& sprites,
               unsigned largestSide);
    // The picture of that name, or null when it is not in the atlas or the
    // catalogue's sprite no longer shows the texture it was copied from.
    const Region* find(const std::string& name) const;

    // Made by build: even an empty texture needs a display, which a game
    // without a window (shorewatch --verify) does not have.
    std::optional<sf::Texture> texture;
    std::unordered_map<std::string, Region> regions;
};
