#pragma once

#include <vector>

#include "render/DrawList.h"
#include "world/IslandLook.h"
#include "world/IsoProjection.h"

class SpriteBatch;
class World;
class Projectile;
class Particle;
struct turretParticle;

// What stands and flies on the island in one frame, in painting order. Each
// part goes into a draw list, or with the same pictures in the same order
// straight into a sprite batch. Building a list reads its inputs and changes nothing.

// Everything standing on the grid, row by row so that nearer things cover farther ones.
// With belongingMarks, every monster carries the mark of the element it belongs
// to beside its feet (its element's `badge`), clear of the effects' marks over its head.
// Trees and the altar are drawn in the island's look.
void fillEntityDrawList(const World& world, const IsoProjection& projection, DrawList& list,
                        bool belongingMarks = false, IslandLook look = IslandLook::Meadow);
void batchEntities(const World& world, const IsoProjection& projection, SpriteBatch& batch,
                   bool belongingMarks = false, IslandLook look = IslandLook::Meadow);

// Shots in flight, centred on their positions. Shots and effects keep the
// battle's pixels (IsoProjection::battle); the projection puts them on the window.
void fillProjectileDrawList(const std::vector<Projectile>& projectiles, const IsoProjection& projection,
                            DrawList& list);
void batchProjectiles(const std::vector<Projectile>& projectiles, const IsoProjection& projection,
                      SpriteBatch& batch);

// Turret auras first, then the other effects.
void fillParticleDrawList(const std::vector<turretParticle>& auras, const std::vector<Particle>& particles,
                          const IsoProjection& projection, DrawList& list);
void batchParticles(const std::vector<turretParticle>& auras, const std::vector<Particle>& particles,
                    const IsoProjection& projection, SpriteBatch& batch);
