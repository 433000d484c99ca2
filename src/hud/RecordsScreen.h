#pragma once

#include <string>

#include "render/DrawList.h"
#include "save/ScoreTable.h"

class Hud;

// What the records screen paints: the tint, a darker band behind the table,
// "RECORDS", the three difficulties side by side with their ten best games (the newest record in gold), a note
// when an unreadable scores.cfg was put aside, and "Back". Hud::drawRecords
// draws exactly this list.
DrawList recordsDrawList(const Hud& hud);

// Where a game landed, as the score screen says it: "New best on Normal!",
// "2nd on Easy", "3rd on Hard", "10th on Normal".
std::string placeText(const RecordPlace& place, const std::string& difficultyName);
// A game's length as minutes and seconds, with hours when it has them: "4:05", "1:02:03".
std::string gameLengthText(int seconds);
