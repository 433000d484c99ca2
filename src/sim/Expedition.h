#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "world/IslandLook.h"

// The expedition: a chain of islands, each built from a fixed seed and played
// through a script of waves, won when its last wave is cleared.

// How a new game is played: Classic is the endless stream on a fresh island;
// the expedition plays its islands one after another.
enum class Mode { Classic = 0, Expedition = 1 };

// The islands of the expedition, numbered 1 to this in the game's texts: each
// edition's table of them (ExpeditionIslands below) holds exactly this many rows.
inline constexpr int expeditionIslandCount = 10;

// A run of monsters of one kind within a wave: `count` of them, one every
// `interval` seconds (the first of a wave comes at once), each with `health`
// before the difficulty is added, as in Classic.
struct WaveGroup {
    const char* monster;  // a monster kind's type, Classic's or the expedition's own, e.g. "slime", "crab"
    const char* colour;   // one of monsterColours, e.g. "red"; not read for a kind of one look
    int count;
    int health;
    double interval;
};

// A wave: its groups come one after another. `pause` is the quiet before it,
// counted from the moment the last monster of the wave before it came (for the
// first wave: from the end of the quiet start).
struct Wave {
    double pause;
    std::vector<WaveGroup> groups;
};

// Where an island lies on the expedition's map: its foot's middle as a share
// of the map's width, and of the route's height from its top (0) to its bottom
// (1). Every island row names one: it has no spot by default.
struct MapSpot {
    constexpr MapSpot(float across, float down) : across(across), down(down) {}
    float across;
    float down;
};

// An island's rule of restraint, its iron challenge: the one turret kind that
// may be built, or no upgrades, or no mines. The map states it before the start
// and the battle refuses what it forbids (sim/Challenges.h).
struct IronRule {
    enum class Kind { NoMines, NoUpgrades, OneTurretKind };
    Kind kind = Kind::NoMines;
    // OneTurretKind: the turret row's sprite name, the only turret that may be built.
    const char* turret = nullptr;
};

// One island of the expedition: built from `seed` by the island generator, then
// played through its waves. Its name and story line show on the map, at its spot.
struct ExpeditionIsland {
    const char* name;
    const char* story;
    unsigned seed;
    MapSpot spot;
    // Only paint: the ground, trees, sky and weather it is drawn with.
    IslandLook look = IslandLook::Meadow;
    std::vector<Wave> waves;
    // Its iron challenge, once won; each row of the current scripts names one
    // (the first edition's rows need none: challenges play the upgrades' edition and later ones).
    IronRule iron = {};
};

// An edition's islands in their order: a table of one row too few or too many
// does not compile.
using ExpeditionIslands = std::array<ExpeditionIsland, expeditionIslandCount>;

// The islands' scripts come in editions. A new battle plays the current ones; a
// battle recorded or saved with an earlier edition replays and resumes with it,
// so that it comes to what it came to when it was played.
inline constexpr int firstScripts = 1;    // the expedition's first ten scripts
inline constexpr int upgradeScripts = 2;  // with the new foes and the upgrades
inline constexpr int choiceScripts = 3;   // tuned for the choices: the targeting rules and every player's play
// The edition a new battle plays. A newer edition keeps the upgrades, and a
// recording of format 3 keeps playing upgradeScripts, the edition it was written on.
inline constexpr int currentScripts = choiceScripts;
inline constexpr bool isScriptEdition(int scripts) { return scripts >= firstScripts && scripts <= currentScripts; }
// The editions whose islands have challenges and Keep going: the upgrades' edition, which
// brought them (its rows name the iron rules), and every one after it, made from it.
inline constexpr bool scriptsHaveChallenges(int scripts) { return scripts >= upgradeScripts && scripts <= currentScripts; }

// The ten islands in their order, in an edition of their scripts
// (sim/ExpeditionIslands.cpp holds the upgrades' edition, ExpeditionIslandsFirst.cpp the first,
// ExpeditionIslandsChoice.cpp the current one, made from the upgrades' by a row of changes per island).
const ExpeditionIslands& expeditionIslands(int scripts = currentScripts);
const ExpeditionIslands& firstExpeditionIslands();
const ExpeditionIslands& upgradeExpeditionIslands();
const ExpeditionIslands& currentExpeditionIslands();

