#pragma once

#include "render/DrawList.h"

class Hud;

// What the in-game HUD paints over the island in one frame, in painting order:
// the rewards rising from fallen monsters, the crystal counter, the hearts (and
// the lost ones blinking), the information panel of the building under the
// pointer, the build bar and the sell bar. Hud::drawGameHud draws exactly this list.
DrawList gameHudDrawList(const Hud& hud);
