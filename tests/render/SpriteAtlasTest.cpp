#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "render/AssetManager.h"

// The atlas holds a copy of every picture of the catalogue, pixel for pixel,
// with a border of the picture's own edge pixels around it.

TEST(SpriteAtlasTest, EveryLoadedPictureIsCopiedPixelForPixelWithItsEdgesRepeated) {
    AssetManager assets;
    const sf::Image atlas = assets.atlas.texture->copyToImage();
    int pictures = 0;
    for (const auto& [name, texture] : assets.textures) {
        SCOPED_TRACE(name);
        const SpriteAtlas::Region* region = assets.atlas.find(name);
        ASSERT_NE(region, nullptr);
        const sf::Image own = texture.copyToImage();
        ASSERT_EQ(sf::Vector2u(static_cast<unsigned>(region->rect.width), static_cast<unsigned>(region->rect.height)),
                  own.getSize());
        const int w = region->rect.width;
        const int h = region->rect.height;
        for (int y = -1; y <= h; ++y)
            for (int x = -1; x <= w; ++x) {
                const unsigned ox = static_cast<unsigned>(std::min(std::max(x, 0), w - 1));
                const unsigned oy = static_cast<unsigned>(std::min(std::max(y, 0), h - 1));
                const sf::Color inAtlas = atlas.getPixel(static_cast<unsigned>(region->rect.left + x),
                                                         static_cast<unsigned>(region->rect.top + y));
                ASSERT_EQ(inAtlas, own.getPixel(ox, oy)) << "at " << x << "," << y;
            }
        ++pictures;
    }
    EXPECT_EQ(pictures, 254);
}

TEST(SpriteAtlasTest, PicturesDoNotOverlap) {
    AssetManager assets;
    std::vector<sf::IntRect> taken;
    for (const auto& [name, region] : assets.atlas.regions) {
        const sf::IntRect withBorder(region.rect.left - 1, region.rect.top - 1, region.rect.width + 2,
                                     region.rect.height + 2);
        for (const sf::IntRect& other : taken) EXPECT_FALSE(withBorder.intersects(other)) << name;
        taken.push_back(withBorder);
        EXPECT_GE(withBorder.left, 0);
        EXPECT_GE(withBorder.top, 0);
        EXPECT_LE(withBorder.left + withBorder.width, static_cast<int>(assets.atlas.texture->getSize().x));
        EXPECT_LE(withBorder.top + withBorder.height, static_cast<int>(assets.atlas.texture->getSize().y));
    }
}

TEST(SpriteAtlasTest, AMissingPictureIsNotInTheAtlas) {
    std::map<std::string, sf::Texture> textures;
    std::map<std::string, sf::Sprite> sprites;
    sf::Image image;
    image.create(4, 3, sf::Color::Green);
    textures["present"].loadFromImage(image);
    textures["missing"];
    sprites.emplace("present", sf::Sprite(textures["present"]));
    sprites.emplace("missing", sf::Sprite(textures["missing"]));
    SpriteAtlas atlas;
    atlas.build(textures, sprites);
    EXPECT_NE(atlas.find("present"), nullptr);
    EXPECT_EQ(atlas.find("missing"), nullptr);
    EXPECT_EQ(atlas.find("never heard of"), nullptr);
}

namespace {

// A picture whose every pixel tells where it lies, so a picture copied to the
// wrong place or cut short shows.
sf::Image patterned(unsigned width, unsigned height) {
    sf::Image image;
    image.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            image.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y),
                                           static_cast<sf::Uint8>((x >> 8) * 16 + (y >> 8)), 255));
    return image;
}

// Pictures of the given sizes, named "w x h", in a catalogue of their own.
struct PictureSet {
    explicit PictureSet(const std::vector<sf::Vector2u>& sizes) {
        for (const sf::Vector2u& size : sizes) {
            const std::string name = std::to_string(size.x) + " x " + std::to_string(size.y) + " #" +
                                     std::to_string(textures.size());
            textures[name].loadFromImage(patterned(size.x, size.y));
            sprites.emplace(name, sf::Sprite(textures[name]));
        }
    }
    std::map<std::string, sf::Texture> textures;
    std::map<std::string, sf::Sprite> sprites;
};

