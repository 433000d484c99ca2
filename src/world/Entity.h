#pragma once

#include <cstdint>
#include <string>

#include "sim/TargetingRule.h"

class World;
struct ElementKind;
struct MonsterKind;
struct TurretKind;

// What the rules tell apart on a tile: a monster, or one of the buildings. The
// type's text ("slime", "turret", "base") is what the files name; the rules
// compare the kind.
enum class EntityKind : std::uint8_t { Monster, Turret, Mine, Altar, Wall, Tree, Other };
struct Ruleset;
EntityKind entityKindOf(const std::string& type, const Ruleset& rules);

// Everything that stands on a tile: monsters and buildings. Created with new,
// set up with createEntity, then owned by the World's grid.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity& operator=(const Entity&) = delete;

    // A copy of this entity, of its own class, standing on `island` (a copied battle's world).
    virtual Entity* copyOnto(World* island) const;

    void createEntity(int x, int y, const std::string& type, const std::string& spriteName,
                      int xOffset, int yOffset, int health, World* world);

    // The entity's turn in a frame.
    virtual void performAction(double dt);
    virtual float getMoveX() const { return 0; }
    virtual float getMoveY() const { return 0; }
    virtual double getTimeToNextMove() const { return timeToNextMove; }
    virtual bool getIsMoving() const { return false; }
    // 0 toward -y, 1 toward +x, 2 toward +y, 3 toward -x; 0 and 1 are drawn mirrored.
    virtual int getDirection() const { return 2; }
    virtual bool checkIfPathEmpty() const { return false; }
    // Steps of its route still to take to the altar: a monster's, 0 for anything else.
    virtual int routeStepsLeft() const { return 0; }
    virtual void findPath() {}
    virtual void setIsMoving(bool) {}
    // The picture drawn over the entity while an element's effect shows on it, or null.
    virtual const char* statusMark() const { return nullptr; }

    int getX() const { return x; }
    int getY() const { return y; }
    int getXOffset() const { return xOffset; }
    int getYOffset() const { return yOffset; }
    int getHealth() const { return health; }
    World* getWorld() const { return world; }
    std::string getType() const { return type; }
    std::string getSpriteName() const { return spriteName; }
    void setTimeToNextMove(double value) { timeToNextMove = value; }
    void setActionMultipier(int value) { actionMultipier = value; }

    // May destroy this entity: the caller must not touch it after the call. A
    // blow on an altar part costs the player `hearts` hearts, however hard.
    void decreaseHealth(int amount, int hearts = 1);

    // The chosen element's part (sim/Elements.h): monsters override these,
    // buildings take plain blows and no effect.
    // A shot's damage, 1.25x when favoured. May destroy this entity.
    // A piercing blow goes through armour whole.
    virtual void takeShotDamage(int damage, bool favoured, bool piercing = false);
    // A freeze that holds on every kind (a path's, sim/Kinds.h): the clock stands still this long.
    virtual void takeFreeze(double) {}
    // The effect an elemental shot brings; false when it did not take.
    virtual bool takeElementEffect(const ElementKind&) { return false; }
    // A dying neighbour's explosion. May destroy this entity.
    virtual void takeExplosion(int) {}

    bool isMonster() const { return monster != nullptr; }
    // Altar parts, walls and trees never act: their turn does nothing and leaves their timers still.
    bool isIdle() const { return kind == EntityKind::Altar || kind == EntityKind::Wall || kind == EntityKind::Tree; }
    // Turrets, mines and the altar's parts are the player's to lose; trees, walls and monsters are not.
    bool isStrikable() const { return kind == EntityKind::Turret || kind == EntityKind::Mine || kind == EntityKind::Altar; }

    int x = 0;
    int y = 0;
    int targetX = -1;
    int targetY = -1;
    int xOffset = 0;
    int yOffset = 0;
    int health = 0;
    // The health it was created with (a loaded one: the health it was saved with).
    int fullHealth = 0;
    // A turret's level, 1 to 3 (upgrades, in the expedition); 1 for everything else.
    int level = 1;
    // The level-IV path a turret at level III took, 1 or 2; 0 for none.
    int path = 0;
    // Whom a turret shoots (sim/TargetingRule.h); Nearest for everything else.
    TargetingRule targeting = TargetingRule::Nearest;
    double timeToNextMove = 0;
    std::string type;
    std::string spriteName;
    // Told apart once, when the entity is made from its type and sprite name:
    // its kind, a monster's row and a turret's row (null for the others).
    EntityKind kind = EntityKind::Other;
    const MonsterKind* monster = nullptr;
    const TurretKind* turret = nullptr;
    World* world = nullptr;
    int actionMultipier = 1;

protected:
    // Only copyOnto copies: a copy made otherwise would stand on the original's world.
    Entity(const Entity&) = default;
};
