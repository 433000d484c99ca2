// Any text as progress.cfg. A refused text says why in one line, and only a
// text whose first line names a newer format is called newer. An accepted one
// holds a progress the game can reach and is exactly what the writer writes for
// it: written back, it gives the same bytes, which read to the same progress.
// A win entered into it, a challenge won and a wave kept going to, and a merge
// with the fresh progress keep it consistent and readable, and lose nothing it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/Progress.h"

namespace {

// Nothing of before is worse in after.
bool keepsTheBest(const Progress& before, const Progress& after) {
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const IslandBest& was = before.islands[island];
        const IslandBest& is = after.islands[island];
        if (is.stars < was.stars) return false;
        if (was.milliseconds && (!is.milliseconds || *is.milliseconds > *was.milliseconds)) return false;
        if ((was.heroicWon && !is.heroicWon) || (was.ironWon && !is.ironWon) || is.bestWave < was.bestWave)
            return false;
    }
    for (const HintName& row : hintNames)
        if (before.hintSeen(row.hint) && !after.hintSeen(row.hint)) return false;
    return after.unlockedIslands >= before.unlockedIslands;
}

bool readsBackTheSame(const Progress& progress) {
    const ProgressRead read = readProgress(progressText(progress));
    return read.progress && *read.progress == progress && read.error.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ProgressRead read = readProgress(text);
    if (!read.progress) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos || read.error.size() > 80) std::abort();
        if (read.newer && text.rfind("shorewatch-progress ", 0) != 0) std::abort();
        return 0;
    }
    const Progress& progress = *read.progress;
    if (!read.error.empty() || read.newer || !progress.isConsistent()) std::abort();
    if (progressText(progress) != text || !readsBackTheSame(progress)) std::abort();

    // A win of its own, picked by the input's length so that every island and
    // star count is tried.
    Progress won = progress;
    const int island = static_cast<int>(size % expeditionIslandCount);
    const int stars = static_cast<int>(size / expeditionIslandCount % mostStars) + 1;
    if (!won.recordWin(island, stars, static_cast<long long>(size) * 997)) std::abort();
    if (!won.unlocked(island) || !won.isConsistent() || !keepsTheBest(progress, won) || !readsBackTheSame(won))
        std::abort();

    // And a challenge of it and a wave it kept going to, both by the length
    // too: the file turns to format 2, and reads back the same.
    Progress challenged = won;
    const Challenge challenge = size % 2 == 0 ? Challenge::Heroic : Challenge::Iron;
    const int wave = static_cast<int>(size % mostKeptGoingWaves) + 1;
    if (!challenged.recordChallengeWin(island, challenge) || !challenged.recordBestWave(island, wave)) std::abort();
    if (!challenged.isConsistent() || !keepsTheBest(won, challenged) || !readsBackTheSame(challenged)) std::abort();
    if (progressText(challenged).rfind("shorewatch-progress 2\n", 0) != 0) std::abort();

    Progress merged = Progress{};
    merged.merge(won);
    if (!(merged == won)) std::abort();
    merged.merge(challenged);
    if (!(merged == challenged)) std::abort();
    return 0;
}
