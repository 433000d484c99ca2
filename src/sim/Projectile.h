#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>

class Entity;
struct TurretKind;
class World;

// A shot flying at 1000 pixels per second from a turret toward a monster's tile.
// It remembers only the tile: on arrival it acts on whatever stands there then.
class Projectile {
public:
    Projectile(int startX, int startY, int aimX, int aimY, std::string spriteName, Entity* target);

    // Moves the shot; true when it has arrived (and acted) or expired.
    bool update(double dt);
    sf::Vector2f getPosition() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    std::string getSpriteName() const { return spriteName; }
    // Whether the flight from (fromX, fromY) to the current position came within 20 pixels of the aim.
    bool passesNearAim(double fromX, double fromY) const;
    // The arrival: acts on whatever stands on the target tile now.
    void hitTargetTile();

    double x;
    double y;
    double age = 0;
    std::string spriteName;
    double startX;
    double startY;
    double aimX;
    double aimY;
    int targetTileX;
    int targetTileY;
    World* world;
    // A shot that carries the game's element's effect (a turret's every n-th shot).
    bool elemental = false;
    // The level of the turret that fired it: its shot does what that level's does.
    int level = 1;
    // The path of that turret (0: none): its shot and rule are the path's.
    int path = 0;
    // The row of the turret that fired it, which says what it does; a shot
    // made without one acts as its sprite's turret's would.
    const TurretKind* turret = nullptr;
    // The tile of the turret that fired it, for the battle's report; no rule reads it.
    sf::Vector2i firedFrom{-1, -1};
};
