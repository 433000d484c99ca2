#pragma once

#include <string>

#include "render/DrawList.h"

class Hud;

// What the in-game HUD paints over the island in one frame, in painting order:
// the rewards rising from fallen monsters, the crystal counter, the hearts (and
// the lost ones blinking), the information panel of the building under the
// pointer, the build bar and the sell bar. Hud::drawGameHud draws exactly this list.
DrawList gameHudDrawList(const Hud& hud);

// The keys panel's line on the keys of a build bar of `buttons` buttons, e.g.
// "1-5: the build bar's buttons.   1: sell on the sell bar."
std::string buildKeysLine(int buttons);
