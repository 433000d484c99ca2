/*
 * Holds one edition's scripts for the ten islands as a constant table and answers what a battle or
 * a wave preview asks of a script. A battle carries only numbers: its edition picks a table, its
 * island index picks a row, and its wave count and monsters still to come mark a place in that
 * row's waves. A wave's groups are treated as one queue of monsters, so the counting, the lookup
 * by index and the countdown to the next wave must agree on the same order. The functions only
 * read the battle and the script they are given, so they can be called in any order.
 */
#include "sim/Expedition.h"

#include <algorithm>
#include <string_view>

#include "sim/Kinds.h"
#include "sim/Rules.h"

// The expedition's islands, in their order. Each island's seed builds it with
// the island generator; its waves are its whole script. A wave reads: the
// pause before it, then its groups; a group reads: kind, colour, how many,
// health (the difficulty is added), seconds between two.
// docs/balance.md says how these numbers were chosen. Each island's iron rule
// asks something other than its neighbours' do: no mines, one turret kind, no
// upgrades (from the second island on, where upgrades are open). These are the
// upgrades' edition's scripts, kept as they were played: the current edition is
// made from them, iron rules and all.
const ExpeditionIslands& upgradeExpeditionIslands() {
    // Built once, on the first call, and shared by every later one; the language makes that first
    // construction thread-safe. The fields are set by name but must stay in the order
    // ExpeditionIsland declares them. As a worked row, {18, {{"wasp", "blue", 3, 2, 1.4},
    // {"slime", "red", 4, 4, 2.0}}} waits 18 seconds, then sends three wasps of health 2 and four
    // slimes of health 4. Changing a number here changes both the battles replayed on this edition
    // and the current scripts derived from it. An island's place in the list is its index in
    // ExpeditionBattle, so rows can't be reordered without moving battles to another island.
    static const ExpeditionIslands islands = {{
        // 1
        {.name = "Driftwood Key",
         .story = "Only slimes come ashore here, and one old tortoise. Build, and learn what the turrets can do.",
         .seed = 1001u,
         .spot = {0.083f, 1.00f},
         .look = IslandLook::Sandbar,
         .waves = {
             {20, {{"slime", "red", 5, 4, 2.2}}},
             {18, {{"slime", "green", 6, 5, 2.2}}},
             {18, {{"slime", "blue", 7, 6, 2.2}}},
             {17, {{"slime", "red", 8, 7, 2.2}}},
             {16, {{"slime", "green", 9, 8, 2.2}}},
             {16, {{"slime", "blue", 15, 10, 2.2}, {"tortoise", "", 1, 14, 2.0}}},
         },
         .iron = {IronRule::Kind::NoMines}},
        // 2
        {.name = "Reedmarsh",
         .story = "Wasps join the slimes. Right-click a turret of yours: from here on it can be upgraded.",
         .seed = 2010u,
         .spot = {0.188f, 0.70f},
         .look = IslandLook::Marsh,
         .waves = {
             {20, {{"slime", "green", 6, 3, 2.0}}},
             {18, {{"wasp", "blue", 3, 2, 1.4}, {"slime", "red", 4, 4, 2.0}}},
             {18, {{"slime", "red", 4, 5, 2.0}, {"wasp", "green", 4, 3, 1.4}}},
             {17, {{"wasp", "green", 4, 4, 1.4}, {"slime", "blue", 5, 6, 2.0}}},
             {16, {{"slime", "blue", 5, 7, 2.0}, {"wasp", "red", 5, 5, 1.4}}},
             {16, {{"wasp", "red", 5, 6, 1.4}, {"slime", "green", 6, 8, 2.0}}},
             {16, {{"slime", "green", 6, 9, 2.0}, {"wasp", "blue", 6, 7, 1.4}}},
             {15, {{"wasp", "blue", 6, 9, 1.4}, {"slime", "red", 6, 11, 2.0}, {"tortoise", "", 1, 30, 2.0}}},
         },
         .iron = {IronRule::Kind::OneTurretKind, "turret"}},
        // 3
        {.name = "Saltcliff",
         .story = "Shore crabs come ashore: their shells shrug off basic shots.",
         .seed = 3005u,
         .spot = {0.302f, 0.96f},
         .look = IslandLook::Saltcliff,
         .waves = {
             {20, {{"slime", "blue", 6, 3, 2.0}}},
             {18, {{"wasp", "red", 3, 2, 1.4}, {"slime", "green", 4, 4, 2.0}}},
             {18, {{"slime", "green", 4, 5, 2.0}, {"wasp", "blue", 4, 3, 1.4}, {"crab", "", 2, 3, 2.0}}},
             {17, {{"wasp", "blue", 5, 4, 1.3}, {"slime", "red", 5, 6, 1.9}}},
             {16, {{"slime", "red", 5, 7, 1.9}, {"wasp", "green", 6, 5, 1.3}, {"crab", "", 2, 4, 2.0}}},
             {16, {{"wasp", "green", 6, 6, 1.3}, {"slime", "blue", 6, 8, 1.9}}},
             {16, {{"slime", "blue", 6, 9, 1.9}, {"wasp", "red", 7, 7, 1.3}, {"crab", "", 2, 5, 2.0}}},
             {15, {{"wasp", "red", 7, 8, 1.3}, {"slime", "green", 7, 10, 1.9}}},
             {14, {{"slime", "green", 8, 11, 1.8}, {"wasp", "blue", 8, 9, 1.2}, {"crab", "", 3, 7, 2.0}}},
             {14, {{"wasp", "blue", 8, 10, 1.2}, {"slime", "red", 9, 12, 1.8}}},
             {14, {{"slime", "red", 9, 14, 1.8}, {"crab", "", 4, 8, 2.0}, {"tortoise", "", 1, 40, 2.0}}},
         },
         .iron = {IronRule::Kind::NoUpgrades}},
        // 4
        {.name = "Emberrock",
         .story = "Geckos dart past ice and frost alike; only a stun holds them.",
         .seed = 4006u,
         .spot = {0.406f, 0.59f},
         .look = IslandLook::Ashland,
         .waves = {
             {20, {{"slime", "red", 7, 6, 1.9}}},
             {18, {{"wasp", "green", 4, 5, 1.3}, {"slime", "blue", 4, 7, 1.9}}},
             {17, {{"slime", "blue", 4, 8, 1.8}, {"wasp", "red", 5, 6, 1.3}, {"gecko", "", 3, 6, 0.9}}},
             {17, {{"wasp", "red", 5, 7, 1.2}, {"slime", "green", 6, 9, 1.8}}},
             {16, {{"slime", "green", 6, 10, 1.8}, {"gecko", "", 5, 8, 0.9}, {"crab", "", 3, 8, 1.9}}},
             {16, {{"wasp", "blue", 6, 9, 1.2}, {"slime", "red", 7, 11, 1.8}}},
             {15, {{"slime", "red", 7, 12, 1.7}, {"wasp", "green", 7, 10, 1.2}, {"gecko", "", 6, 10, 0.9}}},
             {14, {{"wasp", "green", 7, 11, 1.2}, {"slime", "blue", 8, 13, 1.7}, {"crab", "", 4, 9, 1.9}}},
             {14, {{"slime", "blue", 8, 14, 1.7}, {"wasp", "red", 9, 12, 1.1}, {"gecko", "", 6, 11, 0.9}}},
             {13, {{"wasp", "red", 9, 13, 1.1}, {"slime", "green", 9, 15, 1.6}}},
             {13, {{"slime", "green", 9, 16, 1.6}, {"gecko", "", 7, 13, 0.9}, {"crab", "", 4, 13, 1.9}}},
             {12, {{"wasp", "blue", 10, 16, 1.1}, {"slime", "red", 10, 18, 1.6}, {"tortoise", "", 1, 70, 2.0}}},
         },
         .iron = {IronRule::Kind::OneTurretKind, "turret_fire"}},
        // 5
        {.name = "Mistfen",
         .story = "Gulls fly straight over the ponds, where no slime can walk.",
         .seed = 5004u,
         .spot = {0.510f, 0.93f},
         .look = IslandLook::Marsh,
         .waves = {
             {20, {{"slime", "green", 7, 3, 1.8}}},
             {17, {{"wasp", "blue", 4, 2, 1.2}, {"slime", "red", 4, 3, 1.8}}},
             {16, {{"slime", "red", 5, 4, 1.7}, {"crab", "", 3, 4, 1.8}, {"gull", "", 3, 3, 1.2}}},
             {16, {{"wasp", "green", 5, 2, 1.1}, {"slime", "blue", 6, 4, 1.7}, {"gecko", "", 4, 2, 0.9}}},
             {15, {{"slime", "blue", 6, 6, 1.7}, {"crab", "", 4, 6, 1.8}, {"gull", "", 4, 5, 1.2}}},
             {15, {{"wasp", "red", 7, 4, 1.1}, {"slime", "green", 7, 6, 1.7}}},
             {14, {{"slime", "green", 7, 8, 1.6}, {"crab", "", 4, 8, 1.8}, {"gull", "", 4, 6, 1.2}}},
             {13, {{"wasp", "blue", 8, 6, 1.1}, {"slime", "red", 8, 8, 1.6}}},
             {13, {{"slime", "red", 8, 10, 1.6}, {"crab", "", 5, 10, 1.8}, {"gull", "", 5, 8, 1.2}}},
             {12, {{"wasp", "green", 9, 8, 1.0}, {"slime", "blue", 10, 10, 1.5}, {"gecko", "", 8, 10, 0.9}}},
             {12, {{"slime", "blue", 10, 12, 1.5}, {"crab", "", 6, 12, 1.8}, {"gull", "", 6, 10, 1.2}}},
             {11, {{"wasp", "red", 10, 10, 1.0}, {"slime", "green", 11, 12, 1.5}}},
             {10, {{"slime", "green", 12, 15, 1.4}, {"crab", "", 7, 15, 1.8}, {"tortoise", "", 1, 90, 2.0}}},
         },
         .iron = {IronRule::Kind::NoMines}},
        // 6
        {.name = "Coral Teeth",
         .story = "Jellies break in two when they die. Thirteen waves, the last over forty strong.",
         .seed = 6009u,
         .spot = {0.615f, 0.52f},
         .look = IslandLook::Sandbar,
         .waves = {
             {20, {{"slime", "blue", 8, 3, 1.7}}},
             {17, {{"wasp", "red", 4, 2, 1.1}, {"slime", "green", 5, 3, 1.7}, {"jelly", "", 3, 3, 1.6}}},
             {16, {{"slime", "green", 5, 4, 1.6}, {"wasp", "blue", 6, 2, 1.1}}},
             {16, {{"wasp", "blue", 6, 3, 1.0}, {"slime", "red", 6, 5, 1.6}, {"jelly", "", 5, 4, 1.6}}},
             {15, {{"slime", "red", 7, 6, 1.6}, {"wasp", "green", 7, 4, 1.0}, {"gecko", "", 6, 7, 0.9}}},
             {15, {{"wasp", "green", 7, 6, 1.0}, {"slime", "blue", 8, 8, 1.6}, {"jelly", "", 6, 8, 1.6}}},
             {14, {{"slime", "blue", 8, 9, 1.5}, {"wasp", "red", 8, 7, 1.0}}},
             {13, {{"wasp", "red", 9, 8, 1.0}, {"gecko", "", 8, 10, 0.9}, {"jelly", "", 7, 10, 1.6}}},
             {13, {{"slime", "green", 9, 11, 1.5}, {"wasp", "blue", 10, 9, 0.9}}},
             {12, {{"wasp", "blue", 10, 10, 0.9}, {"slime", "red", 11, 12, 1.4}, {"jelly", "", 8, 13, 1.6}}},
             {12, {{"slime", "red", 11, 13, 1.4}, {"wasp", "green", 11, 11, 0.9}, {"gecko", "", 10, 16, 0.9}}},
             {11, {{"wasp", "green", 11, 12, 0.9}, {"slime", "blue", 12, 14, 1.4}, {"jelly", "", 9, 16, 1.6}}},
             {10, {{"slime", "blue", 14, 16, 1.3}, {"wasp", "red", 14, 14, 0.9}, {"tortoise", "", 1, 100, 2.0}}},
         },
         .iron = {IronRule::Kind::NoUpgrades}},
        // 7
        {.name = "Ashen Reach",
         .story = "Everything the sea has sent so far, of every colour. Choose your element well.",
         .seed = 7009u,
         .spot = {0.719f, 0.85f},
         .look = IslandLook::Ashland,
         .waves = {
             {20, {{"slime", "red", 8, 3, 1.6}}},
             {16, {{"wasp", "green", 4, 2, 1.1}, {"slime", "blue", 5, 3, 1.6}, {"crab", "", 2, 2, 1.7}}},
             {16, {{"slime", "blue", 5, 4, 1.5}, {"wasp", "red", 6, 2, 1.1}, {"gecko", "", 4, 5, 0.9}}},
             {15, {{"wasp", "red", 6, 3, 1.0}, {"slime", "green", 6, 5, 1.5}, {"gull", "", 3, 2, 1.1}}},
             {14, {{"slime", "green", 7, 6, 1.5}, {"jelly", "", 3, 6, 1.7}, {"crab", "", 4, 6, 1.7}}},
             {14, {{"wasp", "blue", 7, 5, 1.0}, {"slime", "red", 8, 7, 1.5}, {"gecko", "", 6, 6, 0.9}}},
             {14, {{"slime", "red", 8, 8, 1.4}, {"wasp", "green", 8, 6, 1.0}, {"gull", "", 4, 6, 1.1}}},
             {13, {{"wasp", "green", 9, 7, 1.0}, {"slime", "blue", 9, 9, 1.4}, {"crab", "", 5, 7, 1.7}}},
             {12, {{"slime", "blue", 9, 10, 1.4}, {"jelly", "", 4, 10, 1.7}, {"gecko", "", 8, 12, 0.9}}},
             {12, {{"wasp", "red", 10, 9, 0.9}, {"slime", "green", 11, 11, 1.3}, {"gull", "", 5, 7, 1.1}}},
             {12, {{"slime", "green", 11, 12, 1.3}, {"wasp", "blue", 11, 10, 0.9}, {"crab", "", 7, 12, 1.7}}},
             {11, {{"wasp", "blue", 11, 12, 0.9}, {"slime", "red", 12, 14, 1.3}, {"gecko", "", 10, 14, 0.9}}},
             {10, {{"slime", "red", 12, 15, 1.2}, {"jelly", "", 5, 15, 1.7}, {"gull", "", 6, 12, 1.1}}},
             {10, {{"wasp", "green", 14, 15, 0.8}, {"crab", "", 8, 15, 1.7}, {"tortoise", "", 1, 120, 2.0}}},
         },
         .iron = {IronRule::Kind::OneTurretKind, "turret_ice"}},
        // 8
        {.name = "Stormwatch",
         .story = "The waves grow long and the pauses short.",
         .seed = 8009u,
         .spot = {0.813f, 0.41f},
         .look = IslandLook::Stormlit,
         .waves = {
             {20, {{"slime", "green", 9, 9, 1.5}}},
             {16, {{"wasp", "blue", 5, 8, 1.0}, {"slime", "red", 5, 10, 1.5}, {"gull", "", 2, 6, 1.0}}},
             {16, {{"slime", "red", 6, 11, 1.4}, {"wasp", "green", 6, 9, 1.0}, {"crab", "", 4, 11, 1.6}}},
             {15, {{"wasp", "green", 7, 10, 0.9}, {"slime", "blue", 7, 12, 1.4}, {"jelly", "", 3, 10, 1.6}}},
             {14, {{"slime", "blue", 7, 13, 1.4}, {"gecko", "", 6, 16, 0.8}, {"gull", "", 4, 10, 1.0}}},
             {14, {{"wasp", "red", 8, 13, 0.9}, {"slime", "green", 8, 15, 1.4}, {"crab", "", 5, 13, 1.6}}},
             {14, {{"slime", "green", 9, 16, 1.3}, {"wasp", "blue", 9, 14, 0.9}, {"jelly", "", 4, 16, 1.6}}},
             {13, {{"wasp", "blue", 10, 15, 0.9}, {"gecko", "", 9, 18, 0.8}, {"gull", "", 5, 12, 1.0}}},
             {12, {{"slime", "red", 10, 18, 1.3}, {"wasp", "green", 11, 16, 0.8}, {"crab", "", 6, 18, 1.6}}},
             {12, {{"wasp", "green", 11, 17, 0.8}, {"slime", "blue", 11, 19, 1.2}, {"jelly", "", 4, 17, 1.6}}},
             {12, {{"slime", "blue", 12, 21, 1.2}, {"gecko", "", 11, 25, 0.8}, {"gull", "", 6, 17, 1.0}}},
             {11, {{"wasp", "red", 13, 20, 0.8}, {"slime", "green", 13, 22, 1.2}, {"crab", "", 8, 20, 1.6}}},
             {10, {{"slime", "green", 13, 23, 1.1}, {"wasp", "blue", 14, 21, 0.8}, {"jelly", "", 5, 23, 1.6}}},
             {10, {{"wasp", "blue", 16, 23, 0.7}, {"gecko", "", 14, 28, 0.8}, {"tortoise", "", 1, 140, 2.0}}},
         },
         .iron = {IronRule::Kind::NoMines}},
        // 9
        {.name = "Blackwater",
         .story = "The last shore before the Spire. Few have held it.",
         .seed = 9013u,
         .spot = {0.917f, 0.74f},
         .look = IslandLook::Stormlit,
         .waves = {
             {20, {{"slime", "blue", 9, 5, 1.5}}},
             {15, {{"wasp", "red", 5, 4, 1.0}, {"slime", "green", 5, 6, 1.5}, {"crab", "", 3, 4, 1.5}}},
             {15, {{"slime", "green", 6, 7, 1.4}, {"gecko", "", 5, 8, 0.8}, {"gull", "", 3, 6, 1.0}}},
             {14, {{"wasp", "blue", 7, 7, 0.9}, {"jelly", "", 3, 7, 1.5}, {"crab", "", 4, 7, 1.5}}},
             {14, {{"slime", "red", 7, 10, 1.4}, {"wasp", "green", 8, 8, 0.9}}},
             {13, {{"wasp", "green", 8, 9, 0.9}, {"gull", "", 4, 7, 1.0}, {"crab", "", 5, 9, 1.5}}},
             {13, {{"slime", "blue", 9, 12, 1.3}, {"wasp", "red", 9, 10, 0.9}, {"jelly", "", 4, 12, 1.5}}},
             {13, {{"wasp", "red", 10, 11, 0.9}, {"slime", "green", 10, 13, 1.3}, {"crab", "", 6, 11, 1.5}}},
             {12, {{"slime", "green", 10, 15, 1.3}, {"gecko", "", 9, 18, 0.8}, {"gull", "", 5, 12, 1.0}}},
             {12, {{"wasp", "blue", 11, 14, 0.8}, {"jelly", "", 4, 14, 1.5}, {"crab", "", 7, 14, 1.5}}},
             {11, {{"slime", "red", 12, 17, 1.2}, {"wasp", "green", 12, 15, 0.8}}},
             {11, {{"wasp", "green", 13, 16, 0.8}, {"gull", "", 6, 13, 1.0}, {"crab", "", 8, 16, 1.5}}},
             {11, {{"slime", "blue", 13, 19, 1.1}, {"wasp", "red", 14, 17, 0.8}, {"jelly", "", 5, 19, 1.5}}},
             {10, {{"wasp", "red", 14, 19, 0.7}, {"slime", "green", 14, 21, 1.1}, {"crab", "", 8, 19, 1.5}}},
             {10, {{"slime", "green", 18, 23, 1.1}, {"gecko", "", 16, 28, 0.8}, {"tortoise", "", 1, 160, 2.0}}},
         },
         .iron = {IronRule::Kind::OneTurretKind, "turret_magic"}},
        // 10
        {.name = "The Spire",
         .story = "The expedition's end: hold the altar against everything.",
         .seed = 10003u,
         .spot = {0.906f, 0.00f},
         .look = IslandLook::Saltcliff,
         .waves = {
             {20, {{"slime", "red", 10, 8, 1.4}}},
             {15, {{"wasp", "green", 6, 7, 0.9}, {"gull", "", 3, 6, 0.9}, {"crab", "", 4, 7, 1.4}}},
             {15, {{"slime", "blue", 6, 11, 1.3}, {"wasp", "red", 7, 9, 0.9}, {"jelly", "", 2, 11, 1.4}}},
             {14, {{"wasp", "red", 7, 10, 0.8}, {"gecko", "", 6, 12, 0.7}, {"crab", "", 4, 10, 1.4}}},
             {14, {{"slime", "green", 8, 13, 1.3}, {"wasp", "blue", 8, 11, 0.8}, {"gull", "", 4, 10, 0.9}}},
             {13, {{"wasp", "blue", 9, 12, 0.8}, {"jelly", "", 4, 12, 1.4}, {"crab", "", 5, 12, 1.4}}},
             {13, {{"slime", "red", 10, 16, 1.2}, {"wasp", "green", 10, 14, 0.8}, {"gecko", "", 9, 19, 0.7}}},
             {13, {{"wasp", "green", 10, 15, 0.8}, {"gull", "", 5, 12, 0.9}, {"crab", "", 6, 15, 1.4}}},
             {12, {{"slime", "blue", 11, 18, 1.2}, {"wasp", "red", 12, 16, 0.7}, {"jelly", "", 4, 18, 1.4}}},
             {12, {{"wasp", "red", 12, 18, 0.7}, {"gecko", "", 11, 22, 0.7}, {"crab", "", 7, 18, 1.4}}},
             {11, {{"slime", "green", 13, 21, 1.1}, {"wasp", "blue", 13, 19, 0.7}, {"gull", "", 6, 17, 0.9}}},
             {11, {{"wasp", "blue", 14, 20, 0.7}, {"jelly", "", 6, 20, 1.4}, {"crab", "", 8, 20, 1.4}}},
             {11, {{"slime", "red", 14, 24, 1.0}, {"wasp", "green", 15, 22, 0.7}, {"gecko", "", 13, 29, 0.7}}},
             {10, {{"wasp", "green", 15, 23, 0.6}, {"gull", "", 8, 18, 0.9}, {"crab", "", 9, 23, 1.4}}},
             {10, {{"slime", "blue", 19, 27, 1.0}, {"jelly", "", 8, 27, 1.4}, {"tortoise", "", 1, 180, 2.0}}},
         },
         .iron = {IronRule::Kind::NoUpgrades}},
    }};
    // The reference stays valid until the program ends, so callers may keep it, or pointers to the
    // rows and waves inside it, without copying the table.
    return islands;
}

