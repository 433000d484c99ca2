#include "sim/BattleReport.h"

#include <climits>
#include <cmath>
#include <limits>

#include "sim/Battle.h"
#include "sim/Kinds.h"
#include "world/Entity.h"
#include "world/World.h"

const HeartsLostRecord* BattleReport::costliest() const {
    const HeartsLostRecord* worst = nullptr;
    for (const HeartsLostRecord& stretch : heartsLost)
        if (worst == nullptr || stretch.hearts > worst->hearts) worst = &stretch;
    return worst;
}

int BattleReport::turretKills() const {
    int kills = 0;
    for (const TurretRecord& turret : turrets) kills += turret.kills;
    return kills;
}

namespace {

// The colour part of a monster's sprite name ("slime_red": "red"); empty for a kind of one look.
std::string colourOf(const Entity& monster) {
    const std::string& sprite = monster.spriteName;
    const std::string& type = monster.type;
    if (sprite.size() <= type.size() + 1 || sprite.compare(0, type.size(), type) != 0 || sprite[type.size()] != '_')
        return "";
    return sprite.substr(type.size() + 1);
}

// The minute a moment falls in, 1 the first; a clock beyond a whole number's reach counts as the last one it has.
int minuteOf(long double time) {
    const long double minute = std::floor(time / 60) + 1;
    if (!(minute > INT_MIN)) return INT_MIN;
    if (!(minute < INT_MAX)) return INT_MAX;
    return static_cast<int>(minute);
}

int monstersOn(const World& world) {
    int count = 0;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = world.getEntity(x, y); entity != nullptr && entity->isMonster()) ++count;
    return count;
}

FoeRecord& foeRow(std::vector<FoeRecord>& foes, const MonsterKind* kind) {
    for (FoeRecord& foe : foes)
        if (foe.kind == kind) return foe;
    FoeRecord foe;
    foe.kind = kind;
    foes.push_back(foe);
    return foes.back();
}

}  // namespace

ReportGatherer::ReportGatherer(Battle& battle_) : battle(battle_) {
    const World& world = *battle.world;
    report.mode = battle.mode;
    if (battle.mode == Mode::Expedition) report.look = battle.islandScript().look;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            report.map[x][y] = world.map[x][y];
            if (const Entity* entity = world.getEntity(x, y); entity != nullptr && entity->isMonster())
                monsterOf(*entity);
        }
    noteStandingTurrets();
    killsAtStart = battle.monstersKilled;
    report.heartsAtStart = battle.hearts;
    nextSample = std::floor(battle.time);
    sampleUpTo(battle.time);
    battle.observer = this;
}

ReportGatherer::~ReportGatherer() {
    if (battle.observer == this) battle.observer = nullptr;
}

ReportGatherer::Monster& ReportGatherer::monsterOf(const Entity& monster) {
    // One not seen before broke off a monster that split (or stood there when the gathering began).
    const auto [found, added] = live.try_emplace(&monster, monsters.size());
    if (added) {
        Monster record;
        record.kind = monster.monster;
        monsters.push_back(record);
        foeRow(report.foes, monster.monster);
    }
    return monsters[found->second];
}

void ReportGatherer::arrived(const Entity& monster) {
    Monster& record = monsterOf(monster);
    record.shore = {monster.x, monster.y};
    report.spawns.push_back({static_cast<double>(battle.time), record.shore, monster.monster, colourOf(monster)});
}

TurretRecord& ReportGatherer::turretRow(sf::Vector2i tile, const TurretKind* kind, int level) {
    const auto [found, added] = turretRows.try_emplace({tile.x, tile.y, level, kind}, report.turrets.size());
    if (added) report.turrets.push_back({tile, kind, level});
    return report.turrets[found->second];
}

void ReportGatherer::noteStandingTurrets() {
    const World& world = *battle.world;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = world.getEntity(x, y); entity != nullptr && entity->kind == EntityKind::Turret)
                turretRow({x, y}, entity->turret, entity->level);
}

