#pragma once

class GridControl;
class QString;

// Until the grids get their own controllers: the shape of a grid for a record, a header row and
// one row per channel in use with the channel labels in column 0.
void ShapeGrid(GridControl* grid, int channels, int columns);
// Empties every value cell, keeping the header row and the label column.
void ClearGridValues(GridControl* grid);
