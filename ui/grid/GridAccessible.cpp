/*
 * Presents a GridControl to screen readers as one table whose children are the grid's cells. Once
 * the factory is installed, Qt asks it for the interface of a table view, and a view that sits
 * directly in a grid gets a GridTable. The table makes GridCell objects on demand, keeps their ids
 * and deletes them when the model changes or the table goes. Cells read the grid afresh at each
 * question and reach the table, and through it their headers, by way of the view. Grid coordinates
 * count the fixed row and column, while the table interface counts from the first value cell, so
 * the two differ by one.
 */
#include "ui/grid/GridAccessible.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTableView>

#include "ui/grid/GridControl.h"
#include "ui/grid/Twips.h"

namespace {

class GridTable;

// One cell of a grid: a column header in row 0, a row label in column 0, a value cell elsewhere.
// It holds its place, not its contents: whatever the grid shows there now is what it tells. A
// value cell's text is its value, and a read-only text as well: that is how a screen reader on
// Linux, which has no text values, comes to read it.
class GridCell : public QAccessibleInterface,
                 public QAccessibleTableCellInterface,
                 public QAccessibleTextInterface {
public:
    GridCell(GridControl* grid, QTableView* view, int row, int col)
        : grid_(grid), view_(view), row_(row), col_(col) {}

    int Row() const { return row_; }
    int Col() const { return col_; }
    const QTableView* View() const { return view_; }

    // The order matters: Inside() dereferences the grid, which may be gone while a client still
    // holds the cell. A cell also turns invalid when the grid shrinks below its row or column.
    bool isValid() const override { return grid_ && view_ && Inside(); }
    // A cell has no QObject behind it. GridTable::indexOfChild relies on this to tell cells from
    // the interfaces of real widgets.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt keeps one interface for each object, so this yields the same GridTable that made the
    // cell, and its address can be compared in indexOfChild.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        if (row_ == 0)
            return QAccessible::ColumnHeader;
        return col_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only the value cells stand in a row and a column of the table; the headers are theirs.
        if (t == QAccessible::TableCellInterface && IsValueCell())
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::TextInterface && IsValueCell())
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Table indexes leave out the fixed row and column: the grid's cell (3, 2) is row 2, column 1
    // here, and cellAt() adds the one back.
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The cell's text, to be read and not changed here: no selection, no cursor, no attributes.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive: 1 to 3 of "12.5" gives "2.".
    QString text(int startOffset, int endOffset) const override {
        return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    bool Inside() const { return row_ < grid_->Rows() && col_ < grid_->Cols(); }
    bool IsValueCell() const { return row_ > 0 && col_ > 0; }
    QAccessibleInterface* Sibling(int row, int col) const;

    // Guarded pointers, because accessibility clients can ask a cell after its widgets are
    // destroyed; they then read as null and isValid() fails.
    QPointer<GridControl> grid_;
    QPointer<QTableView> view_;
    int row_;
    int col_;
};

// The grid's item view as a table of all the grid's cells, the fixed row and column included.
// Selection is the grid's own business (a block from the current cell): the table reports it
// but does not change it.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    GridTable(GridControl* grid, QTableView* view)
        : QAccessibleWidget(view, QAccessible::Table), grid_(grid) {}
    // The cells are registered with Qt rather than owned as children, so they have to be deleted
    // here or they would outlast their table.
    ~GridTable() override { ForgetCells(); }

