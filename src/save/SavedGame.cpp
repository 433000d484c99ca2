/*
 * Turns the text of a saved game into a SavedGame record and refuses the whole text when a line it
 * knows is malformed. SavedGame::parse walks the lines once and stores the map, entities and
 * numbers as they come, but only remembers the lines for levels, targeting and paths, which need
 * the entities and the expedition first. After the loop it checks that the required lines came,
 * builds the expedition and applies the remembered lines in that order. The record is filled in
 * place, so after a refusal it may hold part of the text.
 */
#include "save/SavedGame.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "sim/Challenges.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Targeting.h"
#include "sim/Upgrades.h"

namespace {

constexpr int gridSize = islandSize;

// The monsters' types and the buildings'.
bool isEntityType(std::string_view type) {
    return isMonster(type) || type == turretType || type == mineKind.type || type == "base" || type == "tree";
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a line shorter than the prefix compares unequal and
    // needs no length check.
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<int> parseCoordinate(std::string_view text) {
    std::optional<int> value = parseSavedNumber(text);
    // Callers index the island's grids with the result directly, so the range must be settled
    // here.
    if (!value || *value < 0 || *value >= gridSize) return std::nullopt;
    return value;
}

bool parseMap(std::string_view digits, std::array<std::array<int, islandSize>, islandSize>& map) {
    // This length check keeps the index below within the digits: 24 * 24 = 576 of them, where
    // digit 25 belongs to map[1][1].
    if (digits.size() != gridSize * gridSize) return false;
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            char c = digits[x * gridSize + y];
            if (c < '0' || c > '6') return false;
            map[x][y] = c - '0';
        }
    }
    return true;
}

std::optional<SavedEntity> parseEntity(std::string_view text) {
    std::vector<std::string_view> fields = splitFields(text);
    // An empty sprite name still counts as a field: "3 4 tree  10 0 0", with two spaces after the
    // type, splits into seven.
    if (fields.size() != 7) return std::nullopt;
    std::optional<int> x = parseCoordinate(fields[0]);
    std::optional<int> y = parseCoordinate(fields[1]);
    std::optional<int> health = parseSavedNumber(fields[4]);
    std::optional<int> xOffset = parseSavedNumber(fields[5]);
    std::optional<int> yOffset = parseSavedNumber(fields[6]);
    if (!x || !y || !health || !xOffset || !yOffset) return std::nullopt;
    if (!isEntityType(fields[2])) return std::nullopt;
    if (fields[2] == turretType && !isTurretSprite(fields[3])) return std::nullopt;
    // Level, targeting and path keep their defaults here. parseLevels and parsePaths rely on that
    // to notice a tile named twice.
    return SavedEntity{*x, *y, std::string(fields[2]), std::string(fields[3]), *health, *xOffset, *yOffset};
}

// The "levels:" line's triples onto the turrets they name; false when one is malformed.
bool parseLevels(std::string_view text,
                 std::array<std::array<std::optional<SavedEntity>, islandSize>, islandSize>& entities) {
    const std::vector<std::string_view> fields = splitFields(text);
    // Text with nothing in it still splits into one empty field, and 1 % 3 is not 0, so a bare
    // "levels:" is refused.
    if (fields.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < fields.size(); i += 3) {
        const std::optional<int> x = parseCoordinate(fields[i]);
        const std::optional<int> y = parseCoordinate(fields[i + 1]);
        const std::optional<int> level = parseSavedNumber(fields[i + 2]);
        if (!x || !y || !level || *level < 2 || *level > topTurretLevel) return false;
        std::optional<SavedEntity>& turret = entities[*x][*y];
        // Accepted levels start at 2, so a level other than 1 means that an earlier triple already
        // named this turret.
        if (!turret || turret->type != turretType || turret->level != 1) return false;
        turret->level = *level;
    }
    return true;
}

