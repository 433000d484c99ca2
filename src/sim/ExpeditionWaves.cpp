#include "sim/Battle.h"
#include "sim/Challenges.h"
#include "sim/Enemy.h"
#include "sim/Expedition.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/World.h"

namespace {

const std::vector<Wave>& wavesOf(const Battle& battle) { return battle.islandScript().waves; }

const Wave& waveUnderWay(const Battle& battle) {
    return wavesOf(battle)[static_cast<std::size_t>(battle.expedition.wave - 1)];
}

bool allWavesCalled(const Battle& battle) {
    return battle.expedition.wave >= static_cast<int>(wavesOf(battle).size());
}

}  // namespace

void Battle::spawnScripted(const WaveGroup& group) {
    World& world = *this->world;
    const sf::Vector2i tile = randomizeSpawnTile();
    const MonsterKind& kind = rules->monster(group.monster);
    Enemy* monster = new Enemy();
    monster->createEntity(tile.x, tile.y, kind.type, monsterSpriteName(kind, group.colour), kind.xOffset,
                          kind.yOffset, world.difficulty + group.health, &world);
    world.entities[tile.x][tile.y] = monster;
    monster->timeToNextMove = (world.random.draw() % 50) / 100.0;
    monster->findPath();
    GameEvent arrived{GameEvent::What::MonsterArrived, tile};
    arrived.monster = &kind;
    world.events.push_back(arrived);
}

namespace {

// The next wave sets out: its first monster comes as soon as a spawn tile is free.
void startNextWave(Battle& battle) {
    ExpeditionBattle& script = battle.expedition;
    ++script.wave;
    script.toCome = monsterCount(waveUnderWay(battle));
    script.waveTimer = 0;
    battle.world->events.push_back({GameEvent::What::WaveCalled});
}

}  // namespace

void Battle::callExpeditionWave() {
    ExpeditionBattle& script = expedition;
    if (expeditionCleared()) return;
    script.elapsed += deltaTime;
    if (time <= rules->numbers.quietStartSeconds) return;
    beginWaves();
    if (script.toCome == 0 && allWavesCalled(*this)) return;
    script.waveTimer -= deltaTime;
    if (script.waveTimer > 0) return;
    if (script.toCome == 0) startNextWave(*this);
    // With every edge tile taken or under water the monster waits, as in Classic:
    // the timer stays run out, so it comes in the first turn a tile frees up.
    if (!world->hasSpawnTile()) return;
    const Wave& wave = waveUnderWay(*this);
    const int count = monsterCount(wave);
    spawnScripted(groupOfMonster(wave, count - script.toCome));
    --script.toCome;
    if (script.toCome > 0)
        script.waveTimer = groupOfMonster(wave, count - script.toCome).interval;
    else if (!allWavesCalled(*this))
        script.waveTimer = wavesOf(*this)[static_cast<std::size_t>(script.wave)].pause;
}

bool Battle::nextWaveCallable() const {
    return mode == Mode::Expedition && time > rules->numbers.quietStartSeconds && expedition.toCome == 0 &&
           !allWavesCalled(*this) && expedition.waveTimer > 0;
}

bool Battle::callNextWaveEarly() {
    if (!nextWaveCallable()) return false;
    const int bonus = nextWaveBonus(expedition.waveTimer);
    crystals += bonus;
    crystalsEarned += bonus;
    // The pause is over: the wave sets out in the next turn, which tells of it
    // (a command comes before the frame's turns, which begin with no events).
    expedition.waveTimer = 0;
    return true;
}

bool Battle::expeditionCleared() const {
    if (mode != Mode::Expedition || expedition.toCome > 0 || !allWavesCalled(*this)) return false;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y)
            if (const Entity* entity = world->getEntity(x, y); entity != nullptr && entity->isMonster()) return false;
    return true;
}

void Battle::setUpExpeditionIsland(int island, unsigned drawSeed, Challenge challenge) {
    world->createNewWorld(rules->islands[static_cast<std::size_t>(island)].seed);
    world->random.seed(drawSeed);
    resetCounters();
    mode = Mode::Expedition;
    expedition.island = island;
    expedition.challenge = challenge;
    expedition.waveTimer = islandScript().waves.front().pause;
}

const ExpeditionIsland& Battle::islandScript() const {
    // A battle saved or recorded on the islands' first scripts goes on with them.
    const Rows<ExpeditionIsland> islands =
        expedition.scripts == currentScripts ? rules->islands : Rows<ExpeditionIsland>(expeditionIslands(expedition.scripts));
    const ExpeditionIsland& own = islands[static_cast<std::size_t>(expedition.island)];
    if (expedition.challenge != Challenge::Heroic && !expedition.keptGoing) return own;
    // Kept going, the script always holds the wave after the one under way, so
    // that its pause is known as soon as the last monster of this one came.
    const int needed = expedition.keptGoing ? expedition.wave + 2 : 0;
    const bool same = madeScript && madeScript->island == expedition.island &&
                      madeScript->scripts == expedition.scripts && madeScript->challenge == expedition.challenge &&
                      madeScript->keptGoing == expedition.keptGoing &&
                      static_cast<int>(madeScript->script.waves.size()) >= needed;
    if (!same) {
        // Made a few waves ahead, so that it is made again only now and then.
        constexpr int wavesAhead = 16;
        madeScript.emplace(PlayedScript{expedition.island, expedition.scripts, expedition.challenge,
                                          expedition.keptGoing,
                                          playedScript(own, expedition.challenge, expedition.keptGoing,
                                                       needed + wavesAhead, rules->challenges)});
    }
    return madeScript->script;
}

bool Battle::lost() const {
    if (hearts <= 0) return true;
    return mode == Mode::Expedition && expedition.challenge == Challenge::Heroic && !expedition.keptGoing &&
           hearts < startingHearts;
}

const IronRule* Battle::ironRule() const {
    if (mode != Mode::Expedition || expedition.challenge != Challenge::Iron) return nullptr;
    return &islandScript().iron;
}

bool Battle::keepGoing() {
    if (mode != Mode::Expedition || expedition.keptGoing || !scriptsHaveChallenges(expedition.scripts) || lost() ||
        !expeditionCleared())
        return false;
    expedition.keptGoing = true;
    // The next wave comes after the last one's pause, as a scripted one would.
    expedition.waveTimer = islandScript().waves[static_cast<std::size_t>(expedition.wave)].pause;
    return true;
}
