#include <filesystem>
#include <system_error>

#include "core/Game.h"
#include "save/AtomicFile.h"
#include "save/Verification.h"

namespace {

// The battle under way is written here as it goes; a game that was killed leaves it behind.
const char* const journalName = "battle.journal";
// Where a journal left behind goes when the next battle starts, so that it can still be watched.
const char* const interruptedName = "interrupted-battle.rec";
// The last battle that ended without entering the records.
const char* const lastBattleName = "last-battle.rec";

// Before a file of the replays folder is replaced: one that this game cannot
// read (damaged, or from a newer version) is the player's to keep, so it goes
// aside instead. False when it could not be moved.
bool makeRoomFor(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored) || loadRecording(path).recording) return true;
    const std::optional<std::string> aside = asideName(path);
    return aside && replaceFile(path, *aside);
}

}  // namespace

void Game::startRecording() {
    if (recording()) stopRecording();
    recordingStart = battleStartOf(*battle);
    recordingFrame = {};
    if (replaysFolder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(replaysFolder, ignored);
    const std::string journalPath = replaysFolder + "/" + journalName;
    const std::string interruptedPath = replaysFolder + "/" + interruptedName;
    // A journal left behind by a game that was killed is kept; while it cannot
    // be, this battle goes unrecorded rather than write over it.
    if (std::filesystem::exists(journalPath, ignored) &&
        !(makeRoomFor(interruptedPath) && replaceFile(journalPath, interruptedPath)))
        return;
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
    if (!makeRoomFor(path)) {
        journal.abandon();
        return;
    }
    if (journal.finish(battleEndOf(*battle), path)) lastRecordingPath = path;
}