// Maps an edition number to its table: 1 gives the first scripts, 2 the upgrades' edition, and
// every other number, 3 among them, the current one. An unknown number is therefore not reported
// here; a caller that must tell it apart has to ask isScriptEdition first.
const ExpeditionIslands& expeditionIslands(int scripts) {
    // A new edition needs its own branch for the one that is current today: the last branch
    // catches whatever is left, so battles recorded on today's edition would otherwise silently
    // move on to the newer table.
    return scripts == firstScripts ? firstExpeditionIslands()
           : scripts == upgradeScripts ? upgradeExpeditionIslands()
                                       : currentExpeditionIslands();
}

// Looks the island up in the battle's own edition, not in the current one, so that a resumed or
// replayed battle keeps the waves it began with. The result refers to the shared table and is not
// a copy.
const ExpeditionIsland& islandScript(const ExpeditionBattle& battle) {
    // The index is not checked: battle.island must be from 0 to 9, one less than the number the
    // player sees. A negative value would turn into a huge index in the cast.
    return expeditionIslands(battle.scripts)[static_cast<std::size_t>(battle.island)];
}

// Adds up the groups' counts, so a wave without groups gives 0. Island 1's last wave, 15 slimes
// and one tortoise, gives 16. Only what the script lists is counted, not anything a monster may
// leave behind when it dies.
int monsterCount(const Wave& wave) {
    int count = 0;
    for (const WaveGroup& group : wave.groups) count += group.count;
    return count;
}

