#pragma once

#include <SFML/System/Vector2.hpp>
#include <optional>
#include <vector>

#include "sim/Command.h"
#include "sim/Expedition.h"
#include "sim/IslandCode.h"
#include "sim/Particle.h"
#include "sim/Projectile.h"
#include "sim/Ruleset.h"

class BattleObserver;
class World;
struct MonsterKind;
struct WaveGroup;

// What a command came to: carried out, refused by the rules (the price, the
// tile, the mode), or not for this moment at all (a bar's button while no
// such bar is open, a speed change while paused). A refused or ignored command
// changes nothing.
enum class CommandResult { Done, Refused, Ignored };

// Everything a battle is, in one value: the island (the map, the entity grid
// and the generator), the shots, effects and auras, the counters, the clocks,
// the mode and where an expedition's script stands, the speed and the pause,
// and the player's selection. It is changed only by its own turns and by the
// player's commands; it knows no window, no HUD and no sound.
class Battle {
public:
    // An empty island: no map, no entities, the counters as a new game has
    // them, played by the rules given (the game's own unless asked otherwise).
    explicit Battle(const Ruleset& rules = standardRuleset());
    ~Battle();
    // A copy is a battle of its own, the same in every field: its island and
    // entities are copied, and point back at the copy; the rules are shared.
    // A field added to the battle is copied in operator= too.
    Battle(const Battle& other);
    Battle& operator=(const Battle& other);

    // A new Classic game: a fresh island from the seed, the counters as a new
    // game has them, no effects or shots, the chosen difficulty and element.
    void startClassic(unsigned seed, int difficulty, int element);
    // A shared game of the code: its Classic island, with the arrivals drawn from
    // a generator of their own and the island's turns of a fixed length.
    void startShared(const IslandCode& islandCode);
    // A fresh battle on an expedition's island (0-based): the island built from
    // its seed, then the generator seeded with drawSeed (the calendar time in
    // play), so that every attempt has other spawn tiles; the counters as a new
    // game has them.
    // A won island's challenge may be asked for: its heroic waves or its iron rule.
    void setUpExpeditionIsland(int island, unsigned drawSeed, Challenge challenge = Challenge::None);
    // The counters, clocks and lists as every battle starts: 5 hearts, 1000
    // crystals, nothing earned or killed, no effects or shots, no route planned yet.
    void resetCounters();

    // Carries out one of the player's commands, checking it as the rules do.
    CommandResult apply(const Command& command);

    // Turns a frame of `frameTime` takes: the speed (1 to 3) while running, one while paused.
    int turnsPerFrame() const { return paused ? 1 : speed; }
    // One turn of the clocks and, unless paused, of the island: every entity's
    // turn in grid order, then the effects, the auras, the shots and the waves.
    // What happened goes to the world's events. In a shared game the turn's
    // time is played in steps of sharedStepSeconds, the rest carried over to
    // the next turn, and a paused battle's clocks stand still.
    void turn(double dt);
    // The clocks alone: they run on in every screen, paused or not, but in a shared game.
    void turnClocks(double dt);
    // A whole frame as a recording replays it: its turns, each of the frame's time.
    void step(double frameTime);

    // The three bars the rules read, on the selected tile: the build bar on a
    // free dry tile, the sell bar on the player's building, and on the player's
    // turret, where upgrades are open, the upgrade bar.
    bool buildBarOpen() const;
    bool sellBarOpen() const;
    bool upgradeBarOpen() const;
    bool checkIfValidTileSelected() const;

    // Why a building of this kind (a turret's sprite name or "mine") may not be
    // bought on the tile; Done when it may.
    enum class BuildRefusal { None, UnknownKind, OffIsland, TooFewCrystals, TileTaken, Water, NoDeposit, IronRule };
    BuildRefusal buildRefusal(std::string_view kind, sf::Vector2i tile) const;
    // The kind of turret or mine the build bar's button `slot` (1 is the first) offers; null past its last.
    std::optional<Buildable> buildableInSlot(int slot) const;

