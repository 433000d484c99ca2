#pragma once

#include <string>

#include "save/Recording.h"
#include "sim/BattleReport.h"

// A recording's battle report: the recording played again on a battle of its
// own, with a ReportGatherer watching it (sim/BattleReport.h).
BattleReport reportOfRecording(const Recording& recording);

// The report as JSON, in one object:
//   turrets: [{tile: [x, y], kind, level, shots, damage, kills}]
//   foes:    [{kind, spawned, killed, reachedAltar, left}]
//   spawns:  [{time, tile: [x, y], kind, colour}]   time in seconds
//   series:  [{time, crystals, hearts, monsters}]   one a second of the battle's time
//   heartsLost: {per: "wave" or "minute", stretches: [{period, hearts}],
//                costliest: {period, hearts} or null}
//   kills:   {total, byTurrets, atAltar, byNoTurret}
//   altarShores: [{tile: [x, y], monsters}]        where the monsters that struck the altar came ashore
//   mode, seconds, hearts: {start, end}
// Kinds are named as the files name them (a turret's sprite name, a monster's type).
std::string reportJson(const BattleReport& report);

// What `shorewatch --report FILE` prints, and its status: 0 with the report,
// 1 with a line saying why when the recording cannot be read.
int reportCommand(const std::string& path, std::string& output);
