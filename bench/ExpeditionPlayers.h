#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "PlayerMoves.h"
#include "sim/PathFinding.h"
#include "sim/Reach.h"
#include "sim/Targeting.h"
#include "sim/Upgrades.h"

// The expedition bench's other two scripted players (beside SensiblePlayer):
// each plays through the player's commands only and rebuilds whatever falls.

// How many monster routes pass each tile: a route from every edge tile a monster
// may come ashore on to the altar, as the monsters search them. Buildings do not
// change a route, so an island's traffic is known before the first wave.
class RouteTraffic {
public:
    explicit RouteTraffic(const World& world) {
        for (auto& column : routes) column.fill(0);
        for (int i = 0; i < World::size; ++i) {
            addRouteFrom(world, {0, i});
            addRouteFrom(world, {World::lastTile, i});
            if (i > 0 && i < World::lastTile) {
                addRouteFrom(world, {i, 0});
                addRouteFrom(world, {i, World::lastTile});
            }
        }
    }

    // Routes through the tiles within `radius` (Chebyshev) of (x, y), each tile
    // counted less the more turrets of `covering` already watch it.
    double worth(int x, int y, int radius, const std::vector<sf::Vector2i>& covering) const {
        double sum = 0;
        for (int tx = std::max(0, x - radius); tx <= std::min(World::lastTile, x + radius); ++tx)
            for (int ty = std::max(0, y - radius); ty <= std::min(World::lastTile, y + radius); ++ty) {
                if (routes[tx][ty] == 0) continue;
                int watchers = 0;
                for (const sf::Vector2i& t : covering)
                    watchers += std::max(std::abs(t.x - tx), std::abs(t.y - ty)) <= radius;
                sum += static_cast<double>(routes[tx][ty]) / (1 + watchers);
            }
        return sum;
    }

private:
    void addRouteFrom(const World& world, sf::Vector2i start) {
        if (!world.isSpawnTile(start.x, start.y)) return;
        std::vector<sf::Vector2i> path;
        searchRoute(world.map, start, {altarLastTile, altarLastTile}, path);
        for (const sf::Vector2i& tile : path) ++routes[tile.x][tile.y];
    }

    std::array<std::array<int, World::size>, World::size> routes;
};

// Where turrets of one look stand.
inline std::vector<sf::Vector2i> turretsOf(const Battle& battle, const char* spriteName) {
    std::vector<sf::Vector2i> at;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = battle.world->getEntity(x, y);
                entity != nullptr && entity->type == turretType && entity->spriteName == spriteName)
                at.push_back({x, y});
    return at;
}

// Any tile accepted.
inline bool anywhere(int, int) { return true; }

// The free turret tile `nearest`..`farthest` rings out from the altar (and one
// `accept` takes) whose reach of `radius` watches the most route traffic not yet
// watched by `covering`.
template <typename Accept = bool (*)(int, int)>
sf::Vector2i busiestSpot(const Battle& battle, const RouteTraffic& traffic, int nearest, int farthest, int radius,
                         const std::vector<sf::Vector2i>& covering, Accept accept = anywhere) {
    sf::Vector2i best{-1, -1};
    double bestWorth = -1;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            const int ring = distanceToAltar(x, y);
            if (ring < nearest || ring > farthest || !turretGround(battle, x, y) || !accept(x, y)) continue;
            const double worth = traffic.worth(x, y, radius, covering);
            if (worth > bestWorth) {
                bestWorth = worth;
                best = {x, y};
            }
        }
    return best;
}

// A mine on the free deposit nearest the altar while fewer than `wanted` stand:
// nothing when none is wanted or no deposit is free, else whether it was
// bought (not with too few crystals: the player waits for them).
inline std::optional<bool> buyWantedMine(Battle& battle, int wanted) {
    if (countStanding(battle, mineKind.type) >= wanted) return std::nullopt;
    const sf::Vector2i deposit = freeDeposit(battle);
    if (deposit.x < 0) return std::nullopt;
    return battle.crystals >= priceOf(buildButton::mine) && buyOnTile(battle, deposit, buildButton::mine);
}

