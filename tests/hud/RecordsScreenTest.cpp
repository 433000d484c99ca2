#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio/RecordingSoundSink.h"
#include "core/GameFixture.h"
#include "core/GameState.h"
#include "core/Watching.h"
#include "hud/Hud.h"
#include "hud/RecordingChecks.h"
#include "hud/RecordsFocus.h"
#include "hud/RecordsScreen.h"
#include "save/Recording.h"
#include "sim/Random.h"
#include "sim/ScoreFormula.h"
#include "support/FileText.h"
#include "support/LanguageShots.h"
#include "support/RecordedBattle.h"
#include "support/WindowShot.h"
#include "world/World.h"

namespace {

const sf::Color labelGrey(169, 169, 169);
const sf::Color gold(230, 189, 78);

GameRecord played(long long score, const std::string& date) { return GameRecord{score, 12, 340, noElement, 245, date}; }

struct Expected {
    std::string text;
    float x, y;
    int size;
    sf::Color colour;
};

void expectText(const DrawCommand& command, const Expected& e) {
    SCOPED_TRACE(e.text);
    EXPECT_EQ(command.kind, DrawCommand::Text);
    EXPECT_EQ(command.name, e.text);
    EXPECT_FLOAT_EQ(command.x, e.x);
    EXPECT_FLOAT_EQ(command.y, e.y);
    EXPECT_EQ(command.size, e.size);
    EXPECT_EQ(command.color, e.colour);
    EXPECT_TRUE(command.centred);
    EXPECT_EQ(command.font, "pixelmix");
}

// At 1920 x 1080 the columns are centred at 320, 960 and 1600; the fields sit
// at -17.5, -12.5, -7.5, -2.5, 3.5, 9 and 15 times 16 pixels from the centre.
const float fieldOffsets[] = {-280, -200, -120, -40, 56, 144, 240};
const char* const headings[] = {"#", "Score", "Kills", "Crystals", "Element", "Time", "Date"};
constexpr int fieldCount = 7;

// Commands of one difficulty: its name, the seven headings, then its rows.
std::size_t checkHeadings(const DrawList& list, std::size_t at, float centre, const std::string& name) {
    expectText(list.commands[at], {name, centre, 348, 32, sf::Color::White});
    for (int k = 0; k < fieldCount; ++k)
        expectText(list.commands[at + 1 + k], {headings[k], centre + fieldOffsets[k], 396, 16, labelGrey});
    return at + 1 + fieldCount;
}

// "Back", and over it "> Back <" in grey: the keyboard is on it unless the pointer is elsewhere.
void expectMarkedBack(const DrawList& list, std::size_t at) {
    ASSERT_EQ(list.commands.size(), at + 2);
    expectText(list.commands[at], {"Back", 960, 732, 32, sf::Color::White});
    expectText(list.commands[at + 1], {"> Back <", 960, 732, 32, sf::Color(105, 105, 105)});
}

class RecordsScreenTest : public GameFixture {
protected:
    void show(int state) {
        game.gameState = state;
        game.hud->updateHudElements(state);
    }
    // Recordings kept in the test's own folder, as the game keeps them in replays/.
    void keepRecordings() {
        game.records.replaysFolder = "replays";
        std::filesystem::create_directories("replays");
    }
    // Enters a game into the table with these bytes as its recording.
    void enterWithRecording(int difficulty, const GameRecord& record, const std::string& bytes) {
        ASSERT_TRUE(game.records.table.add(difficulty, record));
        writeFile(game.records.recordingPath(difficulty, record), bytes);
    }
    void press(sf::Keyboard::Key code) { game.handleEvent(key(sf::Event::KeyPressed, code)); }
    // The texts of the list in this colour.
    static std::vector<std::string> textsIn(const DrawList& list, sf::Color colour) {
        std::vector<std::string> texts;
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Text && command.color == colour) texts.push_back(command.name);
        return texts;
    }
    bool transitionTo(int state) const { return game.screenTransition != 0 && game.nextGameState == state; }
    // Frames until the transition has run its course.
    void finishTransition() {
        for (int i = 0; i < 400 && game.screenTransition != 0; ++i) frame(0.01);
        ASSERT_EQ(game.screenTransition, 0);
    }
};

}  // namespace

TEST_F(RecordsScreenTest, AnEmptyTableShowsTheThreeDifficultiesWithoutGames) {
    const DrawList list = recordsDrawList(*game.hud);
    ASSERT_EQ(list.commands.size(), 4u + 3u * 9u + 2u);
    EXPECT_EQ(list.commands[0].name, "overlay");
    EXPECT_FLOAT_EQ(list.commands[0].scaleX, 1920);
    EXPECT_FLOAT_EQ(list.commands[0].scaleY, 1080);
    // Twice more behind the table: from 16 above the names to 8 below the tenth row.
    for (int layer : {1, 2}) {
        EXPECT_EQ(list.commands[layer].name, "overlay");
        EXPECT_FLOAT_EQ(list.commands[layer].x, 0);
        EXPECT_FLOAT_EQ(list.commands[layer].y, 332);
        EXPECT_FLOAT_EQ(list.commands[layer].scaleX, 1920);
        EXPECT_FLOAT_EQ(list.commands[layer].scaleY, 668 - 332);
    }
    EXPECT_EQ(list.commands[3].name, "RECORDS");
    EXPECT_FLOAT_EQ(list.commands[3].x, 960);
    EXPECT_FLOAT_EQ(list.commands[3].y, 204);
    EXPECT_EQ(list.commands[3].size, 128);
    EXPECT_EQ(list.commands[3].font, "arcade");
    std::size_t at = 4;
    const char* names[] = {"Easy", "Normal", "Hard"};
    for (int d = 0; d < 3; ++d) {
        const float centre = 320.0f + 640.0f * d;
        at = checkHeadings(list, at, centre, names[d]);
        expectText(list.commands[at++], {"No games yet", centre, 420, 16, labelGrey});
    }
    expectMarkedBack(list, at);
}

