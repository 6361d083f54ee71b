/*
 * Blanks a grid's value cells in place; both loops start at 1 to spare the headings.
 */
#include "ui/grid/GridShape.h"

#include <QString>

#include "ui/grid/GridControl.h"

void ClearGridValues(GridControl* grid) {
    for (int row = 1; row < grid->Rows(); ++row) {
        for (int column = 1; column < grid->Cols(); ++column)
            grid->SetCellText(row, column, QString());
    }
}
