#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "audio/SoundKinds.h"
#include "sim/ElementIds.h"

// The kinds of monster, turret, mine and effect, one row each. Rules look rows
// up here instead of repeating a branch per kind, and the pictures, the sounds
// and the HUD look up the same rows: a new turret kind is one more row here and
// its pictures in assets/textures/. Nothing here draws or plays anything.

// A monster's element when its colour decides it (sim/Elements.h: red fire,
// green ground, blue water), as a slime's does.
inline constexpr int elementOfItsColour = -2;

// What a monster leaves when it dies, whatever kills it (its own blow on the
// altar too): `count` monsters of `type` looking like `spriteName`, each with
// `health` and the difficulty. They stand on the free, dry tiles around it, in
// the order of splitTiles (sim/Splitting.cpp); with fewer such tiles, fewer come.
struct MonsterSplit {
    const char* type;
    const char* spriteName;
    int count;  // 0: it leaves nothing
    int health;
};

// A monster kind's rules, all of them here. A blow is what the player's side
// deals: a shot's damage (after the 1.25x of a favoured hit, its quarter points
// carried as always), a poison's blow and a Fire explosion's blow. What striking
// the altar costs the monster is no blow.
struct MonsterKind {
    const char* type;  // also the first part of its sprite names, e.g. "wasp_red"
    double pause;      // seconds between actions, before actionMultipier
    // Before difficulty and the kill bonus, in Classic. An expedition's monster
    // takes its health from its wave group; the expedition's own rows hold the
    // health a script is meant to give them.
    int baseHealth;
    int xOffset;
    int yOffset;
    int cellWidth;     // one colour's cell in the kind's picture strip
    int cellHeight;
    // One picture per colour of monsterColours ("slime_red"), or one look only,
    // named as the type ("crab"), whatever colour a wave group names.
    bool colourful;
    // Its element (sim/ElementIds.h), or elementOfItsColour.
    int element;
    // Whole points taken off every blow; a blow of no more points does nothing.
    int armour;
    // Whether an ice shot's slow and the Water element's freeze hold on it. A
    // magic stun and the Air element's push back hold on every monster.
    bool slowable;
    MonsterSplit split;
    // Whether its route may cross water: its route search counts water as open
    // ground, tree ground as closed (sim/PathFinding.h); it may be pushed back onto water.
    bool flies;
    // Hearts a blow of it on the altar costs the player.
    int altarHearts;
    // Whether an expedition's HUD shows its health on a bar under the top row
    // while it is on the island.
    bool healthBarInHud;
    // Its cry when it comes ashore; Classic's monsters come without one.
    std::optional<SoundId> cry;
    // Its name, as the HUD's health bar and the how-to page write it.
    const char* name;
};

// Classic's monsters, indexed by a spawn's kind draw (draw % 2).
inline constexpr MonsterKind monsterKinds[2] = {
    {"slime", 0.8, 7, 9, 3, 16, 16, true, elementOfItsColour, 0, true, {}, false, 1, false, std::nullopt, "Slime"},
    {"wasp", 0.5, 5, 5, 7, 22, 19, true, airElement, 0, true, {}, false, 1, false, std::nullopt, "Wasp"},
};

// The expedition's own monsters: they come only in its islands' wave scripts
// (a wave group names the type; their colour is not read, each has one look).
inline constexpr MonsterKind expeditionMonsterKinds[] = {
    // A shore crab: its shell takes 1 point off every blow, so a basic shot
    // (1 point) does nothing unless a favoured hit's carried quarters make it 2;
    // a fire shot (2 points) takes 1, a Ground poison's blow (2) takes 1, a Fire
    // explosion's blow (1) nothing. A stun and a slow deal nothing and hold.
    {"crab", 0.9, 8, 6, 2, 20, 16, false, fireElement, 1, true, {}, false, 1, false, SoundId::CrabCry, "Shore crab"},
    // A gecko: fast and frail; an ice slow and a Water freeze do not hold on it
    // (a magic stun and an Air push back do).
    {"gecko", 0.3, 3, 5, 1, 22, 13, false, groundElement, 0, false, {}, false, 1, false, SoundId::GeckoCry, "Gecko"},
    // A jelly: when it dies it breaks into two small blue slimes of 3 health.
    {"jelly", 1.0, 10, 6, 6, 20, 20, false, waterElement, 0, true, {"slime", "slime_blue", 2, 3}, false, 1, false,
     SoundId::JellyCry, "Jelly"},
    // A gull: it flies over ponds (its route takes water as open ground) but not
    // through the trees' ground; it strikes what stands around it like any monster.
    {"gull", 0.6, 5, 4, 10, 24, 20, false, airElement, 0, true, {}, true, 1, false, SoundId::GullCry, "Gull"},
    // The island's tyrant, for the last wave: a giant tortoise, large, slow and
    // strong; a blow of it on the altar costs two hearts, and the HUD shows its health.
    {"tortoise", 1.6, 60, 0, 15, 32, 28, false, groundElement, 0, true, {}, false, 2, true, SoundId::TortoiseCry, "Giant tortoise"},
};
inline constexpr std::size_t expeditionMonsterKindCount = std::size(expeditionMonsterKinds);

