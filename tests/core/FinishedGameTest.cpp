/*
 * Plays games to their loss and checks the record made of each, the lines entered in scores.cfg
 * and the place the score screen announces. loseGame sets up the lost battle. A test then either
 * asks finishedGameRecord for the record directly, or runs frames until the Score state opens and
 * the game has entered the record itself. Results are read back from the file's text and from the
 * score screen's draw list.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/FinishedGame.h"
#include "core/GameFixture.h"
#include "hud/ScoreScreen.h"
#include "support/FileText.h"
#include "world/World.h"

namespace {

class FinishedGameTest : public GameFixture {
protected:
    // A game on the play field that has just lost its last heart.
    void loseGame(int difficulty, int kills, int earned, long double time) {
        enterGame();
        game.battle->world->difficulty = difficulty;
        game.battle->monstersKilled = kills;
        game.battle->crystalsEarned = earned;
        game.battle->time = time;
        game.battle->hearts = 0;
    }
    void playUntilTheScoreScreen() {
        // At most 400 frames of 0.01, four seconds of game time, so a transition that never
        // arrives fails the check below instead of hanging the test.
        for (int i = 0; i < 400 && game.gameState != Score; ++i) frame(0.01);
        ASSERT_EQ(game.gameState, Score);
    }
    std::vector<std::string> recordLines() const {
        std::vector<std::string> lines;
        // rfind from position 0 can match only at the start, so this keeps the lines that begin
        // with the prefix.
        for (const std::string& line : linesOf(readFile("scores.cfg")))
            if (line.rfind("record:", 0) == 0) lines.push_back(line);
        return lines;
    }
    std::string placeShown() const {
        const DrawList list = scoreDrawList(*game.hud);
        const DrawCommand& last = list.commands.back();
        // The place is recognised by its height, 684, as the last command drawn; with another
        // command last, the empty text stands for no place shown.
        return last.y == 684 ? last.name : "";
    }
};

}  // namespace

TEST_F(FinishedGameTest, TheRecordHoldsWhatTheScoreScreenShows) {
    loseGame(1, 10, 100, 245.97L);
    const GameRecord record = finishedGameRecord(game, 1797312983);
    EXPECT_EQ(record.score, 396);
    EXPECT_EQ(record.kills, 10);
    EXPECT_EQ(record.crystals, 100);
    EXPECT_EQ(record.element, noElement);
    // The fraction is cut, not rounded: 245.97 gives 245.
    EXPECT_EQ(record.seconds, 245);
    EXPECT_EQ(record.date, "2026-12-15T05:36:23Z");
}

TEST_F(FinishedGameTest, AGameFromAnEditedSaveIsNotRecorded) {
    struct Case {
        const char* what;
        int difficulty, kills, earned;
    };
    // Each case spoils one value and keeps the others as in the game recorded above, so the
    // refusal can come only from that value.
    for (const Case& c : {Case{"difficulty 3", 3, 10, 100}, Case{"a huge difficulty", 1000000000, 10, 100},
                          Case{"negative kills", 1, -10, 100}}) {
        SCOPED_TRACE(c.what);
        loseGame(c.difficulty, c.kills, c.earned, 60);
        EXPECT_FALSE(isRecordable(c.difficulty, finishedGameRecord(game, 1797312983)));
    }
}

TEST_F(FinishedGameTest, ALostGameIsEnteredOnceAsTheScoreScreenOpens) {
    const long long before = static_cast<long long>(std::time(nullptr));
    loseGame(1, 10, 100, 125);
    playUntilTheScoreScreen();
    const long long after = static_cast<long long>(std::time(nullptr));
    const std::vector<std::string> lines = recordLines();
    ASSERT_EQ(lines.size(), 1u);
    // Difficulty, score, kills, crystals, element (-1 for none) and seconds; the score is again
    // 396 although this game is shorter, since time does not count in it.
    const std::string start = "record:1 396 10 100 -1 125 ";
    ASSERT_EQ(lines[0].substr(0, start.size()), start);
    const std::string date = lines[0].substr(start.size());
    // The entry is stamped with the real clock, so it can only be bounded; dates of this
    // fixed-width form sort as text in the order of time.
    EXPECT_GE(date, recordDate(before));
    EXPECT_LE(date, recordDate(after));
    EXPECT_EQ(placeShown(), "New best on Normal!");

    // Two more seconds on the score screen must not enter the same game again.
    for (int i = 0; i < 200; ++i) frame(0.01);
    EXPECT_EQ(recordLines().size(), 1u);

    loseGame(1, 5, 10, 30);
    playUntilTheScoreScreen();
    EXPECT_EQ(recordLines().size(), 2u);
    EXPECT_EQ(placeShown(), "2nd on Normal");
}

TEST_F(FinishedGameTest, AGameOutsideTheTenShowsNoPlace) {
    // Fills difficulty 2 with scores of 1000, out of reach for one kill and one crystal.
    for (int k = 0; k < recordsPerDifficulty; ++k) game.records.enter(2, GameRecord{1000, 1, 1, noElement, 1, "2026-01-01T00:00:00Z"});
    const std::string full = readFile("scores.cfg");
    loseGame(2, 1, 1, 30);
    playUntilTheScoreScreen();
    EXPECT_EQ(placeShown(), "");
    EXPECT_EQ(readFile("scores.cfg"), full);
}
