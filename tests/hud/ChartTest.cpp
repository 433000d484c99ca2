#include <gtest/gtest.h>

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Language.h"
#include "hud/ExpeditionLayout.h"
#include "hud/ExpeditionScreens.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "render/Looks.h"
#include "sim/Expedition.h"
#include "support/LanguageShots.h"
#include "support/ScopedWorkingDirectory.h"
#include "support/WindowShot.h"

// The expedition's sea chart: each island in its look and its shape, its
// number and name on a plate over it and its stars under it, none of them
// cut by the window or covering another island's or the compass rose; the
// focused island's story in a box of its own, inside the window and clear of
// every island; the texts readable on their plates.

namespace {

struct Window {
    int width, height;
};
const Window windows[] = {{1280, 800}, {1366, 768}, {1920, 1080}};

bool inside(const sf::FloatRect& r, const Window& w) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= static_cast<float>(w.width) &&
           r.top + r.height <= static_cast<float>(w.height);
}

// What island `island` shows on the chart: its picture, its name's plate, its
// stars and its challenges' badges beside them (drawn once it is won: the room
// is kept on every island).
std::vector<sf::FloatRect> islandParts(const Hud& hud, const ExpeditionMapLayout& layout, int island) {
    const sf::Vector2f stars = layout.starsCorner(island);
    const float s = layout.scale;
    std::vector<sf::FloatRect> parts = {
        layout.islandArea(island), islandNameBox(hud, island),
        {stars.x, stars.y, ((mostStars - 1) * ExpeditionMapLayout::starPitch + ExpeditionMapLayout::starSize) * s,
         ExpeditionMapLayout::starSize * s}};
    for (const Challenge challenge : mapChallenges) parts.push_back(layout.badgeArea(island, challenge));
    return parts;
}

std::string named(const Window& w, std::string_view language, int focused) {
    return std::to_string(w.width) + " x " + std::to_string(w.height) + ", " + std::string(language) + ", focus on " +
           std::to_string(focused + 1);
}

class ChartTest : public testing::Test {
protected:
    ChartTest() : game(1920, 1080, 2.0f, false) {
        game.pointerOverride = sf::Vector2i(5, 5);
        for (int island = 0; island + 1 < expeditionIslandCount; ++island)
            game.progress.progress.recordWin(island, 3, 100000);
    }

    void showOn(const Window& w) {
        game.layOut(w.width, w.height, fittingScale(w.width, w.height));
        game.gameState = ExpeditionMap;
        game.hud->updateHudElements(ExpeditionMap);
    }

    ExpeditionMapLayout layout() const {
        return {game.hud->grid, game.windowWidth, game.projection.scale, game.windowHeight};
    }

    ScopedWorkingDirectory folder;
    Game game;
};

}  // namespace

TEST_F(ChartTest, EveryIslandsNameAndStarsFitTheWindowAndCoverNoOtherIsland) {
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const Window& w : windows) {
            showOn(w);
            const ExpeditionMapLayout map = layout();
            const sf::FloatRect title =
                placedText(game.assetManager, game.hud->grid.windowCentreX, map.titleTop(),
                           game.assetManager.text("EXPEDITION"), game.hud->grid.titleSize, sf::Color::White, true, "arcade")
                    .getGlobalBounds();
            const float titleBottom = title.top + title.height;
            for (int focused = 0; focused < expeditionIslandCount; ++focused) {
                game.hud->mapFocus = focused;
                SCOPED_TRACE(named(w, language, focused));
                const sf::Vector2f compassCorner = map.compassCorner();
                const float compassSide = ExpeditionMapLayout::compassSize * map.scale;
                const sf::FloatRect compass{compassCorner.x, compassCorner.y, compassSide, compassSide};
                EXPECT_TRUE(inside(compass, w));
                EXPECT_FALSE(compass.intersects(storyBox(*game.hud)));
                for (int island = 0; island < expeditionIslandCount; ++island) {
                    const std::vector<sf::FloatRect> parts = islandParts(*game.hud, map, island);
                    for (const sf::FloatRect& part : parts) {
                        EXPECT_TRUE(inside(part, w)) << "island " << island + 1;
                        EXPECT_GE(part.top, titleBottom) << "island " << island + 1 << " reaches the title";
                        EXPECT_FALSE(part.intersects(compass)) << "island " << island + 1 << " under the compass";
                    }
                    for (int other = island + 1; other < expeditionIslandCount; ++other)
                        for (const sf::FloatRect& mine : parts)
                            for (const sf::FloatRect& theirs : islandParts(*game.hud, map, other))
                                EXPECT_FALSE(mine.intersects(theirs)) << "islands " << island + 1 << " and " << other + 1;
                }
            }
        }
    }
}

