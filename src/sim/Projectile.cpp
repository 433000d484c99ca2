#include "sim/Projectile.h"
Projectile::Projectile(int sx, int sy, int ax, int ay, std::string name, Entity*)
    : x(sx), y(sy), spriteName(std::move(name)), startX(sx), startY(sy), aimX(ax), aimY(ay),
      targetTileX(0), targetTileY(0), world(nullptr) {}
bool Projectile::update(double) { return true; }
