#include "ui/grid/FloatingCellEditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/grid/CellPlacement.h"
#include "ui/grid/GridAccessible.h"
#include "ui/grid/GridControl.h"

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
    // Heard as the cell it stands over.
    box_.setAccessibleName(GridCellName(grid_, row, col));
    open_ = true;
    box_.show();
    box_.raise();
    box_.setFocus(Qt::OtherFocusReason);
}

void FloatingCellEditor::Abandon() {
    Close(false);
}

void FloatingCellEditor::Place(int row, int col) {
    PlaceOverCell(box_, grid_, row, col);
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
