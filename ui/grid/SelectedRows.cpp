/*
 * Reads the rows of a grid's selection after narrowing it to one column.
 */
#include "ui/grid/SelectedRows.h"

#include <algorithm>

#include "ui/grid/GridControl.h"

std::optional<RowRange> SelectedRowsOfColumn(GridControl& grid, int channels) {
    grid.SetColEnd(grid.Col());
    // A block may be selected upwards, with RowEnd above Row.
    const int first = std::min(grid.Row(), grid.RowEnd());
    const int last = std::max(grid.Row(), grid.RowEnd());
    if (first == last)
        return std::nullopt;
    const RowRange rows{std::max(first, 1), std::min(last, channels)};
    // A block wholly below the channels is empty after the cut: rows 5 to 6 of 4 channels give 5
    // to 4.
    if (rows.First > rows.Last)
        return std::nullopt;
    return rows;
}
