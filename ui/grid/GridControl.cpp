#include "ui/grid/GridControl.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/grid/ColumnSpread.h"
#include "ui/grid/GridAccessible.h"
#include "ui/grid/GridCellDelegate.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/ReferenceLook.h"
#include "ui/grid/Twips.h"

namespace {

// A new column's width until the caller sets one.
constexpr int kDefaultColWidth = 960;
// Rows must hold the 19-pixel tick-box pictures.
constexpr int kLowestRowHeight = 23;

void FixHeader(QHeaderView* header) {
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
}

bool IsInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

} // namespace

GridControl::GridControl(QWidget* parent)
    : QWidget(parent), cells_(new GridCells(this)), view_(new QTableView(this)) {
    InstallGridAccessibility();
    view_->setModel(cells_);
    view_->setItemDelegate(new GridCellDelegate(view_));
    // Input reaches the view only through this class (see eventFilter), so that the current cell
    // and the selection change in one place and raise the notifications in their order.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setTabKeyNavigation(false);
    view_->setAutoScroll(false); // a move made by the program does not scroll
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The grid scrolls; it never asks its window for the height of all its rows.
    view_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    FixHeader(view_->horizontalHeader());
    FixHeader(view_->verticalHeader());
    FollowFont();
    ApplyRowHeight();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    view_->installEventFilter(this);
    view_->viewport()->installEventFilter(this);

    colWidth_.assign(size_t(Cols()), kDefaultColWidth);
    for (int c = 0; c < Cols(); ++c)
        ApplyColWidth(c);
    ShowSelection();
}

int GridControl::Rows() const {
    return cells_->Rows();
}

int GridControl::Cols() const {
    return cells_->Cols();
}

void GridControl::SetRows(int rows) {
    const int before = Rows();
    cells_->SetShape(rows, Cols());
    if (Rows() != before)
        ShapeChanged();
}

void GridControl::SetCols(int cols) {
    const int before = Cols();
    cells_->SetShape(Rows(), cols);
    if (Cols() != before)
        ShapeChanged();
}

void GridControl::ShapeChanged() {
    colWidth_.resize(size_t(Cols()), kDefaultColWidth);
    // A model reset gives the view fresh sections; the widths are ours to keep.
    for (int c = 0; c < Cols(); ++c)
        ApplyColWidth(c);
    const Cell current{row_, col_};
    row_ = std::min(row_, Rows() - 1);
    col_ = std::min(col_, Cols() - 1);
    rowEnd_ = std::min(rowEnd_, Rows() - 1);
    colEnd_ = std::min(colEnd_, Cols() - 1);
    if (current != Cell{row_, col_})
        clickedCell_.reset();
    // A press on the grid as it was is no click on the grid as it is.
    dragging_ = false;
    clickPending_ = false;
    ShowSelection();
}

QString GridControl::CellText(int row, int col) const {
    return cells_->Text(row, col);
}

void GridControl::SetCellText(int row, int col, const QString& text) {
    cells_->SetText(row, col, text);
}

QString GridControl::TextAt(int index) const {
    if (index < 0)
        return {};
    return cells_->Text(index / Cols(), index % Cols());
}

void GridControl::SetTextAt(int index, const QString& text) {
    if (index < 0)
        return;
    cells_->SetText(index / Cols(), index % Cols(), text);
}

void GridControl::SetRow(int row) {
    if (row < 0 || row >= Rows())
        return;
    MoveCurrent({row, col_});
}

void GridControl::SetCol(int col) {
    if (col < 0 || col >= Cols())
        return;
    MoveCurrent({row_, col});
}

void GridControl::SetRowEnd(int row) {
    if (row < 0 || row >= Rows())
        return;
    ExtendTo({row, colEnd_});
}

void GridControl::SetColEnd(int col) {
    if (col < 0 || col >= Cols())
        return;
    ExtendTo({rowEnd_, col});
}

QString GridControl::Text() const {
    return cells_->Text(row_, col_);
}

void GridControl::SetText(const QString& text) {
    cells_->SetText(row_, col_, text);
}

void GridControl::FillSelection(const QString& text) {
    for (int r = std::min(row_, rowEnd_); r <= std::max(row_, rowEnd_); ++r)
        for (int c = std::min(col_, colEnd_); c <= std::max(col_, colEnd_); ++c)
            cells_->SetText(r, c, text);
}

