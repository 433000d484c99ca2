/*
 * Turns the state of a game, or the events of one step, into plain text that a test can compare
 * with a single string equality. Both functions only read what they are given and build the text
 * in a local stream. Entities come out in grid order, while effects, auras, shots and events keep
 * the order of their containers, so the same items in another order count as a difference.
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
    // Seventeen significant digits tell any two different doubles apart. With the default six, 0.1
    // + 0.2 and 0.3 would both print as 0.3 and a small drift between two games would go unseen.
    out.precision(17);
    out << "time " << static_cast<double>(game.time) << " spawn " << game.spawnTimer << " crystals " << game.crystals
        << " earned " << game.crystalsEarned << " hearts " << game.hearts << " kills " << game.monstersKilled
        << " waves " << game.pathsInitialized << " paused " << game.paused << " selected " << game.selectedTile.x << ',' << game.selectedTile.y << ' '
        << game.buildMenuOpen << '\n'
        << "generator " << game.world->random.text() << '\n';
    // Empty tiles write nothing, so each line has to carry its own coordinates.
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* e = game.world->getEntity(x, y))
                out << x << ',' << y << ' ' << e->getType() << ' ' << e->getSpriteName() << " hp " << e->getHealth()
                    << " wait " << e->getTimeToNextMove() << " move " << e->getMoveX() << ',' << e->getMoveY()
                    << ' ' << e->getIsMoving() << " dir " << e->getDirection() << '\n';
    for (const Particle& p : game.particles)
        out << "effect " << p.spriteName << ' ' << p.x << ',' << p.y << " frame " << p.frame << ' ' << p.frameTimer << '\n';
    for (const turretParticle& aura : game.turretParticles)
        out << "aura " << aura.tile.x << ',' << aura.tile.y << ' ' << aura.particle.x << ',' << aura.particle.y
            << " frame " << aura.particle.frame << ' ' << aura.particle.frameTimer << '\n';
    for (const Projectile& shot : game.projectiles)
        out << "shot " << shot.spriteName << ' ' << shot.x << ',' << shot.y << " age " << shot.age << " at "
            << shot.targetTileX << ',' << shot.targetTileY << '\n';
    return out.str();
}

// A step's events, one a line: what happened, where, and the crystals it moved.
inline std::string eventsText(const GameEvents& events) {
    std::ostringstream out;
    for (const GameEvent& event : events)
        out << static_cast<int>(event.what) << ' ' << event.tile.x << ',' << event.tile.y << ' ' << event.crystals
            << '\n';
    return out.str();
}
