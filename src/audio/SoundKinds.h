#pragma once

#include <iterator>

#include "world/IslandLook.h"

// The game's sound effects and music loops, one row each: which file plays,
// how loud, how often it may repeat and whether it belongs to the menus.
// Which shot a turret fires is in its row (sim/Kinds.h); which happening makes
// which sound is in audio/EventSounds.

enum class SoundId {
    ShotBasic,
    ShotIce,
    ShotFire,
    ShotMagic,
    MonsterHit,
    MonsterDeath,
    AltarHit,
    MineDelivery,
    Purchase,
    PurchaseRefused,
    MenuClick,
    Transition,
    WavesStart,
    GameOver,
    Victory,
    WaveComing,
    CrabCry,
    GeckoCry,
    JellyCry,
    GullCry,
    TortoiseCry,
    Upgrade,
    BuildingLost,
    PathTaken,
    Count,  // not a sound: how many there are, one row each in soundKinds
};
// The loops: the menus', the battle's, the battle music's variation on each
// look of the expedition's islands, and each such look's ambient sound.
enum class MusicId {
    Menu,
    Battle,
    BattleSandbar,
    BattleMarsh,
    BattleSaltcliff,
    BattleAshland,
    BattleStormlit,
    Surf,
    Frogs,
    Wind,
    Crackle,
    Rain,
    Count,  // not a track: how many there are, one file each in musicFiles
};

struct SoundKind {
    SoundId id;
    const char* file;    // assets/sounds/ + file + ".wav"
    float gain;          // share of the effects volume
    double minInterval;  // seconds that must pass between two starts of it
    int maxVoices;       // copies of it that may sound at once
    float pitchSpread;   // each start is pitched up or down by up to this share
    bool menuSound;      // still heard while the game is paused
    int priority;        // a sound may take the voice of one of lower or equal priority
    double musicDip;     // seconds the music is held down to let it through (0: not at all)
};

// Indexed by SoundId. A heart lost is the one sound that must always be heard:
// it is loudest, may take any voice and pushes the music down while it sounds.
inline constexpr SoundKind soundKinds[] = {
    {.id = SoundId::ShotBasic, .file = "shot_basic", .gain = 0.45f, .minInterval = 0.05,
     .maxVoices = 4, .pitchSpread = 0.06f, .menuSound = false, .priority = 1, .musicDip = 0.0},
    {.id = SoundId::ShotIce, .file = "shot_ice", .gain = 0.45f, .minInterval = 0.05,
     .maxVoices = 4, .pitchSpread = 0.04f, .menuSound = false, .priority = 1, .musicDip = 0.0},
    {.id = SoundId::ShotFire, .file = "shot_fire", .gain = 0.5f, .minInterval = 0.05,
     .maxVoices = 4, .pitchSpread = 0.06f, .menuSound = false, .priority = 1, .musicDip = 0.0},
    {.id = SoundId::ShotMagic, .file = "shot_magic", .gain = 0.45f, .minInterval = 0.05,
     .maxVoices = 4, .pitchSpread = 0.05f, .menuSound = false, .priority = 1, .musicDip = 0.0},
    {.id = SoundId::MonsterHit, .file = "monster_hit", .gain = 0.6f, .minInterval = 0.05,
     .maxVoices = 3, .pitchSpread = 0.08f, .menuSound = false, .priority = 2, .musicDip = 0.0},
    {.id = SoundId::MonsterDeath, .file = "monster_death", .gain = 0.7f, .minInterval = 0.05,
     .maxVoices = 3, .pitchSpread = 0.08f, .menuSound = false, .priority = 3, .musicDip = 0.0},
    {.id = SoundId::AltarHit, .file = "altar_hit", .gain = 1.0f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.0f, .menuSound = false, .priority = 9, .musicDip = 0.8},
    {.id = SoundId::MineDelivery, .file = "mine_delivery", .gain = 0.6f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.02f, .menuSound = false, .priority = 4, .musicDip = 0.0},
    {.id = SoundId::Purchase, .file = "purchase", .gain = 0.7f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.0f, .menuSound = true, .priority = 5, .musicDip = 0.0},
    {.id = SoundId::PurchaseRefused, .file = "purchase_refused", .gain = 0.6f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.0f, .menuSound = true, .priority = 5, .musicDip = 0.0},
    {.id = SoundId::MenuClick, .file = "menu_click", .gain = 0.6f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.02f, .menuSound = true, .priority = 5, .musicDip = 0.0},
    {.id = SoundId::Transition, .file = "transition", .gain = 0.5f, .minInterval = 0.05,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = true, .priority = 5, .musicDip = 0.0},
    {.id = SoundId::WavesStart, .file = "waves_start", .gain = 0.8f, .minInterval = 0.05,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = false, .priority = 6, .musicDip = 1.0},
    {.id = SoundId::GameOver, .file = "game_over", .gain = 0.9f, .minInterval = 0.05,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = true, .priority = 8, .musicDip = 2.5},
    // An island won: a fanfare of 3.3 s, heard on the victory screen over the lowered music.
    {.id = SoundId::Victory, .file = "victory", .gain = 0.9f, .minInterval = 0.05,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = true, .priority = 8, .musicDip = 3.5},
    // A wave is coming: a horn call of about a second, in the battle.
    {.id = SoundId::WaveComing, .file = "wave_coming", .gain = 0.8f, .minInterval = 0.05,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = false, .priority = 6, .musicDip = 1.0},
    // The expedition's monsters' cries as they come ashore (their rows in sim/Kinds.h).
    {.id = SoundId::CrabCry, .file = "cry_crab", .gain = 0.55f, .minInterval = 0.1,
     .maxVoices = 2, .pitchSpread = 0.06f, .menuSound = false, .priority = 2, .musicDip = 0.0},
    {.id = SoundId::GeckoCry, .file = "cry_gecko", .gain = 0.5f, .minInterval = 0.1,
     .maxVoices = 2, .pitchSpread = 0.06f, .menuSound = false, .priority = 2, .musicDip = 0.0},
    {.id = SoundId::JellyCry, .file = "cry_jelly", .gain = 0.55f, .minInterval = 0.1,
     .maxVoices = 2, .pitchSpread = 0.06f, .menuSound = false, .priority = 2, .musicDip = 0.0},
    {.id = SoundId::GullCry, .file = "cry_gull", .gain = 0.5f, .minInterval = 0.1,
     .maxVoices = 2, .pitchSpread = 0.06f, .menuSound = false, .priority = 2, .musicDip = 0.0},
    // The tyrant's roar is heard over everything but a heart lost.
    {.id = SoundId::TortoiseCry, .file = "cry_tortoise", .gain = 0.9f, .minInterval = 0.1,
     .maxVoices = 1, .pitchSpread = 0.0f, .menuSound = false, .priority = 7, .musicDip = 1.0},
    // A turret upgraded: a short rising chime, in the battle.
    {.id = SoundId::Upgrade, .file = "upgrade", .gain = 0.7f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.0f, .menuSound = false, .priority = 5, .musicDip = 0.0},
    // One of the player's buildings knocked down: a crash of stones, heard over the fight's shots and hits.
    {.id = SoundId::BuildingLost, .file = "building_lost", .gain = 0.8f, .minInterval = 0.1,
     .maxVoices = 2, .pitchSpread = 0.03f, .menuSound = false, .priority = 6, .musicDip = 0.0},
    // A turret taking its level-IV path: a deeper, longer chime than an upgrade's, in the battle.
    {.id = SoundId::PathTaken, .file = "path_taken", .gain = 0.75f, .minInterval = 0.05,
     .maxVoices = 2, .pitchSpread = 0.0f, .menuSound = false, .priority = 5, .musicDip = 0.0},
};