// How the current edition makes an island's script from the upgrades' edition:
// every monster's health, every group's count (the tyrant's aside: one) and
// every pause scaled, in percent, and its last wave `lastWaveRepeats` more times.
struct ScriptChange {
    int healthPercent;
    int countPercent;
    int pausePercent;
    int lastWaveRepeats;
};
// Each island's change, in the islands' order.
extern const std::array<ScriptChange, expeditionIslandCount> choiceScriptChanges;
// The island's script made from `upgrade` by `change`.
ExpeditionIsland changedIsland(const ExpeditionIsland& upgrade, const ScriptChange& change);

// Monsters in a wave, all groups together.
int monsterCount(const Wave& wave);
// The `index`th monster of a wave (0 = first) as its group describes it.
const WaveGroup& groupOfMonster(const Wave& wave, int index);

// How a won island is played again: as it is, heroic (tougher waves, won with no
// heart lost) or iron (its rule of restraint). Its stable name in the files is
// challengeNames' (sim/Challenges.h).
enum class Challenge { None = 0, Heroic = 1, Iron = 2 };

// An expedition battle's place in its island's script.
struct ExpeditionBattle {
    int island = 0;  // 0-based index into expeditionIslands()
    // Waves called so far: the wave under way is waves[wave - 1]; 0 before the first.
    int wave = 0;
    // Monsters of the wave under way still to come: the last `toCome` of its list.
    int toCome = 0;
    // Seconds until the next monster of the wave under way comes or, once it
    // has all come, until the next wave is called.
    double waveTimer = 0;
    // Seconds the island has been played, unpaused, the quiet start included.
    double elapsed = 0;
    // The edition of the scripts the battle plays.
    int scripts = currentScripts;
    // The challenge played (on an edition that has them, scriptsHaveChallenges).
    Challenge challenge = Challenge::None;
    // "Keep going" was taken after the last wave: waves made from the script
    // come until the hearts are gone (sim/Challenges.h), none is ever the last.
    bool keptGoing = false;
};

// The island a battle is played on, in the edition of the scripts it plays.
const ExpeditionIsland& islandScript(const ExpeditionBattle& battle);

// Seconds until the next wave is called, at game time `time`: what is left of
// the quiet start, then, while a wave is still coming, the intervals of its
// monsters still to come and the next wave's pause; once it has all come, the
// timer. None once the last wave has been called.
std::optional<double> secondsToNextWave(const ExpeditionBattle& battle, long double time);
// The same on the script given, with the quiet start given (a battle's own, Battle::secondsToNextWave).
std::optional<double> secondsToNextWave(const ExpeditionBattle& battle, const ExpeditionIsland& script,
                                        long double time, double quietStart);

// The monsters of a wave as its preview shows them: one entry per kind and
// colour, in the order they first come, with how many of them come in all.
struct WaveMonsters {
    const char* monster;
    const char* colour;
    int count;
};
std::vector<WaveMonsters> monstersOfWave(const Wave& wave);

// How an expedition's island ended, as its end screen tells it.
struct IslandOutcome {
    int island = 0;
    bool won = false;
    int stars = 0;  // 0 for a lost island
    int hearts = 0;
    double seconds = 0;  // the island's elapsed time
    int kills = 0;
    int crystals = 0;  // earned on the island: mines, kills and next-wave bonuses
    Challenge challenge = Challenge::None;
    // The island kept going after its last wave; `wave` is the wave it reached.
    bool keptGoing = false;
    int wave = 0;
};

// Stars for a won island: three with no heart lost, two with three or four
// hearts left, one otherwise.
inline int starsForHeartsLeft(int hearts) { return hearts >= 5 ? 3 : hearts >= 3 ? 2 : 1; }

// Calling the next wave early pays this many crystals per whole second saved.
inline constexpr int nextWaveBonusPerSecond = 2;
inline int nextWaveBonus(double secondsSaved) {
    return secondsSaved > 0 ? static_cast<int>(secondsSaved) * nextWaveBonusPerSecond : 0;
}
