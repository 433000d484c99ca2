/*
 * Draws pictures through a SpriteBatch on a real game's window and checks how many draws they
 * cost. A picture passes from add, which looks it up by name in the game's asset manager and
 * stores its vertices, to flush, which draws what has gathered. A picture that cannot share the
 * batch is drawn on its own, so the tests read drawCalls only after flush, when both kinds are
 * counted.
 */
#include <gtest/gtest.h>

#include "core/Game.h"
#include "render/SpriteBatch.h"

// Pictures the atlas holds share one draw; a picture drawn alone keeps its turn.

namespace {

class SpriteBatchTest : public testing::Test {
protected:
    // The batch takes the asset manager and window of the game, so game has to stay declared
    // before it: members are built in that order and destroyed in reverse.
    SpriteBatchTest() : game(1920, 1080, 2.0f, false), batch(game.assetManager, *game.window) {}

    Game game;
    SpriteBatch batch;
};

}  // namespace

TEST_F(SpriteBatchTest, PicturesOfTheAtlasShareOneDraw) {
    batch.add(100, 100, "slime_red", 2, 2);
    batch.add(140, 100, "wasp_blue", 2, 2, true);
    batch.add(180, 100, "particles/explosion3", 3, 3);
    batch.add(220, 100, "projectile_fire", 2, 2);
    EXPECT_EQ(batch.drawCalls, 0);
    // Each picture is two triangles of three corners, 6 vertices, and they wait here undrawn until
    // flush.
    EXPECT_EQ(batch.vertices.size(), 4u * 6u);
    batch.flush();
    EXPECT_EQ(batch.drawCalls, 1);
    EXPECT_TRUE(batch.vertices.empty());
}

TEST_F(SpriteBatchTest, CornersAndTextureCornersAreThoseOfTheSprite) {
    const SpriteAtlas::Region* region = game.assetManager.atlas.find("wasp_green");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->rect.width, 22);
    EXPECT_EQ(region->rect.height, 19);
    // At scale 2 the 22 by 19 picture covers 44 by 38 pixels, so the corner opposite (10.25, 20)
    // is (54.25, 58).
    batch.add(10.25f, 20, "wasp_green", 2, 2, true);
    ASSERT_EQ(batch.vertices.size(), 6u);
    const float left = static_cast<float>(region->rect.left);
    const float top = static_cast<float>(region->rect.top);
    // Mirrored: the left corners show the picture's right edge.
    EXPECT_EQ(batch.vertices[0].position, sf::Vector2f(10.25f, 20));
    EXPECT_EQ(batch.vertices[0].texCoords, sf::Vector2f(left + 22, top));
    EXPECT_EQ(batch.vertices[5].position, sf::Vector2f(54.25f, 58));
    EXPECT_EQ(batch.vertices[5].texCoords, sf::Vector2f(left, top + 19));
}

TEST_F(SpriteBatchTest, APictureWithATexelBorderOnAPixelCentreGoesAloneAfterThePicturesItCovers) {
    struct Case {
        const char* what;
        float x;  // of the middle slime, 32 pixels wide; the first covers 100 to 132
        int draws;
    };
    const Case cases[] = {
        {"clear of the first: drawn at once, the batch goes on", 140.5f, 2},
        {"over the first: the batch is drawn before it", 120.5f, 3},
        {"a pixel from the first: taken as touching it", 132.5f, 3},
        {"on whole pixels: in the batch", 120.0f, 1},
    };
    for (const Case& c : cases) {
        SpriteBatch one(game.assetManager, *game.window);
        one.add(100, 100, "slime_red", 2, 2);
        // At 140.5 this slime is drawn alone and the outer two share the second draw. At 120.5 it
        // overlaps the first, which must be drawn before it to stay underneath, and the third
        // needs a draw of its own: 3.
        one.add(c.x, 100, "slime_red", 2, 2);  // x.5: texel borders at x.5 + 2k
        one.add(180, 100, "slime_red", 2, 2);
        one.flush();
        EXPECT_EQ(one.drawCalls, c.draws) << c.what;
    }
}

TEST_F(SpriteBatchTest, UnknownNamesDrawNothingAndAreEnteredAsTheCatalogueDoes) {
    batch.add(100, 100, "slime_red", 2, 2);
    batch.add(100, 100, "particles/explosion0", 3, 3);
    batch.add(120, 100, "slime_blue", 2, 2);
    batch.flush();
    EXPECT_EQ(batch.drawCalls, 1);
    EXPECT_EQ(game.assetManager.sprites.count("particles/explosion0"), 1u);
}

TEST_F(SpriteBatchTest, ASpriteGivenAnotherTextureIsNoLongerTakenFromTheAtlas) {
    ASSERT_NE(game.assetManager.atlas.find("tree"), nullptr);
    sf::Texture& replacement = game.assetManager.textures["test_picture"];
    sf::Image image;
    image.create(3, 2, sf::Color::Red);
    replacement.loadFromImage(image);
    // The sprite only points at its texture, which therefore lives in the catalogue's map. The
    // atlas still has the old tree's pixels, and drawing from them would show the wrong picture.
    game.assetManager.sprites["tree"] = sf::Sprite(replacement);
    EXPECT_EQ(game.assetManager.atlas.find("tree"), nullptr);
    batch.add(100, 100, "slime_red", 2, 2);
    batch.add(100, 100, "tree", 2, 2);
    batch.flush();
    EXPECT_EQ(batch.drawCalls, 2);
}
