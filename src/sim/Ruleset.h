#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Challenges.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"

// The numbers of the rules that belong to no single kind, as a battle reads
// them (sim/Rules.h holds the standard ones).
struct RuleNumbers {
    double quietStartSeconds;
    int killReward;
    int altarStrikeCost;
    double turretReloadSeconds;
    int turretReach;
    int firstSpawnInterval;
    int killsPerSpeedUp;
};

// A building the player may buy, as the build bar offers it and the Build
// command names it: a turret's row or the mine.
struct Buildable {
    const char* type;
    const char* spriteName;  // its stable name, and its look
    int price;
    int xOffset;
    int yOffset;
    int health;
    const TurretKind* turret;  // null for the mine
    BuildSlot slot;            // its button on the build bar
};

// A table's rows as a ruleset holds them: the rows stay where they are (the
// game's own in sim/Kinds.h, a test's in its own storage), so a row's address
// is the same wherever it is looked up.
template <typename Row>
using Rows = std::span<const Row>;

// Everything a battle plays by: the turret, mine, monster and effect rows, the
// islands' scripts and the rule numbers. A battle is built from one (the
// standard one unless a test or a mode asks for another) and reads its rules
// from it alone; the rows of the standard one are those of sim/Kinds.h and
// sim/ExpeditionIslands.cpp.
struct Ruleset {
    // In the order of the build bar's buttons; the first is the basic turret,
    // which every sprite name no row names fires like.
    Rows<TurretKind> turrets;
    MineKind mine;
    // Classic's spawns draw their kind from these (draw % their number).
    Rows<MonsterKind> classicMonsters;
    Rows<MonsterKind> expeditionMonsters;
    Rows<ParticleKind> particles;
    // The expedition's islands, in their order, with their current scripts.
    Rows<ExpeditionIsland> islands;
    RuleNumbers numbers;
    // How a won island's heroic waves and kept-going waves are made from its script.
    ChallengeNumbers challenges = standardChallengeNumbers;

    const TurretKind* findTurret(std::string_view spriteName) const;
    const TurretKind& turret(std::string_view spriteName) const;
    // The turret kind that fires shots of this sprite; an unknown shot acts like a basic one.
    const TurretKind& turretOfShot(std::string_view projectile) const;
    const MonsterKind* findMonster(std::string_view type) const;
    // Anything that is no monster moves like the first of Classic's.
    const MonsterKind& monster(std::string_view type) const;
    bool isMonster(std::string_view type) const { return findMonster(type) != nullptr; }
    const ParticleKind* findParticle(std::string_view spriteName) const;
    // The build bar's buttons: every turret row, then the mine.
    std::size_t buildableCount() const { return turrets.size() + 1; }
    Buildable buildable(std::size_t index) const;
    // A building kind by its stable name: a turret's sprite name or the mine's.
    std::optional<Buildable> buildableNamed(std::string_view name) const;
    // Seconds between two monsters after `monstersKilled` kills (zero and below: one every frame).
    int spawnInterval(int monstersKilled) const {
        return numbers.firstSpawnInterval - monstersKilled / numbers.killsPerSpeedUp;
    }
};

// The game's own rules.
const Ruleset& standardRuleset();
