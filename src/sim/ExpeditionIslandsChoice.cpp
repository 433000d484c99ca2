#include "sim/Expedition.h"

#include <algorithm>
#include <cmath>

#include "sim/Kinds.h"

// The current edition of the islands' scripts: the upgrades' edition with each
// island made tougher or gentler by one row, so that the share the best of the
// bench's players wins falls from the first island to the last and no one way
// of playing holds every island (docs/balance.md gives the table this was tuned
// with). Health, count and pause are percent of the upgrades' edition's.
const std::array<ScriptChange, expeditionIslandCount> choiceScriptChanges = {{
    {100, 100, 100, 0},  // 1 Driftwood Key: as it was, every player but the ice-only one wins it
    {100, 100, 100, 0},  // 2 Reedmarsh
    {85, 100, 100, 0},  // 3 Saltcliff
    {115, 100, 100, 0},  // 4 Emberrock
    {90, 130, 100, 0},  // 5 Mistfen
    {85, 100, 100, 0},  // 6 Coral Teeth
    {85, 100, 100, 0},  // 7 Ashen Reach
    {100, 100, 110, 0},  // 8 Stormwatch
    {125, 100, 100, 0},  // 9 Blackwater
    {95, 100, 100, 0},  // 10 The Spire
}};

namespace {

int scaled(int value, int percent) { return std::max(1, static_cast<int>(std::lround(value * percent / 100.0))); }

}  // namespace

ExpeditionIsland changedIsland(const ExpeditionIsland& upgrade, const ScriptChange& change) {
    ExpeditionIsland island = upgrade;
    for (Wave& wave : island.waves) {
        wave.pause = wave.pause * change.pausePercent / 100.0;
        for (WaveGroup& group : wave.groups) {
            group.health = scaled(group.health, change.healthPercent);
            // The tyrant comes alone, whatever the island's numbers.
            if (!monsterKind(group.monster).healthBarInHud) group.count = scaled(group.count, change.countPercent);
        }
    }
    const Wave last = island.waves.back();
    for (int repeat = 0; repeat < change.lastWaveRepeats; ++repeat) island.waves.push_back(last);
    return island;
}

const ExpeditionIslands& currentExpeditionIslands() {
    static const ExpeditionIslands islands = [] {
        ExpeditionIslands made = upgradeExpeditionIslands();
        for (std::size_t island = 0; island < made.size(); ++island)
            made[island] = changedIsland(made[island], choiceScriptChanges[island]);
        return made;
    }();
    return islands;
}
