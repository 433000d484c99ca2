#pragma once

#include <cstddef>
#include <string_view>

#include "sim/ElementIds.h"
#include "sim/Kinds.h"

// The element the player chooses for a game, one row each. It changes how every
// turret of that game fights: each element brings one effect, and its turrets
// deal 1.25x to the monsters of one other element. A game without element
// (every saved game written before elements existed) fights without either.
// The numbers here were chosen with the balance bench (docs/balance.md).


// What a chosen element's turrets do besides their own shot.
enum class ElementEffect {
    Freeze,    // the monster stands still, even in the middle of a step
    Explode,   // every monster that dies hurts the monsters around it
    Poison,    // the monster loses health every second for a while
    PushBack,  // the monster goes back to the tile it came from, if that is free and dry
};

struct ElementKind {
    const char* name;
    const char* description;  // the new-game screen's line under the name
    ElementEffect effect;
    int favouredPrey;   // the monster element its turrets deal 1.25x to
    int everyNthShot;   // a turret's every n-th shot carries the effect (0: the effect is not a shot's)
    double seconds;     // how long a freeze or a poison lasts
    int damage;         // a poison's damage per second, an explosion's damage
    const char* mark;   // the picture over a monster under the effect, and the HUD's icon
    const char* panel;  // the turret panel's line in a game of this element
    const char* badge;  // the mark beside the feet of every monster of this element
};

inline constexpr ElementKind elementKinds[] = {
    {.name = "Water",
     .description = "| Towers can freeze monsters and deal 1.25x to fire enemies. |",
     .effect = ElementEffect::Freeze,
     .favouredPrey = fireElement,
     .everyNthShot = 10,
     .seconds = 1.0,
     .damage = 0,
     .mark = "element_water",
     .panel = "Water: every 10th shot freezes for 1 s.",
     .badge = "mark_water"},
    {.name = "Fire",
     .description = "| When killed, enemies explode. Towers do 1.25x to air enemies. |",
     .effect = ElementEffect::Explode,
     .favouredPrey = airElement,
     .everyNthShot = 0,
     .seconds = 0.0,
     .damage = 1,
     .mark = "element_fire",
     .panel = "Fire: kills explode for 1 damage around.",
     .badge = "mark_fire"},
    {.name = "Ground",
     .description = "| Towers can poison monsters and deal 1.25x to water enemies. |",
     .effect = ElementEffect::Poison,
     .favouredPrey = waterElement,
     .everyNthShot = 16,
     .seconds = 3.0,
     .damage = 2,
     .mark = "element_ground",
     .panel = "Ground: every 16th shot poisons 2/s for 3 s.",
     .badge = "mark_ground"},
    {.name = "Air",
     .description = "| Towers can push back monsters and do 1.25x to ground enemies. |",
     .effect = ElementEffect::PushBack,
     .favouredPrey = groundElement,
     .everyNthShot = 5,
     .seconds = 0.0,
     .damage = 0,
     .mark = "element_air",
     .panel = "Air: every 5th shot pushes back one tile.",
     .badge = "mark_air"},
};
inline constexpr int elementCount = static_cast<int>(sizeof elementKinds / sizeof elementKinds[0]);

inline constexpr bool isElement(int element) { return element >= 0 && element < elementCount; }

// The row of an element, or null for a game without element.
inline constexpr const ElementKind* findElementKind(int element) {
    return isElement(element) ? &elementKinds[element] : nullptr;
}

// A favoured hit deals 5 quarters of a point for every point of damage.
inline constexpr int favouredQuartersPerPoint = 5;
// How long the mark of a push or of an explosion's blow stays over the monster.
inline constexpr double briefMarkSeconds = 0.5;

// A monster's element is its row's (sim/Kinds.h): a wasp is an air monster
// whatever its colour, and so on; a slime's colour decides (red: fire, green:
// ground, blue: water). In the order of the colours in sim/Kinds.h.
inline constexpr int slimeColourElements[3] = {fireElement, groundElement, waterElement};

inline int monsterElement(std::string_view type, std::string_view spriteName) {
    const MonsterKind* kind = findMonsterKind(type);
    if (kind == nullptr) return noElement;
    if (kind->element != elementOfItsColour) return kind->element;
    // "<type>_<colour>"
    if (spriteName.substr(0, type.size()) != type || spriteName.substr(type.size(), 1) != "_") return noElement;
    spriteName.remove_prefix(type.size() + 1);
    for (std::size_t i = 0; i < 3; ++i)
        if (spriteName == monsterColours[i]) return slimeColourElements[i];
    return noElement;
}

// Whether a game of this element deals 1.25x to a monster of that element.
inline bool favours(int gameElement, int preyElement) {
    const ElementKind* kind = findElementKind(gameElement);
    return kind != nullptr && preyElement != noElement && kind->favouredPrey == preyElement;
}
