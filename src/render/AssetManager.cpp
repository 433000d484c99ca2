#include "render/AssetManager.h"

#include <string>
#include <utility>

#include "sim/Elements.h"
#include "sim/Kinds.h"

#include "render/Looks.h"

#include "core/Language.h"
#include "core/Platform.h"

namespace {

// One sprite of the catalogue: a whole picture, or a rectangle cut from a strip.
struct SpriteRow {
    const char* file;
    bool wholeFile;
    const char* variant;
    int left, top, width, height;
};

// Sprites that belong to no kind, in the order they are loaded. The monsters',
// turrets' and effects' pictures follow from their rows in sim/Kinds.h.
const SpriteRow spriteTable[] = {
    {"bg", true, "", 0, 0, 0, 0},
    {"cursor", true, "", 0, 0, 0, 0},
    {"info_hud", true, "", 0, 0, 0, 0},
    {"build_hud", true, "", 0, 0, 0, 0},
    // A bar of more buttons than the game's own, drawn in pieces (hud/HudLayout.h).
    {"build_hud_open", true, "", 0, 0, 0, 0},
    {"build_hud_more", true, "", 0, 0, 0, 0},
    {"build_hud_end", true, "", 0, 0, 0, 0},
    {"build_hud_selected", true, "", 0, 0, 0, 0},
    {"build_hud_disabled", true, "", 0, 0, 0, 0},
    {"overlay", true, "", 0, 0, 0, 0},
    {"gem", true, "", 0, 0, 0, 0},
    {"heart", true, "", 0, 0, 0, 0},
    // The options' gear, and the same gear lit for when the pointer is on it.
    {"gear", false, "", 0, 0, 16, 16},
    {"gear", false, "lit", 16, 0, 16, 16},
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
    {"turret_poison", true, "", 0, 0, 0, 0},
    {"trophy", false, "", 0, 0, 20, 20},
    {"trophy", false, "lit", 20, 0, 20, 20},
    // The almanac's book, and the same book lit.
    {"almanac", false, "", 0, 0, 20, 20},
    {"almanac", false, "lit", 20, 0, 20, 20},
    // The game-speed button: one cell per speed, and the frame of the hovered button.
    {"speed_button", false, "1", 0, 0, 20, 11},
    {"speed_button", false, "2", 20, 0, 20, 11},
    {"speed_button", false, "3", 40, 0, 20, 11},
    {"speed_button_hovered", true, "", 0, 0, 0, 0},
    // The button that calls the next wave at once, and the same button lit.
    {"next_wave", false, "", 0, 0, 20, 11},
    {"next_wave", false, "lit", 20, 0, 20, 11},
    {"reach", true, "", 0, 0, 0, 0},
    {"sell_hud", true, "", 0, 0, 0, 0},
    // The upgrade bar (the sell bar with "Upgrade" beside "Sell") and its button's icon.
    {"upgrade_hud", true, "", 0, 0, 0, 0},
    {"upgrade_icon", true, "", 0, 0, 0, 0},
    // The targeting rules' icons on the upgrade bar's third button (sim/Targeting.h's stable names).
    {"targeting_nearest", true, "", 0, 0, 0, 0},
    {"targeting_first", true, "", 0, 0, 0, 0},
    {"targeting_strongest", true, "", 0, 0, 0, 0},
    {"targeting_weakest", true, "", 0, 0, 0, 0},
    // The upgrade bar of a turret at level III: "Sell" and its two level-IV paths.
    {"path_hud", true, "", 0, 0, 0, 0},
    {"pixel", true, "", 0, 0, 0, 0},
    // The mark where one of the player's buildings was knocked down.
    {"building_lost", true, "", 0, 0, 0, 0},
    // The expedition's chart: an island as it is, lit (the next one) and
    // locked, then a second shape of the same look the same three ways (each
    // look's own strip in its folder); a stud of the dotted route; the stars
    // won and not won, the challenges' badges; the open sea, a tile that
    // repeats, a wave mark and the compass rose; the top of the victory screen.
    {"map_island", false, "", 0, 0, 64, 48},
    {"map_island", false, "lit", 64, 0, 64, 48},
    {"map_island", false, "locked", 128, 0, 64, 48},
    {"map_island", false, "2", 192, 0, 64, 48},
    {"map_island", false, "2_lit", 256, 0, 64, 48},
    {"map_island", false, "2_locked", 320, 0, 64, 48},
    {"map_path", true, "", 0, 0, 0, 0},
    {"star", false, "full", 0, 0, 11, 10},
    {"star", false, "empty", 11, 0, 11, 10},
    // A won island's challenge badges: heroic and iron (dimmed where not won).
    {"badge", false, "heroic", 0, 0, 11, 10},
    {"badge", false, "iron", 11, 0, 11, 10},
    {"map_sea", true, "", 0, 0, 0, 0},
    {"map_wave", true, "", 0, 0, 0, 0},
    {"map_compass", true, "", 0, 0, 0, 0},
    {"victory_banner", true, "", 0, 0, 0, 0},
};

// An animation the game ships but does not make: one whole picture per frame,
// numbered from 1, like the effects of sim/Kinds.h.
const ParticleKind shine{"particles/shine", 4, 1.0f, false};

const char* const fontNames[] = {"arcade", "pixelmix", "pixelmix_bold"};

}  // namespace

