#include "sim/Expedition.h"

#include <algorithm>
#include <string_view>

#include "sim/Rules.h"

// The expedition's islands, in their order. Each island's seed builds it with
// the island generator; its waves are its whole script. A group reads: kind,
// colour, how many, health (the difficulty is added), seconds between two.
// docs/balance.md says how these numbers were chosen.
const std::vector<ExpeditionIsland>& expeditionIslands() {
    static const std::vector<ExpeditionIsland> islands = {
        // 1
        {"Driftwood Key",
         "The shore is quiet. Build, and learn what the turrets can do.",
         1001u,
         {
             {20, {{"slime", "red", 6, 7, 2.0}}},
             {18, {{"slime", "blue", 3, 7, 1.9}, {"slime", "red", 3, 7, 1.9}}},
             {18, {{"slime", "green", 4, 8, 1.9}, {"wasp", "blue", 4, 6, 1.4}}},
             {17, {{"wasp", "red", 4, 7, 1.4}, {"slime", "green", 4, 9, 1.9}}},
             {17, {{"slime", "blue", 6, 10, 1.8}, {"wasp", "red", 6, 8, 1.3}, {"slime", "green", 6, 10, 1.8}}},
         }},
        // 2
        {"Reedmarsh",
         "Wasps join the slimes: quick, frail and many.",
         2024u,
         {
             {20, {{"slime", "green", 6, 8, 1.9}}},
             {17, {{"wasp", "red", 4, 7, 1.3}, {"slime", "green", 4, 9, 1.8}}},
             {17, {{"slime", "blue", 4, 9, 1.8}, {"wasp", "red", 4, 7, 1.3}}},
             {16, {{"wasp", "green", 5, 8, 1.2}, {"slime", "blue", 5, 10, 1.7}}},
             {16, {{"slime", "red", 5, 11, 1.7}, {"wasp", "green", 5, 9, 1.2}}},
             {16, {{"wasp", "blue", 8, 10, 1.1}, {"slime", "red", 8, 12, 1.6}, {"wasp", "green", 8, 10, 1.1}}},
         }},
        // 3
        {"Saltcliff",
         "More monsters come from more sides. Mines pay for turrets.",
         3307u,
         {
             {20, {{"slime", "blue", 7, 9, 1.8}}},
             {16, {{"wasp", "green", 4, 8, 1.2}, {"slime", "blue", 4, 10, 1.7}}},
             {16, {{"slime", "red", 5, 11, 1.7}, {"wasp", "green", 5, 9, 1.2}}},
             {15, {{"wasp", "blue", 5, 9, 1.1}, {"slime", "red", 5, 11, 1.6}}},
             {15, {{"slime", "green", 6, 12, 1.6}, {"wasp", "blue", 6, 10, 1.1}}},
             {15, {{"wasp", "red", 6, 11, 1.1}, {"slime", "green", 6, 13, 1.5}}},
             {14, {{"slime", "blue", 9, 14, 1.5}, {"wasp", "red", 9, 12, 1.0}, {"slime", "green", 9, 14, 1.5}}},
         }},
        // 4
        {"Emberrock",
         "The slimes here are tougher. Fire makes short work of them.",
         4411u,
         {
             {20, {{"slime", "red", 8, 10, 1.6}}},
             {15, {{"wasp", "blue", 4, 9, 1.1}, {"slime", "red", 4, 11, 1.6}}},
             {15, {{"slime", "green", 5, 12, 1.5}, {"wasp", "blue", 5, 10, 1.1}}},
             {14, {{"wasp", "red", 6, 11, 1.0}, {"slime", "green", 6, 13, 1.5}}},
             {14, {{"slime", "blue", 6, 13, 1.4}, {"wasp", "red", 6, 11, 1.0}}},
             {14, {{"wasp", "green", 7, 12, 0.9}, {"slime", "blue", 7, 14, 1.4}}},
             {13, {{"slime", "red", 7, 15, 1.3}, {"wasp", "green", 7, 13, 0.9}}},
             {13, {{"wasp", "blue", 10, 14, 0.8}, {"slime", "red", 10, 16, 1.3}, {"wasp", "green", 10, 14, 0.8}}},
         }},
        // 5
        {"Mistfen",
         "Long waves with short pauses. Call waves early for crystals.",
         5150u,
         {
             {20, {{"slime", "green", 9, 11, 1.5}}},
             {14, {{"wasp", "red", 5, 10, 1.1}, {"slime", "green", 5, 12, 1.5}}},
             {14, {{"slime", "blue", 5, 13, 1.4}, {"wasp", "red", 5, 11, 1.0}}},
             {13, {{"wasp", "green", 6, 12, 1.0}, {"slime", "blue", 6, 14, 1.4}}},
             {13, {{"slime", "red", 7, 15, 1.3}, {"wasp", "green", 7, 13, 0.9}}},
             {13, {{"wasp", "blue", 7, 13, 0.9}, {"slime", "red", 7, 15, 1.3}}},
             {12, {{"slime", "green", 8, 16, 1.2}, {"wasp", "blue", 8, 14, 0.8}}},
             {12, {{"wasp", "red", 8, 15, 0.8}, {"slime", "green", 8, 17, 1.2}}},
             {12, {{"slime", "blue", 12, 18, 1.1}, {"wasp", "red", 12, 16, 0.7}, {"slime", "green", 12, 18, 1.1}}},
         }},
        // 6
        {"Coral Teeth",
         "Swarms of wasps, then slimes that will not stop.",
         6262u,
         {
             {20, {{"slime", "blue", 10, 13, 1.4}}},
             {13, {{"wasp", "green", 5, 11, 0.9}, {"slime", "blue", 5, 13, 1.3}}},
             {13, {{"slime", "red", 6, 14, 1.3}, {"wasp", "green", 6, 12, 0.9}}},
             {12, {{"wasp", "blue", 6, 13, 0.8}, {"slime", "red", 6, 15, 1.2}}},
             {12, {{"slime", "green", 7, 16, 1.2}, {"wasp", "blue", 7, 14, 0.8}}},
             {12, {{"wasp", "red", 8, 15, 0.8}, {"slime", "green", 8, 17, 1.1}}},
             {11, {{"slime", "blue", 8, 17, 1.1}, {"wasp", "red", 8, 15, 0.7}}},
             {11, {{"wasp", "green", 9, 16, 0.6}, {"slime", "blue", 9, 18, 1.0}}},
             {11, {{"slime", "red", 9, 19, 1.0}, {"wasp", "green", 9, 17, 0.6}}},
             {10, {{"wasp", "blue", 13, 18, 0.6}, {"slime", "red", 13, 20, 0.9}, {"wasp", "green", 13, 18, 0.6}}},
         }},
        // 7
        {"Ashen Reach",
         "Every colour at once. Choose your element well.",
         7373u,
         {
             {20, {{"slime", "red", 10, 14, 1.3}}},
             {12, {{"wasp", "blue", 6, 13, 0.8}, {"slime", "red", 6, 15, 1.2}}},
             {12, {{"slime", "green", 6, 15, 1.2}, {"wasp", "blue", 6, 13, 0.8}}},
             {11, {{"wasp", "red", 7, 14, 0.7}, {"slime", "green", 7, 16, 1.1}}},
             {11, {{"slime", "blue", 7, 17, 1.1}, {"wasp", "red", 7, 15, 0.7}}},
             {11, {{"wasp", "green", 8, 16, 0.6}, {"slime", "blue", 8, 18, 1.0}}},
             {10, {{"slime", "red", 9, 19, 1.0}, {"wasp", "green", 9, 17, 0.6}}},
             {10, {{"wasp", "blue", 9, 17, 0.5}, {"slime", "red", 9, 19, 0.9}}},
             {10, {{"slime", "green", 10, 20, 0.9}, {"wasp", "blue", 10, 18, 0.5}}},
             {10, {{"wasp", "red", 10, 19, 0.4}, {"slime", "green", 10, 21, 0.8}}},
             {10, {{"slime", "blue", 14, 22, 0.8}, {"wasp", "red", 14, 20, 0.4}, {"slime", "green", 14, 22, 0.8}}},
         }},
        // 8
        {"Stormwatch",
         "The waves grow long and the pauses short.",
         8484u,
         {
             {20, {{"slime", "green", 11, 15, 1.2}}},
             {11, {{"wasp", "red", 6, 14, 0.7}, {"slime", "green", 6, 16, 1.1}}},
             {11, {{"slime", "blue", 7, 17, 1.1}, {"wasp", "red", 7, 15, 0.7}}},
             {10, {{"wasp", "green", 7, 15, 0.6}, {"slime", "blue", 7, 17, 1.0}}},
             {10, {{"slime", "red", 8, 18, 1.0}, {"wasp", "green", 8, 16, 0.6}}},
             {10, {{"wasp", "blue", 8, 17, 0.5}, {"slime", "red", 8, 19, 0.9}}},
             {10, {{"slime", "green", 9, 20, 0.9}, {"wasp", "blue", 9, 18, 0.5}}},
             {10, {{"wasp", "red", 10, 19, 0.4}, {"slime", "green", 10, 21, 0.8}}},
             {10, {{"slime", "blue", 10, 21, 0.8}, {"wasp", "red", 10, 19, 0.4}}},
             {10, {{"wasp", "green", 11, 20, 0.4}, {"slime", "blue", 11, 22, 0.7}}},
             {10, {{"slime", "red", 11, 23, 0.7}, {"wasp", "green", 11, 21, 0.4}}},
             {10, {{"wasp", "blue", 16, 22, 0.4}, {"slime", "red", 16, 24, 0.6}, {"wasp", "green", 16, 22, 0.4}}},
         }},
        // 9
        {"Blackwater",
         "The last shore before the Spire. Few have held it.",
         9595u,
         {
             {20, {{"slime", "blue", 12, 16, 1.0}}},
             {10, {{"wasp", "green", 6, 15, 0.6}, {"slime", "blue", 6, 17, 1.0}}},
             {10, {{"slime", "red", 7, 18, 0.9}, {"wasp", "green", 7, 16, 0.6}}},
             {10, {{"wasp", "blue", 8, 17, 0.5}, {"slime", "red", 8, 19, 0.9}}},
             {10, {{"slime", "green", 8, 19, 0.8}, {"wasp", "blue", 8, 17, 0.5}}},
             {10, {{"wasp", "red", 9, 18, 0.4}, {"slime", "green", 9, 20, 0.8}}},
             {10, {{"slime", "blue", 9, 21, 0.7}, {"wasp", "red", 9, 19, 0.4}}},
             {10, {{"wasp", "green", 10, 20, 0.4}, {"slime", "blue", 10, 22, 0.7}}},
             {10, {{"slime", "red", 11, 23, 0.6}, {"wasp", "green", 11, 21, 0.4}}},
             {10, {{"wasp", "blue", 11, 21, 0.4}, {"slime", "red", 11, 23, 0.6}}},
             {10, {{"slime", "green", 12, 24, 0.5}, {"wasp", "blue", 12, 22, 0.4}}},
             {10, {{"wasp", "red", 16, 23, 0.4}, {"slime", "green", 16, 25, 0.5}, {"wasp", "blue", 16, 23, 0.4}}},
         }},
        // 10
        {"The Spire",
         "The expedition's end: hold the altar against everything.",
         10706u,
         {
             {20, {{"slime", "red", 13, 17, 0.9}}},
             {10, {{"wasp", "blue", 7, 16, 0.5}, {"slime", "red", 7, 18, 0.9}}},
             {10, {{"slime", "green", 7, 19, 0.8}, {"wasp", "blue", 7, 17, 0.5}}},
             {10, {{"wasp", "red", 8, 18, 0.4}, {"slime", "green", 8, 20, 0.8}}},
             {10, {{"slime", "blue", 9, 21, 0.7}, {"wasp", "red", 9, 19, 0.4}}},
             {10, {{"wasp", "green", 9, 19, 0.4}, {"slime", "blue", 9, 21, 0.7}}},
             {10, {{"slime", "red", 10, 22, 0.6}, {"wasp", "green", 10, 20, 0.4}}},
             {10, {{"wasp", "blue", 10, 21, 0.4}, {"slime", "red", 10, 23, 0.6}}},
             {10, {{"slime", "green", 11, 24, 0.5}, {"wasp", "blue", 11, 22, 0.4}}},
             {10, {{"wasp", "red", 12, 23, 0.4}, {"slime", "green", 12, 25, 0.5}}},
             {10, {{"slime", "blue", 12, 25, 0.5}, {"wasp", "red", 12, 23, 0.4}}},
             {10, {{"wasp", "green", 17, 24, 0.4}, {"slime", "blue", 17, 26, 0.5}, {"wasp", "red", 17, 24, 0.4}}},
         }},
    };
    return islands;
}