int GridControl::ColWidth(int col) const {
    return col >= 0 && col < Cols() ? colWidth_[size_t(col)] : 0;
}

void GridControl::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols() || twips < 0)
        return;
    colWidth_[size_t(col)] = twips;
    ApplyColWidth(col);
}

void GridControl::ApplyColWidth(int col) {
    const int twips = colWidth_[size_t(col)];
    const int pixels = std::max(Twips(this, twips), 1);
    if (col == 0) {
        // The label column is the view's vertical header, so that it stays while rows scroll.
        QHeaderView* labels = view_->verticalHeader();
        labels->setVisible(twips > 0);
        labels->setFixedWidth(twips > 0 ? pixels : 0);
        return;
    }
    view_->setColumnHidden(col - 1, twips == 0);
    if (twips > 0)
        view_->setColumnWidth(col - 1, pixels);
    SpreadColumns();
}

void GridControl::ApplyRowHeight() {
    rowHeight_ = std::max(fontMetrics().height() + 8, kLowestRowHeight);
    view_->verticalHeader()->setDefaultSectionSize(rowHeight_);
    view_->horizontalHeader()->setFixedHeight(rowHeight_);
    if (minimumRows_ > 0)
        setMinimumHeight(2 * view_->frameWidth() + (1 + minimumRows_) * rowHeight_);
}

void GridControl::SetSpreadColumns(bool on) {
    spread_ = on;
    for (int c = 1; c < Cols(); ++c)
        ApplyColWidth(c);
}

void GridControl::SpreadColumns() {
    if (!spread_)
        return;
    std::vector<int> design;
    design.reserve(size_t(Cols()));
    for (int c = 1; c < Cols(); ++c) {
        const int twips = colWidth_[size_t(c)];
        design.push_back(twips > 0 ? std::max(Twips(this, twips), 1) : 0);
    }
    const std::vector<int> widths = SpreadWidths(design, view_->viewport()->width());
    for (int c = 1; c < Cols(); ++c) {
        if (widths[size_t(c - 1)] > 0)
            view_->setColumnWidth(c - 1, widths[size_t(c - 1)]);
    }
}

void GridControl::FollowFont() {
    // The headers keep a font of their own that the application gives every header view; the
    // header row and the labels are cells of the grid, in the grid's font and row height.
    view_->horizontalHeader()->setFont(font());
    view_->verticalHeader()->setFont(font());
}

void GridControl::SetMinimumRows(int rows) {
    minimumRows_ = std::max(rows, 0);
    ApplyRowHeight();
}

void GridControl::changeEvent(QEvent* event) {
    // Rows follow the grid's font, which the page may set after the grid is made.
    if (event->type() == QEvent::FontChange) {
        FollowFont();
        ApplyRowHeight();
    }
    QWidget::changeEvent(event);
}

GridAlignment GridControl::ColAlignment(int col) const {
    return cells_->ColAlignment(col);
}

void GridControl::SetColAlignment(int col, GridAlignment alignment) {
    cells_->SetColAlignment(col, alignment);
}

GridAlignment GridControl::CellAlignment(int row, int col) const {
    return cells_->Alignment(row, col);
}

void GridControl::SetCellAlignment(int row, int col, GridAlignment alignment) {
    cells_->SetAlignment(row, col, alignment);
}

QColor GridControl::CellColour(int row, int col) const {
    if (cells_->Shaded(row, col))
        return ReferenceBackground(view_->palette());
    return cells_->Colour(row, col);
}

void GridControl::SetCellShaded(int row, int col, bool shaded) {
    cells_->SetShaded(row, col, shaded);
}

void GridControl::SetCellColour(int row, int col, const QColor& colour) {
    cells_->SetColour(row, col, colour);
}

void GridControl::SetMarkSource(std::function<QString(int row, int col)> source) {
    cells_->SetMarkSource(std::move(source));
}

QString GridControl::CellMark(int row, int col) const {
    return cells_->Mark(row, col);
}

void GridControl::MarksChanged() {
    cells_->MarksChanged();
}

QPixmap GridControl::CellPicture(int row, int col) const {
    return cells_->Picture(row, col);
}

void GridControl::SetCellPicture(int row, int col, const QPixmap& picture) {
    cells_->SetPicture(row, col, picture);
}

