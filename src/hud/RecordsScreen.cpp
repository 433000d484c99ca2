#include "hud/RecordsScreen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/Catalogue.h"
#include "core/Game.h"
#include "core/GameState.h"
#include "hud/Hud.h"
#include "hud/KeyWords.h"
#include "hud/ExpeditionScreens.h"
#include "hud/HudLayout.h"
#include "hud/MenuFocus.h"
#include "hud/RecordsFocus.h"
#include "hud/ReportScreen.h"
#include "save/RecordingReport.h"
#include "save/Daily.h"
#include "save/Recording.h"
#include "sim/Elements.h"

namespace {

// One column of a difficulty's table: its heading, where its values are
// centred, in field units right of the difficulty's centre, and on which of a
// record's lines they stand.
struct Field {
    const char* heading;  // in English: the catalogues' message ("#" has none)
    float offset;
    int line = 0;
};
// A record on one line: its place, score, kills, crystals, element, time and date.
constexpr std::array<Field, 7> fields{{{"#", -17.5f},
                                       {"Score", -12.5f},
                                       {"Kills", -7.5f},
                                       {"Crystals", -2.5f},
                                       {"Element", 3.5f},
                                       {"Time", 9.0f},
                                       {"Date", 15.0f}}};
// The fields with their texts lie within 40 units, centred on the difficulty.
constexpr int fieldSpan = 40;
// The red "!" of a recording that does not give its score: right of the
// score, in the room before the kills.
constexpr float markOffset = -9.75f;
// Where a difficulty's third of the window is narrower than this many text
// sizes, its one line would run into its neighbours': each record then takes
// two lines, its element, time and date under its score, kills and crystals.
constexpr int oneLineTextSizes = 32;
// The wrapped record's fields, in the order of the one line's, within 26 units.
constexpr std::array<Field, fields.size()> wrappedFields{{{"#", -10.0f, 0},
                                                           {"Score", -4.5f, 0},
                                                           {"Kills", 1.5f, 0},
                                                           {"Crystals", 7.5f, 0},
                                                           {"Element", -4.5f, 1},
                                                           {"Time", 1.5f, 1},
                                                           {"Date", 7.5f, 1}}};
constexpr int wrappedFieldSpan = 26;
constexpr float wrappedMarkOffset = -1.5f;

// The table is centred on the window's middle: ten rows of the small text,
// the field headings above them, the difficulty's name above those, and the
// title above it all. "Back" stands on the menus' line for it, or on the first
// line below it with room for the notes over it. A table of wrapped records
// is taller: the whole screen, title to the expedition's best, is then
// stacked from the top and centred on the window.
struct RecordsLayout {
    const MenuGrid& grid;
    int windowWidth;
    int windowHeight;

    // The table's text, the notes' and the legend's: half a line's, never under
    // the readable size unless the lines themselves are smaller (at pixel scale 1).
    int textSize() const { return grid.textSize >= readableTextSize ? smallTextSize(grid) : grid.textSize / 2; }
    bool wrapped() const { return windowWidth / recordDifficulties < oneLineTextSizes * textSize(); }
    const std::array<Field, fields.size()>& shownFields() const { return wrapped() ? wrappedFields : fields; }
    float shownMarkOffset() const { return wrapped() ? wrappedMarkOffset : markOffset; }
    // From one of a wrapped record's lines to the next.
    int linePitch() const { return wrapped() ? textSize() + 1 : rowPitch(); }
    // From one record to the next: a line's pitch, or more where the table's
    // text needs it; a wrapped record's two lines and a gap.
    int rowPitch() const {
        if (wrapped()) return 2 * linePitch() + textSize() * 2 / 5;
        return std::max(grid.textSize * 3 / 4, textSize() + textSize() / 4 + 1);
    }
    // How tall a record's texts stand in its pitch.
    int rowTextHeight() const { return wrapped() ? linePitch() + textSize() : textSize(); }
    int notePitch() const { return std::max(linePitch(), textSize() + textSize() / 4 + 1); }