// Games with a recording; the same games without one are dimmed (below).
TEST_F(RecordsScreenTest, GamesAreListedBestFirstWithTheNewestInGold) {
    keepRecordings();
    enterWithRecording(1, played(396, "2026-12-16T05:56:23Z"), "");
    enterWithRecording(1, played(52, "2026-12-16T06:10:00Z"), "");
    enterWithRecording(1, played(9000, "2026-11-01T12:00:00Z"), "");
    for (int k = 0; k < 10; ++k)
        enterWithRecording(2, GameRecord{1000 - k, k, 2 * k, k % 5 - 1, 3600 + k, "2025-01-01T00:00:00Z"}, "");
    show(RecordsScreen);
    const DrawList list = recordsDrawList(*game.hud);
    ASSERT_EQ(list.commands.size(), 4u + (8u + 1u) + (8u + 3u * 7u) + (8u + 10u * 7u) + 4u + 2u);

    std::size_t at = checkHeadings(list, 4, 320, "Easy");
    expectText(list.commands[at++], {"No games yet", 320, 420, 16, labelGrey});
    at = checkHeadings(list, at, 960, "Normal");
    const std::vector<std::vector<std::string>> normal = {
        {"1.", "9000", "12", "340", "None", "4:05", "2026-11-01"},
        {"2.", "396", "12", "340", "None", "4:05", "2026-12-16"},
        {"3.", "52", "12", "340", "None", "4:05", "2026-12-16"},
    };
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < fieldCount; ++k)
            expectText(list.commands[at++], {normal[row][k], 960 + fieldOffsets[k], 420.0f + 24 * row, 16,
                                             row == 2 ? gold : sf::Color::White});
    at = checkHeadings(list, at, 1600, "Hard");
    // Each game with its element: none, then Water, Fire, Ground and Air, round and round.
    const char* const elements[] = {"None", "Water", "Fire", "Ground", "Air"};
    for (int row = 0; row < 10; ++row) {
        const std::vector<std::string> texts = {std::to_string(row + 1) + ".", std::to_string(1000 - row),
                                                std::to_string(row),           std::to_string(2 * row),
                                                elements[row % 5],             "1:00:0" + std::to_string(row),
                                                "2025-01-01"};
        for (int k = 0; k < fieldCount; ++k)
            expectText(list.commands[at++],
                       {texts[k], 1600 + fieldOffsets[k], 420.0f + 24 * row, 16, sf::Color::White});
    }
    // The legend, two lines under Back, on a strip veiled twice: from 8 above them to 8 below.
    for (int layer = 0; layer < 2; ++layer) {
        const DrawCommand& strip = list.commands[at++];
        EXPECT_EQ(strip.name, "overlay");
        EXPECT_EQ(sf::FloatRect(strip.x, strip.y, strip.scaleX, strip.scaleY), sf::FloatRect(0, 772, 1920, 56));
    }
    expectText(list.commands[at++],
               {"Enter or click a game to watch it. Grey games have no recording.", 960, 780, 16, labelGrey});
    expectText(list.commands[at++], {"R or a right click shows a game's battle report.", 960, 804, 16, labelGrey});
    expectMarkedBack(list, at);
}

TEST_F(RecordsScreenTest, AKeptAsideFileIsToldAboveBackAndBackHighlights) {
    game.records.keptAsideAs = "scores.cfg.unreadable.2";
    game.selectedItem = hudId::leaveScreen;
    const DrawList list = recordsDrawList(*game.hud);
    ASSERT_EQ(list.commands.size(), 4u + 3u * 9u + 3u);
    expectText(list.commands[31],
               {"scores.cfg could not be read: it was kept as scores.cfg.unreadable.2 and a new table begins.", 960,
                684, 16, gold});
    expectMarkedBack(list, 32);
}

TEST_F(RecordsScreenTest, PlacesAndLengthsInWords) {
    struct Place {
        int difficulty, place;
        const char* text;
    };
    const char* names[] = {"Easy", "Normal", "Hard"};
    for (const Place& p : {Place{1, 1, "New best on Normal!"}, Place{0, 2, "2nd on Easy"}, Place{2, 3, "3rd on Hard"},
                           Place{2, 4, "4th on Hard"}, Place{1, 10, "10th on Normal"}})
        EXPECT_EQ(placeText({p.difficulty, p.place}, names[p.difficulty]), p.text);
    struct Length {
        int seconds;
        const char* text;
    };
    for (const Length& l : {Length{0, "0:00"}, Length{9, "0:09"}, Length{65, "1:05"}, Length{3599, "59:59"},
                            Length{3600, "1:00:00"}, Length{36125, "10:02:05"}})
        EXPECT_EQ(gameLengthText(l.seconds), l.text);
}

TEST_F(RecordsScreenTest, RAndTheTrophyOpenItFromTheMainMenuOnly) {
    show(MainMenu);
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::R));
    EXPECT_TRUE(transitionTo(RecordsScreen));
    finishTransition();
    EXPECT_EQ(game.gameState, RecordsScreen);

    show(MainMenu);
    game.selectedItem = hudId::records;
    game.hud->executeMenuAction();
    EXPECT_TRUE(transitionTo(RecordsScreen));
    finishTransition();

    for (int state : {NewGameScreen, InGame, Score, Credits, RecordsScreen}) {
        show(state);
        game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::R));
        EXPECT_EQ(game.screenTransition, 0) << state;
    }
}

TEST_F(RecordsScreenTest, EscapeAndBackLeadToTheMainMenu) {
    show(RecordsScreen);
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
    EXPECT_TRUE(transitionTo(MainMenu));
    finishTransition();

    show(RecordsScreen);
    game.selectedItem = hudId::leaveScreen;
    game.hud->executeMenuAction();
    EXPECT_TRUE(transitionTo(MainMenu));
}

