#pragma once

#include <QString>

class GridControl;

// What assistive tools see of a GridControl: its item view is a table whose children are the
// grid's cells in the grid's own numbering (cell number Cols() * row + col, the numbering in
// which Qt's item view reports its current cell). Row 0 holds the column headers and column 0
// the row labels; every other cell is named after its row label and its column header, with its
// text as its value. Installed once, by the first grid made.
void InstallGridAccessibility();

// The name of cell (row, col) as a screen reader says it: the grid's cell name template with the
// row label as %1 and the column header as %2, each as the grid shows it on one line.
QString GridCellName(const GridControl& grid, int row, int col);
