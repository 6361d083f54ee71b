/*
 * Paints a cell in layers. paint works out the look through initStyleOption, which lays shade and
 * mark over what Qt reads from the model, then chooses the picture path, the laid-out text path or
 * Qt's own drawing, and puts the focus frame on last. The picture and text paths let the style
 * draw the cell without its content and add that content themselves. Laid-out texts are shared
 * between cells through laidOut_, which is filled during painting.
 */
#include "ui/grid/GridCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "ui/grid/GridCells.h"
#include "ui/grid/MarkedLook.h"
#include "ui/grid/ReferenceLook.h"

namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& cell) {
    return cell.widget ? cell.widget->style() : QApplication::style();
}

} // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QVariant picture = index.data(Qt::DecorationRole);
    // A picture with text beside it is left to Qt. The last branch passes the untouched option
    // because the base paint calls initStyleOption itself, this override included, so shade and
    // mark still show.
    if (picture.canConvert<QPixmap>() && cell.text.isEmpty())
        PaintPicture(painter, cell, picture.value<QPixmap>());
    else if (!PaintLaidOutText(painter, cell))
        QStyledItemDelegate::paint(painter, option, index);
    PaintFocusFrame(painter, cell);
}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    // The base call comes first because it fills in the model's background; the shade then
    // replaces the cell's own colour, and the mark replaces the shade.
    QStyledItemDelegate::initStyleOption(option, index);
    // From the palette the cell is painted with, so that a palette changed at run time takes
    // the shade along.
    if (index.data(GridCells::kShadedRole).toBool())
        option->backgroundBrush = ReferenceBackground(option->palette);
    if (!index.data(GridCells::kMarkedRole).toBool())
        return;
    option->font.setBold(true);
    // The metrics are a separate member and would otherwise still measure the font before it
    // became bold.
    option->fontMetrics = QFontMetrics(option->font);
    option->backgroundBrush = MarkedBackground(option->palette);
}

void GridCellDelegate::PaintFocusFrame(QPainter* painter, const QStyleOptionViewItem& cell) const {
    // The styles draw no focus rectangle on a selected item view cell, and the current cell is
    // always selected: without a frame of its own the grid that has the keyboard looks like the
    // grids that have not.
    if (!(cell.state & QStyle::State_HasFocus))
        return;
    const QColor colour = cell.palette.color(QPalette::Normal, (cell.state & QStyle::State_Selected)
                                                                   ? QPalette::HighlightedText
                                                                   : QPalette::Highlight);
    painter->save();
    QPen pen(colour, kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the line it draws, so the line must lie inside the cell. With a width
    // of 2 the inset is 2: a 100 by 20 cell at the origin gets a rectangle at (2, 2) of 95 by 15.
    const int inset = kFocusFrameWidth / 2 + 1;
    painter->drawRect(cell.rect.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter->restore();
}

void GridCellDelegate::PaintPicture(QPainter* painter, QStyleOptionViewItem cell,
                                    const QPixmap& pixmap) const {
    const QRect rect = cell.rect;
    // Without this the style would draw the picture as well, in its usual place beside the text.
    cell.features &= ~QStyleOptionViewItem::HasDecoration;
    cell.icon = QIcon();
    // Background, selection and focus as for any other cell, then the picture over them.
    StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    const QSize size = pixmap.deviceIndependentSize().toSize();
    painter->drawPixmap(QStyle::alignedRect(cell.direction, Qt::AlignCenter, size, rect), pixmap);
}

// Each false return comes before anything is painted, so the caller can hand the whole cell to Qt
// instead.
bool GridCellDelegate::PaintLaidOutText(QPainter* painter, QStyleOptionViewItem cell) const {
    if (cell.features &
        (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator))
        return false;
    const QString text = cell.text;
    if (text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator))
        return false;
    const QStyle* style = StyleOf(cell);
    // The margin Qt's own item drawing leaves on either side of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    // The reference points into laidOut_ and holds only until the next insert or clear, so LaidOut
    // must not be called again before the text is drawn.
    const QStaticText& laidOut = LaidOut(text, cell.font);
    const QSizeF size = laidOut.size();
    if (size.width() > room.width())
        return false;

    // Background, selection and focus as Qt draws them, without the text.
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // In a right-to-left layout this turns left into right, so the right-hand case below is
    // reached although the grids never ask for it.
    const Qt::Alignment align = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
    qreal x = room.left();
    if (align & Qt::AlignRight)
        x = room.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = room.left() + (room.width() - size.width()) / 2;
    qreal y = room.top();
    if (align & Qt::AlignBottom)
        y = room.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
        y = room.top() + (room.height() - size.height()) / 2;

    painter->save();
    // Only the width was checked against the cell, so a text that is too tall is cut off here.
    painter->setClipRect(cell.rect, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->drawStaticText(QPointF(x, y), laidOut);
    painter->restore();
    return true;
}

const QStaticText& GridCellDelegate::LaidOut(const QString& text, const QFont& font) const {
    const QString key = font.key() + QLatin1Char('\x1f') + text;
    auto kept = laidOut_.find(key);
    if (kept != laidOut_.end())
        return *kept;
    // Emptying comes before the insert, so the entry returned below survives; the 4097th text
    // starts the store afresh.
    if (laidOut_.size() >= kKeptTexts)
        laidOut_.clear();
    QStaticText laidOut(text);
    // Left to itself QStaticText guesses the format, and a text that looks like markup would lose
    // its tags.
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font);
    return *laidOut_.insert(key, laidOut);
}
