#include "hud/RecordsScreen.h"

#include <algorithm>
#include <array>

#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"
#include "sim/Elements.h"

namespace {

// One column of a difficulty's table: its heading and where its values are
// centred, in field units right of the difficulty's centre.
struct Field {
    const char* heading;
    float offset;
};
constexpr std::array<Field, 7> fields{{{"#", -17.5f},
                                       {"Score", -12.5f},
                                       {"Kills", -7.5f},
                                       {"Crystals", -2.5f},
                                       {"Element", 3.5f},
                                       {"Time", 9.0f},
                                       {"Date", 15.0f}}};

// The table is centred on the window's middle: ten rows of the small text,
// the field headings above them, the difficulty's name above those, and the
// title above it all.
struct RecordsLayout {
    const MenuGrid& grid;
    int windowWidth;

    int textSize() const { return grid.textSize / 2; }
    int rowPitch() const { return grid.textSize * 3 / 4; }
    int rowTop(int row) const { return grid.windowCentreY + (row - recordsPerDifficulty / 2) * rowPitch(); }
    int headingTop() const { return rowTop(-1); }
    int nameTop() const { return headingTop() - grid.textSize - grid.lineGap; }
    int titleTop() const { return nameTop() - grid.titleSize - grid.lineGap; }
    // The band behind the table, from above the names to below the tenth row.
    int bandTop() const { return nameTop() - grid.lineGap; }
    int bandBottom() const { return rowTop(recordsPerDifficulty) + grid.lineGap / 2; }
    int columnCentre(int difficulty) const { return windowWidth * (2 * difficulty + 1) / (2 * recordDifficulties); }
    // The table's text size, or less where a narrow window would make the
    // difficulties' columns run into each other (the fields span 40 units).
    int fieldUnit() const { return std::min(textSize(), windowWidth / recordDifficulties / 40); }
    int fieldCentre(int difficulty, const Field& field) const {
        return columnCentre(difficulty) + static_cast<int>(field.offset * static_cast<float>(fieldUnit()));
    }
};

std::array<std::string, fields.size()> fieldTexts(int place, const GameRecord& record) {
    return {std::to_string(place) + ".",        std::to_string(record.score),    std::to_string(record.kills),
            std::to_string(record.crystals),    recordElementText(record.element), gameLengthText(record.seconds),
            record.date.substr(0, 10)};
}

void addDifficulty(DrawList& list, const Hud& hud, const RecordsLayout& layout, int difficulty) {
    const auto name = hud.difficultyNames.find(difficulty);
    const std::string title = name != hud.difficultyNames.end() ? name->second : "";
    const int size = layout.textSize();
    list.text(layout.columnCentre(difficulty), layout.nameTop(), title, hud.grid.textSize, sf::Color::White, true,
              "pixelmix");
    for (const Field& field : fields)
        list.text(layout.fieldCentre(difficulty, field), layout.headingTop(), field.heading, size, menuLabelGrey, true,
                  "pixelmix");

    const Records& records = hud.game->records;
    const std::vector<GameRecord>& games = records.table.games[difficulty];
    if (games.empty()) {
        list.text(layout.columnCentre(difficulty), layout.rowTop(0), "No games yet", size, menuLabelGrey, true,
                  "pixelmix");
        return;
    }
    const std::optional<RecordPlace> newest = records.table.newest();
    for (std::size_t row = 0; row < games.size(); ++row) {
        const int place = static_cast<int>(row) + 1;
        const bool isNewest = newest && newest->difficulty == difficulty && newest->place == place;
        const sf::Color colour = isNewest ? recordGold : sf::Color::White;
        const auto texts = fieldTexts(place, games[row]);
        for (std::size_t k = 0; k < fields.size(); ++k)
            list.text(layout.fieldCentre(difficulty, fields[k]), layout.rowTop(static_cast<int>(row)), texts[k], size,
                      colour, true, "pixelmix");
    }
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The line under the pointer; none (-1) when the pointer is on no line.
int hoveredLine(const Game& game) {
    const int line = game.selectedItem - 1;
    return line >= 0 && line < recordsLines ? line : -1;
}

// Enter on a line: "Back" leads to the main menu, with the click a click on it makes.
void carryOut(Game& game, int line) {
    if (line != RecordsBackLine) return;
    game.sound.play(SoundId::MenuClick);
    game.changeGameState(MainMenu);
}

}  // namespace

std::string ordinal(int number) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "st";
        if (last == 2) suffix = "nd";
        if (last == 3) suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

void Hud::openRecords() {
    recordsFocus = RecordsBackLine;
    game->changeGameState(RecordsScreen);
}

bool Hud::takeRecordsKey(const sf::Event& event) {
    if (game->gameState != RecordsScreen || event.type != sf::Event::KeyPressed) return false;
    const MenuKey key = menuKeyOf(event.key.code);
    switch (key) {
        case MenuKey::Up:
        case MenuKey::Down: recordsFocus = movedFocus(recordsFocus, recordsLines, key); return true;
        case MenuKey::Enter: carryOut(*game, recordsFocus); return true;
        default: return false;
    }
}

DrawList recordsDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    const RecordsLayout layout{grid, game.windowWidth};
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    // The small text stays legible over the clouds on a band veiled twice more.
    for (int layer = 0; layer < 2; ++layer)
        list.sprite(0, static_cast<float>(layout.bandTop()), "overlay", static_cast<float>(game.windowWidth),
                    static_cast<float>(layout.bandBottom() - layout.bandTop()));
    list.text(grid.windowCentreX, layout.titleTop(), "RECORDS", grid.titleSize, sf::Color::White, true, "arcade");
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty) addDifficulty(list, hud, layout, difficulty);
    if (game.records.keptAsideAs)
        list.text(grid.windowCentreX, grid.lineTop(confirmLine - 1),
                  "scores.cfg could not be read: it was kept as " + *game.records.keptAsideAs +
                      " and a new table begins.",
                  layout.textSize(), recordGold, true, "pixelmix");
    const int marked = markedLine(hoveredLine(game), hud.recordsFocus);
    addActionableLine(list, grid, grid.lineTop(confirmLine), "Back", marked == RecordsBackLine);
    return list;
}

std::string placeText(const RecordPlace& place, const std::string& difficultyName) {
    if (place.place == 1) return "New best on " + difficultyName + "!";
    return ordinal(place.place) + " on " + difficultyName;
}

std::string recordElementText(int element) {
    const ElementKind* kind = findElementKind(element);
    return kind != nullptr ? kind->name : "None";
}

std::string gameLengthText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const std::string rest = twoDigits(seconds % 60);
    if (hours > 0) return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + rest;
    return std::to_string(minutes) + ":" + rest;
}

void Hud::drawRecords() { game->drawList(recordsDrawList(*this)); }
