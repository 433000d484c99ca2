#pragma once

#include "render/DrawList.h"

class Hud;

// What the score screen paints: the tint, "GAME OVER", the statistics with the
// total score, where the game landed among the records when it made the ten,
// the "OK" button and "Retry" below them. Hud::drawScore draws exactly this list.
DrawList scoreDrawList(const Hud& hud);
