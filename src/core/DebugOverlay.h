#pragma once

#include <SFML/System/Vector2.hpp>
#include <string>
#include <vector>

class Game;

// The seven lines of the debug overlay, top to bottom, for the pointer at this
// window position and the game as it stands.
std::vector<std::string> debugInfoLines(const Game& game, sf::Vector2i pointer);
