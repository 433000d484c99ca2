/*
 * Runs writeFileAtomically in scratch folders and checks two things after a call: the text at the
 * target name and the whole listing of the folder, so that a forgotten temporary file fails the
 * test as surely as wrong text. Failures are brought about for real, with a missing folder, a
 * folder in the target's place and a limit on file size. The last two tests turn to files left by
 * an interrupted write: which names count as such, and which of them the game removes from the
 * disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "save/AtomicFile.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"

namespace fs = std::filesystem;

namespace {

// Every name in the folder apart from the assets link.
std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != "assets") names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order, so the names are sorted before they are
    // compared with a list.
    std::sort(names.begin(), names.end());
    return names;
}

// Files may not grow beyond a few bytes while this lives: writing more fails
// with "file too large", as on a full disk, whoever runs the test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ ends the process by default. It is ignored before the limit drops, so the
        // oversized write returns an error to the writer instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard limit stays, because an ordinary user could not
        // raise it again when the destructor puts the old values back.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

}  // namespace

TEST(AtomicFileTest, WritesTheTextAndLeavesNoTemporaryFile) {
    ScopedWorkingDirectory folder;
    ASSERT_TRUE(writeFileAtomically("save.cfg", "hearts:5\n"));
    EXPECT_EQ(readFile("save.cfg"), "hearts:5\n");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::string>{"save.cfg"});
}

TEST(AtomicFileTest, TheFileGetsOrdinaryPermissions) {
    ScopedWorkingDirectory folder;
    // The mask belongs to the whole process, so it is fixed here and put back after the write.
    // With 022 an ordinary file gets 0666 without the write bits of group and others, which is
    // 0644.
    mode_t mask = umask(022);
    ASSERT_TRUE(writeFileAtomically("save.cfg", "x"));
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat("save.cfg", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(AtomicFileTest, ReplacesAnEarlierFile) {
    ScopedWorkingDirectory folder;
    // The old text is longer than the new one, so writing over it in place without truncating
    // would leave a visible tail.
    writeFile("save.cfg", "a much longer old saved game\n");
    ASSERT_TRUE(writeFileAtomically("save.cfg", "new\n"));
    EXPECT_EQ(readFile("save.cfg"), "new\n");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::string>{"save.cfg"});
}

TEST(AtomicFileTest, WritesIntoAnotherFolder) {
    ScopedWorkingDirectory folder;
    fs::create_directory("saves");
    ASSERT_TRUE(writeFileAtomically("saves/save.cfg", "ok"));
    EXPECT_EQ(readFile("saves/save.cfg"), "ok");
    EXPECT_EQ(folderNames(folder.path / "saves"), std::vector<std::string>{"save.cfg"});
}

TEST(AtomicFileTest, AMissingFolderFailsWithoutCreatingAnything) {
    ScopedWorkingDirectory folder;
    EXPECT_FALSE(writeFileAtomically("missing/save.cfg", "text"));
    EXPECT_TRUE(folderNames(folder.path).empty());
}

TEST(AtomicFileTest, AFolderInThePlaceOfTheFileStaysAndNoTemporaryFileRemains) {
    ScopedWorkingDirectory folder;
    fs::create_directory("save.cfg");
    // The file inside shows that the folder was neither emptied nor replaced by a new one.
    writeFile("save.cfg/inside", "kept");
    EXPECT_FALSE(writeFileAtomically("save.cfg", "text"));
    EXPECT_TRUE(fs::is_directory("save.cfg"));
    EXPECT_EQ(readFile("save.cfg/inside"), "kept");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::string>{"save.cfg"});
}

TEST(AtomicFileTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
    ScopedWorkingDirectory folder;
    writeFile("save.cfg", "old game\n");
    bool written = true;
    {
        // The limit holds for the whole process, so it lives only for this one call. The 9 bytes
        // of the old file fit under 16, the 4096 new ones do not.
        FileSizeLimit limit(16);
        written = writeFileAtomically("save.cfg", std::string(4096, '1'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile("save.cfg"), "old game\n");
    EXPECT_EQ(folderNames(folder.path), std::vector<std::string>{"save.cfg"});
}

// The names this system's writer gives its temporary files, and no other.
TEST(AtomicFileTest, TheTemporaryNamesAreTheWritersOwn) {
    // A temporary name is the target, ".tmp-" and exactly six letters or digits: five, seven or an
    // underscore among them are refused, and so is the right ending on another target's name.
    const struct {
        const char* name;
        const char* target;
        bool temporary;
    } cases[] = {
        {"save.cfg.tmp-a1B2c3", "save.cfg", true},
        {"save.cfg.tmp-a1B2c", "save.cfg", false},
        {"save.cfg.tmp-a1B2c3d", "save.cfg", false},
        {"save.cfg.tmp-a1B2c_", "save.cfg", false},
        {"save.cfg.tmp-a1B2c3", "scores.cfg", false},
        {"save.cfgXtmp-a1B2c3", "save.cfg", false},
        {"save.cfg", "save.cfg", false},
        {"1-2026-12-16T05-56-23Z-99.rec.tmp-XyZ789", "1-2026-12-16T05-56-23Z-99.rec", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isTemporaryFileOf(c.name, c.target), c.temporary) << c.name;
}

// A write cut short leaves its temporary file; the start-up sweep removes those of
// the game's own files and nothing else, in the player's folder and in replays/.
TEST(AtomicFileTest, TheStartUpSweepRemovesOnlyTheWritersLeftovers) {
    ScopedWorkingDirectory folder;
    fs::create_directory("replays");
    const std::vector<std::string> leftovers = {"save.cfg.tmp-Ab12Cd", "scores.cfg.tmp-000000", "game.cfg.tmp-zzzzzz",
                                                "almanac.cfg.tmp-Xy9Zw8", "replays/battle.journal.tmp-q1w2e3",
                                                "replays/0-2026-12-16T05-56-23Z-120.rec.tmp-R4t5Y6"};
    // Near misses: a proper ending on a name that is not the game's, an ending of five characters,
    // and the game's finished files themselves.
    const std::vector<std::string> kept = {"save.cfg", "notes.txt.tmp-Ab12Cd", "save.cfg.tmp-short",
                                           "save.cfg.unreadable", "replays/battle.journal",
                                           "replays/notes.tmp-Ab12Cd", "replays/last-battle.rec"};
    for (const std::string& name : leftovers) writeFile(name, "cut short");
    for (const std::string& name : kept) writeFile(name, "mine");
    // A folder with a leftover's name is not a file the writer made.
    fs::create_directory("progress.cfg.tmp-Fo1der");
    Game game(Game::WithoutWindow{});
    game.replaysFolder = "replays";
    game.removeWriteLeftovers();
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(name)) << name;
    // The text is compared, not just the presence, so a file emptied by the sweep would show.
    for (const std::string& name : kept) EXPECT_EQ(readFile(name), "mine") << name;
    EXPECT_TRUE(fs::is_directory("progress.cfg.tmp-Fo1der"));
}
