#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hud/BuildOptions.h"
#include "render/AssetManager.h"
#include "render/DrawList.h"
#include "sim/Kinds.h"
#include "support/ScopedWorkingDirectory.h"

namespace {

std::set<std::string> catalogueNames() {
    std::set<std::string> names = {
        "bg",           "cursor",       "info_hud",        "build_hud",       "build_hud_open",  "build_hud_more",  "build_hud_end",  "build_hud_selected",
        "build_hud_disabled", "overlay", "gem",            "heart",           "main_base",
        "mine",         "tree",         "tile",            "tile_grass",      "tile_rocks",
        "tile_plants",  "tile_mine",    "tile_hovered",    "tile_selected",   "water",
        "water_left",   "water_right",  "slime_red",       "slime_green",     "slime_blue",
        "wasp_red",     "wasp_green",   "wasp_blue",       "turret",          "turret_ice",
        "turret_fire",  "turret_magic", "turret_poison",   "projectile",      "projectile_ice",
        "projectile_fire", "projectile_magic", "trophy",         "trophy_lit", "almanac", "almanac_lit",
        "speed_button_1", "speed_button_2", "speed_button_3", "speed_button_hovered",
        "reach", "sell_hud", "pixel", "gear", "gear_lit",
        "element_water", "element_fire", "element_ground", "element_air",
        // The marks of the element each monster belongs to.
        "mark_water", "mark_fire", "mark_ground", "mark_air",
        "next_wave", "next_wave_lit",
        "icon_slime_red", "icon_slime_green", "icon_slime_blue", "icon_wasp_red", "icon_wasp_green", "icon_wasp_blue",
        "map_island", "map_island_lit", "map_island_locked", "map_island_2", "map_island_2_lit",
        "map_island_2_locked", "map_path", "star_full", "star_empty", "map_sea", "map_wave", "map_compass",
        "badge_heroic", "badge_iron", "victory_banner",
        // The expedition's own monsters, one look each, and their heads.
        "crab", "gecko", "jelly", "gull", "tortoise",
        "icon_crab", "icon_gecko", "icon_jelly", "icon_gull", "icon_tortoise",
        // The expedition's upgrades: the bar, its arrow, each kind's turret at levels II and III.
        "upgrade_hud", "upgrade_icon", "turret_2", "turret_3", "turret_ice_2", "turret_ice_3",
        "turret_fire_2", "turret_fire_3", "turret_magic_2", "turret_magic_3",
        // The targeting rules' icons on the upgrade bar.
        "targeting_nearest", "targeting_first", "targeting_strongest", "targeting_weakest",
        // The turrets on their level-IV paths, and the bar that offers them.
        "path_hud", "turret_longshot", "turret_volley", "turret_deepfreeze", "turret_shatter", "turret_blast",
        "turret_furnace", "turret_chain", "turret_sunder",
        // The mark where one of the player's buildings was knocked down.
        "building_lost",
    };
    const std::pair<const char*, int> animations[] = {
        {"particles/gem", 7}, {"particles/explosion", 9}, {"particles/hit", 6},   {"particles/shine", 4},
        {"particles/fire", 5}, {"particles/ice", 5},      {"particles/magic", 5}, {"particles/poison", 5},
    };
    for (const auto& [base, frames] : animations)
        for (int i = 1; i <= frames; ++i) names.insert(base + std::to_string(i));
    // The expedition's looks: each its own ground strip, water, tree, altar and
    // background, its two islands' shapes on the chart, and its weather's mote.
    for (const char* look : {"sandbar", "marsh", "saltcliff", "ashland", "stormlit"})
        for (const char* name : {"tile", "tile_grass", "tile_rocks", "tile_plants", "tile_mine", "water", "water_left",
                                 "water_right", "tree", "main_base", "bg", "map_island", "map_island_lit",
                                 "map_island_locked", "map_island_2", "map_island_2_lit", "map_island_2_locked"})
            names.insert(std::string(look) + "/" + name);
    for (const char* mote : {"weather_spray", "weather_firefly", "weather_mist", "weather_ash", "weather_rain"})
        names.insert(mote);
    return names;
}

// A template because sprites, textures and fonts map names to different value types. Only the keys
// are kept, and the sorted set makes the comparison independent of the map's own order.
template <typename Map>
std::set<std::string> keysOf(const Map& map) {
    std::set<std::string> keys;
    for (const auto& entry : map) keys.insert(entry.first);
    return keys;
}

}  // namespace