    // The wrapped screen's top: its whole height centred on the window (the
    // expedition's best takes three lines: stars, time and challenges).
    int stackedTop() const {
        const int height = grid.titleSize + grid.lineGap + grid.textSize + grid.lineGap +
                           (recordsPerDifficulty + 1) * rowPitch() + grid.lineGap + 2 * notePitch() +
                           grid.textSize + grid.lineGap + 3 * notePitch() + 3 * linePitch() + grid.lineGap / 2;
        return std::max(0, (windowHeight - height) / 2);
    }
    int rowTop(int row) const {
        if (wrapped()) return headingTop() + (row + 1) * rowPitch();
        return grid.windowCentreY + (row - recordsPerDifficulty / 2) * rowPitch();
    }
    int headingTop() const {
        if (wrapped()) return stackedTop() + grid.titleSize + grid.lineGap + grid.textSize + grid.lineGap;
        return rowTop(-1);
    }
    int nameTop() const { return headingTop() - grid.textSize - grid.lineGap; }
    int titleTop() const { return nameTop() - grid.titleSize - grid.lineGap; }
    // The band behind the table, from above the names to below the tenth row.
    int bandTop() const { return nameTop() - grid.lineGap; }
    int bandBottom() const { return rowTop(recordsPerDifficulty) + grid.lineGap / 2; }
    // "Back": wrapped, two notes below the band; else on the menus' line for it
    // or the first one below it with room for the two notes over it.
    int backTop() const {
        const int notesTop = bandBottom() + grid.lineGap / 2;
        if (wrapped()) return notesTop + 2 * notePitch();
        int line = confirmLine;
        while (grid.lineTop(line) - 2 * notePitch() < notesTop) ++line;
        return grid.lineTop(line);
    }
    int columnCentre(int difficulty) const { return windowWidth * (2 * difficulty + 1) / (2 * recordDifficulties); }
    // The table's text size, or less where a narrow window would make the
    // difficulties' columns run into each other.
    int fieldUnit() const {
        return std::min(textSize(), windowWidth / recordDifficulties / (wrapped() ? wrappedFieldSpan : fieldSpan));
    }
    int centreAt(int difficulty, float offset) const {
        return columnCentre(difficulty) + static_cast<int>(offset * static_cast<float>(fieldUnit()));
    }
    int fieldCentre(int difficulty, const Field& field) const { return centreAt(difficulty, field.offset); }
    int fieldTop(int top, const Field& field) const { return top + field.line * linePitch(); }
    // A record's row across its difficulty's fields, a row pitch high around
    // its texts: what the light band covers and what a click hits.
    sf::FloatRect rowArea(int difficulty, int row) const {
        const int width = (wrapped() ? wrappedFieldSpan : fieldSpan) * fieldUnit();
        const int top = rowTop(row) - (rowPitch() - rowTextHeight()) / 2;
        return {static_cast<float>(columnCentre(difficulty) - width / 2), static_cast<float>(top),
                static_cast<float>(width), static_cast<float>(rowPitch())};
    }
    // The notes and the legend: the table's text size, a note's pitch apart.
    int noteSize() const { return textSize(); }
    // Above "Back": the note on a recording that could not be read, and a note
    // above it the note on an unreadable scores.cfg.
    int recordingNoteTop() const { return backTop() - notePitch(); }
    int keptAsideNoteTop() const { return recordingNoteTop() - notePitch(); }
    // Below "Back": the legend, a note's pitch to each of its lines.
    int legendTop(int line) const { return backTop() + grid.textSize + grid.lineGap + line * notePitch(); }
    // Below the legend: the expedition's islands, each with its number and
    // stars on a row and its best time on the next.
    int expeditionTop() const { return legendTop(3); }
    int islandCentre(int island) const { return windowWidth * (2 * island + 1) / (2 * expeditionIslandCount); }
};

std::array<std::string, fields.size()> fieldTexts(int place, const GameRecord& record, const AssetManager& assets) {
    return {std::to_string(place) + ".",
            std::to_string(record.score),
            std::to_string(record.kills),
            std::to_string(record.crystals),
            assets.text(recordElementText(record.element)),
            gameLengthText(record.seconds),
            record.date.substr(0, 10)};
}

// A row without a recording is dimmed: its white becomes the labels' grey,
// the newest record's gold a darker gold.
sf::Color dimmed(sf::Color colour) {
    const auto dim = [](sf::Uint8 channel) {
        return static_cast<sf::Uint8>(channel * menuLabelGrey.r / 255);
    };
    return {dim(colour.r), dim(colour.g), dim(colour.b), colour.a};
}

// What the pointer is on: a record's row, "Back", or nothing.
std::optional<RecordsFocus> hovered(const Game& game) {
    if (game.selectedItem == hudId::leaveScreen) return RecordsFocus{};
    return recordOfRowId(game.selectedItem);
}

// The record or "Back" shown marked: the one under the pointer, or else the keyboard's.
RecordsFocus marked(const Hud& hud) { return hovered(*hud.game).value_or(hud.recordsFocus); }

void addRecordRow(DrawList& list, const Hud& hud, const RecordsLayout& layout, const RecordsFocus& at,
                  bool isNewest) {
    const GameRecord& record = hud.game->records.table.games[at.difficulty][static_cast<std::size_t>(at.row)];
    const Hud::RecordingState state = hud.recordingState(at.difficulty, record);
    if (marked(hud) == at) {
        const sf::FloatRect area = layout.rowArea(at.difficulty, at.row);
        list.sprite(area.left, area.top, "pixel", area.width, area.height, false, markedRecordTint);
    }
    const sf::Color base = isNewest ? recordGold : sf::Color::White;
    const sf::Color colour = state == Hud::RecordingState::None ? dimmed(base) : base;
    const int top = layout.rowTop(at.row);
    const auto texts = fieldTexts(at.row + 1, record, hud.game->assetManager);
    const auto& shown = layout.shownFields();
    for (std::size_t k = 0; k < shown.size(); ++k)
        list.text(layout.fieldCentre(at.difficulty, shown[k]), layout.fieldTop(top, shown[k]), texts[k],
                  layout.textSize(), colour, true, "pixelmix");
    if (state == Hud::RecordingState::DoesNotGiveItsScore)
        list.text(layout.centreAt(at.difficulty, layout.shownMarkOffset()), top, "!", layout.textSize(), warningRed,
                  true, "pixelmix");
}

void addDifficulty(DrawList& list, const Hud& hud, const RecordsLayout& layout, int difficulty) {
    const AssetManager& assets = hud.game->assetManager;
    const auto name = hud.difficultyNames.find(difficulty);
    const std::string title = name != hud.difficultyNames.end() ? assets.text(name->second) : "";
    const int size = layout.textSize();
    list.text(layout.columnCentre(difficulty), layout.nameTop(), title, hud.grid.textSize, sf::Color::White, true,
              "pixelmix");
    for (const Field& field : layout.shownFields())
        list.text(layout.fieldCentre(difficulty, field), layout.fieldTop(layout.headingTop(), field),
                  assets.text(field.heading), size, menuLabelGrey, true, "pixelmix");

    const Records& records = hud.game->records;
    const std::vector<GameRecord>& games = records.table.games[difficulty];
    if (games.empty()) {
        list.text(layout.columnCentre(difficulty), layout.rowTop(0), assets.text("No games yet"), size, menuLabelGrey,
                  true, "pixelmix");
        return;
    }
    const std::optional<RecordPlace> newest = records.table.newest();
    for (int row = 0; row < static_cast<int>(games.size()); ++row) {
        const bool isNewest = newest && newest->difficulty == difficulty && newest->place == row + 1;
        addRecordRow(list, hud, layout, {difficulty, row}, isNewest);
    }
}

bool anyRecord(const ScoreTable& table) {
    return std::any_of(table.games.begin(), table.games.end(),
                       [](const std::vector<GameRecord>& games) { return !games.empty(); });
}

bool anyRecordingThatDoesNotGiveItsScore(const Hud& hud) {
    const ScoreTable& table = hud.game->records.table;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (const GameRecord& record : table.games[difficulty])
            if (hud.recordingState(difficulty, record) == Hud::RecordingState::DoesNotGiveItsScore) return true;
    return false;
}

// Small text stays legible over the clouds and the sea on a strip across the
// window veiled twice more.
void addVeiledStrip(DrawList& list, int windowWidth, int top, int bottom) {
    for (int layer = 0; layer < 2; ++layer)
        list.sprite(0, static_cast<float>(top), "overlay", static_cast<float>(windowWidth),
                    static_cast<float>(bottom - top));
}

// Lines under "Back" on a strip of their own, each in its colour.
void addNoteStrip(DrawList& list, const Hud& hud, const RecordsLayout& layout,
                  const std::vector<std::pair<std::string, sf::Color>>& lines) {
    const int count = static_cast<int>(lines.size());
    const int margin = hud.grid.lineGap / 2;
    addVeiledStrip(list, hud.game->windowWidth, layout.legendTop(0) - margin,
                   layout.legendTop(count - 1) + layout.noteSize() + margin);
    for (int line = 0; line < count; ++line)
        list.text(hud.grid.windowCentreX, layout.legendTop(line), lines[static_cast<std::size_t>(line)].first,
                  layout.noteSize(), lines[static_cast<std::size_t>(line)].second, true, "pixelmix");
}

// The daily island's page: the last 30 days, today first, ten to a column; a
// day's attempt with its code, what it came to and how it stands.
constexpr int dailyDaysShown = 30;
constexpr std::array<Field, 6> dailyFields{{{"Date", -15.0f},
                                            {"Code", -6.5f},
                                            {"Score", 1.5f},
                                            {"Kills", 7.0f},
                                            {"Time", 12.0f},
                                            {"", 17.5f}}};

const char* dailyStateText(DailyState state) {
    switch (state) {
        case DailyState::Begun: return "begun";
        case DailyState::Saved: return "saved";
        default: return "ended";
    }
}

void addDailyDays(DrawList& list, const Hud& hud, const RecordsLayout& layout) {
    const Game& game = *hud.game;
    const AssetManager& assets = game.assetManager;
    const int size = layout.textSize();
    int day = utcDayOf(game.platform->secondsSince1970());
    for (int shown = 0; shown < dailyDaysShown && day != 0; ++shown, day = dayBefore(day)) {
        const int column = shown / recordsPerDifficulty;
        const int row = shown % recordsPerDifficulty;
        if (row == 0)
            for (const Field& field : dailyFields)
                if (field.heading[0] != '\0')
                    list.text(layout.fieldCentre(column, field), layout.headingTop(), assets.text(field.heading), size,
                              menuLabelGrey, true, "pixelmix");
        const DailyAttempt* attempt = game.daily.attempts.of(day);
        const sf::Color colour = attempt ? (shown == 0 ? recordGold : sf::Color::White) : menuLabelGrey;
        const std::string texts[] = {
            dayText(day),
            islandCodeText(dailyIslandCode(day)),
            attempt ? std::to_string(attempt->score) : "-",
            attempt ? std::to_string(attempt->kills) : "",
            attempt ? gameLengthText(attempt->seconds) : "",
            attempt ? assets.text(dailyStateText(attempt->state)) : "",
        };
        for (std::size_t k = 0; k < dailyFields.size(); ++k)
            list.text(layout.fieldCentre(column, dailyFields[k]), layout.rowTop(row), texts[k], size, colour, true,
                      "pixelmix");
    }
}

// Under "Back", on a strip of its own: how to watch a game and why some
// cannot be, and what the red mark means once a row shows it.
void addLegend(DrawList& list, const Hud& hud, const RecordsLayout& layout) {
    const AssetManager& assets = hud.game->assetManager;
    const bool anyDaily = !hud.game->daily.attempts.days.empty();
    if (!anyRecord(hud.game->records.table)) {
        if (anyDaily)
            addNoteStrip(list, hud, layout, {{assets.text("Tab: the daily islands of the last 30 days."), menuLabelGrey}});
        return;
    }
    std::vector<std::pair<std::string, sf::Color>> lines = {
        {filledIn(assets.text(recordsLegendPattern), {firstKeyWord(assets, hud.game->controls, Action::MenuEnter)}),
         menuLabelGrey},
        {filledIn(assets.text(recordsReportLegendPattern), {firstKeyWord(assets, hud.game->controls, Action::Records)}),
         menuLabelGrey}};
    if (anyRecordingThatDoesNotGiveItsScore(hud))
        lines.emplace_back(assets.text("A red ! marks a game whose recording does not give its score."), warningRed);
    // The marked game's island, for another player to play it.
    const RecordsFocus at = marked(hud);
    if (!at.onBack()) {
        const std::vector<GameRecord>& games = hud.game->records.table.games[at.difficulty];
        if (at.row >= 0 && at.row < static_cast<int>(games.size()) &&
            !games[static_cast<std::size_t>(at.row)].code.empty())
            lines.emplace_back(filledIn(assets.text("Island: %1"), {games[static_cast<std::size_t>(at.row)].code}),
                               sf::Color::White);
    }
    if (anyDaily) lines.emplace_back(assets.text("Tab: the daily islands of the last 30 days."), menuLabelGrey);
    const int count = static_cast<int>(lines.size());
    const int margin = hud.grid.lineGap / 2;
    addVeiledStrip(list, hud.game->windowWidth, layout.legendTop(0) - margin,
                   layout.legendTop(count - 1) + layout.noteSize() + margin);
    for (int line = 0; line < count; ++line)
        list.text(hud.grid.windowCentreX, layout.legendTop(line), lines[static_cast<std::size_t>(line)].first,
                  layout.noteSize(), lines[static_cast<std::size_t>(line)].second, true, "pixelmix");
}

// A won island's line of challenges: its two badges as large as the text,
// dimmed where not won, and right of them the furthest wave ("-" before any).
void addIslandChallenges(DrawList& list, const RecordsLayout& layout, const IslandBest& best, int centre, int top) {
    const float size = static_cast<float>(layout.textSize());
    const float badgeScale = size / ExpeditionMapLayout::badgeHeight;
    const float left = static_cast<float>(centre) - 1.5f * size;
    const sf::Color dimmed = badgeNotWonTint;
    for (std::size_t k = 0; k < std::size(mapChallenges); ++k) {
        const Challenge challenge = mapChallenges[k];
        list.sprite(left + static_cast<float>(k) * size * 1.1f, static_cast<float>(top),
                    challenge == Challenge::Heroic ? "badge_heroic" : "badge_iron", badgeScale, badgeScale, false,
                    best.challengeWon(challenge) ? sf::Color::White : dimmed);
    }
    if (best.bestWave > 0)
        list.text(static_cast<int>(left + 3 * size), top, std::to_string(best.bestWave),
              layout.textSize(), menuLabelGrey, true, "pixelmix");
}

// The expedition's best: every island's stars and shortest win, once one is
// won, and under them a won island's challenge badges (lit where won) and the
// furthest wave it kept going to.
void addExpeditionBest(DrawList& list, const Hud& hud, const RecordsLayout& layout) {
    const Progress& progress = hud.game->progress.progress;
    bool anyWon = false;
    for (const IslandBest& best : progress.islands) anyWon = anyWon || best.stars > 0;
    if (!anyWon) return;
    const int top = layout.expeditionTop();
    const int margin = hud.grid.lineGap / 2;
    addVeiledStrip(list, hud.game->windowWidth, top - margin, top + 3 * layout.linePitch() + margin);
    // Stars as large as the text, drawn from their 9-pixel picture.
    const float starScale = static_cast<float>(layout.textSize()) / 9;
    for (int island = 0; island < expeditionIslandCount; ++island) {
        const IslandBest& best = progress.islands[static_cast<std::size_t>(island)];
        const int centre = layout.islandCentre(island);
        const std::string number = std::to_string(island + 1);
        const float starsLeft = static_cast<float>(centre) - 1.5f * layout.textSize() + layout.textSize();
        list.text(static_cast<int>(starsLeft) - layout.textSize(), top, number, layout.textSize(),
                  best.stars > 0 ? sf::Color::White : menuLabelGrey, true, "pixelmix");
        for (int star = 0; star < mostStars; ++star)
            list.sprite(starsLeft + static_cast<float>(star * layout.textSize()), static_cast<float>(top),
                        star < best.stars ? "star_full" : "star_empty", starScale, starScale);
        const std::string time =
            best.milliseconds ? minutesAndSeconds(static_cast<double>(*best.milliseconds) / 1000) : "-";
        list.text(centre, top + layout.linePitch(), time, layout.textSize(), menuLabelGrey, true, "pixelmix");
        if (best.stars > 0) addIslandChallenges(list, layout, best, centre, top + 2 * layout.linePitch());
    }
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The records' rows the keyboard may stop on: those with a recording.
PickableRows pickableRows(const Hud& hud) {
    PickableRows rows;
    const ScoreTable& table = hud.game->records.table;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (const GameRecord& record : table.games[difficulty])
            rows[static_cast<std::size_t>(difficulty)].push_back(hud.recordingState(difficulty, record) !=
                                                                 Hud::RecordingState::None);
    return rows;
}

// The recording of the record the focus is on, read; nothing for a record
// without one. A recording that cannot be read is only told of, on the line above "Back".
std::optional<Recording> recordingOfRecord(Hud& hud, const RecordsFocus& at) {
    Game& game = *hud.game;
    const std::vector<GameRecord>& games = game.records.table.games[at.difficulty];
    if (at.row < 0 || at.row >= static_cast<int>(games.size())) return std::nullopt;
    const GameRecord& record = games[static_cast<std::size_t>(at.row)];
    if (hud.recordingState(at.difficulty, record) == Hud::RecordingState::None) return std::nullopt;
    RecordingRead read = loadRecording(game.records.recordingPath(at.difficulty, record));
    if (!read.recording) {
        // The reader's reason stays in English, as in the files' other messages.
        hud.recordsNote = filledIn(game.assetManager.text("%1 could not be read: %2"),
                                   {recordingFileName(at.difficulty, record), read.error});
        return std::nullopt;
    }
    hud.recordsNote.clear();
    return std::move(read.recording);
}

// Watches the record's recording, back to the records afterwards.
void watchRecord(Hud& hud, const RecordsFocus& at) {
    if (std::optional<Recording> recording = recordingOfRecord(hud, at))
        hud.game->watch(std::move(*recording), RecordsScreen);
}

// A pick on the records screen, by Enter or a click: "Back" leads to the main
// menu, a record's row to watching its game.
void pick(Hud& hud, const RecordsFocus& picked) {
    if (picked.onBack())
        hud.game->changeGameState(MainMenu);
    else
        watchRecord(hud, picked);
}

}  // namespace

const char* ordinalPattern(int number) {
    const int lastTwo = number % 100;
    const int last = number % 10;
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) return "%1st";
        if (last == 2) return "%1nd";
        if (last == 3) return "%1rd";
    }
    return "%1th";
}

