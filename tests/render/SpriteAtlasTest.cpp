#include <gtest/gtest.h>

#include "render/AssetManager.h"

// The atlas holds a copy of every picture of the catalogue, pixel for pixel,
// with a border of the picture's own edge pixels around it.

TEST(SpriteAtlasTest, EveryLoadedPictureIsCopiedPixelForPixelWithItsEdgesRepeated) {
    AssetManager assets;
    const sf::Image atlas = assets.atlas.texture.copyToImage();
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
    EXPECT_EQ(pictures, 87);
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
        EXPECT_LE(withBorder.left + withBorder.width, static_cast<int>(assets.atlas.texture.getSize().x));
        EXPECT_LE(withBorder.top + withBorder.height, static_cast<int>(assets.atlas.texture.getSize().y));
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