TEST(AssetManagerTest, CatalogueHoldsEveryShippedName) {
    AssetManager assets;
    const std::set<std::string> expected = catalogueNames();
    ASSERT_EQ(expected.size(), 254u);
    EXPECT_EQ(keysOf(assets.sprites), expected);
    EXPECT_EQ(keysOf(assets.textures), expected);
    EXPECT_EQ(keysOf(assets.fonts), (std::set<std::string>{"arcade", "pixelmix", "pixelmix_bold"}));
    // The first cell of a strip is named after the file alone.
    EXPECT_EQ(assets.sprites.count("tile_"), 0u);
    EXPECT_EQ(assets.sprites.count("water_"), 0u);
}

// A rectangle that starts at 0,0 and spans the texture means a cell cut from a strip has a texture
// of its own, not a window into a shared sheet.
TEST(AssetManagerTest, EachSpriteShowsAllOfItsOwnTexture) {
    AssetManager assets;
    for (auto& [name, sprite] : assets.sprites) {
        SCOPED_TRACE(name);
        // Must stay a reference: an sf::Sprite stores only a pointer to its texture, and the next
        // check compares that address.
        const sf::Texture& texture = assets.textures.at(name);
        EXPECT_EQ(sprite.getTexture(), &texture);
        EXPECT_EQ(sprite.getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(texture.getSize().x), static_cast<int>(texture.getSize().y)));
    }
}

TEST(AssetManagerTest, StripsAreCutIntoTheirCells) {
    AssetManager assets;
    struct Case {
        const char* name;
        unsigned width, height;
    };
    const std::vector<Case> cases = {
        {"tile", 32, 26},       {"tile_mine", 32, 26},   {"tile_hovered", 32, 16}, {"tile_selected", 34, 18},
        {"water", 32, 26},      {"water_left", 16, 43},  {"water_right", 16, 43},  {"slime_blue", 16, 16},
        {"wasp_red", 22, 19},   {"wasp_blue", 22, 19},   {"trophy", 20, 20},        {"trophy_lit", 20, 20}, {"almanac", 20, 20}, {"almanac_lit", 20, 20},
        {"gear", 16, 16},       {"gear_lit", 16, 16},
        {"next_wave", 20, 11},  {"next_wave_lit", 20, 11},
        {"map_island", 64, 48}, {"map_island_lit", 64, 48}, {"map_island_locked", 64, 48},
        {"map_island_2", 64, 48}, {"map_island_2_lit", 64, 48}, {"map_island_2_locked", 64, 48},
        {"marsh/map_island_2_locked", 64, 48},
        {"star_full", 11, 10},  {"star_empty", 11, 10},
        {"badge_heroic", 11, 10}, {"badge_iron", 11, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assets.textures.at(c.name).getSize(), sf::Vector2u(c.width, c.height)) << c.name;
    }
    EXPECT_GT(assets.textures.at("particles/explosion9").getSize().x, 0u);
    EXPECT_FALSE(assets.getFont("pixelmix").getInfo().family.empty());
}

TEST(AssetManagerTest, ANameEnteredBeforeKeepsItsTexture) {
    AssetManager assets;
    const sf::Texture* before = &assets.textures.at("tile");
    const sf::Vector2u size = before->getSize();
    assets.addSprite("tile", false, "", 0, 0, 5, 5);
    EXPECT_EQ(&assets.textures.at("tile"), before);
    EXPECT_EQ(assets.textures.at("tile").getSize(), size);
    EXPECT_EQ(assets.sprites.size(), catalogueNames().size());
}