    // Children include the fixed cells and the table's rows and columns do not: a grid of 10 rows
    // and 5 columns has 50 children, but rowCount() is 9 and columnCount() is 4.
    int childCount() const override { return grid_ ? grid_->Rows() * grid_->Cols() : 0; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return column < 0 || column + 1 >= Cols() ? nullptr : Cell(row + 1, column + 1);
    }
    // Counted from the same list that selectedCells() returns, so the two agree; asking also
    // creates the cells of the block that were not made yet.
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override {
        return grid_ ? grid_->CellText(0, column + 1) : QString();
    }
    QString rowDescription(int row) const override {
        return grid_ ? grid_->CellText(row + 1, 0) : QString();
    }
    // Selection is told cell by cell only: even a block that covers a whole row or column is not
    // reported as a selected row or column.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return std::max(Cols() - 1, 0); }
    int rowCount() const override { return grid_ ? std::max(grid_->Rows() - 1, 0) : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The grid's rebuilds reset its model: the cells made so far may stand outside it now.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

private:
    // Zero once the grid is gone, which child() tests before it divides by it.
    int Cols() const { return grid_ ? grid_->Cols() : 0; }
    // Const although it may create a cell, because Qt's const queries end here; that is why cells_
    // is mutable.
    QAccessibleInterface* Cell(int row, int col) const;
    void ForgetCells();

    QPointer<GridControl> grid_;
    // By cell number in the grid's shape as it is when asked, so that a cell keeps its place.
    mutable QHash<QPair<int, int>, QAccessible::Id> cells_;
};

QWindow* GridCell::window() const {
    QAccessibleInterface* table = parent();
    return table ? table->window() : nullptr;
}

QString GridCell::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        // A value cell is named after its row and column, since its own text is told as its value.
        // A header has its text as name and no value.
        return IsValueCell() ? GridCellName(*grid_, row_, col_)
                             : grid_->CellText(row_, col_).simplified();
    case QAccessible::Value:
        return IsValueCell() ? grid_->CellText(row_, col_) : QString();
    case QAccessible::Description:
        // The note of a marked cell, such as an edit not yet sent.
        return IsValueCell() ? grid_->CellMark(row_, col_) : QString();
    default:
        return {};
    }
}