TEST_F(RecordsScreenTest, TheArrowsStayOnBackAndEnterLeadsToTheMainMenu) {
    show(MainMenu);
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::R));
    finishTransition();
    ASSERT_EQ(game.gameState, RecordsScreen);
    EXPECT_TRUE(game.hud->recordsFocus.onBack());
    // Without games Back is the screen's one line: Up and Down go round to it again.
    for (sf::Keyboard::Key arrow : {sf::Keyboard::Up, sf::Keyboard::Down, sf::Keyboard::Down}) {
        game.handleEvent(key(sf::Event::KeyPressed, arrow));
        EXPECT_TRUE(game.hud->recordsFocus.onBack());
        EXPECT_EQ(game.screenTransition, 0);
    }
    // Left and Right carry nothing out.
    for (sf::Keyboard::Key arrow : {sf::Keyboard::Left, sf::Keyboard::Right}) {
        game.handleEvent(key(sf::Event::KeyPressed, arrow));
        EXPECT_EQ(game.screenTransition, 0);
    }
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter));
    EXPECT_TRUE(transitionTo(MainMenu));
    finishTransition();
    EXPECT_EQ(game.gameState, MainMenu);

    // Enter means nothing to the records on other screens: the main menu stays.
    game.handleEvent(key(sf::Event::KeyPressed, sf::Keyboard::Enter));
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_FALSE(game.hud->takeRecordsKey(key(sf::Event::KeyPressed, sf::Keyboard::Down)));
}

TEST_F(RecordsScreenTest, ElementsReadByName) {
    struct Case {
        int element;
        const char* text;
    };
    for (const Case& c : {Case{noElement, "None"}, Case{waterElement, "Water"}, Case{fireElement, "Fire"},
                          Case{groundElement, "Ground"}, Case{airElement, "Air"}})
        EXPECT_EQ(recordElementText(c.element), c.text) << c.element;
}

TEST_F(RecordsScreenTest, TheKeptAsideNoteIsToldOnce) {
    game.records.keptAsideAs = "scores.cfg.unreadable";
    // Other screens leave it waiting for the records screen.
    show(Credits);
    game.changeGameState(MainMenu);
    finishTransition();
    EXPECT_EQ(game.records.keptAsideAs, std::string("scores.cfg.unreadable"));

    game.changeGameState(RecordsScreen);
    finishTransition();
    EXPECT_EQ(game.records.keptAsideAs, std::string("scores.cfg.unreadable"));
    game.changeGameState(MainMenu);
    finishTransition();
    EXPECT_EQ(game.records.keptAsideAs, std::nullopt);
}

TEST_F(RecordsScreenTest, ItsOnlyElementIsBack) {
    show(RecordsScreen);
    ASSERT_EQ(game.hud->hudElements.size(), 1u);
    EXPECT_EQ(game.hud->hudElements[0].id, hudId::leaveScreen);
    EXPECT_EQ(game.hud->hudElements[0].rect,
              game.drawText(960, 732, "> Back <", 32, sf::Color::White, true, "pixelmix", false).getGlobalBounds());
}

// The records' rows on a 1920 x 1080 window: across the difficulty's 640
// pixels, from 4 above a row's text to the next row.
sf::FloatRect rowArea(int difficulty, int row) {
    return {640.0f * difficulty, 416.0f + 24 * row, 640, 24};
}

// A game without a recording (from before battles were recorded) is grey and
// cannot be picked: it has no click area, and the arrows pass it by.
TEST_F(RecordsScreenTest, GamesWithoutARecordingAreGreyAndCannotBePicked) {
    keepRecordings();
    enterWithRecording(1, played(900, "2026-12-01T10:00:00Z"), "");
    game.records.table.add(1, played(500, "2026-12-20T10:00:00Z"));  // the newest: dimmed gold
    enterWithRecording(1, played(100, "2026-12-02T10:00:00Z"), "");
    game.records.table.add(0, played(70, "2026-11-02T10:00:00Z"));
    show(RecordsScreen);

    const std::vector<Hud::hudElement>& elements = game.hud->hudElements;
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].id, recordRowId(1, 0));
    EXPECT_EQ(elements[0].rect, rowArea(1, 0));
    EXPECT_EQ(elements[1].id, recordRowId(1, 2));
    EXPECT_EQ(elements[1].rect, rowArea(1, 2));
    EXPECT_EQ(elements[2].id, hudId::leaveScreen);
    // The pointer on a grey row is on nothing.
    EXPECT_EQ(game.hud->checkMouse({960, 450}), hudId::none);
    EXPECT_EQ(game.hud->checkMouse({960, 470}), recordRowId(1, 2));

    const DrawList list = recordsDrawList(*game.hud);
    const std::vector<std::string> easy = {"1.", "70", "12", "340", "None", "4:05", "2026-11-02"};
    const std::vector<std::string> second = {"2.", "500", "12", "340", "None", "4:05", "2026-12-20"};
    EXPECT_EQ(textsIn(list, sf::Color(152, 125, 51)), second);
    const std::vector<std::string> grey = textsIn(list, labelGrey);
    ASSERT_GE(grey.size(), 14u);
    const std::vector<std::string> greyRow(grey.begin() + 7, grey.begin() + 14);
    EXPECT_EQ(greyRow, easy) << "Easy's game, after Easy's seven headings";

    // From Back the arrows enter Normal, the first column with a recording, and skip its second game.
    std::vector<RecordsFocus> walked;
    for (sf::Keyboard::Key arrow : {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Left}) {
        press(arrow);
        walked.push_back(game.hud->recordsFocus);
    }
    const std::vector<RecordsFocus> expected = {{1, 0}, {1, 2}, {1, RecordsFocus::backRow}, {1, RecordsFocus::backRow}};
    EXPECT_EQ(walked, expected);
}

// A record picked by Enter, after the arrows, or by a click on its row.
enum class Pick { Enter, Click };