// Finds a monster's group by walking the groups in order and taking each passed group's count off
// the index. In a wave of 3 wasps and then 4 slimes, index 4 is not below 3, becomes 1, and 1 is
// below 4, so it is a slime. The wave must have at least one group, and the result refers into the
// wave, so it must not outlive it.
const WaveGroup& groupOfMonster(const Wave& wave, int index) {
    for (const WaveGroup& group : wave.groups) {
        // The comparison is strict because indices start at 0: a group of 3 holds indices 0, 1 and
        // 2, and index 3 is the first monster of the next group.
        if (index < group.count) return group;
        // From here the index counts from the start of the next group, which is what lets the same
        // test serve every group.
        index -= group.count;
    }
    // Reached when the index is at or past the wave's monster count; such an index reads as the
    // last group's, where 7 in a wave of 7 gives the same group as 6.
    return wave.groups.back();
}

// Fills in the script from the battle's edition and island and the game's standard quiet start,
// then leaves the sum to the longer overload. The battle's island must be a valid index, as
// islandScript needs it.
std::optional<double> secondsToNextWave(const ExpeditionBattle& battle, long double time) {
    return secondsToNextWave(battle, islandScript(battle), time, quietStartSeconds);
}

// Works on the script passed in and doesn't read the battle's island or edition, so a caller may
// count on a script that is in no table. The battle's wave and toCome must belong to that same
// script, since both are used to find places in its waves.
std::optional<double> secondsToNextWave(const ExpeditionBattle& battle, const ExpeditionIsland& script,
                                        long double time, double quietStart) {
    const std::vector<Wave>& waves = script.waves;
    // battle.wave counts the waves already called, so it is also the 0-based index of the next
    // one. When it equals the number of waves there is no next wave, even if monsters of the last
    // one are still to come. This test also keeps the lookup of the next wave's pause below within
    // range.
    if (battle.wave >= static_cast<int>(waves.size())) return std::nullopt;
    // The clock of the script only runs once the quiet start is over; a timer
    // run out (a monster waiting for a free spawn tile) counts as no time.
    double seconds = std::max(0.0, static_cast<double>(quietStart - time)) + std::max(0.0, battle.waveTimer);
    // With nothing still to come, the timer already runs to the next wave and its pause must not
    // be added a second time. Before the first wave, 5 seconds of quiet left and a timer of 20
    // give 25.
    if (battle.toCome > 0) {
        // The wave under way is one behind the next, hence the minus one. This relies on toCome
        // being 0 until the first wave is called; with wave at 0 the index would fall before the
        // start of the list.
        const Wave& underWay = waves[static_cast<std::size_t>(battle.wave - 1)];
        // The monsters still to come have the indices from count - toCome to count - 1, and the
        // first of them is already covered by the timer, so the loop starts one later. On
        // Reedmarsh's second wave (3 wasps, 4 slimes) with 5 to come and 0.5 on the timer, it adds
        // indices 3 to 6, four slimes at 2.0 each. With the next pause of 18 that makes 26.5
        // seconds. With one monster left the loop adds nothing.
        const int count = monsterCount(underWay);
        // The timer runs to the next monster; each one after it comes its group's interval later.
        for (int index = count - battle.toCome + 1; index < count; ++index)
            seconds += groupOfMonster(underWay, index).interval;
        // The pause belongs to the wave it comes before, so it is read from the next wave and not
        // from the one under way. It counts from the last monster's coming, which is the moment
        // the sum has reached by now.
        seconds += waves[static_cast<std::size_t>(battle.wave)].pause;
    }
    return seconds;
}

// Merges the groups into a list for the preview, adding a group's count to an earlier entry that
// looks the same. Groups of 4 red slimes, 3 blue wasps and 2 red slimes give 6 red slimes, then 3
// blue wasps. The entries hold the groups' own text pointers, not copies of the text.
std::vector<WaveMonsters> monstersOfWave(const Wave& wave) {
    std::vector<WaveMonsters> monsters;
    for (const WaveGroup& group : wave.groups) {
        // A kind of one look is one entry whatever colours its groups name.
        const auto same = std::find_if(monsters.begin(), monsters.end(), [&](const WaveMonsters& entry) {
            // Sprite names are compared instead of the kind and colour texts, so the kind itself
            // decides whether a colour makes a difference. Comparing the texts directly would
            // split a kind of one look into several entries.
            return monsterSpriteName(monsterKind(entry.monster), entry.colour) ==
                   monsterSpriteName(monsterKind(group.monster), group.colour);
        });
        // The iterator found above is used before anything is appended, which matters because
        // push_back may move the list's storage. A merged entry keeps the kind and colour of the
        // group that came first, and so its place in the order.
        if (same != monsters.end())
            same->count += group.count;
        else
            monsters.push_back({group.monster, group.colour, group.count});
    }
    return monsters;
}