QRect GridCell::rect() const {
    // The geometry of a hidden grid says nothing about the screen, so its cells get an empty
    // rectangle, which state() then reports as invisible.
    if (!isValid() || !grid_->isVisible())
        return {};
    const QRect twips = grid_->CellGeometry(row_, col_);
    const QRect pixels(Twips(grid_, twips.left()), Twips(grid_, twips.top()),
                       Twips(grid_, twips.width()), Twips(grid_, twips.height()));
    // What the grid shows of it: a cell scrolled out of sight has no place on the screen.
    const QRect shown = pixels.intersected(grid_->rect());
    // Clipping is done in the grid's coordinates, before the move to screen coordinates. A cell 30
    // pixels wide that starts at 90 in a grid 100 wide is reported as 10 wide.
    return shown.isEmpty() ? QRect() : QRect(grid_->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::State GridCell::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    state.invisible = rect().isEmpty();
    if (IsValueCell()) {
        state.focusable = true;
        state.selectable = true;
        // The keyboard focus belongs to the view and the current cell to the grid, so both have to
        // match for a cell to count as focused.
        state.focused = view_->hasFocus() && grid_->Row() == row_ && grid_->Col() == col_;
        state.selected = isSelected();
    }
    state.disabled = !grid_->isEnabled();
    return state;
}

bool GridCell::isSelected() const {
    if (!isValid() || !IsValueCell())
        return false;
    // A block can run backwards from the current cell: Row 5 with RowEnd 2 covers rows 2 to 5. The
    // braces matter, as this form of minmax returns values; the form with two arguments would
    // return references to temporaries that are already gone.
    const auto [rowFrom, rowTo] = std::minmax({grid_->Row(), grid_->RowEnd()});
    const auto [colFrom, colTo] = std::minmax({grid_->Col(), grid_->ColEnd()});
    return row_ >= rowFrom && row_ <= rowTo && col_ >= colFrom && col_ <= colTo;
}

QAccessibleInterface* GridCell::Sibling(int row, int col) const {
    QAccessibleInterface* table = parent();
    // The child number runs row by row and is what GridTable::child() takes apart again: with 5
    // columns, cell (2, 3) is 13, and 13 / 5 = 2, 13 % 5 = 3.
    return table && grid_ ? table->child(row * grid_->Cols() + col) : nullptr;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    QAccessibleInterface* header = Sibling(0, col_);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    QAccessibleInterface* label = Sibling(row_, 0);
    return label ? QList<QAccessibleInterface*>{label} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* GridTable::Cell(int row, int col) const {
    if (!grid_ || row < 0 || col < 0 || row >= grid_->Rows() || col >= grid_->Cols())
        return nullptr;
    const QPair<int, int> place{row, col};
    // A known place gives back its registered cell, so a client sees one identity for it and
    // repeated questions do not register more cells.
    if (const auto known = cells_.constFind(place); known != cells_.constEnd())
        return QAccessible::accessibleInterface(known.value());
    auto* cell = new GridCell(grid_, static_cast<QTableView*>(widget()), row, col);
    // Registering hands the cell over to Qt's cache. From then on it is deleted through its id, as
    // ForgetCells() does, and not with delete.
    cells_.insert(place, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void GridTable::ForgetCells() {
    // This deletes the cell objects themselves, so pointers and ids handed out earlier must not be
    // used afterwards. The next question for a place makes a new cell.
    for (const QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

QAccessibleInterface* GridTable::child(int index) const {
    const int cols = Cols();
    if (cols <= 0 || index < 0)
        return nullptr;
    return Cell(index / cols, index % cols);
}

int GridTable::indexOfChild(const QAccessibleInterface* child) const {
    // Only cells of this grid are children of its table.
    if (!child || !grid_ || child->object() || child->parent() != this)
        return -1;
    // The cast holds because of the test above: an interface without an object whose parent is
    // this table is a GridCell. Its number follows the current column count and can change when
    // the grid is rebuilt.
    const auto* cell = static_cast<const GridCell*>(child);
    return cell->Row() * grid_->Cols() + cell->Col();
}

QAccessibleInterface* GridTable::childAt(int x, int y) const {
    if (!grid_)
        return nullptr;
    const auto* view = static_cast<const QTableView*>(widget());
    // The point comes in screen coordinates, while indexAt() expects those of the viewport. The
    // view's indexes start at the first value cell, hence the one added to each.
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? Cell(index.row() + 1, index.column() + 1) : nullptr;
}

QAccessibleInterface* GridTable::focusChild() const {
    // A current cell in the fixed row or column is not focusable, in line with GridCell::state(),
    // so no child is reported for it.
    if (!grid_ || !widget()->hasFocus() || grid_->Row() < 1 || grid_->Col() < 1)
        return nullptr;
    return Cell(grid_->Row(), grid_->Col());
}

QList<QAccessibleInterface*> GridTable::selectedCells() const {
    QList<QAccessibleInterface*> selected;
    if (!grid_)
        return selected;
    const auto [rowFrom, rowTo] = std::minmax({grid_->Row(), grid_->RowEnd()});
    const auto [colFrom, colTo] = std::minmax({grid_->Col(), grid_->ColEnd()});
    // Starting at 1 leaves out the headers, as isSelected() does: a block from (0, 0) to (2, 2)
    // gives four cells. The two have to keep the same rule.
    for (int r = std::max(rowFrom, 1); r <= rowTo; ++r)
        for (int c = std::max(colFrom, 1); c <= colTo; ++c)
            selected.append(Cell(r, c));
    return selected;
}

QAccessibleInterface* GridTableFactory(const QString& className, QObject* object) {
    // Qt offers every object's class names to the factories. Returning null passes the object on,
    // so table views outside a grid keep Qt's usual interface.
    if (className != QLatin1String("QTableView"))
        return nullptr;
    auto* view = qobject_cast<QTableView*>(object);
    // Only the direct parent is looked at: a view moved into another container within the grid
    // would no longer be recognised.
    auto* grid = view ? qobject_cast<GridControl*>(view->parentWidget()) : nullptr;
    return grid ? new GridTable(grid, view) : nullptr;
}

} // namespace

void InstallGridAccessibility() {
    // The static local makes repeated calls harmless, as the factory is installed once. The first
    // call should come before a grid's view is asked for its interface, because Qt keeps the
    // interface it made first.
    static const bool installed = [] {
        QAccessible::installFactory(&GridTableFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString GridCellName(const GridControl& grid, int row, int col) {
    const QString label = grid.CellText(row, 0).simplified();
    const QString header = grid.CellText(0, col).simplified();
    // With one part missing the other stands alone, without the format's joining text; with both
    // missing the name is empty.
    if (label.isEmpty() || header.isEmpty())
        return label.isEmpty() ? header : label;
    // Both texts go in with a single arg() call, so a label that itself contains "%2" is kept as
    // it is and not replaced by the header.
    return grid.AccessibleCellFormat().arg(label, header);
}