// A turret of the build button's kind two or three tiles out, where its reach
// watches the most route traffic `covering` does not; false with too few
// crystals or no tile left.
inline bool buyWhereRoutesRun(Battle& battle, const RouteTraffic& traffic, int button,
                              const std::vector<sf::Vector2i>& covering) {
    if (battle.crystals < priceOf(button)) return false;
    const sf::Vector2i tile = busiestSpot(battle, traffic, 2, 3, turretReach, covering);
    return tile.x >= 0 && buyOnTile(battle, tile, button);
}

// Stun and burn: fire turrets two and three tiles out where the routes run, and
// magic turrets among them, one to two fire ones, that hold the monsters still
// where the fire reaches: a monster stunned out of every fire turret's reach
// would stand there for good. A mine for every turret standing. It buys nothing
// else: with too few crystals for the next one it waits.
class MagicFirePlayer {
public:
    // The turret kinds (rows of turretKinds) its play is built on.
    static constexpr std::array<int, 2> kindsNamed = {2, 3};

    explicit MagicFirePlayer(Battle& battle) : battle(battle), traffic(*battle.world) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        if (countStanding(battle, mineKind.type) < countStanding(battle, turretType) &&
            battle.crystals >= priceOf(buildButton::mine)) {
            const sf::Vector2i deposit = freeDeposit(battle);
            if (deposit.x >= 0) return buyOnTile(battle, deposit, buildButton::mine);
        }
        const std::vector<sf::Vector2i> magic = turretsOf(battle, turretKinds[3].spriteName);
        const std::vector<sf::Vector2i> fire = turretsOf(battle, turretKinds[2].spriteName);
        if (2 * magic.size() < fire.size()) {
            sf::Vector2i tile = busiestSpot(battle, traffic, 2, 4, turretReach, magic,
                                            [&](int x, int y) { return burntWherever(x, y, fire); });
            // Where no tile's reach lies wholly in the fire's, one whose reach overlaps a fire turret's will do.
            if (tile.x < 0)
                tile = busiestSpot(battle, traffic, 2, 4, turretReach, magic,
                                   [&](int x, int y) { return nearFire(x, y, fire); });
            if (tile.x >= 0) return battle.crystals >= priceOf(buildButton::magic) && buyOnTile(battle, tile, buildButton::magic);
        }
        if (battle.crystals < priceOf(buildButton::fire)) return false;
        const sf::Vector2i tile = busiestSpot(battle, traffic, 2, 3, turretReach, fire);
        return tile.x >= 0 && buyOnTile(battle, tile, buildButton::fire);
    }

    // Whether every dry tile a magic turret on (x, y) reaches lies in some fire turret's reach.
    bool burntWherever(int x, int y, const std::vector<sf::Vector2i>& fire) const {
        const TileSquare square = turretReachSquare(x, y);
        for (int tx = square.left; tx <= square.right; ++tx)
            for (int ty = square.top; ty <= square.bottom; ++ty) {
                if (battle.world->map[tx][ty] == Water) continue;
                bool reached = false;
                for (const sf::Vector2i& f : fire)
                    reached = reached || std::max(std::abs(f.x - tx), std::abs(f.y - ty)) <= turretReach;
                if (!reached) return false;
            }
        return true;
    }

    // Whether a fire turret stands within two reaches of (x, y), so that their reaches overlap.
    static bool nearFire(int x, int y, const std::vector<sf::Vector2i>& fire) {
        for (const sf::Vector2i& f : fire)
            if (std::max(std::abs(f.x - x), std::abs(f.y - y)) <= 2 * turretReach) return true;
        return false;
    }

    Battle& battle;
    RouteTraffic traffic;
};

// The wall: ice turrets on every tile next to the altar, so that no monster
// strikes it before a piece of the wall falls (and is put back at once); the
// monsters, slowed at the wall, are burnt by fire turrets two tiles out where the
// routes run. Two fire turrets come first, and a mine for every fire turret
// before anything else.
class IceWallPlayer {
public:
    static constexpr std::array<int, 2> kindsNamed = {1, 2};