class RecordsScreenPickTest : public RecordsScreenTest, public testing::WithParamInterface<Pick> {
protected:
    RecordsScreenPickTest() {
        game.sound.sink = &sink;
        keepRecordings();
    }
    // Normal's second game, picked the case's way: Up from Back onto it and Enter, or a click.
    void pickNormalsSecondGame() {
        if (GetParam() == Pick::Enter) {
            press(sf::Keyboard::Up);
            ASSERT_EQ(game.hud->recordsFocus, (RecordsFocus{1, 1}));
            press(sf::Keyboard::Enter);
        } else {
            game.selectedItem = recordRowId(1, 1);
            game.hud->executeMenuAction();
        }
    }

    RecordingSoundSink sink;
};

INSTANTIATE_TEST_SUITE_P(EnterOrClick, RecordsScreenPickTest, testing::Values(Pick::Enter, Pick::Click));

// Picking a record starts watching its recording, back to the records afterwards, with a click.
TEST_P(RecordsScreenPickTest, APickedRecordIsWatched) {
    const Recording recording = recordedBattle(30, 11, 1);
    enterWithRecording(1, played(9000, "2026-12-01T10:00:00Z"), "");
    enterWithRecording(1, played(recording.end->score, "2026-12-02T10:00:00Z"), recordingBytes(recording));
    show(RecordsScreen);
    pickNormalsSecondGame();
    EXPECT_EQ(sink.count(SoundId::MenuClick), 1);
    ASSERT_TRUE(game.watching);
    EXPECT_EQ(game.watching->returnTo, RecordsScreen);
    EXPECT_EQ(game.watching->replay.recording.start, recording.start);
    EXPECT_EQ(game.watching->replay.recording.frames, recording.frames);
    EXPECT_TRUE(transitionTo(InGame));
    finishTransition();
    EXPECT_EQ(game.gameState, InGame);
    EXPECT_TRUE(game.watching->begun);
}

// A recording that cannot be read is told of on a line above Back, and nothing else happens.
TEST_P(RecordsScreenPickTest, ARecordingThatCannotBeReadIsToldAboveBack) {
    const GameRecord record = played(400, "2026-12-02T10:00:00Z");
    enterWithRecording(1, played(9000, "2026-12-01T10:00:00Z"), "");
    enterWithRecording(1, record, "shorewatch-recording 1\nversion");
    const std::string error = loadRecording(game.records.recordingPath(1, record)).error;
    ASSERT_FALSE(error.empty());
    show(RecordsScreen);
    pickNormalsSecondGame();
    EXPECT_FALSE(game.watching);
    EXPECT_EQ(game.screenTransition, 0);
    EXPECT_EQ(game.gameState, RecordsScreen);
    const DrawList list = recordsDrawList(*game.hud);
    const std::string note = "1-2026-12-02T10-00-00Z-400.rec could not be read: " + error;
    const auto toldIn = [&](const DrawList& drawn) {
        return std::find_if(drawn.commands.begin(), drawn.commands.end(),
                            [&](const DrawCommand& command) { return command.name == note; });
    };
    const auto told = toldIn(list);
    ASSERT_NE(told, list.commands.end());
    expectText(*told, {note, 960, 708, 16, gold});
    // The note goes with the screen: the records opened again do not tell it.
    game.hud->openRecords();
    const DrawList reopened = recordsDrawList(*game.hud);
    EXPECT_EQ(toldIn(reopened), reopened.commands.end());
}

