#pragma once

#include "render/DrawList.h"

class Hud;

// What the menu screens paint, in painting order: the tint, the title and the
// lines, each clickable line with its "> hovered <" form over it while the
// pointer is on it. Hud::drawMainMenu and the others draw exactly these lists.
DrawList mainMenuDrawList(const Hud& hud);
DrawList newGameDrawList(const Hud& hud);
DrawList creditsDrawList(const Hud& hud);
// Drawn over the game: the tint twice, "Paused" and the two lines.
DrawList pauseDrawList(const Hud& hud);