TEST_F(ChartTest, TheStoryBoxHoldsItsLinesInsideTheWindowClearOfTheIslandsAndOverBack) {
    for (const std::string_view language : languages) {
        game.useLanguage(std::string(language));
        for (const Window& w : windows) {
            showOn(w);
            const ExpeditionMapLayout map = layout();
            for (int focused = 0; focused < expeditionIslandCount; ++focused) {
                game.hud->mapFocus = focused;
                SCOPED_TRACE(named(w, language, focused));
                const sf::FloatRect box = storyBox(*game.hud);
                EXPECT_TRUE(inside(box, w));
                EXPECT_LT(box.top + box.height, static_cast<float>(game.hud->grid.lineTop(ExpeditionMapLayout::backLine)));
                for (int island = 0; island < expeditionIslandCount; ++island)
                    for (const sf::FloatRect& part : islandParts(*game.hud, map, island))
                        EXPECT_FALSE(box.intersects(part)) << "island " << island + 1;
                // Its lines are drawn inside it, none wider than it.
                const DrawList list = expeditionMapDrawList(*game.hud);
                int lines = 0;
                for (const DrawCommand& command : list.commands) {
                    if (command.kind != DrawCommand::Text) continue;
                    const bool boxed = command.y == static_cast<float>(game.hud->grid.lineTop(ExpeditionMapLayout::nameLine)) ||
                                       command.y == static_cast<float>(game.hud->grid.lineTop(ExpeditionMapLayout::storyLine));
                    if (!boxed) continue;
                    ++lines;
                    const sf::FloatRect letters =
                        placedText(game.assetManager, static_cast<int>(command.x), static_cast<int>(command.y),
                                   command.name, command.size, command.color, command.centred, command.font)
                            .getGlobalBounds();
                    EXPECT_TRUE(box.contains(letters.left, letters.top) &&
                                box.contains(letters.left + letters.width, letters.top + letters.height))
                        << command.name;
                }
                EXPECT_EQ(lines, 2);
            }
        }
    }
}

