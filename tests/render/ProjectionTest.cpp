/*
 * Tests the way between screen and island in both directions, and the drawing of single sprites
 * and texts into a real window. The pointer is set through pointerOverride, and mouseTohoveredTile
 * then turns it into a tile. drawSprite and drawText return the object they set up whether or not
 * they draw it, so most checks measure that object, while others read pixels back from the window.
 * Such a test must clear the window first, as its background colour is part of what is compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Game.h"
#include "core/GameDrawing.h"
#include "render/PlayField.h"
#include "support/WindowShot.h"

namespace {

// Each test gets a Game of its own, so a picture added to the catalogue does not reach the next
// test. The expected positions hold for this window size and scale.
class ProjectionTest : public testing::Test {
protected:
    ProjectionTest() : game(1920, 1080, 2.0f, false) {}

    // A 3 x 2 picture of our own, different in every pixel, entered like a catalogue sprite.
    void addTestPicture() {
        sf::Image image;
        image.create(3, 2);
        const sf::Color colours[2][3] = {{sf::Color::Red, sf::Color::Green, sf::Color::Blue},
                                         {sf::Color::Yellow, sf::Color::Cyan, sf::Color::Magenta}};
        for (unsigned y = 0; y < 2; ++y)
            for (unsigned x = 0; x < 3; ++x) image.setPixel(x, y, colours[y][x]);
        // A sprite only points at its texture, so the texture has to live in the catalogue; a
        // local one would be gone when the sprite is drawn.
        sf::Texture& texture = game.assetManager.textures["test_picture"];
        texture.loadFromImage(image);
        game.assetManager.sprites["test_picture"] = sf::Sprite(texture);
    }

    sf::Image capture() { return windowPicture(*game.window); }

    Game game;
};

}  // namespace

TEST_F(ProjectionTest, PointerFindsTheTileWhoseDiamondHoldsIt) {
    struct Case {
        sf::Vector2i pointer;
        sf::Vector2i tile;
    };
    // Tile (0, 0) has its top corner at (960, 156), so 157 is inside and 155 already gives (-1,
    // -1). Coordinates are rounded down, not toward zero: the pointer (2000, 156) works out at x =
    // 16.25 and y = -16.25, which must give (16, -17). Positions off the island are reported as
    // they are, not clamped.
    const std::vector<Case> cases = {
        {{960, 157}, {0, 0}},    {{960, 155}, {-1, -1}},  {{960, 172}, {0, 0}},   {{960, 204}, {1, 1}},
        {{960, 908}, {23, 23}},  {{960, 925}, {24, 24}},  {{1696, 540}, {23, 0}}, {{224, 540}, {0, 23}},
        {{2000, 156}, {16, -17}}, {{100, 100}, {-16, 11}},
    };
    for (const Case& c : cases) {
        game.pointerOverride = c.pointer;
        game.mouseTohoveredTile();
        EXPECT_EQ(game.hoveredTile, c.tile) << "pointer " << c.pointer.x << "," << c.pointer.y << " gave "
                                            << game.hoveredTile.x << "," << game.hoveredTile.y;
    }
    // Here x = 16 is a valid column and only y = -17 is outside, so the check has to look at both
    // coordinates.
    game.pointerOverride = sf::Vector2i(2000, 156);
    game.mouseTohoveredTile();
    EXPECT_FALSE(game.checkIfValidTileHovered());
}

// Goes through all 576 tiles to show that the pointer search undoes tileCornerPixels. Centres are
// used because a point on an edge could belong to a neighbour.
TEST_F(ProjectionTest, PointerOverEachTileCentreGivesThatTile) {
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 24; ++y) {
            const sf::Vector2i corner = game.projection.tileCornerPixels(x, y);
            // The diamond's centre lies T right of and T/2 below the sprite's corner.
            game.pointerOverride = sf::Vector2i(corner.x + 32, corner.y + 16);
            game.mouseTohoveredTile();
            ASSERT_EQ(game.hoveredTile, sf::Vector2i(x, y));
        }
    }
}

TEST_F(ProjectionTest, TilesAreDrawnAtTheirScreenPositions) {
    EXPECT_EQ(game.projection.tileCornerPixels(0, 0), sf::Vector2i(928, 156));
    EXPECT_EQ(game.projection.tileCornerPixels(23, 0), sf::Vector2i(1664, 524));
    EXPECT_EQ(game.projection.tileCornerPixels(0, 23), sf::Vector2i(192, 524));
    EXPECT_EQ(game.projection.tileCornerPixels(23, 23), sf::Vector2i(928, 892));
}

// The 3 x 2 picture at scales 4 and 5 measures 12 x 10, so (100, 50) and (111, 59) are its first
// and last pixels. Both must still show the background, a colour the picture does not contain.
TEST_F(ProjectionTest, SpriteWithoutRenderIsMeasuredButNotDrawn) {
    addTestPicture();
    game.window->clear(sf::Color(10, 20, 30));
    const sf::Sprite sprite = game.drawSprite(100, 50, "test_picture", 4, 5, false, false);
    EXPECT_EQ(sprite.getGlobalBounds(), sf::FloatRect(100, 50, 12, 10));
    const sf::Image image = capture();
    EXPECT_EQ(image.getPixel(100, 50), sf::Color(10, 20, 30));
    EXPECT_EQ(image.getPixel(111, 59), sf::Color(10, 20, 30));
}

TEST_F(ProjectionTest, SpriteIsDrawnScaledAtItsCornerAndMirroredInPlace) {
    addTestPicture();
    game.window->clear(sf::Color::Black);
    game.drawSprite(100, 50, "test_picture", 2, 2, true, false);
    const sf::Sprite mirrored = game.drawSprite(300, 50, "test_picture", 2, 2, true, true);
    // Mirroring reads the texture from its right edge backwards, with a negative width, instead of
    // using a negative scale. That keeps the sprite on the same pixels, 300 to 305; a negative
    // scale would flip it to the left of 300.
    EXPECT_EQ(mirrored.getTextureRect(), sf::IntRect(3, 0, -3, 2));
    EXPECT_EQ(mirrored.getGlobalBounds(), sf::FloatRect(300, 50, 6, 4));
    const sf::Image image = capture();
    EXPECT_EQ(image.getPixel(100, 50), sf::Color::Red);
    EXPECT_EQ(image.getPixel(105, 53), sf::Color::Magenta);
    EXPECT_EQ(image.getPixel(106, 50), sf::Color::Black);
    // At scale 2 each source pixel covers 2 x 2 on screen. Mirrored, the row reads blue, green,
    // red, so x = 302 falls in the middle column, and (305, 53) shows yellow, the first pixel of
    // the lower row.
    EXPECT_EQ(image.getPixel(300, 50), sf::Color::Blue);
    EXPECT_EQ(image.getPixel(302, 50), sf::Color::Green);
    EXPECT_EQ(image.getPixel(305, 53), sf::Color::Yellow);
    EXPECT_EQ(image.getPixel(299, 50), sf::Color::Black);
}

// drawSprite has to work on a copy of the stored sprite. Otherwise the scale of 3 and the mirrored
// rectangle of the first call would still be there in the second, which asks for neither.
TEST_F(ProjectionTest, DrawingLeavesTheCatalogueSpriteUnchanged) {
    addTestPicture();
    const sf::Sprite first = game.drawSprite(10, 10, "test_picture", 3, 3, false, true);
    const sf::Sprite second = game.drawSprite(20, 20, "test_picture", 1, 1, false, false);
    EXPECT_EQ(first.getScale(), sf::Vector2f(3, 3));
    EXPECT_EQ(second.getScale(), sf::Vector2f(1, 1));
    EXPECT_EQ(second.getTextureRect(), sf::IntRect(0, 0, 3, 2));
    const sf::Sprite& stored = game.assetManager.getSprite("test_picture");
    EXPECT_EQ(stored.getScale(), sf::Vector2f(1, 1));
    EXPECT_EQ(stored.getPosition(), sf::Vector2f(0, 0));
    EXPECT_EQ(stored.getTextureRect(), sf::IntRect(0, 0, 3, 2));
}

// A name that is not in the catalogue yields an empty sprite without a texture, even when drawing
// is asked for, so callers can measure the result and get a width of 0.
TEST_F(ProjectionTest, UnknownSpriteDrawsNothing) {
    const sf::Sprite sprite = game.drawSprite(100, 100, "particles/explosion0", 2, 2, true, false);
    EXPECT_EQ(sprite.getTexture(), nullptr);
    EXPECT_EQ(sprite.getGlobalBounds().width, 0);
}

TEST_F(ProjectionTest, CentredTextIsCentredOnXWithItsGlyphTopAtY) {
    const sf::Text plain = game.drawText(100, 200, "Load Game", 32, sf::Color::White, false, "pixelmix", false);
    const sf::Text text = game.drawText(100, 200, "Load Game", 32, sf::Color::White, true, "pixelmix", false);
    const sf::FloatRect bounds = text.getGlobalBounds();
    // An empty text would have no width and make the checks on its centre meaningless, so the test
    // stops here if no glyphs were laid out.
    ASSERT_GT(bounds.width, 0);
    EXPECT_FLOAT_EQ(bounds.left + bounds.width / 2, 100);
    EXPECT_FLOAT_EQ(bounds.top, 200);
    EXPECT_FLOAT_EQ(bounds.width, plain.getGlobalBounds().width);
    EXPECT_EQ(text.getCharacterSize(), 32u);
    EXPECT_EQ(text.getFillColor(), sf::Color::White);
    // Centring moves the origin and leaves the position at the point asked for, so code that reads
    // the position back gets the caller's own coordinates.
    EXPECT_EQ(text.getPosition(), sf::Vector2f(100, 200));
    // Without centring the origin stays at the layout box's corner.
    EXPECT_EQ(plain.getOrigin(), sf::Vector2f(0, 0));
}

TEST_F(ProjectionTest, TextIsDrawnOnlyWhenAskedTo) {
    game.window->clear(sf::Color::Black);
    game.drawText(960, 500, "MMMM", 64, sf::Color::White, true, "pixelmix", false);
    sf::Image image = capture();
    // The picture is captured by reference, so the same counter works on the second capture as
    // well. It looks at a box around the text, which is centred on x = 960 with its top at y =
    // 500, and counts pure white pixels, not blended edges.
    auto whitePixels = [&image] {
        int count = 0;
        for (unsigned x = 800; x < 1120; ++x)
            for (unsigned y = 480; y < 600; ++y) count += image.getPixel(x, y) == sf::Color::White;
        return count;
    };
    EXPECT_EQ(whitePixels(), 0);
    game.drawText(960, 500, "MMMM", 64, sf::Color::White, true, "pixelmix", true);
    image = capture();
    // The window is not cleared again, and the count before was 0, so the white pixels come from
    // the second call. The limit is loose so that it does not depend on the exact glyph shapes.
    EXPECT_GT(whitePixels(), 100);
}

// An unknown font gives a text without any extent instead of a failure, even when drawing is asked
// for.
TEST_F(ProjectionTest, TextInAnUnknownFontIsEmpty) {
    const sf::Text text = game.drawText(100, 100, "hello", 32, sf::Color::White, true, "comic", true);
    EXPECT_EQ(text.getGlobalBounds().width, 0);
    EXPECT_EQ(text.getGlobalBounds().height, 0);
}
