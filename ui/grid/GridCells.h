#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>

#include "ui/grid/GridAlignment.h"

// The cells of one grid in its own coordinates, where row 0 and column 0 are the fixed header
// row and label column. Towards Qt's item view it is a table model of the other cells, with
// row 0 and column 0 served as the view's header sections so that they stay in place while the
// rest scrolls. Every access is bounded: a read outside gives an empty value and a write outside
// is dropped, because the editing code addresses cells by number after rebuilds that may have
// shrunk the grid.
class GridCells : public QAbstractTableModel {
    Q_OBJECT
public:
    // Whether a value cell is marked, for the delegate that draws it.
    static constexpr int kMarkedRole = Qt::UserRole + 1;
    // Whether a value cell is a shaded reference cell, whose background the delegate takes from
    // the palette it paints with.
    static constexpr int kShadedRole = Qt::UserRole + 2;
    // The note of a marked value cell, empty for one that is not: asked for when the cell is
    // drawn, so that the marks follow whatever they depend on with a repaint.
    using MarkSource = std::function<QString(int row, int col)>;

    explicit GridCells(QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Contains(int row, int col) const;
    // Keeps the cells that are still inside; counts below 1 become 1, since the header row and
    // the label column always exist.
    void SetShape(int rows, int cols);

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    GridAlignment ColAlignment(int col) const;
    void SetColAlignment(int col, GridAlignment alignment);
    // The cell's own alignment when it has one, else its column's.
    GridAlignment Alignment(int row, int col) const;
    void SetAlignment(int row, int col, GridAlignment alignment);
    QColor Colour(int row, int col) const; // invalid: the grid's own colours
    void SetColour(int row, int col, const QColor& colour);
    bool Shaded(int row, int col) const;
    void SetShaded(int row, int col, bool shaded);
    QPixmap Picture(int row, int col) const;
    void SetPicture(int row, int col, const QPixmap& picture);

    void SetMarkSource(MarkSource source);
    // The note of the cell's mark; empty when it is not marked, and for the fixed row and column.
    QString Mark(int row, int col) const;
    // The marks may have changed: the view draws the cells again.
    void MarksChanged();

    // While held, changes tell the view nothing; the release tells it once about everything.
    void HoldUpdates(bool hold);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Cell {
        QString text;
        QColor colour;
        bool shaded = false;
        QPixmap picture;
        std::optional<GridAlignment> alignment;
    };

    const Cell* At(int row, int col) const;
    Cell* At(int row, int col);
    QVariant CellData(int row, int col, int role) const;
    void Changed(int row, int col);
    void ColumnChanged(int col);

    int rows_ = 2;
    int cols_ = 2;
    std::vector<Cell> cells_;
    std::vector<GridAlignment> colAlignment_;
    bool held_ = false;
    bool pending_ = false;
    MarkSource markSource_;
};
