/*
 * Keeps the file of best games in step with the recordings that belong to them, and renames a file
 * it cannot read out of the way. Records::enter loads the table afresh, adds the game, writes the
 * file and only then removes the recording of a game pushed off the list. The result of load,
 * which works through readAtMost and moveAside, tells enter whether the file may be written.
 */
#include "save/Records.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "save/AtomicFile.h"

namespace {

// More than the reader accepts, so that a longer file is refused without
// reading all of it.
constexpr std::size_t readLimit = 64 * 1024 + 1;

// Looks at the entry itself and not at what a link points to, so a dangling link also counts as
// taken.
bool taken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

// The first free name of path.unreadable, path.unreadable.1, .2 ...
std::optional<std::string> asideName(const std::string& path) {
    const std::string base = path + ".unreadable";
    if (!taken(base)) return base;
    // Tries .1 to .999; when these are taken too there is no name, and moveAside leaves the file
    // in place.
    for (int number = 1; number < 1000; ++number) {
        const std::string name = base + "." + std::to_string(number);
        if (!taken(name)) return name;
    }
    return std::nullopt;
}

std::optional<std::string> moveAside(const std::string& path) {
    const std::optional<std::string> aside = asideName(path);
    if (!aside || std::rename(path.c_str(), aside->c_str()) != 0) return std::nullopt;
    return aside;
}

int removeWriteLeftovers(const std::string& folder, const std::function<bool(const std::string&)>& isOwn) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return 0;
    // Collected first and removed afterwards, so that the folder is not changed while it is being
    // walked.
    std::vector<std::filesystem::path> leftovers;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The last mark splits the name: scores.cfg.tmp-7 has it at 10, which gives scores.cfg as
        // the target. A name that begins with the mark has no target and is skipped.
        const std::size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string target = name.substr(0, mark);
        if (isOwn(target) && isTemporaryFileOf(name, target) && entry.is_regular_file(error))
            leftovers.push_back(entry.path());
    }
    int removed = 0;
    for (const std::filesystem::path& leftover : leftovers) removed += std::filesystem::remove(leftover, error);
    return removed;
}

FileState readAtMost(const std::string& path, std::string& text, std::size_t limit) {
    // Cleared so that the test for ENOENT cannot see a value left by an earlier call.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    text.resize(limit);
    const std::size_t got = std::fread(text.data(), 1, limit, file);
    // Asked before fclose, which ends the stream. A folder that fopen agreed to open shows up
    // here, as its read fails.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    text.resize(got);
    return failed ? FileState::Unreadable : FileState::Read;
}

bool Records::fileExists() const { return taken(path); }

bool Records::load() {
    std::string text;
    const FileState state = readAtMost(path, text, readLimit);
    ScoreTable read;
    if (state == FileState::Missing || (state == FileState::Read && read.parse(text))) {
        table = read;
        return true;
    }
    // The table is emptied even when the file then stays in place and false is returned.
    table = ScoreTable{};
    const std::optional<std::string> aside = moveAside(path);
    if (!aside) return false;
    keptAsideAs = aside;
    return true;
}

std::string recordingFileName(int difficulty, const GameRecord& record) {
    std::string date = record.date;
    for (char& c : date)
        if (c == ':') c = '-';
    return std::to_string(difficulty) + "-" + date + "-" + std::to_string(record.score) + ".rec";
}

std::string Records::recordingPath(int difficulty, const GameRecord& record) const {
    if (replaysFolder.empty()) return "";
    return replaysFolder + "/" + recordingFileName(difficulty, record);
}

void Records::enter(int difficulty, const GameRecord& record, const std::function<void()>& beforeWriting) {
    const bool writable = load();
    // A full list loses its last game to any game that enters it.
    std::optional<GameRecord> droppedOff;
    // Copied before add, which pushes it out. The range is checked first because difficulty
    // indexes the games.
    if (difficulty >= 0 && difficulty < recordDifficulties && table.games[difficulty].size() == recordsPerDifficulty)
        droppedOff = table.games[difficulty].back();
    const std::optional<int> place = table.add(difficulty, record);
    lastPlace.reset();
    notKept = WriteProblem::None;
    if (!place) return;
    // A file that could not be read nor moved aside is never written over.
    if (!writable) {
        notKept = WriteProblem::Other;
        return;
    }
    if (beforeWriting) beforeWriting();
    // A failed write leaves the file as it was, like a failed save.
    if (!writeFileAtomically(path, table.text())) {
        notKept = lastWriteProblem();
        return;
    }
    lastPlace = RecordPlace{difficulty, *place};
    // The game that dropped off the ten takes its recording along.
    if (replaysFolder.empty() || !droppedOff) return;
    // Done last, since after a failed write the old file still names this recording.
    std::remove(recordingPath(difficulty, *droppedOff).c_str());
}
