#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"

class Entity;
class Battle;

// A turret's levels (the upgrades of its row in sim/Kinds.h). A turret at
// level I does exactly what it did before there were upgrades: its row's shot,
// the shared reload and reach of sim/Rules.h.

// Upgrades are bought in the expedition only, from its second island on (the
// first teaches the basics and has none), and only on the scripts they came
// with: a battle resumed or replayed on the first scripts is played as it was.
inline bool upgradesUnlocked(Mode mode, const ExpeditionBattle& battle) {
    return mode == Mode::Expedition && battle.island >= 1 && battle.scripts >= upgradeScripts;
}

// The upgrade that makes a turret of this kind reach `level` (2 or 3).
inline const TurretUpgrade& upgradeTo(const TurretKind& kind, int level) { return kind.upgrades[level - 2]; }

inline constexpr int pathLevel = topTurretLevel + 1;

// What a turret at a level, on a path or none, does: a path is taken at level
// III and its own numbers replace the level's.
inline const ShotEffect& turretShot(const TurretKind& kind, int level, int path = 0) {
    if (const TurretPath* taken = turretPath(kind, path)) return taken->level.shot;
    return level > 1 ? upgradeTo(kind, level).shot : kind.shot;
}
inline double turretReload(const TurretKind& kind, int level, int path = 0) {
    if (const TurretPath* taken = turretPath(kind, path)) return taken->level.reloadSeconds;
    return level > 1 ? upgradeTo(kind, level).reloadSeconds : turretReloadSeconds;
}
inline int turretReachOf(const TurretKind& kind, int level, int path = 0) {
    if (const TurretPath* taken = turretPath(kind, path)) return taken->level.reach;
    return level > 1 ? upgradeTo(kind, level).reach : turretReach;
}

// The next level's upgrade, or null at the top level.
inline const TurretUpgrade* nextUpgrade(const TurretKind& kind, int level) {
    return level < topTurretLevel ? &upgradeTo(kind, level + 1) : nullptr;
}

// Everything paid for a turret at a level: its price, each upgrade's and its path's.
inline int turretPaidFor(const TurretKind& kind, int level, int path = 0) {
    int paid = kind.price;
    for (int reached = 2; reached <= level && reached <= topTurretLevel; ++reached) paid += upgradeTo(kind, reached).price;
    if (const TurretPath* taken = turretPath(kind, path)) paid += taken->level.price;
    return paid;
}

// Seconds as the panel, the how-to page and the almanac write them: "0.3", "0.15", "3".
std::string secondsText(double seconds);

// "I", "II", "III", or "IV" on a path.
inline std::string levelNumeral(int level) {
    if (level >= pathLevel) return "IV";
    return std::string(static_cast<std::size_t>(level < 1 ? 1 : level), 'I');
}
// The level a turret shows: IV on a path, its own level otherwise.
inline int shownLevel(int level, int path) { return isPath(path) ? pathLevel : level; }

// One of a turret's numbers as a text's piece: its English pattern, also the
// message the HUD translates ("damage %1"), and the values for %1 and %2. A
// piece whose noun counts ("reach %1 tiles") has its pattern for a count of
// 1 ("reach %1 tile"), its pattern for every other count, and the count.
struct NumberPiece {
    const char* pattern;
    std::string first;
    std::string second;
    const char* otherPattern = nullptr;
    int count = 0;

    // The English pattern for the piece's count.
    const char* englishPattern() const { return otherPattern != nullptr && count != 1 ? otherPattern : pattern; }
};
// The pieces of turretNumbersText and upgradeGainText, in their order.
std::vector<NumberPiece> turretNumberPieces(const TurretKind& kind, int level);
std::vector<NumberPiece> upgradeGainPieces(const TurretKind& kind, int level);

// The numbers of a turret at a level, as the panel and the how-to page state
// them: "Damage 2, every 0.3 s, reach 3 tiles", with "slows x2" or "stuns 3 s".
std::string turretNumbersText(const TurretKind& kind, int level);
// What the next level brings, e.g. "Damage 2 -> 3" or "Reach 3 -> 4 tiles, slow x2 -> x3".
// Both in English, the pieces joined by ", " and the first letter a capital.
std::string upgradeGainText(const TurretKind& kind, int level);

// The numbers of a turret on a path, as the panel states them, and its rule's line.
std::vector<NumberPiece> pathNumberPieces(const TurretKind& kind, int path);
std::string pathNumbersText(const TurretKind& kind, int path);

// Why an upgrade of the player's turret on a tile is refused, or Offered.
enum class UpgradeRefusal { Offered, Locked, NoTurret, IronRule, TopLevel, TooFewCrystals };
UpgradeRefusal upgradeRefusal(const Battle& battle, sf::Vector2i tile);

// Upgrades the player's turret on the tile by one level for its price: its
// shots, reload and reach are the new level's from its next action on. False,
// changing nothing, when upgradeRefusal refuses it.
bool upgradeTurret(Battle& battle, sf::Vector2i tile);

// Why taking a path (1 or 2) on the player's turret on a tile is refused, or
// Offered: only where upgrades are open, on a turret at level III on no path yet.
enum class PathRefusal { Offered, Locked, NoTurret, NoSuchPath, NotAtLevelThree, OnAPath, TooFewCrystals };
PathRefusal pathRefusal(const Battle& battle, sf::Vector2i tile, int path);
// The turret takes the path for its price: its shots, reload, reach and rule
// are the path's from its next action on. False, changing nothing, when
// pathRefusal refuses it.
bool takePath(Battle& battle, sf::Vector2i tile, int path);
