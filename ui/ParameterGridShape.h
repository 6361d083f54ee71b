#pragma once

class GridControl;

// The common frame of the non-operate and calibration grids: a header row and one row per
// channel, a narrow label column showing CH1, CH2, ... and centred value columns of one width.
// The value cells are left for the caller to fill.
void ShapeParameterGrid(GridControl& grid, int channels, int columns);
