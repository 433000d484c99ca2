#include "save/SaveFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "save/AtomicFile.h"
#include "save/Records.h"
#include "save/SavedGame.h"
#include "sim/Battle.h"
#include "sim/Building.h"
#include "sim/Challenges.h"
#include "sim/Elements.h"
#include "sim/Enemy.h"
#include "sim/Kinds.h"
#include "sim/Targeting.h"
#include "sim/TurretAura.h"
#include "sim/Upgrades.h"
#include "sim/Particle.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

const char* const saveFileName = "save.cfg";
constexpr int gridSize = World::size;

std::string mapLine(const int map[islandSize][islandSize]) {
    std::string line = "map:";
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) line += static_cast<char>('0' + map[x][y]);
    return line;
}

std::string entityLine(const Entity& entity) {
    return "e:" + std::to_string(entity.getX()) + ' ' + std::to_string(entity.getY()) + ' ' +
           entity.getType() + ' ' + entity.getSpriteName() + ' ' + std::to_string(entity.getHealth()) +
           ' ' + std::to_string(entity.getXOffset()) + ' ' + std::to_string(entity.getYOffset()) + '\n';
}

// "levels:x y n ...\n" for the upgraded turrets, in grid order; nothing when none is.
std::string levelsLine(Entity* const* entities) {
    std::string triples;
    for (int cell = 0; cell < gridSize * gridSize; ++cell) {
        const Entity* entity = entities[cell];
        if (entity == nullptr || entity->type != turretType || entity->level <= 1) continue;
        triples += (triples.empty() ? "" : " ") + std::to_string(entity->getX()) + ' ' + std::to_string(entity->getY()) +
                   ' ' + std::to_string(entity->level);
    }
    return triples.empty() ? "" : "levels:" + triples + "\n";
}

// "targeting:x y rule ...\n" for the turrets that shoot by another rule than
// Nearest, in grid order; nothing when none does.
std::string targetingLine(Entity* const* entities) {
    std::string triples;
    for (int cell = 0; cell < gridSize * gridSize; ++cell) {
        const Entity* entity = entities[cell];
        if (entity == nullptr || entity->type != turretType || entity->targeting == TargetingRule::Nearest) continue;
        triples += (triples.empty() ? "" : " ") + std::to_string(entity->getX()) + ' ' + std::to_string(entity->getY()) +
                   ' ' + targetingRow(entity->targeting).stableName;
    }
    return triples.empty() ? "" : "targeting:" + triples + "\n";
}

// "paths:x y p ...\n" for the turrets on a level-IV path, in grid order; nothing when none is.
std::string pathsLine(Entity* const* entities) {
    std::string triples;
    for (int cell = 0; cell < gridSize * gridSize; ++cell) {
        const Entity* entity = entities[cell];
        if (entity == nullptr || entity->type != turretType || !isPath(entity->path)) continue;
        triples += (triples.empty() ? "" : " ") + std::to_string(entity->getX()) + ' ' + std::to_string(entity->getY()) +
                   ' ' + std::to_string(entity->path);
    }
    return triples.empty() ? "" : "paths:" + triples + "\n";
}

void addTurretAura(Battle& battle, const SavedEntity& turret) {
    battle.addTurretParticle(turretAura(IsoProjection::battle(), turret.x, turret.y, battle.rules->turret(turret.spriteName), *battle.rules), turret.x, turret.y);
}

Entity* createSavedEntity(World& world, const SavedEntity& saved) {
    const bool monster = isMonster(saved.type);
    Entity* entity = monster ? static_cast<Entity*>(new Enemy) : new Building;
    entity->createEntity(saved.x, saved.y, saved.type, saved.spriteName, saved.xOffset, saved.yOffset,
                         saved.health, &world);
    entity->level = saved.level;
    entity->targeting = saved.targeting;
    entity->path = saved.path;
    // A loaded monster waits 0.00 to 0.49 s, like a freshly spawned one.
    if (monster) entity->setTimeToNextMove((world.random.draw() % 50) / 100.0);
    return entity;
}

// The whole file, or nothing when it cannot be opened or read (a folder, say) or
// is longer than any save the game writes: that one is refused unread and kept.
std::optional<std::string> readSaveFile(const char* path) {
    std::string text;
    // One byte past the limit tells a file too long from one exactly as long.
    if (readAtMost(path, text, saveFileByteLimit + 1) != FileState::Read || text.size() > saveFileByteLimit)
        return std::nullopt;
    return text;
}

