// Memory over a long worst battle: once the shore is full, the game's resident
// memory must stay flat. Simulates the given number of minutes at 240 frames
// a second (a monster arriving every frame), drawing one frame in every 240.
//
// Usage: shorewatch_bench_memory [simulated minutes, default 30]
// Run it on the virtual screen of tools/virtual-screen.bash, from the project root.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "BenchScenes.h"

namespace {

using namespace benchScenes;

double residentMiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 30;
    Game game(1920, 1080, 2.0f, false);
    game.window->setFramerateLimit(0);
    WorstBattle worst;
    worst.setUp(game, 8);
    const long framesPerMinute = 60L * 240;
    const long total = static_cast<long>(minutes * static_cast<double>(framesPerMinute));
    // The first simulated minute (a quarter of a shorter run) fills the shore and every list.
    const long settleFrame = std::min(framesPerMinute, total / 4);
    double settled = 0;
    double lowest = 1e9;
    double highest = 0;
    long arrivals = 0;
    std::printf("Worst battle for %.1f simulated minutes; resident memory in MiB\n", minutes);
    for (long frame = 0; frame < total; ++frame) {
        worst.keepUp(game);
        makeRoomOnTheShore(game);
        const int before = countMonsters(game) + game.battle->monstersKilled;
        game.step(frameTime);
        arrivals += countMonsters(game) + game.battle->monstersKilled - before;
        if (frame % 240 == 0) game.draw();
        // From then on nothing may grow.
        if (frame == settleFrame) settled = residentMiB();
        if (frame > settleFrame && frame % 2400 == 0) {
            const double now = residentMiB();
            lowest = std::min(lowest, now);
            highest = std::max(highest, now);
        }
        if (frame % framesPerMinute == 0)
            std::printf("  minute %3ld: resident %7.1f, %d monsters (%d on the shore), %zu effects, %zu shots\n",
                        frame / framesPerMinute, residentMiB(), countMonsters(game), countShoreMonsters(game),
                        game.battle->particles.size(), game.battle->projectiles.size());
    }
    const double end = residentMiB();
    std::printf("arrivals per frame: %.3f\n", static_cast<double>(arrivals) / static_cast<double>(total));
    std::printf("peak resident: %.1f MiB\n", peakResidentMiB());
    if (settled > 0) {
        std::printf("resident once settled: %.1f MiB, at the end: %.1f MiB (range %.1f to %.1f); "
                    "growth %.2f MiB\n",
                    settled, end, lowest, highest, end - settled);
    }
    return 0;
}