namespace {

// The relative luminance of a colour (sRGB), and the contrast of two: 1 to 21.
double luminance(sf::Color c) {
    const auto linear = [](std::uint8_t v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(sf::Color a, sf::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` laid on `under` at its own opacity.
sf::Color laidOn(sf::Color over, sf::Color under) {
    const auto channel = [&](std::uint8_t o, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround((o * over.a + u * (255 - over.a)) / 255.0));
    };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b)};
}

// The lightest colour the chart's sea shows anywhere: a pixel of its tile or of
// a wave mark's, under one of the grid's lines or not.
sf::Color lightestWater() {
    sf::Color lightest = sf::Color::Black;
    for (const char* file : {"assets/textures/map_sea.png", "assets/textures/map_wave.png"}) {
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile(file)) << file;
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                sf::Color water = image.getPixel(x, y);
                if (water.a == 0) continue;
                water.a = 255;
                for (const sf::Color seen : {water, laidOn(chartGridTint, water)})
                    if (luminance(seen) > luminance(lightest)) lightest = seen;
            }
    }
    return lightest;
}

}  // namespace

// The chart's texts read on its lightest water: the names on their plates and
// the story in its box stand at a contrast of 4.5 to 1 at least (the least
// asked of small text), the locked islands' grey names too.
TEST(ChartColoursTest, TheNamesAndTheStoryStandOutOfTheirPlatesOverTheLightestWater) {
    const sf::Color water = lightestWater();
    ASSERT_GT(luminance(water), luminance(sf::Color(33, 76, 140))) << "the sea has light water and foam";
    const sf::Color plate = laidOn(namePlateTint, water);
    const sf::Color box = laidOn(storyBoxTint, water);
    EXPECT_GE(contrast(sf::Color::White, plate), 4.5);
    EXPECT_GE(contrast(lockedNameGrey, plate), 4.5);
    EXPECT_GE(contrast(storyGrey, box), 4.5);
    EXPECT_GE(contrast(sf::Color::White, box), 4.5);
    // Without its plate a locked name would not stand out of the foam.
    EXPECT_LT(contrast(lockedNameGrey, water), 4.5);
}

// The names the text-size check measures are drawn: each island's number and
// name is a text of the chart's, the focused one's marked.
TEST_F(ChartTest, TheChartNamesEveryIslandByNumberAndName) {
    showOn({1280, 800});
    game.hud->mapFocus = 2;
    std::set<std::string> texts;
    for (const DrawCommand& command : expeditionMapDrawList(*game.hud).commands)
        if (command.kind == DrawCommand::Text) texts.insert(command.name);
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const std::string name =
            std::to_string(island + 1) + ". " + expeditionIslands()[static_cast<std::size_t>(island)].name;
        EXPECT_EQ(islandNameShown(*game.hud, island), island == 2 ? highlighted(name) : name);
        EXPECT_EQ(texts.count(islandNameShown(*game.hud, island)), 1u) << name;
    }
}

// Each island is drawn in its own look's pictures, and the two islands of a look in its two shapes.
TEST_F(ChartTest, EachIslandShowsItsLookAndTheTwoOfALookDifferInShape) {
    for (const LookKind& look : lookKinds()) {
        std::set<int> shapes;
        for (int island = 0; island < expeditionIslandCount; ++island) {
            const ExpeditionIsland& row = expeditionIslands()[static_cast<std::size_t>(island)];
            if (row.look != look.look) continue;
            shapes.insert(chartShapeOf(island));
            const std::string folder = look.folder[0] == '\0' ? "" : std::string(look.folder) + "/";
            const std::string shape = chartShapeOf(island) == 0 ? "map_island" : "map_island_2";
            EXPECT_EQ(chartIslandPicture(island, true, false), folder + shape);
            EXPECT_EQ(chartIslandPicture(island, true, true), folder + shape + "_lit");
            EXPECT_EQ(chartIslandPicture(island, false, true), folder + shape + "_locked");
            EXPECT_GT(game.assetManager.getSprite(chartIslandPicture(island, true, false)).getTextureRect().width, 0);
        }
        const std::size_t islands = static_cast<std::size_t>(
            std::count_if(expeditionIslands().begin(), expeditionIslands().end(),
                          [&](const ExpeditionIsland& row) { return row.look == look.look; }));
        EXPECT_EQ(shapes.size(), std::min<std::size_t>(islands, 2)) << (look.folder[0] == '\0' ? "meadow" : look.folder);
    }
    // The shown picture follows the progress: the lit island and the locked ones.
    showOn({1920, 1080});
    std::set<std::string> sprites;
    for (const DrawCommand& command : expeditionMapDrawList(*game.hud).commands)
        if (command.kind == DrawCommand::Sprite) sprites.insert(command.name);
    EXPECT_EQ(sprites.count(chartIslandPicture(expeditionIslandCount - 1, true, true)), 1u);
    EXPECT_EQ(sprites.count(chartIslandPicture(0, true, false)), 1u);
    EXPECT_EQ(sprites.count("map_compass"), 1u);
}

// The chart at 1920 x 1080 and on a Steam Deck's 1280 x 800, three islands
// won and the fourth lit: chart.png and chart_1280x800.png (and _de, _ru):
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=ChartShotsTest.Screenshots
TEST(ChartShotsTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScopedWorkingDirectory scratch;
    struct Shot {
        Window window;
        const char* file;
    };
    for (const char* language : screenshotLanguages)
        for (const Shot& shot : {Shot{{1920, 1080}, "chart"}, Shot{{1280, 800}, "chart_1280x800"}}) {
            Game game(shot.window.width, shot.window.height, automaticScale, false);
            game.useLanguage(language);
            game.pointerOverride = sf::Vector2i(5, 5);
            game.progress.progress.recordWin(0, 3, 391000);
            game.progress.progress.recordWin(1, 2, 452000);
            game.progress.progress.recordWin(2, 1, 533000);
            game.hud->mapFocus = litIsland(game);
            game.gameState = ExpeditionMap;
            game.hud->updateHudElements(ExpeditionMap);
            game.drawBackdrop();
            game.hud->drawExpeditionMap();
            ASSERT_TRUE(savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
}
