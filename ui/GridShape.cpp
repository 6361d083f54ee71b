/*
 * Lays out a grid with row 0 above the channel rows and channel labels in column 0, or blanks its
 * values without touching either.
 */
#include "ui/GridShape.h"

#include <QString>

#include "ui/GridControl.h"

void ShapeGrid(GridControl* grid, int channels, int columns) {
    grid->SetRedraw(false);
    grid->SetRows(1);
    grid->SetCols(columns);
    // Four channels make 5 rows, labelled CH1 to CH4 from row 1.
    grid->SetRows(channels + 1);
    for (int row = 1; row <= channels; ++row) {
        for (int column = 0; column < columns; ++column)
            grid->SetCellText(row, column, QString());
        grid->SetCellText(row, 0, QStringLiteral("CH%1").arg(row));
    }
    grid->SetRedraw(true);
}

void ClearGridValues(GridControl* grid) {
    for (int row = 1; row < grid->Rows(); ++row) {
        for (int column = 1; column < grid->Cols(); ++column)
            grid->SetCellText(row, column, QString());
    }
}
