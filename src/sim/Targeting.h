#pragma once

#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "sim/Command.h"
#include "sim/Expedition.h"
#include "sim/TargetingRule.h"
#include "sim/Upgrades.h"

class Battle;

// A rule's row: its stable name, which save.cfg and the recordings write (it
// never changes once shipped), and its name as the upgrade bar and the panel
// show it (a message id), and what it does as the panel says it.
struct TargetingRow {
    TargetingRule rule;
    const char* stableName;
    const char* label;
    const char* meaning;
};

// In the order of the rules' numbers, which is also the order the bar's button
// walks them in.
inline constexpr TargetingRow targetingRows[] = {
    {TargetingRule::Nearest, "nearest", "Nearest", "Shoots the nearest monster."},
    {TargetingRule::First, "first", "First", "Shoots the one nearest the altar."},
    {TargetingRule::Strongest, "strongest", "Strongest", "Shoots the one with the most health."},
    {TargetingRule::Weakest, "weakest", "Weakest", "Shoots the one with the least health."},
};
inline constexpr int targetingRuleCount = static_cast<int>(std::size(targetingRows));

inline const TargetingRow& targetingRow(TargetingRule rule) { return targetingRows[static_cast<std::size_t>(rule)]; }

// The rule of a number (a command's option), or none past the last.
inline std::optional<TargetingRule> targetingRuleOfNumber(int number) {
    if (number < 0 || number >= targetingRuleCount) return std::nullopt;
    return targetingRows[number].rule;
}

// The rule of a stable name, or none.
inline std::optional<TargetingRule> targetingRuleNamed(std::string_view name) {
    for (const TargetingRow& row : targetingRows)
        if (name == row.stableName) return row.rule;
    return std::nullopt;
}

// The rule the bar's button sets next: the one after it, Nearest after the last.
inline TargetingRule nextTargetingRule(TargetingRule rule) {
    return targetingRows[(static_cast<std::size_t>(rule) + 1) % std::size(targetingRows)].rule;
}

// Turrets take a rule where they take upgrades, the upgrade bar holding the
// rule's button: in the expedition from its second island on.
inline bool targetingOpen(Mode mode, const ExpeditionBattle& battle) { return upgradesUnlocked(mode, battle); }

// Why the player's turret on a tile may not take a rule, or Offered (sim/TargetingCommand.cpp).
enum class TargetingRefusal { Offered, Locked, NoTurret, UnknownRule };
TargetingRefusal targetingRefusal(const Battle& battle, sf::Vector2i tile, int rule);

// Gives the player's turret on the tile the rule (its number); false, changing
// nothing, when targetingRefusal refuses it.
bool setTargeting(Battle& battle, sf::Vector2i tile, int rule);

// What the upgrade bar's targeting button (and the key 3) makes on the tile:
// the turret's next rule, as nextTargetingRule walks them.
Command nextTargetingCommand(const Battle& battle, sf::Vector2i tile);
