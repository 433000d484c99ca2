#pragma once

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
};
inline constexpr int soundCount = 23;

enum class MusicId { Menu, Battle };
inline constexpr int musicCount = 2;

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
inline constexpr SoundKind soundKinds[soundCount] = {
    {SoundId::ShotBasic, "shot_basic", 0.45f, 0.05, 4, 0.06f, false, 1, 0.0},
    {SoundId::ShotIce, "shot_ice", 0.45f, 0.05, 4, 0.04f, false, 1, 0.0},
    {SoundId::ShotFire, "shot_fire", 0.5f, 0.05, 4, 0.06f, false, 1, 0.0},
    {SoundId::ShotMagic, "shot_magic", 0.45f, 0.05, 4, 0.05f, false, 1, 0.0},
    {SoundId::MonsterHit, "monster_hit", 0.6f, 0.05, 3, 0.08f, false, 2, 0.0},
    {SoundId::MonsterDeath, "monster_death", 0.7f, 0.05, 3, 0.08f, false, 3, 0.0},
    {SoundId::AltarHit, "altar_hit", 1.0f, 0.05, 2, 0.0f, false, 9, 0.8},
    {SoundId::MineDelivery, "mine_delivery", 0.6f, 0.05, 2, 0.02f, false, 4, 0.0},
    {SoundId::Purchase, "purchase", 0.7f, 0.05, 2, 0.0f, true, 5, 0.0},
    {SoundId::PurchaseRefused, "purchase_refused", 0.6f, 0.05, 2, 0.0f, true, 5, 0.0},
    {SoundId::MenuClick, "menu_click", 0.6f, 0.05, 2, 0.02f, true, 5, 0.0},
    {SoundId::Transition, "transition", 0.5f, 0.05, 1, 0.0f, true, 5, 0.0},
    {SoundId::WavesStart, "waves_start", 0.8f, 0.05, 1, 0.0f, false, 6, 1.0},
    {SoundId::GameOver, "game_over", 0.9f, 0.05, 1, 0.0f, true, 8, 2.5},
    // An island won: a fanfare of 3.3 s, heard on the victory screen over the lowered music.
    {SoundId::Victory, "victory", 0.9f, 0.05, 1, 0.0f, true, 8, 3.5},
    // A wave is coming: a horn call of about a second, in the battle.
    {SoundId::WaveComing, "wave_coming", 0.8f, 0.05, 1, 0.0f, false, 6, 1.0},
    // The expedition's monsters' cries as they come ashore (their rows in sim/Kinds.h).
    {SoundId::CrabCry, "cry_crab", 0.55f, 0.1, 2, 0.06f, false, 2, 0.0},
    {SoundId::GeckoCry, "cry_gecko", 0.5f, 0.1, 2, 0.06f, false, 2, 0.0},
    {SoundId::JellyCry, "cry_jelly", 0.55f, 0.1, 2, 0.06f, false, 2, 0.0},
    {SoundId::GullCry, "cry_gull", 0.5f, 0.1, 2, 0.06f, false, 2, 0.0},
    // The tyrant's roar is heard over everything but a heart lost.
    {SoundId::TortoiseCry, "cry_tortoise", 0.9f, 0.1, 1, 0.0f, false, 7, 1.0},
    // A turret upgraded: a short rising chime, in the battle.
    {SoundId::Upgrade, "upgrade", 0.7f, 0.05, 2, 0.0f, false, 5, 0.0},
    // One of the player's buildings knocked down: a crash of stones, heard over the fight's shots and hits.
    {SoundId::BuildingLost, "building_lost", 0.8f, 0.1, 2, 0.03f, false, 6, 0.0},
};

inline const SoundKind& soundKind(SoundId id) { return soundKinds[static_cast<int>(id)]; }

// assets/sounds/ + file + ".ogg", indexed by MusicId.
inline constexpr const char* musicFiles[musicCount] = {"music_menu", "music_battle"};
