/*
 * Turns a turret's numbers into text for display and carries out the purchases of levels and
 * paths. The text side builds lists of pieces, and the English texts join those same lists, so the
 * two cannot differ in content or order. The purchase side is split in two: a refusal function
 * checks the battle without changing it, and the buying function calls it first, relies on what it
 * proved, takes the crystals, changes the turret and pushes an event on the world.
 */
#include <cstdio>
#include <vector>

#include "sim/Battle.h"
#include "sim/Challenges.h"
#include "sim/GameEvent.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/World.h"

// Rounds to hundredths first, so 0.3 becomes "0.30" and loses one zero. The point stops the loop:
// 10.00 shrinks to "10." and then "10", never to "1".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    std::string written = text;
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}

namespace {

// The piece in English: its pattern with the values in %1 and %2.
std::string inEnglish(const NumberPiece& piece) {
    std::string text;
    for (const char* c = piece.englishPattern(); *c != '\0'; ++c) {
        // At a closing '%' c[1] is the terminating zero, so the look ahead stays inside the
        // pattern; a '%' before any other character is copied as it stands.
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
            text += c[1] == '1' ? piece.first : piece.second;
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string joinedInEnglish(const std::vector<NumberPiece>& pieces) {
    std::string text;
    for (const NumberPiece& piece : pieces) text += (text.empty() ? "" : ", ") + inEnglish(piece);
    // Only a small English letter is raised; an empty list, as upgradeGainPieces gives at the top
    // level, stays an empty text.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::vector<NumberPiece> turretNumberPieces(const TurretKind& kind, int level) {
    // No path is passed, so these are the level's own numbers even for a turret that has taken
    // one. Damage 0, slow factor 1 and stun 0 mean the shot lacks that effect and get no piece,
    // while reload and reach are always listed.
    const ShotEffect& shot = turretShot(kind, level);
    std::vector<NumberPiece> pieces;
    if (shot.damage > 0) pieces.push_back({"damage %1", std::to_string(shot.damage), ""});
    if (shot.slowFactor > 1) pieces.push_back({"slows x%1", std::to_string(shot.slowFactor), ""});
    if (shot.stunSeconds > 0) pieces.push_back({"stuns %1 s", secondsText(shot.stunSeconds), ""});
    pieces.push_back({"every %1 s", secondsText(turretReload(kind, level)), ""});
    const int reach = turretReachOf(kind, level);
    pieces.push_back({"reach %1 tile", std::to_string(reach), "", "reach %1 tiles", reach});
    return pieces;
}

std::vector<NumberPiece> upgradeGainPieces(const TurretKind& kind, int level) {
    // upgradeTo serves levels 2 and 3 alone, and the comparisons below ask it for level + 1.
    if (level >= topTurretLevel) return {};
    const ShotEffect& now = turretShot(kind, level);
    const ShotEffect& next = turretShot(kind, level + 1);
    std::vector<NumberPiece> pieces;
    if (now.damage != next.damage)
        pieces.push_back({"damage %1 -> %2", std::to_string(now.damage), std::to_string(next.damage)});
    if (now.slowFactor != next.slowFactor)
        pieces.push_back({"slow x%1 -> x%2", std::to_string(now.slowFactor), std::to_string(next.slowFactor)});
    if (now.stunSeconds != next.stunSeconds)
        pieces.push_back({"stun %1 -> %2 s", secondsText(now.stunSeconds), secondsText(next.stunSeconds)});
    if (turretReload(kind, level) != turretReload(kind, level + 1))
        pieces.push_back(
            {"reload %1 -> %2 s", secondsText(turretReload(kind, level)), secondsText(turretReload(kind, level + 1))});
    // the tiles' word agrees with the number next to it, the next level's
    const int reach = turretReachOf(kind, level), nextReach = turretReachOf(kind, level + 1);
    if (reach != nextReach)
        pieces.push_back({"reach %1 -> %2 tile", std::to_string(reach), std::to_string(nextReach),
                          "reach %1 -> %2 tiles", nextReach});
    return pieces;
}

std::vector<NumberPiece> pathNumberPieces(const TurretKind& kind, int path) {
    const TurretPath* taken = turretPath(kind, path);
    // When turretPath finds no path the list is empty, and so is pathNumbersText.
    if (taken == nullptr) return {};
    const ShotEffect& shot = taken->level.shot;
    std::vector<NumberPiece> pieces;
    if (shot.damage > 0) pieces.push_back({"damage %1", std::to_string(shot.damage), ""});
    if (shot.slowFactor > 1) pieces.push_back({"slows x%1", std::to_string(shot.slowFactor), ""});
    if (shot.stunSeconds > 0) pieces.push_back({"stuns %1 s", secondsText(shot.stunSeconds), ""});
    pieces.push_back({"every %1 s", secondsText(taken->level.reloadSeconds), ""});
    pieces.push_back({"reach %1 tile", std::to_string(taken->level.reach), "", "reach %1 tiles", taken->level.reach});
    return pieces;
}

std::string pathNumbersText(const TurretKind& kind, int path) { return joinedInEnglish(pathNumberPieces(kind, path)); }

std::string turretNumbersText(const TurretKind& kind, int level) {
    return joinedInEnglish(turretNumberPieces(kind, level));
}

std::string upgradeGainText(const TurretKind& kind, int level) { return joinedInEnglish(upgradeGainPieces(kind, level)); }

UpgradeRefusal upgradeRefusal(const Battle& battle, sf::Vector2i tile) {
    if (!upgradesUnlocked(battle.mode, battle.expedition)) return UpgradeRefusal::Locked;
    // getEntity is asked only for tiles on the grid; a tile off it counts as having no turret.
    if (!World::isOnIsland(tile.x, tile.y)) return UpgradeRefusal::NoTurret;
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    if (turret == nullptr || turret->kind != EntityKind::Turret) return UpgradeRefusal::NoTurret;
    if (const IronRule* iron = battle.ironRule(); iron != nullptr && ironRuleForbidsUpgrades(*iron))
        return UpgradeRefusal::IronRule;
    // Taking a path leaves the level at III, so a turret on one is refused here as TopLevel.
    const TurretUpgrade* upgrade = nextUpgrade(*turret->turret, turret->level);
    if (upgrade == nullptr) return UpgradeRefusal::TopLevel;
    if (battle.crystals < upgrade->price) return UpgradeRefusal::TooFewCrystals;
    return UpgradeRefusal::Offered;
}

bool upgradeTurret(Battle& battle, sf::Vector2i tile) {
    if (upgradeRefusal(battle, tile) != UpgradeRefusal::Offered) return false;
    Entity& turret = *battle.world->getEntity(tile.x, tile.y);
    const TurretKind& kind = *turret.turret;
    // Read before the level rises: from level 1 this is the price of level 2, while afterwards
    // nextUpgrade would give level 3's, or null at the top.
    const int price = nextUpgrade(kind, turret.level)->price;
    battle.crystals -= price;
    ++turret.level;
    GameEvent upgraded{GameEvent::What::TurretUpgraded, tile, &kind};
    upgraded.crystals = price;
    battle.world->events.push_back(upgraded);
    return true;
}

PathRefusal pathRefusal(const Battle& battle, sf::Vector2i tile, int path) {
    if (!upgradesUnlocked(battle.mode, battle.expedition)) return PathRefusal::Locked;
    if (!World::isOnIsland(tile.x, tile.y)) return PathRefusal::NoTurret;
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    if (turret == nullptr || turret->kind != EntityKind::Turret) return PathRefusal::NoTurret;
    const TurretPath* chosen = turretPath(*turret->turret, path);
    if (chosen == nullptr) return PathRefusal::NoSuchPath;
    // Checked apart from the level, which taking a path does not change: a turret on path 1 still
    // passes the level test below.
    if (isPath(turret->path)) return PathRefusal::OnAPath;
    if (turret->level != topTurretLevel) return PathRefusal::NotAtLevelThree;
    if (battle.crystals < chosen->level.price) return PathRefusal::TooFewCrystals;
    return PathRefusal::Offered;
}

bool takePath(Battle& battle, sf::Vector2i tile, int path) {
    if (pathRefusal(battle, tile, path) != PathRefusal::Offered) return false;
    Entity& turret = *battle.world->getEntity(tile.x, tile.y);
    const TurretKind& kind = *turret.turret;
    const int price = turretPath(kind, path)->level.price;
    battle.crystals -= price;
    // The level stays at III; turretShot, turretReload and turretReachOf look at a given path
    // first, so its numbers win.
    turret.path = path;
    GameEvent took{GameEvent::What::TurretTookPath, tile, &kind};
    took.crystals = price;
    battle.world->events.push_back(took);
    return true;
}