// The record under the pointer, or else the keyboard's, lies on a light band
// across its difficulty's fields, under its texts; "Back" is marked only
// while neither is on a record.
TEST_F(RecordsScreenTest, TheMarkedRecordLiesOnALightBand) {
    keepRecordings();
    enterWithRecording(2, played(900, "2026-12-01T10:00:00Z"), "");
    enterWithRecording(2, played(800, "2026-12-02T10:00:00Z"), "");
    show(RecordsScreen);
    struct Case {
        const char* what;
        RecordsFocus keyboard;
        int pointerOn;
        std::optional<int> bandRow;  // of Hard
    };
    const Case cases[] = {
        {"keyboard on Back", {}, hudId::none, std::nullopt},
        {"keyboard on Hard's second game", {2, 1}, hudId::none, 1},
        {"pointer on Hard's first game", {2, 1}, recordRowId(2, 0), 0},
        {"pointer on Back", {2, 1}, hudId::leaveScreen, std::nullopt},
        {"pointer on a game, keyboard on Back", {}, recordRowId(2, 1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.hud->recordsFocus = c.keyboard;
        game.selectedItem = c.pointerOn;
        const DrawList list = recordsDrawList(*game.hud);
        std::vector<std::size_t> bands;
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            if (list.commands[i].kind == DrawCommand::Sprite && list.commands[i].name == "pixel") bands.push_back(i);
        const std::vector<std::string> marked = textsIn(list, sf::Color(105, 105, 105));
        if (!c.bandRow) {
            EXPECT_TRUE(bands.empty());
            EXPECT_EQ(marked, std::vector<std::string>{"> Back <"});
            continue;
        }
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_TRUE(marked.empty());
        const DrawCommand& band = list.commands[bands[0]];
        const sf::FloatRect area = rowArea(2, *c.bandRow);
        EXPECT_EQ(sf::FloatRect(band.x, band.y, band.scaleX, band.scaleY), area);
        EXPECT_EQ(band.tint, sf::Color(255, 255, 255, 40));
        // The row's place comes next, drawn over the band.
        ASSERT_LT(bands[0] + 1, list.commands.size());
        EXPECT_EQ(list.commands[bands[0] + 1].name, std::to_string(*c.bandRow + 1) + ".");
    }
}

namespace {

bool checking(const Hud& hud) {
    if (hud.recordingUnderCheck) return true;
    for (const auto& named : hud.recordingStates)
        if (named.second == Hud::RecordingState::Unchecked) return true;
    return false;
}

}  // namespace

// Each record's recording is played again on a game without a window; a
// recording that does not come to its record's score is marked with a red "!"
// after the score, and the legend says what the mark means.
TEST_F(RecordsScreenTest, TheChecksMarkRecordingsThatDoNotGiveTheirRecordsScore) {
    const Recording battle = recordedBattle(3000, 5, 1);
    ASSERT_TRUE(battle.end);
    const long long score = battle.end->score;
    ASSERT_GT(score, 0) << "a battle with kills, so that a score is at stake";
    Recording otherEnd = battle;
    otherEnd.end->score += 7;
    Recording cutShort = battle;
    cutShort.frames.resize(battle.frames.size() / 2);
    cutShort.end.reset();
    using State = Hud::RecordingState;
    struct Case {
        const char* what;
        long long recordScore;
        std::string bytes;
        State expected;
    };
    const Case cases[] = {
        {"played as recorded", score, recordingBytes(battle), State::GivesItsScore},
        {"its end claims another score", score + 7, recordingBytes(otherEnd), State::DoesNotGiveItsScore},
        {"cut short", score, recordingBytes(cutShort), State::DoesNotGiveItsScore},
        {"another score than its record's", score + 3, recordingBytes(battle), State::DoesNotGiveItsScore},
        {"unreadable", score, "not a recording\n", State::DoesNotGiveItsScore},
    };
    keepRecordings();
    std::vector<GameRecord> records;
    for (const Case& c : cases) {
        records.push_back(played(c.recordScore, "2026-12-0" + std::to_string(records.size() + 1) + "T10:00:00Z"));
        enterWithRecording(1, records.back(), c.bytes);
    }
    show(RecordsScreen);
    EXPECT_EQ(textsIn(recordsDrawList(*game.hud), warningRed), std::vector<std::string>{}) << "nothing known yet";
    for (int i = 0; i < 1000 && checking(*game.hud); ++i) frame(1.0 / 60);
    ASSERT_FALSE(checking(*game.hud));
    for (std::size_t k = 0; k < records.size(); ++k)
        EXPECT_EQ(game.hud->recordingState(1, records[k]), cases[k].expected) << cases[k].what;

    // A "!" right of the score of each game marked, and the legend's second line.
    const DrawList list = recordsDrawList(*game.hud);
    std::vector<float> marks;
    for (const DrawCommand& command : list.commands)
        if (command.name == "!") {
            EXPECT_EQ(command.color, warningRed);
            EXPECT_FLOAT_EQ(command.x, 960 - 9.75f * 16);
            marks.push_back(command.y);
        }
    std::vector<float> expected;
    const std::vector<GameRecord>& normal = game.records.table.games[1];
    for (std::size_t row = 0; row < normal.size(); ++row)
        if (game.hud->recordingState(1, normal[row]) == State::DoesNotGiveItsScore)
            expected.push_back(420.0f + 24 * static_cast<float>(row));
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks, expected);
    const std::vector<std::string> legend = {"A red ! marks a game whose recording does not give its score."};
    EXPECT_EQ(textsIn(list, warningRed), (std::vector<std::string>{"!", "!", "!", "!", legend[0]}));
}

// The checks run while the records screen shows, a fixed number of recorded
// frames a frame, and once a session: the screen opened again plays nothing again.
TEST_F(RecordsScreenTest, RecordingsAreCheckedALittleEachFrameOnTheRecordsScreenOnce) {
    const std::size_t perFrame = Hud::recordingCheckFrames;
    // Time enough that only the count of frames bounds a frame's checks, however slow the machine.
    game.hud->recordingCheckBudget = std::chrono::hours(1);
    // Two frames' checks and half a third.
    const Recording battle = recordedBattle(static_cast<int>(2 * perFrame + perFrame / 2), 5, 1);
    keepRecordings();
    const GameRecord record = played(battle.end->score, "2026-12-01T10:00:00Z");
    enterWithRecording(1, record, recordingBytes(battle));
    show(MainMenu);
    for (int i = 0; i < 3; ++i) frame(1.0 / 60);
    EXPECT_TRUE(game.hud->recordingStates.empty()) << "nothing looked at off the records screen";
    EXPECT_FALSE(game.hud->recordingUnderCheck);

    show(RecordsScreen);
    EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::Unchecked);
    frame(1.0 / 60);  // reads the file
    ASSERT_TRUE(game.hud->recordingUnderCheck);
    EXPECT_EQ(game.hud->recordingUnderCheck->verification.verdict().frames, 0u);
    for (const std::size_t frames : {perFrame, 2 * perFrame}) {
        frame(1.0 / 60);
        ASSERT_TRUE(game.hud->recordingUnderCheck);
        EXPECT_EQ(game.hud->recordingUnderCheck->verification.verdict().frames, frames);
        EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::Unchecked);
    }
    frame(1.0 / 60);
    EXPECT_FALSE(game.hud->recordingUnderCheck);
    EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::GivesItsScore);

    // Its file gone, the records shown again still know it and read nothing.
    std::filesystem::remove(game.records.recordingPath(1, record));
    show(MainMenu);
    show(RecordsScreen);
    for (int i = 0; i < 3; ++i) {
        frame(1.0 / 60);
        EXPECT_FALSE(game.hud->recordingUnderCheck);
    }
    EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::GivesItsScore);
}

