#include "ui/grid/FloatingCellEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/grid/GridControl.h"
#include "ui/grid/Twips.h"

namespace {

// The box sits inside the cell's borders, by these margins in twips.
constexpr int kLeftInset = 32;
constexpr int kTopInset = 8;
constexpr int kWidthLess = 50;
constexpr int kHeightLess = 24;

} // namespace

FloatingCellEditor::FloatingCellEditor(QLineEdit& box, GridControl& grid, QObject* parent)
    : QObject(parent), box_(box), grid_(grid) {
    box_.installEventFilter(this);
    grid_.installEventFilter(this);
}

void FloatingCellEditor::Open(int row, int col) {
    row_ = row;
    col_ = col;
    Place(row, col);
    box_.setText(grid_.CellText(row, col));
    box_.selectAll();
    open_ = true;
    box_.show();
    box_.raise();
    box_.setFocus(Qt::OtherFocusReason);
}

void FloatingCellEditor::Abandon() {
    Close(false);
}

void FloatingCellEditor::Place(int row, int col) {
    const QRect cell = grid_.CellGeometry(row, col); // twips, from the grid's top left
    QWidget* frame = box_.parentWidget();
    const QPoint gridOrigin = frame ? grid_.mapTo(frame, QPoint(0, 0)) : grid_.pos();
    const QPoint topLeft(gridOrigin.x() + Twips(&grid_, cell.left() + kLeftInset),
                         gridOrigin.y() + Twips(&grid_, cell.top() + kTopInset));
    box_.setGeometry(topLeft.x(), topLeft.y(), Twips(&grid_, cell.width() - kWidthLess),
                     Twips(&grid_, cell.height() - kHeightLess));
}

void FloatingCellEditor::Close(bool commit) {
    if (!open_)
        return;
    // Closed first: hiding a box that has the focus moves the focus, which must not close it
    // twice.
    open_ = false;
    if (commit)
        emit Left();
    const bool hadFocus = box_.hasFocus();
    box_.hide();
    if (hadFocus)
        grid_.setFocus(Qt::OtherFocusReason);
}

bool FloatingCellEditor::eventFilter(QObject* watched, QEvent* event) {
    // A grid just shown, or a window resized, lays the grid out anew: the box follows its cell.
    if (watched == &grid_ && open_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place(row_, col_);
    if (watched == &box_ && open_) {
        if (event->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus is no leaving: the focus comes
            // back to the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Close(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Close(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                Close(false);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
