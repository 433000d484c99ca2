#pragma once

#include <SFML/Graphics.hpp>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/Game.h"
#include "hud/Hud.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/World.h"

// Scenes of the game set up through its own actions and frames, shared by the
// drawing tests and the benchmarks: the main menu, an early game and the worst
// battle the game can come to.
namespace battleScenes {

constexpr double frameTime = 1.0 / 240;
constexpr int worstTurrets = 40;
constexpr int worstEffects = 300;
constexpr int worstShots = 200;
// Hearts enough that no frame can take the last: at most the twelve tiles
// around the altar strike it in one frame. The panel shows them all.
constexpr int worstHearts = 17;

// Opens the bar on a tile and clicks one of its buttons, as the player would.
inline void buy(Game& game, sf::Vector2i tile, int option) {
    game.battle->selectedTile = tile;
    game.battle->buildMenuOpen = true;
    game.hud->updateHudElements(InGame);
    game.selectedItem = option;
    game.hud->executeMenuAction();
    game.battle->selectedTile = {-1, -1};
    game.battle->buildMenuOpen = false;
    game.selectedItem = 0;
    game.hud->updateHudElements(InGame);
}

inline bool isMonster(const Entity* entity) {
    return entity != nullptr && (entity->type == "wasp" || entity->type == "slime");
}

inline std::vector<Entity*> entitiesWhere(const Game& game, bool (*wanted)(const Entity*)) {
    std::vector<Entity*> found;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (Entity* entity = game.battle->world->getEntity(x, y); wanted(entity)) found.push_back(entity);
    return found;
}

inline bool isTurret(const Entity* entity) { return entity != nullptr && entity->type == "turret"; }

// The game on the play field, past its quiet start, on a fixed island, pointer in a corner.
inline void enterGame(Game& game, unsigned seed) {
    game.battle->world->createNewWorld(seed);
    game.clearParticlesAndProjectiles();
    game.pointerOverride = sf::Vector2i(4, 4);
    game.gameState = InGame;
    game.hud->updateHudElements(InGame);
    game.battle->time = 5.5;
    game.battle->spawnTimer = 0;
    // The counters of a new game, whatever scene came before.
    game.battle->hearts = 5;
    game.battle->crystals = 1000;
    game.battle->crystalsEarned = 0;
    game.battle->monstersKilled = 0;
    game.battle->paused = false;
    game.battle->pathsInitialized = false;
    game.battle->selectedTile = {-1, -1};
    game.battle->buildMenuOpen = false;
}

// The main menu, as the game starts.
inline void mainMenu(Game& game) {
    game.pointerOverride = sf::Vector2i(4, 4);
    game.gameState = MainMenu;
    game.hud->updateHudElements(MainMenu);
}

// Ten seconds into a game: two turrets and the first monsters on their way.
inline void earlyGame(Game& game) {
    enterGame(game, 11);
    game.battle->crystals = 1000;
    const sf::Vector2i spots[2] = {{8, 9}, {14, 13}};
    for (int i = 0; i < 2; ++i)
        if (game.battle->world->getEntity(spots[i].x, spots[i].y) == nullptr && game.battle->world->map[spots[i].x][spots[i].y] < Water)
            buy(game, spots[i], i + 1);
    for (int frame = 0; frame < 10 * 240; ++frame) game.step(frameTime);
}

// Effects and shots topped up to the worst battle's numbers: explosions, hits
// and gems all over the island, and shots from the turrets toward the monsters.
inline void topUpEffectsAndShots(Game& game, std::mt19937& random) {
    const char* const kinds[3] = {"particles/explosion", "particles/hit", "particles/gem"};
    std::uniform_int_distribution<int> tile(0, 23);
    while (static_cast<int>(game.battle->particles.size()) < worstEffects) {
        const ParticleKind& kind = *particleKind(kinds[random() % 3]);
        const int x = tile(random);
        const int y = tile(random);
        Particle particle(static_cast<int>(game.projection.tileSize * (x - y) + game.projection.originX),
                          static_cast<int>(game.projection.tileSize * (x + y) / 2 + game.projection.originY), kind.spriteName,
                          kind.lastFrame, kind.scale);
        particle.frame = 1 + static_cast<int>(random() % static_cast<unsigned>(kind.lastFrame));
        game.battle->particles.push_back(particle);
    }
    const std::vector<Entity*> turrets = entitiesWhere(game, isTurret);
    const std::vector<Entity*> monsters = entitiesWhere(game, isMonster);
    if (turrets.empty() || monsters.empty()) return;
    while (static_cast<int>(game.battle->projectiles.size()) < worstShots) {
        const Entity* turret = turrets[random() % turrets.size()];
        Entity* monster = monsters[random() % monsters.size()];
        const float t = game.projection.tileSize;
        auto corner = [&](int x, int y) {
            return sf::Vector2i(static_cast<int>(t * x - t * y + game.projection.originX),
                                static_cast<int>((t * y + t * x) / 2 + game.projection.originY));
        };
        const sf::Vector2i from = corner(turret->x, turret->y);
        const sf::Vector2i to = corner(monster->x, monster->y);
        const std::string shot(turretKind(turret->spriteName).projectile);
        Projectile projectile(from.x, from.y - 14, to.x, to.y + 16, shot, monster);
        // Somewhere along its flight.
        const double along = static_cast<double>(random() % 1000) / 1000.0;
        projectile.x = from.x + (to.x - from.x) * along * 0.8;
        projectile.y = from.y - 14 + (to.y + 30 - from.y) * along * 0.8;
        game.battle->projectiles.push_back(projectile);
    }
}

// Turrets that fell are bought again; every turret is made too strong to fall.
inline void keepTurretsStanding(Game& game, const std::vector<sf::Vector2i>& spots) {
    game.battle->crystals = 1000000;
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (game.battle->world->getEntity(spots[i].x, spots[i].y) == nullptr) buy(game, spots[i], 1 + static_cast<int>(i % 4));
    for (Entity* turret : entitiesWhere(game, isTurret)) turret->health = 1000000;
}

// Tiles for the worst battle's turrets: dry free ground around the altar, away from the shore.
inline std::vector<sf::Vector2i> turretSpots(const Game& game) {
    std::vector<sf::Vector2i> spots;
    for (int r = 2; r < 10 && static_cast<int>(spots.size()) < worstTurrets; ++r)
        for (int x = 11 - r; x <= 12 + r; ++x)
            for (int y = 11 - r; y <= 12 + r; ++y) {
                const bool onRing = x == 11 - r || x == 12 + r || y == 11 - r || y == 12 + r;
                if (!onRing || (x + y) % 3 != 0 || static_cast<int>(spots.size()) >= worstTurrets) continue;
                const int kind = game.battle->world->map[x][y];
                if (game.battle->world->getEntity(x, y) == nullptr && kind != Water && kind != TreeGround &&
                    kind != CrystalDeposit)
                    spots.emplace_back(x, y);
            }
    return spots;
}

// The worst battle: past 400 kills a monster arrives every frame and plans its
// route, the shore is lined with monsters and the island fills with them, 40
// turrets of every kind fire, 300 effects play and 200 shots fly. `settle` is
// how many simulated seconds the waves run before the picture is taken.
struct WorstBattle {
    std::vector<sf::Vector2i> spots;
    std::mt19937 random{2026};

    void setUp(Game& game, double settle = 8) {
        enterGame(game, 11);
        game.battle->hearts = worstHearts;
        spots = turretSpots(game);
        keepTurretsStanding(game, spots);
        game.battle->monstersKilled = 400;
        game.battle->pathsInitialized = true;
        for (int frame = 0; frame < static_cast<int>(settle * 240); ++frame) {
            game.battle->hearts = worstHearts;
            game.step(frameTime);
            if (frame % 240 == 0) keepTurretsStanding(game, spots);
        }
        keepUp(game);
    }

    // Back to the battle's numbers after frames have ended some of it.
    void keepUp(Game& game) {
        keepTurretsStanding(game, spots);
        game.battle->hearts = worstHearts;
        if (game.battle->monstersKilled < 400) game.battle->monstersKilled = 400;
        topUpEffectsAndShots(game, random);
    }
};

}  // namespace battleScenes
