#pragma once

class GridControl;
class QWidget;

// Places a text box that floats over a grid's cell (row, col): inside the cell's borders, in
// the coordinates of the box's parent, never at a negative size (a cell that is hidden).
void PlaceOverCell(QWidget& box, const GridControl& grid, int row, int col);

// Moves a shown drop-down `popup` (a top-level window) so that it opens over the cell (row, col)
// rather than under the control it belongs to, kept inside the cell's screen.
void PlacePopupOverCell(QWidget& popup, const GridControl& grid, int row, int col);
