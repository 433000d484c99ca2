#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include "core/Game.h"
#include "render/BackdropCache.h"
#include "support/ScopedWorkingDirectory.h"

// The sky-and-sea backdrop behind the menus and the island fills the window
// at every size: three times its picture's size up to 1920 x 1080, a larger
// whole multiple on larger windows.

TEST(BackdropTest, TheBackgroundIsDrawnLargeEnoughToCoverTheWindow) {
    const sf::IntRect picture(0, 0, 640, 360);
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {1920, 1080, 3}, {1280, 800, 3}, {800, 600, 3}, {1921, 1080, 4}, {1920, 1081, 4},
        {2560, 1440, 4}, {2560, 1600, 5}, {3440, 1440, 6}, {3840, 2160, 6}, {7680, 4320, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backgroundScale(picture, c.width, c.height), c.scale) << c.width << " x " << c.height;
    EXPECT_EQ(backgroundScale(sf::IntRect(), 3840, 2160), 3) << "a picture that failed to load";
}

namespace {

sf::Image backdropPicture(AssetManager& assets, unsigned width, unsigned height) {
    BackdropCache cache;
    sf::RenderTexture target;
    if (!target.create(width, height)) return {};
    BackdropCache::Inputs inputs;
    inputs.windowWidth = static_cast<int>(width);
    inputs.windowHeight = static_cast<int>(height);
    cache.drawTo(target, assets, inputs);
    target.display();
    return target.getTexture().copyToImage();
}

}  // namespace

// At 3840 x 2160 the menus' backdrop is the 1920 x 1080 one with every pixel
// doubled each way: it fills the window, no black beyond the first quarter.
TEST(BackdropTest, At3840x2160TheBackdropIsThe1080pOneTwiceAsLarge) {
    ScopedWorkingDirectory folder;
    Game game(800, 600, automaticScale, false);
    const sf::Image small = backdropPicture(game.assetManager, 1920, 1080);
    const sf::Image large = backdropPicture(game.assetManager, 3840, 2160);
    ASSERT_EQ(small.getSize(), sf::Vector2u(1920, 1080));
    ASSERT_EQ(large.getSize(), sf::Vector2u(3840, 2160));
    int differing = 0;
    for (unsigned y = 0; y < 2160; ++y)
        for (unsigned x = 0; x < 3840; ++x) differing += large.getPixel(x, y) != small.getPixel(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
}
