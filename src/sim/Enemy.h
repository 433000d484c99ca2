#pragma once

#include <SFML/System/Vector2.hpp>
#include <vector>

#include "world/Entity.h"

struct MonsterKind;

// A monster of any kind (its row in sim/Kinds.h): plans its route to the altar
// once, then pauses, steps along it and strikes any turret, mine or altar part
// next to it.
class Enemy : public Entity {
public:
    Enemy() = default;
    ~Enemy() override = default;

    Entity* copyOnto(World* island) const override;
    void performAction(double dt) override;
    bool checkForNearBuildings() const;
    float getMoveX() const override { return moveX; }
    float getMoveY() const override { return moveY; }
    bool getIsMoving() const override { return isMoving; }
    int getDirection() const override { return direction; }
    bool checkIfPathEmpty() const override { return path.empty(); }
    int routeStepsLeft() const override { return static_cast<int>(path.size()); }
    void findPath() override;
    void setIsMoving(bool value) override { isMoving = value; }

    // Its kind's row; a type that is no monster's reads as a slime's.
    const MonsterKind& kind() const;
    // Seconds between actions: 0.5 for a wasp, 0.8 for a slime, times
    // actionMultipier when slows hold on its kind.
    double pause() const;
    // The parts of a turn.
    void animateStep(double dt);
    // The first turret, mine or altar part around the monster (lower y first, then lower x), or null.
    Entity* findNearBuilding() const;
    // One blow on the first building around; may destroy this monster.
    void strike();
    // One tile further along the path, unless the tile is taken.
    void step();

    // The chosen element's part in a monster's life (sim/Elements.h).
    // A shot's damage; a favoured one deals 1.25x, its quarter points carried
    // to the next hit. May destroy this monster.
    void takeShotDamage(int damage, bool favoured, bool piercing = false) override;
    // A blow of the player's side (a shot's points, a poison's, an explosion's):
    // the kind's armour comes off it first. May destroy this monster.
    void takeBlow(int points, bool piercing = false);
    void takeFreeze(double seconds) override { freeze(seconds); }
    bool takeElementEffect(const ElementKind& element) override;
    // The effect a turret's every n-th shot brings.
    void freeze(double seconds);
    void poison(double seconds, int damagePerSecond);
    // Back onto the tile it came from, when that is on the island, dry and free.
    bool pushBack();
    // An explosion's blow from a dying neighbour. May destroy this monster.
    void takeExplosion(int damage) override;
    // The picture over the monster while an effect shows, or null.
    const char* statusMark() const override;
    // Counts down the effects; true when the poison killed the monster.
    bool sufferEffects(double dt);

    bool isMoving = false;
    int direction = 0;
    float moveX = 0;
    float moveY = 0;
    // The rest of the route; the next step is the last element.
    std::vector<sf::Vector2i> path;
    // Entries the last route search took from its frontier.
    int lastSearchTakings = 0;
    // The tile the last step came from; (-1, -1) before the first step and after a push.
    sf::Vector2i cameFrom{-1, -1};
    // Quarter points of favoured damage not yet taken from health (0 to 3); a saved game drops them.
    int damageQuarters = 0;
    double frozenSeconds = 0;
    int poisonBlowsLeft = 0;   // one each second
    double poisonClock = 0;    // seconds since the last poison blow
    int poisonDamage = 0;      // per blow
    double pushedSeconds = 0;  // how much longer the push's mark shows
    double burntSeconds = 0;   // how much longer an explosion's mark shows
};
