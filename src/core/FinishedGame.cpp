#include "core/FinishedGame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "core/Game.h"
#include "sim/ScoreFormula.h"
#include "world/World.h"

namespace {

// A score beyond long long's range stands for an unrecordable one: only a
// hand-edited saved game's difficulty can make it that large.
long long scoreOf(const Game& game) {
    const ScoreValue score = totalScore(game.battle->world->difficulty, game.battle->monstersKilled, game.battle->crystalsEarned);
    return score < LLONG_MIN || score > LLONG_MAX ? -1 : static_cast<long long>(score);
}

int wholeSeconds(long double time) {
    // The range is tested before the cast, which would be undefined for a value an int cannot
    // hold. 59.9 gives 59.
    return time < 0 || time > INT_MAX ? -1 : static_cast<int>(time);
}

}  // namespace

GameRecord finishedGameRecord(const Game& game, long long now) {
    GameRecord record;
    record.score = scoreOf(game);
    record.kills = game.battle->monstersKilled;
    record.crystals = game.battle->crystalsEarned;
    record.element = game.battle->world->element;
    record.seconds = wholeSeconds(game.battle->time);
    record.date = recordDate(now);
    if (game.battle->code) record.code = islandCodeText(*game.battle->code);
    return record;
}

void recordFinishedGame(Game& game) {
    // A practice battle names no place in the records: its recording is the last battle's.
    if (game.practice) {
        game.records.lastPlace.reset();
        game.records.notKept = WriteProblem::None;
        return;
    }
    // The daily island is kept apart (daily.cfg), and its practice counts for nothing.
    if (game.battle->shared && game.battle->shared->day != 0) return;
    const int difficulty = game.battle->world->difficulty;
    const GameRecord record = finishedGameRecord(game, static_cast<long long>(std::time(nullptr)));
    // The recording goes under the record's name before the table that names it
    // is written: a game stopped in between leaves the old table and a recording.
    bool recordingPlaced = false;
    game.records.enter(difficulty, record,
                       [&] { recordingPlaced = game.stopRecordingAs(recordingFileName(difficulty, record)); });
    if (recordingPlaced && !game.records.lastPlace) game.keepRecordingAsLastBattle();
}

bool isDailyAttempt(const Game& game) {
    const std::optional<SharedGame>& shared = game.battle->shared;
    // A battle taken over from a recording is practice, whatever it was.
    return game.watching == nullptr && !game.practice && shared && shared->day != 0 && !shared->practice;
}

void beginDailyAttempt(Game& game, int day) {
    DailyAttempt attempt;
    attempt.day = day;
    game.daily.attempts.put(attempt);
    if (game.dailyKept && !game.daily.save()) game.dailyProblem = lastWriteProblem();
}

void keepDailyAttempt(Game& game, DailyState state) {
    const Battle& battle = *game.battle;
    DailyAttempt attempt;
    attempt.day = battle.shared->day;
    attempt.state = state;
    const long long score = scoreOf(game);
    attempt.score = score < 0 ? 0 : score;
    attempt.kills = battle.monstersKilled;
    attempt.seconds = std::max(0, wholeSeconds(battle.time));
    attempt.hearts = std::clamp(battle.hearts, 0, 5);
    const std::string name = dailyRecordingName(attempt.day);
    if (game.stopRecordingAs(name)) attempt.recording = name;
    else if (const DailyAttempt* before = game.daily.attempts.of(attempt.day)) attempt.recording = before->recording;
    game.daily.attempts.put(attempt);
    game.dailyProblem = WriteProblem::None;
    if (game.dailyKept && !game.daily.save()) game.dailyProblem = lastWriteProblem();
}

IslandOutcome islandOutcomeOf(const Game& game) {
    IslandOutcome outcome;
    outcome.island = game.battle->expedition.island;
    outcome.won = !game.battle->lost() && game.battle->expeditionCleared();
    outcome.stars = outcome.won ? starsForHeartsLeft(game.battle->hearts) : 0;
    outcome.hearts = game.battle->hearts < 0 ? 0 : game.battle->hearts;
    outcome.seconds = game.battle->expedition.elapsed;
    outcome.kills = game.battle->monstersKilled;
    outcome.crystals = game.battle->crystalsEarned;
    outcome.challenge = game.battle->expedition.challenge;
    outcome.keptGoing = game.battle->expedition.keptGoing;
    outcome.wave = game.battle->expedition.wave;
    return outcome;
}

void finishExpeditionIsland(Game& game) {
    const IslandOutcome outcome = islandOutcomeOf(game);
    game.islandOutcome = outcome;
    if (game.practice) return;
    // Kept going, the island was won already: what counts now is the wave reached.
    if (outcome.keptGoing) {
        if (game.progress.progress.recordBestWave(outcome.island, outcome.wave)) game.saveProgress();
        return;
    }
    if (!outcome.won) return;
    // A challenge won is the challenge's: the island's stars and time stay those of its own script.
    if (outcome.challenge != Challenge::None)
        game.progress.progress.recordChallengeWin(outcome.island, outcome.challenge);
    else
        game.progress.progress.recordWin(outcome.island, outcome.stars, std::llround(outcome.seconds * 1000));
    game.saveProgress();
}
