#pragma once

#include "hud/ExpeditionLayout.h"
#include <string>

#include "render/DrawList.h"

class Game;
class Hud;

// The expedition's two screens of its own: the map of its islands, and the end
// of an island, won or lost (their layout: hud/ExpeditionLayout.h).

DrawList expeditionMapDrawList(const Hud& hud);
// The map's texts as measured in the language shown: an island's number and
// name on the chart ("> 3. Saltcliff <" on the focused one), the plate it
// stands on, and the box of the focused island's name and story.
std::string islandNameShown(const Hud& hud, int island);
sf::FloatRect islandNameBox(const Hud& hud, int island);
sf::FloatRect storyBox(const Hud& hud);
DrawList expeditionEndDrawList(const Hud& hud);

// Starts island `island` (0-based) of the expedition with the new-game
// screen's difficulty and element: a fresh island through the wipe. A
// challenge is played only on a won island.
void playExpeditionIsland(Game& game, int island, Challenge challenge = Challenge::None);

// The island the map focuses when it opens: the first open island not won
// yet, or the last open one.
int litIsland(const Game& game);

void expeditionMapAction(Hud& hud, int id);
void expeditionEndAction(Hud& hud, int id);
