#pragma once

#include <SFML/Window/Event.hpp>
#include <string>

#include "hud/ControlsPageLayout.h"
#include "render/DrawList.h"

class Game;
class Hud;

// The page's rows, state and layout are in hud/ControlsPageLayout.h.


void openControlsPage(Game& game);
// "Back" or Escape: back to the options, on their "Controls" row.
void leaveControlsPage(Game& game);

// A row as the page shows it: "Pause: P, Space (Start)", "Records: R", "Reset", "Back".
std::string controlsRowText(const Game& game, int row);
// Enter or a click on a row: an action's row waits for a key, "Reset" gives
// back the default controls, "Back" leaves.
void takeControlsRow(Game& game, int row);
// The key pressed while a row waits: bound to its action and controls.cfg
// written, or refused with the clash's message; Escape only stops waiting.
void bindWaitingKey(Game& game, sf::Keyboard::Key key);

// The page's keys while it shows; true when it took the event.
bool takeControlsPageKey(Game& game, const sf::Event& event);
// A click on the page's element with this id.
void controlsPageAction(Game& game, int id);
void addControlsPageRows(Hud& hud);
// "CONTROLS", the rows in two columns, "Reset", "Back" and the note below.
void addControlsPageDrawing(DrawList& list, const Hud& hud);
