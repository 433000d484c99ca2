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
    regions.clear();
    std::vector<Picture> pictures;
    for (const auto& [name, source] : textures) {
        const auto sprite = sprites.find(name);
        if (sprite == sprites.end() || sprite->second.getTexture() != &source) continue;
        if (source.getSize().x == 0 || source.getSize().y == 0) continue;  // a missing picture draws nothing
        pictures.push_back({&name, source.copyToImage()});
    }
    // Tallest first, in shelves across the atlas.
    std::stable_sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.image.getSize().y > b.image.getSize().y;
    });
    unsigned x = border;
    unsigned y = border;
    unsigned shelfHeight = 0;
    std::vector<sf::Vector2u> places;
    for (const Picture& picture : pictures) {
        const sf::Vector2u size = picture.image.getSize();
        if (x + size.x + border > atlasWidth) {
            x = border;
            y += shelfHeight + 2 * border;
            shelfHeight = 0;
        }
        places.emplace_back(x, y);
        x += size.x + 2 * border;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    const unsigned height = nextPowerOfTwo(y + shelfHeight + border);
    sf::Image atlas;
    atlas.create(atlasWidth, height, sf::Color::Transparent);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        blitWithBorder(atlas, picture.image, places[i].x, places[i].y);
        const sf::Texture& source = textures.at(*picture.name);
        Region region;
        region.rect = sf::IntRect(static_cast<int>(places[i].x), static_cast<int>(places[i].y),
                                  static_cast<int>(picture.image.getSize().x), static_cast<int>(picture.image.getSize().y));
        region.sprite = &sprites.at(*picture.name);
        region.source = &source;
        region.sourceSize = source.getSize();
        regions.emplace(*picture.name, region);
    }
    texture.loadFromImage(atlas);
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
