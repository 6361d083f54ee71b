#pragma once

class GridControl;

// The common frame of the non-operate and calibration grids: a header row and one row per
// channel, a narrow label column showing CH1, CH2, ... and centred value columns of one width.
// The value cells are left for the caller to fill.
void ShapeParameterGrid(GridControl& grid, int channels, int columns);

// The widths were chosen for a narrower font than most systems show: a value column whose header
// does not fit in the grid's font is widened until it does; the others keep their width.
void FitColumnsToHeaders(GridControl& grid);
