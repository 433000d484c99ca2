#pragma once

#include <SFML/Window/Keyboard.hpp>
#include <string>

#include "core/Controls.h"
#include "hud/HudLayout.h"
#include "render/DrawList.h"

// The keyboard on a screen of actionable lines (the options, the records): Up
// and Down walk the lines round and round; what Left, Right and Enter do is
// the screen's own. Escape is not among them: it leaves on its release, as
// everywhere in the game.
enum class MenuKey { None, Up, Down, Left, Right, Enter };
// The menu's key a keyboard key is under the controls, or under the default ones.
MenuKey menuKeyOf(const Controls& controls, sf::Keyboard::Key key);
MenuKey menuKeyOf(sf::Keyboard::Key key);

// The keyboard's line after the key on a screen of `lines` lines: Up and Down
// move it, round and round; any other key leaves it where it is.
int movedFocus(int focus, int lines, MenuKey key);

// The line shown "> marked <": the one under the pointer, or else the
// keyboard's. A line is a number from 0; -1 stands for none.
int markedLine(int hovered, int focus);

// An actionable line centred on the window: the white text and, while it is
// marked, "> text <" in grey over it.
void addActionableLine(DrawList& list, const MenuGrid& grid, int top, const std::string& text, bool marked);
