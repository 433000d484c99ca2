#pragma once

#include <string>

// The kinds of monster, turret and effect, one row each. Rules look rows up here
// instead of repeating a branch per kind.

struct MonsterKind {
    const char* type;
    double pause;    // seconds between actions, before actionMultipier
    int baseHealth;  // before difficulty and the kill bonus
    int xOffset;
    int yOffset;
};

// Indexed by a spawn's kind draw (draw % 2).
inline constexpr MonsterKind monsterKinds[2] = {
    {"slime", 0.8, 7, 9, 3},
    {"wasp", 0.5, 5, 5, 7},
};

// The row of a monster type; anything that is not a wasp moves like a slime.
inline const MonsterKind& monsterKind(const std::string& type) {
    return type == monsterKinds[1].type ? monsterKinds[1] : monsterKinds[0];
}

struct TurretKind {
    const char* spriteName;
    const char* projectile;  // the sprite of its shots, which also selects their effect
    const char* aura;        // the looping particle around it
};

// The last row is the basic turret; every sprite name not listed above it fires like one.
inline constexpr TurretKind turretKinds[4] = {
    {"turret_ice", "projectile_ice", "particles/ice"},
    {"turret_fire", "projectile_fire", "particles/fire"},
    {"turret_magic", "projectile_magic", "particles/magic"},
    {"turret", "projectile", "particles/poison"},
};

inline const TurretKind& turretKind(const std::string& spriteName) {
    for (const TurretKind& kind : turretKinds)
        if (spriteName == kind.spriteName) return kind;
    return turretKinds[3];
}

struct ParticleKind {
    const char* spriteName;
    int lastFrame;
    float scale;
    bool loops;  // a turret aura runs 1..lastFrame for ever
};

inline constexpr ParticleKind particleKinds[7] = {
    {"particles/explosion", 9, 1.5f, false},
    {"particles/hit", 6, 1.5f, false},
    {"particles/gem", 7, 1.0f, false},
    {"particles/poison", 5, 1.0f, true},
    {"particles/ice", 5, 1.0f, true},
    {"particles/fire", 5, 1.0f, true},
    {"particles/magic", 5, 1.0f, true},
};

// The row of an effect; null for a name the game does not make.
inline const ParticleKind* particleKind(const std::string& spriteName) {
    for (const ParticleKind& kind : particleKinds)
        if (spriteName == kind.spriteName) return &kind;
    return nullptr;
}

inline bool particleLoops(const std::string& spriteName) {
    const ParticleKind* kind = particleKind(spriteName);
    return kind != nullptr && kind->loops;
}
