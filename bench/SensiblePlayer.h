#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "hud/BuildOptions.h"
#include "sim/Command.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/Entity.h"
#include "world/TileKind.h"
#include "world/World.h"

// The benches' scripted player (docs/balance.md): it plays through the
// player's commands only, so a battle it plays is recorded like any other.

// Chebyshev distance from a tile to the altar's 2 x 2 tiles.
inline int distanceToAltar(int x, int y) {
    auto axis = [](int v) { return v < altarFirstTile ? altarFirstTile - v : (v > altarLastTile ? v - altarLastTile : 0); };
    return std::max(axis(x), axis(y));
}

// The scripted player: a mine on a deposit for every turret standing, then the dearest turret it can
// afford on the altar's approaches (two tiles out, where every route ends),
// spread around it, rebuilding whatever falls; all through the build bar.
class SensiblePlayer {
public:
    explicit SensiblePlayer(Game& game) : game(game) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        World& world = *game.world;
        const BuildOption& mine = *buildOptionAt(mineKind.slot.id);
        // A mine for every turret standing, on the deposits, before the next turret.
        if (game.crystals >= mine.price && count(mineKind.type) < count(turretType)) {
            const sf::Vector2i deposit = nearestFree([&](int x, int y) { return world.map[x][y] == CrystalDeposit; });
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
        const World& world = *game.world;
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
        if (turretsBought % 4 == 3 && game.crystals >= buildOptionAt(ice)->price) return ice;
        if (game.crystals >= buildOptionAt(fire)->price) return fire;
        if (game.crystals >= buildOptionAt(basic)->price) return basic;
        return 0;
    }

    int count(const std::string& type) const {
        int n = 0;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                const Entity* entity = game.world->getEntity(x, y);
                n += entity != nullptr && entity->type == type;
            }
        return n;
    }

    template <typename Wanted>
    sf::Vector2i nearestFree(Wanted wanted) const {
        sf::Vector2i best{-1, -1};
        int bestDistance = 1 << 30;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                if (game.world->getEntity(x, y) != nullptr || !wanted(x, y)) continue;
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

    // A right click on the tile, then the option's button, as the player's commands.
    bool buy(sf::Vector2i tile, int option) {
        const int crystalsBefore = game.crystals;
        game.apply({Command::Kind::OpenBar, tile});
        game.apply({Command::Kind::Buy, {-1, -1}, option});
        const bool bought = game.crystals < crystalsBefore;
        if (bought && option != mineKind.slot.id) ++turretsBought;
        return bought;
    }

    Game& game;
    int turretsBought = 0;
};

// What "OK" on the new-game screen does, on a chosen island: the battle's
// screen at once, every counter as a new game has it.
inline void startIslandGame(Game& game, unsigned seed, int difficulty, int element) {
    game.world->createNewWorld(seed);
    game.world->difficulty = difficulty;
    game.world->element = element;
    game.clearParticlesAndProjectiles();
    game.hearts = 5;
    game.crystals = 1000;
    game.monstersKilled = 0;
    game.crystalsEarned = 0;
    game.time = 0;
    game.spawnTimer = 0;
    game.speed = 1;
    game.pathsInitialized = false;
    game.paused = false;
    game.screenTransition = 0;
    game.gameState = InGame;
    game.selectedTile = {-1, -1};
    game.buildMenuOpen = false;
}
