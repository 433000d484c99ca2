#pragma once

#include <vector>

class Game;

// The keyboard on the screens that have no walk of their own (the main menu,
// the new-game screen, the pause screen, the score screen, the credits, an
// island's end): the arrows move a marked line, Enter takes it. The mark shows
// only once a key was used; the mouse moving hands the marking back to the pointer.

// The element ids the keyboard walks on the screen shown, top to bottom; none
// where the screen walks itself (the options, the records, the map) or in a
// running battle, where the arrows move the tile cursor.
std::vector<int> keyLinesOf(const Game& game);
