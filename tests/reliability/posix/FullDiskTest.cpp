#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuScreens.h"
#include "hud/OptionsScreen.h"
#include "hud/WriteWarnings.h"
#include "hud/ScoreScreen.h"
#include "save/AtomicFile.h"
#include "sim/Battle.h"
#include "sim/Command.h"
#include "support/FileText.h"
#include "support/RecordedBattle.h"
#include "support/ScopedWorkingDirectory.h"
#include "reliability/posix/SmallDisk.h"

// The game on a full disk and on a read-only one (a small tmpfs of the test's
// own): every write that fails says why, claims nothing it did not do, and
// leaves the old files exactly as they were.

namespace fs = std::filesystem;

namespace {

enum class Disk { Full, ReadOnly };

const struct DiskCase {
    const char* name;
    Disk disk;
    WriteProblem problem;
} diskCases[] = {{"full disk", Disk::Full, WriteProblem::DiskFull},
                 {"read-only disk", Disk::ReadOnly, WriteProblem::ReadOnly}};

// The names in the folder that are neither the assets' link nor the filling.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename().string();
        if (name != "assets" && name != "filling") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool drawsText(const DrawList& list, const std::string& text) {
    return std::any_of(list.commands.begin(), list.commands.end(),
                       [&](const DrawCommand& command) { return command.kind == DrawCommand::Text && command.name == text; });
}

// The test's working folder is a small disk of its own, the assets linked into it.
class FullDiskTest : public testing::Test {
protected:
    FullDiskTest() : disk(folder.path / "disk", 512 * 1024) {
        if (!disk.mounted) return;
        fs::create_directory_symlink(folder.previous / "assets", disk.folder / "assets");
        fs::current_path(disk.folder);
    }
    ~FullDiskTest() override { fs::current_path(folder.path); }

    void SetUp() override {
        if (!disk.mounted) GTEST_SKIP() << disk.why;
    }

    // Makes the disk full or read-only.
    void spoil(Disk how) {
        ASSERT_TRUE(how == Disk::Full ? disk.fill() : disk.makeReadOnly());
    }

    ScopedWorkingDirectory folder;
    SmallDisk disk;
};

}  // namespace

// Only one case each: a disk once read-only stays so for the test.
class AtomicWriteOnASpoiltDiskTest : public FullDiskTest, public testing::WithParamInterface<DiskCase> {};

TEST_P(AtomicWriteOnASpoiltDiskTest, SaysWhyAndKeepsTheOldFileAndNoTemporaryOne) {
    writeFile("save.cfg", "old game\n");
    spoil(GetParam().disk);
    EXPECT_FALSE(writeFileAtomically("save.cfg", std::string(8192, '1')));
    EXPECT_EQ(lastWriteProblem(), GetParam().problem);
    EXPECT_EQ(readFile("save.cfg"), "old game\n");
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"save.cfg"});
    // A rename needs no room; on a read-only disk it fails too, and says so.
    if (GetParam().disk == Disk::ReadOnly) {
        EXPECT_FALSE(replaceFile("save.cfg", "moved.cfg"));
        EXPECT_EQ(lastWriteProblem(), WriteProblem::ReadOnly);
    }
}

class SaveAndExitOnASpoiltDiskTest : public FullDiskTest, public testing::WithParamInterface<DiskCase> {};

// "Save & Exit" that cannot write stays on the pause screen and says why; the old save stays.
TEST_P(SaveAndExitOnASpoiltDiskTest, StaysPausedAndSaysWhy) {
    writeFile("save.cfg", "an older game\n");
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.gameState = InGame;
    game.hud->updateHudElements(InGame);
    game.apply({Command::Kind::TogglePause});
    spoil(GetParam().disk);
    game.selectedItem = hudId::saveAndExit;
    game.hud->executeMenuAction();
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_TRUE(game.battle->paused);
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.saveProblem, GetParam().problem);
    EXPECT_EQ(readFile("save.cfg"), "an older game\n");
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"save.cfg"});
    const std::string line = failedWriteText(game.assetManager, "The game could not be saved: %1.", GetParam().problem);
    EXPECT_NE(line.find(GetParam().problem == WriteProblem::DiskFull ? "disk is full" : "read-only"), std::string::npos);
    EXPECT_TRUE(drawsText(pauseDrawList(*game.hud), line));
    // Said once: the pause ended, the line is gone.
    game.apply({Command::Kind::TogglePause});
    game.apply({Command::Kind::TogglePause});
    EXPECT_FALSE(drawsText(pauseDrawList(*game.hud), line));
}

class LostGameOnASpoiltDiskTest : public FullDiskTest, public testing::WithParamInterface<DiskCase> {};

