#include <filesystem>
#include <system_error>

#include "core/Game.h"
#include "core/Replay.h"
#include "save/AtomicFile.h"

namespace {

// The battle under way is written here as it goes; a game that was killed leaves it behind.
const char* const journalName = "battle.journal";
// Where a journal left behind goes when the next battle starts, so that it can still be watched.
const char* const interruptedName = "interrupted-battle.rec";
// The last battle that ended without entering the records.
const char* const lastBattleName = "last-battle.rec";

}  // namespace

void Game::startRecording() {
    if (recording()) stopRecording();
    recordingStart = battleStartOf(*this);
    recordingFrame = {};
    if (replaysFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(replaysFolder, ignored);
    const std::string journalPath = replaysFolder + "/" + journalName;
    if (std::filesystem::exists(journalPath, ignored)) replaceFile(journalPath, replaysFolder + "/" + interruptedName);
    // A battle that cannot be written is still played; it only leaves no recording.
    journal.open(journalPath, SHOREWATCH_VERSION, *recordingStart);
}

void Game::stopRecording() {
    if (!recording()) return;
    recordingStart.reset();
    recordingFrame = {};
    if (!journal.isOpen()) return;
    std::string name = lastBattleName;
    // A game that entered the records keeps its recording under the record's name.
    if (gameState == Score && records.lastPlace) {
        const RecordPlace place = *records.lastPlace;
        name = recordingFileName(place.difficulty, records.table.games[place.difficulty][place.place - 1]);
    }
    const std::string path = replaysFolder + "/" + name;
    if (journal.finish(battleEndOf(*this), path)) lastRecordingPath = path;
}
