#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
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

// The files the game writes in the player's folder, and whether a name in the
// replays folder is one it writes there (a recording or the battle's journal).
const char* const playerFiles[] = {"game.cfg",     "save.cfg",  "scores.cfg", "progress.cfg",
                                    "controls.cfg", "sound.cfg", "almanac.cfg",
                                    "daily.cfg"};
bool isPlayerFile(const std::string& name) {
    return std::find(std::begin(playerFiles), std::end(playerFiles), name) != std::end(playerFiles);
}
bool isReplaysFile(const std::string& name) {
    const std::string recording = ".rec";
    return name == journalName ||
           (name.size() > recording.size() && name.compare(name.size() - recording.size(), recording.size(), recording) == 0);
}

}  // namespace

void Game::removeWriteLeftovers() {
    ::removeWriteLeftovers(".", isPlayerFile);
    if (!replaysFolder.empty()) ::removeWriteLeftovers(replaysFolder, isReplaysFile);
}

void Game::startRecording() { startRecordingFrom(battleStartOf(*battle), {}); }

void Game::startRecordingFrom(const BattleStart& start, const std::vector<RecordedFrame>& before) {
    if (recording()) stopRecording();
    recordingStart = start;
    recordingFrame = {};
    recordingProblem = WriteProblem::None;
    if (replaysFolder.empty()) return;
    std::error_code ignored;
    std::error_code notMade;
    std::filesystem::create_directories(replaysFolder, notMade);
    // A folder that cannot be made says best why the battle goes unrecorded.
    if (notMade) {
        recordingProblem = writeProblemOf(notMade.default_error_condition().value());
        return;
    }
    const std::string journalPath = replaysFolder + "/" + journalName;
    const std::string interruptedPath = replaysFolder + "/" + interruptedName;
    // A journal left behind by a game that was killed is kept; while it cannot
    // be, this battle goes unrecorded rather than write over it.
    if (std::filesystem::exists(journalPath, ignored) &&
        !(makeRoomFor(interruptedPath) && replaceFile(journalPath, interruptedPath))) {
        recordingProblem = lastWriteProblem() == WriteProblem::None ? WriteProblem::Other : lastWriteProblem();
        return;
    }
    // A battle that cannot be written is still played; it only leaves no recording.
    if (!journal.open(journalPath, SHOREWATCH_VERSION, *recordingStart)) {
        recordingProblem = journal.problem();
        return;
    }
    for (const RecordedFrame& frame : before) journal.addFrame(frame);
}

void Game::stopRecording() {
    // A game that entered the records has put its recording under the record's name already.
    stopRecordingAs(lastBattleName);
}

bool Game::stopRecordingAs(const std::string& name) {
    if (!recording()) return false;
    recordingStart.reset();
    recordingFrame = {};
    if (!journal.isOpen()) return false;
    const std::string path = replaysFolder + "/" + name;
    if (!makeRoomFor(path)) {
        journal.abandon();
        recordingProblem = WriteProblem::Other;
        return false;
    }
    if (!journal.finish(battleEndOf(*battle), path)) {
        recordingProblem = journal.problem();
        return false;
    }
    lastRecordingPath = path;
    return true;
}

void Game::keepRecordingAsLastBattle() {
    const std::string path = replaysFolder + "/" + lastBattleName;
    if (lastRecordingPath.empty() || lastRecordingPath == path || !makeRoomFor(path)) return;
    if (replaceFile(lastRecordingPath, path)) lastRecordingPath = path;
}