// A lost game that would enter the records, the disk full since the battle
// began (its journal running out of room) or read-only from the start (no
// journal at all): the score screen claims no place, says neither the record
// nor the recording was kept, and no scores.cfg and no recording appear.
TEST_P(LostGameOnASpoiltDiskTest, ClaimsNoPlaceAndSaysNothingWasKept) {
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.replaysFolder = game.records.replaysFolder = "replays";
    game.gameState = NewGameScreen;
    game.hud->updateHudElements(NewGameScreen);
    game.selectedItem = hudId::startGame;
    game.hud->executeMenuAction();
    game.selectedItem = 0;
    int frameNumber = 0;
    const auto playFrame = [&] {
        game.step(frameTimeOf(frameNumber++));
        if (game.screenTransition != 0) game.drawScreenTransition();
    };
    // A disk with a file open for writing cannot be made read-only: that one is spoilt first.
    const bool fullDisk = GetParam().disk == Disk::Full;
    if (!fullDisk) spoil(GetParam().disk);
    while (!game.recording() && frameNumber < 1000) playFrame();
    ASSERT_TRUE(game.recording());
    EXPECT_EQ(game.journal.isOpen(), fullDisk);
    const std::vector<std::string> replaysBefore = namesIn("replays");
    if (fullDisk) spoil(GetParam().disk);
    while (game.gameState != Score && frameNumber < 200000) playFrame();
    ASSERT_EQ(game.gameState, Score);
    EXPECT_FALSE(game.records.lastPlace);
    EXPECT_EQ(game.records.notKept, GetParam().problem);
    EXPECT_EQ(game.recordingProblem, GetParam().problem);
    EXPECT_FALSE(fs::exists("scores.cfg"));
    // The journal stays as far as it got; no record's recording and no last battle appear.
    EXPECT_EQ(namesIn("replays"), replaysBefore);
    const DrawList score = scoreDrawList(*game.hud);
    EXPECT_TRUE(drawsText(score, failedWriteText(game.assetManager, "The record could not be kept: %1.",
                                                 GetParam().problem)));
    EXPECT_TRUE(drawsText(score, failedWriteText(game.assetManager, "The battle's recording could not be kept: %1.",
                                                 GetParam().problem)));
}

class OptionsOnASpoiltDiskTest : public FullDiskTest, public testing::WithParamInterface<DiskCase> {};

// The options change the element marks (game.cfg) and mute the sound (sound.cfg)
// on a spoilt disk: both files stay as they were, and the options say why each
// could not be written, above their title.
TEST_P(OptionsOnASpoiltDiskTest, SayWhichFileCouldNotBeWrittenAndWhy) {
    writeFile("game.cfg", "width=1920\nheight=1080\nfullscreenMode=false\n");
    writeFile("sound.cfg", "effects=80\nmusic=60\nmuted=false\n");
    Game game(1920, 1080, 2.0f, false);
    game.pointerOverride = sf::Vector2i(5, 5);
    game.displaySettingsPath = "game.cfg";
    game.sound.settingsPath = "sound.cfg";
    game.gameState = Options;
    game.hud->updateHudElements(Options);
    spoil(GetParam().disk);
    game.hud->options.focus = ElementMarksRow;
    for (const sf::Event::EventType type : {sf::Event::KeyPressed, sf::Event::KeyReleased}) {
        sf::Event right{};
        right.type = type;
        right.key.code = sf::Keyboard::Right;
        game.handleEvent(right);
    }
    ASSERT_EQ(game.play.elementMarks, ElementMarks::Always);
    game.sound.toggleMute();
    EXPECT_EQ(game.settingsProblem, GetParam().problem);
    EXPECT_EQ(game.sound.settingsProblem, GetParam().problem);
    EXPECT_EQ(readFile("game.cfg"), "width=1920\nheight=1080\nfullscreenMode=false\n");
    EXPECT_EQ(readFile("sound.cfg"), "effects=80\nmusic=60\nmuted=false\n");
    const DrawList options = optionsDrawList(*game.hud);
    EXPECT_TRUE(drawsText(options, failedWriteText(game.assetManager, "game.cfg could not be written: %1.",
                                                   GetParam().problem)));
    EXPECT_TRUE(drawsText(options, failedWriteText(game.assetManager, "sound.cfg could not be written: %1.",
                                                   GetParam().problem)));
}

namespace {

std::string caseName(const testing::TestParamInfo<DiskCase>& info) {
    return info.param.disk == Disk::Full ? "Full" : "ReadOnly";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Disks, AtomicWriteOnASpoiltDiskTest, testing::ValuesIn(diskCases), caseName);
INSTANTIATE_TEST_SUITE_P(Disks, SaveAndExitOnASpoiltDiskTest, testing::ValuesIn(diskCases), caseName);
INSTANTIATE_TEST_SUITE_P(Disks, LostGameOnASpoiltDiskTest, testing::ValuesIn(diskCases), caseName);
INSTANTIATE_TEST_SUITE_P(Disks, OptionsOnASpoiltDiskTest, testing::ValuesIn(diskCases), caseName);
