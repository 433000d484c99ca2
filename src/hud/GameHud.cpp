#include "hud/Hud.h"
void Hud::drawGameHud(int) {}