    explicit IceWallPlayer(Battle& battle) : battle(battle), traffic(*battle.world) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        const std::vector<sf::Vector2i> fire = turretsOf(battle, turretKinds[2].spriteName);
        // Two fire turrets first: the wall itself harms no one.
        if (fire.size() < 2) return buyWhereRoutesRun(battle, traffic, buildButton::fire, fire);
        if (const std::optional<bool> mine = buyWantedMine(battle, static_cast<int>(fire.size()))) return *mine;
        const sf::Vector2i gap = nearestFreeToAltar(battle, [&](int x, int y) {
            return distanceToAltar(x, y) == 1 && turretGround(battle, x, y);
        });
        if (gap.x >= 0) return battle.crystals >= priceOf(buildButton::ice) && buyOnTile(battle, gap, buildButton::ice);
        return buyWhereRoutesRun(battle, traffic, buildButton::fire, fire);
    }

    Battle& battle;
    RouteTraffic traffic;
};

// One turret kind only, and mines: fire turrets two and three tiles out where
// the routes run, a mine for every turret standing. The bench's answer to
// "is fire all it takes?".
class OnlyFirePlayer {
public:
    static constexpr std::array<int, 1> kindsNamed = {2};

    explicit OnlyFirePlayer(Battle& battle) : battle(battle), traffic(*battle.world) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        const std::vector<sf::Vector2i> fire = turretsOf(battle, turretKinds[2].spriteName);
        if (const std::optional<bool> mine = buyWantedMine(battle, static_cast<int>(fire.size()))) return *mine;
        return buyWhereRoutesRun(battle, traffic, buildButton::fire, fire);
    }

    Battle& battle;
    RouteTraffic traffic;
};

// One turret kind only, and mines: ice turrets walling the altar in, then a
// second ring of them where the routes run, a mine for every two turrets. Ice
// harms no one, so only the element's own effects (a poison, an explosion)
// and the altar's blows kill: the bench's answer to "is a wall all it takes?".
class OnlyIcePlayer {
public:
    static constexpr std::array<int, 1> kindsNamed = {1};

    explicit OnlyIcePlayer(Battle& battle) : battle(battle), traffic(*battle.world) {}

    void decide() {
        while (buyOne()) {
        }
    }

private:
    bool buyOne() {
        const std::vector<sf::Vector2i> ice = turretsOf(battle, turretKinds[1].spriteName);
        // A mine for every two turrets: (n + 1) / 2 mines while fewer than 2 * mines < n.
        if (const std::optional<bool> mine = buyWantedMine(battle, (static_cast<int>(ice.size()) + 1) / 2)) return *mine;
        if (battle.crystals < priceOf(buildButton::ice)) return false;
        const sf::Vector2i gap = nearestFreeToAltar(battle, [&](int x, int y) {
            return distanceToAltar(x, y) == 1 && turretGround(battle, x, y);
        });
        if (gap.x >= 0) return buyOnTile(battle, gap, buildButton::ice);
        return buyWhereRoutesRun(battle, traffic, buildButton::ice, ice);
    }

    Battle& battle;
    RouteTraffic traffic;
};

// The same player, who also upgrades: once three turrets stand and a turret
// of every kind its play names (Player::kindsNamed), each look at the island
// spends first on upgrades, fire turrets first, then magic, basic
// and ice ones, the turret nearest the altar first, and then lets the player
// buy with what is left. Where upgrades are locked (the first island) it plays
// as the player alone.
template <typename Player>
class Upgrading {
public:
    explicit Upgrading(Battle& battle) : battle(battle), player(battle) {}

    void decide() {
        if (countStanding(battle, turretType) >= upgradeAfter && everyNamedKindStands())
            while (upgradeOne()) {
            }
        player.decide();
    }

private:
    static constexpr int upgradeAfter = 3;

    bool everyNamedKindStands() const {
        for (int kind : Player::kindsNamed)
            if (countTurretsOf(battle, turretKinds[kind].spriteName) == 0) return false;
        return true;
    }

