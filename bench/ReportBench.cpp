// The battle report bench: how long the report of a long battle takes, the
// recording played again on a battle of its own with the report's gatherer
// watching, beside the same replay without it (verifyRecording), in one run.
//
//   shorewatch_bench_report [recording] [runs]    (defaults bench/data/ten-minute-battle.rec and 5)
//
// Printed, for each run: the wall time of verifyRecording, of reportOfRecording
// (goal: under 1 s for a 10-minute battle) and of reportJson on its report,
// and what the report holds. The exit status is 1 when the recording cannot be
// read or its report does not add up to the end it claims; the goal is only reported.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "save/Recording.h"
#include "save/RecordingReport.h"
#include "save/Verification.h"

namespace {

constexpr double goalSeconds = 1.0;

template <typename Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "bench/data/ten-minute-battle.rec";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const RecordingRead read = loadRecording(path);
    if (!read.recording) {
        std::fprintf(stderr, "Cannot read the recording %s: %s\n", path.c_str(), read.error.c_str());
        return 1;
    }
    const Recording& recording = *read.recording;
    std::printf("%s: %zu frames, %.1f game seconds\n", path.c_str(), recording.frames.size(),
                recording.end ? static_cast<double>(recording.end->time - recording.start.time) : 0.0);
    std::vector<double> verifying, reporting, writing;
    BattleReport report;
    std::size_t jsonBytes = 0;
    for (int run = 0; run < runs; ++run) {
        verifying.push_back(secondsOf([&] { verifyRecording(recording); }));
        reporting.push_back(secondsOf([&] { report = reportOfRecording(recording); }));
        writing.push_back(secondsOf([&] { jsonBytes = reportJson(report).size(); }));
        std::printf("run %d: verifyRecording %.3f s, reportOfRecording %.3f s, reportJson %.4f s\n", run + 1,
                    verifying.back(), reporting.back(), writing.back());
    }
    const double reportSeconds = median(reporting) + median(writing);
    std::printf("median: verifyRecording %.3f s, the report %.3f s (%+.0f %% over the replay alone), goal under %.1f s: %s\n",
                median(verifying), reportSeconds, 100 * (median(reporting) / median(verifying) - 1), goalSeconds,
                reportSeconds < goalSeconds ? "met" : "NOT met");
    std::printf("the report: %zu turret rows, %zu foe kinds, %zu spawns, %zu samples, %d kills, %zu bytes of JSON\n",
                report.turrets.size(), report.foes.size(), report.spawns.size(), report.series.size(),
                report.totalKills, jsonBytes);
    const bool addsUp = recording.end && report.totalKills == recording.end->kills - recording.start.monstersKilled &&
                        report.turretKills() + report.killsAtAltar + report.killsByNoTurret == report.totalKills;
    if (!addsUp) std::fprintf(stderr, "The report does not add up to the end the recording claims\n");
    return addsUp ? 0 : 1;
}
