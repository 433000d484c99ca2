#pragma once

#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "sim/BattleObserver.h"
#include "sim/Expedition.h"
#include "world/IslandLook.h"
#include "world/TileKind.h"

class Battle;
struct MonsterKind;
struct TurretKind;

// What a battle came to, told in full: gathered while it is played (again) by
// a ReportGatherer, which only watches.

// A turret at one of its levels on one tile: a turret upgraded twice has a row
// per level, and one sold and bought again of the same kind on the same tile
// goes on in the same row.
struct TurretRecord {
    sf::Vector2i tile;
    const TurretKind* kind = nullptr;
    int level = 1;
    int shots = 0;
    // Health its blows took from monsters (a shot's points, its poison's and
    // the explosions of the deaths it caused), no more than each monster had.
    long long damage = 0;
    // Monsters that died of its blows.
    int kills = 0;
};

// Every monster of a kind falls into one of three: killed (it died before it
// ever reached the altar), reachedAltar (it struck the altar, whatever became
// of it afterwards) and left (on the island still at the end), so that
// spawned = killed + reachedAltar + left.
struct FoeRecord {
    const MonsterKind* kind = nullptr;
    // Came ashore, broke off a monster that split, or stood on the island when the recording began.
    int spawned = 0;
    int killed = 0;
    int reachedAltar = 0;
    int left = 0;
};

// A monster that came ashore.
struct SpawnRecord {
    double time = 0;  // the battle's time, seconds
    sf::Vector2i tile;
    const MonsterKind* kind = nullptr;
    // The colour its sprite name gives ("red", "green", "blue"); empty for a kind of one look.
    std::string colour;
};

// The battle as it stood at a whole second of its time.
struct ReportSample {
    double time = 0;  // whole seconds
    int crystals = 0;
    int hearts = 0;
    int monsters = 0;  // on the island
};

// The hearts a stretch of the battle cost: on an expedition's island a wave
// (from the moment it is called; wave 0 is the quiet start), in Classic, whose
// monsters come as one endless stream, a minute of the battle's time (minute
// 1 is its first 60 seconds).
struct HeartsLostRecord {
    int period = 0;
    int hearts = 0;
};

struct BattleReport {
    Mode mode = Mode::Classic;
    // In the order they first stood or fired.
    std::vector<TurretRecord> turrets;
    // In the order the kinds first came.
    std::vector<FoeRecord> foes;
    std::vector<SpawnRecord> spawns;
    // From the whole second the battle began in to the one its end came in, whose sample is the end.
    std::vector<ReportSample> series;
    // Only the stretches that cost hearts, in order.
    std::vector<HeartsLostRecord> heartsLost;
    // How many of the monsters that struck the altar came ashore on each tile.
    int altarShores[islandSize][islandSize] = {};
    // The island's ground, for its picture, and the look it is painted in.
    int map[islandSize][islandSize] = {};
    IslandLook look = IslandLook::Meadow;
    // Monsters that died during the battle: of the turrets' blows, of their own
    // blows on the altar, or of blows no turret is known for (the poison of a
    // monster poisoned before the recording began, the explosions of monsters
    // that died at the altar). totalKills is the battle's own count of kills
    // since the recording began, as the score screen counts them.
    int totalKills = 0;
    int killsAtAltar = 0;
    int killsByNoTurret = 0;
    long long damageByNoTurret = 0;
    int heartsAtStart = 0;
    int heartsAtEnd = 0;
    double seconds = 0;

    // The stretch that cost the most hearts (the first of several as costly), or null when none cost any.
    const HeartsLostRecord* costliest() const;
    int turretKills() const;
};

// Follows a battle from the moment it is made, as the battle's observer, and
// tells what it saw in a BattleReport. The one who plays the battle says when a
// frame's commands were carried out and when its step begins and ends.
class ReportGatherer final : public BattleObserver {
public:
    explicit ReportGatherer(Battle& battle);
    ~ReportGatherer() override;
    ReportGatherer(const ReportGatherer&) = delete;
    ReportGatherer& operator=(const ReportGatherer&) = delete;

    // A frame's commands were carried out: turrets may stand, be gone or upgraded.
    void commandsApplied();
    // The frame's step is about to begin, and to clear the world's events.
    void stepBegins();
    // The frame's step is over.
    void stepEnded();
    // The battle is over: the monsters still on the island are counted as left.
    BattleReport finish();

    void shotFired(const Entity& turret) override;
    void blowBegins(const BlowSource& source) override;
    void poisonBlowBegins(const Entity& monster) override;
    void blowEnds() override;
    void monsterPoisoned(const Entity& monster) override;
    void monsterHurt(const Entity& monster, int points) override;
    void altarStruck(const Entity& monster, int hearts) override;
    void monsterDied(const Entity& monster) override;
    void turnEnded(const Battle& battle) override;

private:
    struct Monster {
        const MonsterKind* kind = nullptr;
        sf::Vector2i shore{-1, -1};
        bool struckAltar = false;
        bool died = false;
        // Who poisoned it last, when a turret did.
        bool poisonOwned = false;
        BlowSource poisoner;
    };
    Monster& monsterOf(const Entity& monster);
    void arrived(const Entity& monster);
    TurretRecord& turretRow(sf::Vector2i tile, const TurretKind* kind, int level);
    void noteStandingTurrets();
    void sampleUpTo(long double time);

    Battle& battle;
    BattleReport report;
    std::vector<Monster> monsters;
    std::unordered_map<const Entity*, std::size_t> live;
    std::map<std::tuple<int, int, int, const TurretKind*>, std::size_t> turretRows;
    // Seconds of the battle's clock between two samples beyond which the skipped seconds get none.
    static constexpr long double sampleGapLimit = 3600;
    std::size_t eventsSeen = 0;
    bool inBlow = false;
    bool blowOwned = false;
    BlowSource blow;
    int killsAtStart = 0;
    long double nextSample = 0;
};
