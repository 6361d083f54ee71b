#pragma once

#include <vector>

// The widths that columns of the given design widths take in `room` pixels: each keeps its
// design width at least, and what the room has beyond their sum goes to them in proportion to
// their design widths, the last pixels of the rounding to the last shown column, so that the
// columns end at the room's right edge. A column of width 0 is hidden and stays 0; a room
// narrower than the sum leaves the design widths as they are (the grid scrolls).
std::vector<int> SpreadWidths(const std::vector<int>& design, int room);
