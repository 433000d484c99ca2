#pragma once

#include <SFML/System/Vector2.hpp>
#include <vector>

struct MonsterKind;
struct TurretKind;

// Something that happened on the island during one step of the game. The
// simulation only records these; whoever reacts to them (the sound board, the
// HUD's feedback) reads the step's list after it, in the order they happened.
struct GameEvent {
    enum class What {
        ShotFired,            // tile: the turret; turret: its kind
        ShotLanded,           // tile: where the shot landed on something; turret: the kind that fired it
        BuildingStruck,       // tile: the turret or mine a monster struck; monster: the striker
        AltarStruck,          // tile: the altar part struck; monster: the striker
        MonsterKilled,        // tile: where it fell; monster: its kind; crystals: the reward
        BuildingKnockedDown,  // tile: where it stood; turret: its kind when it was a turret
        CrystalsDelivered,    // tile: the mine; crystals: the delivery
        WavesBegan,           // the quiet start is over and the monsters set out
        WaveSpedUp,           // from now on monsters come more often
        ElementTook,          // tile: the monster; monster: its kind; element: whose effect it suffered
        MonsterArrived,       // tile: where it came ashore; monster: its kind
        WaveCalled,           // an expedition's next wave sets out
        TurretUpgraded,       // tile: the turret; turret: its kind; crystals: the upgrade's price
        TurretTookPath,       // tile: the turret; turret: its kind; crystals: the path's price
    };

    What what;
    sf::Vector2i tile{-1, -1};
    const TurretKind* turret = nullptr;
    const MonsterKind* monster = nullptr;
    int crystals = 0;
    int element = -1;  // the element of sim/Elements.h, -1 for none
};

// One step's events; Game clears it when a step begins.
using GameEvents = std::vector<GameEvent>;
