// The simulation's costs, each beside the straightforward way of doing the
// same: one monster's route search, and one frame step of the worst battle
// (a monster arriving and planning its route in every frame); and the worst
// battle as a shared game, in its fixed steps of 1/240 s, beside the same
// battle in today's frame step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchScenes.h"
#include "sim/IslandCode.h"
#include "sim/PathFinding.h"

namespace {

using namespace benchScenes;

// Route searches as the waves ask for them: from shore tiles of generated islands.
struct SearchCase {
    int map[24][24];
    sf::Vector2i start;
};

const std::vector<SearchCase>& searchCases() {
    static const std::vector<SearchCase> cases = [] {
        std::vector<SearchCase> made;
        Game game(640, 480, 2.0f, false);
        std::mt19937 random(5);
        for (unsigned seed = 1; seed <= 64; ++seed) {
            game.battle->world->createNewWorld(seed);
            for (int i = 0; i < 8; ++i) {
                SearchCase c{};
                std::copy(&game.battle->world->map[0][0], &game.battle->world->map[0][0] + 24 * 24, &c.map[0][0]);
                sf::Vector2i start;
                do {
                    const int edge = static_cast<int>(random() % 2) * 23;
                    const int along = static_cast<int>(random() % 24);
                    start = random() % 2 ? sf::Vector2i(edge, along) : sf::Vector2i(along, edge);
                } while (!passableTheLongWay(c.map, start));
                c.start = start;
                made.push_back(c);
            }
        }
        return made;
    }();
    return cases;
}

template <bool longWay>
void routeSearch(benchmark::State& state) {
    const std::vector<SearchCase>& cases = searchCases();
    std::size_t next = 0;
    std::vector<sf::Vector2i> path;
    long takings = 0;
    for (auto _ : state) {
        const SearchCase& c = cases[next++ % cases.size()];
        path.clear();
        takings += longWay ? searchTheLongWay(c.map, c.start, {11, 11}, path)
                           : searchRoute(c.map, c.start, {11, 11}, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["takings/search"] = benchmark::Counter(static_cast<double>(takings) / state.iterations());
}

void RouteSearch_TheLongWay(benchmark::State& state) { routeSearch<true>(state); }
void RouteSearch_PerTile(benchmark::State& state) { routeSearch<false>(state); }

// A worst battle of its own for every run, so that both ways start from the
// same frame and step through the same number of frames. At speed 3 a frame
// is three turns of the island. As a shared game (`shared`), the battle is
// the same island with the arrivals' own draws, as many monsters come as the
// Classic one has kills, and a frame of `framesASecond` is played in its fixed
// steps: at 240 frames a second a turn is one step, at 60 four.
template <bool straightforward, int speed = 1, bool shared = false, int framesASecond = 240>
void worstBattleStep(benchmark::State& state) {
    Game game(1920, 1080, 2.0f, false);
    WorstBattle battle;
    battle.setUp(game, 8);
    game.battle->speed = speed;
    if (shared) {
        const IslandCode code{islandCodeRules, 11u, game.battle->world->difficulty, game.battle->world->element};
        game.battle->code = code;
        game.battle->shared = sharedGameOf(code);
        game.battle->shared->monstersCome = game.battle->monstersKilled;
    }
    const double frame = shared ? 1.0 / framesASecond : frameTime;
    const int arrivalsAFrame = speed * (shared ? 240 / framesASecond : 1);
    long arrivals = 0;
    long monsters = 0;
    long effects = 0;
    long shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.keepUp(game);
        makeRoomOnTheShore(game, arrivalsAFrame);
        const int before = countMonsters(game) + game.battle->monstersKilled;
        monsters += countMonsters(game);
        effects += static_cast<long>(game.battle->particles.size() + game.battle->turretParticles.size());
        shots += static_cast<long>(game.battle->projectiles.size());
        state.ResumeTiming();
        if (straightforward)
            straightforwardStep(game, frame);
        else
            game.step(frame);
        state.PauseTiming();
        arrivals += countMonsters(game) + game.battle->monstersKilled - before;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["arrivals/frame"] = benchmark::Counter(static_cast<double>(arrivals) / n);
    state.counters["monsters"] = benchmark::Counter(static_cast<double>(monsters) / n);
    state.counters["effects"] = benchmark::Counter(static_cast<double>(effects) / n);
    state.counters["shots"] = benchmark::Counter(static_cast<double>(shots) / n);
}

void WorstBattleStep_Straightforward(benchmark::State& state) { worstBattleStep<true>(state); }
void WorstBattleStep_Game(benchmark::State& state) { worstBattleStep<false>(state); }
void WorstBattleStep_GameAtX3(benchmark::State& state) { worstBattleStep<false, 3>(state); }
void WorstBattleStep_SharedAtX3(benchmark::State& state) { worstBattleStep<false, 3, true, 240>(state); }
void WorstBattleStep_SharedAtX3At60(benchmark::State& state) { worstBattleStep<false, 3, true, 60>(state); }

// Prints the usual table, then the medians of each pair side by side.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // In microseconds, whatever unit the table shows.
            const double micro = run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median || single) medians[run.run_name.function_name] = micro;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nMedians (CPU time), each beside the straightforward way:\n");
        pair("route search", "RouteSearch_TheLongWay", "RouteSearch_PerTile");
        pair("worst-battle step", "WorstBattleStep_Straightforward", "WorstBattleStep_Game");
        if (medians.count("WorstBattleStep_GameAtX3"))
            std::printf("  %-18s %10.2f us a frame at x3 (three turns)\n", "worst-battle step", medians["WorstBattleStep_GameAtX3"]);
        // A frame at 240 a second has 4167 us; the fixed step's goal is a quarter of it at x3.
        if (medians.count("WorstBattleStep_SharedAtX3"))
            std::printf("  %-18s %10.2f us a frame at x3 and 240 frames a second (three steps), %4.1f %% of its frame\n",
                        "shared game", medians["WorstBattleStep_SharedAtX3"],
                        100 * medians["WorstBattleStep_SharedAtX3"] / (1e6 / 240));
        if (medians.count("WorstBattleStep_SharedAtX3At60"))
            std::printf("  %-18s %10.2f us a frame at x3 and 60 frames a second (twelve steps), %4.1f %% of its frame\n",
                        "shared game", medians["WorstBattleStep_SharedAtX3At60"],
                        100 * medians["WorstBattleStep_SharedAtX3At60"] / (1e6 / 60));
    }

private:
    void pair(const char* what, const std::string& slow, const std::string& fast) {
        if (!medians.count(slow) || !medians.count(fast)) return;
        std::printf("  %-18s %10.2f us -> %8.2f us   %6.1fx faster\n", what, medians[slow], medians[fast],
                    medians[slow] / medians[fast]);
    }
    std::map<std::string, double> medians;
};

}  // namespace

// Ten simulated seconds of the battle per run; five runs of each, medians compared.
constexpr int battleFrames = 2400;
BENCHMARK(RouteSearch_TheLongWay)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(RouteSearch_PerTile)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(WorstBattleStep_Straightforward)->Unit(benchmark::kMicrosecond)->Iterations(battleFrames)->Repetitions(5);
BENCHMARK(WorstBattleStep_Game)->Unit(benchmark::kMicrosecond)->Iterations(battleFrames)->Repetitions(5);
BENCHMARK(WorstBattleStep_GameAtX3)->Unit(benchmark::kMicrosecond)->Iterations(battleFrames)->Repetitions(5);
BENCHMARK(WorstBattleStep_SharedAtX3)->Unit(benchmark::kMicrosecond)->Iterations(battleFrames)->Repetitions(5);
// Ten simulated seconds too: a quarter of the frames, each four times as long.
BENCHMARK(WorstBattleStep_SharedAtX3At60)->Unit(benchmark::kMicrosecond)->Iterations(battleFrames / 4)->Repetitions(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