inline constexpr int soundCount = static_cast<int>(std::size(soundKinds));

// Each sound has one row, at its id's place.
constexpr bool soundRowsFollowTheEnum() {
    for (int i = 0; i < soundCount; ++i)
        if (static_cast<int>(soundKinds[i].id) != i) return false;
    return soundCount == static_cast<int>(SoundId::Count);
}
static_assert(soundRowsFollowTheEnum(), "soundKinds lists every sound once, in the order of the enum");

inline const SoundKind& soundKind(SoundId id) { return soundKinds[static_cast<int>(id)]; }

// assets/sounds/ + file + ".ogg", indexed by MusicId.
inline constexpr const char* musicFiles[] = {
    "music_menu",          "music_battle",          "music_battle_sandbar", "music_battle_marsh",
    "music_battle_saltcliff", "music_battle_ashland", "music_battle_stormlit", "ambience_surf",
    "ambience_frogs",      "ambience_wind",         "ambience_crackle",     "ambience_rain"};
inline constexpr int musicCount = static_cast<int>(std::size(musicFiles));
static_assert(musicCount == static_cast<int>(MusicId::Count), "musicFiles names one file for each track");

// What an island of a look sounds like in its battle: its variation of the
// battle music, at the music volume, and its ambient loop under it (the surf,
// the frogs, the wind, the crackle of embers, the rain), a sound of the place
// heard at `ambienceGain` of the effects volume. The meadow, Classic's look,
// plays the game's own battle music and no ambience.
struct LookSounds {
    IslandLook look;
    MusicId battleMusic;
    MusicId ambience;  // MusicId::Count: none
    float ambienceGain;
};

inline constexpr LookSounds lookSounds[] = {
    {IslandLook::Meadow, MusicId::Battle, MusicId::Count, 0.0f},
    {IslandLook::Sandbar, MusicId::BattleSandbar, MusicId::Surf, 0.45f},
    {IslandLook::Marsh, MusicId::BattleMarsh, MusicId::Frogs, 0.4f},
    {IslandLook::Saltcliff, MusicId::BattleSaltcliff, MusicId::Wind, 0.4f},
    {IslandLook::Ashland, MusicId::BattleAshland, MusicId::Crackle, 0.5f},
    {IslandLook::Stormlit, MusicId::BattleStormlit, MusicId::Rain, 0.45f},
};

inline constexpr const LookSounds& lookSoundsOf(IslandLook look) {
    for (const LookSounds& row : lookSounds)
        if (row.look == look) return row;
    return lookSounds[0];
}

// The row whose ambience a loop is; none for the music.
inline constexpr const LookSounds* ambienceRow(MusicId track) {
    for (const LookSounds& row : lookSounds)
        if (row.ambience == track) return &row;
    return nullptr;
}

// Every loop but the menus' belongs to the battle: quieter while it is paused.
inline constexpr bool isBattleLoop(MusicId track) { return track != MusicId::Menu; }