// The "targeting:" line's triples onto the turrets they name; false when one is malformed.
bool parseTargeting(std::string_view text,
                    std::array<std::array<std::optional<SavedEntity>, islandSize>, islandSize>& entities) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() % 3 != 0) return false;
    // The rule itself cannot show that a tile was named before, because Nearest is both the
    // default and an allowed value. Without this grid "3 4 nearest 3 4 first" would pass.
    bool named[islandSize][islandSize] = {};
    for (std::size_t i = 0; i < fields.size(); i += 3) {
        const std::optional<int> x = parseCoordinate(fields[i]);
        const std::optional<int> y = parseCoordinate(fields[i + 1]);
        const std::optional<TargetingRule> rule = targetingRuleNamed(fields[i + 2]);
        if (!x || !y || !rule || named[*x][*y]) return false;
        named[*x][*y] = true;
        std::optional<SavedEntity>& turret = entities[*x][*y];
        if (!turret || turret->type != turretType) return false;
        turret->targeting = *rule;
    }
    return true;
}

// The "paths:" line's triples onto the turrets at level 3 they name; false when one is malformed.
bool parsePaths(std::string_view text,
                std::array<std::array<std::optional<SavedEntity>, islandSize>, islandSize>& entities) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() % 3 != 0) return false;
    for (std::size_t i = 0; i < fields.size(); i += 3) {
        const std::optional<int> x = parseCoordinate(fields[i]);
        const std::optional<int> y = parseCoordinate(fields[i + 1]);
        const std::optional<int> path = parseSavedNumber(fields[i + 2]);
        if (!x || !y || !path || !isPath(*path)) return false;
        std::optional<SavedEntity>& turret = entities[*x][*y];
        // The level checked here comes from parseLevels, which must have run first. A path other
        // than 0 means the tile was named before.
        if (!turret || turret->type != turretType || turret->level != topTurretLevel || turret->path != 0) return false;
        turret->path = *path;
    }
    return true;
}

}  // namespace

// The loop runs one step past the last character so that the final field is pushed too; the result
// therefore has at least one field. The fields are views into the given text and are valid only as
// long as it is.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