// Writes the records screen and a score screen with a place, for a person to look at:
// SHOREWATCH_SCREENSHOTS=<folder> shorewatch_tests --gtest_filter=RecordsScreenTest.Screenshots
TEST_F(RecordsScreenTest, Screenshots) {
    const char* folder = std::getenv("SHOREWATCH_SCREENSHOTS");
    if (folder == nullptr) GTEST_SKIP() << "SHOREWATCH_SCREENSHOTS is not set";
    ScoreTable& table = game.records.table;
    const struct {
        int difficulty, kills, crystals, element, seconds;
        const char* date;
    } games[] = {
        {0, 31, 240, waterElement, 412, "2026-12-01T18:03:11Z"}, {0, 12, 95, noElement, 201, "2026-12-02T09:15:40Z"},
        {1, 64, 810, fireElement, 1335, "2026-12-10T20:41:02Z"}, {1, 40, 355, airElement, 760, "2026-12-12T21:07:55Z"},
        {1, 22, 130, groundElement, 388, "2026-12-14T19:30:12Z"}, {1, 9, 20, noElement, 142, "2026-12-15T22:12:09Z"},
        {2, 88, 1260, groundElement, 2974, "2026-12-13T17:55:30Z"},
        {2, 51, 600, waterElement, 1502, "2026-12-16T05:56:23Z"},
        {2, 47, 410, fireElement, 1120, "2026-12-11T16:20:44Z"},
    };
    for (const auto& g : games)
        table.add(g.difficulty, GameRecord{static_cast<long long>(totalScore(g.difficulty, g.kills, g.crystals)),
                                           g.kills, g.crystals, g.element, g.seconds, g.date});
    // Most games with a recording that gives their score; two older ones
    // without a recording, and one whose recording does not give it. The
    // keyboard is on Normal's second game.
    const auto stateOf = [](int difficulty, std::size_t row) {
        if ((difficulty == 0 && row == 1) || (difficulty == 1 && row == 3)) return Hud::RecordingState::None;
        if (difficulty == 2 && row == 2) return Hud::RecordingState::DoesNotGiveItsScore;
        return Hud::RecordingState::GivesItsScore;
    };
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (std::size_t row = 0; row < table.games[difficulty].size(); ++row)
            game.hud->recordingStates[recordingFileName(difficulty, table.games[difficulty][row])] =
                stateOf(difficulty, row);
    game.hud->recordsFocus = {1, 1};
    game.battle->monstersKilled = 51;
    game.battle->crystalsEarned = 600;
    game.battle->world->difficulty = 2;
    game.records.lastPlace = RecordPlace{2, 2};
    struct Shot {
        int state;
        const char* file;
    };
    for (const char* language : screenshotLanguages) {
        game.useLanguage(language);
        for (const Shot& shot : {Shot{RecordsScreen, "records"}, Shot{Score, "score_place"}}) {
            game.selectedItem = 0;
            game.window->clear(sf::Color::Black);
            game.drawSprite(0, 0, "bg", 3, 3, true, false);
            game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
            if (shot.state == RecordsScreen)
                game.hud->drawRecords();
            else
                game.hud->drawScore();
            ASSERT_TRUE(
                savedWindowShot(*game.window, std::string(folder) + "/" + screenshotName(shot.file, language)));
        }
    }
    // The same table on small windows, each at the pixel scale it fits; on the
    // smallest one also with the notes on an unreadable scores.cfg and recording.
    struct Small {
        sf::Vector2i size;
        bool notes;
    };
    for (const char* language : screenshotLanguages)
        for (const Small& shot : {Small{{800, 600}, false}, Small{{1366, 768}, false}, Small{{800, 600}, true}}) {
            const sf::Vector2i size = shot.size;
            Game small(size.x, size.y, automaticScale, false);
            small.useLanguage(language);
            small.pointerOverride = sf::Vector2i(5, 5);
            small.records.table = table;
            small.hud->recordingStates = game.hud->recordingStates;
            small.hud->recordsFocus = game.hud->recordsFocus;
            if (shot.notes) {
                small.records.keptAsideAs = "scores.cfg.unreadable.2";
                small.hud->recordsNote = filledIn(small.assetManager.text("%1 could not be read: %2"),
                                                  {"1-2026-12-16T05-56-23Z-123456.rec", "not a recording"});
            }
            small.gameState = RecordsScreen;
            small.hud->updateHudElements(RecordsScreen);
            small.drawBackdrop();
            small.hud->drawRecords();
            const std::string name = std::string(shot.notes ? "records_notes_" : "records_") + std::to_string(size.x) +
                                     "x" + std::to_string(size.y);
            ASSERT_TRUE(savedWindowShot(*small.window, std::string(folder) + "/" + screenshotName(name, language)));
        }
}

// In a 1600-pixel window at pixel scale 2 the fields draw closer together (13
// pixels a unit), so that each difficulty keeps to its third of the window.
TEST(RecordsScreenLayoutTest, NarrowWindowsKeepTheColumnsApart) {
    Game narrow(1600, 900, 2.0f, false);
    const DrawList list = recordsDrawList(*narrow.hud);
    std::vector<float> headingX;
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Text && command.size == 16 && command.y == 306) headingX.push_back(command.x);
    const std::vector<float> expected = {39,  104, 169, 234,  311,  383,  461,  573,  638,  703, 768,
                                         845, 917, 995, 1106, 1171, 1236, 1301, 1378, 1450, 1528};
    EXPECT_EQ(headingX, expected);
}

