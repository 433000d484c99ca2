#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PlayerMoves.h"

// The benches' scripted player (docs/balance.md): it plays through the
// player's commands only, so a battle it plays is recorded like any other.

// The scripted player: a mine on a deposit for every turret standing, then the dearest turret it can
// afford on the altar's approaches (two tiles out, where every route ends),
// spread around it, rebuilding whatever falls; all through the build bar.
class SensiblePlayer {
public:
    // The turret kinds (rows of turretKinds) its play is built on: fire, and ice
    // to slow the rest (a basic turret only stands in for a fire one it cannot afford).
    static constexpr std::array<int, 2> kindsNamed = {2, 1};

    explicit SensiblePlayer(Battle& battle) : battle(battle) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        const BuildOption& mine = *buildOptionAt(mineKind.slot.id);
        // A mine for every turret standing, on the deposits, before the next turret.
        if (battle.crystals >= mine.price && count(mineKind.type) < count(turretType)) {
            const sf::Vector2i deposit = freeDeposit(battle);
            if (deposit.x >= 0) return buy(deposit, mine.id);
        }
        const int option = dearestAffordableTurret();
        if (option == 0) return false;
        const sf::Vector2i tile = turretSpot();
        return tile.x >= 0 && buy(tile, option);
    }

    // The altar's approaches: the ring two tiles out (then three, four...), and on
    // it the free dry tile farthest from the turrets already standing, so that the
    // turrets spread around the altar; ties go to the tile nearest the altar.
    sf::Vector2i turretSpot() const {
        const World& world = *battle.world;
        std::vector<sf::Vector2i> turrets;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y)
                if (const Entity* entity = world.getEntity(x, y); entity != nullptr && entity->type == turretType)
                    turrets.push_back({x, y});
        for (int ring = 2; ring < World::size; ++ring) {
            sf::Vector2i best{-1, -1};
            int bestSpread = -1;
            for (int x = 0; x < World::size; ++x)
                for (int y = 0; y < World::size; ++y) {
                    if (distanceToAltar(x, y) != ring || world.getEntity(x, y) != nullptr) continue;
                    if (world.map[x][y] == Water || world.map[x][y] == CrystalDeposit) continue;
                    int spread = 1 << 20;
                    for (const sf::Vector2i& t : turrets)
                        spread = std::min(spread, (t.x - x) * (t.x - x) + (t.y - y) * (t.y - y));
                    if (spread > bestSpread) {
                        bestSpread = spread;
                        best = {x, y};
                    }
                }
            if (best.x >= 0) return best;
        }
        return {-1, -1};
    }

    // Fire turrets when affordable, basic ones otherwise; one ice turret in four slows the rest.
    int dearestAffordableTurret() {
        const int fire = 3, basic = 1, ice = 2;
        if (turretsBought % 4 == 3 && battle.crystals >= buildOptionAt(ice)->price) return ice;
        if (battle.crystals >= buildOptionAt(fire)->price) return fire;
        if (battle.crystals >= buildOptionAt(basic)->price) return basic;
        return 0;
    }

    int count(const std::string& type) const { return countStanding(battle, type); }

    // A right click on the tile, then the option's button, as the player's commands.
    bool buy(sf::Vector2i tile, int option) {
        const bool bought = buyOnTile(battle, tile, option);
        if (bought && option != mineKind.slot.id) ++turretsBought;
        return bought;
    }

    Battle& battle;
    int turretsBought = 0;
};

// What "OK" on the new-game screen does, on a chosen island: the battle's
// screen at once, every counter as a new game has it.
inline void startIslandGame(Battle& battle, unsigned seed, int difficulty, int element) {
    battle.world->createNewWorld(seed);
    battle.world->difficulty = difficulty;
    battle.world->element = element;
    battle.clearParticlesAndProjectiles();
    battle.hearts = 5;
    battle.crystals = 1000;
    battle.monstersKilled = 0;
    battle.crystalsEarned = 0;
    battle.time = 0;
    battle.spawnTimer = 0;
    battle.speed = 1;
    battle.pathsInitialized = false;
    battle.paused = false;
    battle.selectedTile = {-1, -1};
    battle.buildMenuOpen = false;
}
