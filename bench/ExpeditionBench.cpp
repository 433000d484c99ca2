// The expedition bench: scripted players play each of the expedition's ten
// islands many times, over the four elements and none, each time with other
// draws (where the monsters come ashore), and the bench prints per island and
// player the share of islands won (with its 95 % Wilson interval), the stars,
// and how long a won island takes; per player, the share of its altar blows
// each monster kind dealt; and, paired by run, how much upgrading wins over
// playing the same way without. It checks the targets the islands' scripts
// (sim/ExpeditionIslands.cpp) and the upgrades were tuned to; docs/balance.md
// records the table. The players: the three the islands were first tuned
// with (sensible, magic+fire, ice wall), two of one turret kind only (only
// fire, only ice), three that upgrade (each once a turret of every kind its
// play names stands), upgrading players whose turrets shoot by the targeting
// rules First, Strongest and Weakest, and eight that also take a level-IV
// path, one for each path. Every player counts for every target, and the
// summary prints PASS or FAIL for each.
//
//   shorewatch_bench_expedition [runs] [workers] [island [seed]]  (defaults 256, 2, every island)
//   shorewatch_bench_expedition --seeds FIRST COUNT                (the seeds fit for an island)
//
// Each island is played `runs` times by each player, on Normal; run r fights with
// element r % 5 - 1 (none, then the four) and draws seeded with 1 + r, the same
// for every player. An island (1 to 10) as third argument plays that one only,
// and a seed after it plays its script on the island that seed builds: that is
// how the islands' seeds were chosen (with --seeds listing the fit ones).
//
// Each worker is a process of its own with its own game (std::rand is one per
// process); the games are shared out among them and the table printed at the end.
//
// SHOREWATCH_EXPEDITION_CHALLENGE=heroic (or iron) plays every island's heroic
// (or iron) challenge instead (sim/Challenges.h): a heroic island is lost with
// its first heart, an iron one refuses what its rule forbids, whatever the
// player tries. The targets below are the islands' own; the challenges' are
// read from the table.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ExpeditionPlayers.h"
#include "SensiblePlayer.h"
#include "Workers.h"
#include "sim/Battle.h"
#include "sim/Challenges.h"
#include "sim/Elements.h"
#include "sim/Expedition.h"
#include "sim/PathFinding.h"

