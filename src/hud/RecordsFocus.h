#pragma once

#include <array>
#include <optional>
#include <vector>

#include "hud/MenuFocus.h"
#include "save/ScoreTable.h"

// Where the keyboard is on the records screen: on a record, by its difficulty's
// column and its row (0 is the best game), or on "Back". On "Back" the column
// is the one the keyboard came from, where Up and Down lead back into the table.
struct RecordsFocus {
    static constexpr int backRow = -1;
    int difficulty = 0;
    int row = backRow;

    bool onBack() const { return row == backRow; }
    bool operator==(const RecordsFocus& other) const { return difficulty == other.difficulty && row == other.row; }
};

// Which rows of each difficulty's column the keyboard may stop on: those of
// the records that have a recording to watch.
using PickableRows = std::array<std::vector<bool>, recordDifficulties>;

// The focus after a key:
// - Up and Down walk the column's pickable rows and "Back" below them, round
//   and round. From "Back" they enter the column the keyboard came from or,
//   when it has no pickable row, the next one to the right that has.
// - Left and Right go to the next column with a pickable row, round and round,
//   to its pickable row nearest the one left (the upper of two as near). On
//   "Back" they do nothing.
// Enter and any other key leave the focus where it is.
RecordsFocus movedRecordsFocus(const RecordsFocus& focus, MenuKey key, const PickableRows& rows);

// The click id of a record's row: from hudId::firstRecordRow, ten to a difficulty.
int recordRowId(int difficulty, int row);
// The record whose row has this id; nothing for any other id.
std::optional<RecordsFocus> recordOfRowId(int id);
