#pragma once

#include "save/ScoreTable.h"

class Game;

// What the records keep of the game that has just ended: its score and counts
// as the score screen shows them, no element yet, the game clock in whole
// seconds, and the moment `now` (seconds since 1970) as its date.
GameRecord finishedGameRecord(const Game& game, long long now);
// Enters the game that has just ended into the records, dated with the
// calendar time; called once, when the score screen opens.
void recordFinishedGame(Game& game);