// Indexed by a spawn's colour draw (draw % 3), and in the order of the cells of
// each colourful monster's picture strip.
inline constexpr const char* monsterColours[3] = {"red", "green", "blue"};

// The row of a monster type, Classic's or the expedition's, or null for a building's type.
inline const MonsterKind* findMonsterKind(std::string_view type) {
    for (const MonsterKind& kind : monsterKinds)
        if (type == kind.type) return &kind;
    for (const MonsterKind& kind : expeditionMonsterKinds)
        if (type == kind.type) return &kind;
    return nullptr;
}

inline bool isMonster(std::string_view type) { return findMonsterKind(type) != nullptr; }

// The row of a monster type; anything that is no monster moves like a slime.
inline const MonsterKind& monsterKind(std::string_view type) {
    const MonsterKind* kind = findMonsterKind(type);
    return kind != nullptr ? *kind : monsterKinds[0];
}

// A monster's picture in a colour: "slime_red" for a colourful kind, "crab" for one of one look.
inline std::string monsterSpriteName(const MonsterKind& kind, std::string_view colour) {
    std::string name = kind.type;
    if (kind.colourful) (name += '_') += colour;
    return name;
}

// A button of the build bar: its element id and where its icon sits, in texture
// pixels right of and below the bar's corner.
struct BuildSlot {
    int id;
    int iconX;
    int iconY;
};

// What a shot does to whatever stands on the tile it lands on.
struct ShotEffect {
    int damage;          // health taken
    int slowFactor;      // the target's pauses are multiplied by this from now on (1: not slowed)
    double stunSeconds;  // the target stands still this long before its next pause (0: not stunned)
};

// The three lines the information panel shows about a turret.
struct TurretPanel {
    const char* name;
    const char* description;
    const char* effect;
};

// A colour as red, green and blue, 0 to 255 each; the drawing code makes it a tint.
struct KindColour {
    unsigned char r;
    unsigned char g;
    unsigned char b;
};

// A turret's level above the first, bought in the expedition from its second
// island on: its price, and what the turret does from then on. The first level
// is the row's own shot with the shared reload and reach (sim/Rules.h).
struct TurretUpgrade {
    int price;             // crystals
    ShotEffect shot;
    double reloadSeconds;  // the least time between two shots
    int reach;             // tiles
};

struct TurretKind {
    const char* spriteName;  // the building's look, also its build-bar icon
    const char* projectile;  // the sprite of its shots
    const char* aura;        // the looping particle around it
    ShotEffect shot;
    SoundId shotSound;
    int price;  // crystals
    BuildSlot slot;
    TurretPanel panel;
    KindColour colour;  // its element's colour, e.g. for the outline of its reach
    // Levels II and III. Each kind has its own best use: the basic turret fires
    // faster, the fire turret burns harder, the ice turret reaches farther and
    // slows more, the magic turret stuns longer.
    TurretUpgrade upgrades[2];
};

// Every turret stands the same way on its tile and takes the same blows.
inline constexpr const char* turretType = "turret";
inline constexpr int turretXOffset = 7;
inline constexpr int turretYOffset = 8;
inline constexpr int turretHealth = 10;

