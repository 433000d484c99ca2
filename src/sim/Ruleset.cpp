/*
 * Builds the standard rules from the shared tables and answers lookups by name over a ruleset's
 * rows. Each lookup is a linear scan in which the first matching row wins. The find methods return
 * null for an unknown name, while turret, turretOfShot and monster fall back to a first row, so
 * the turret and Classic monster tables must not be empty.
 */
#include "sim/Ruleset.h"

#include "sim/Rules.h"

namespace {

Ruleset makeStandardRuleset() {
    // The challenges field is left out here and so keeps its default, standardChallengeNumbers.
    Ruleset rules{
        turretKinds,
        mineKind,
        monsterKinds,
        expeditionMonsterKinds,
        particleKinds,
        expeditionIslands(currentScripts),
        RuleNumbers{quietStartSeconds, killReward, altarStrikeCost, turretReloadSeconds, turretReach,
                    firstSpawnInterval, killsPerSpeedUp},
    };
    return rules;
}

}  // namespace

const Ruleset& standardRuleset() {
    // Built on the first call and shared by later ones, so row pointers taken from it stay
    // comparable.
    static const Ruleset rules = makeStandardRuleset();
    return rules;
}

const TurretKind* Ruleset::findTurret(std::string_view spriteName) const {
    for (const TurretKind& kind : turrets)
        if (spriteName == kind.spriteName) return &kind;
    return nullptr;
}

const TurretKind& Ruleset::turret(std::string_view spriteName) const {
    const TurretKind* kind = findTurret(spriteName);
    return kind != nullptr ? *kind : turrets.front();
}

const TurretKind& Ruleset::turretOfShot(std::string_view projectile) const {
    for (const TurretKind& kind : turrets)
        if (projectile == kind.projectile) return kind;
    return turrets.front();
}

const MonsterKind* Ruleset::findMonster(std::string_view type) const {
    for (const MonsterKind& kind : classicMonsters)
        if (type == kind.type) return &kind;
    // Reached only when no Classic row matches, so a type in both tables gives Classic's row.
    for (const MonsterKind& kind : expeditionMonsters)
        if (type == kind.type) return &kind;
    return nullptr;
}

const MonsterKind& Ruleset::monster(std::string_view type) const {
    const MonsterKind* kind = findMonster(type);
    return kind != nullptr ? *kind : classicMonsters.front();
}

const ParticleKind* Ruleset::findParticle(std::string_view spriteName) const {
    for (const ParticleKind& kind : particles)
        if (spriteName == kind.spriteName) return &kind;
    return nullptr;
}

Buildable Ruleset::buildable(std::size_t index) const {
    // With 4 turret rows, indexes 0 to 3 give turrets and 4 gives the mine, as would any larger
    // index.
    if (index < turrets.size()) {
        const TurretKind& kind = turrets[index];
        return {turretType, kind.spriteName, kind.price, turretXOffset, turretYOffset, turretHealth, &kind, kind.slot};
    }
    return {mine.type, mine.spriteName, mine.price, mine.xOffset, mine.yOffset, mine.health, nullptr, mine.slot};
}

std::optional<Buildable> Ruleset::buildableNamed(std::string_view name) const {
    for (std::size_t i = 0; i < buildableCount(); ++i)
        if (name == buildable(i).spriteName) return buildable(i);
    return std::nullopt;
}
