#include "hud/Hud.h"
void Hud::executeMenuAction() {}
