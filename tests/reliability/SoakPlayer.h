#pragma once

#include <random>
#include <set>
#include <string>
#include <vector>

#include <SFML/System/Vector2.hpp>

class Entity;
class Game;

// What a long game went through, for the soak's report and its checks.
struct SoakFigures {
    double gameTime = 0;
    long frames = 0;
    double shortestFrame = 1e9;
    double longestFrame = 0;
    int highestKillCount = 0;
    long killsCounted = 0;  // every kill the counter recorded, across all saves and loads
    long killsAtAltar = 0;
    long killsByShot[4] = {0, 0, 0, 0};  // basic, ice, fire, magic: the shot that hit the tile
    long purchases = 0;
    long refusedPurchases = 0;
    long turretsLost = 0;
    long minesLost = 0;
    long saves = 0;
    long loads = 0;
    long newGames = 0;
    long gamesLost = 0;
    long framesWithFullShore = 0;
    long framesSpawningEveryFrame = 0;
    int mostMonsters = 0;
    long long everEarned = 0;
    long long everSpent = 0;
};

// A scripted player: drives a Game without a window's frame pacing, with frame
// times from very short to a whole second, through the same actions a player
// uses (right-click a tile and pick from the build bar, Escape and "Save &
// Exit", "Load Game", "New Game", the score screen). After every frame and every
// action it checks the game's counters against its own ledger:
// - crystals = 1000 + everything earned - everything spent, along the history
//   of the game being played (a load returns to the ledger of its save);
// - within a frame, crystals grow only by 5 per kill plus 20 per mine delivery;
// - every monster that leaves the grid in a frame is counted once as a kill;
// - every entity stands on the cell it believes it stands on, once.
// Each broken rule is recorded in `faults`.
class SoakPlayer {
public:
    SoakPlayer(Game& game, unsigned seed);

    // Plays until this much more game time has passed.
    void play(double gameSeconds);
    // Escape, then "Save & Exit": the game is written and the main menu shows.
    void saveAndExit();
    // "Load Game" on the main menu, as the player would.
    void loadThroughMainMenu();
    // Plays on until the play field shows, running and without a transition.
    bool reachPlayField();
    // Takes save.cfg as written by someone else: a game with this kill count and
    // 1000 crystals, from which the ledger starts.
    void adoptSave(int monstersKilled);
    // The figures as lines of text.
    std::string report() const;

    SoakFigures figures;
    std::vector<std::string> faults;

private:
    struct Ledger {
        long long earned = 0;
        long long spent = 0;
        int crystals = 1000;
        int monstersKilled = 0;
    };
    struct Census {
        std::set<const Entity*> monsters;
        std::set<const Entity*> turrets;
        std::set<const Entity*> mines;
        bool shoreFull = true;
    };

    double nextFrameTime();
    void frame();
    void checkedStep(double dt);
    void runTransition();
    Census census();
    void fault(const std::string& what);
    void checkLedger(const char* where);

    void decide();
    void buySomething();
    void buy(sf::Vector2i tile, int optionId);
    void startNewGame();
    void afterEnteringGame();

    Game& game;
    unsigned seed;
    std::mt19937 random;
    Ledger ledger;       // the history of the game being played
    Ledger savedLedger;  // the history that save.cfg holds
    bool haveSave = false;
    double nextDecision = 0;
    double nextSave = 60;
    int nextTurretKind = 0;
    int lossesSinceSave = 0;
};
