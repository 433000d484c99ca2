#include "render/SpriteAtlas.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <vector>

namespace {

constexpr unsigned border = 1;
constexpr unsigned atlasWidth = 1024;

struct Picture {
    const std::string* name;
    sf::Image image;
};

// Copies the picture to (left, top) and repeats its outermost pixels one pixel outwards.
void blitWithBorder(sf::Image& atlas, const sf::Image& image, unsigned left, unsigned top) {
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y + 2 * border; ++y)
        for (unsigned x = 0; x < size.x + 2 * border; ++x) {
            const unsigned sx = std::min(std::max(x, border) - border, size.x - 1);
            const unsigned sy = std::min(std::max(y, border) - border, size.y - 1);
            atlas.setPixel(left + x - border, top + y - border, image.getPixel(sx, sy));
        }
}

unsigned nextPowerOfTwo(unsigned value) {
    unsigned result = 1;
    while (result < value) result *= 2;
    return result;
}

}  // namespace

void SpriteAtlas::build(const std::map<std::string, sf::Texture>& textures,
                        const std::map<std::string, sf::Sprite>& sprites) {
    build(textures, sprites, sf::Texture::getMaximumSize());
}

void SpriteAtlas::build(const std::map<std::string, sf::Texture>& textures,
                        const std::map<std::string, sf::Sprite>& sprites, unsigned largestSide) {
    regions.clear();
    const unsigned width = std::min(atlasWidth, largestSide);
    std::vector<Picture> pictures;
    for (const auto& [name, source] : textures) {
        const auto sprite = sprites.find(name);
        if (sprite == sprites.end() || sprite->second.getTexture() != &source) continue;
        if (source.getSize().x == 0 || source.getSize().y == 0) continue;  // a missing picture draws nothing
        // A picture wider than the atlas (a modder's full-screen background) keeps its own texture.
        if (source.getSize().x + 2 * border > width || source.getSize().y + 2 * border > largestSide) continue;
        pictures.push_back({&name, source.copyToImage()});
    }
    // Tallest first, in shelves across the atlas.
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.image.getSize().y > b.image.getSize().y;
    });
    unsigned x = border;
    unsigned y = border;
    unsigned shelfHeight = 0;
    unsigned used = 0;
    std::vector<std::pair<const Picture*, sf::Vector2u>> placed;
    for (const Picture& picture : pictures) {
        const sf::Vector2u size = picture.image.getSize();
        if (x + size.x + border > width) {
            x = border;
            y += shelfHeight + 2 * border;
            shelfHeight = 0;
        }
        // Beyond the driver's largest texture the atlas would not load at all:
        // what does not fit below the last shelf is drawn on its own.
        if (y + size.y + border > largestSide) continue;
        placed.emplace_back(&picture, sf::Vector2u(x, y));
        x += size.x + 2 * border;
        shelfHeight = std::max(shelfHeight, size.y);
        used = std::max(used, y + size.y + border);
    }
    if (placed.empty()) return;
    const unsigned height = std::min(nextPowerOfTwo(used), largestSide);
    sf::Image atlas;
    atlas.create(width, height, sf::Color::Transparent);
    for (const auto& [picture, place] : placed) {
        blitWithBorder(atlas, picture->image, place.x, place.y);
        const sf::Texture& source = textures.at(*picture->name);
        Region region;
        region.rect = sf::IntRect(static_cast<int>(place.x), static_cast<int>(place.y),
                                  static_cast<int>(picture->image.getSize().x),
                                  static_cast<int>(picture->image.getSize().y));
        region.sprite = &sprites.at(*picture->name);
        region.source = &source;
        region.sourceSize = source.getSize();
        regions.emplace(*picture->name, region);
    }
    // A driver that refuses the atlas all the same leaves every picture to be drawn on its own.
    if (!texture.emplace().loadFromImage(atlas)) regions.clear();
}

const SpriteAtlas::Region* SpriteAtlas::find(const std::string& name) const {
    const auto found = regions.find(name);
    if (found == regions.end()) return nullptr;
    const Region& region = found->second;
    // A sprite given another texture, or a texture loaded anew, is no longer what the atlas holds.
    if (region.sprite->getTexture() != region.source || region.source->getSize() != region.sourceSize) return nullptr;
    if (region.sprite->getTextureRect() != sf::IntRect(0, 0, static_cast<int>(region.sourceSize.x),
                                                       static_cast<int>(region.sourceSize.y)))
        return nullptr;
    return &region;
}
