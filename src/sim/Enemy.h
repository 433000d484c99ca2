#pragma once

#include <SFML/System/Vector2.hpp>
#include <vector>

#include "world/Entity.h"

// A wasp or a slime: plans its route to the altar once, then pauses, steps
// along it and strikes any turret, mine or altar part next to it.
class Enemy : public Entity {
public:
    Enemy() = default;
    ~Enemy() override = default;

    void performAction(double dt) override;
    bool checkForNearBuildings() const;
    float getMoveX() const override { return moveX; }
    float getMoveY() const override { return moveY; }
    bool getIsMoving() const override { return isMoving; }
    int getDirection() const override { return direction; }
    bool checkIfPathEmpty() const override { return path.empty(); }
    void findPath() override;
    void setIsMoving(bool value) override { isMoving = value; }

    // Seconds between actions: 0.5 for a wasp, 0.8 for a slime, times actionMultipier.
    double pause() const;
    // The parts of a turn.
    void animateStep(double dt);
    // The first turret, mine or altar part around the monster (lower y first, then lower x), or null.
    Entity* findNearBuilding() const;
    // One blow on the first building around; may destroy this monster.
    void strike();
    // One tile further along the path, unless the tile is taken.
    void step();

    bool isMoving = false;
    int direction = 0;
    float moveX = 0;
    float moveY = 0;
    // The rest of the route; the next step is the last element.
    std::vector<sf::Vector2i> path;
    // Entries the last route search took from its frontier.
    int lastSearchTakings = 0;
};
