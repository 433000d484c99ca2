#include "hud/RecordsFocus.h"

#include <algorithm>

#include "hud/HudLayout.h"

namespace {

bool hasPickableRow(const std::vector<bool>& column) {
    return std::find(column.begin(), column.end(), true) != column.end();
}

// The first pickable row met going from `from` by `step` (1 down, -1 up),
// `from` itself left out; "Back" when there is none that way.
int pickableRowAfter(const std::vector<bool>& column, int from, int step) {
    const int rows = static_cast<int>(column.size());
    for (int row = from + step; row >= 0 && row < rows; row += step)
        if (column[static_cast<std::size_t>(row)]) return row;
    return RecordsFocus::backRow;
}

// The column's pickable row nearest to `row`, the upper of two as near; the
// column has one.
int nearestPickableRow(const std::vector<bool>& column, int row) {
    const int rows = static_cast<int>(column.size());
    for (int distance = 0;; ++distance)
        for (const int candidate : {row - distance, row + distance})
            if (candidate >= 0 && candidate < rows && column[static_cast<std::size_t>(candidate)]) return candidate;
}

// The first column with a pickable row among from + k * step for k = first,
// first + 1 ... through all the columns, round and round.
std::optional<int> columnWithPickableRow(const PickableRows& rows, int from, int step, int first) {
    for (int k = first; k < first + recordDifficulties; ++k) {
        const int column = ((from + k * step) % recordDifficulties + recordDifficulties) % recordDifficulties;
        if (hasPickableRow(rows[static_cast<std::size_t>(column)])) return column;
    }
    return std::nullopt;
}

RecordsFocus movedFromBack(const RecordsFocus& focus, int step, const PickableRows& rows) {
    const std::optional<int> column = columnWithPickableRow(rows, focus.difficulty, 1, 0);
    if (!column) return focus;
    const std::vector<bool>& pickable = rows[static_cast<std::size_t>(*column)];
    const int outside = step > 0 ? -1 : static_cast<int>(pickable.size());
    return {*column, pickableRowAfter(pickable, outside, step)};
}

RecordsFocus movedAcross(const RecordsFocus& focus, int step, const PickableRows& rows) {
    const std::optional<int> column = columnWithPickableRow(rows, focus.difficulty, step, 1);
    if (!column) return focus;
    return {*column, nearestPickableRow(rows[static_cast<std::size_t>(*column)], focus.row)};
}

}  // namespace

RecordsFocus movedRecordsFocus(const RecordsFocus& focus, MenuKey key, const PickableRows& rows) {
    const bool vertical = key == MenuKey::Up || key == MenuKey::Down;
    const bool across = key == MenuKey::Left || key == MenuKey::Right;
    const int step = key == MenuKey::Up || key == MenuKey::Left ? -1 : 1;
    if (vertical && focus.onBack()) return movedFromBack(focus, step, rows);
    if (vertical) {
        const std::vector<bool>& column = rows[static_cast<std::size_t>(focus.difficulty)];
        return {focus.difficulty, pickableRowAfter(column, focus.row, step)};
    }
    if (across && !focus.onBack()) return movedAcross(focus, step, rows);
    return focus;
}

int recordRowId(int difficulty, int row) { return hudId::firstRecordRow + difficulty * recordsPerDifficulty + row; }

std::optional<RecordsFocus> recordOfRowId(int id) {
    const int index = id - hudId::firstRecordRow;
    if (index < 0 || index >= recordDifficulties * recordsPerDifficulty) return std::nullopt;
    return RecordsFocus{index / recordsPerDifficulty, index % recordsPerDifficulty};
}
