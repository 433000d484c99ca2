#pragma once

#include <string>
#include <vector>

#include "core/Controls.h"
#include "render/DrawList.h"
#include "sim/Upgrades.h"

class AssetManager;
class Battle;
class Game;
struct BuildOption;
class Hud;

// What the in-game HUD paints over the island in one frame, in painting order:
// the marks where buildings were knocked down, the rewards rising from fallen
// monsters, the crystal counter, the hearts (and the lost ones blinking), the
// information panel of the building under the pointer, the speed button; in
// an expedition the wave panel with its "Next wave" button, the tyrant's
// health bar and the bonus of an early call rising from it, and on its first
// island (or in a player's first Classic game) the hint; last, over all of
// them, the build bar or the sell bar the player opened (not while paused),
// the build bar with the box of the button under the pointer or the pad.
// Hud::drawGameHud draws exactly this list.
DrawList gameHudDrawList(const Hud& hud);

// The expedition's wave panel: "in 12 s" for the time to the next wave,
// counted up to the whole second, so that it reads "in 1 s" to the last moment.
// In English; the panel shows the same in the language shown.
std::string nextWaveTimeText(double seconds);
inline const std::string inSecondsPattern = "in %1 s";
// What the panel says once the last wave has been called, and the button's name.
inline const std::string lastWaveText = "Last wave";
inline const std::string nextWaveLabel = "Next wave";

// The keys panel's line on the keys of a build bar of `buttons` buttons, e.g.
// "1-5: the build bar's buttons.   1: sell on the sell bar.", in English with
// the default keys.
std::string buildKeysLine(int buttons);
// The same where the sell bar offers upgrades: "... 1: sell, 2: upgrade."
std::string upgradeKeysLine(int buttons);
// Their messages: %1 is the build bar's keys (buildKeyWords), %2 the key that
// sells and %3 the one that upgrades.
inline const std::string buildKeysPattern = "%1: the build bar's buttons.   %2: sell on the sell bar.";
inline const std::string upgradeKeysPattern = "%1: the build bar's buttons.   %2: sell, %3: upgrade.";
// The keys panel's other lines: %1 the speed's keys and %2 the pause's and
// Back's; %1 the mute key and %2 the debug key.
inline const std::string speedKeysPattern = "%1: game speed x1, x2, x3.   %2: pause.";
inline const std::string muteKeysPattern = "%1: mute.   %2 (hold): debug.";

// The keys panel's lines under its heading, in the language shown, naming the player's keys.
std::vector<std::string> keysPanelLines(const AssetManager& texts, const Controls& controls, bool upgrades);

// The box beside the build bar: the price line (%1 is the price) and what it
// says of where a mine stands.
inline const std::string buildPricePattern = "Price: %1 crystals";
inline const std::string mineStandsText = "Stands on a crystal deposit only.";
// What the box says of a button's kind, from its row in the battle's rules, in the language shown:
// its name, what it does, its numbers (a turret's reach among them; where a
// mine may stand) and its price, a line each.
std::vector<std::string> buildInfoLines(const Game& game, const BuildOption& option);
// Whether the island's iron rule forbids the button's kind (its box then says the rule).
bool forbiddenByIronRule(const Battle& battle, const BuildOption& option);
// The box's fifth line while the keys walk the bar (%1 and %2 the keys that
// walk it, %3 the one that buys, %4 the one that closes the bar):
// "Left, Right: choose.   Enter: buy.   Esc: close."
inline const std::string barKeysPattern = "%1, %2: choose.   %3: buy.   %4: close.";
// It in the language shown, naming the player's keys.
std::string barKeysLine(const AssetManager& texts, const Controls& controls);
// Whether the keys walk the bar: the tile cursor leads and the pad was not used last.
bool keysWalkTheBar(const Game& game);

// A turret's numbers in the language shown: each piece translated, joined by
// ", ", the first letter a capital ("Dégâts 2, toutes les 0.3 s, ...").
std::string numbersShown(const AssetManager& assets, const std::vector<NumberPiece>& pieces);
