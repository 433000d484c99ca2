/*
 * Checks how challenges, kept-going battles and furthest waves are stored in three texts: the
 * progress file, the saved battle and the recording. The tests build a state, write it, compare
 * the text or its lines and read it back; others hand the readers texts the writers do not produce
 * and expect a refusal. Many of the limits are computed from the island scripts through wavesOf,
 * so they follow when an island gets more or fewer waves. Beside the new lines, the tests hold on
 * to the older forms: a state without a challenge is written as before, and older texts still
 * load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/Progress.h"
#include "save/Recording.h"
#include "save/SaveFile.h"
#include "save/SavedGame.h"
#include "save/Verification.h"
#include "sim/Battle.h"
#include "sim/Challenges.h"
#include "sim/Expedition.h"
#include "sim/TargetingRule.h"
#include "world/Entity.h"
#include "support/FileText.h"
#include "support/ScopedWorkingDirectory.h"
#include "world/World.h"

namespace {

// The header depends on the content: format 1 as long as no challenge and no furthest wave is
// held, format 2 as soon as one is.
const std::string firstFormat = "shorewatch-progress 1\n";
const std::string challengeFormat = "shorewatch-progress 2\n";

// Islands 1 and 2 won, 3 open: the progress every challenge line below may follow.
const std::string twoWon = "unlocked 3\nisland 1 3 412345\nisland 2 1 380250\n";

// The index starts at 0, as in setUpExpeditionIsland and the recording's expedition line, while
// progress.cfg and save.cfg count islands from 1. So wavesOf(0) belongs to "island 1" in those
// texts.
int wavesOf(int island) {
    return static_cast<int>(expeditionIslands()[static_cast<std::size_t>(island)].waves.size());
}

// A saved expedition battle of island 1 (its map plain, no entity) with the lines given after the five.
std::string savedIsland1(int wave, int toCome, const std::string& after) {
    return "#Map\nmap:" + std::string(576, '1') + "\n\n#Entities\n" + after +
           "\n\n#Game Variables\ntime:12\nhearts:5\ncrystals:450\nmonsterskilled:17\ndifficulty:0\n"
           "island:1\nwave:" +
           std::to_string(wave) + "\ntocome:" + std::to_string(toCome) + "\nwavetimer:0\nelapsed:0\nscripts:" +
           std::to_string(currentScripts) + "\n";
}

}  // namespace

// --- progress.cfg ------------------------------------------------------------

TEST(ChallengeProgressTest, ChallengesAndTheFurthestWaveAreWrittenInFormat2AndReadBack) {
    Progress progress;
    // The wins, and the challenges further down, are entered out of order on purpose: the text
    // must come out sorted by island, and heroic before iron within an island.
    ASSERT_TRUE(progress.recordWin(1, 1, 380250));
    ASSERT_TRUE(progress.recordWin(0, 3, 412345));
    EXPECT_EQ(progressText(progress), firstFormat + twoWon) << "no challenge: the file of before";
    ASSERT_TRUE(progress.recordChallengeWin(1, Challenge::Iron));
    ASSERT_TRUE(progress.recordChallengeWin(0, Challenge::Iron));
    ASSERT_TRUE(progress.recordChallengeWin(0, Challenge::Heroic));
    ASSERT_TRUE(progress.recordBestWave(0, 14));
    // The call still returns true for 9 after 14. The result tells that the entry was valid, not
    // that the record changed.
    ASSERT_TRUE(progress.recordBestWave(0, 9)) << "a shorter run keeps the furthest";
    progress.sawHint(Hint::Build);
    const std::string text = progressText(progress);
    EXPECT_EQ(text, challengeFormat + twoWon +
                        "challenge 1 heroic\nchallenge 1 iron\nchallenge 2 iron\nwave 1 14\nhint build\n");
    const ProgressRead read = readProgress(text);
    ASSERT_TRUE(read.progress) << read.error;
    // Comparing the whole object also covers what the single checks below leave out, such as the
    // stars and the hint.
    EXPECT_EQ(*read.progress, progress);
    EXPECT_TRUE(read.progress->islands[0].challengeWon(Challenge::Heroic));
    EXPECT_FALSE(read.progress->islands[1].challengeWon(Challenge::Heroic));
    EXPECT_EQ(read.progress->islands[0].bestWave, 14);
    EXPECT_EQ(read.progress->islands[1].bestWave, 0);
}

// A challenge is open once its island is won: nothing else is entered.
TEST(ChallengeProgressTest, OnlyAWonIslandsChallengesAndWavesAreEntered) {
    Progress progress;
    // Nothing is won yet, so island 0 takes neither a challenge nor a wave. After the win on the
    // third call the same island is used again, so the later refusals come from the arguments
    // alone.
    EXPECT_FALSE(progress.recordChallengeWin(0, Challenge::Heroic));
    EXPECT_FALSE(progress.recordBestWave(0, 8));
    ASSERT_TRUE(progress.recordWin(0, 2, 1000));
    EXPECT_FALSE(progress.recordChallengeWin(0, Challenge::None));
    // The indexes run from 0 to expeditionIslandCount - 1, so the count itself is the first one
    // out of range.
    EXPECT_FALSE(progress.recordChallengeWin(expeditionIslandCount, Challenge::Iron));
    EXPECT_FALSE(progress.recordBestWave(0, 0));
    EXPECT_FALSE(progress.recordBestWave(0, mostKeptGoingWaves + 1));
    // The refused calls must leave no trace: the progress equals one that has seen nothing but the
    // win.
    EXPECT_EQ(progress, [] {
        Progress won;
        won.recordWin(0, 2, 1000);
        return won;
    }());
    // The most itself is still accepted; one more was refused above. The valid range is therefore
    // 1 to mostKeptGoingWaves.
    EXPECT_TRUE(progress.recordBestWave(0, mostKeptGoingWaves));
    EXPECT_TRUE(progress.isConsistent());
    // A challenge of an island never won is no progress the game reaches.
    Progress edited;
    // The field is set directly because recordChallengeWin would refuse it. isConsistent has to
    // notice a state that did not come through the record methods.
    edited.islands[3].ironWon = true;
    EXPECT_FALSE(edited.isConsistent());
}

TEST(ChallengeProgressTest, AMergeKeepsEveryChallengeWonAndTheFurthestWave) {
    // Each side has won a challenge the other lacks, and theirs has the better stars and wave.
    // Taking over one side whole would lose a challenge, so the merge has to decide field by
    // field.
    Progress mine;
    mine.recordWin(0, 1, 5000);
    mine.recordChallengeWin(0, Challenge::Heroic);
    mine.recordBestWave(0, 12);
    Progress theirs;
    theirs.recordWin(0, 3, 7000);
    theirs.recordChallengeWin(0, Challenge::Iron);
    theirs.recordBestWave(0, 20);
    mine.merge(theirs);
    EXPECT_TRUE(mine.islands[0].heroicWon);
    EXPECT_TRUE(mine.islands[0].ironWon);
    EXPECT_EQ(mine.islands[0].bestWave, 20);
    EXPECT_EQ(mine.islands[0].stars, 3);
}

// Anything the writer never writes is refused, whole, with the line that broke it.
TEST(ChallengeProgressTest, TheReaderRefusesMalformedChallengeAndWaveLines) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    const std::string atLine5 = "damaged progress file (line 5)";
    const std::string atLine6 = "damaged progress file (line 6)";
    const Case cases[] = {
        {"a challenge in format 1", firstFormat + twoWon + "challenge 1 heroic\n", atLine5},
        {"a wave in format 1", firstFormat + twoWon + "wave 1 9\n", atLine5},
        {"format 2 with nothing of its own", challengeFormat + twoWon,
         "damaged progress file (format 2 without a challenge or a wave)"},
        {"an island not won", challengeFormat + twoWon + "challenge 3 heroic\n", atLine5},
        {"a wave of an island not won", challengeFormat + twoWon + "wave 3 9\n", atLine5},
        {"island 0", challengeFormat + twoWon + "challenge 0 heroic\n", atLine5},
        {"no such challenge", challengeFormat + twoWon + "challenge 1 gold\n", atLine5},
        {"no challenge named", challengeFormat + twoWon + "challenge 1\n", atLine5},
        {"a challenge by its number", challengeFormat + twoWon + "challenge 1 1\n", atLine5},
        {"a field too many", challengeFormat + twoWon + "challenge 1 heroic 2\n", atLine5},
        {"iron before heroic", challengeFormat + twoWon + "challenge 1 iron\nchallenge 1 heroic\n", atLine6},
        {"twice", challengeFormat + twoWon + "challenge 1 iron\nchallenge 1 iron\n", atLine6},
        {"islands out of order", challengeFormat + twoWon + "challenge 2 iron\nchallenge 1 heroic\n", atLine6},
        {"a wave before a challenge", challengeFormat + twoWon + "wave 1 9\nchallenge 1 heroic\n", atLine6},
        {"a challenge before an island", challengeFormat + "unlocked 3\nisland 1 3 412345\nchallenge 1 heroic\nisland 2 1 380250\n",
         "damaged progress file (line 5)"},
        {"a challenge after a hint", challengeFormat + twoWon + "wave 1 9\nhint build\nchallenge 1 heroic\n",
         "damaged progress file (line 7)"},
        {"wave 0", challengeFormat + twoWon + "wave 1 0\n", atLine5},
        {"a wave beyond the most", challengeFormat + twoWon + "wave 1 " + std::to_string(mostKeptGoingWaves + 1) + "\n",
         atLine5},
        {"a wave with a leading zero", challengeFormat + twoWon + "wave 1 09\n", atLine5},
        {"a wave with a sign", challengeFormat + twoWon + "wave 1 +9\n", atLine5},
        {"two waves of one island", challengeFormat + twoWon + "wave 1 9\nwave 1 10\n", atLine6},
    };
    for (const Case& c : cases) {
        const ProgressRead read = readProgress(c.text);
        EXPECT_FALSE(read.progress) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
        // A damaged file must not be taken for one from a newer game, which the reader reports
        // separately.
        EXPECT_FALSE(read.newer) << c.what;
    }
}

// The file of a game before the challenges, and one such game reading a file of
// this one that holds no challenge: both keep working.
TEST(ChallengeProgressTest, EveryProgressFileOfBeforeKeepsLoadingAndIsWrittenAsBefore) {
    ScopedWorkingDirectory scratch;
    // The hints are part of the old file too, so the comparison after saving covers every kind of
    // line that format 1 has here, byte for byte.
    const std::string before = firstFormat + twoWon + "hint build\nhint speed\n";
    writeFile("progress.cfg", before);
    ProgressFile file;
    ASSERT_TRUE(file.load());
    // Nothing was kept aside: the old file counts as readable, not as damaged.
    EXPECT_FALSE(file.keptAside.as);
    EXPECT_EQ(file.progress.islands[0].stars, 3);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile("progress.cfg"), before);
    // A challenge won turns it into format 2, which reads back the same.
    ASSERT_TRUE(file.progress.recordChallengeWin(1, Challenge::Heroic));
    ASSERT_TRUE(file.save());
    ProgressFile again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.progress, file.progress);
    // rfind with position 0 can only match at the start, so this checks that the file begins with
    // the format 2 header.
    EXPECT_EQ(readFile("progress.cfg").rfind(challengeFormat, 0), 0u);
}

// --- save.cfg ------------------------------------------------------------------

TEST(ChallengeSavedGameTest, TheChallengeLineComesWithAnExpeditionOnTheCurrentScriptsAndFitsItsScript) {
    // The limits are set around the script's length. Without a challenge, wave own is the last one
    // accepted; heroic has one wave more, so own + 1 passes and own + 2 does not. A battle that
    // kept going may be past its script, but not before its last wave and not beyond
    // mostKeptGoingWaves. With a script of 10 waves, 13 kept going is accepted and 9 is refused.
    const int own = wavesOf(0);
    // The size of the plain script's last wave, used as the number still to come in the wave that
    // heroic adds.
    const int lastCount = monsterCount(expeditionIslands()[0].waves.back());
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
        Challenge challenge;
        bool keptGoing;
    };
    // A Classic save has no island, wave or scripts line, so a challenge has nothing to belong to
    // and the text is refused.
    const std::string classic = "#Map\nmap:" + std::string(576, '1') +
                                "\n\n#Game Variables\ntime:12\nhearts:3\ncrystals:450\nmonsterskilled:17\ndifficulty:2\n";
    const Case cases[] = {
        {"none", savedIsland1(own, 0, ""), true, Challenge::None, false},
        {"heroic", savedIsland1(1, 1, "challenge:heroic\n"), true, Challenge::Heroic, false},
        {"heroic's wave more", savedIsland1(own + 1, lastCount, "challenge:heroic\n"), true, Challenge::Heroic, false},
        {"iron", savedIsland1(2, 0, "challenge:iron\n"), true, Challenge::Iron, false},
        {"kept going", savedIsland1(own + 3, 0, "challenge:keptgoing\n"), true, Challenge::None, true},
        {"iron kept going", savedIsland1(own, 0, "challenge:iron keptgoing\n"), true, Challenge::Iron, true},
        {"a wave beyond the script", savedIsland1(own + 1, 0, ""), false, Challenge::None, false},
        {"a wave beyond the heroic script", savedIsland1(own + 2, 0, "challenge:heroic\n"), false, Challenge::None,
         false},
        {"kept going before the last wave", savedIsland1(own - 1, 0, "challenge:keptgoing\n"), false, Challenge::None,
         false},
        {"kept going too far", savedIsland1(mostKeptGoingWaves + 1, 0, "challenge:keptgoing\n"), false,
         Challenge::None, false},
        {"no such challenge", savedIsland1(1, 0, "challenge:gold\n"), false, Challenge::None, false},
        {"an empty line", savedIsland1(1, 0, "challenge:\n"), false, Challenge::None, false},
        {"in Classic", classic + "challenge:heroic\n", false, Challenge::None, false},
    };
    for (const Case& c : cases) {
        SavedGame saved;
        EXPECT_EQ(saved.parse(c.text), c.accepted) << c.what;
        // A refused text has no expedition to look at, and the expected challenge in its row is
        // only a filler.
        if (!c.accepted) continue;
        ASSERT_TRUE(saved.expedition) << c.what;
        EXPECT_EQ(saved.expedition->challenge, c.challenge) << c.what;
        EXPECT_EQ(saved.expedition->keptGoing, c.keptGoing) << c.what;
    }
    // On the first scripts there are no challenges.
    std::string first = savedIsland1(1, 0, "challenge:iron\n");
    // Nine characters are replaced, "scripts:" and one digit, so this relies on currentScripts
    // having a single digit.
    first.replace(first.find("scripts:" + std::to_string(currentScripts)), 9, "scripts:1");
    EXPECT_FALSE(SavedGame{}.parse(first));
}

// A heroic battle that kept going is saved with its line and loads back so,
// every other battle written as before.
TEST(ChallengeSavedGameTest, ABattlesChallengeIsSavedAndLoadedBack) {
    Battle battle;
    battle.setUpExpeditionIsland(0, 7, Challenge::Heroic);
    EXPECT_NE(savedBattleText(battle).find("\nchallenge:heroic\n"), std::string::npos);
    // Wave wavesOf(0) + 1 is the last of the heroic script. The battle is put there first, because
    // a kept-going battle short of its last wave would not load back.
    battle.expedition.wave = wavesOf(0) + 1;
    battle.expedition.keptGoing = true;
    const std::string text = savedBattleText(battle);
    EXPECT_NE(text.find("\nchallenge:heroic keptgoing\n"), std::string::npos);
    Battle loaded;
    ASSERT_TRUE(loadSavedBattleText(text, loaded));
    EXPECT_EQ(loaded.expedition.challenge, Challenge::Heroic);
    EXPECT_TRUE(loaded.expedition.keptGoing);
    // Waves are indexed from 0, so the heroic script ends at index wavesOf(0) and this index is
    // the first wave beyond it. With 10 waves of its own, the heroic script fills 0 to 10 and
    // index 11 is read. Equal health shows that the loaded battle goes on with the same waves as
    // the saved one.
    EXPECT_EQ(loaded.islandScript().waves[static_cast<std::size_t>(wavesOf(0) + 1)].groups.front().health,
              battle.islandScript().waves[static_cast<std::size_t>(wavesOf(0) + 1)].groups.front().health);
    Battle plain;
    plain.setUpExpeditionIsland(0, 7);
    // Without a challenge and without keeping going, the line is left out altogether rather than
    // written empty.
    EXPECT_EQ(savedBattleText(plain).find("challenge:"), std::string::npos);
}

// --- Recordings ------------------------------------------------------------------

namespace {

// The frame is never played here: start and end are taken from the same unchanged battle. That is
// enough for writing and reading, but such a recording is not meant for a replay. The KeepGoing
// command is there because older formats must refuse it.
Recording recordingOf(const Battle& battle) {
    Recording recording;
    recording.gameVersion = "1.0";
    recording.start = battleStartOf(battle);
    recording.frames.push_back({{{Command::Kind::KeepGoing}}, 0.016});
    recording.end = battleEndOf(battle);
    return recording;
}

// The line after the levels line of a recording's text.
std::string lineAfterLevels(const std::string& bytes) {
    // The match starts at the line break before "levels", so the search for the end of that line
    // begins one character later. In "a\nlevels 1\nx\n" the match is at 1, the next break at 10,
    // the line starts at 11 and the result is "x".
    const std::size_t levels = bytes.find("\nlevels");
    const std::size_t start = bytes.find('\n', levels + 1) + 1;
    return bytes.substr(start, bytes.find('\n', start) - start);
}

}  // namespace

TEST(ChallengeRecordingTest, TheChallengeLineAndKeepGoingAreRecordedInFormat5AndReadBack) {
    struct Case {
        Challenge challenge;
        bool keptGoing;
        std::string line;
    };
    // Without a challenge the generator line follows the levels line directly, which shows that no
    // challenge line was written between them.
    for (const Case& c : {Case{Challenge::None, false, "generator"}, Case{Challenge::Heroic, false, "challenge heroic"},
                          Case{Challenge::Iron, true, "challenge iron keptgoing"}}) {
        Battle battle;
        battle.setUpExpeditionIsland(3, 11, c.challenge);
        battle.expedition.keptGoing = c.keptGoing;
        // Beyond the script's last wave, since the reader refuses a battle that kept going before
        // it.
        if (c.keptGoing) battle.expedition.wave = wavesOf(3) + 2;
        const Recording recording = recordingOf(battle);
        const std::string bytes = recordingBytes(recording);
        EXPECT_EQ(bytes.rfind("shorewatch-recording 5\n", 0), 0u);
        // Only the beginning is compared, because the generator line goes on after its first word.
        EXPECT_EQ(lineAfterLevels(bytes).substr(0, c.line.size()), c.line);
        const RecordingRead read = readRecording(bytes);
        ASSERT_TRUE(read.recording) << read.error;
        EXPECT_EQ(read.recording->start, recording.start);
        EXPECT_EQ(read.recording->start.expedition.challenge, c.challenge);
        EXPECT_EQ(read.recording->start.expedition.keptGoing, c.keptGoing);
        EXPECT_EQ(read.recording->frames, recording.frames);
        // Writing what was read must give the same bytes, so nothing is lost or reordered on the
        // way through.
        EXPECT_EQ(recordingBytes(*read.recording), bytes);
    }
}

// A challenge line where the writer writes none, or a battle that does not fit
// its script, is refused; and neither a challenge nor KeepGoing is read from a
// recording of an older format.
TEST(ChallengeRecordingTest, WhatTheWriterNeverWritesIsRefused) {
    Battle battle;
    battle.setUpExpeditionIsland(0, 11, Challenge::Heroic);
    const std::string heroic = recordingBytes(recordingOf(battle));
    // Changes the first match in a copy and leaves the heroic text as it is for the next case. If
    // the text to replace is missing, find returns npos and replace throws, so a case cannot
    // quietly test an unchanged recording.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = heroic;
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // The first number is the island and the second the wave. The cases below raise the wave to
    // just past what the script allows: wavesOf(0) + 1 without the challenge, wavesOf(0) + 2 with
    // it.
    const std::string expedition = "expedition 0 0 0 ";
    // In the case without the challenge line, the position of the expedition line is looked up in
    // the unchanged text. It still fits after the removal only because the expedition line stands
    // before the challenge line.
    const std::pair<const char*, std::string> cases[] = {
        {"no such challenge", replaced("challenge heroic\n", "challenge gold\n")},
        {"an empty challenge", replaced("challenge heroic\n", "challenge \n")},
        {"two spaces", replaced("challenge heroic\n", "challenge  heroic\n")},
        {"the heroic script's wave more without it",
         replaced("challenge heroic\n", "").replace(heroic.find(expedition), expedition.size(),
                                                    "expedition 0 " + std::to_string(wavesOf(0) + 1) + " 0 ")},
        {"a wave beyond the heroic script",
         replaced(expedition, "expedition 0 " + std::to_string(wavesOf(0) + 2) + " 0 ")},
        {"kept going before the last wave", replaced("challenge heroic\n", "challenge heroic keptgoing\n")},
        {"on the first scripts", replaced(" " + std::to_string(currentScripts) + "\nlevels", " 1\nlevels")},
        {"in format 4", replaced("shorewatch-recording 5", "shorewatch-recording 4")},
    };
    for (const auto& [what, bytes] : cases) {
        const RecordingRead read = readRecording(bytes);
        EXPECT_FALSE(read.recording) << what;
        EXPECT_NE(read.error, "") << what;
    }
    // KeepGoing in a recording of format 4.
    Battle plain;
    plain.setUpExpeditionIsland(0, 11);
    Recording older = recordingOf(plain);
    older.format = namedCommandsRecordingFormat;
    EXPECT_FALSE(readRecording(recordingBytes(older)).recording);
    // The same recording without its command is accepted, so it was KeepGoing that was refused and
    // not format 4 itself.
    older.frames.clear();
    EXPECT_TRUE(readRecording(recordingBytes(older)).recording);
}

// A battle recorded from a won island's end: its first command keeps it going,
// and the recording plays again to the end it claims, beyond the script.
TEST(ChallengeRecordingTest, AKeptGoingRecordingPlaysAgainBeyondItsScript) {
    // The path is relative, so the test has to run from the folder that holds tests/.
    const RecordingRead read = loadRecording("tests/data/recordings/challenges/expedition-driftwood-key-kept-going.rec");
    ASSERT_TRUE(read.recording) << read.error;
    const Recording& recording = *read.recording;
    EXPECT_EQ(recording.start.expedition.challenge, Challenge::Heroic);
    // The start is a cleared battle that has not yet gone on; the command in the first frame does
    // that. Were the flag already set at the start, the replay would not show that the command
    // works.
    EXPECT_FALSE(recording.start.expedition.keptGoing);
    ASSERT_FALSE(recording.frames.empty());
    EXPECT_EQ(recording.frames.front().commands, std::vector<Command>{{Command::Kind::KeepGoing}});
    Battle battle;
    // The battle has to stand at the recorded start before the first frame is played, as the
    // replay only adds the frames to it.
    enterBattleStart(battle, recording.start);
    EXPECT_TRUE(battle.expeditionCleared());
    BattleReplay replay(recording);
    // playFrame does the work and returns false once nothing is left to play, so the loop needs no
    // body.
    while (replay.playFrame(battle)) {
    }
    EXPECT_TRUE(battle.expedition.keptGoing);
    // The heroic script has wavesOf(0) + 1 waves, so a higher number can only be reached by waves
    // that came after it.
    EXPECT_GT(battle.expedition.wave, wavesOf(0) + 1) << "kept-going waves came";
    EXPECT_LE(battle.hearts, 0);
    EXPECT_EQ(battleEndOf(battle), *recording.end);
}

// A heroic battle whose turret shoots the first monster: the targeting line
// comes before the challenge line, in save.cfg as in the recording, and both read back.
TEST(ChallengeRecordingTest, TheChallengeLineFollowsTheTargetingLine) {
    Battle battle;
    battle.setUpExpeditionIsland(1, 11, Challenge::Heroic);
    // The first tile that allows a turret is searched for, so the test does not depend on the
    // island's map. A negative x means none found yet, and both loops stop as soon as it is set.
    sf::Vector2i tile{-1, -1};
    for (int x = 0; x < World::size && tile.x < 0; ++x)
        for (int y = 0; y < World::size && tile.x < 0; ++y)
            if (battle.buildRefusal("turret", {x, y}) == Battle::BuildRefusal::None) tile = {x, y};
    ASSERT_EQ(battle.apply(Command::build("turret", tile)), CommandResult::Done);
    // The rule is set on the entity itself, without a command, since only the saved state matters
    // here.
    battle.world->getEntity(tile.x, tile.y)->targeting = TargetingRule::First;

    const std::string saved = savedBattleText(battle);
    const std::size_t targetingLine = saved.find("\ntargeting:");
    ASSERT_NE(targetingLine, std::string::npos);
    // The positions give the order of the two lines. That the challenge line is there at all is
    // shown by the challenge read back below.
    EXPECT_LT(targetingLine, saved.find("\nchallenge:heroic\n"));
    Battle loaded;
    ASSERT_TRUE(loadSavedBattleText(saved, loaded));
    EXPECT_EQ(loaded.expedition.challenge, Challenge::Heroic);
    EXPECT_EQ(loaded.world->getEntity(tile.x, tile.y)->targeting, TargetingRule::First);

    const std::string bytes = recordingBytes(recordingOf(battle));
    const std::size_t targeting = bytes.find("\ntargeting ");
    ASSERT_NE(targeting, std::string::npos);
    EXPECT_LT(targeting, bytes.find("\nchallenge heroic\n"));
    const RecordingRead read = readRecording(bytes);
    ASSERT_TRUE(read.recording) << read.error;
    // The start holds the challenge and the turret's rule together, so one comparison covers both
    // lines of the recording.
    EXPECT_EQ(read.recording->start, battleStartOf(battle));
}