    bool upgradeOne() {
        if (!upgradesUnlocked(battle.mode, battle.expedition)) return false;
        // The order of the kinds' rows to upgrade in: fire, magic, basic, ice.
        constexpr int kindOrder[] = {2, 3, 0, 1};
        for (int kind : kindOrder) {
            sf::Vector2i best{-1, -1};
            int bestDistance = 1 << 30;
            for (const sf::Vector2i& at : turretsOf(battle, turretKinds[kind].spriteName)) {
                const Entity* turret = battle.world->getEntity(at.x, at.y);
                const TurretUpgrade* next = nextUpgrade(turretKinds[kind], turret->level);
                if (next == nullptr || next->price > battle.crystals) continue;
                const int distance = distanceToAltar(at.x, at.y);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = at;
                }
            }
            if (best.x >= 0) return upgradeOnTile(battle, best);
        }
        return false;
    }

    Battle& battle;
    Player player;
};

// The upgrading player who also takes one level-IV path: each look at the
// island first puts every turret of the kind (its row's index) at level III on
// the path, the one nearest the altar first, while the crystals allow, then
// plays as Upgrading<Player>.
template <typename Player, int kind, int path>
class TakingPath {
public:
    explicit TakingPath(Battle& battle) : battle(battle), player(battle) {}

    void decide() {
        while (takeOne()) {
        }
        player.decide();
    }

private:
    bool takeOne() {
        if (!upgradesUnlocked(battle.mode, battle.expedition)) return false;
        const TurretKind& row = turretKinds[kind];
        sf::Vector2i best{-1, -1};
        int bestDistance = 1 << 30;
        for (const sf::Vector2i& at : turretsOf(battle, row.spriteName)) {
            if (pathRefusal(battle, at, path) != PathRefusal::Offered) continue;
            const int distance = distanceToAltar(at.x, at.y);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = at;
            }
        }
        return best.x >= 0 && takePathOnTile(battle, best, path);
    }

    Battle& battle;
    Upgrading<Player> player;
};

// The same player, whose every turret shoots by one rule: each look at the
// island, after the player's own, gives the rule to each turret that has
// another (a new one: Nearest), where turrets take rules.
template <typename Player, TargetingRule rule>
class Targeting {
public:
    explicit Targeting(Battle& battle) : battle(battle), player(battle) {}

    void decide() {
        player.decide();
        if (!targetingOpen(battle.mode, battle.expedition)) return;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                const Entity* entity = battle.world->getEntity(x, y);
                if (entity != nullptr && entity->kind == EntityKind::Turret && entity->targeting != rule)
                    targetOnTile(battle, {x, y}, rule);
            }
    }

private:
    Battle& battle;
    Player player;
};

// The same player, whose turrets shoot each by the rule of its kind, as a
// player who thinks about it might set them: a basic turret's quick shots finish
// off the weakest, an ice turret slows the first in line, a fire turret's heavy
// blow goes to the strongest, a magic turret holds the first still.
template <typename Player>
class TargetingByKind {
public:
    // The rules, in the rows' order of turretKinds.
    static constexpr TargetingRule rules[] = {TargetingRule::Weakest, TargetingRule::First, TargetingRule::Strongest,
                                              TargetingRule::First};

    explicit TargetingByKind(Battle& battle) : battle(battle), player(battle) {}

    void decide() {
        player.decide();
        if (!targetingOpen(battle.mode, battle.expedition)) return;
        for (int x = 0; x < World::size; ++x)
            for (int y = 0; y < World::size; ++y) {
                const Entity* entity = battle.world->getEntity(x, y);
                if (entity == nullptr || entity->kind != EntityKind::Turret) continue;
                const TargetingRule rule = ruleOf(*entity);
                if (entity->targeting != rule) targetOnTile(battle, {x, y}, rule);
            }
    }

private:
    static TargetingRule ruleOf(const Entity& turret) {
        for (std::size_t kind = 0; kind < std::size(turretKinds); ++kind)
            if (turret.spriteName == turretKinds[kind].spriteName) return rules[kind];
        return TargetingRule::Nearest;
    }

    Battle& battle;
    Player player;
};
