/*
 * Captures a battle's starting state, puts it back on another battle, and plays recorded frames
 * from there to compare the outcome with the one claimed. verifyCommand loads a recording and
 * hands it to verifyRecording, which builds a Verification; its constructor calls
 * enterBattleStart, playFrames advances the replay, and verdict weighs the result. battleStartOf
 * and enterBattleStart mirror each other: state that influences play has to be handled in both, or
 * a replay drifts away from the game it came from.
 */
#include "save/Verification.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include "sim/Battle.h"
#include "sim/ScoreFormula.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/TurretAura.h"
#include "world/Entity.h"
#include "world/World.h"

BattleStart battleStartOf(const Battle& battle) {
    const World& world = *battle.world;
    BattleStart start;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            start.map[x][y] = world.map[x][y];
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) continue;
            // The values are matched to RecordedEntity's members by position, so their order here
            // has to follow its declaration.
            start.entities.push_back({entity->x, entity->y, entity->type, entity->spriteName, entity->xOffset,
                                      entity->yOffset, entity->health, entity->fullHealth, entity->timeToNextMove,
                                      entity->level, entity->targeting, entity->path});
        }
    start.time = battle.time;
    start.spawnTimer = battle.spawnTimer;
    start.speed = battle.speed;
    start.hearts = battle.hearts;
    start.crystals = battle.crystals;
    start.crystalsEarned = battle.crystalsEarned;
    start.monstersKilled = battle.monstersKilled;
    start.difficulty = world.difficulty;
    start.element = world.element;
    start.paused = battle.paused;
    start.pathsInitialized = battle.pathsInitialized;
    start.selectedTileX = battle.selectedTile.x;
    start.selectedTileY = battle.selectedTile.y;
    start.buildMenuOpen = battle.buildMenuOpen;
    start.mode = battle.mode;
    // In other modes the start keeps its default expedition, whatever the battle still holds.
    if (battle.mode == Mode::Expedition) start.expedition = battle.expedition;
    start.code = battle.code;
    start.shared = battle.shared;
    // The generator's state goes along, so that the replay draws the same random numbers from the
    // first frame on.
    start.generator = world.random;
    return start;
}

namespace {

// Returns a new entity that the caller has to put into the world's grid. The fields after
// createEntity are ones it is not given, and they are set after the call so that the recorded
// values are the ones that stay.
Entity* createRecordedEntity(World& world, const RecordedEntity& recorded) {
    // The cast gives both branches one type, as Enemy and Building pointers do not convert to each
    // other.
    Entity* entity = isMonster(recorded.type) ? static_cast<Entity*>(new Enemy) : new Building;
    entity->createEntity(recorded.x, recorded.y, recorded.type, recorded.spriteName, recorded.xOffset,
                         recorded.yOffset, recorded.health, &world);
    entity->fullHealth = recorded.fullHealth;
    entity->timeToNextMove = recorded.timeToNextMove;
    entity->level = recorded.level;
    entity->targeting = recorded.targeting;
    entity->path = recorded.path;
    return entity;
}

}  // namespace

void enterBattleStart(Battle& battle, const BattleStart& start) {
    World& world = *battle.world;
    // Clearing comes before the entities are made: the loop below adds an aura for each turret,
    // and clearing later would take those away again. It also empties the grid before its cells
    // are assigned.
    battle.clearParticlesAndProjectiles();
    world.clearEntities();
    world.events.clear();
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) world.map[x][y] = start.map[x][y];
    for (const RecordedEntity& recorded : start.entities) {
        world.entities[recorded.x][recorded.y] = createRecordedEntity(world, recorded);
        if (recorded.type == turretType)
            battle.addTurretParticle(turretAura(IsoProjection::battle(), recorded.x, recorded.y, battle.rules->turret(recorded.spriteName), *battle.rules),
                                   recorded.x, recorded.y);
    }
    battle.time = start.time;
    battle.spawnTimer = start.spawnTimer;
    battle.speed = start.speed;
    battle.hearts = start.hearts;
    battle.crystals = start.crystals;
    battle.crystalsEarned = start.crystalsEarned;
    battle.monstersKilled = start.monstersKilled;
    world.difficulty = start.difficulty;
    world.element = start.element;
    battle.paused = start.paused;
    battle.pathsInitialized = start.pathsInitialized;
    battle.selectedTile = {start.selectedTileX, start.selectedTileY};
    battle.buildMenuOpen = start.buildMenuOpen;
    battle.mode = start.mode;
    battle.expedition = start.expedition;
    battle.code = start.code;
    battle.shared = start.shared;
    // Set last, so that any number drawn while the battle is being rebuilt cannot shift the
    // recorded sequence.
    world.random = start.generator;
}

