#include "ui/grid/ParameterGridShape.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QString>

#include "ui/grid/GridControl.h"
#include "ui/texts/CalibrationGridTexts.h"

namespace {

constexpr int kLabelColumnTwips = 600;
constexpr int kValueColumnTwips = 1050;
// Room beside a header's text for the header's own margins and border, in pixels.
constexpr int kHeaderPaddingPixels = 14;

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

void FitColumnsToHeaders(GridControl& grid) {
    const QFontMetrics metrics = grid.fontMetrics();
    const double twipsPerPixel = 1440.0 / grid.logicalDpiX();
    for (int col = 1; col < grid.Cols(); ++col) {
        const int pixels = metrics.horizontalAdvance(grid.CellText(0, col)) + kHeaderPaddingPixels;
        const int needed = int(std::ceil(pixels * twipsPerPixel));
        if (grid.ColWidth(col) > 0 && needed > grid.ColWidth(col))
            grid.SetColWidth(col, needed);
    }
}
