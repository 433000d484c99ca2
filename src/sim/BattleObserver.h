#pragma once

#include <SFML/System/Vector2.hpp>

class Battle;
class Entity;
struct TurretKind;

// The turret a blow is owed to: its tile, kind and level when it fired.
struct BlowSource {
    sf::Vector2i tile{-1, -1};
    const TurretKind* turret = nullptr;
    int level = 1;
};

// Someone who follows what happens in a battle as it happens, to tell it
// afterwards (the battle report). The battle calls it at the moments below and
// never asks it anything back, so a battle with an observer is the same battle
// as one without; a battle has none unless one is set (Battle::observer).
// The entities it is given are live for the call only: a monster is the same
// one from the turn it comes until monsterDied, and no longer.
class BattleObserver {
public:
    virtual ~BattleObserver() = default;

    // A turret fired a shot.
    virtual void shotFired(const Entity& turret) = 0;
    // Every blow from now until blowEnds is owed to `source`: a shot's points,
    // the poison it brings, and the explosions of the deaths it causes.
    virtual void blowBegins(const BlowSource& source) = 0;
    // A poisoned monster takes its poison's blow: owed to whoever poisoned it.
    virtual void poisonBlowBegins(const Entity& monster) = 0;
    virtual void blowEnds() = 0;
    // A monster was poisoned by the blow under way.
    virtual void monsterPoisoned(const Entity& monster) = 0;
    // A blow of the player's side takes `points` of a monster's health (no more than it had).
    virtual void monsterHurt(const Entity& monster, int points) = 0;
    // A monster strikes the altar, costing the player `hearts` hearts.
    virtual void altarStruck(const Entity& monster, int hearts) = 0;
    // A monster dies, of a blow under way or of its own blow on the altar; deleted right after.
    virtual void monsterDied(const Entity& monster) = 0;
    // A turn of the battle ended: what it did is in the world's events since the step began.
    virtual void turnEnded(const Battle& battle) = 0;
};
