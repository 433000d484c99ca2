#pragma once

#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>
#include <string_view>

#include "render/DrawList.h"

class Game;
class Hud;

// The options screen: its rows and its state are values in hud/HudLayout.h;
// Hud::takeOptionsKey and Hud::addOptionRows are defined with these.

// Whether the options take the clicks and the keys: their own screen, or the
// pause screen turned into them.
bool optionsShown(const Game& game);
// The gear or O: from the main menu through the wipe, from the pause screen at once.
void openOptions(Game& game);
// Escape or "Back": back to where the options were opened from.
void leaveOptions(Game& game);

// The languages by their own names, in the order of `languages` (core/Language.h):
// "English", "Deutsch", ... shown so, untranslated, on the language row.
struct LanguageName {
    std::string_view code;
    std::string_view name;
};
inline constexpr LanguageName languageNames[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
    {"pt_BR", "Português (Brasil)"}, {"pl", "Polski"}, {"ru", "Русский"},
};
// The language's own name; empty for a code the game does not speak.
std::string_view languageName(std::string_view code);

// A row as the screen shows it in the language shown, e.g. "Frame cap: 144".
std::string optionRowText(const Game& game, int row);

// F11 or Alt+Enter, pressed and let go anywhere: the window goes full screen,
// or full screen goes back to a window, as the options' screen row changes it,
// and game.cfg keeps it. True when the event was one of those keys' presses or
// releases, so that no screen takes that Enter.
bool takeFullScreenKey(Game& game, const sf::Event& event);

// The pixel scales the scale row steps through on a window of this size:
// automatic, then each scale largest first; the large windows' scales only
// where the island fits at them.
std::vector<float> offeredScales(int windowWidth, int windowHeight);
// Moves the row's setting one step forward (+1) or back (-1), round and round.
// A display change applies at once (game.cfg is written), a sound change is
// heard at once (sound.cfg is written), a play change holds from the next frame
// (health bars) or the next game (its start speed; game.cfg is written), a
// language shows at once (game.cfg is written); "Back" leaves.
void changeOption(Game& game, int row, int step);

// A click on the options' element with this id.
void optionsAction(Game& game, int id);

// The veil (twice over the battle), "OPTIONS" and the rows, the focused or
// hovered one with its "> highlight <".
DrawList optionsDrawList(const Hud& hud);
