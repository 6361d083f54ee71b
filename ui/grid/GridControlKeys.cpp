#include "ui/grid/GridControl.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

#include "ui/grid/GridCells.h"
#include "ui/grid/GridEditKeys.h"

// The grid's keyboard: the keys that move the current cell or the selection end, and the keys
// that edit the current cell by raising the notifications a mouse would.

std::optional<GridControl::Cell> GridControl::KeyTarget(int key, Qt::KeyboardModifiers modifiers,
                                                        Cell from) const {
    const int lastRow = Rows() - 1;
    const int firstCol = NextShownCol(0, +1);
    const int lastCol = NextShownCol(Cols(), -1);
    const int page = std::max(view_->viewport()->height() / rowHeight_, 1);
    const bool toCorner = modifiers & Qt::ControlModifier;
    int row = std::clamp(from.row, 1, std::max(lastRow, 1));
    int col = from.col >= 1 ? from.col : firstCol;
    switch (key) {
    case Qt::Key_Up:
        row = std::max(from.row - 1, 1);
        break;
    case Qt::Key_Down:
        row = std::max(from.row + 1, 1);
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Left:
        if (const int shown = NextShownCol(col, -1); shown > 0)
            col = shown;
        break;
    case Qt::Key_Right:
        if (const int shown = NextShownCol(col, +1); shown > 0)
            col = shown;
        break;
    case Qt::Key_Home:
        col = firstCol;
        if (toCorner)
            row = 1;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (toCorner)
            row = lastRow;
        break;
    default:
        return std::nullopt;
    }
    return Cell{std::clamp(row, 1, std::max(lastRow, 1)), col};
}

bool GridControl::KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false; // focus moves on as usual
    if (GridEditKeyOf(*event))
        return EditKeyDown(event);
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const Cell from = extend ? Cell{rowEnd_, colEnd_} : Cell{row_, col_};
    const std::optional<Cell> target = KeyTarget(event->key(), event->modifiers(), from);
    if (!target) {
        // Not ours: the window's shortcuts and default buttons get it, never the view's own
        // keyboard search, which would move its current index behind this class.
        event->ignore();
        return true;
    }
    event->accept();
    if (Rows() < 2 || NextShownCol(0, +1) < 0)
        return true; // nothing outside the fixed row and column to move to
    if (extend)
        ExtendTo(*target);
    else if (!UserMoveTo(*target))
        return true;
    ScrollToCell(*target);
    return true;
}

bool GridControl::EditKeyDown(QKeyEvent* event) {
    const GridEditKey key = *GridEditKeyOf(*event);
    const Cell cell{row_, col_};
    // Only a shown cell outside the fixed row and column is edited; the program may have left
    // the current cell on a header or a hidden column.
    const bool onValueCell = IsValueCell(cell);
    switch (key.Kind) {
    case GridEditKeyKind::Open:
        if (!onValueCell)
            break;
        if (rowEnd_ != row_) {
            RaiseClick(); // the rows selected take one value, as after a drag over them
        } else {
            MoveCurrent(cell); // a double-click edits its cell alone
            RaiseDoubleClick(cell);
        }
        break;
    case GridEditKeyKind::Click:
        if (onValueCell)
            RaiseClick();
        break;
    case GridEditKeyKind::List:
        if (!onValueCell || !keyEditing_ || !keyEditing_->OpensList(row_, col_))
            break;
        RaiseClick();
        if (keyEditing_ && Cell{row_, col_} == cell)
            keyEditing_->DropDownList();
        break;
    case GridEditKeyKind::Type: {
        if (!onValueCell || !keyEditing_ || !keyEditing_->OpensTextBoxWith(row_, col_, key.Typed)) {
            // Not ours after all: the window's shortcuts may want it.
            event->ignore();
            return true;
        }
        QWidget* before = window()->focusWidget();
        MoveCurrent(cell);
        RaiseDoubleClick(cell);
        // The box that opened has the focus now; the character is its first key, as if it had
        // been typed into it, so that its own key filter and change checks see it.
        QWidget* box = window()->focusWidget();
        if (box && box != before && box != view_ && box->isVisible()) {
            QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text(),
                            event->isAutoRepeat(), ushort(event->count()));
            QCoreApplication::sendEvent(box, &typed);
        }
        break;
    }
    }
    event->accept();
    return true;
}

bool GridControl::IsValueCell(Cell cell) const {
    return cell.row >= 1 && cell.col >= 1 && cells_->Contains(cell.row, cell.col) &&
           colWidth_[size_t(cell.col)] > 0;
}

bool GridControl::Editable(Cell cell) const {
    if (!IsValueCell(cell))
        return false;
    return !keyEditing_ || keyEditing_->OpensTextBoxWith(cell.row, cell.col, QLatin1Char('0')) ||
           keyEditing_->OpensList(cell.row, cell.col);
}

void GridControl::EnterGrid() {
    // A grid that the program left on its header row or a hidden column has no cell for a key
    // to edit: a digit or F2 would go nowhere. One that has a cell keeps it.
    if (IsValueCell({row_, col_}))
        return;
    std::optional<Cell> first;
    for (int row = 1; row < Rows() && !first; ++row) {
        for (int col = NextShownCol(0, +1); col > 0 && !first; col = NextShownCol(col, +1)) {
            if (Editable({row, col}))
                first = Cell{row, col};
        }
    }
    if (!first && Rows() > 1 && NextShownCol(0, +1) > 0)
        first = Cell{1, NextShownCol(0, +1)};
    if (!first)
        return;
    MoveCurrent(*first);
    ScrollToCell(*first);
}
