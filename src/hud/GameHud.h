#pragma once

#include "render/DrawList.h"

class Hud;

// What the in-game HUD paints over the island in one frame, in painting order:
// the crystal counter, the hearts, the information panel of the building under
// the pointer and the build bar. Hud::drawGameHud draws exactly this list.
DrawList gameHudDrawList(const Hud& hud);