int monsterCount(const Wave& wave) {
    int count = 0;
    for (const WaveGroup& group : wave.groups) count += group.count;
    return count;
}

const WaveGroup& groupOfMonster(const Wave& wave, int index) {
    for (const WaveGroup& group : wave.groups) {
        if (index < group.count) return group;
        index -= group.count;
    }
    return wave.groups.back();
}

std::optional<double> secondsToNextWave(const ExpeditionBattle& battle, long double time) {
    const std::vector<Wave>& waves = expeditionIslands()[static_cast<std::size_t>(battle.island)].waves;
    if (battle.wave >= static_cast<int>(waves.size())) return std::nullopt;
    // The clock of the script only runs once the quiet start is over; a timer
    // run out (a monster waiting for a free spawn tile) counts as no time.
    double seconds = std::max(0.0, static_cast<double>(quietStartSeconds - time)) + std::max(0.0, battle.waveTimer);
    if (battle.toCome > 0) {
        const Wave& underWay = waves[static_cast<std::size_t>(battle.wave - 1)];
        const int count = monsterCount(underWay);
        // The timer runs to the next monster; each one after it comes its group's interval later.
        for (int index = count - battle.toCome + 1; index < count; ++index)
            seconds += groupOfMonster(underWay, index).interval;
        seconds += waves[static_cast<std::size_t>(battle.wave)].pause;
    }
    return seconds;
}

std::vector<WaveMonsters> monstersOfWave(const Wave& wave) {
    std::vector<WaveMonsters> monsters;
    for (const WaveGroup& group : wave.groups) {
        const auto same = std::find_if(monsters.begin(), monsters.end(), [&](const WaveMonsters& entry) {
            return std::string_view(entry.monster) == group.monster && std::string_view(entry.colour) == group.colour;
        });
        if (same != monsters.end())
            same->count += group.count;
        else
            monsters.push_back({group.monster, group.colour, group.count});
    }
    return monsters;
}