TEST(AssetManagerTest, UnknownNamesGiveEmptySpritesAndFonts) {
    AssetManager assets;
    for (const char* name : {"particles/explosion10", "particles/explosion0", "tile_"}) {
        const sf::Sprite& sprite = assets.getSprite(name);
        EXPECT_EQ(sprite.getTexture(), nullptr) << name;
        EXPECT_EQ(sprite.getGlobalBounds().width, 0) << name;
    }
    // From then on the name stands in the catalogue with its empty sprite.
    EXPECT_EQ(assets.sprites.size(), catalogueNames().size() + 3);
    EXPECT_EQ(assets.textures.size(), catalogueNames().size());
    EXPECT_TRUE(assets.getFont("comic").getInfo().family.empty());
}

TEST(AssetManagerTest, MissingFilesStillEnterEveryName) {
    ScopedWorkingDirectory folder;
    // Has to happen before the manager is built, as its constructor reads the files.
    // std::filesystem::remove does not recurse: it deletes a link without touching its target, and
    // throws on a directory that still has contents.
    std::filesystem::remove(folder.path / "assets");
    AssetManager assets;
    EXPECT_EQ(keysOf(assets.sprites), catalogueNames());
    for (const auto& [name, texture] : assets.textures) {
        EXPECT_EQ(texture.getSize(), sf::Vector2u(0, 0)) << name;
    }
    EXPECT_EQ(assets.sprites.at("tile").getGlobalBounds().width, 0);
    EXPECT_EQ(assets.fonts.size(), 3u);
    EXPECT_TRUE(assets.getFont("pixelmix").getInfo().family.empty());
}

// A kind's row is all a new monster, turret or effect needs in the code: the
// catalogue loads its pictures from the row, and each must be shipped.
TEST(AssetManagerTest, EveryKindRowHasItsPictures) {
    AssetManager assets;
    auto expectPicture = [&assets](const std::string& name) {
        const auto texture = assets.textures.find(name);
        ASSERT_NE(texture, assets.textures.end()) << name;
        EXPECT_GT(texture->second.getSize().x, 0u) << name;
    };
    auto expectFrames = [&](const ParticleKind& kind) {
        for (int frame = 1; frame <= kind.lastFrame; ++frame) expectPicture(kind.spriteName + std::to_string(frame));
        EXPECT_EQ(assets.textures.count(kind.spriteName + std::to_string(kind.lastFrame + 1)), 0u) << kind.spriteName;
    };
    for (const TurretKind& kind : turretKinds) {
        expectPicture(kind.spriteName);
        for (int level = 2; level <= topTurretLevel; ++level) expectPicture(turretLevelPicture(kind.spriteName, level));
        expectPicture(kind.projectile);
        expectFrames(*particleKind(kind.aura));
    }
    for (const ParticleKind& kind : particleKinds) expectFrames(kind);
    for (const MonsterKind& kind : monsterKinds)
        for (const char* colour : monsterColours) {
            const std::string name = std::string(kind.type) + "_" + colour;
            expectPicture(name);
            EXPECT_EQ(assets.textures.at(name).getSize(),
                      sf::Vector2u(static_cast<unsigned>(kind.cellWidth), static_cast<unsigned>(kind.cellHeight)))
                << name;
            // Its small head for the wave preview.
            const std::string icon = "icon_" + name;
            expectPicture(icon);
            EXPECT_EQ(assets.textures.at(icon).getSize(),
                      sf::Vector2u(static_cast<unsigned>(monsterIconTexels), static_cast<unsigned>(monsterIconTexels)))
                << icon;
        }
    // A monster of one look: its picture and its head, named as its type.
    for (const MonsterKind& kind : expeditionMonsterKinds) {
        ASSERT_FALSE(kind.colourful) << kind.type;
        const std::string name = monsterSpriteName(kind, "red");
        EXPECT_EQ(name, kind.type);
        expectPicture(name);
        EXPECT_EQ(assets.textures.at(name).getSize(),
                  sf::Vector2u(static_cast<unsigned>(kind.cellWidth), static_cast<unsigned>(kind.cellHeight)))
            << name;
        expectPicture("icon_" + name);
        EXPECT_EQ(assets.textures.at("icon_" + name).getSize(),
                  sf::Vector2u(static_cast<unsigned>(monsterIconTexels), static_cast<unsigned>(monsterIconTexels)))
            << name;
    }
    for (const BuildOption& option : buildOptions) expectPicture(std::string(option.spriteName));
}