// Every picture the atlas holds is its own picture pixel for pixel, inside the
// atlas, and overlaps no other.
void expectHeldPicturesIntact(const SpriteAtlas& atlas, const PictureSet& catalogue) {
    const sf::Image image = atlas.texture->copyToImage();
    std::vector<sf::IntRect> taken;
    for (const auto& [name, region] : atlas.regions) {
        SCOPED_TRACE(name);
        const sf::IntRect withBorder(region.rect.left - 1, region.rect.top - 1, region.rect.width + 2,
                                     region.rect.height + 2);
        ASSERT_GE(withBorder.left, 0);
        ASSERT_GE(withBorder.top, 0);
        ASSERT_LE(withBorder.left + withBorder.width, static_cast<int>(image.getSize().x));
        ASSERT_LE(withBorder.top + withBorder.height, static_cast<int>(image.getSize().y));
        for (const sf::IntRect& other : taken) EXPECT_FALSE(withBorder.intersects(other));
        taken.push_back(withBorder);
        const sf::Image own = catalogue.textures.at(name).copyToImage();
        for (unsigned y = 0; y < own.getSize().y; ++y)
            for (unsigned x = 0; x < own.getSize().x; ++x)
                ASSERT_EQ(image.getPixel(static_cast<unsigned>(region.rect.left) + x,
                                         static_cast<unsigned>(region.rect.top) + y),
                          own.getPixel(x, y))
                    << "at " << x << "," << y;
    }
}

}  // namespace

// A picture of 1023 pixels or more used to be placed all the same and written
// past the atlas's pixels. One that does not fit keeps its own texture.
TEST(SpriteAtlasTest, APictureLargerThanTheAtlasKeepsItsOwnTexture) {
    struct Case {
        sf::Vector2u size;
        bool held;
    };
    const Case cases[] = {
        {{1022, 10}, true},    // with its border exactly the atlas's width
        {{1023, 10}, false},   // one pixel too wide
        {{1920, 1080}, false}, // a modder's full-screen background
        {{2000, 1200}, false},
        {{10, 2000}, true},    // taller than wide is fine within the driver's limit
        {{10, 4095}, false},   // with its border one pixel taller than the driver's limit
        {{32, 26}, true},
    };
    std::vector<sf::Vector2u> sizes;
    for (const Case& c : cases) sizes.push_back(c.size);
    PictureSet catalogue(sizes);
    SpriteAtlas atlas;
    atlas.build(catalogue.textures, catalogue.sprites, 4096);
    int index = 0;
    for (const auto& [name, texture] : catalogue.textures) {
        bool held = false;
        for (const Case& c : cases)
            if (name.rfind(std::to_string(c.size.x) + " x " + std::to_string(c.size.y) + " ", 0) == 0) held = c.held;
        EXPECT_EQ(atlas.find(name) != nullptr, held) << name;
        ++index;
    }
    EXPECT_EQ(index, 7);
    EXPECT_LE(atlas.texture->getSize().x, 1024u);
    EXPECT_LE(atlas.texture->getSize().y, 4096u);
    expectHeldPicturesIntact(atlas, catalogue);
}

// The atlas never grows beyond the driver's largest texture, which would not load
// at all: the pictures below its last shelf are drawn on their own.
TEST(SpriteAtlasTest, TheAtlasStaysWithinTheDriversLargestTexture) {
    for (unsigned largestSide : {64u, 100u, 256u}) {
        SCOPED_TRACE(largestSide);
        PictureSet catalogue(std::vector<sf::Vector2u>(40, sf::Vector2u(20, 20)));
        SpriteAtlas atlas;
        atlas.build(catalogue.textures, catalogue.sprites, largestSide);
        EXPECT_LE(atlas.texture->getSize().x, largestSide);
        EXPECT_LE(atlas.texture->getSize().y, largestSide);
        // Each picture takes 22 pixels either way with its border.
        const std::size_t room = (largestSide / 22) * (largestSide / 22);
        EXPECT_EQ(atlas.regions.size(), std::min<std::size_t>(room, 40));
        expectHeldPicturesIntact(atlas, catalogue);
    }
}
