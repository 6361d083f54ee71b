#include "ui/GridShape.h"

#include <QTableWidget>

namespace {

void SetCellText(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

void ShapeGrid(QTableWidget* grid, int channels, int columns) {
    grid->clearContents();
    grid->setRowCount(channels + 1);
    grid->setColumnCount(columns);
    for (int row = 1; row <= channels; ++row)
        SetCellText(grid, row, 0, QStringLiteral("CH%1").arg(row));
}

void ClearGridValues(QTableWidget* grid) {
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 1; column < grid->columnCount(); ++column)
            SetCellText(grid, row, column, QString());
    }
}