// Narrower still, as on a laptop's 1280 x 800 at its pixel scale of 1.5, a
// record at the readable size takes two lines: its place, score, kills and
// crystals on the first, its element, time and date under the score, kills
// and crystals (15 pixels a unit, 16 pixels a line). The headings are
// wrapped the same way; each record's band covers both its lines.
TEST(RecordsScreenLayoutTest, ALaptopsWindowWrapsEachRecordOntoTwoLines) {
    Game laptop(1280, 800, automaticScale, false);
    ASSERT_EQ(laptop.projection.scale, 1.5f);
    laptop.records.table.add(1, played(396, "2026-12-16T05:56:23Z"));
    laptop.hud->recordingStates[recordingFileName(1, laptop.records.table.games[1][0])] =
        Hud::RecordingState::GivesItsScore;
    laptop.gameState = RecordsScreen;
    laptop.hud->updateHudElements(RecordsScreen);
    const DrawList list = recordsDrawList(*laptop.hud);
    const auto drawn = [&](const std::string& text, float x) -> const DrawCommand* {
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawCommand::Text && command.name == text && command.x == x) return &command;
        return nullptr;
    };
    // Normal's column is centred at 640.
    const struct {
        const char* heading;
        const char* value;
        float x;
        int line;
    } fields[] = {{"#", "1.", 490, 0},           {"Score", "396", 573, 0},       {"Kills", "12", 662, 0},
                  {"Crystals", "340", 752, 0},   {"Element", "None", 573, 1}, {"Time", "4:05", 662, 1},
                  {"Date", "2026-12-16", 752, 1}};
    const DrawCommand* firstHeading = drawn("#", 490);
    const DrawCommand* firstValue = drawn("1.", 490);
    ASSERT_NE(firstHeading, nullptr);
    ASSERT_NE(firstValue, nullptr);
    for (const auto& field : fields) {
        SCOPED_TRACE(field.heading);
        const DrawCommand* heading = drawn(field.heading, field.x);
        const DrawCommand* value = drawn(field.value, field.x);
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(heading->y, firstHeading->y + 16.0f * field.line);
        EXPECT_EQ(value->y, firstValue->y + 16.0f * field.line);
        EXPECT_EQ(value->size, 15);
        EXPECT_EQ(heading->size, 15);
    }
    const auto row = std::find_if(laptop.hud->hudElements.begin(), laptop.hud->hudElements.end(),
                                  [](const Hud::hudElement& element) { return element.id == recordRowId(1, 0); });
    ASSERT_NE(row, laptop.hud->hudElements.end());
    EXPECT_LT(row->rect.top, firstValue->y);
    EXPECT_GT(row->rect.top + row->rect.height, firstValue->y + 16 + 15);
    EXPECT_LE(row->rect.width, 1280.0f / 3);
}

// Under the tenth row come the note on an unreadable scores.cfg, the note on a
// recording that could not be read, "Back" and the legend's three lines: each
// clear of the next and all on the window, at every size the options offer
// at the pixel scale it fits.
TEST(RecordsScreenLayoutTest, TheNotesBackAndTheLegendFitEveryWindowSize) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1280, 800}, Size{1366, 768},
                             Size{1440, 900}, Size{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Game game(size.width, size.height, automaticScale, false);
        for (int k = 0; k < recordsPerDifficulty; ++k)
            game.records.table.add(1, played(123456 - k, "2026-12-16T05:56:23Z"));
        game.records.keptAsideAs = "scores.cfg.unreadable.999";
        game.hud->recordsNote =
            "1-2026-12-16T05-56-23Z-123456.rec could not be read: made by a newer version (format 2)";
        game.hud->recordingStates[recordingFileName(1, game.records.table.games[1][9])] =
            Hud::RecordingState::DoesNotGiveItsScore;
        const DrawList list = recordsDrawList(*game.hud);
        const std::vector<std::string> lines = {
            "10.",
            "scores.cfg could not be read: it was kept as scores.cfg.unreadable.999 and a new table begins.",
            game.hud->recordsNote,
            "> Back <",
            "Enter or click a game to watch it. Grey games have no recording.",
            "R or a right click shows a game's battle report.",
            "A red ! marks a game whose recording does not give its score.",
        };
        std::optional<sf::FloatRect> above;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            const auto drawn = std::find_if(list.commands.begin(), list.commands.end(),
                                            [&](const DrawCommand& command) { return command.name == line; });
            ASSERT_NE(drawn, list.commands.end());
            const sf::FloatRect box = game.drawText(static_cast<int>(drawn->x), static_cast<int>(drawn->y), line,
                                                    drawn->size, drawn->color, drawn->centred, drawn->font, false)
                                          .getGlobalBounds();
            EXPECT_GE(box.left, 0);
            EXPECT_LE(box.left + box.width, static_cast<float>(size.width));
            EXPECT_LE(box.top + box.height, static_cast<float>(size.height));
            if (above) {
                EXPECT_LT(above->top + above->height, box.top) << "clear of the line above";
            }
            above = box;
        }
    }
}

// Once an island is won, the records show every island's stars and best time under the tables.
TEST_F(RecordsScreenTest, TheExpeditionsBestStarsAndTimesShowOnceAnIslandIsWon) {
    const auto stars = [](const DrawList& list, const std::string& picture) {
        int count = 0;
        for (const DrawCommand& command : list.commands) count += command.name == picture;
        return count;
    };
    EXPECT_EQ(stars(recordsDrawList(*game.hud), "star_empty"), 0) << "nothing won, nothing shown";
    game.progress.progress.recordWin(0, 3, 391400);
    game.progress.progress.recordWin(1, 1, 452000);
    const DrawList list = recordsDrawList(*game.hud);
    EXPECT_EQ(stars(list, "star_full"), 4);
    EXPECT_EQ(stars(list, "star_empty"), 3 * expeditionIslandCount - 4);
    const std::vector<std::string> times = textsIn(list, labelGrey);
    EXPECT_NE(std::find(times.begin(), times.end(), "6:31"), times.end());
    EXPECT_NE(std::find(times.begin(), times.end(), "7:32"), times.end());
    EXPECT_EQ(std::count(times.begin(), times.end(), "-"), expeditionIslandCount - 2);
}

