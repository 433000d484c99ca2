#pragma once

#include "save/Daily.h"
#include "save/ScoreTable.h"
#include "sim/Expedition.h"

class Game;

// What the records keep of the game that has just ended: its score and counts
// as the score screen shows them, no element yet, the game clock in whole
// seconds, and the moment `now` (seconds since 1970) as its date.
GameRecord finishedGameRecord(const Game& game, long long now);
// Enters the game that has just ended into the records, dated with the
// calendar time; called once, when the score screen opens. A practice battle
// enters nothing.
void recordFinishedGame(Game& game);

// Whether the player's battle on the screen is a day's attempt at the daily island: not its practice, nor watched.
bool isDailyAttempt(const Game& game);
// The day's attempt begins: daily.cfg names it at once, so that every later battle of the day is practice.
void beginDailyAttempt(Game& game, int day);
// The day's attempt is left (ended, saved, or the window closed): what it came
// to goes to daily.cfg, and its recording to the day's name in the replays folder.
void keepDailyAttempt(Game& game, DailyState state);

// How the expedition's island under way came out: won when its last wave is
// cleared with hearts left.
IslandOutcome islandOutcomeOf(const Game& game);
// Ends an expedition's island: its outcome for the end screen and, for a win,
// its stars and time in the progress (a challenge's win: the challenge; an
// island that kept going: the wave it reached), written to progress.cfg when
// the game keeps it, unless it was practice; called once, when the end screen opens.
void finishExpeditionIsland(Game& game);
