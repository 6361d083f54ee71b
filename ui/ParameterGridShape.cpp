#include "ui/ParameterGridShape.h"

#include <QString>

#include "ui/CalibrationGridTexts.h"
#include "ui/GridControl.h"

namespace {

constexpr int kLabelColumnTwips = 600;
constexpr int kValueColumnTwips = 1050;

} // namespace

void ShapeParameterGrid(GridControl& grid, int channels, int columns) {
    // From one row, so that no cell of a former shape survives the rebuild.
    grid.SetRows(1);
    grid.SetCols(columns);
    grid.SetRows(channels + 1);
    grid.SetColWidth(0, kLabelColumnTwips);
    for (int col = 1; col < columns; ++col) {
        grid.SetColWidth(col, kValueColumnTwips);
        grid.SetColAlignment(col, GridAlignment::Centre);
    }
    for (int row = 1; row <= channels; ++row)
        grid.SetCellText(row, 0,
                         QLatin1String(CalibrationGridTexts::ChannelLabel) + QString::number(row));
}
