#pragma once

#include <cstddef>
#include <string>

#include "sim/Expedition.h"
#include "world/TileKind.h"


class Battle;

// save.cfg's text for a battle: the map, every entity (and, on a line after
// them, the upgraded turrets' levels when any turret is upgraded) and five game
// variables, and the game's element when it has one (sim/Elements.h), and for
// an expedition's battle where its island's script stands.
std::string savedBattleText(const Battle& battle);
// Writes save.cfg for the battle. The old file is replaced only once the new
// one is completely on disk; false when it could not be written
// (lastWriteProblem in save/AtomicFile.h says why), the old file then as it was.
bool saveBattle(const Battle& battle);
// save.cfg's lines for an expedition's battle (save/SavedGame.h reads them).
std::string expeditionLines(const ExpeditionBattle& battle);
// save.cfg's "code:" line for a battle whose island has a code (save/SavedGame.h reads it); nothing otherwise.
std::string codeLine(const Battle& battle);
// save.cfg is read up to this many bytes. A full island, every tile holding an
// entity with the longest names and numbers and every turret upgraded, is below
// 64 KiB; a longer file is refused unread, and kept.
constexpr std::size_t saveFileByteLimit = 256 * 1024;
// Puts the battle on the game save.cfg holds: its island, its buildings and
// monsters, its counters, no effects or shots; false when there is no usable
// saved game (save/SavedGame.h says what is usable), and then nothing has changed.
bool loadSavedBattle(Battle& battle);
// The same for the text of a saved game already in memory.
bool loadSavedBattleText(const std::string& text, Battle& battle);