std::string ordinal(int number) { return filledIn(ordinalPattern(number), {std::to_string(number)}); }

void Hud::openRecords() {
    recordsFocus = RecordsFocus{};
    recordsShowDaily = false;
    recordsNote.clear();
    game->changeGameState(RecordsScreen);
}

bool Hud::takeRecordsKey(const sf::Event& event) {
    if (game->gameState != RecordsScreen || event.type != sf::Event::KeyPressed) return false;
    // Tab turns to the daily islands' page and back; only "Back" is picked there.
    if (event.key.code == sf::Keyboard::Tab) {
        recordsShowDaily = !recordsShowDaily;
        recordsFocus = RecordsFocus{};
        game->layOutHud();
        return true;
    }
    if (recordsShowDaily) {
        if (menuKeyOf(game->controls, event.key.code) != MenuKey::Enter) return false;
        pick(*this, RecordsFocus{});
        return true;
    }
    if (keyDoes(game->controls, Action::Records, event.key.code)) {
        game->sound.play(SoundId::MenuClick);
        openRecordReport(recordsFocus);
        return true;
    }
    const MenuKey key = menuKeyOf(game->controls, event.key.code);
    if (key == MenuKey::None) return false;
    if (key == MenuKey::Enter) {
        // Enter clicks as a click on what it picks.
        game->sound.play(SoundId::MenuClick);
        pick(*this, recordsFocus);
    } else {
        recordsFocus = movedRecordsFocus(recordsFocus, key, pickableRows(*this));
    }
    return true;
}

