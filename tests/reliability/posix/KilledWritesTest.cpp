#include <gtest/gtest.h>

#include <cstdio>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/Game.h"
#include "save/AtomicFile.h"
#include "save/Recording.h"
#include "save/Records.h"
#include "save/ScoreTable.h"
#include "sim/Random.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

// The game's writes killed at random moments inside their windows: a process
// writes save.cfg, and ends battles that enter the records (the journal, then
// the record's recording, then scores.cfg), over and over, and is killed with
// SIGKILL a random moment after one of its temporary files appears. After each
// kill every file is either the old one or a new one, whole; every record in
// scores.cfg has its recording; and the start-up sweep leaves no temporary file.

namespace fs = std::filesystem;

namespace {

// Moderate, to fit CI's minutes on two cores: each kill costs a fork and a few writes.
constexpr int kills = 120;

// save.cfg's text for write number n: its number, then as many lines as it says, so
// that a file cut short shows.
std::string saveText(int n) {
    std::string text = "save " + std::to_string(n) + "\n";
    for (int line = 0; line < 200 + n % 50; ++line) text += "line " + std::to_string(line) + " of save " + std::to_string(n) + "\n";
    return text + "end " + std::to_string(n) + "\n";
}

bool isWholeSave(const std::string& text) {
    if (text.rfind("save ", 0) != 0) return false;
    const int n = std::atoi(text.c_str() + 5);
    return n >= 0 && text == saveText(n);
}

BattleStart playedStart() {
    BattleStart start;
    start.generator.seed(7);
    return start;
}

// Writes until killed: save.cfg, then a battle's journal and its entry into the
// records with its recording, again and again, numbered on from `first`.
[[noreturn]] void writeForEver(int first) {
    Records records;
    records.replaysFolder = "replays";
    for (int n = first;; ++n) {
        writeFileAtomically("save.cfg", saveText(n));
        RecordingJournal journal;
        if (!journal.open("replays/battle.journal", "test", playedStart())) std::_Exit(2);
        for (int frame = 0; frame < 20; ++frame) journal.addFrame(RecordedFrame{{}, 1.0 / 60});
        // A record's recording is named by its date and score: each write's date is its own.
        char date[32];
        std::snprintf(date, sizeof date, "2026-12-%02dT%02d:%02d:%02dZ", 1 + n / 86400 % 28, n / 3600 % 24, n / 60 % 60,
                      n % 60);
        const GameRecord record{1000 + n % 997, n % 50, n, noElement, 60, date};
        BattleEnd end;
        end.score = record.score;
        records.enter(1, record, [&] { journal.finish(end, records.recordingPath(1, record)); });
    }
}

// Waits until a temporary file appears in the player's folder or in replays/.
void awaitTemporaryFile(int watch) {
    alignas(inotify_event) char buffer[4096];
    while (true) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0) return;
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && std::string(event->name).find(".tmp-") != std::string::npos) return;
            at += sizeof(inotify_event) + event->len;
        }
    }
}

std::vector<std::string> temporaryFiles() {
    std::vector<std::string> found;
    for (const char* folder : {".", "replays"})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                found.push_back(entry.path().string());
    return found;
}

}  // namespace

TEST(KilledWritesTest, EveryFileIsOldOrNewAndTheNextStartLeavesNoTemporaryFile) {
    ScopedWorkingDirectory folder;
    fs::create_directory("replays");
    Game game(Game::WithoutWindow{});
    game.replaysFolder = "replays";
    std::mt19937 random(20270103);
    int leftoversSwept = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, ".", IN_CREATE), 0);
        ASSERT_GE(::inotify_add_watch(watch, "replays", IN_CREATE), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) writeForEver(kill * 1000);
        // The first few temporary files pass, then a random moment inside the window.
        const int skipped = static_cast<int>(random() % 6);
        for (int i = 0; i <= skipped; ++i) awaitTemporaryFile(watch);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ::close(watch);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        SCOPED_TRACE(testing::Message() << "kill " << kill);
        if (fs::exists("save.cfg")) {
            EXPECT_TRUE(isWholeSave(readFile("save.cfg")));
        }
        if (fs::exists("scores.cfg")) {
            ScoreTable table;
            ASSERT_TRUE(table.parse(readFile("scores.cfg"))) << readFile("scores.cfg");
            Records records;
            records.replaysFolder = "replays";
            for (const GameRecord& record : table.games[1])
                EXPECT_TRUE(loadRecording(records.recordingPath(1, record)).recording)
                    << "the record of score " << record.score << " has no recording";
        }
        leftoversSwept += static_cast<int>(temporaryFiles().size());
        game.removeWriteLeftovers();
        EXPECT_EQ(temporaryFiles(), std::vector<std::string>{});
    }
    // The kills landed inside the windows often enough to leave files to sweep.
    EXPECT_GT(leftoversSwept, kills / 10);
}