void ReportGatherer::sampleUpTo(long double time) {
    // A clock no played battle reaches (a recording's frame of years) is sampled where it lands,
    // not at every second it skipped; one that is not finite, not at all.
    if (!std::isfinite(time)) return;
    if (time - nextSample > sampleGapLimit) nextSample = std::floor(time);
    while (nextSample <= time) {
        report.series.push_back({static_cast<double>(nextSample), battle.crystals, battle.hearts,
                                 monstersOn(*battle.world)});
        // Past 2^64 seconds a second no longer counts: the clock has no more whole seconds to sample.
        const long double next = nextSample + 1;
        nextSample = next > nextSample ? next : std::numeric_limits<long double>::infinity();
    }
}

void ReportGatherer::commandsApplied() { noteStandingTurrets(); }

void ReportGatherer::stepBegins() { eventsSeen = 0; }

void ReportGatherer::stepEnded() { sampleUpTo(battle.time); }

BattleReport ReportGatherer::finish() {
    const World& world = *battle.world;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = world.getEntity(x, y); entity != nullptr && entity->isMonster())
                monsterOf(*entity);
    for (const Monster& monster : monsters) {
        FoeRecord& foe = foeRow(report.foes, monster.kind);
        ++foe.spawned;
        if (monster.struckAltar)
            ++foe.reachedAltar;
        else if (monster.died)
            ++foe.killed;
        else
            ++foe.left;
    }
    // The end as the last sample, at the second it came in.
    sampleUpTo(std::ceil(battle.time));
    report.totalKills = battle.monstersKilled - killsAtStart;
    report.heartsAtEnd = battle.hearts;
    report.seconds = static_cast<double>(battle.time);
    return report;
}

void ReportGatherer::shotFired(const Entity& turret) { ++turretRow({turret.x, turret.y}, turret.turret, turret.level).shots; }

void ReportGatherer::blowBegins(const BlowSource& source) {
    inBlow = true;
    blowOwned = source.turret != nullptr;
    blow = source;
}

void ReportGatherer::poisonBlowBegins(const Entity& monster) {
    const Monster& record = monsterOf(monster);
    inBlow = true;
    blowOwned = record.poisonOwned;
    blow = record.poisoner;
}

void ReportGatherer::blowEnds() { inBlow = false; }

void ReportGatherer::monsterPoisoned(const Entity& monster) {
    Monster& record = monsterOf(monster);
    record.poisonOwned = inBlow && blowOwned;
    record.poisoner = blow;
}

void ReportGatherer::monsterHurt(const Entity& monster, int points) {
    monsterOf(monster);
    if (inBlow && blowOwned)
        turretRow(blow.tile, blow.turret, blow.level).damage += points;
    else
        report.damageByNoTurret += points;
}

void ReportGatherer::altarStruck(const Entity& monster, int hearts) {
    Monster& record = monsterOf(monster);
    if (!record.struckAltar && World::isOnIsland(record.shore.x, record.shore.y))
        ++report.altarShores[record.shore.x][record.shore.y];
    record.struckAltar = true;
    // The stretch the blow falls in: the wave under way, or the minute.
    const int period = battle.mode == Mode::Expedition ? battle.expedition.wave : minuteOf(battle.time);
    if (report.heartsLost.empty() || report.heartsLost.back().period != period) report.heartsLost.push_back({period});
    report.heartsLost.back().hearts += hearts;
}

void ReportGatherer::monsterDied(const Entity& monster) {
    monsterOf(monster).died = true;
    live.erase(&monster);
    // A monster dies outside a blow of the player's side only of its own blow on the altar.
    if (!inBlow)
        ++report.killsAtAltar;
    else if (blowOwned)
        ++turretRow(blow.tile, blow.turret, blow.level).kills;
    else
        ++report.killsByNoTurret;
}

void ReportGatherer::turnEnded(const Battle&) {
    const World& world = *battle.world;
    // A monster comes ashore last in a turn, so it still stands where it came.
    for (; eventsSeen < world.events.size(); ++eventsSeen) {
        const GameEvent& event = world.events[eventsSeen];
        if (event.what != GameEvent::What::MonsterArrived) continue;
        if (const Entity* monster = world.getEntity(event.tile.x, event.tile.y); monster != nullptr && monster->isMonster())
            arrived(*monster);
    }
}
