#pragma once

class GridControl;
class QString;

// Empties every value cell, keeping the header row and the label column.
void ClearGridValues(GridControl* grid);
