#pragma once

#include <QStyledItemDelegate>

// Draws a cell that holds a picture and no text with the picture in its middle, where the grids
// want their tick boxes; every other cell is drawn as Qt draws it.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