namespace {

// The simulated frame: 30 frames per second of game time.
constexpr double frameSeconds = 1.0 / 30;
// The players look at the island twice a second.
constexpr double decisionSeconds = 0.5;
// An island not over after this long (a monster that cannot move, say) counts as lost.
constexpr double longestIslandSeconds = 40 * 60;
constexpr int normal = 1;

// The monster kinds whose blows on the altar the bench counts, in the columns' order.
std::vector<const MonsterKind*> countedKinds() {
    std::vector<const MonsterKind*> kinds;
    for (const MonsterKind& kind : monsterKinds) kinds.push_back(&kind);
    for (const MonsterKind& kind : expeditionMonsterKinds) kinds.push_back(&kind);
    return kinds;
}
const std::vector<const MonsterKind*> blowKinds = countedKinds();
int blowKindIndex(const MonsterKind* kind) {
    const auto at = std::find(blowKinds.begin(), blowKinds.end(), kind);
    return at == blowKinds.end() ? -1 : static_cast<int>(at - blowKinds.begin());
}

// The challenge every island is played with (SHOREWATCH_EXPEDITION_CHALLENGE), none by default.
Challenge benchChallenge() {
    const char* name = std::getenv("SHOREWATCH_EXPEDITION_CHALLENGE");
    return name != nullptr ? challengeNamed(name).value_or(Challenge::None) : Challenge::None;
}
const Challenge playedChallenge = benchChallenge();

// What "Play" on the expedition's map does: the island's battle at once.
// `otherSeed` (not 0) builds another island for the script, as the island's seed would.
void startExpeditionGame(Battle& battle, int island, unsigned drawSeed, int element, unsigned otherSeed) {
    battle.setUpExpeditionIsland(island, drawSeed, playedChallenge);
    if (otherSeed != 0) {
        battle.world->createNewWorld(otherSeed);
        battle.world->random.seed(drawSeed);
    }
    battle.world->difficulty = normal;
    battle.world->element = element;
    battle.time = 0;
    battle.speed = 1;
    battle.paused = false;
    battle.selectedTile = {-1, -1};
    battle.buildMenuOpen = false;
}

struct Outcome {
    bool won = false;
    int hearts = 0;
    double minutes = 0;  // of game time at x1
    std::vector<int> altarBlows = std::vector<int>(blowKinds.size(), 0);  // by the monster kind that struck
    int pathsTaken = 0;  // turrets put on a level-IV path
};

template <typename Player>
Outcome playIsland(Battle& battle) {
    Player player(battle);
    Outcome outcome;
    double nextDecision = 0;
    while (!battle.lost() && !battle.expeditionCleared() && battle.expedition.elapsed < longestIslandSeconds) {
        if (battle.time >= nextDecision) {
            const std::size_t before = battle.world->events.size();
            player.decide();
            for (std::size_t e = before; e < battle.world->events.size(); ++e)
                outcome.pathsTaken += battle.world->events[e].what == GameEvent::What::TurretTookPath;
            nextDecision += decisionSeconds;
        }
        battle.step(frameSeconds);
        for (const GameEvent& event : battle.world->events)
            if (event.what == GameEvent::What::AltarStruck && blowKindIndex(event.monster) >= 0)
                ++outcome.altarBlows[static_cast<std::size_t>(blowKindIndex(event.monster))];
    }
    outcome.won = !battle.lost() && battle.expeditionCleared();
    outcome.hearts = battle.hearts;
    outcome.minutes = battle.expedition.elapsed / 60;
    return outcome;
}

// A scripted player as the bench knows it. Every player counts for every
// target; the flags say which targets read it otherwise.
struct Policy {
    const char* name;
    Outcome (*play)(Battle&);
    // One of the three players the islands' scripts were first tuned with,
    // whose won games' lengths the scripts were tuned to.
    bool tuned;
    // One turret kind only (mines aside).
    bool singleKind;
    // Spared the first island's target: the ice-only player, whose turrets harm no one.
    bool harmless = false;
    // The rules its turrets shoot by, a bit for each (ruleBit).
    unsigned rules = 1u;
    // The level-IV path it takes: its kind's row in turretKinds and the path (1 or 2); none for -1.
    int pathKind = -1;
    int path = 0;
};

constexpr unsigned ruleBit(TargetingRule rule) { return 1u << static_cast<unsigned>(rule); }
constexpr unsigned byKind = ruleBit(TargetingRule::Weakest) | ruleBit(TargetingRule::First) |
                            ruleBit(TargetingRule::Strongest);

template <typename Player, TargetingRule rule>
using UpgradingBy = Targeting<Upgrading<Player>, rule>;

// The player taking a path: the upgrading player whose turrets are of the path's kind (a row of turretKinds).
template <typename Player, int kind, int path>
constexpr Policy takingPath(const char* name, bool singleKind) {
    return {name, playIsland<TakingPath<Player, kind, path>>, false, singleKind, false, 1u, kind, path};
}

const Policy policies[] = {
    {"sensible", playIsland<SensiblePlayer>, true, false},
    {"magic+fire", playIsland<MagicFirePlayer>, true, false},
    {"ice wall", playIsland<IceWallPlayer>, true, false},
    {"only fire", playIsland<OnlyFirePlayer>, false, true},
    {"only ice", playIsland<OnlyIcePlayer>, false, true, true},
    {"sensible+up", playIsland<Upgrading<SensiblePlayer>>, false, false},
    {"magic+fire+up", playIsland<Upgrading<MagicFirePlayer>>, false, false},
    {"only fire+up", playIsland<Upgrading<OnlyFirePlayer>>, false, true},
    // The upgrading players whose turrets shoot by a rule of their own.
    {"sensible+up first", playIsland<UpgradingBy<SensiblePlayer, TargetingRule::First>>, false, false, false,
     ruleBit(TargetingRule::First)},
    {"sensible+up strongest", playIsland<UpgradingBy<SensiblePlayer, TargetingRule::Strongest>>, false, false, false,
     ruleBit(TargetingRule::Strongest)},
    {"sensible+up weakest", playIsland<UpgradingBy<SensiblePlayer, TargetingRule::Weakest>>, false, false, false,
     ruleBit(TargetingRule::Weakest)},
    {"magic+fire+up first", playIsland<UpgradingBy<MagicFirePlayer, TargetingRule::First>>, false, false, false,
     ruleBit(TargetingRule::First)},
    {"magic+fire+up strongest", playIsland<UpgradingBy<MagicFirePlayer, TargetingRule::Strongest>>, false, false,
     false, ruleBit(TargetingRule::Strongest)},
    // Each turret by the rule of its kind (TargetingByKind).
    {"sensible+up by kind", playIsland<TargetingByKind<Upgrading<SensiblePlayer>>>, false, false, false, byKind},
    {"magic+fire+up by kind", playIsland<TargetingByKind<Upgrading<MagicFirePlayer>>>, false, false, false, byKind},
    {"only fire+up first", playIsland<UpgradingBy<OnlyFirePlayer, TargetingRule::First>>, false, true, false,
     ruleBit(TargetingRule::First)},
    {"only fire+up strongest", playIsland<UpgradingBy<OnlyFirePlayer, TargetingRule::Strongest>>, false, true, false,
     ruleBit(TargetingRule::Strongest)},
    {"only fire+up weakest", playIsland<UpgradingBy<OnlyFirePlayer, TargetingRule::Weakest>>, false, true, false,
     ruleBit(TargetingRule::Weakest)},
    // Each level-IV path, taken by the upgrading player whose turrets are of its kind.
    takingPath<SensiblePlayer, 0, 1>("sensible+longshot", false),
    takingPath<SensiblePlayer, 0, 2>("sensible+volley", false),
    takingPath<IceWallPlayer, 1, 1>("ice wall+deep freeze", false),
    takingPath<IceWallPlayer, 1, 2>("ice wall+shatter", false),
    takingPath<OnlyFirePlayer, 2, 1>("only fire+blast", true),
    takingPath<OnlyFirePlayer, 2, 2>("only fire+furnace", true),
    takingPath<MagicFirePlayer, 3, 1>("magic+fire+chain", false),
    takingPath<MagicFirePlayer, 3, 2>("magic+fire+sunder", false),
};
constexpr int policyCount = static_cast<int>(std::size(policies));

struct Config {
    int island;
    int policy;
    int run;
};

int elementOfRun(int run) { return run % (elementCount + 1) - 1; }
unsigned drawSeedOfRun(int run) { return 1u + static_cast<unsigned>(run); }

// A worker plays every games[k] with k % workers == index and writes one line per game.
void work(const std::vector<Config>& games, int index, int workers, int out, unsigned otherSeed) {
    Battle battle;
    for (std::size_t k = index; k < games.size(); k += workers) {
        const Config& c = games[k];
        startExpeditionGame(battle, c.island, drawSeedOfRun(c.run), elementOfRun(c.run), otherSeed);
        const Outcome o = policies[c.policy].play(battle);
        std::string line = std::to_string(c.island) + ' ' + std::to_string(c.policy) + ' ' + std::to_string(c.run) +
                           ' ' + std::to_string(o.won ? 1 : 0) + ' ' + std::to_string(o.hearts) + ' ' +
                           std::to_string(o.minutes);
        for (int blows : o.altarBlows) line += ' ' + std::to_string(blows);
        line += ' ' + std::to_string(o.pathsTaken) + '\n';
        if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(1);
    }
}

// Plays the games in `workers` processes and returns their lines.
std::string playAll(const std::vector<Config>& games, int workers, unsigned otherSeed, bool& workersFine) {
    return gatherFromWorkers(
        workers, [&](int worker, int out) { work(games, worker, workers, out, otherSeed); }, workersFine);
}

// One island and player's games.
struct Cell {
    int games = 0;
    int wins = 0;
    std::array<int, 4> stars{};  // games ending with 0 (lost), 1, 2 or 3 stars
    std::vector<double> wonMinutes;
    std::vector<long> altarBlows = std::vector<long>(blowKinds.size(), 0);  // by kind
    std::vector<int> wonRuns;  // the runs won
    long pathsTaken = 0;

