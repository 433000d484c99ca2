#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "sim/Battle.h"
#include "hud/BuildOptions.h"
#include "sim/Command.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "sim/TargetingRule.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// What the benches' scripted players share: looking at the island and buying
// through the player's commands, so that a battle they play is recorded like any other.

// The build bar's buttons the players press (sim/Kinds.h's slots).
namespace buildButton {
inline constexpr int basic = turretKinds[0].slot.id;
inline constexpr int ice = turretKinds[1].slot.id;
inline constexpr int fire = turretKinds[2].slot.id;
inline constexpr int magic = turretKinds[3].slot.id;
inline constexpr int mine = mineKind.slot.id;
}  // namespace buildButton

inline int priceOf(int button) { return buildOptionAt(button)->price; }

// Chebyshev distance from a tile to the altar's 2 x 2 tiles.
inline int distanceToAltar(int x, int y) {
    auto axis = [](int v) { return v < altarFirstTile ? altarFirstTile - v : (v > altarLastTile ? v - altarLastTile : 0); };
    return std::max(axis(x), axis(y));
}

// Buildings of a type (turretType, mineKind.type) standing on the island.
inline int countStanding(const Battle& battle, const std::string& type) {
    int n = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = battle.world->getEntity(x, y);
            n += entity != nullptr && entity->type == type;
        }
    return n;
}

// Turrets of one look (a turret kind's sprite name) standing on the island.
inline int countTurretsOf(const Battle& battle, const char* spriteName) {
    int n = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const Entity* entity = battle.world->getEntity(x, y);
            n += entity != nullptr && entity->type == turretType && entity->spriteName == spriteName;
        }
    return n;
}

// An empty tile a turret may stand on: dry, no deposit.
inline bool turretGround(const Battle& battle, int x, int y) {
    const World& world = *battle.world;
    return world.getEntity(x, y) == nullptr && world.map[x][y] != Water && world.map[x][y] != CrystalDeposit;
}

// The empty tile nearest the altar's middle among those `wanted(x, y)` accepts; {-1, -1} for none.
template <typename Wanted>
sf::Vector2i nearestFreeToAltar(const Battle& battle, Wanted wanted) {
    sf::Vector2i best{-1, -1};
    int bestDistance = 1 << 30;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            if (battle.world->getEntity(x, y) != nullptr || !wanted(x, y)) continue;
            const int dx = 2 * x - (altarFirstTile + altarLastTile);
            const int dy = 2 * y - (altarFirstTile + altarLastTile);
            const int distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {x, y};
            }
        }
    return best;
}

// The nearest empty deposit to the altar, where a mine goes; {-1, -1} for none.
inline sf::Vector2i freeDeposit(const Battle& battle) {
    return nearestFreeToAltar(battle, [&](int x, int y) { return battle.world->map[x][y] == CrystalDeposit; });
}

// Where the players' commands go when not straight to the battle: through what
// records them, as the recording bench does with each frame's commands, or
// through the game around the battle (Game::apply), as the corpus recorder does.
inline std::function<void(const Command&)> commandsGoThrough;

// One of the player's commands, carried out by the battle or by what it goes through.
inline void command(Battle& battle, const Command& given) {
    if (commandsGoThrough)
        commandsGoThrough(given);
    else
        battle.apply(given);
}

// A right click on the tile, then the option's button, as the player's commands.
// True when the crystals went down, i.e. the building stands.
inline bool buyOnTile(Battle& battle, sf::Vector2i tile, int button) {
    const int crystalsBefore = battle.crystals;
    command(battle, {Command::Kind::OpenBar, tile});
    if (const BuildOption* option = buildOptionAt(button))
        command(battle, Command::build(std::string(option->spriteName), tile));
    return battle.crystals < crystalsBefore;
}

// A right click on the player's turret, then the upgrade bar's "Upgrade", as the
// player's commands (refused off the expedition's islands from the second on,
// at level III and when the crystals are short). True when the turret went up a level.
// The turret on the tile takes a level-IV path (1 or 2) through its bar; true when it did.
inline bool takePathOnTile(Battle& battle, sf::Vector2i tile, int path) {
    command(battle, {Command::Kind::OpenBar, tile});
    command(battle, Command::choosePath(tile, path));
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    return turret != nullptr && turret->path == path;
}

inline bool upgradeOnTile(Battle& battle, sf::Vector2i tile) {
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    const int levelBefore = turret != nullptr ? turret->level : 0;
    command(battle, {Command::Kind::OpenBar, tile});
    command(battle, Command::upgradeTile(tile));
    turret = battle.world->getEntity(tile.x, tile.y);
    return turret != nullptr && turret->level > levelBefore;
}

// A right click on the player's turret, then the rule set, as the player's
// commands (the upgrade bar's targeting button pressed until it shows the
// rule makes the same; refused where turrets take no rules). True when the
// turret shoots by the rule.
inline bool targetOnTile(Battle& battle, sf::Vector2i tile, TargetingRule rule) {
    command(battle, {Command::Kind::OpenBar, tile});
    command(battle, Command::setTargeting(tile, static_cast<int>(rule)));
    const Entity* turret = battle.world->getEntity(tile.x, tile.y);
    return turret != nullptr && turret->targeting == rule;
}