QRect GridControl::CellGeometry(int row, int col) const {
    if (!cells_->Contains(row, col))
        return {};
    // Worked out from the widths given rather than from the view's last layout, so that it holds
    // right after a rebuild, before the view has laid itself out again.
    const QPoint origin = view_->pos() + QPoint(view_->frameWidth(), view_->frameWidth());
    const int labelWidth = colWidth_[0] > 0 ? std::max(Twips(this, colWidth_[0]), 1) : 0;
    int x = 0;
    int width = labelWidth;
    if (col > 0) {
        const bool hidden = view_->isColumnHidden(col - 1);
        x = labelWidth + view_->columnViewportPosition(col - 1);
        width = hidden ? 0 : view_->columnWidth(col - 1);
    }
    int y = 0;
    int height = rowHeight_;
    if (row > 0) {
        y = rowHeight_ + view_->rowViewportPosition(row - 1);
        height = view_->rowHeight(row - 1);
    }
    return {ToTwips(origin.x() + x), ToTwips(origin.y() + y), ToTwips(width), ToTwips(height)};
}

int GridControl::ToTwips(int pixels) const {
    return int(std::lround(pixels * 1440.0 / logicalDpiX()));
}

void GridControl::SetRedraw(bool on) {
    if (on == redraw_)
        return;
    redraw_ = on;
    if (!on) {
        view_->setUpdatesEnabled(false);
        cells_->HoldUpdates(true);
        return;
    }
    cells_->HoldUpdates(false);
    if (selectionStale_)
        ShowSelection();
    view_->setUpdatesEnabled(true);
}

void GridControl::MoveCurrent(Cell cell) {
    if (cell != Cell{row_, col_})
        clickedCell_.reset();
    row_ = rowEnd_ = cell.row;
    col_ = colEnd_ = cell.col;
    ShowSelection();
}

void GridControl::ExtendTo(Cell cell) {
    rowEnd_ = cell.row;
    colEnd_ = cell.col;
    ShowSelection();
}

bool GridControl::UserMoveTo(Cell cell) {
    if (cell != Cell{row_, col_}) {
        emit LeaveCell();
        // The handler may have rebuilt the grid under the pointer.
        if (!cells_->Contains(cell.row, cell.col))
            return false;
    }
    MoveCurrent(cell);
    return true;
}

