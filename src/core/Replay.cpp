#include "core/Replay.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/Game.h"
#include "sim/ScoreFormula.h"
#include "sim/Building.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/TurretAura.h"
#include "world/Entity.h"
#include "world/World.h"

BattleStart battleStartOf(const Game& game) {
    const World& world = *game.world;
    BattleStart start;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            start.map[x][y] = world.map[x][y];
            const Entity* entity = world.getEntity(x, y);
            if (entity == nullptr) continue;
            start.entities.push_back({entity->x, entity->y, entity->type, entity->spriteName, entity->xOffset,
                                      entity->yOffset, entity->health, entity->fullHealth, entity->timeToNextMove,
                                      entity->level});
        }
    start.time = game.time;
    start.spawnTimer = game.spawnTimer;
    start.speed = game.speed;
    start.hearts = game.hearts;
    start.crystals = game.crystals;
    start.crystalsEarned = game.crystalsEarned;
    start.monstersKilled = game.monstersKilled;
    start.difficulty = world.difficulty;
    start.element = world.element;
    start.paused = game.paused;
    start.pathsInitialized = game.pathsInitialized;
    start.selectedTileX = game.selectedTile.x;
    start.selectedTileY = game.selectedTile.y;
    start.buildMenuOpen = game.buildMenuOpen;
    start.mode = game.mode;
    if (game.mode == Mode::Expedition) start.expedition = game.expedition;
    start.generator = world.random;
    return start;
}

namespace {

Entity* createRecordedEntity(World& world, const RecordedEntity& recorded) {
    Entity* entity = isMonster(recorded.type) ? static_cast<Entity*>(new Enemy) : new Building;
    entity->createEntity(recorded.x, recorded.y, recorded.type, recorded.spriteName, recorded.xOffset,
                         recorded.yOffset, recorded.health, &world);
    entity->fullHealth = recorded.fullHealth;
    entity->timeToNextMove = recorded.timeToNextMove;
    entity->level = recorded.level;
    return entity;
}

}  // namespace

void enterBattleStart(Game& game, const BattleStart& start) {
    World& world = *game.world;
    game.clearParticlesAndProjectiles();
    world.clearEntities();
    world.events.clear();
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) world.map[x][y] = start.map[x][y];
    for (const RecordedEntity& recorded : start.entities) {
        world.entities[recorded.x][recorded.y] = createRecordedEntity(world, recorded);
        if (recorded.type == turretType)
            game.addTurretParticle(turretAura(IsoProjection::battle(), recorded.x, recorded.y, recorded.spriteName),
                                   recorded.x, recorded.y);
    }
    game.time = start.time;
    game.spawnTimer = start.spawnTimer;
    game.speed = start.speed;
    game.hearts = start.hearts;
    game.crystals = start.crystals;
    game.crystalsEarned = start.crystalsEarned;
    game.monstersKilled = start.monstersKilled;
    world.difficulty = start.difficulty;
    world.element = start.element;
    game.paused = start.paused;
    game.pathsInitialized = start.pathsInitialized;
    game.selectedTile = {start.selectedTileX, start.selectedTileY};
    game.buildMenuOpen = start.buildMenuOpen;
    game.mode = start.mode;
    game.expedition = start.expedition;
    world.random = start.generator;
}

BattleEnd battleEndOf(const Game& game) {
    BattleEnd end;
    const ScoreValue score = totalScore(game.world->difficulty, game.monstersKilled, game.crystalsEarned);
    end.score = score < LLONG_MIN || score > LLONG_MAX ? LLONG_MIN : static_cast<long long>(score);
    end.kills = game.monstersKilled;
    end.time = game.time;
    end.hearts = game.hearts;
    return end;
}

void Replay::begin(Game& game) {
    next = 0;
    enterBattleStart(game, recording.start);
    game.gameState = InGame;
    game.layOutHud();
}

bool Replay::playFrame(Game& game) {
    if (finished()) return false;
    const RecordedFrame& frame = recording.frames[next++];
    for (const Command& command : frame.commands) game.apply(command);
    game.step(frame.frameTime);
    return true;
}

Verification::Verification(Recording recording)
    : game(std::make_unique<Game>(Game::WithoutWindow{})), replay(std::move(recording)) {
    replay.begin(*game);
}

Verification::~Verification() = default;

bool Verification::playFrames(std::size_t frames) {
    for (std::size_t played = 0; played < frames && replay.playFrame(*game); ++played) {
    }
    return finished();
}

Verdict Verification::verdict() const {
    Verdict verdict;
    verdict.result = battleEndOf(*game);
    verdict.frames = replay.next;
    const std::optional<BattleEnd>& claimed = replay.recording.end;
    verdict.matches = finished() && claimed.has_value() && *claimed == verdict.result;
    return verdict;
}

Verdict verifyRecording(const Recording& recording) {
    Verification verification(recording);
    verification.playFrames(recording.frames.size());
    return verification.verdict();
}

namespace {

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

int verifyCommand(const std::string& path, std::string& output) {
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        output = "Cannot read the recording " + path + ": " + read.error + "\n";
        return 1;
    }
    const Verdict verdict = verifyRecording(*read.recording);
    output = "Played " + std::to_string(verdict.frames) + " frames of " + path + "\n";
    output += resultLine("Replayed: ", verdict.result);
    if (!read.recording->end) {
        output += "The recording was cut short: it claims no result.\n";
        return 1;
    }
    output += resultLine("Claimed:  ", *read.recording->end);
    output += verdict.matches ? "Match: the recording gives the result it claims.\n"
                              : "Mismatch: the recording does not give the result it claims.\n";
    return verdict.matches ? 0 : 1;
}
