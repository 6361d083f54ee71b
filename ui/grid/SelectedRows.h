#pragma once

#include <optional>

class GridControl;

// The channel rows of a block selected in one column, both ends included.
struct RowRange {
    int First;
    int Last;
};

// The entry of a value for several rows starts by shrinking the selection to the current
// column. Returns the rows then selected, cut to the channel rows 1..channels, when they are
// more than one; nullopt when one row (or none) is selected.
std::optional<RowRange> SelectedRowsOfColumn(GridControl& grid, int channels);
