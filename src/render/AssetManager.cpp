#include "render/AssetManager.h"

#include <string>

#include "core/Platform.h"

namespace {

// One sprite of the catalogue: a whole picture, or a rectangle cut from a strip.
struct SpriteRow {
    const char* file;
    bool wholeFile;
    const char* variant;
    int left, top, width, height;
};

// Sprites in the order they are loaded.
const SpriteRow spriteTable[] = {
    {"bg", true, "", 0, 0, 0, 0},
    {"cursor", true, "", 0, 0, 0, 0},
    {"info_hud", true, "", 0, 0, 0, 0},
    {"build_hud", true, "", 0, 0, 0, 0},
    {"build_hud_selected", true, "", 0, 0, 0, 0},
    {"build_hud_disabled", true, "", 0, 0, 0, 0},
    {"overlay", true, "", 0, 0, 0, 0},
    {"gem", true, "", 0, 0, 0, 0},
    {"heart", true, "", 0, 0, 0, 0},
    {"main_base", true, "", 0, 0, 0, 0},
    {"mine", true, "", 0, 0, 0, 0},
    {"tree", true, "", 0, 0, 0, 0},
    {"tile", false, "", 0, 0, 32, 26},
    {"tile", false, "grass", 32, 0, 32, 26},
    {"tile", false, "rocks", 64, 0, 32, 26},
    {"tile", false, "plants", 96, 0, 32, 26},
    {"tile", false, "mine", 128, 0, 32, 26},
    {"tile", false, "hovered", 160, 0, 32, 16},
    {"tile", false, "selected", 192, 0, 34, 18},
    {"water", false, "", 0, 0, 32, 26},
    {"water", false, "left", 32, 0, 16, 43},
    {"water", false, "right", 48, 0, 16, 43},
    {"slime", false, "red", 0, 0, 16, 16},
    {"slime", false, "green", 16, 0, 16, 16},
    {"slime", false, "blue", 32, 0, 16, 16},
    {"wasp", false, "red", 0, 0, 22, 19},
    {"wasp", false, "green", 22, 0, 22, 19},
    {"wasp", false, "blue", 44, 0, 22, 19},
    {"turret", true, "", 0, 0, 0, 0},
    {"turret_ice", true, "", 0, 0, 0, 0},
    {"turret_fire", true, "", 0, 0, 0, 0},
    {"turret_magic", true, "", 0, 0, 0, 0},
    {"turret_poison", true, "", 0, 0, 0, 0},
    {"projectile", true, "", 0, 0, 0, 0},
    {"projectile_ice", true, "", 0, 0, 0, 0},
    {"projectile_fire", true, "", 0, 0, 0, 0},
    {"projectile_magic", true, "", 0, 0, 0, 0},
};

// Animated effects: one whole picture per frame, numbered from 1.
struct AnimationRow {
    const char* base;
    int frames;
};

const AnimationRow animationTable[] = {
    {"particles/gem", 7},  {"particles/explosion", 9}, {"particles/hit", 6},   {"particles/shine", 4},
    {"particles/fire", 5}, {"particles/ice", 5},       {"particles/magic", 5}, {"particles/poison", 5},
};

const char* const fontNames[] = {"arcade", "pixelmix", "pixelmix_bold"};

}  // namespace

AssetManager::AssetManager() {
    for (const SpriteRow& row : spriteTable) {
        addSprite(row.file, row.wholeFile, row.variant, row.left, row.top, row.width, row.height);
    }
    for (const AnimationRow& row : animationTable) {
        for (int frame = 1; frame <= row.frames; ++frame) {
            addSprite(row.base + std::to_string(frame), true, "", 0, 0, 0, 0);
        }
    }
    for (const char* name : fontNames) {
        fonts[name].loadFromFile(assetPath(std::string("assets/fonts/") + name + ".ttf"));
    }
    atlas.build(textures, sprites);
}

void AssetManager::addSprite(const std::string& file, bool wholeFile, const std::string& variant, int left,
                             int top, int width, int height) {
    const std::string name = (!wholeFile && !variant.empty()) ? file + "_" + variant : file;
    // A name entered before keeps its texture and sprite.
    auto [texture, inserted] = textures.try_emplace(name);
    if (!inserted) {
        return;
    }
    const std::string path = assetPath("assets/textures/" + file + ".png");
    // A picture that fails to load leaves an empty texture: its sprite draws nothing.
    if (wholeFile) {
        texture->second.loadFromFile(path);
    } else {
        texture->second.loadFromFile(path, sf::IntRect(left, top, width, height));
    }
    sprites.try_emplace(name, texture->second);
}

sf::Sprite& AssetManager::getSprite(const std::string& name) {
    return sprites[name];
}

sf::Font& AssetManager::getFont(const std::string& name) {
    return fonts[name];
}
