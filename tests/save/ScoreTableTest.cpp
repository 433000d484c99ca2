/*
 * Tests the score table in two directions: add puts a game into its difficulty's list and reports
 * its place, while text writes the lists out and parse reads them in. The two are tied together by
 * one rule, that a record the reader would refuse is not entered either, so several tests put the
 * same bad value to parse and to add or isRecordable. Tables are locals of the test that uses
 * them, so the tests share only the constant header and can run in any order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "save/ScoreTable.h"
#include "sim/IslandCode.h"

namespace {

// Kills, crystals, element and seconds are fixed values within the accepted ranges, so records
// made here differ only in score and date, and a refusal must come from one of those two or from
// the difficulty.
GameRecord game(long long score, const char* date = "2026-12-16T05:56:23Z") {
    return GameRecord{score, 7, 40, noElement, 245, date};
}

// A difficulty's list as scores only.
std::vector<long long> scores(const ScoreTable& table, int difficulty) {
    // The order of the list is kept, so comparing the result checks places as well as contents.
    // The difficulty indexes games directly and has to be a valid one.
    std::vector<long long> result;
    for (const GameRecord& record : table.games[difficulty]) result.push_back(record.score);
    return result;
}

// Tests compare the whole output with this text, so it has to equal the writer's heading byte for
// byte and must change along with it.
const std::string header =
    "# Shorewatch records: the ten best games of each difficulty, best first.\n"
    "# record:difficulty score kills crystals element seconds date\n"
    "# element -1 is a game without an element.\n";

}  // namespace

TEST(ScoreTableTest, WritesOneLinePerGameEasyFirstBestFirst) {
    ScoreTable table;
    // The games go in with difficulty 2 first, while the expected text starts with difficulty 0.
    // Places count from 1 within one difficulty: 64 lands below 693 and gets 2, although it is the
    // third game added.
    ASSERT_EQ(table.add(2, GameRecord{305, 7, 60, noElement, 91, "2026-12-16T05:56:23Z"}), 1);
    ASSERT_EQ(table.add(0, GameRecord{693, 2, 276, noElement, 1200, "2026-01-02T03:04:05Z"}), 1);
    ASSERT_EQ(table.add(0, GameRecord{64, 3, 20, 2, 0, "1970-01-01T00:00:00Z"}), 2);
    EXPECT_EQ(table.text(), header +
                                "record:0 693 2 276 -1 1200 2026-01-02T03:04:05Z\n"
                                "record:0 64 3 20 2 0 1970-01-01T00:00:00Z\n"
                                "record:2 305 7 60 -1 91 2026-12-16T05:56:23Z\n");
    // A table without games still writes the heading, not an empty text.
    EXPECT_EQ(ScoreTable{}.text(), header);
}

TEST(ScoreTableTest, WhatIsWrittenReadsBackTheSame) {
    ScoreTable table;
    // Scores fall by 37 from 1000, so each game lands at the end of its list until the list is
    // full. The element k % 5 - 1 runs from -1 to 3, which covers no element and each of the
    // elements.
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (int k = 0; k < recordsPerDifficulty; ++k)
            table.add(difficulty, GameRecord{1000 - 37 * k, k, 3 * k, k % 5 - 1, 60 * k, "2026-12-16T05:56:23Z"});
    // This list is already full, so the new best game pushes out the last one. It carries the
    // upper limit of every number and the latest date, the longest line without a code.
    table.add(1, GameRecord{largestRecordScore(), 1000000000, 1000000000, lastElement, 1000000000,
                            "9999-12-31T23:59:59Z"});
    ScoreTable read;
    ASSERT_TRUE(read.parse(table.text()));
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        EXPECT_EQ(read.games[difficulty], table.games[difficulty]) << difficulty;
}

TEST(ScoreTableTest, ReaderTakesWhatTheWriterCanWrite) {
    // The record belongs to difficulty 1, so the cases below count games[1] and expect the other
    // two lists to stay empty.
    const std::string line = "record:1 10 1 1 -1 1 2026-12-16T05:56:23Z\n";
    struct Case {
        const char* what;
        std::string text;
        std::size_t normal;  // records read for Normal
    };
    // Repeated lines count as separate games: three equal scores are in a valid order, because
    // only a better score below a worse one breaks it.
    const Case cases[] = {
        {"an empty file", "", 0},
        {"only the header", header, 0},
        {"comments anywhere", "#\n" + line + "# a note\n" + line, 2},
        {"no header", line, 1},
        {"equal scores", line + line + line, 3},
        {"every element", "record:1 9 0 0 0 0 2026-12-16T05:56:23Z\nrecord:1 9 0 0 3 0 2026-12-16T05:56:23Z\n", 2},
        {"zeros", "record:1 0 0 0 -1 0 1970-01-01T00:00:00Z\n", 1},
        {"the largest values",
         "record:1 12375000000 1000000000 1000000000 -1 1000000000 9999-12-31T23:59:59Z\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreTable table;
        ASSERT_TRUE(table.parse(c.text));
        EXPECT_EQ(table.games[1].size(), c.normal);
        EXPECT_TRUE(table.games[0].empty());
        EXPECT_TRUE(table.games[2].empty());
    }
    // Ties the function to the number spelled out in the case above. The refusal test uses that
    // number plus one, so all three places change together.
    EXPECT_EQ(largestRecordScore(), 12375000000LL);
}

TEST(ScoreTableTest, ReaderRefusesWhatTheWriterNeverWrites) {
    const std::string date = "2026-12-16T05:56:23Z";
    // Supplies key, date and line end, so a case built with it is wrong only in its fields. Cases
    // that damage the line end, the key or the spot before the date spell out their text.
    const auto record = [&](const std::string& fields) { return "record:" + fields + " " + date + "\n"; };
    std::string eleven;
    // Equal scores are accepted, so the eleven identical lines can be refused only for being one
    // more than ten.
    for (int k = 0; k < 11; ++k) eleven += record("0 5 1 1 -1 1");
    // Heading and comment lines alone would be accepted at a smaller size. The padding stops at
    // the first length above 65536 bytes, which leaves the size as the reason for refusal.
    std::string huge = header;
    while (huge.size() <= 64 * 1024) huge += "# padding padding padding padding padding padding padding\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // A number has just one accepted spelling, the one the writer uses. That is why +5, 05 and -0
    // are refused although their values are in range.
    const Case cases[] = {
        {"no line end", "record:0 5 1 1 -1 1 " + date},
        {"a Windows line end", "record:0 5 1 1 -1 1 " + date + "\r\n"},
        {"an empty line", "\n"},
        {"an unknown line", "score:0 5 1 1 -1 1 " + date + "\n"},
        {"a blank before the key", " " + record("0 5 1 1 -1 1")},
        {"six fields", "record:0 5 1 1 -1 " + date + "\n"},
        {"eight fields", record("0 5 1 1 -1 1 1")},
        {"two spaces", record("0  5 1 1 -1 1")},
        {"a trailing space", "record:0 5 1 1 -1 1 " + date + " \n"},
        {"difficulty 3", record("3 5 1 1 -1 1")},
        {"difficulty -1", record("-1 5 1 1 -1 1")},
        {"a plus sign", record("0 +5 1 1 -1 1")},
        {"a leading zero", record("0 05 1 1 -1 1")},
        {"negative kills", record("0 5 -1 1 -1 1")},
        {"negative crystals", record("0 5 1 -1 -1 1")},
        {"negative seconds", record("0 5 1 1 -1 -1")},
        {"a score beyond the largest", record("0 12375000001 1 1 -1 1")},
        {"a score beyond long long", record("0 99999999999999999999 1 1 -1 1")},
        {"kills beyond a billion", record("0 5 1000000001 1 -1 1")},
        {"element -2", record("0 5 1 1 -2 1")},
        {"element 4", record("0 5 1 1 4 1")},
        {"element -0", record("0 5 1 1 -0 1")},
        {"a letter in a number", record("0 5x 1 1 -1 1")},
        {"eleven games of one difficulty", eleven},
        {"a better game below a worse one", record("0 5 1 1 -1 1") + record("0 6 1 1 -1 1")},
        {"Normal before Easy", record("1 5 1 1 -1 1") + record("0 5 1 1 -1 1")},
        {"more than 64 KiB", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreTable table;
        EXPECT_FALSE(table.parse(c.text));
    }
}

TEST(ScoreTableTest, ReaderRefusesDatesOfAnyOtherShape) {
    // Most dates here break one thing: a missing part, a separator, the case of the last letter or
    // the range of one field. The 1969 date has the right shape but lies before 1970. In a record
    // line the date with a blank also makes an extra field, so for that one the add check below is
    // what tests the date itself.
    for (const char* date : {"2026-12-16", "2026-12-16T05:56:23", "2026-12-16T05:56:23z", "2026-12-16 05:56:23Z",
                             "2026-13-16T05:56:23Z", "2026-00-16T05:56:23Z", "2026-12-32T05:56:23Z",
                             "2026-12-00T05:56:23Z", "2026-12-16T24:56:23Z", "2026-12-16T05:60:23Z",
                             "2026-12-16T05:56:60Z", "1969-12-31T23:59:59Z", "2026-1a-16T05:56:23Z",
                             "+2026-12-16T05:56:23Z", "2026/12/16T05:56:23Z"}) {
        SCOPED_TRACE(date);
        ScoreTable table;
        EXPECT_FALSE(table.parse(std::string("record:0 5 1 1 -1 1 ") + date + "\n"));
        EXPECT_EQ(table.add(0, game(5, date)), std::nullopt);
    }
}

TEST(ScoreTableTest, RefusedTextLeavesTheTableAsItWas) {
    ScoreTable table;
    table.add(0, game(50));
    // The first line is valid by itself, so a reader that stored records as it went would leave 5
    // in the table before failing on the second line. The 50 must survive alone.
    EXPECT_FALSE(table.parse("record:0 5 1 1 -1 1 2026-12-16T05:56:23Z\nrubbish\n"));
    EXPECT_EQ(scores(table, 0), std::vector<long long>{50});
}

TEST(ScoreTableTest, NewGameTakesItsPlaceWithoutMovingTheOthers) {
    ScoreTable table;
    // Nine games leave one place free, which the first case below fills.
    for (long long score : {900, 800, 700, 600, 500, 400, 300, 200, 100}) table.add(1, game(score));
    struct Case {
        long long score;
        std::optional<int> place;
        std::vector<long long> after;
    };
    // The cases run in order on the same table, so each starts from the list the one before left.
    // For example 700 goes below the 700 at place 3, gets place 4 and pushes out the 50; then 1000
    // takes place 1 and pushes out the 100.
    const Case cases[] = {
        {50, 10, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}},
        {40, std::nullopt, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}},
        {50, std::nullopt, {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}},  // a tie goes below
        {700, 4, {900, 800, 700, 700, 600, 500, 400, 300, 200, 100}},
        {1000, 1, {1000, 900, 800, 700, 700, 600, 500, 400, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(table.add(1, game(c.score, "2027-01-01T00:00:00Z")), c.place);
        EXPECT_EQ(scores(table, 1), c.after);
    }
    // Of two equal scores the older record stays above.
    EXPECT_EQ(table.games[1][3].date, "2026-12-16T05:56:23Z");
    // The newer 700 was entered at place 4, which is index 3, and the 1000 added after it moved it
    // down to index 4.
    EXPECT_EQ(table.games[1][4].date, "2027-01-01T00:00:00Z");
    EXPECT_EQ(table.add(1, game(1000, "2028-01-01T00:00:00Z")), 2);
    EXPECT_EQ(table.games[1][0].date, "2027-01-01T00:00:00Z");
    EXPECT_EQ(table.games[1][1].date, "2028-01-01T00:00:00Z");
    EXPECT_TRUE(table.games[0].empty());
    EXPECT_TRUE(table.games[2].empty());
}

TEST(ScoreTableTest, GamesTheReaderWouldRefuseAreNotEntered) {
    struct Case {
        const char* what;
        int difficulty;
        GameRecord record;
    };
    // Each record has one value out of range and is otherwise acceptable. The limits are the ones
    // the reader applies to a line.
    const Case cases[] = {
        {"difficulty 3 from an edited save", 3, game(5)},
        {"difficulty -1", -1, game(5)},
        {"negative kills", 0, GameRecord{5, -1, 40, noElement, 245, "2026-12-16T05:56:23Z"}},
        {"negative crystals", 0, GameRecord{5, 1, -40, noElement, 245, "2026-12-16T05:56:23Z"}},
        {"a negative score", 0, game(-7)},
        {"a score beyond the largest", 0, game(largestRecordScore() + 1)},
        {"kills beyond a billion", 0, GameRecord{5, 1000000001, 40, noElement, 245, "2026-12-16T05:56:23Z"}},
        {"an unknown element", 0, GameRecord{5, 1, 40, 4, 245, "2026-12-16T05:56:23Z"}},
        {"a clock that went back", 0, GameRecord{5, 1, 40, noElement, -1, "2026-12-16T05:56:23Z"}},
        {"no date", 0, GameRecord{5, 1, 40, noElement, 245, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreTable table;
        // The table is empty, so even a low score would find a place. A missing place can
        // therefore only mean that the record was refused.
        EXPECT_FALSE(isRecordable(c.difficulty, c.record));
        EXPECT_EQ(table.add(c.difficulty, c.record), std::nullopt);
        EXPECT_EQ(table.text(), header);
    }
}

TEST(ScoreTableTest, NewestIsTheLatestDateAndTheFirstOfATie) {
    ScoreTable table;
    EXPECT_EQ(table.newest(), std::nullopt);
    // The game dated one second later is the newest, though it is neither the best nor the last
    // one added. The 300 with an earlier date goes above the 90, so the newest is found at place
    // 2.
    table.add(0, game(500, "2026-12-16T05:56:23Z"));
    table.add(2, game(90, "2026-12-16T05:56:24Z"));
    table.add(2, game(300, "2026-12-15T23:00:00Z"));
    std::optional<RecordPlace> newest = table.newest();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->difficulty, 2);
    EXPECT_EQ(newest->place, 2);
    // Both games share the date of the 90 at difficulty 2. A tie goes to the lower difficulty and
    // then to the better place, so the answer is the 20, which stands above the 10.
    table.add(1, game(10, "2026-12-16T05:56:24Z"));
    table.add(1, game(20, "2026-12-16T05:56:24Z"));
    newest = table.newest();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->difficulty, 1);
    EXPECT_EQ(newest->place, 1);
}

TEST(ScoreTableTest, DatesAreWrittenInUtc) {
    struct Case {
        long long seconds;
        const char* date;
    };
    // The year 2000 is a leap year because 400 divides it. The second of its two cases is 86399
    // seconds after the first, the last second of the same day.
    for (const Case& c : {Case{0, "1970-01-01T00:00:00Z"}, Case{951782400, "2000-02-29T00:00:00Z"},
                          Case{951868799, "2000-02-29T23:59:59Z"}, Case{4107542399, "2100-02-28T23:59:59Z"},
                          Case{1797312983, "2026-12-15T05:36:23Z"}, Case{253402300799, "9999-12-31T23:59:59Z"}}) {
        EXPECT_EQ(recordDate(c.seconds), c.date) << c.seconds;
    }
    // Before 1970 and after 9999 a date is written but no game is entered with it.
    EXPECT_EQ(recordDate(-1), "1969-12-31T23:59:59Z");
    // recordDate formats times on either side of the range, and isRecordable is what keeps them
    // out of the table. The temporary string behind c_str lives until the call has returned.
    EXPECT_FALSE(isRecordable(0, game(5, recordDate(-1).c_str())));
    EXPECT_FALSE(isRecordable(0, game(5, recordDate(253402300800).c_str())));
}

TEST(ScoreTableTest, AGameWhoseIslandHasACodeKeepsItAsAnEighthField) {
    // The code names difficulty 1 and element 0, the same as the record that carries it.
    const std::string code = islandCodeText({islandCodeRules, 1234567u, 1, 0});
    ScoreTable table;
    ASSERT_EQ(table.add(1, GameRecord{500, 5, 30, 0, 100, "2027-01-03T08:00:00Z", code}), 1);
    ASSERT_EQ(table.add(1, GameRecord{400, 4, 20, -1, 90, "2026-12-16T05:56:23Z"}), 2);
    // The game without a code ends its line right after the date, with no space or placeholder.
    EXPECT_EQ(table.text(), header + "record:1 500 5 30 0 100 2027-01-03T08:00:00Z " + code +
                                "\nrecord:1 400 4 20 -1 90 2026-12-16T05:56:23Z\n");
    ScoreTable read;
    ASSERT_TRUE(read.parse(table.text()));
    EXPECT_EQ(read.games[1], table.games[1]);
    std::string changed = code;
    // Choosing B when the letter is already A makes sure the text really changes.
    changed[2] = changed[2] == 'A' ? 'B' : 'A';
    std::string small = code;
    // The cast is needed because tolower is undefined for negative char values.
    small[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(small[0])));
    // A lone dash is refused too: a game without a code leaves the field out. Two codes make nine
    // fields in the line, and for isRecordable they are one string with a blank inside.
    for (const std::string& bad : {changed, small, code + " " + code, code.substr(1), std::string("-")}) {
        ScoreTable refused;
        EXPECT_FALSE(refused.parse(header + "record:1 500 5 30 0 100 2027-01-03T08:00:00Z " + bad + "\n")) << bad;
        EXPECT_FALSE(isRecordable(1, GameRecord{500, 5, 30, 0, 100, "2027-01-03T08:00:00Z", bad})) << bad;
    }
}
