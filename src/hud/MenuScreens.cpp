#include "hud/Hud.h"
void Hud::drawMainMenu() {}
void Hud::drawNewGameScreen() {}
void Hud::drawCredits() {}
void Hud::drawPauseOverlay() {}
