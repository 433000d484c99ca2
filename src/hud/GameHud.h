#pragma once

#include <string>
#include <vector>

#include "render/DrawList.h"
#include "sim/Upgrades.h"

class AssetManager;
class Hud;

// What the in-game HUD paints over the island in one frame, in painting order:
// the rewards rising from fallen monsters, the crystal counter, the hearts (and
// the lost ones blinking), the information panel of the building under the
// pointer, the speed button; in an expedition the wave panel with its "Next
// wave" button, the tyrant's health bar and the bonus of an early call rising
// from it, and on its first island the hint; last, over all of them, the build
// bar or the sell bar the player opened (not while paused). Hud::drawGameHud
// draws exactly this list.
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
// "1-5: the build bar's buttons.   1: sell on the sell bar.", in English.
std::string buildKeysLine(int buttons);
// The same where the sell bar offers upgrades: "... 1: sell, 2: upgrade."
std::string upgradeKeysLine(int buttons);
// Their messages: %1 is the number of the last keyed button.
inline const std::string buildKeysPattern = "1-%1: the build bar's buttons.   1: sell on the sell bar.";
inline const std::string upgradeKeysPattern = "1-%1: the build bar's buttons.   1: sell, 2: upgrade.";

// A turret's numbers in the language shown: each piece translated, joined by
// ", ", the first letter a capital ("Dégâts 2, toutes les 0.3 s, ...").
std::string numbersShown(const AssetManager& assets, const std::vector<NumberPiece>& pieces);
