#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/Expedition.h"

// The challenges of a won island, and "Keep going" after its last wave: the
// waves they play, made from the island's script by the rules below, and what
// the iron rule forbids.

// The challenges' numbers, as a ruleset holds them.
struct ChallengeNumbers {
    // Heroic: every group's health is this many per cent of the script's
    // (rounded down), every wave's pause this many per cent of the script's,
    // and this many waves more come at the end, each the script's last wave
    // again, as tough as the others.
    int heroicHealthPercent;
    int heroicPausePercent;
    int heroicExtraWaves;
    // Keep going: the k-th wave after the last (k from 1) is the last wave of
    // the script played, each group's health raised by k times this many per
    // cent of its own (rounded down) and one monster more in each group for
    // every this many waves (k / keepGoingWavesPerExtraMonster, rounded down),
    // after the last wave's pause.
    int keepGoingHealthPercentPerWave;
    int keepGoingWavesPerExtraMonster;
};

// The game's own challenges.
inline constexpr ChallengeNumbers standardChallengeNumbers{
    .heroicHealthPercent = 150,
    .heroicPausePercent = 70,
    .heroicExtraWaves = 1,
    .keepGoingHealthPercentPerWave = 20,
    .keepGoingWavesPerExtraMonster = 2,
};

// The most waves a battle that kept going is read back with from a file: far
// beyond any the player lives to see (its health is then 200 times the last
// wave's), and a bound on what a damaged file can make the reader build.
inline constexpr int mostKeptGoingWaves = 1000;

// The waves of the heroic island of this script.
std::vector<Wave> heroicWaves(const std::vector<Wave>& script, const ChallengeNumbers& numbers);
// The k-th wave (1 for the first) after the last of the waves played.
Wave keptGoingWave(const std::vector<Wave>& played, int k, const ChallengeNumbers& numbers);
// The script a battle plays on this island: its own waves, or its heroic ones,
// and once it kept going at least `waves` waves in all (the kept-going waves after them).
ExpeditionIsland playedScript(const ExpeditionIsland& island, Challenge challenge, bool keptGoing, int waves,
                              const ChallengeNumbers& numbers);
// How many waves the script of this island has, played with this challenge, before "Keep going".
int scriptedWaveCount(const ExpeditionIsland& island, Challenge challenge, const ChallengeNumbers& numbers);

// A challenge's stable name, as progress.cfg, save.cfg and the recordings write it.
struct ChallengeName {
    Challenge challenge;
    std::string_view name;
};
inline constexpr ChallengeName challengeNames[] = {
    {Challenge::Heroic, "heroic"},
    {Challenge::Iron, "iron"},
};
// "heroic" or "iron"; empty for none.
std::string_view challengeName(Challenge challenge);
std::optional<Challenge> challengeNamed(std::string_view name);
// The word save.cfg and the recordings write for a battle that kept going.
inline constexpr std::string_view keptGoingName = "keptgoing";
// The challenge and "Keep going" as save.cfg and the recordings write them:
// the challenge's name, then keptGoingName, separated by a space, each only
// when it holds ("heroic", "keptgoing", "iron keptgoing"); empty for neither.
std::string challengeFields(Challenge challenge, bool keptGoing);
// The reverse: false for anything challengeFields never writes, or for nothing.
bool readChallengeFields(std::string_view text, Challenge& challenge, bool& keptGoing);
// Whether a battle's place in its script fits the script played with its
// challenge: the waves called within it (kept going: past its scripted waves,
// at most mostKeptGoingWaves) and the monsters still to come within the wave
// under way. Challenges and "Keep going" play the editions that have them only (scriptsHaveChallenges).
bool fitsPlayedScript(const ExpeditionIsland& island, const ExpeditionBattle& battle, const ChallengeNumbers& numbers);

// What the island's iron rule forbids: a building of this kind (a turret's
// sprite name, or the mine when `mine`), or any upgrade.
bool ironRuleForbidsBuilding(const IronRule& rule, std::string_view kind, bool mine);
bool ironRuleForbidsUpgrades(const IronRule& rule);
