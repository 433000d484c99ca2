#include "hud/RecordingChecks.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/Game.h"
#include "hud/Hud.h"
#include "save/Recording.h"
#include "save/Records.h"

namespace {

bool isFile(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// Whether what the recording came to, played through, is its record's score;
// a recording cut short claims no end, and one that does not reach the end it
// claims gives nothing either.
bool givesScore(const Verdict& verdict, long long score) { return verdict.matches && verdict.result.score == score; }

// Reads the first recording in the table's order that has not been played
// again, and sets it up to be played; one that cannot be read is marked at once.
void startNextCheck(Hud& hud) {
    const Records& records = hud.game->records;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (const GameRecord& record : records.table.games[difficulty]) {
            if (hud.recordingState(difficulty, record) != Hud::RecordingState::Unchecked) continue;
            const std::string name = recordingFileName(difficulty, record);
            RecordingRead read = loadRecording(records.recordingPath(difficulty, record));
            if (read.recording)
                hud.recordingUnderCheck.reset(
                    new RecordingUnderCheck(name, record.score, std::move(*read.recording)));
            else
                hud.recordingStates[name] = Hud::RecordingState::DoesNotGiveItsScore;
            return;
        }
}

}  // namespace

void Hud::DeleteRecordingCheck::operator()(RecordingUnderCheck* check) const { delete check; }

Hud::RecordingState Hud::recordingState(int difficulty, const GameRecord& record) const {
    const auto found = recordingStates.find(recordingFileName(difficulty, record));
    return found != recordingStates.end() ? found->second : RecordingState::None;
}

void Hud::lookForRecordings() {
    const Records& records = game->records;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (const GameRecord& record : records.table.games[difficulty]) {
            const auto [state, unseen] = recordingStates.try_emplace(recordingFileName(difficulty, record));
            if (!unseen) continue;
            state->second = isFile(records.recordingPath(difficulty, record)) ? RecordingState::Unchecked
                                                                              : RecordingState::None;
        }
}

void Hud::checkRecordings(std::size_t frames) {
    lookForRecordings();
    // Reading a recording is a frame's work: its play begins with the next frame.
    if (!recordingUnderCheck) {
        startNextCheck(*this);
        return;
    }
    RecordingUnderCheck& check = *recordingUnderCheck;
    // The player's clock bounds the work, never what is played: the verdict is the same either way.
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t played = 0; played < frames && !check.verification.finished(); ++played) {
        check.verification.playFrames(1);
        if (std::chrono::steady_clock::now() - start >= recordingCheckBudget) break;
    }
    if (!check.verification.finished()) return;
    recordingStates[check.fileName] = givesScore(check.verification.verdict(), check.score)
                                          ? RecordingState::GivesItsScore
                                          : RecordingState::DoesNotGiveItsScore;
    recordingUnderCheck.reset();
}