BattleEnd battleEndOf(const Battle& battle) {
    BattleEnd end;
    const ScoreValue score = totalScore(battle.world->difficulty, battle.monstersKilled, battle.crystalsEarned);
    // The score is computed in a type of its own and tested before it is narrowed. A value beyond
    // either end of long long becomes LLONG_MIN, so a score too high also shows as the lowest
    // number.
    end.score = score < LLONG_MIN || score > LLONG_MAX ? LLONG_MIN : static_cast<long long>(score);
    end.kills = battle.monstersKilled;
    end.time = battle.time;
    end.hearts = battle.hearts;
    return end;
}

// The template is instantiated here, where Battle is a complete type; the header only declares it.
bool BattleReplay::playFrame(Battle& battle) { return playNextFrameOn(battle); }

Verification::Verification(Recording recording)
    : battle(std::make_unique<Battle>()), replay(std::move(recording)) {
    // Reads the start from the replay, because the parameter has already been moved from.
    enterBattleStart(*battle, replay.recording.start);
}

// Defined here because destroying the unique_ptr needs the complete Battle, which the header does
// not have.
Verification::~Verification() = default;

bool Verification::playFrames(std::size_t frames) {
    // The count is tested first, so no frame beyond those asked for is played. With five recorded
    // frames, playFrames(3) plays three and returns false; a second playFrames(3) plays the
    // remaining two and returns true.
    for (std::size_t played = 0; played < frames && replay.playFrame(*battle); ++played) {
    }
    return finished();
}

Verdict Verification::verdict() const {
    Verdict verdict;
    verdict.result = battleEndOf(*battle);
    verdict.frames = replay.next;
    const std::optional<BattleEnd>& claimed = replay.recording.end;
    // The order matters: the claim is dereferenced only once it is known to exist. Before the last
    // frame this is false even if the numbers happen to agree.
    verdict.matches = finished() && claimed.has_value() && *claimed == verdict.result;
    return verdict;
}

// The Verification works on its own copy, so the caller's recording stays unchanged.
Verdict verifyRecording(const Recording& recording) {
    Verification verification(recording);
    verification.playFrames(recording.frames.size());
    return verification.verdict();
}

namespace {

// For display only: the time is rounded to milliseconds, so 245.0004 prints as "245.000 s". The
// verdict compares the BattleEnd values and not these lines.
std::string seconds(long double time) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(time));
    return text;
}

std::string resultLine(const char* label, const BattleEnd& end) {
    return std::string(label) + "score " + std::to_string(end.score) + ", kills " + std::to_string(end.kills) +
           ", game time " + seconds(end.time) + ", hearts " + std::to_string(end.hearts) + "\n";
}

}  // namespace

// Replaces what `output` held, then appends. Status 1 stands for an unreadable file, a recording
// without an end and a mismatch alike; the text tells them apart.
int verifyCommand(const std::string& path, std::string& output) {
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        output = "Cannot read the recording " + path + ": " + read.error + "\n";
        return 1;
    }
    const Verdict verdict = verifyRecording(*read.recording);
    output = "Played " + std::to_string(verdict.frames) + " frames of " + path + "\n";
    // The island's code, for another player to meet it; a shared game says so.
    if (const std::optional<IslandCode>& code = read.recording->start.code)
        output += "Island: " + islandCodeText(*code) + (read.recording->start.shared ? ", a shared game\n" : "\n");
    output += resultLine("Replayed: ", verdict.result);
    // Has to return before the claimed line below, which dereferences the end. The replayed result
    // has been printed by then, so a recording cut short still shows how far it came.
    if (!read.recording->end) {
        output += "The recording was cut short: it claims no result.\n";
        return 1;
    }
    // The extra space makes this label as wide as "Replayed: ", so the two results line up.
    output += resultLine("Claimed:  ", *read.recording->end);
    output += verdict.matches ? "Match: the recording gives the result it claims.\n"
                              : "Mismatch: the recording does not give the result it claims.\n";
    return verdict.matches ? 0 : 1;
}
