#pragma once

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
// one is completely on disk; false when it could not be written.
bool saveBattle(const Battle& battle);
// save.cfg's lines for an expedition's battle (save/SavedGame.h reads them).
std::string expeditionLines(const ExpeditionBattle& battle);
// Puts the battle on the game save.cfg holds: its island, its buildings and
// monsters, its counters, no effects or shots; false when there is no usable
// saved game (save/SavedGame.h says what is usable), and then nothing has changed.
bool loadSavedBattle(Battle& battle);
// The same for the text of a saved game already in memory.
bool loadSavedBattleText(const std::string& text, Battle& battle);
