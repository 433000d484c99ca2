#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/Game.h"
#include "render/SpriteBatch.h"
#include "hud/Hud.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "support/RecordingPlatform.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/World.h"

namespace fs = std::filesystem;

namespace {

// Copies the game's assets into the working folder, cutting each picture or font
// that `spoil` picks to its first few bytes (fonts: to nothing).
void copyAssets(const fs::path& from, const std::function<bool(const fs::path&)>& spoil) {
    fs::remove("assets");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = "assets" / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target);
        if (!spoil(target)) continue;
        const std::string extension = target.extension().string();
        fs::resize_file(target, extension == ".ttf" ? 0 : std::min<std::uintmax_t>(fs::file_size(target), 40));
    }
}

bool isPictureOrFont(const fs::path& path) {
    return path.extension() == ".png" || path.extension() == ".ttf";
}

// How many pixels of the frame just drawn are not black.
long litPixels(sf::RenderWindow& window) {
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    const sf::Image image = texture.copyToImage();
    long lit = 0;
    for (unsigned y = 0; y < image.getSize().y; y += 4)
        for (unsigned x = 0; x < image.getSize().x; x += 4) {
            const sf::Color c = image.getPixel(x, y);
            lit += c.r != 0 || c.g != 0 || c.b != 0;
        }
    return lit;
}

// Every screen of the game drawn once, from the main menu through a battle with
// the build bar, the pause menu and the debug overlay to the score and credits.
// Returns the lit pixels of each screen in that order.
std::vector<long> drawEveryScreen(Game& game) {
    std::vector<long> lit;
    auto show = [&](int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
        game.step(0.02);
        game.draw();
        lit.push_back(litPixels(*game.window));
    };
    show(MainMenu);
    show(NewGameScreen);
    game.battle->world->createNewWorld(3u);
    Building* turret = new Building;
    turret->createEntity(8, 8, "turret", "turret_fire", 7, 8, 10, game.battle->world);
    game.battle->world->entities[8][8] = turret;
    Enemy* wasp = new Enemy;
    wasp->createEntity(6, 6, "wasp", "wasp_red", 5, 7, 5, game.battle->world);
    game.battle->world->entities[6][6] = wasp;
    game.battle->time = 6;
    game.battle->selectedTile = {4, 4};
    game.battle->buildMenuOpen = true;
    show(InGame);
    for (int i = 0; i < 50; ++i) {
        game.step(0.05);
        game.draw();
    }
    game.showDebugInfo = true;
    game.battle->paused = true;
    show(InGame);
    game.showDebugInfo = false;
    game.battle->paused = false;
    show(Score);
    show(Credits);
    game.changeGameState(MainMenu);
    for (int i = 0; i < 40 && game.screenTransition != 0; ++i) {
        game.step(0.05);
        game.draw();
    }
    return lit;
}

}  // namespace

// With every picture cut short and every font empty the game still starts, plays
// and draws: an all but black window, since what cannot be loaded draws nothing
// (a few pixels of the shapes the game draws itself remain).
TEST(BrokenAssetsTest, EveryPictureAndFontBroken) {
    ScopedWorkingDirectory folder;
    copyAssets(folder.previous / "assets", isPictureOrFont);
    Game game(1920, 1080, 2.0f, false);
    RecordingPlatform recorder;
    game.platform = &recorder;
    game.pointerOverride = sf::Vector2i(700, 500);
    ASSERT_TRUE(game.window->isOpen());
    for (long lit : drawEveryScreen(game)) EXPECT_LT(lit, 20);
    EXPECT_EQ(game.gameState, MainMenu);
    EXPECT_TRUE(recorder.exitStatuses.empty());
}

// No assets folder at all: the same.
TEST(BrokenAssetsTest, NoAssetsFolder) {
    ScopedWorkingDirectory folder;
    fs::remove("assets");
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(700, 500);
    for (long lit : drawEveryScreen(game)) EXPECT_LT(lit, 20);
}

// Empty fonts and broken turret, monster and effect pictures: the background,
// the ground and the rest of the pictures are still drawn on every screen.
TEST(BrokenAssetsTest, SomePicturesAndEveryFontBroken) {
    ScopedWorkingDirectory folder;
    copyAssets(folder.previous / "assets", [](const fs::path& path) {
        const std::string name = path.filename().string();
        return path.extension() == ".ttf" ||
               (path.extension() == ".png" && (name.rfind("turret", 0) == 0 || name.rfind("wasp", 0) == 0 ||
                                               path.parent_path().filename() == "particles"));
    });
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(700, 500);
    for (long pixels : drawEveryScreen(game)) EXPECT_GT(pixels, 0);
}

// A modder's background of 2000 x 1200 pixels, wider than the sprite atlas, used
// to be copied past the atlas's pixels and drawn garbled. It keeps its own
// texture and is drawn whole, exactly as a sprite of its own; every screen draws.
TEST(BrokenAssetsTest, APictureLargerThanTheAtlasIsDrawnOnItsOwn) {
    ScopedWorkingDirectory folder;
    copyAssets(folder.previous / "assets", [](const fs::path&) { return false; });
    sf::Image background;
    background.create(2000, 1200);
    for (unsigned y = 0; y < 1200; ++y)
        for (unsigned x = 0; x < 2000; ++x)
            background.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y),
                                                static_cast<sf::Uint8>(x / 256 * 32 + y / 256), 255));
    ASSERT_TRUE(background.saveToFile("assets/textures/bg.png"));

    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(700, 500);
    AssetManager& assets = game.assetManager;
    EXPECT_EQ(assets.textures.at("bg").getSize(), sf::Vector2u(2000, 1200));
    EXPECT_EQ(assets.atlas.find("bg"), nullptr);
    EXPECT_NE(assets.atlas.find("heart"), nullptr);
    EXPECT_LE(assets.atlas.texture->getSize().x, 1024u);

    auto render = [&](const std::function<void(sf::RenderTexture&)>& paint) {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(1920, 1080));
        target.clear();
        paint(target);
        target.display();
        return target.getTexture().copyToImage();
    };
    const sf::Image batched = render([&](sf::RenderTexture& target) {
        SpriteBatch batch(assets, target);
        batch.add(0, 0, "bg", 3, 3);
        batch.add(40, 40, "heart", 4, 4);
        batch.flush();
    });
    const sf::Image alone = render([&](sf::RenderTexture& target) {
        sf::Sprite sprite(assets.textures.at("bg"));
        sprite.setScale(3, 3);
        target.draw(sprite);
        sf::Sprite heart(assets.textures.at("heart"));
        heart.setPosition(40, 40);
        heart.setScale(4, 4);
        target.draw(heart);
    });
    ASSERT_EQ(batched.getSize(), alone.getSize());
    for (unsigned y = 0; y < 1080; y += 3)
        for (unsigned x = 0; x < 1920; x += 3) ASSERT_EQ(batched.getPixel(x, y), alone.getPixel(x, y)) << x << "," << y;
    EXPECT_EQ(alone.getPixel(1919, 1079), background.getPixel(1919 / 3, 1079 / 3));

    for (long pixels : drawEveryScreen(game)) EXPECT_GT(pixels, 0);
}
