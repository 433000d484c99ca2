// Any text as scores.cfg. A refused text leaves the table as it was. An
// accepted one holds only what the writer could have written: written back, it
// reads to the same table, and writing that gives the same text again; its
// lists keep their order and their ten; and a game entered into it keeps the
// table readable, its place agreeing with the scores above and below it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/ScoreTable.h"

namespace {

bool sameTable(const ScoreTable& a, const ScoreTable& b) {
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        if (!(a.games[difficulty] == b.games[difficulty])) return false;
    return true;
}

bool wellOrdered(const ScoreTable& table) {
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty) {
        const auto& games = table.games[difficulty];
        if (games.size() > recordsPerDifficulty) return false;
        for (std::size_t i = 0; i < games.size(); ++i) {
            if (!isRecordable(difficulty, games[i])) return false;
            if (i > 0 && games[i - 1].score < games[i].score) return false;
        }
    }
    return true;
}

// A game of its own, picked by the input's length so that every place is tried.
GameRecord someGame(const ScoreTable& table, std::size_t size, int difficulty) {
    const auto& games = table.games[difficulty];
    long long score = static_cast<long long>(size % 4096);
    if (!games.empty()) score = games[size % games.size()].score - static_cast<long long>(size % 3) + 1;
    if (score < 0) score = 0;
    if (score > largestRecordScore()) score = largestRecordScore();
    return GameRecord{score, 1, 2, noElement, 3, "2026-12-16T05:56:23Z"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ScoreTable table;
    table.add(1, GameRecord{7, 1, 2, noElement, 3, "2026-12-16T05:56:23Z"});
    const ScoreTable before = table;
    if (!table.parse(text)) {
        if (!sameTable(table, before)) std::abort();
        return 0;
    }
    if (!wellOrdered(table)) std::abort();

    const std::string written = table.text();
    ScoreTable again;
    if (!again.parse(written) || !sameTable(again, table) || again.text() != written) std::abort();

    const int difficulty = static_cast<int>(size % recordDifficulties);
    const GameRecord game = someGame(table, size, difficulty);
    const std::optional<int> place = table.add(difficulty, game);
    const auto& games = table.games[difficulty];
    if (place) {
        const std::size_t at = static_cast<std::size_t>(*place - 1);
        if (at >= games.size() || !(games[at] == game)) std::abort();
        if (at + 1 < games.size() && games[at + 1].score >= game.score) std::abort();
    } else if (games.size() != recordsPerDifficulty || games.back().score < game.score) {
        std::abort();
    }
    ScoreTable entered;
    if (!entered.parse(table.text()) || !sameTable(entered, table)) std::abort();
    return 0;
}
