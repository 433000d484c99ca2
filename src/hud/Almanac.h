#pragma once

#include <SFML/Window/Event.hpp>
#include <string>
#include <vector>

#include "render/DrawList.h"

class AssetManager;
class Game;
class Hud;
struct MetKinds;
struct MonsterKind;
struct Ruleset;
struct TurretKind;
class World;

// The almanac: every turret and foe of the battle's rules, read from their
// rows (never a copy of a number), each with its picture, its numbers and one
// line of what it is for; a kind the player has not met yet (save/MetKinds.h)
// stands as its picture's dark silhouette, without its numbers. It opens from
// the main menu's book through the wipe, and from the pause screen's book over
// the paused battle, which it leaves as it was; Escape or "Back" goes back.

// One kind on a shelf.
struct AlmanacEntry {
    enum class Kind { Turret, Mine, Path, Foe };
    Kind kind = Kind::Turret;
    // Its stable name, as the kinds met are kept: a turret's sprite name, the
    // mine's type, a monster's type.
    std::string name;
    // The panel's pictures, side by side: a turret at each of its levels, a
    // monster of colours in each; the first is also the cell's.
    std::vector<std::string> pictures;
    const TurretKind* turret = nullptr;    // its row, for a turret, or the turret a path is taken on
    const MonsterKind* monster = nullptr;  // its row, for a foe
    int path = 0;                          // a path: 1 or 2 of its turret's row
};

// A shelf: its label (a message id) and its kinds in their rows' order.
struct AlmanacShelf {
    const char* label;
    std::vector<AlmanacEntry> entries;
};

// The shelves of a ruleset: the turrets (every turret row, then the mine),
// the level-IV paths (each turret row's, in its order, each stable name once), then the foes
// (Classic's rows, then the expedition's, each type once).
std::vector<AlmanacShelf> almanacShelves(const Ruleset& rules);
// Every entry of the shelves, top to bottom and left to right: the order the
// keys walk and the cells' ids count.
std::vector<AlmanacEntry> almanacEntries(const Ruleset& rules);

// The panel's lines of an entry in the language shown, its name first: for a
// kind met, what it is for and its numbers; for one not met, "???" and how to
// meet it.
std::vector<std::string> almanacLines(const AssetManager& texts, const Ruleset& rules, const AlmanacEntry& entry,
                                      bool met);

// Whether the almanac takes the clicks and the keys: its own screen, or over the paused battle.
bool almanacShown(const Game& game);
// The book on the main menu (through the wipe) or on the pause screen (at once).
void openAlmanac(Game& game);
// Escape or "Back": back to the main menu, or to the pause screen over the battle.
void leaveAlmanac(Game& game);
// A click on one of the almanac's elements: a cell shows its kind, "Back" leaves.
void almanacAction(Game& game, int id);
// While the almanac shows, every key and click is its own or nobody's: the
// walking keys (the menus' on the main menu's almanac, the battle's cursor and
// act keys over the battle, as the pause screen's), Back on its release, and
// clicks on its elements; nothing reaches the battle. True when it took the event.
bool takeAlmanacEvent(Game& game, const sf::Event& event);

// The entry the panel shows: the cell under the pointer, or else the keyboard's.
int shownAlmanacEntry(const Hud& hud);
// The element the keyboard is on once a key was used: its cell, or "Back".
int almanacKeyFocusedItem(const Hud& hud);
// The veil (four times over the battle), the title, the shelves, the panel and "Back".
DrawList almanacDrawList(const Hud& hud);

// Notes every kind standing on the island as met: each monster's type, each
// turret's sprite name (and the path's stable name of one on a path) and the
// mine's type. True when one was not met before.
bool meetKindsStanding(const World& world, const Ruleset& rules, MetKinds& met);
// The same on the island of the player's own battle on the screen (not a
// watched one, nor one without a window), kept in almanac.cfg when one is new.
// Once a frame.
void meetKindsOnIsland(Game& game);
