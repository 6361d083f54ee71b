/*
 * Shares spare pixels among columns in integer arithmetic, handing out differences of a running
 * total so that no pixel is lost.
 */
#include "ui/grid/ColumnSpread.h"

#include <cstddef>
#include <numeric>

std::vector<int> SpreadWidths(const std::vector<int>& design, int room) {
    std::vector<int> widths = design;
    const long long total = std::accumulate(design.begin(), design.end(), 0LL);
    const long long extra = room - total;
    if (total <= 0 || extra <= 0)
        return widths;
    long long given = 0;
    long long before = 0;
    int last = -1;
    for (std::size_t c = 0; c < design.size(); ++c) {
        if (design[c] <= 0)
            continue;
        // For design widths 100, 0, 50 and a room of 200, the extra 50 splits into 33 and 50 - 33
        // = 17, giving 133, 0, 67.
        before += design[c];
        // Shares counted from the running sum, so that the rounding never adds up past the room.
        const long long share = extra * before / total - given;
        widths[c] += int(share);
        given += share;
        last = int(c);
    }
    if (last >= 0)
        widths[std::size_t(last)] += int(extra - given);
    return widths;
}
