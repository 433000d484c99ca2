#pragma once

#include <string>

#include "render/AssetManager.h"
#include "render/DrawList.h"
#include "save/ScoreTable.h"

class Hud;

// What the records screen paints: the tint, a darker band behind the table,
// "RECORDS", the three difficulties side by side with their ten best games
// (each with its element, "None" for a game without; the newest record in
// gold; a game without a recording dimmed, and a red "!" after the score of
// one whose recording does not give it; the record under the pointer or the
// keyboard on a light band), a note when an unreadable scores.cfg was put
// aside, a note when a recording could not be read, and "Back", marked
// "> Back <" while the pointer or the keyboard is on it, with the legend under
// it. Hud::drawRecords draws exactly this list.
DrawList recordsDrawList(const Hud& hud);
// The legend's first line; %1 is the key that takes a line ("Enter").
inline constexpr const char* recordsLegendPattern = "%1 or click a game to watch it. Grey games have no recording.";
// The legend's line under it: %1 is the records' key, which opens the marked game's battle report.
inline constexpr const char* recordsReportLegendPattern = "%1 or a right click shows a game's battle report.";

// A click on the records screen's element with this id: "Back", or a record's
// row, which watches its game.
void recordsScreenAction(Hud& hud, int id);

// Where a game landed, as the score screen says it: "New best on Normal!",
// "2nd on Easy", "3rd on Hard", "10th on Normal"; in the language of the
// assets' texts, or in English. The difficulty's name comes as it shows.
std::string placeText(const RecordPlace& place, const std::string& difficultyName, const AssetManager& assets);
std::string placeText(const RecordPlace& place, const std::string& difficultyName);
// A place or a count as the player reads it: 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
std::string ordinal(int number);
// The message of a place's number, chosen by the English rule: "%1st", "%1nd", "%1rd" or "%1th".
const char* ordinalPattern(int number);
// A record's element as its column shows it: the element's name, "None" for a game without.
std::string recordElementText(int element);
// A game's length as minutes and seconds, with hours when it has them: "4:05", "1:02:03".
std::string gameLengthText(int seconds);