TEST(AssetManagerTest, TextsShowInTheLanguageChosenAndEnglishWhenItsCatalogueIsMissing) {
    AssetManager assets(AssetManager::NoFiles{});
    EXPECT_EQ(assets.text("New Game"), "New Game");
    EXPECT_EQ(assets.useLanguage("de"), "de");
    const std::string& german = assets.text("New Game");
    EXPECT_EQ(german, "Neues Spiel");
    // An action's name and a key's name may differ where the English is one word.
    EXPECT_EQ(assets.text("control", "Pause"), "Pause");
    EXPECT_NE(assets.text("key", "Space"), "Space");
    // A text no catalogue has shows in English.
    EXPECT_EQ(assets.text("no such text"), "no such text");
    EXPECT_EQ(assets.useLanguage("xx"), "en");
    EXPECT_EQ(assets.language, "en");
    EXPECT_EQ(assets.text("New Game"), "New Game");
    // A text handed out before stays good, and says what it said.
    EXPECT_EQ(german, "Neues Spiel");
    EXPECT_EQ(assets.useLanguage("ru"), "ru");
    EXPECT_EQ(assets.text("Load Game"), assets.text("Load Game"));
    EXPECT_NE(assets.text("Load Game"), "Load Game");
}

TEST(AssetManagerTest, EveryLanguageButEnglishDrawsInTheFacesWithItsLetters) {
    AssetManager assets;
    // A face without a letter draws it as the box it draws a private-use point as.
    const auto drawsZhe = [&](const char* face) {
        sf::Font& font = assets.getFont(face);
        const sf::Glyph zhe = font.getGlyph(0x0416, 32, false);
        const sf::Glyph box = font.getGlyph(0xE000, 32, false);
        return zhe.advance != box.advance || zhe.bounds != box.bounds;
    };
    for (const char* face : {"pixelmix", "pixelmix_bold", "arcade"}) {
        EXPECT_FALSE(drawsZhe(face)) << face;
        assets.useLanguage("ru");
        EXPECT_TRUE(drawsZhe(face)) << face;
        assets.useLanguage("en");
        EXPECT_FALSE(drawsZhe(face)) << face;
    }
}

// A centred line with a mark over a capital stands where a line without one
// stands, its mark rising above the top, in every language but English, which
// keeps its lines by their topmost pixel; the titles' face keeps that too.
TEST(AssetManagerTest, AMarkOverACapitalRisesAboveItsLineInOtherLanguages) {
    AssetManager assets;
    const auto top = [&](const std::string& text, const char* face) {
        return placedText(assets, 400, 100, text, 16, sf::Color::White, true, face).getGlobalBounds().top;
    };
    EXPECT_EQ(top("\xC3\x89" "cran", "pixelmix"), 100);  // Écran
    EXPECT_EQ(raisedMarkHeight(assets, "pixelmix", 16), 0);
    for (const char* language : {"fr", "ru"}) {
        SCOPED_TRACE(language);
        assets.useLanguage(language);
        EXPECT_EQ(top("Taille", "pixelmix"), 100);
        EXPECT_LT(top("\xC3\x89" "cran", "pixelmix"), 100);
        EXPECT_LT(top("\xD0\x81" "ж", "pixelmix"), 100);  // Ёж
        // No mark rises higher than the face's raised marks, which the titles clear.
        EXPECT_GE(top("\xC3\x89" "cran", "pixelmix"), 100 - raisedMarkHeight(assets, "pixelmix", 16));
        EXPECT_GT(raisedMarkHeight(assets, "pixelmix", 16), 0);
        EXPECT_EQ(top("\xC3\x89" "CRAN", "arcade"), 100);
        EXPECT_EQ(raisedMarkHeight(assets, "arcade", 16), 0);
    }
}