void Hud::openRecordReport(const RecordsFocus& record) {
    if (record.onBack()) return;
    if (const std::optional<Recording> recording = recordingOfRecord(*this, record))
        showBattleReport(*game, reportOfRecording(*recording), RecordsScreen);
}

void Hud::addRecordRows() {
    lookForRecordings();
    if (recordsShowDaily) return;
    const RecordsLayout layout{grid, game->windowWidth, game->windowHeight};
    const PickableRows rows = pickableRows(*this);
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty) {
        const std::vector<bool>& pickable = rows[static_cast<std::size_t>(difficulty)];
        for (int row = 0; row < static_cast<int>(pickable.size()); ++row)
            if (pickable[static_cast<std::size_t>(row)])
                addHudElement(layout.rowArea(difficulty, row), recordRowId(difficulty, row));
    }
    // "Back" as the screen draws it marked, on its line.
    addHudElement(placedText(game->assetManager, grid.windowCentreX, layout.backTop(),
                             highlighted(game->assetManager.text("Back")), grid.textSize, sf::Color::White, true,
                             "pixelmix")
                      .getGlobalBounds(),
                  hudId::leaveScreen);
}

void recordsScreenAction(Hud& hud, int id) {
    if (id == hudId::leaveScreen)
        pick(hud, RecordsFocus{});
    else if (const std::optional<RecordsFocus> record = recordOfRowId(id))
        pick(hud, *record);
}