    // Waves: the endless stream of Classic, or the script of an expedition's island.
    void callNewWave();
    sf::Vector2i randomizeSpawnTile();
    // A shared game's arrival tile: drawn once from its own generator, and when
    // that tile is taken the next free one along the shore, without drawing again.
    sf::Vector2i fairSpawnTile();
    // The quiet start is over: every monster on the island plans its route, once.
    void beginWaves();
    // One turn of an expedition island's script: its clock, its next monster or its next wave.
    void callExpeditionWave();
    // The wave's next monster, of any kind, as its group describes it, on a
    // spawn tile drawn as in Classic. There must be one.
    void spawnScripted(const WaveGroup& group);
    // The expedition's next wave comes at once, for a bonus that grows with the
    // time saved; false when there is none to call.
    bool callNextWaveEarly();
    bool nextWaveCallable() const;
    // Every wave of the island has come and no monster is left on it.
    bool expeditionCleared() const;
    // The battle is lost: its hearts are gone or, on a heroic island until it
    // is won, a single heart is.
    bool lost() const;
    // The island's iron rule while its iron challenge is played; null otherwise.
    const IronRule* ironRule() const;
    // "Keep going" on a won island: waves made from its script come after its
    // last, until the hearts are gone; false when the island is not won (or kept going already).
    bool keepGoing();
    // A monster of a kind that splits has died on `tile`: its small ones stand on
    // the free, dry tiles around it and plan their routes at once (sim/Splitting.cpp).
    void splitMonster(const MonsterKind& kind, sf::Vector2i tile);

    // Effects and shots.
    void addParticle(const Particle& particle);
    void addTurretParticle(const Particle& particle, int x, int y);
    void destroyTurretParticle(int x, int y);
    void addProjectile(const Projectile& projectile);
    void clearParticlesAndProjectiles();

    // The script of the expedition's island under way: in the edition it is
    // played in, made heroic for its heroic challenge, and with the waves
    // "Keep going" brings once taken (sim/Challenges.h).
    const ExpeditionIsland& islandScript() const;
    // Seconds until the island's next wave is called, by its own script and quiet start.
    std::optional<double> secondsToNextWave() const {
        return ::secondsToNextWave(expedition, islandScript(), time, rules->numbers.quietStartSeconds);
    }

    static constexpr int fastestSpeed = 3;
    // Every battle starts with this many hearts.
    static constexpr int startingHearts = 5;

    // What the battle plays by; it outlives the battle.
    const Ruleset* rules;

    // The island: map, entity grid, difficulty, element, events and generator; owned.
    World* world = nullptr;
    std::vector<Particle> particles;
    std::vector<turretParticle> turretParticles;
    std::vector<Projectile> projectiles;
    // Seconds since the battle began; drives the start countdown and the start of the waves.
    long double time = 0;
    // Seconds since the last monster came ashore.
    double spawnTimer = 0;
    // The time of the turn under way.
    double deltaTime = 0;
    bool paused = false;
    // Turns of the island per frame: 1, 2 or 3.
    int speed = 1;
    // The tile the player last clicked, and whether its bar was asked for (a right click).
    sf::Vector2i selectedTile{-1, -1};
    bool buildMenuOpen = false;
    bool pathsInitialized = false;
    int hearts = startingHearts;
    int crystals = 1000;
    int crystalsEarned = 0;
    int monstersKilled = 0;
    // How this battle is played, and on an expedition where its island's script stands.
    Mode mode = Mode::Classic;
    ExpeditionBattle expedition;
    // The island's code, for a Classic battle begun from a seed (every new one);
    // a game loaded from a file of before codes has none.
    std::optional<IslandCode> code;
    // A shared game's own draws and step; nothing in any other battle.
    std::optional<SharedGame> shared;
    // Who follows the battle's deeds for a report, or null; it never changes the battle.
    BattleObserver* observer = nullptr;

private:
    // The island's part of a turn: the entities, the effects, the shots and the waves.
    void playTurn(double dt);
    CommandResult build(std::string_view kind, sf::Vector2i tile);
    CommandResult sell(sf::Vector2i tile);
    CommandResult upgrade(sf::Vector2i tile);
    // The build bar's buttons of recordings before kinds were named: button k bought the k-th kind.
    CommandResult buyFromBar(int button);
    void closeBar() { selectedTile = {-1, -1}; }

    // The script played when it is not the island's own: made from it, kept
    // for the island, edition and challenge it was made for, and made again
    // with more kept-going waves when the battle is about to need them.
    struct PlayedScript {
        int island;
        int scripts;
        Challenge challenge;
        bool keptGoing;
        ExpeditionIsland script;
    };
    mutable std::optional<PlayedScript> madeScript;
};