AssetManager::AssetManager(std::string folder_) : folder(std::move(folder_)) {
    for (const SpriteRow& row : spriteTable) {
        addSprite(row.file, row.wholeFile, row.variant, row.left, row.top, row.width, row.height);
    }
    for (const LookKind& look : lookKinds()) addLookPictures(look);
    for (const MonsterKind& kind : monsterKinds) addMonsterPictures(kind);
    for (const MonsterKind& kind : expeditionMonsterKinds) addMonsterPictures(kind);
    for (const TurretKind& kind : turretKinds) {
        addSprite(kind.spriteName, true, "", 0, 0, 0, 0);
        addSprite(kind.projectile, true, "", 0, 0, 0, 0);
        // An upgraded turret's pictures, "turret_fire_2" and "turret_fire_3".
        for (int level = 2; level <= topTurretLevel; ++level)
            addSprite(turretLevelPicture(kind.spriteName, level), true, "", 0, 0, 0, 0);
        // Its pictures on its two level-IV paths, "turret_longshot" and "turret_volley".
        for (const TurretPath& path : kind.paths) addSprite(path.picture, true, "", 0, 0, 0, 0);
    }
    for (const ElementKind& kind : elementKinds) {
        addSprite(kind.mark, true, "", 0, 0, 0, 0);
        addSprite(kind.badge, true, "", 0, 0, 0, 0);
    }
    for (const ParticleKind& kind : particleKinds) addAnimation(kind);
    addAnimation(shine);
    loadsFiles = true;
    loadFonts();
    atlas.build(textures, sprites);
}

namespace {

bool isLookedFile(std::string_view file) {
    for (const char* looked : lookedPictureFiles())
        if (file == looked) return true;
    return false;
}

}  // namespace

void AssetManager::addLookPictures(const LookKind& look) {
    if (look.folder[0] == '\0') return;
    // The same cuts of the look's own pictures; the markers of the hovered and
    // the selected tile are the meadow's on every look.
    for (const SpriteRow& row : spriteTable) {
        const std::string_view variant = row.variant;
        if (!isLookedFile(row.file) || variant == "hovered" || variant == "selected") continue;
        addSprite(std::string(look.folder) + "/" + row.file, row.wholeFile, row.variant, row.left, row.top, row.width,
                  row.height);
    }
    if (look.mote[0] != '\0') addSprite(look.mote, true, "", 0, 0, 0, 0);
}

void AssetManager::loadFonts() {
    // The faces with other languages' letters draw every English text too, but
    // English keeps the game's own look.
    const std::string suffix = language == english ? "" : "_intl";
    for (const std::string name : fontNames) {
        const std::string file = name == "pixelmix_bold" && !suffix.empty() ? "pixelmix_intl_bold" : name + suffix;
        fonts[name].loadFromFile(assetPath(folder + "/fonts/" + file + ".ttf"));
    }
}

std::string AssetManager::useLanguage(const std::string& code) {
    const std::string wanted = catalogue.load(code) ? code : std::string(english);
    if (wanted == english) catalogue.load(std::string(english));
    const bool facesChange = (language == english) != (wanted == english);
    language = wanted;
    if (loadsFiles && facesChange) loadFonts();
    return language;
}

bool AssetManager::showsEnglish() const { return language == english; }

const std::string& AssetManager::text(std::string_view english_) const { return text({}, english_); }

const std::string& AssetManager::text(std::string_view one, std::string_view other, int count) const {
    // A separator of its own, so that no count meets a context.
    std::string key = language;
    key += '\x05';
    key += std::to_string(count);
    key += '\x05';
    key += one;
    auto found = shown.find(key);
    if (found != shown.end()) return found->second;
    std::string translated = catalogue.translate(std::string(one), std::string(other), count);
    return shown.emplace(std::move(key), std::move(translated)).first->second;
}

const std::string& AssetManager::text(std::string_view context, std::string_view english_) const {
    // Keyed by the language too: a text handed out before a change of language
    // stays good (and says what it said).
    std::string key = language;
    key += '\x04';
    key += context;
    key += '\x04';
    key += english_;
    auto found = shown.find(key);
    if (found != shown.end()) return found->second;
    const std::string id(english_);
    std::string translated = context.empty() ? catalogue.translate(id) : catalogue.translate(std::string(context), id);
    return shown.emplace(std::move(key), std::move(translated)).first->second;
}

void AssetManager::addMonsterPictures(const MonsterKind& kind) {
    // A colourful monster's strip holds one cell per colour, side by side; so
    // does the strip of its small heads for the wave preview ("icon_slime_red").
    // A monster of one look is its picture's first cell ("crab", "icon_crab").
    if (!kind.colourful) {
        addSprite(kind.type, false, "", 0, 0, kind.cellWidth, kind.cellHeight);
        addSprite(std::string("icon_") + kind.type, false, "", 0, 0, monsterIconTexels, monsterIconTexels);
        return;
    }
    int left = 0;
    int iconLeft = 0;
    for (const char* colour : monsterColours) {
        addSprite(kind.type, false, colour, left, 0, kind.cellWidth, kind.cellHeight);
        addSprite(std::string("icon_") + kind.type, false, colour, iconLeft, 0, monsterIconTexels, monsterIconTexels);
        left += kind.cellWidth;
        iconLeft += monsterIconTexels;
    }
}

void AssetManager::addAnimation(const ParticleKind& kind) {
    for (int frame = 1; frame <= kind.lastFrame; ++frame) {
        addSprite(kind.spriteName + std::to_string(frame), true, "", 0, 0, 0, 0);
    }
}

void AssetManager::addSprite(const std::string& file, bool wholeFile, const std::string& variant, int left,
                             int top, int width, int height) {
    const std::string name = (!wholeFile && !variant.empty()) ? file + "_" + variant : file;
    // A name entered before keeps its texture and sprite.
    auto [texture, inserted] = textures.try_emplace(name);
    if (!inserted) {
        return;
    }
    const std::string path = assetPath(folder + "/textures/" + file + ".png");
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
