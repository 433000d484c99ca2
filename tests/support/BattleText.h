/*
 * Writes a battle's state and a step's events as plain text, so that two runs can be compared as
 * strings. Entities come in tile order, while effects, auras, shots and events keep the order of
 * their lists, so a different order there counts as a difference. No addresses are written, since
 * they would differ between two equal games.
 */
#pragma once

#include <sstream>
#include <string>

#include "core/Game.h"
#include "sim/GameEvent.h"
#include "world/Entity.h"
#include "world/World.h"

// Everything a turn can change in a battle, written out so that two games can
// be compared whole and a difference reads as text.
inline std::string battleText(const Game& game) {
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so a tiny drift still
    // shows.
    out.precision(17);
    // Time is written as a double, so a difference finer than that does not show.
    out << "time " << static_cast<double>(game.battle->time) << " spawn " << game.battle->spawnTimer << " crystals " << game.battle->crystals
        << " earned " << game.battle->crystalsEarned << " hearts " << game.battle->hearts << " kills " << game.battle->monstersKilled
        << " waves " << game.battle->pathsInitialized << " paused " << game.battle->paused << " selected " << game.battle->selectedTile.x << ',' << game.battle->selectedTile.y << ' '
        << game.battle->buildMenuOpen << '\n'
        << "generator " << game.battle->world->random.text() << '\n';
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* e = game.battle->world->getEntity(x, y))
                out << x << ',' << y << ' ' << e->getType() << ' ' << e->getSpriteName() << " hp " << e->getHealth()
                    << " wait " << e->getTimeToNextMove() << " move " << e->getMoveX() << ',' << e->getMoveY()
                    << ' ' << e->getIsMoving() << " dir " << e->getDirection() << '\n';
    for (const Particle& p : game.battle->particles)
        out << "effect " << p.spriteName << ' ' << p.x << ',' << p.y << " frame " << p.frame << ' ' << p.frameTimer << '\n';
    for (const turretParticle& aura : game.battle->turretParticles)
        out << "aura " << aura.tile.x << ',' << aura.tile.y << ' ' << aura.particle.x << ',' << aura.particle.y
            << " frame " << aura.particle.frame << ' ' << aura.particle.frameTimer << '\n';
    // The target is given by its tile, not by the monster it points to.
    for (const Projectile& shot : game.battle->projectiles)
        out << "shot " << shot.spriteName << ' ' << shot.x << ',' << shot.y << " age " << shot.age << " at "
            << shot.targetTileX << ',' << shot.targetTileY << '\n';
    return out.str();
}

// A step's events, one a line: what happened, where, and the crystals it moved.
inline std::string eventsText(const GameEvents& events) {
    std::ostringstream out;
    // The kind of event is written as its number, so reordering the enum changes this text.
    for (const GameEvent& event : events)
        out << static_cast<int>(event.what) << ' ' << event.tile.x << ',' << event.tile.y << ' ' << event.crystals
            << '\n';
    return out.str();
}