// In the order of the build bar's buttons. The first row is the basic turret:
// every sprite name not listed fires like one.
inline constexpr TurretKind turretKinds[] = {
    {"turret", "projectile", "particles/poison", {1, 1, 0.0}, SoundId::ShotBasic, 200, {1, 7, 5},
     {"BASIC TURRET", "Reliable way to deal with monsters.", ""}, {142, 217, 60},
     {{100, {1, 1, 0.0}, 0.2, 3}, {150, {1, 1, 0.0}, 0.15, 3}}},
    {"turret_ice", "projectile_ice", "particles/ice", {0, 2, 0.0}, SoundId::ShotIce, 100, {2, 37, 5},
     {"ICE TURRET", "Reliable way to deal with monsters.", "Effect: Slows enemies."}, {158, 220, 255},
     {{80, {0, 2, 0.0}, 0.3, 4}, {150, {0, 3, 0.0}, 0.3, 4}}},
    {"turret_fire", "projectile_fire", "particles/fire", {2, 1, 0.0}, SoundId::ShotFire, 350, {3, 67, 5},
     {"FIRE TURRET", "Reliable way to deal with monsters.", "Effect: Does double the damage."}, {249, 160, 44},
     {{150, {3, 1, 0.0}, 0.3, 3}, {250, {4, 1, 0.0}, 0.3, 3}}},
    {"turret_magic", "projectile_magic", "particles/magic", {0, 1, 3.0}, SoundId::ShotMagic, 200, {4, 97, 5},
     {"MAGIC TURRET", "Reliable way to deal with monsters.", "Effect: Stuns enemies."}, {167, 99, 230},
     {{100, {0, 1, 4.0}, 0.3, 3}, {150, {0, 1, 5.0}, 0.3, 3}}},
};
inline constexpr std::size_t turretKindCount = std::size(turretKinds);

// The row of a turret's sprite name, or null for any other.
inline const TurretKind* findTurretKind(std::string_view spriteName) {
    for (const TurretKind& kind : turretKinds)
        if (spriteName == kind.spriteName) return &kind;
    return nullptr;
}

inline const TurretKind& turretKind(std::string_view spriteName) {
    const TurretKind* kind = findTurretKind(spriteName);
    return kind != nullptr ? *kind : turretKinds[0];
}

// A turret's levels: I as built, II and III upgraded.
inline constexpr int topTurretLevel = 3;

// The picture of a turret at a level: the kind's own at I ("turret_fire"), then
// "turret_fire_2" and "turret_fire_3". The building keeps the kind's sprite name.
inline std::string turretLevelPicture(std::string_view spriteName, int level) {
    std::string name(spriteName);
    if (level > 1) name += "_" + std::to_string(level);
    return name;
}

// The turret kind that fires shots of this sprite; an unknown shot acts like a basic one.
inline const TurretKind& turretKindOfShot(std::string_view projectile) {
    for (const TurretKind& kind : turretKinds)
        if (projectile == kind.projectile) return kind;
    return turretKinds[0];
}

// The mine: a building that delivers crystals now and then and never fires.
struct MineKind {
    const char* type;
    const char* spriteName;
    int price;
    int xOffset;
    int yOffset;
    int health;
    BuildSlot slot;
    int delivery;            // crystals per delivery
    double deliverySeconds;  // between two deliveries
};

inline constexpr MineKind mineKind{"mine", "mine", 200, 3, 2, 5, {5, 124, 7}, 20, 5.0};

struct ParticleKind {
    const char* spriteName;  // frames are spriteName + 1 .. spriteName + lastFrame
    int lastFrame;
    float scale;
    bool loops;  // a turret aura runs 1..lastFrame for ever
};

inline constexpr ParticleKind particleKinds[] = {
    {"particles/explosion", 9, 1.5f, false},
    {"particles/hit", 6, 1.5f, false},
    {"particles/gem", 7, 1.0f, false},
    {"particles/poison", 5, 1.0f, true},
    {"particles/ice", 5, 1.0f, true},
    {"particles/fire", 5, 1.0f, true},
    {"particles/magic", 5, 1.0f, true},
};

// The row of an effect; null for a name the game does not make.
inline const ParticleKind* particleKind(std::string_view spriteName) {
    for (const ParticleKind& kind : particleKinds)
        if (spriteName == kind.spriteName) return &kind;
    return nullptr;
}

inline bool particleLoops(std::string_view spriteName) {
    const ParticleKind* kind = particleKind(spriteName);
    return kind != nullptr && kind->loops;
}
