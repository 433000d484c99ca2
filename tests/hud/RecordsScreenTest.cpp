#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/RecordsScreen.h"
#include "sim/ScoreFormula.h"
#include "world/World.h"

namespace {

const sf::Color labelGrey(169, 169, 169);
const sf::Color gold(230, 189, 78);

GameRecord played(long long score, const char* date) { return GameRecord{score, 12, 340, noElement, 245, date}; }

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

TEST_F(RecordsScreenTest, GamesAreListedBestFirstWithTheNewestInGold) {
    ScoreTable& table = game.records.table;
    table.add(1, played(396, "2026-12-16T05:56:23Z"));
    table.add(1, played(52, "2026-12-16T06:10:00Z"));
    table.add(1, played(9000, "2026-11-01T12:00:00Z"));
    for (int k = 0; k < 10; ++k)
        table.add(2, GameRecord{1000 - k, k, 2 * k, k % 5 - 1, 3600 + k, "2025-01-01T00:00:00Z"});
    const DrawList list = recordsDrawList(*game.hud);
    ASSERT_EQ(list.commands.size(), 4u + (8u + 1u) + (8u + 3u * 7u) + (8u + 10u * 7u) + 2u);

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
    EXPECT_EQ(game.hud->recordsFocus, RecordsBackLine);
    // Back is the screen's one line: Up and Down go round to it again.
    for (sf::Keyboard::Key arrow : {sf::Keyboard::Up, sf::Keyboard::Down, sf::Keyboard::Down}) {
        game.handleEvent(key(sf::Event::KeyPressed, arrow));
        EXPECT_EQ(game.hud->recordsFocus, RecordsBackLine);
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
    game.monstersKilled = 51;
    game.crystalsEarned = 600;
    game.world->difficulty = 2;
    game.records.lastPlace = RecordPlace{2, 2};
    struct Shot {
        int state;
        const char* file;
    };
    for (const Shot& shot : {Shot{RecordsScreen, "records.png"}, Shot{Score, "score_place.png"}}) {
        game.selectedItem = 0;
        game.window->clear(sf::Color::Black);
        game.drawSprite(0, 0, "bg", 3, 3, true, false);
        game.drawSprite(0, 0, "overlay", 1920, 1080, true, false);
        if (shot.state == RecordsScreen)
            game.hud->drawRecords();
        else
            game.hud->drawScore();
        sf::Texture texture;
        texture.create(1920, 1080);
        texture.update(*game.window);
        ASSERT_TRUE(texture.copyToImage().saveToFile(std::string(folder) + "/" + shot.file));
    }
    // The same table on small windows, each at the pixel scale it fits.
    for (const sf::Vector2i size : {sf::Vector2i(800, 600), sf::Vector2i(1366, 768)}) {
        Game small(size.x, size.y, automaticScale, false);
        small.pointerOverride = sf::Vector2i(5, 5);
        small.records.table = table;
        small.gameState = RecordsScreen;
        small.hud->updateHudElements(RecordsScreen);
        small.drawBackdrop();
        small.hud->drawRecords();
        sf::Texture texture;
        texture.create(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
        texture.update(*small.window);
        const std::string name = "/records_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
        ASSERT_TRUE(texture.copyToImage().saveToFile(std::string(folder) + name));
    }
}

// In a 1280-pixel window the fields draw closer together (10 pixels a unit),
// so that each difficulty keeps to its third of the window.
TEST(RecordsScreenLayoutTest, NarrowWindowsKeepTheColumnsApart) {
    Game narrow(1280, 720, 2.0f, false);
    const DrawList list = recordsDrawList(*narrow.hud);
    std::vector<float> headingX;
    for (const DrawCommand& command : list.commands)
        if (command.kind == DrawCommand::Text && command.size == 16 && command.y == 216) headingX.push_back(command.x);
    const std::vector<float> expected = {38,  88,  138, 188, 248,  303,  363,  465,  515,  565, 615,
                                         675, 730, 790, 891, 941, 991, 1041, 1101, 1156, 1216};
    EXPECT_EQ(headingX, expected);
}