// Under each won island's stars and time its two challenge badges, lit where
// won, and the furthest wave it kept going to; an island not won has none.
TEST_F(RecordsScreenTest, AWonIslandsChallengesAndFurthestWaveShowUnderItsTime) {
    game.progress.progress.recordWin(0, 3, 391400);
    game.progress.progress.recordWin(1, 1, 452000);
    game.progress.progress.recordChallengeWin(1, Challenge::Iron);
    game.progress.progress.recordBestWave(1, 23);
    const DrawList list = recordsDrawList(*game.hud);
    std::vector<DrawCommand> badges;
    for (const DrawCommand& command : list.commands)
        if (command.name == "badge_heroic" || command.name == "badge_iron") badges.push_back(command);
    ASSERT_EQ(badges.size(), 4u);
    int lit = 0;
    for (const DrawCommand& badge : badges) lit += badge.tint == sf::Color::White;
    EXPECT_EQ(lit, 1);
    const auto litIron = std::find_if(badges.begin(), badges.end(), [](const DrawCommand& badge) {
        return badge.name == "badge_iron" && badge.tint == sf::Color::White;
    });
    ASSERT_NE(litIron, badges.end());
    EXPECT_GT(litIron->x, static_cast<float>(game.windowWidth) / expeditionIslandCount) << "island 2's";
    const std::vector<std::string> greys = textsIn(list, labelGrey);
    EXPECT_EQ(std::count(greys.begin(), greys.end(), "23"), 1);
    // Below the times, on the strip.
    float timeTop = 0;
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Text && command.name == "6:31") timeTop = command.y;
    EXPECT_GT(badges.front().y, timeTop);
}

// Out of time, a frame's checks stop after the frame they are playing: with no
// time at all, each frame of the records screen plays one recorded frame.
TEST_F(RecordsScreenTest, ChecksOutOfTimePlayOneRecordedFrameAFrame) {
    const Recording battle = recordedBattle(5, 5, 1);
    keepRecordings();
    const GameRecord record = played(battle.end->score, "2026-12-01T10:00:00Z");
    enterWithRecording(1, record, recordingBytes(battle));
    game.hud->recordingCheckBudget = std::chrono::microseconds(0);
    show(RecordsScreen);
    frame(1.0 / 60);  // reads the file
    for (std::size_t frames = 1; frames <= battle.frames.size(); ++frames) {
        ASSERT_TRUE(game.hud->recordingUnderCheck);
        frame(1.0 / 60);
        if (frames < battle.frames.size()) {
            EXPECT_EQ(game.hud->recordingUnderCheck->verification.verdict().frames, frames);
        }
    }
    EXPECT_FALSE(game.hud->recordingUnderCheck);
    EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::GivesItsScore);
}

// The smallest recording that froze the game, the fuzz corpus's fresh battle with a
// generator of all zeros, kept under a record's name: the records screen opens,
// marks its recording unusable, and Escape leads back to the main menu.
TEST_F(RecordsScreenTest, ARecordingThatCannotComeFromPlayIsMarkedAndTheScreenAnswers) {
    const std::string fresh = readFile(folder.previous / "fuzz/corpus/recording/fresh");
    ASSERT_FALSE(fresh.empty());
    const std::size_t line = fresh.find("\ngenerator ") + 1;
    const std::size_t end = fresh.find('\n', line);
    const std::string fields = fresh.substr(line, end - line);
    std::string zeros = "generator 0";
    for (int i = 1; i < Random::tableSize; ++i) zeros += " 0";
    const std::string crafted = fresh.substr(0, line) + zeros + fields.substr(fields.rfind(' ', fields.rfind(' ') - 1)) +
                                fresh.substr(end);
    keepRecordings();
    const GameRecord record = played(120, "2026-12-01T10:00:00Z");
    enterWithRecording(1, record, crafted);
    show(RecordsScreen);
    for (int i = 0; i < 10 && game.hud->recordingState(1, record) != Hud::RecordingState::DoesNotGiveItsScore; ++i)
        frame(1.0 / 60);
    EXPECT_EQ(game.hud->recordingState(1, record), Hud::RecordingState::DoesNotGiveItsScore);
    EXPECT_FALSE(game.hud->recordingUnderCheck);
    game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
    EXPECT_TRUE(transitionTo(MainMenu));
    finishTransition();
    EXPECT_EQ(game.gameState, MainMenu);
}

// The records' key on a marked record, a right click on its row, or the pad's X
// opens its battle report, made from its recording; "Back" leads back to the records.
TEST_F(RecordsScreenTest, TheRecordsKeyARightClickOrThePadsXShowsARecordsBattleReport) {
    keepRecordings();
    const Recording recording = recordedBattle(30, 11, 1);
    enterWithRecording(1, played(9000, "2026-12-01T10:00:00Z"), "");
    enterWithRecording(1, played(recording.end->score, "2026-12-02T10:00:00Z"), recordingBytes(recording));
    for (const std::string way : {"key", "right click", "pad"}) {
        SCOPED_TRACE(way);
        show(RecordsScreen);
        game.hud->recordsFocus = RecordsFocus{1, 1};
        game.shownReport.reset();
        if (way == "key") {
            press(sf::Keyboard::R);
        } else if (way == "right click") {
            game.selectedItem = recordRowId(1, 1);
            sf::Event click{};
            click.type = sf::Event::MouseButtonPressed;
            click.mouseButton.button = sf::Mouse::Right;
            game.handleEvent(click);
        } else {
            game.pressPadButton(PadButton::X);
        }
        ASSERT_TRUE(game.shownReport.has_value());
        EXPECT_EQ(game.shownReport->totalKills, recording.end->kills);
        EXPECT_TRUE(transitionTo(BattleReportScreen));
        finishTransition();
        EXPECT_EQ(game.gameState, BattleReportScreen);
        game.handleEvent(key(sf::Event::KeyReleased, sf::Keyboard::Escape));
        EXPECT_TRUE(transitionTo(RecordsScreen));
        finishTransition();
        EXPECT_EQ(game.gameState, RecordsScreen);
    }
    // The first game has no recording: nothing opens.
    show(RecordsScreen);
    game.hud->recordsFocus = RecordsFocus{1, 0};
    game.shownReport.reset();
    press(sf::Keyboard::R);
    EXPECT_FALSE(game.shownReport.has_value());
    EXPECT_EQ(game.screenTransition, 0);
}
