#pragma once

#include <algorithm>
#include <optional>

#include "model/TypeCatalogue.h"

// Rows of the channel grid: row r shows channel r - 1, and the rows that an edit may touch are
// the channel rows 1 .. n of the grid as it is now.
struct RowSpan {
    int First = 0;
    int Last = 0;
    bool operator==(const RowSpan&) const = default;
};

// Rows a .. b in either order, cut to the channel rows 1 .. channelRows; none when nothing is left.
inline std::optional<RowSpan> ChannelRowSpan(int a, int b, int channelRows) {
    const int first = std::max(std::min(a, b), 1);
    const int last = std::min(std::max(a, b), channelRows);
    if (first > last)
        return std::nullopt;
    return RowSpan{first, last};
}

inline bool IsChannelRow(int row, int channelRows) {
    return row >= 1 && row <= channelRows;
}

// The rows widened at both ends to whole cut-off groups of the record's model.
inline RowSpan WidenRowsToCutOffGroups(const ModuleRecord& record, RowSpan rows) {
    const ChannelSpan channels = WidenToCutOffGroups(record, {rows.First - 1, rows.Last - 1});
    return {channels.First + 1, channels.Last + 1};
}
