/*
 * Writes the state of a battle as labelled text in a fixed order: the battle's own values, the
 * island's, the grid tile by tile, then effects, auras, shots and events as their lists hold them.
 * Entities, effects, auras, shots and events begin on lines of their own, so a failed comparison
 * points at the thing that differs. Pointers back to the owner are written as 1 or 0 rather than
 * as an address, which would differ between two battles that are otherwise equal.
 */
#pragma once

#include <sstream>
#include <string>

#include "sim/Battle.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "world/Entity.h"
#include "world/World.h"

// Every field of a battle, its island, each entity (a monster's route and
// effects, a turret's shots), its effects, shots and this step's events,
// written out so that two battles can be compared whole and a difference reads
// as text. Nothing of it is drawn from the battle's own writers: a field they
// leave out still shows here.
inline std::string wholeBattleText(const Battle& battle) {
    std::ostringstream out;
    // 17 significant digits tell any two different doubles apart. With the stream's usual 6,
    // 0.1234567 and 0.1234568 would both read 0.123457 and the difference would be lost.
    out.precision(17);
    const World& world = *battle.world;
    out << "rules " << battle.rules << " time " << static_cast<double>(battle.time) << " spawn " << battle.spawnTimer
        << " dt " << battle.deltaTime << " paused " << battle.paused << " speed " << battle.speed << " selected "
        << battle.selectedTile.x << ',' << battle.selectedTile.y << " bar " << battle.buildMenuOpen << " paths "
        << battle.pathsInitialized << " hearts " << battle.hearts << " crystals " << battle.crystals << " earned "
        << battle.crystalsEarned << " kills " << battle.monstersKilled << " mode " << static_cast<int>(battle.mode)
        << " expedition " << battle.expedition.island << ' ' << battle.expedition.wave << ' '
        << battle.expedition.toCome << ' ' << battle.expedition.waveTimer << ' ' << battle.expedition.elapsed << ' '
        << battle.expedition.scripts << '\n';
    // The generator's state counts too: two islands may look alike now and still part ways at the
    // next draw.
    out << "island " << world.difficulty << ' ' << world.element << " generator " << world.random.text()
        << " back " << (world.battle == &battle) << '\n';
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            out << world.map[x][y];
            const Entity* e = world.getEntity(x, y);
            if (e == nullptr) continue;
            // The tile's place in the grid comes first and the entity's own x and y after it, so
            // an entity whose stored place disagrees with its tile shows up.
            out << "\n" << x << ',' << y << ' ' << e->x << ',' << e->y << ' ' << e->type << ' ' << e->spriteName << ' '
                << e->xOffset << ',' << e->yOffset << " hp " << e->health << '/' << e->fullHealth << " level "
                << e->level << " wait " << e->timeToNextMove << " target " << e->targetX << ',' << e->targetY
                << " kind " << static_cast<int>(e->kind) << ' ' << e->monster << ' ' << e->turret << " rule "
                << static_cast<int>(e->targeting) << " slow "
                << e->actionMultipier << " own " << (e->world == &world);
            // A monster's further fields are reached through Enemy; the cast gives null for other
            // entities, which skip this block.
            if (const auto* monster = dynamic_cast<const Enemy*>(e)) {
                out << " moving " << monster->isMoving << " dir " << monster->direction << " move " << monster->moveX
                    << ',' << monster->moveY << " came " << monster->cameFrom.x << ',' << monster->cameFrom.y
                    << " quarters " << monster->damageQuarters << " frozen " << monster->frozenSeconds << " poison "
                    << monster->poisonBlowsLeft << ' ' << monster->poisonClock << ' ' << monster->poisonDamage
                    << " pushed " << monster->pushedSeconds << " burnt " << monster->burntSeconds << " took "
                    << monster->lastSearchTakings << " path";
                // The steps are written in their stored order, so the same tiles walked in another
                // order count as a different route.
                for (const sf::Vector2i& step : monster->path) out << ' ' << step.x << ',' << step.y;
            }
            if (const auto* building = dynamic_cast<const Building*>(e)) out << " shots " << building->shotsFired;
            out << '\n';
        }
    for (const Particle& p : battle.particles)
        out << "\neffect " << p.spriteName << ' ' << p.x << ',' << p.y << " frame " << p.frame << '/' << p.lastFrame
            << ' ' << p.frameTimer << ' ' << p.scale;
    for (const turretParticle& aura : battle.turretParticles)
        out << "\naura " << aura.tile.x << ',' << aura.tile.y << ' ' << aura.particle.spriteName << ' '
            << aura.particle.x << ',' << aura.particle.y << " frame " << aura.particle.frame << ' '
            << aura.particle.frameTimer;
    // Start, aim and age stand beside the present position, since two shots at the same spot may
    // still be flying different ways.
    for (const Projectile& shot : battle.projectiles)
        out << "\nshot " << shot.spriteName << ' ' << shot.x << ',' << shot.y << " from " << shot.startX << ','
            << shot.startY << " aim " << shot.aimX << ',' << shot.aimY << " age " << shot.age << " at "
            << shot.targetTileX << ',' << shot.targetTileY << " elemental " << shot.elemental << " level "
            << shot.level << ' ' << shot.turret << " own " << (shot.world == &world);
    for (const GameEvent& event : world.events)
        out << "\nevent " << static_cast<int>(event.what) << ' ' << event.tile.x << ',' << event.tile.y << ' '
            << event.turret << ' ' << event.monster << ' ' << event.crystals << ' ' << event.element;
    return out.str();
}
