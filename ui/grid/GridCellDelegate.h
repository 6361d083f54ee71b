#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws the grids' cells. A cell that holds a picture and no text has the picture in its
// middle, where the grids want their tick boxes. A cell of one line of text that fits is drawn
// from a laid-out text kept from one paint to the next, since a grid repaints the same few
// hundred texts each time it is shown; anything else is drawn as Qt draws it. The current cell
// of the grid that has the focus has a frame. A marked cell is drawn bold on a tinted background.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void PaintPicture(QPainter* painter, QStyleOptionViewItem cell, const QPixmap& pixmap) const;
    // False when the text needs more than the cell gives it (eliding, several lines).
    bool PaintLaidOutText(QPainter* painter, QStyleOptionViewItem cell) const;
    void PaintFocusFrame(QPainter* painter, const QStyleOptionViewItem& cell) const;
    const QStaticText& LaidOut(const QString& text, const QFont& font) const;

    static constexpr int kKeptTexts = 4096;
    static constexpr int kFocusFrameWidth = 2;
    mutable QHash<QString, QStaticText> laidOut_; // by font and text
};
