#pragma once

#include <string>
#include <vector>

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

// Warnings at the foot of a menu screen, in red, one line each, the last nearest
// the window's bottom edge, kept under the grid line `below` where they can be.
void addFootNotes(DrawList& list, const Hud& hud, const std::vector<std::string>& notes, int below);

// A screen's title in the titles' face, centred on the window with its top at
// `top`, kept clear of the line whose letters begin at `below`: a title whose
// letters would reach lower (a mark over a capital pushes its capitals down, a
// letter's tail hangs under them: both in other languages' titles) is raised by
// as much. The English titles stand where they always stood. Gives the top it
// is drawn at.
int addTitle(DrawList& list, const Hud& hud, const std::string& text, int top, int below);
