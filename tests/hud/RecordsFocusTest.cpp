#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <set>

#include "hud/HudLayout.h"
#include "hud/RecordsFocus.h"

// How a failed check names a focus.
std::ostream& operator<<(std::ostream& out, const RecordsFocus& focus) {
    return out << "{" << focus.difficulty << ", " << focus.row << "}";
}

namespace {

constexpr int back = RecordsFocus::backRow;

// Easy: three games, all with a recording. Normal: five, of which the 2nd, 4th
// and 5th have one. Hard: two older games, neither with a recording.
const PickableRows rows = {{{true, true, true}, {false, true, false, true, true}, {false, false}}};

const char* nameOf(MenuKey key) {
    switch (key) {
        case MenuKey::Up: return "Up";
        case MenuKey::Down: return "Down";
        case MenuKey::Left: return "Left";
        case MenuKey::Right: return "Right";
        case MenuKey::Enter: return "Enter";
        default: return "None";
    }
}

struct Step {
    RecordsFocus from;
    MenuKey key;
    RecordsFocus to;
};

void expectSteps(const PickableRows& table, std::initializer_list<Step> steps) {
    for (const Step& step : steps)
        EXPECT_EQ(movedRecordsFocus(step.from, step.key, table), step.to) << step.from << " " << nameOf(step.key);
}

}  // namespace

TEST(RecordsFocusTest, UpAndDownWalkAColumnsRowsWithARecordingAndBack) {
    expectSteps(rows, {
                          {{0, back}, MenuKey::Down, {0, 0}},  // from Back round to the top
                          {{0, back}, MenuKey::Up, {0, 2}},    // and up into the last row
                          {{0, 0}, MenuKey::Down, {0, 1}},
                          {{0, 1}, MenuKey::Up, {0, 0}},
                          {{0, 2}, MenuKey::Down, {0, back}},  // below the last row: Back
                          {{0, 0}, MenuKey::Up, {0, back}},    // above the first, round to Back
                          {{1, 1}, MenuKey::Down, {1, 3}},     // past a game without a recording
                          {{1, 3}, MenuKey::Up, {1, 1}},
                          {{1, 1}, MenuKey::Up, {1, back}},    // the first row has none
                          {{1, 4}, MenuKey::Down, {1, back}},
                          {{1, back}, MenuKey::Down, {1, 1}},  // Back leads into the column it came from
                          {{1, back}, MenuKey::Up, {1, 4}},
                          {{2, back}, MenuKey::Down, {0, 0}},  // Hard has none: the next column round
                          {{2, back}, MenuKey::Up, {0, 2}},
                      });
}

TEST(RecordsFocusTest, LeftAndRightGoToTheNearestRowOfTheNextColumnWithARecording) {
    expectSteps(rows, {
                          {{0, 0}, MenuKey::Right, {1, 1}},
                          {{0, 2}, MenuKey::Right, {1, 1}},  // rows 1 and 3 as near: the upper
                          {{1, 4}, MenuKey::Left, {0, 2}},   // Easy has three rows: the lowest
                          {{1, 3}, MenuKey::Left, {0, 2}},
                          {{1, 1}, MenuKey::Left, {0, 1}},   // the same row where there is one
                          {{1, 3}, MenuKey::Right, {0, 2}},  // past Hard, round to Easy
                          {{0, 1}, MenuKey::Left, {1, 1}},   // round the other way, past Hard
                          {{0, back}, MenuKey::Left, {0, back}},  // on Back they do nothing
                          {{1, back}, MenuKey::Right, {1, back}},
                      });
}

TEST(RecordsFocusTest, EnterAndOtherKeysAndATableWithoutRecordingsLeaveTheFocus) {
    expectSteps(rows, {
                          {{0, 1}, MenuKey::Enter, {0, 1}},
                          {{1, 3}, MenuKey::None, {1, 3}},
                          {{0, back}, MenuKey::Enter, {0, back}},
                      });
    // Only older games, or none at all: the keyboard stays on Back.
    const PickableRows none = {{{false, false}, {}, {false}}};
    const PickableRows empty = {};
    for (const PickableRows& table : {none, empty})
        expectSteps(table, {
                               {{0, back}, MenuKey::Up, {0, back}},
                               {{0, back}, MenuKey::Down, {0, back}},
                               {{0, back}, MenuKey::Right, {0, back}},
                           });
    // One column alone: Left and Right keep the row, Up and Down stay in it.
    const PickableRows middleOnly = {{{false}, {true, true}, {}}};
    expectSteps(middleOnly, {
                                {{1, 1}, MenuKey::Right, {1, 1}},
                                {{1, 0}, MenuKey::Left, {1, 0}},
                                {{0, back}, MenuKey::Down, {1, 0}},
                            });
}

// Every record's row has an id of its own, clear of the other screens' ids,
// and the id leads back to the record.
TEST(RecordsFocusTest, EachRowHasItsOwnIdAndTheIdGivesTheRecordBack) {
    std::set<int> ids;
    for (int difficulty = 0; difficulty < recordDifficulties; ++difficulty)
        for (int row = 0; row < recordsPerDifficulty; ++row) {
            const int id = recordRowId(difficulty, row);
            ids.insert(id);
            EXPECT_GT(id, std::max(hudId::records, optionRowId(optionRows - 1)));
            EXPECT_EQ(recordOfRowId(id), (RecordsFocus{difficulty, row})) << id;
        }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(recordDifficulties * recordsPerDifficulty));
    for (int other : {hudId::none, hudId::leaveScreen, hudId::records, hudId::openOptionsFromPause,
                      hudId::firstRecordRow - 1, hudId::firstRecordRow + recordDifficulties * recordsPerDifficulty})
        EXPECT_EQ(recordOfRowId(other), std::nullopt) << other;
}
