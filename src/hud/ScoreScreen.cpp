#include "hud/Hud.h"
void Hud::drawScore() {}
