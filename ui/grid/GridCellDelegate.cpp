#include "ui/grid/GridCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant picture = index.data(Qt::DecorationRole);
    if (!picture.canConvert<QPixmap>() || !index.data(Qt::DisplayRole).toString().isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    cell.icon = QIcon();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    // Background, selection and focus as for any other cell, then the picture over them.
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    const QPixmap pixmap = picture.value<QPixmap>();
    const QSize size = pixmap.deviceIndependentSize().toSize();
    painter->drawPixmap(QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, option.rect),
                        pixmap);
}
