#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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
    // What it is about, in one line of the almanac (message ids, like the name).
    const char* purpose;
};

// Classic's monsters, indexed by a spawn's kind draw (draw % 2).
inline constexpr MonsterKind monsterKinds[2] = {
    {.type = "slime", .pause = 0.8, .baseHealth = 7, .xOffset = 9, .yOffset = 3, .cellWidth = 16, .cellHeight = 16,
     .colourful = true, .element = elementOfItsColour, .armour = 0, .slowable = true, .split = {}, .flies = false,
     .altarHearts = 1, .healthBarInHud = false, .cry = std::nullopt, .name = "Slime",
     .purpose = "The plain foe of the endless stream: its colour is its element."},
    {.type = "wasp", .pause = 0.5, .baseHealth = 5, .xOffset = 5, .yOffset = 7, .cellWidth = 22, .cellHeight = 19,
     .colourful = true, .element = airElement, .armour = 0, .slowable = true, .split = {}, .flies = false,
     .altarHearts = 1, .healthBarInHud = false, .cry = std::nullopt, .name = "Wasp",
     .purpose = "Quick and frail, it comes on the wind."},
};

// The expedition's own monsters: they come only in its islands' wave scripts
// (a wave group names the type; their colour is not read, each has one look).
inline constexpr MonsterKind expeditionMonsterKinds[] = {
    // A shore crab: its shell takes 1 point off every blow, so a basic shot
    // (1 point) does nothing unless a favoured hit's carried quarters make it 2;
    // a fire shot (2 points) takes 1, a Ground poison's blow (2) takes 1, a Fire
    // explosion's blow (1) nothing. A stun and a slow deal nothing and hold.
    {.type = "crab", .pause = 0.9, .baseHealth = 8, .xOffset = 6, .yOffset = 2, .cellWidth = 20, .cellHeight = 16,
     .colourful = false, .element = fireElement, .armour = 1, .slowable = true, .split = {}, .flies = false,
     .altarHearts = 1, .healthBarInHud = false, .cry = SoundId::CrabCry, .name = "Shore crab",
     .purpose = "Its shell blunts every blow: weak shots do nothing to it."},
    // A gecko: fast and frail; an ice slow and a Water freeze do not hold on it
    // (a magic stun and an Air push back do).
    {.type = "gecko", .pause = 0.3, .baseHealth = 3, .xOffset = 5, .yOffset = 1, .cellWidth = 22, .cellHeight = 13,
     .colourful = false, .element = groundElement, .armour = 0, .slowable = false, .split = {}, .flies = false,
     .altarHearts = 1, .healthBarInHud = false, .cry = SoundId::GeckoCry, .name = "Gecko",
     .purpose = "Fast, and no slow holds on it: stun it or hit it hard."},
    // A jelly: when it dies it breaks into two small blue slimes of 3 health.
    {.type = "jelly", .pause = 1.0, .baseHealth = 10, .xOffset = 6, .yOffset = 6, .cellWidth = 20, .cellHeight = 20,
     .colourful = false, .element = waterElement, .armour = 0, .slowable = true,
     .split = {.type = "slime", .spriteName = "slime_blue", .count = 2, .health = 3}, .flies = false,
     .altarHearts = 1, .healthBarInHud = false, .cry = SoundId::JellyCry, .name = "Jelly",
     .purpose = "Killing it is half the work: it breaks into small slimes."},
    // A gull: it flies over ponds (its route takes water as open ground) but not
    // through the trees' ground; it strikes what stands around it like any monster.
    {.type = "gull", .pause = 0.6, .baseHealth = 5, .xOffset = 4, .yOffset = 10, .cellWidth = 24, .cellHeight = 20,
     .colourful = false, .element = airElement, .armour = 0, .slowable = true, .split = {}, .flies = true,
     .altarHearts = 1, .healthBarInHud = false, .cry = SoundId::GullCry, .name = "Gull",
     .purpose = "It flies over ponds, so its way to the altar is shorter."},
    // The island's tyrant, for the last wave: a giant tortoise, large, slow and
    // strong; a blow of it on the altar costs two hearts, and the HUD shows its health.
    {.type = "tortoise", .pause = 1.6, .baseHealth = 60, .xOffset = 0, .yOffset = 15, .cellWidth = 32, .cellHeight = 28,
     .colourful = false, .element = groundElement, .armour = 0, .slowable = true, .split = {}, .flies = false,
     .altarHearts = 2, .healthBarInHud = true, .cry = SoundId::TortoiseCry, .name = "Giant tortoise",
     .purpose = "The island's tyrant, for the last wave: slow, tough and hard on the altar."},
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

// A level-IV path: in the expedition, where upgrades are open, a turret at
// level III may take one of the two paths of its kind for the path's price.
// Its shot, reload and reach are the path's (`level`), and its rule is the
// fields below; a field left at its default changes nothing. How the rule meets
// every blow and every foe:
// - The shot's blow is its damage plus whichever bonuses below hold on the
//   monster it lands on, as the monster is when the shot lands (before the
//   shot's own slow takes). The game's element's 1.25x is taken of that whole
//   blow (its quarter points carried as always), then the monster's armour
//   comes off it, unless the path is `piercing`. A shot landing on a building
//   deals its damage alone.
// - A poison's blow and a Fire explosion's blow are never changed by a path.
// - A splash blow is a plain blow of the player's side: never favoured, never
//   piercing, the armour comes off it, and it shows the explosion's mark.
struct TurretPath {
    const char* name;     // its stable name: "longshot"; also the first part of its message ids
    const char* picture;  // the turret's picture on this path
    TurretUpgrade level;  // its price (crystals), shot, reload and reach
    // Monsters it shoots at each reload: the one its choice of target picks,
    // then the nearest others in its reach, one shot each.
    int volley = 1;
    // Points of a splash blow on every monster on the eight tiles around the
    // tile its shot lands on, in rows from the top, each tile read afresh (a
    // monster left there by a death meanwhile takes it too). The splash comes
    // first; then the shot acts on whatever stands on its tile.
    int splash = 0;
    // Points added to the blow on a monster whose kind flies.
    int flierBonus = 0;
    // Points added to the blow on a monster that has more than heavyHealth health left.
    int heavyBonus = 0;
    int heavyHealth = 0;
    // Points added to the blow on a monster a slow already holds on (slowed
    // before and of a kind slows hold on: never a gecko).
    int shatterBonus = 0;
    // Its shot stops the monster's clock this long, on every kind (a gecko
    // too), as the Water element's freeze does; a longer freeze under way holds.
    double freezeSeconds = 0;
    // Its stun leaps to up to `chain` more monsters within chainReach tiles
    // (the square around the tile it lands on), the nearest first, then rows
    // from the top; they are stunned only: no damage, bonus or element's effect.
    int chain = 0;
    int chainReach = 0;
    // Its shot's blow goes through armour whole.
    bool piercing = false;
    // The panel's three lines: its name, what it is for, and its rule.
    TurretPanel panel = {};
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
    // What it is for, in one line of the almanac (a message id, like the panel's).
    const char* purpose;
    KindColour colour;  // its element's colour, e.g. for the outline of its reach
    // Levels II and III. Each kind has its own best use: the basic turret fires
    // faster, the fire turret burns harder, the ice turret reaches farther and
    // slows more, the magic turret stuns longer.
    TurretUpgrade upgrades[2];
    // The two level-IV paths from level III, each answering another problem.
    TurretPath paths[2];
};

// Every turret stands the same way on its tile and takes the same blows.
inline constexpr const char* turretType = "turret";
inline constexpr int turretXOffset = 7;
inline constexpr int turretYOffset = 8;
inline constexpr int turretHealth = 10;

// In the order of the build bar's buttons. The first row is the basic turret:
// every sprite name not listed fires like one.
inline constexpr TurretKind turretKinds[] = {
    {.spriteName = "turret", .projectile = "projectile", .aura = "particles/poison",
     .shot = {.damage = 1, .slowFactor = 1, .stunSeconds = 0.0}, .shotSound = SoundId::ShotBasic, .price = 200,
     .slot = {.id = 1, .iconX = 7, .iconY = 5},
     .panel = {.name = "BASIC TURRET",
               .description = "Reliable way to deal with monsters.",
               .effect = ""},
     .purpose = "The steady all-rounder: cheap shots at whatever comes near.",
     .colour = {.r = 142, .g = 217, .b = 60},
     .upgrades = {
         {.price = 100, .shot = {.damage = 1, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.2, .reach = 3},
         {.price = 150, .shot = {.damage = 1, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.15, .reach = 3},
     },     // Fliers: a gull crosses the ponds far from where turrets stand, so
     // Longshot reaches six tiles and adds 2 points on a flier (a gull takes
     // 3, 3.75 when favoured); a crab's shell still stops its 1 point.
     // Numbers: Volley shoots three monsters at each reload.
     .paths = {
         {.name = "longshot", .picture = "turret_longshot",
          .level = {.price = 250, .shot = {.damage = 1, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.2,
                    .reach = 6},
          .flierBonus = 2,
          .panel = {.name = "LONGSHOT", .description = "Reaches far and strikes fliers hard.",
                    .effect = "Fliers take 2 more."}},
         {.name = "volley", .picture = "turret_volley",
          .level = {.price = 300, .shot = {.damage = 1, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.15,
                    .reach = 3},
          .volley = 3,
          .panel = {.name = "VOLLEY", .description = "Answers a crowd.", .effect = "Shoots 3 foes at once."}},
     }},
    {.spriteName = "turret_ice", .projectile = "projectile_ice", .aura = "particles/ice",
     .shot = {.damage = 0, .slowFactor = 2, .stunSeconds = 0.0}, .shotSound = SoundId::ShotIce, .price = 100,
     .slot = {.id = 2, .iconX = 37, .iconY = 5},
     .panel = {.name = "ICE TURRET",
               .description = "Reliable way to deal with monsters.",
               .effect = "Effect: Slows enemies."},
     .purpose = "Slows what it hits, so that the other turrets get more shots at it.",
     .colour = {.r = 158, .g = 220, .b = 255},
     .upgrades = {
         {.price = 80, .shot = {.damage = 0, .slowFactor = 2, .stunSeconds = 0.0}, .reloadSeconds = 0.3, .reach = 4},
         {.price = 150, .shot = {.damage = 0, .slowFactor = 3, .stunSeconds = 0.0}, .reloadSeconds = 0.3, .reach = 4},
     },     // Speed: a gecko shrugs off every slow, but Deep freeze stops any
     // monster's clock for 0.5 s, a gecko's too. Armour: Shatter adds 3
     // points on a monster already slowed, so a slowed crab loses 2.
     .paths = {
         {.name = "deepfreeze", .picture = "turret_deepfreeze",
          .level = {.price = 250, .shot = {.damage = 0, .slowFactor = 3, .stunSeconds = 0.0}, .reloadSeconds = 0.3,
                    .reach = 4},
          .freezeSeconds = 0.5,
          .panel = {.name = "DEEP FREEZE", .description = "Holds even the quickest.",
                    .effect = "Freezes any foe for 0.5 s."}},
         {.name = "shatter", .picture = "turret_shatter",
          .level = {.price = 300, .shot = {.damage = 0, .slowFactor = 3, .stunSeconds = 0.0}, .reloadSeconds = 0.3,
                    .reach = 4},
          .shatterBonus = 3,
          .panel = {.name = "SHATTER", .description = "Cracks the shells it has slowed.",
                    .effect = "Slowed foes take 3."}},
     }},
    {.spriteName = "turret_fire", .projectile = "projectile_fire", .aura = "particles/fire",
     .shot = {.damage = 2, .slowFactor = 1, .stunSeconds = 0.0}, .shotSound = SoundId::ShotFire, .price = 350,
     .slot = {.id = 3, .iconX = 67, .iconY = 5},
     .panel = {.name = "FIRE TURRET",
               .description = "Reliable way to deal with monsters.",
               .effect = "Effect: Does double the damage."},
     .purpose = "Hits hard: the answer to shells and to the tyrant.",
     .colour = {.r = 249, .g = 160, .b = 44},
     .upgrades = {
         {.price = 150, .shot = {.damage = 3, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.3, .reach = 3},
         {.price = 250, .shot = {.damage = 4, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.3, .reach = 3},
     },     // Numbers: Blast's shot splashes 2 points on every monster around where
     // it lands (a jelly's slimes, a pack of geckos). The boss: Furnace adds
     // 6 points on a monster with more than 20 health left, a tortoise.
     .paths = {
         {.name = "blast", .picture = "turret_blast",
          .level = {.price = 350, .shot = {.damage = 4, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.4,
                    .reach = 3},
          .splash = 2,
          .panel = {.name = "BLAST", .description = "Burns the whole crowd.",
                    .effect = "Splashes 2 on foes around."}},
         {.name = "furnace", .picture = "turret_furnace",
          .level = {.price = 350, .shot = {.damage = 4, .slowFactor = 1, .stunSeconds = 0.0}, .reloadSeconds = 0.3,
                    .reach = 3},
          .heavyBonus = 6, .heavyHealth = 20,
          .panel = {.name = "FURNACE", .description = "Melts the tyrant.", .effect = "6 more on foes over 20 HP."}},
     }},
    {.spriteName = "turret_magic", .projectile = "projectile_magic", .aura = "particles/magic",
     .shot = {.damage = 0, .slowFactor = 1, .stunSeconds = 3.0}, .shotSound = SoundId::ShotMagic, .price = 200,
     .slot = {.id = 4, .iconX = 97, .iconY = 5},
     .panel = {.name = "MAGIC TURRET",
               .description = "Reliable way to deal with monsters.",
               .effect = "Effect: Stuns enemies."},
     .purpose = "Stuns what it hits, holding it still in your turrets' reach.",
     .colour = {.r = 167, .g = 99, .b = 230},
     .upgrades = {
         {.price = 100, .shot = {.damage = 0, .slowFactor = 1, .stunSeconds = 4.0}, .reloadSeconds = 0.3, .reach = 3},
         {.price = 150, .shot = {.damage = 0, .slowFactor = 1, .stunSeconds = 5.0}, .reloadSeconds = 0.3, .reach = 3},
     },     // Speed: Chain's stun leaps to two more monsters within 2 tiles, a pack
     // of geckos held at once. Armour: Sunder's shot also deals 2 points that
     // go through a shell whole.
     .paths = {
         {.name = "chain", .picture = "turret_chain",
          .level = {.price = 250, .shot = {.damage = 0, .slowFactor = 1, .stunSeconds = 5.0}, .reloadSeconds = 0.3,
                    .reach = 3},
          .chain = 2, .chainReach = 2,
          .panel = {.name = "CHAIN", .description = "Holds a fast pack.", .effect = "Stun leaps to 2 more."}},
         {.name = "sunder", .picture = "turret_sunder",
          .level = {.price = 300, .shot = {.damage = 2, .slowFactor = 1, .stunSeconds = 5.0}, .reloadSeconds = 0.4,
                    .reach = 3},
          .piercing = true,
          .panel = {.name = "SUNDER", .description = "Breaks through shells.",
                    .effect = "2 damage through armour."}},
     }},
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

// A turret's level-IV paths, 1 and 2, taken from level III: how many a kind
// has, and the one a turret is on (0: none), or null.
inline constexpr int pathCount = static_cast<int>(std::extent_v<decltype(TurretKind::paths)>);
inline bool isPath(int path) { return path >= 1 && path <= pathCount; }
inline const TurretPath* turretPath(const TurretKind& kind, int path) {
    return isPath(path) ? &kind.paths[path - 1] : nullptr;
}

// The picture of a turret at a level or on a path ("turret_longshot").
inline std::string turretPicture(const TurretKind& kind, int level, int path) {
    if (const TurretPath* taken = turretPath(kind, path)) return taken->picture;
    return turretLevelPicture(kind.spriteName, level);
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
    // What it is for, in one line of the almanac (a message id).
    const char* purpose;
};

inline constexpr MineKind mineKind{.type = "mine",
                                   .spriteName = "mine",
                                   .price = 200,
                                   .xOffset = 3,
                                   .yOffset = 2,
                                   .health = 5,
                                   .slot = {.id = 5, .iconX = 124, .iconY = 7},
                                   .delivery = 20,
                                   .deliverySeconds = 5.0,
                                   .purpose = "Digs crystals out of a deposit: built early, it pays for turrets."};

struct ParticleKind {
    const char* spriteName;  // frames are spriteName + 1 .. spriteName + lastFrame
    int lastFrame;
    float scale;
    bool loops;  // a turret aura runs 1..lastFrame for ever
};

inline constexpr ParticleKind particleKinds[] = {
    {.spriteName = "particles/explosion", .lastFrame = 9, .scale = 1.5f, .loops = false},
    {.spriteName = "particles/hit", .lastFrame = 6, .scale = 1.5f, .loops = false},
    {.spriteName = "particles/gem", .lastFrame = 7, .scale = 1.0f, .loops = false},
    {.spriteName = "particles/poison", .lastFrame = 5, .scale = 1.0f, .loops = true},
    {.spriteName = "particles/ice", .lastFrame = 5, .scale = 1.0f, .loops = true},
    {.spriteName = "particles/fire", .lastFrame = 5, .scale = 1.0f, .loops = true},
    {.spriteName = "particles/magic", .lastFrame = 5, .scale = 1.0f, .loops = true},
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
