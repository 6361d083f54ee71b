/*
 * Stores a grid's cells row by row in one vector and serves them to Qt's view one row and one
 * column lower, the first of each going out as header sections. Setters look a cell up through At,
 * store the value and report through Changed or ColumnChanged, which translate to the view's
 * numbering. While updates are held these only set pending_, and the release sends one notice for
 * everything. Reads from the view come in through data and headerData and meet in CellData.
 */
#include "ui/grid/GridCells.h"

#include <algorithm>

#include <QBrush>

namespace {

Qt::Alignment QtAlignment(GridAlignment alignment) {
    return alignment == GridAlignment::Centre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// The sizes come from rows_ and cols_, which must stay declared before the two vectors because
// members are initialised in declaration order.
GridCells::GridCells(QObject* parent)
    : QAbstractTableModel(parent), cells_(size_t(rows_) * size_t(cols_)),
      colAlignment_(size_t(cols_), GridAlignment::LeftCentre) {}

bool GridCells::Contains(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

void GridCells::SetShape(int rows, int cols) {
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    if (rows == rows_ && cols == cols_)
        return;
    beginResetModel();
    std::vector<Cell> cells(size_t(rows) * size_t(cols));
    const int keptRows = std::min(rows, rows_);
    const int keptCols = std::min(cols, cols_);
    // Cells are moved one by one because the row length changes: going from 4 to 5 columns, cell
    // (1, 2) moves from position 6 to 7.
    for (int r = 0; r < keptRows; ++r)
        for (int c = 0; c < keptCols; ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] =
                std::move(cells_[size_t(r) * size_t(cols_) + size_t(c)]);
    cells_ = std::move(cells);
    // A column that is cut off and later added again starts over at LeftCentre.
    colAlignment_.resize(size_t(cols), GridAlignment::LeftCentre);
    rows_ = rows;
    cols_ = cols;
    endResetModel();
    // The reset has told the view about everything held so far.
    pending_ = false;
}

const GridCells::Cell* GridCells::At(int row, int col) const {
    return Contains(row, col) ? &cells_[size_t(row) * size_t(cols_) + size_t(col)] : nullptr;
}

// The pointer holds only until SetShape replaces the vector.
GridCells::Cell* GridCells::At(int row, int col) {
    return Contains(row, col) ? &cells_[size_t(row) * size_t(cols_) + size_t(col)] : nullptr;
}

QString GridCells::Text(int row, int col) const {
    const Cell* cell = At(row, col);
    return cell ? cell->text : QString();
}

void GridCells::SetText(int row, int col, const QString& text) {
    Cell* cell = At(row, col);
    if (!cell || cell->text == text)
        return;
    cell->text = text;
    Changed(row, col);
}

GridAlignment GridCells::ColAlignment(int col) const {
    return col >= 0 && col < cols_ ? colAlignment_[size_t(col)] : GridAlignment::LeftCentre;
}

void GridCells::SetColAlignment(int col, GridAlignment alignment) {
    if (col < 0 || col >= cols_ || colAlignment_[size_t(col)] == alignment)
        return;
    colAlignment_[size_t(col)] = alignment;
    ColumnChanged(col);
}

GridAlignment GridCells::Alignment(int row, int col) const {
    const Cell* cell = At(row, col);
    if (!cell)
        return GridAlignment::LeftCentre;
    return cell->alignment.value_or(colAlignment_[size_t(col)]);
}

void GridCells::SetAlignment(int row, int col, GridAlignment alignment) {
    Cell* cell = At(row, col);
    // A cell without an alignment of its own compares unequal to every value, so setting the one
    // its column already has still stores it, and the cell no longer follows later column changes.
    if (!cell || cell->alignment == alignment)
        return;
    cell->alignment = alignment;
    Changed(row, col);
}

QColor GridCells::Colour(int row, int col) const {
    const Cell* cell = At(row, col);
    return cell ? cell->colour : QColor();
}

void GridCells::SetColour(int row, int col, const QColor& colour) {
    Cell* cell = At(row, col);
    if (!cell || cell->colour == colour)
        return;
    cell->colour = colour;
    Changed(row, col);
}

bool GridCells::Shaded(int row, int col) const {
    const Cell* cell = At(row, col);
    return cell && cell->shaded;
}

void GridCells::SetShaded(int row, int col, bool shaded) {
    Cell* cell = At(row, col);
    if (!cell || cell->shaded == shaded)
        return;
    cell->shaded = shaded;
    Changed(row, col);
}

QPixmap GridCells::Picture(int row, int col) const {
    const Cell* cell = At(row, col);
    return cell ? cell->picture : QPixmap();
}

// Pixmaps have no comparison by content, so unlike the other setters this one reports every write
// inside the grid, even of the same picture.
void GridCells::SetPicture(int row, int col, const QPixmap& picture) {
    Cell* cell = At(row, col);
    if (!cell)
        return;
    cell->picture = picture;
    Changed(row, col);
}

void GridCells::SetMarkSource(MarkSource source) {
    markSource_ = std::move(source);
    MarksChanged();
}

QString GridCells::Mark(int row, int col) const {
    // The source is thus only asked about value cells inside the grid, in the grid's numbering,
    // which starts at 1 for them.
    if (!markSource_ || row < 1 || col < 1 || !Contains(row, col))
        return {};
    return markSource_(row, col);
}

void GridCells::MarksChanged() {
    if (held_) {
        pending_ = true;
        return;
    }
    // The model keeps no marks and cannot tell which ones changed, so the notice covers all value
    // cells but names only the roles a mark affects.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {kMarkedRole, Qt::ToolTipRole});
}

// Holds are not counted: one release ends them all, however often true was passed.
void GridCells::HoldUpdates(bool hold) {
    held_ = hold;
    if (hold || !pending_)
        return;
    // Cleared before the signals go out, so that a slot which holds updates again and changes
    // cells keeps its own pending notice.
    pending_ = false;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    // A grid with only its header row has no value cells but still has header sections, so each
    // part is tested separately.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// Cell (3, 2) is reported as index (2, 1), cell (0, 2) as horizontal section 1 and cell (3, 0) as
// vertical section 2.
void GridCells::Changed(int row, int col) {
    if (held_) {
        pending_ = true;
        return;
    }
    if (row == 0 && col == 0)
        return; // the corner is never shown
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

void GridCells::ColumnChanged(int col) {
    if (held_) {
        pending_ = true;
        return;
    }
    // Column 0 has no index in the view; its cells are the vertical header's sections.
    if (col == 0) {
        if (rowCount() > 0)
            emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        return;
    }
    emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, col - 1), index(rowCount() - 1, col - 1));
}

int GridCells::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent gives 0. A grid of one row also gives 0,
    // since that row is the header.
    return parent.isValid() ? 0 : rows_ - 1;
}

int GridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant GridCells::CellData(int row, int col, int role) const {
    const Cell* cell = At(row, col);
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell->text;
    case Qt::TextAlignmentRole:
        // Qt's views read the alignment back as an int.
        return int(QtAlignment(Alignment(row, col)));
    case Qt::BackgroundRole:
        // An empty value, unlike an invalid colour in a brush, leaves the background to the view.
        return cell->colour.isValid() ? QVariant(QBrush(cell->colour)) : QVariant();
    case Qt::DecorationRole:
        return cell->picture.isNull() ? QVariant() : QVariant(cell->picture);
    case kShadedRole:
        return cell->shaded;
    case kMarkedRole:
        // Asked of the source afresh each time; header cells come out unmarked because Mark
        // refuses row 0 and column 0.
        return !Mark(row, col).isEmpty();
    case Qt::ToolTipRole: {
        const QString mark = Mark(row, col);
        return mark.isEmpty() ? QVariant() : QVariant(mark);
    }
    default:
        return {};
    }
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    return CellData(index.row() + 1, index.column() + 1, role);
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    // Horizontal section 1 is cell (0, 2) and vertical section 1 is cell (2, 0), so headers answer
    // the same roles as value cells.
    return orientation == Qt::Horizontal ? CellData(0, section + 1, role)
                                         : CellData(section + 1, 0, role);
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
