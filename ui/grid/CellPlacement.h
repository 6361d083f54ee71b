#pragma once

class GridControl;
class QWidget;

// Places a text box that floats over a grid's cell (row, col): inside the cell's borders, in
// the coordinates of the box's parent, never at a negative size (a cell that is hidden).
void PlaceOverCell(QWidget& box, const GridControl& grid, int row, int col);
