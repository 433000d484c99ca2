#pragma once

#include <SFML/Window/Event.hpp>
#include <string>

#include "hud/ControlsPageLayout.h"
#include "hud/KeyWords.h"
#include "render/DrawList.h"

class AssetManager;
class Game;
class Hud;

// The page's rows, state and layout are in hud/ControlsPageLayout.h.

void openControlsPage(Game& game);
// "Back" or Escape: back to the options, on their "Controls" row.
void leaveControlsPage(Game& game);

// The names the page shows, in the language shown: an action's ("Speed",
// "Build 1"), a key's ("Space", "Numpad 1"; letters and digits as they are)
// and a pad button's (the cross's directions read as the arrow keys; A, B, X,
// Y, LB, RB, Back and Start as the pad has them printed).
std::string actionText(const AssetManager& texts, Action action);
// keyText, a key's name, is in hud/KeyWords.h.
std::string padButtonText(const AssetManager& texts, PadButton button);
// What the page says when it refuses a change: "F is already used for Speed".
std::string clashText(const AssetManager& texts, const Clash& clash);

// A row as the page shows it: "Pause: P, Space (Start)", "Records: R", "Reset", "Back".
std::string controlsRowText(const Game& game, int row);
// Enter, A or a click on a row: an action's row waits for a key, or for a pad
// button when the pad took it (either is bound when it comes); "Reset" gives
// back the default controls, "Back" leaves.
void takeControlsRow(Game& game, int row, bool withPad = false);
// The key pressed while a row waits: bound to its action and controls.cfg
// written, or refused with the clash's message; Escape only stops waiting.
void bindWaitingKey(Game& game, sf::Keyboard::Key key);
// The same for a pad button (the game's, as the pad's mapping names the raw
// one); B only stops waiting, as Escape does for the keys.
void bindWaitingPadButton(Game& game, PadButton button);
// A pad button pressed while the page shows: bound while a row waits; A (the
// pad button of "Menu enter") on an action's row makes it wait for a pad
// button. False for the buttons the page leaves to the pad's usual way (the
// cross walks the rows, B leaves, A takes "Reset" and "Back") and when the page
// does not show.
bool takeControlsPagePadButton(Game& game, PadButton button);

// The page's keys while it shows; true when it took the event.
bool takeControlsPageKey(Game& game, const sf::Event& event);
// A click on the page's element with this id.
void controlsPageAction(Game& game, int id);
void addControlsPageRows(Hud& hud);
// "CONTROLS", the rows in two columns, "Reset", "Back" and the note below.
void addControlsPageDrawing(DrawList& list, const Hud& hud);
