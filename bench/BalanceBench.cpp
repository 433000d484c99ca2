// The balance bench: a scripted, sensible player plays whole games at every
// difficulty with every element and without element, on the same island seeds,
// and the bench prints the median and quartiles of the games' length, kills and
// score. docs/balance.md records the table and the numbers chosen with it.
//
//   shorewatch_bench_balance [seeds] [workers] [first]    (defaults 512, 2 and 0)
//
// The islands are seeds 1000 + 7919 k for k = first .. first + seeds - 1: another
// first plays other islands, to see whether the medians hold.
//
// Each worker is a process of its own with its own game (std::rand is one per
// process); the games are shared out among them and the table printed at the end.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SensiblePlayer.h"
#include "Workers.h"
#include "sim/Battle.h"
#include "hud/BuildOptions.h"
#include "sim/ScoreFormula.h"
#include "sim/Elements.h"
#include "sim/Kinds.h"
#include "sim/Rules.h"
#include "world/Entity.h"
#include "world/World.h"

namespace {

// The simulated frame: 30 frames per second of game time.
constexpr double frameSeconds = 1.0 / 30;
// The player looks at the island twice a second.
constexpr double decisionSeconds = 0.5;
// A game still running after this long is stopped and counted as it stands.
constexpr double longestGameSeconds = 60 * 60;

struct Outcome {
    int difficulty;
    int element;  // noElement for a game without
    unsigned seed;
    double minutes;
    int kills;
    long long score;
};

Outcome playOneGame(Battle& battle, int difficulty, int element, unsigned seed) {
    startIslandGame(battle, seed, difficulty, element);

    SensiblePlayer player(battle);
    double nextDecision = 0;
    while (battle.hearts > 0 && battle.time < longestGameSeconds) {
        if (battle.time >= nextDecision) {
            player.decide();
            nextDecision += decisionSeconds;
        }
        battle.step(frameSeconds);
    }
    const long long score = static_cast<long long>(totalScore(difficulty, battle.monstersKilled, battle.crystalsEarned));
    return {difficulty, element, seed, static_cast<double>(battle.time) / 60, battle.monstersKilled, score};
}

struct Config {
    int difficulty;
    int element;
    unsigned seed;
};

std::vector<Config> allGames(int seeds, int first) {
    std::vector<Config> games;
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (int element = noElement; element < elementCount; ++element)
            for (int s = first; s < first + seeds; ++s) games.push_back({difficulty, element, 1000u + 7919u * s});
    return games;
}

// A worker plays every games[k] with k % workers == index and writes one line per game.
void work(const std::vector<Config>& games, int index, int workers, int out) {
    // The battle alone: no window, no pictures, no sound.
    Battle battle;
    for (std::size_t k = index; k < games.size(); k += workers) {
        const Config& c = games[k];
        const Outcome o = playOneGame(battle, c.difficulty, c.element, c.seed);
        char line[160];
        const int n = std::snprintf(line, sizeof line, "%d %d %u %.4f %d %lld\n", o.difficulty, o.element, o.seed,
                                    o.minutes, o.kills, o.score);
        if (write(out, line, n) != n) std::_Exit(1);
    }
}

// The value at fraction q of the sorted values, between neighbours.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * (values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(std::floor(at));
    const std::size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - low);
}

std::string elementName(int element) {
    const ElementKind* kind = findElementKind(element);
    return kind != nullptr ? kind->name : "none";
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 512;
    const int workers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const int first = argc > 3 ? std::max(0, std::atoi(argv[3])) : 0;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Config> games = allGames(seeds, first);

    bool workersFine = false;
    const std::string text =
        gatherFromWorkers(workers, [&](int worker, int out) { work(games, worker, workers, out); }, workersFine);
    if (text.empty() && !workersFine) return 1;

    struct Column {
        std::vector<double> minutes, kills, scores;
    };
    std::map<std::pair<int, int>, Column> table;
    int capped = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        int difficulty, element, kills;
        unsigned seed;
        double minutes;
        long long score;
        if (std::sscanf(text.c_str() + at, "%d %d %u %lf %d %lld", &difficulty, &element, &seed, &minutes, &kills,
                        &score) == 6) {
            Column& column = table[{difficulty, element}];
            column.minutes.push_back(minutes);
            column.kills.push_back(kills);
            column.scores.push_back(static_cast<double>(score));
            capped += minutes >= longestGameSeconds / 60 - 0.01;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }

    const char* const difficultyNames[3] = {"Easy", "Normal", "Hard"};
    std::printf("| difficulty | element | games | length, min (q1 / median / q3) | kills (q1 / median / q3) | "
                "score (q1 / median / q3) |\n|---|---|---|---|---|---|\n");
    for (const auto& [key, column] : table) {
        auto three = [](const std::vector<double>& v, const char* format) {
            char cell[96];
            std::snprintf(cell, sizeof cell, format, quantile(v, 0.25), quantile(v, 0.5), quantile(v, 0.75));
            return std::string(cell);
        };
        std::printf("| %s | %s | %zu | %s | %s | %s |\n", difficultyNames[key.first], elementName(key.second).c_str(),
                    column.minutes.size(), three(column.minutes, "%.1f / %.1f / %.1f").c_str(),
                    three(column.kills, "%.0f / %.0f / %.0f").c_str(), three(column.scores, "%.0f / %.0f / %.0f").c_str());
    }

    // The targets: per difficulty, the elements' median scores within 15 % of
    // their mean, each above "none", none more than 30 % longer than "none";
    // Hard shorter than Normal shorter than Easy for every element.
    std::printf("\n");
    bool met = workersFine;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        double mean = 0;
        for (int element = 0; element < elementCount; ++element)
            mean += quantile(table[{difficulty, element}].scores, 0.5) / elementCount;
        const double plainScore = quantile(table[{difficulty, noElement}].scores, 0.5);
        const double plainLength = quantile(table[{difficulty, noElement}].minutes, 0.5);
        for (int element = 0; element < elementCount; ++element) {
            const double score = quantile(table[{difficulty, element}].scores, 0.5);
            const double length = quantile(table[{difficulty, element}].minutes, 0.5);
            const double spread = (score - mean) / mean * 100;
            const double gain = (score - plainScore) / plainScore * 100;
            const double longer = (length - plainLength) / plainLength * 100;
            const bool ok = std::fabs(spread) <= 15 && gain > 0 && longer <= 30;
            met = met && ok;
            std::printf("%-6s %-6s score %+5.1f %% of the elements' mean, %+5.1f %% over none; length %+5.1f %% over none%s\n",
                        difficultyNames[difficulty], elementName(element).c_str(), spread, gain, longer,
                        ok ? "" : "  <- misses");
        }
    }
    for (int element = noElement; element < elementCount; ++element) {
        const double easy = quantile(table[{0, element}].minutes, 0.5);
        const double normal = quantile(table[{1, element}].minutes, 0.5);
        const double hard = quantile(table[{2, element}].minutes, 0.5);
        const bool ordered = hard < normal && normal < easy;
        met = met && ordered;
        if (!ordered) std::printf("%s: Hard %.1f, Normal %.1f, Easy %.1f min  <- not shorter with difficulty\n",
                                  elementName(element).c_str(), hard, normal, easy);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%zu games (%d stopped at %.0f min) in %.1f s with %d workers; targets %s\n", games.size(), capped,
                longestGameSeconds / 60, seconds, workers, met ? "met" : "missed");
    return workersFine ? 0 : 1;
}