    double rate() const { return games > 0 ? 100.0 * wins / games : 0; }
    double meanStars() const {
        return games > 0 ? static_cast<double>(stars[1] + 2 * stars[2] + 3 * stars[3]) / games : 0;
    }
};

// The 95 % Wilson interval of a share won, in percent.
std::pair<double, double> wilson(int wins, int games) {
    if (games == 0) return {0, 100};
    const double z = 1.96, n = games, p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The best of every player on an island: the most islands won, then the most stars.
int bestPolicy(const std::array<Cell, policyCount>& row) {
    int best = 0;
    for (int p = 1; p < policyCount; ++p)
        if (row[p].rate() > row[best].rate() ||
            (row[p].rate() == row[best].rate() && row[p].meanStars() > row[best].meanStars()))
            best = p;
    return best;
}

// A paired comparison: the same islands and runs (the same draws and element)
// played by two players; the mean of won(a) - won(b) over the runs, in points
// of share won, with its 95 % interval (normal, from the runs' differences).
struct Paired {
    int runs = 0;
    double mean = 0;
    double low = 0;
    double high = 0;
};

Paired pairedByRun(const std::array<std::array<Cell, policyCount>, expeditionIslandCount>& table, int a, int b,
                   int firstIsland, int lastIsland, int runs) {
    std::vector<double> differences;
    for (int island = firstIsland; island <= lastIsland; ++island) {
        std::vector<int> wonA(static_cast<std::size_t>(runs), 0), wonB(static_cast<std::size_t>(runs), 0);
        for (int run : table[island][a].wonRuns) wonA[static_cast<std::size_t>(run)] = 1;
        for (int run : table[island][b].wonRuns) wonB[static_cast<std::size_t>(run)] = 1;
        for (int run = 0; run < runs; ++run)
            differences.push_back(100.0 * (wonA[static_cast<std::size_t>(run)] - wonB[static_cast<std::size_t>(run)]));
    }
    Paired paired;
    paired.runs = static_cast<int>(differences.size());
    if (differences.empty()) return paired;
    for (double d : differences) paired.mean += d;
    paired.mean /= paired.runs;
    double square = 0;
    for (double d : differences) square += (d - paired.mean) * (d - paired.mean);
    const double spread = paired.runs > 1 ? std::sqrt(square / (paired.runs - 1)) : 0;
    const double half = 1.96 * spread / std::sqrt(static_cast<double>(paired.runs));
    paired.low = paired.mean - half;
    paired.high = paired.mean + half;
    return paired;
}

// What makes an island's layout fit to play: deposits for mines, and a route to
// the altar from every tile a monster may come ashore on (one without would wait
// on the shore for ever and the island could never be cleared).
struct Layout {
    int deposits = 0;
    int waterTiles = 0;
    int shoreTiles = 0;
    int strandedShoreTiles = 0;
    bool fit() const { return deposits >= 6 && shoreTiles >= 40 && strandedShoreTiles == 0; }
};

Layout layoutOf(Battle& battle, unsigned seed) {
    battle.world->createNewWorld(seed);
    const World& world = *battle.world;
    Layout layout;
    for (int x = 0; x < World::size; ++x)
        for (int y = 0; y < World::size; ++y) {
            layout.deposits += world.map[x][y] == CrystalDeposit;
            layout.waterTiles += world.map[x][y] == Water;
            const bool edge = x == 0 || y == 0 || x == World::lastTile || y == World::lastTile;
            if (!edge || !world.isSpawnTile(x, y)) continue;
            ++layout.shoreTiles;
            std::vector<sf::Vector2i> path;
            searchRoute(world.map, {x, y}, {altarLastTile, altarLastTile}, path);
            layout.strandedShoreTiles += path.empty();
        }
    return layout;
}

struct Script {
    int waves;
    int monsters;
    double minutes;  // from the start to the last monster's arrival, with no wave called early
};

Script scriptOf(const ExpeditionIsland& island) {
    Script script{static_cast<int>(island.waves.size()), 0, quietStartSeconds};
    for (const Wave& wave : island.waves) {
        script.monsters += monsterCount(wave);
        script.minutes += wave.pause;
        for (std::size_t g = 0; g < wave.groups.size(); ++g)
            script.minutes += wave.groups[g].interval * (wave.groups[g].count - (g == 0 ? 1 : 0));
    }
    script.minutes /= 60;
    return script;
}

bool check(bool held, const std::string& what) {
    std::printf("  %-4s %s\n", held ? "PASS" : "FAIL", what.c_str());
    return held;
}

std::string format(const char* pattern, double a, double b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

const char* ruleName(TargetingRule rule) {
    switch (rule) {
        case TargetingRule::Nearest: return "Nearest";
        case TargetingRule::First: return "First";
        case TargetingRule::Strongest: return "Strongest";
        case TargetingRule::Weakest: return "Weakest";
    }
    return "?";
}
constexpr TargetingRule everyRule[] = {TargetingRule::Nearest, TargetingRule::First, TargetingRule::Strongest,
                                       TargetingRule::Weakest};
std::string rulesOf(unsigned rules) {
    std::string names;
    for (TargetingRule rule : everyRule)
        if ((rules & ruleBit(rule)) != 0) names += (names.empty() ? "" : ", ") + std::string(ruleName(rule));
    return names;
}

// The players that upgrade, each beside the same player without upgrades.
const std::vector<std::pair<int, int>> upgradePairs = {{5, 0}, {6, 1}, {7, 3}};
// Each path's player beside the player it is built on, by name: the same
// play with a turret of the path's kind put on the path at III. Only told, no
// target: the paths' balance is tuned later.
const std::vector<std::pair<const char*, const char*>> pathPairs = {
    {"sensible+longshot", "sensible+up"},     {"sensible+volley", "sensible+up"},
    {"ice wall+deep freeze", "ice wall"},     {"ice wall+shatter", "ice wall"},
    {"only fire+blast", "only fire+up"},      {"only fire+furnace", "only fire+up"},
    {"magic+fire+chain", "magic+fire+up"},    {"magic+fire+sunder", "magic+fire+up"},
};
int policyNamed(const std::string& name) {
    for (int policy = 0; policy < policyCount; ++policy)
        if (name == policies[policy].name) return policy;
    std::fprintf(stderr, "no player is named %s\n", name.c_str());
    std::exit(2);
}

// The margin, in points of share won, that upgrading must win by.
constexpr double visibleMargin = 5;
// The kinds of blowKinds from this one on are the expedition's own foes.
const std::size_t firstNewFoe = std::size(monsterKinds);

// The share of a cell's altar blows that monsters of kind k dealt, in percent.
double shareOfBlows(const Cell& cell, std::size_t k) {
    long all = 0;
    for (long b : cell.altarBlows) all += b;
    return all > 0 ? 100.0 * cell.altarBlows[k] / all : 0;
}

// Per player, each kind's share of its altar blows over every island, and the
// largest share it had on any one island.
void printBlowShares(const std::array<std::array<Cell, policyCount>, expeditionIslandCount>& table) {
    std::printf("\nAltar blows by the kind that struck, %% of each player's blows on every island (most on one island):\n\n| player |");
    for (const MonsterKind* kind : blowKinds) std::printf(" %s |", kind->type);
    std::printf("\n|---|");
    for (std::size_t k = 0; k < blowKinds.size(); ++k) std::printf("---|");
    std::printf("\n");
    for (int policy = 0; policy < policyCount; ++policy) {
        Cell all;
        for (const auto& row : table)
            for (std::size_t k = 0; k < blowKinds.size(); ++k) all.altarBlows[k] += row[policy].altarBlows[k];
        std::printf("| %s |", policies[policy].name);
        for (std::size_t k = 0; k < blowKinds.size(); ++k) {
            double most = 0;
            for (const auto& row : table) most = std::max(most, shareOfBlows(row[policy], k));
            std::printf(" %.1f (%.1f) |", shareOfBlows(all, k), most);
        }
        std::printf("\n");
    }
}

}  // namespace

// The seeds first .. first + count - 1 whose islands are fit to play, for a new island's script.
int listFitSeeds(unsigned first, unsigned count) {
    Battle battle;
    for (unsigned seed = first; seed < first + count; ++seed) {
        const Layout layout = layoutOf(battle, seed);
        if (layout.fit())
            std::printf("%u: %d deposits, %d water tiles, %d shore tiles\n", seed, layout.deposits, layout.waterTiles,
                        layout.shoreTiles);
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 3 && std::string(argv[1]) == "--seeds")
        return listFitSeeds(static_cast<unsigned>(std::atol(argv[2])), static_cast<unsigned>(std::atol(argv[3])));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 256;
    const int workers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const int only = argc > 3 ? std::atoi(argv[3]) : 0;  // 1-based; 0 for every island
    // Another seed for that island, to choose its seed by how its script plays there.
    const unsigned otherSeed = only != 0 && argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 0;
    const auto start = std::chrono::steady_clock::now();
    if (playedChallenge != Challenge::None)
        std::printf("Every island played as its %s challenge.\n\n", std::string(challengeName(playedChallenge)).c_str());

    std::vector<Config> games;
    for (int island = 0; island < expeditionIslandCount; ++island) {
        if (only != 0 && island != only - 1) continue;
        for (int run = 0; run < runs; ++run)
            for (int policy = 0; policy < policyCount; ++policy) games.push_back({island, policy, run});
    }
    bool workersFine = false;
    const std::string text = playAll(games, workers, otherSeed, workersFine);

    std::array<std::array<Cell, policyCount>, expeditionIslandCount> table{};
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        std::istringstream line(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        int island = 0, policy = 0, run = 0, won = 0, hearts = 0;
        double minutes = 0;
        std::vector<long> blows(blowKinds.size(), 0);
        line >> island >> policy >> run >> won >> hearts >> minutes;
        for (long& b : blows) line >> b;
        long paths = 0;
        line >> paths;
        if (line && island >= 0 && island < expeditionIslandCount && policy >= 0 && policy < policyCount) {
            Cell& cell = table[island][policy];
            ++cell.games;
            cell.wins += won;
            ++cell.stars[won ? starsForHeartsLeft(hearts) : 0];
            if (won) {
                cell.wonMinutes.push_back(minutes);
                cell.wonRuns.push_back(run);
            }
            for (std::size_t k = 0; k < blows.size(); ++k) cell.altarBlows[k] += blows[k];
            cell.pathsTaken += paths;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }

    Battle battle;
    std::printf("| island | seed | layout: deposits / water / shore (stranded) | waves | monsters | script, min |\n"
                "|---|---|---|---|---|---|\n");
    bool layoutsFit = true;
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const ExpeditionIsland& script = expeditionIslands()[static_cast<std::size_t>(island)];
        const Layout layout = layoutOf(battle, script.seed);
        const Script s = scriptOf(script);
        layoutsFit = layoutsFit && layout.fit();
        std::printf("| %d %s | %u | %d / %d / %d (%d)%s | %d | %d | %.1f |\n", island + 1, script.name, script.seed,
                    layout.deposits, layout.waterTiles, layout.shoreTiles, layout.strandedShoreTiles,
                    layout.fit() ? "" : " unfit", s.waves, s.monsters, s.minutes);
    }

    std::printf("\n| island | player | games | won, %% (95 %% interval) | stars: mean (0 / 1 / 2 / 3) | "
                "won game, median min |\n|---|---|---|---|---|---|\n");
    std::array<int, expeditionIslandCount> best{};
    for (int island = 0; island < expeditionIslandCount; ++island) {
        best[island] = bestPolicy(table[island]);
        for (int policy = 0; policy < policyCount; ++policy) {
            const Cell& cell = table[island][policy];
            if (cell.games == 0) continue;
            const auto [low, high] = wilson(cell.wins, cell.games);
            std::printf("| %d | %s%s | %d | %.1f (%.1f-%.1f) | %.2f (%d / %d / %d / %d) | %.1f |\n", island + 1,
                        policies[policy].name, policy == best[island] ? " (best)" : "", cell.games, cell.rate(), low,
                        high, cell.meanStars(), cell.stars[0], cell.stars[1], cell.stars[2], cell.stars[3],
                        median(cell.wonMinutes));
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%zu games in %.1f s with %d workers\n", games.size(), seconds, workers);
    if (only != 0) return workersFine ? 0 : 1;

    std::printf("\nThe best player by island (every player counts):\n\n| island | best player | won, %% | rules | path |\n|---|---|---|---|---|\n");
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const Policy& b = policies[best[island]];
        const TurretPath* path = b.pathKind >= 0 ? turretPath(turretKinds[b.pathKind], b.path) : nullptr;
        std::printf("| %d | %s | %.1f | %s | %s |\n", island + 1, b.name, table[island][best[island]].rate(),
                    rulesOf(b.rules).c_str(), path != nullptr ? path->name : "none");
    }
    printBlowShares(table);
    std::printf("\nUpgrading against not, paired by run on islands 5 to 10 (points of share won, 95 %% interval):\n");
    bool upgradesPay = !upgradePairs.empty();
    for (const auto& [upgrading, plain] : upgradePairs) {
        const Paired paired = pairedByRun(table, upgrading, plain, 4, 9, runs);
        std::printf("  %-22s vs %-12s %+.1f (%+.1f to %+.1f) over %d runs\n", policies[upgrading].name,
                    policies[plain].name, paired.mean, paired.low, paired.high, paired.runs);
        upgradesPay = upgradesPay && paired.low > 0 && paired.mean >= visibleMargin;
    }
    std::printf("\nA level-IV path against none, paired by run on islands 5 to 10 (points of share won, 95 %% interval):\n");
    for (const auto& [taking, base] : pathPairs) {
        const Paired paired = pairedByRun(table, policyNamed(taking), policyNamed(base), 4, 9, runs);
        long taken = 0, played = 0;
        for (const auto& row : table) {
            taken += row[policyNamed(taking)].pathsTaken;
            played += row[policyNamed(taking)].games;
        }
        std::printf("  %-22s vs %-14s %+.1f (%+.1f to %+.1f) over %d runs; %.2f paths taken a game\n", taking, base,
                    paired.mean, paired.low, paired.high, paired.runs, played > 0 ? static_cast<double>(taken) / played : 0);
    }

    if (playedChallenge != Challenge::None) {
        // A challenge's own band for the best player's share on each island.
        const bool heroic = playedChallenge == Challenge::Heroic;
        const double low = heroic ? 10 : 20, high = heroic ? 50 : 70;
        std::printf("\nTargets of the %s islands (every player counts):\n", std::string(challengeName(playedChallenge)).c_str());
        bool met = workersFine;
        for (int island = 0; island < expeditionIslandCount; ++island) {
            const double share = table[island][best[island]].rate();
            met = check(share >= low && share <= high,
                        format("island %.0f: the best player wins it %.1f %%", island + 1, share) +
                            format(" (%.0f to %.0f %% wanted), ", low, high) + policies[best[island]].name) && met;
        }
        std::printf("targets %s\n", met ? "met" : "missed");
        return workersFine ? 0 : 1;
    }

    // The targets the scripts are tuned to, over every player.
    std::printf("\nTargets (every player counts):\n");
    bool met = workersFine && check(layoutsFit, "every island's layout is fit to play");
    double firstLowest = 100;
    const char* firstLowestName = "";
    for (int policy = 0; policy < policyCount; ++policy)
        if (!policies[policy].harmless && table[0][policy].rate() < firstLowest) {
            firstLowest = table[0][policy].rate();
            firstLowestName = policies[policy].name;
        }
    met = check(firstLowest >= 95, format("island 1 is won >= 95 %% by every player but the ice-only one (lowest %.1f %%, ", firstLowest) +
                                       firstLowestName + ")") && met;
    bool falling = table[9][best[9]].rate() < table[0][best[0]].rate();
    double steepestRise = -100;
    for (int island = 1; island < expeditionIslandCount; ++island) {
        const double rise = table[island][best[island]].rate() - table[island - 1][best[island - 1]].rate();
        steepestRise = std::max(steepestRise, rise);
        falling = falling && rise <= 10;
    }
    met = check(falling, format("the best share falls from island 1 to 10, never rising more than 10 points (largest step %+.1f)",
                                steepestRise)) && met;
    const double last = table[9][best[9]].rate();
    met = check(last >= 20 && last <= 60, format("the best player wins island 10 20 to 60 %% of the time (%.1f %%)", last)) && met;
    // A player holds an island when it wins more than half its games there.
    int mostHeld = 0;
    const char* mostHeldName = "";
    for (int policy = 0; policy < policyCount; ++policy) {
        int held = 0;
        for (int island = 4; island < expeditionIslandCount; ++island) held += table[island][policy].rate() > 50;
        if (policies[policy].singleKind && held > mostHeld) {
            mostHeld = held;
            mostHeldName = policies[policy].name;
        }
    }
    met = check(mostHeld <= 2, format("no single-kind player holds more than two of islands 5 to 10 (most: %.0f, ", mostHeld) +
                                   (mostHeld > 0 ? mostHeldName : "none") + ")") && met;
    std::string rulesUnused;
    for (TargetingRule rule : everyRule)
        if (std::none_of(best.begin(), best.end(), [&](int b) { return (policies[b].rules & ruleBit(rule)) != 0; }))
            rulesUnused += std::string(" ") + ruleName(rule);
    met = check(rulesUnused.empty(), "every targeting rule is part of the best player's play on some island" +
                                         (rulesUnused.empty() ? std::string() : " (never:" + rulesUnused + ")")) && met;
    std::string pathsUnused;
    for (int kind = 0; kind < static_cast<int>(std::size(turretKinds)); ++kind)
        for (int path = 1; path <= 2; ++path) {
            const TurretPath* row = turretPath(turretKinds[kind], path);
            if (row == nullptr) continue;
            if (std::none_of(best.begin(), best.end(), [&](int b) {
                    return policies[b].pathKind == kind && policies[b].path == path;
                }))
                pathsUnused += std::string(" ") + row->name;
        }
    met = check(pathsUnused.empty(), "every level-IV path is part of the best player's play on some island" +
                                         (pathsUnused.empty() ? std::string() : " (never:" + pathsUnused + ")")) && met;
    std::printf("  ---- the best player wins each heroic island 10 to 50 %% and each iron island 20 to 70 %%: "
                "the runs with SHOREWATCH_EXPEDITION_CHALLENGE=heroic and =iron check it\n");
    const double projected = seconds * 256 / runs * workers / 2;
    met = check(projected < 600, format("the table of 256 games per island and player takes under 10 minutes on two workers "
                                        "(%.0f s, from %.0f s measured)", projected, seconds)) && met;
    std::printf("\nAlso told (the earlier scripts' targets, and the rules within the best's interval):\n");
    bool lengths = true;
    for (int island = 2; island < expeditionIslandCount; ++island)
        for (int policy = 0; policy < policyCount; ++policy) {
            const Cell& cell = table[island][policy];
            const double m = median(cell.wonMinutes);
            lengths = lengths && (!policies[policy].tuned || cell.wins == 0 || (m >= 6 && m <= 12));
        }
    check(lengths, "the median won game on islands 3 to 10 lasts 6 to 12 minutes (the three first players)");
    check(upgradesPay, "upgrading beats not upgrading on islands 5 to 10 by a visible margin");
    // Within the best's interval: a player the table cannot tell from the best.
    std::string rulesNearBest;
    for (TargetingRule rule : everyRule) {
        bool near = false;
        for (int island = 0; island < expeditionIslandCount; ++island) {
            const Cell& top = table[island][best[island]];
            const double low = wilson(top.wins, top.games).first;
            for (int policy = 0; policy < policyCount; ++policy)
                near = near || ((policies[policy].rules & ruleBit(rule)) != 0 && table[island][policy].rate() >= low);
        }
        if (!near) rulesNearBest += std::string(" ") + ruleName(rule);
    }
    check(rulesNearBest.empty(), "every targeting rule is played, on some island, by a player within the best's 95 % interval" +
                                     (rulesNearBest.empty() ? std::string() : " (never:" + rulesNearBest + ")"));
    bool everyFoeStrikes = true;
    for (std::size_t k = firstNewFoe; k < blowKinds.size(); ++k) {
        bool strikes = false;
        for (const auto& row : table)
            for (const Cell& cell : row) strikes = strikes || shareOfBlows(cell, k) >= 5;
        everyFoeStrikes = everyFoeStrikes && strikes;
    }
    check(everyFoeStrikes && firstNewFoe < blowKinds.size(),
          "every new foe deals 5 % or more of some player's altar blows on some island");
    std::printf("targets %s\n", met ? "met" : "missed");
    return workersFine ? 0 : 1;
}