void GridControl::ShowSelection() {
    if (!redraw_) {
        selectionStale_ = true;
        return;
    }
    selectionStale_ = false;
    // Only the part of the block outside the fixed row and column is shown as selected.
    const int r1 = std::max(std::min(row_, rowEnd_), 1);
    const int r2 = std::max(row_, rowEnd_);
    const int c1 = std::max(std::min(col_, colEnd_), 1);
    const int c2 = std::max(col_, colEnd_);
    QItemSelection block;
    if (r1 <= r2 && c1 <= c2)
        block.select(cells_->index(r1 - 1, c1 - 1), cells_->index(r2 - 1, c2 - 1));
    QItemSelectionModel* selection = view_->selectionModel();
    selection->select(block, QItemSelectionModel::ClearAndSelect);
    const QModelIndex current =
        row_ >= 1 && col_ >= 1 ? cells_->index(row_ - 1, col_ - 1) : QModelIndex();
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void GridControl::ScrollToCell(Cell cell) {
    if (cell.row >= 1 && cell.col >= 1)
        view_->scrollTo(cells_->index(cell.row - 1, cell.col - 1));
}

int GridControl::NextShownCol(int col, int step) const {
    for (int c = col + step; c >= 1 && c < Cols(); c += step)
        if (colWidth_[size_t(c)] > 0)
            return c;
    return -1;
}

std::optional<GridControl::Cell> GridControl::CellAt(QPoint viewportPos) const {
    const int row = view_->rowAt(viewportPos.y());
    const int col = view_->columnAt(viewportPos.x());
    if (row < 0 || col < 0)
        return std::nullopt;
    return Cell{row + 1, col + 1};
}

GridControl::Cell GridControl::NearestCellTo(QPoint viewportPos) const {
    // Past the top or bottom edge of the view the end first goes to the row shown whole at that
    // edge and then one row further on each move, past the left or right edge one column further
    // on each move, so that a drag scrolls the grid. In the empty space after the last row or
    // column it is the last one.
    const QSize size = view_->viewport()->size();
    const int lastRow = std::max(Rows() - 1, 1);
    int row = lastRow;
    if (viewportPos.y() < 0) {
        const int top = view_->rowAt(0) + 1;
        row = top <= 0 ? 1 : rowEnd_ > top ? top : rowEnd_ - 1;
    } else if (viewportPos.y() >= size.height()) {
        int bottom = view_->rowAt(size.height() - 1);
        if (bottom > view_->rowAt(0) &&
            view_->rowViewportPosition(bottom) + view_->rowHeight(bottom) > size.height())
            --bottom; // shown in part only
        ++bottom;
        row = bottom <= 0 ? lastRow : rowEnd_ < bottom ? bottom : rowEnd_ + 1;
    } else if (const int under = view_->rowAt(viewportPos.y()); under >= 0) {
        row = under + 1;
    }
    row = std::clamp(row, 1, lastRow);

    int col = NextShownCol(Cols(), -1);
    if (col < 0)
        return {row, colEnd_};
    if (viewportPos.x() < 0 || viewportPos.x() >= size.width()) {
        const int further = NextShownCol(colEnd_, viewportPos.x() < 0 ? -1 : +1);
        col = further > 0 ? further : colEnd_;
    } else if (const int under = view_->columnAt(viewportPos.x()); under >= 0) {
        col = under + 1;
    }
    return {row, col};
}

bool GridControl::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees a greyed grid's input before the view would drop it: a double-click
    // there would open an editor over a page that a command has disabled.
    if (!isEnabled() && IsInputEvent(event->type()))
        return false;
    if (watched == view_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            MouseDown(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            MouseDrag(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            MouseUp(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonDblClick:
            MouseDoubleClick(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::Resize:
            // A window made wider, or a scroll bar that comes or goes.
            SpreadColumns();
            break;
        default:
            break;
        }
    } else if (watched == view_ && event->type() == QEvent::KeyPress) {
        return KeyDown(static_cast<QKeyEvent*>(event));
    } else if (watched == view_ && event->type() == QEvent::FocusIn) {
        EnterGrid();
    }
    return QWidget::eventFilter(watched, event);
}

void GridControl::MouseDown(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<Cell> cell = CellAt(event->position().toPoint());
    if (!cell)
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        ExtendTo(*cell);
    else if (!UserMoveTo(*cell))
        return;
    dragging_ = true;
    clickPending_ = true;
}

void GridControl::MouseDrag(QMouseEvent* event) {
    if (!dragging_)
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere, say to a message box raised while leaving the cell.
        dragging_ = false;
        clickPending_ = false;
        return;
    }
    const Cell cell = NearestCellTo(event->position().toPoint());
    if (cell != Cell{rowEnd_, colEnd_})
        ExtendTo(cell);
    ScrollToCell(cell);
}

void GridControl::MouseUp(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    // A release outside the view leaves the end where the last move put it.
    const QPoint at = event->position().toPoint();
    if (view_->viewport()->rect().contains(at))
        if (const std::optional<Cell> cell = CellAt(at); cell && *cell != Cell{rowEnd_, colEnd_})
            ExtendTo(*cell);
    dragging_ = false;
    if (!clickPending_)
        return;
    clickPending_ = false;
    clickedCell_ = Cell{row_, col_};
    emit Click();
}

void GridControl::MouseDoubleClick(QMouseEvent* event) {
    // The press that came with the double-click makes no click of its own.
    dragging_ = false;
    clickPending_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<Cell> cell = CellAt(event->position().toPoint());
    if (!cell || !UserMoveTo(*cell))
        return;
    RaiseDoubleClick(*cell);
}

void GridControl::RaiseClick() {
    clickedCell_ = Cell{row_, col_};
    emit Click();
}

void GridControl::RaiseDoubleClick(Cell cell) {
    if (clickedCell_ != cell)
        RaiseClick();
    clickedCell_.reset();
    // The click's handler may have rebuilt the grid or made another cell current: the
    // double-click was for a cell that is no longer under it.
    if (Cell{row_, col_} != cell)
        return;
    emit DoubleClick();
}

void GridControl::SetAccessibleTexts(const QString& name, const QString& description,
                                     const QString& cellName) {
    // On the view: it is what takes the keyboard, and what reports the current cell.
    view_->setAccessibleName(name);
    view_->setAccessibleDescription(description);
    cellFormat_ = cellName;
}

void GridControl::SetKeyEditing(GridKeyEditing* editing) {
    keyEditing_ = editing;
}