void applySavedGame(const SavedGame& saved, Battle& battle) {
    World& world = *battle.world;
    battle.clearParticlesAndProjectiles();
    world.clearEntities();
    for (int x = 0; x < gridSize; ++x)
        for (int y = 0; y < gridSize; ++y) world.map[x][y] = saved.map[x][y];

    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            const std::optional<SavedEntity>& entity = saved.entities[x][y];
            if (!entity) continue;
            world.entities[x][y] = createSavedEntity(world, *entity);
            if (entity->type == turretType)
                addTurretAura(battle, *entity);
        }
    }

    battle.time = saved.time;
    battle.hearts = saved.hearts;
    battle.crystals = saved.crystals;
    battle.monstersKilled = saved.monstersKilled;
    // The file keeps no crystals earned: they keep their value.
    battle.pathsInitialized = false;
    world.difficulty = saved.difficulty;
    world.element = saved.element;
    battle.mode = saved.expedition ? Mode::Expedition : Mode::Classic;
    battle.expedition = saved.expedition.value_or(ExpeditionBattle{});
    battle.code = saved.code;
    battle.shared = saved.shared;
    if (saved.shared) {
        battle.time = static_cast<long double>(saved.sharedTimeMicroseconds) / 1e6L;
        battle.spawnTimer = static_cast<double>(saved.sharedSpawnTimerMicroseconds) / 1e6;
    }
}

}  // namespace

std::string expeditionLines(const ExpeditionBattle& battle) {
    // Whole milliseconds, rounded: the file keeps whole numbers only.
    const auto milliseconds = [](double seconds) { return std::to_string(std::lround(seconds * 1000)); };
    return "island:" + std::to_string(battle.island + 1) + "\nwave:" + std::to_string(battle.wave) +
           "\ntocome:" + std::to_string(battle.toCome) + "\nwavetimer:" + milliseconds(battle.waveTimer) +
           "\nelapsed:" + milliseconds(battle.elapsed) + "\nscripts:" + std::to_string(battle.scripts) + "\n";
}

namespace {

long long microseconds(long double seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

}  // namespace

std::string codeLine(const Battle& battle) {
    if (!battle.code) return "";
    std::string line = "code:" + islandCodeText(*battle.code);
    if (const std::optional<SharedGame>& shared = battle.shared) {
        for (std::int32_t word : shared->spawns.table) line += ' ' + std::to_string(word);
        line += ' ' + std::to_string(shared->spawns.front) + ' ' + std::to_string(shared->spawns.rear);
        line += ' ' + std::to_string(shared->monstersCome) + ' ' + std::to_string(microseconds(shared->carry)) + ' ' +
                std::to_string(shared->day) + ' ' + (shared->practice ? "1" : "0") + ' ' +
                std::to_string(microseconds(battle.time)) + ' ' + std::to_string(microseconds(battle.spawnTimer));
    }
    return line + "\n";
}

std::string savedBattleText(const Battle& battle) {
    const World& world = *battle.world;
    Entity* const* entities = &world.entities[0][0];
    std::string text = "#Map\n" + mapLine(world.map) + "\n\n#Entities\n";
    for (int cell = 0; cell < gridSize * gridSize; ++cell)
        if (entities[cell]) text += entityLine(*entities[cell]);
    text += levelsLine(entities);
    text += targetingLine(entities);
    text += pathsLine(entities);
    // A battle that has a challenge or kept going says so; every other one is written as before.
    if (const std::string fields = challengeFields(battle.expedition.challenge, battle.expedition.keptGoing);
        battle.mode == Mode::Expedition && !fields.empty())
        text += "challenge:" + fields + "\n";
    text += codeLine(battle);
    text += "\n\n#Game Variables\ntime:" + std::to_string(static_cast<int>(battle.time));
    text += "\nhearts:" + std::to_string(battle.hearts);
    text += "\ncrystals:" + std::to_string(battle.crystals);
    text += "\nmonsterskilled:" + std::to_string(battle.monstersKilled);
    text += "\ndifficulty:" + std::to_string(world.difficulty) + "\n";
    // A game without element writes no line, exactly as before elements existed.
    if (isElement(world.element)) text += "element:" + std::to_string(world.element) + "\n";
    if (battle.mode == Mode::Expedition) text += expeditionLines(battle.expedition);
    return text;
}

bool saveBattle(const Battle& battle) {
    // A failed save leaves the previous one in place.
    return writeFileAtomically(saveFileName, savedBattleText(battle));
}

bool loadSavedBattle(Battle& battle) {
    std::optional<std::string> text = readSaveFile(saveFileName);
    return text && loadSavedBattleText(*text, battle);
}

bool loadSavedBattleText(const std::string& text, Battle& battle) {
    auto saved = std::make_unique<SavedGame>();
    if (!saved->parse(text)) return false;
    applySavedGame(*saved, battle);
    return true;
}