DrawList recordsDrawList(const Hud& hud) {
    const Game& game = *hud.game;
    const MenuGrid& grid = hud.grid;
    const RecordsLayout layout{grid, game.windowWidth, game.windowHeight};
    DrawList list;
    list.sprite(0, 0, "overlay", static_cast<float>(game.windowWidth), static_cast<float>(game.windowHeight));
    addVeiledStrip(list, game.windowWidth, layout.bandTop(), layout.bandBottom());
    const AssetManager& assets = game.assetManager;
    if (hud.recordsShowDaily) {
        list.text(grid.windowCentreX, layout.titleTop(), assets.text("DAILY ISLANDS"), grid.titleSize,
                  sf::Color::White, true, "arcade");
        addDailyDays(list, hud, layout);
        std::vector<std::pair<std::string, sf::Color>> notes{{assets.text("Tab: the records."), menuLabelGrey}};
        if (game.daily.keptAside.as)
            notes.emplace_back(
                filledIn(assets.text("daily.cfg could not be read: it was kept as %1."), {*game.daily.keptAside.as}),
                recordGold);
        addNoteStrip(list, hud, layout, notes);
        addActionableLine(list, grid, grid.lineTop(confirmLine), assets.text("Back"), marked(hud).onBack());
        return list;
    }
    list.text(grid.windowCentreX, layout.titleTop(), assets.text("RECORDS"), grid.titleSize, sf::Color::White, true,
              "arcade");
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty) addDifficulty(list, hud, layout, difficulty);
    addLegend(list, hud, layout);
    addExpeditionBest(list, hud, layout);
    if (game.records.keptAsideAs)
        list.text(grid.windowCentreX, layout.keptAsideNoteTop(),
                  filledIn(assets.text("scores.cfg could not be read: it was kept as %1 and a new table begins."),
                           {*game.records.keptAsideAs}),
                  layout.noteSize(), recordGold, true, "pixelmix");
    if (!hud.recordsNote.empty())
        list.text(grid.windowCentreX, layout.recordingNoteTop(), hud.recordsNote, layout.noteSize(), recordGold, true,
                  "pixelmix");
    addActionableLine(list, grid, layout.backTop(), assets.text("Back"), marked(hud).onBack());
    return list;
}

std::string placeText(const RecordPlace& place, const std::string& difficultyName, const AssetManager& assets) {
    if (place.place == 1) return filledIn(assets.text("New best on %1!"), {difficultyName});
    const std::string number = filledIn(assets.text(ordinalPattern(place.place)), {std::to_string(place.place)});
    return filledIn(assets.text("%1 on %2"), {number, difficultyName});
}

std::string placeText(const RecordPlace& place, const std::string& difficultyName) {
    static const AssetManager englishTexts{AssetManager::NoFiles{}};
    return placeText(place, difficultyName, englishTexts);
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
