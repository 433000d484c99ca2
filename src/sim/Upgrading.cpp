#include <cstdio>
#include <vector>

#include "core/Game.h"
#include "sim/GameEvent.h"
#include "sim/Upgrades.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// Seconds as the panel writes them: "0.3", "0.15", "3".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    std::string written = text;
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string turretNumbersText(const TurretKind& kind, int level) {
    const ShotEffect& shot = turretShot(kind, level);
    std::vector<std::string> parts;
    if (shot.damage > 0) parts.push_back("damage " + std::to_string(shot.damage));
    if (shot.slowFactor > 1) parts.push_back("slows x" + std::to_string(shot.slowFactor));
    if (shot.stunSeconds > 0) parts.push_back("stuns " + secondsText(shot.stunSeconds) + " s");
    parts.push_back("every " + secondsText(turretReload(kind, level)) + " s");
    parts.push_back("reach " + std::to_string(turretReachOf(kind, level)) + " tiles");
    return joined(parts);
}

std::string upgradeGainText(const TurretKind& kind, int level) {
    if (level >= topTurretLevel) return "";
    const ShotEffect& now = turretShot(kind, level);
    const ShotEffect& next = turretShot(kind, level + 1);
    std::vector<std::string> parts;
    if (now.damage != next.damage)
        parts.push_back("damage " + std::to_string(now.damage) + " -> " + std::to_string(next.damage));
    if (now.slowFactor != next.slowFactor)
        parts.push_back("slow x" + std::to_string(now.slowFactor) + " -> x" + std::to_string(next.slowFactor));
    if (now.stunSeconds != next.stunSeconds)
        parts.push_back("stun " + secondsText(now.stunSeconds) + " -> " + secondsText(next.stunSeconds) + " s");
    if (turretReload(kind, level) != turretReload(kind, level + 1))
        parts.push_back("reload " + secondsText(turretReload(kind, level)) + " -> " +
                        secondsText(turretReload(kind, level + 1)) + " s");
    if (turretReachOf(kind, level) != turretReachOf(kind, level + 1))
        parts.push_back("reach " + std::to_string(turretReachOf(kind, level)) + " -> " +
                        std::to_string(turretReachOf(kind, level + 1)) + " tiles");
    return joined(parts);
}

UpgradeRefusal upgradeRefusal(const Game& game, sf::Vector2i tile) {
    if (!upgradesUnlocked(game.mode, game.expedition)) return UpgradeRefusal::Locked;
    if (!World::isOnIsland(tile.x, tile.y)) return UpgradeRefusal::NoTurret;
    const Entity* turret = game.world->getEntity(tile.x, tile.y);
    if (turret == nullptr || turret->type != turretType) return UpgradeRefusal::NoTurret;
    const TurretUpgrade* upgrade = nextUpgrade(turretKind(turret->spriteName), turret->level);
    if (upgrade == nullptr) return UpgradeRefusal::TopLevel;
    if (game.crystals < upgrade->price) return UpgradeRefusal::TooFewCrystals;
    return UpgradeRefusal::Offered;
}

bool upgradeTurret(Game& game, sf::Vector2i tile) {
    if (upgradeRefusal(game, tile) != UpgradeRefusal::Offered) return false;
    Entity& turret = *game.world->getEntity(tile.x, tile.y);
    const TurretKind& kind = turretKind(turret.spriteName);
    const int price = nextUpgrade(kind, turret.level)->price;
    game.crystals -= price;
    ++turret.level;
    GameEvent upgraded{GameEvent::What::TurretUpgraded, tile, &kind};
    upgraded.crystals = price;
    game.world->events.push_back(upgraded);
    return true;
}