std::optional<int> parseSavedNumber(std::string_view text) {
    std::optional<int> value = parseWholeNumber(text);
    // The limit applies to both signs: 1000000000 and -1000000000 pass, 1000000001 does not.
    if (value && (*value > savedNumberLimit || *value < -savedNumberLimit)) return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(std::string_view text) {
    // The number is read as a long long within int's bounds, so the cast below keeps its value.
    const std::optional<long long> value =
        readWholeNumber(text, INT_MIN, INT_MAX, {.minus = true, .plus = true, .leadingZeros = true});
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

bool isTurretSprite(std::string_view spriteName) { return findTurretKind(spriteName) != nullptr; }

bool SavedGame::parse(std::string_view text) {
    struct Variable {
        std::string_view key;
        int* value;
        bool seen;
    };
    // Each row ties a key to the member its number is written to, and notes that the line came,
    // since a value of 0 cannot tell a missing line from a written zero.
    Variable variables[] = {
        {"time:", &time, false},
        {"hearts:", &hearts, false},
        {"crystals:", &crystals, false},
        {"monsterskilled:", &monstersKilled, false},
        {"difficulty:", &difficulty, false},
    };
    bool mapSeen = false;
    // The expedition's lines, 1-based island; all five or none.
    int island = 0, wave = 0, toCome = 0, waveTimer = 0, elapsed = 0;
    // The edition of the islands' scripts; a battle saved before there were editions played the first.
    std::optional<int> scripts;
    Variable expeditionLines[] = {
        {"island:", &island, false},       {"wave:", &wave, false},       {"tocome:", &toCome, false},
        {"wavetimer:", &waveTimer, false}, {"elapsed:", &elapsed, false},
    };

    // The "challenge:" line: the challenge played and whether the island kept going.
    Challenge challenge = Challenge::None;
    bool keptGoing = false;
    bool challengeSeen = false;

    // The last "levels:" and "paths:" lines, read once the entities are known.
    std::optional<std::string_view> levels;
    // Likewise the last "targeting:" line.
    std::optional<std::string_view> targeting;
    std::optional<std::string_view> paths;

    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line's end goes with it, which moves the loop on. A last line without "\n" takes all
        // that is left and ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;

        // The colon is part of the key, so "element:" and "elapsed:" lines do not match here.
        if (startsWith(line, "e:")) {
            std::optional<SavedEntity> entity = parseEntity(line.substr(2));
            if (!entity) return false;
            // std::move is only a cast, so x and y are still there to pick the tile; the value
            // moves when the assignment runs.
            entities[entity->x][entity->y] = std::move(entity);
            continue;
        }
        if (startsWith(line, "element:")) {
            std::optional<int> value = parseSavedNumber(line.substr(8));
            if (!value || !isElement(*value)) return false;
            element = *value;
            continue;
        }
        if (startsWith(line, "scripts:")) {
            scripts = parseSavedNumber(line.substr(8));
            if (!scripts || !isScriptEdition(*scripts)) return false;
            continue;
        }
        if (startsWith(line, "challenge:")) {
            if (!readChallengeFields(line.substr(10), challenge, keptGoing)) return false;
            challengeSeen = true;
            continue;
        }
        if (startsWith(line, "code:")) {
            if (!parseCode(line.substr(5))) return false;
            continue;
        }
        if (startsWith(line, "levels:")) {
            // Only a view is kept, and a later line of the same key replaces it, so an earlier one
            // is never checked.
            levels = line.substr(7);
            continue;
        }
        if (startsWith(line, "targeting:")) {
            targeting = line.substr(10);
            continue;
        }
        if (startsWith(line, "paths:")) {
            paths = line.substr(6);
            continue;
        }
        if (startsWith(line, "map:")) {
            if (!parseMap(line.substr(4), map)) return false;
            mapSeen = true;
            continue;
        }
        // In this list both tables become plain pointers and lose their length. The 5 below stands
        // for both, so a row added to either means changing it, and for the expedition also the
        // count compared after the loop.
        for (Variable* list : {variables, expeditionLines}) {
            for (std::size_t i = 0; i < 5; ++i) {
                Variable& variable = list[i];
                if (!startsWith(line, variable.key)) continue;
                std::optional<int> value = parseSavedNumber(line.substr(variable.key.size()));
                if (!value) return false;
                *variable.value = *value;
                variable.seen = true;
                break;
            }
        }
    }

    if (!mapSeen) return false;
    for (const Variable& variable : variables)
        if (!variable.seen) return false;
    int expeditionSeen = 0;
    for (const Variable& variable : expeditionLines) expeditionSeen += variable.seen ? 1 : 0;
    // Five lines make an expedition and none makes a Classic game. One to four are refused, as are
    // "scripts:" or "challenge:" without the five.
    if (expeditionSeen == 5) {
        expedition = expeditionBattleOf(island, wave, toCome, waveTimer, elapsed, scripts.value_or(firstScripts),
                                        challenge, keptGoing);
        if (!expedition) return false;
    } else if (expeditionSeen != 0 || scripts || challengeSeen) {
        return false;
    }
    // A code names a Classic island of this difficulty and element.
    if (code && (expedition || code->difficulty != difficulty || code->element != element)) return false;
    // Upgrades are the expedition's, from its second island on.
    if (levels && !(expedition && upgradesUnlocked(Mode::Expedition, *expedition) &&
                    parseLevels(*levels, entities)))
        return false;
    // So are the targeting rules.
    if (targeting && !(expedition && targetingOpen(Mode::Expedition, *expedition) && parseTargeting(*targeting, entities)))
        return false;
    // A path is taken at level III: the levels come first.
    if (paths && !(levels && parsePaths(*paths, entities))) return false;
    return hearts <= mostHearts;
}

bool SavedGame::parseCode(std::string_view text) {
    const std::vector<std::string_view> fields = splitFields(text);
    constexpr std::size_t generatorFields = Random::tableSize + 2;
    // A line holds the code alone, or the code with a whole shared game: 31 words, front and rear
    // make 33 generator fields, so 1 + 33 + 6 = 40 fields in all.
    if (fields.size() != 1 && fields.size() != 1 + generatorFields + 6) return false;
    code = readIslandCode(fields[0]);
    // Writing the code back must give the same text, so each code has one accepted spelling.
    if (!code || islandCodeText(*code) != fields[0]) return false;
    // The last "code:" line counts, so one without a shared game must clear what an earlier one
    // stored.
    shared.reset();
    if (fields.size() == 1) return true;
    SharedGame game;
    for (std::size_t i = 0; i < Random::tableSize; ++i) {
        const std::optional<long long> word = readWholeNumber(fields[1 + i], INT32_MIN, INT32_MAX, plainDecimal);
        if (!word) return false;
        game.spawns.table[i] = static_cast<std::int32_t>(*word);
    }
    const std::optional<long long> front = parseCount(fields[1 + Random::tableSize], Random::tableSize - 1);
    const std::optional<long long> rear = parseCount(fields[2 + Random::tableSize], Random::tableSize - 1);
    // The two positions move together round the table: with 31 words and a separation of 3, a rear
    // of 29 needs a front of 32 % 31 = 1.
    if (!front || !rear || *front != (*rear + Random::separation) % Random::tableSize) return false;
    game.spawns.front = static_cast<int>(*front);
    game.spawns.rear = static_cast<int>(*rear);
    // These are the six fields after the code and the generator, 34 to 39 counted from 0; the size
    // check above makes sure they exist.
    const std::string_view* rest = fields.data() + 1 + generatorFields;
    // The LL makes the product a long long; 1000000000 * 1000000 would not fit an int.
    constexpr long long mostMicroseconds = savedNumberLimit * 1000000LL;
    const std::optional<long long> come = parseCount(rest[0], savedNumberLimit);
    const std::optional<long long> carry = parseCount(rest[1], static_cast<long long>(sharedStepSeconds * 1e6));
    const std::optional<long long> day = parseCount(rest[2], 99991231);
    const std::optional<long long> practice = parseCount(rest[3], 1);
    const std::optional<long long> clock = parseCount(rest[4], mostMicroseconds);
    const std::optional<long long> spawnTimer = parseCount(rest[5], mostMicroseconds);
    if (!come || !carry || !day || !practice || !clock || !spawnTimer || !game.spawns.comesFromSeeding()) return false;
    game.monstersCome = static_cast<int>(*come);
    game.carry = static_cast<double>(*carry) / 1e6;
    game.day = static_cast<int>(*day);
    game.practice = *practice == 1;
    // The game is built in a local and stored only here, so a line refused halfway leaves shared
    // empty.
    shared = game;
    // applySavedGame takes the battle's clock from this and not from "time:", which holds whole
    // seconds only.
    sharedTimeMicroseconds = *clock;
    sharedSpawnTimerMicroseconds = *spawnTimer;
    return true;
}

std::optional<ExpeditionBattle> expeditionBattleOf(int island, int wave, int toCome, int waveTimerMs, int elapsedMs,
                                                  int scripts, Challenge challenge, bool keptGoing) {
    // Both checks must come before the lookup below, which uses the edition to pick the scripts
    // and island - 1 as an index.
    if (island < 1 || island > expeditionIslandCount || !isScriptEdition(scripts)) return std::nullopt;
    // Only the times are checked here; wave and toCome are left to fitsPlayedScript, which is
    // given the island's script.
    if (waveTimerMs < 0 || elapsedMs < 0) return std::nullopt;
    // The file counts islands from 1 and the battle from 0, and milliseconds become seconds:
    // island 10 is stored as 9, and 1500 as 1.5.
    const ExpeditionBattle battle{island - 1, wave,    toCome,   waveTimerMs / 1000.0, elapsedMs / 1000.0,
                                  scripts,    challenge, keptGoing};
    const ExpeditionIsland& script = expeditionIslands(scripts)[static_cast<std::size_t>(island - 1)];
    if (!fitsPlayedScript(script, battle, standardChallengeNumbers)) return std::nullopt;
    return battle;
}
