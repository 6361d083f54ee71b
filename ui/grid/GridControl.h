#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/grid/GridAlignment.h"
#include "ui/grid/GridKeyEditing.h"

class GridCells;
class QKeyEvent;
class QMouseEvent;
class QTableView;

// The one grid of the window's three grids: a fixed header row 0 and label column 0, a current
// cell and the other end of its selection, and the click, double-click and leave-cell
// notifications that the editing code is written against. It owns its Qt item view instead of
// being one, so that callers see only these operations and cannot move Qt's own selection or
// current index behind its back.
//
// The keyboard moves the current cell as the arrows and Home/End do, and edits it by raising the
// notifications a mouse would: Enter or F2 the double-click (on a block of several rows the
// click that ends a drag over them), Space the click, F4 or Alt+Down the click and then the
// cell's list, a digit, "-" or "." the double-click and then that character in the text box it
// opened. What the editors open is theirs to say (SetKeyEditing); without them, only Enter, F2
// and Space raise anything.
//
// Rows and columns count the fixed row and column. Sizes are in twips. Every access is bounded:
// reads outside the grid give an empty text (or 0, an invalid colour, a null picture, an empty
// rectangle), writes outside it are dropped.
class GridControl : public QWidget {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);

    int Rows() const;
    int Cols() const;
    // Cells still inside the new shape keep their contents; counts below 1 become 1. The
    // current cell and the selection end are pulled inside.
    void SetRows(int rows);
    void SetCols(int cols);

    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);
    // Cell number index = Cols() * row + col.
    QString TextAt(int index) const;
    void SetTextAt(int index, const QString& text);

    int Row() const { return row_; }
    int Col() const { return col_; }
    // Makes (row, Col()) or (Row(), col) current and collapses the selection to it. A move made
    // here raises no notification.
    void SetRow(int row);
    void SetCol(int col);
    // The other corner of the selected block; the current cell is the first.
    int RowEnd() const { return rowEnd_; }
    int ColEnd() const { return colEnd_; }
    void SetRowEnd(int row);
    void SetColEnd(int col);
    QString Text() const; // of the current cell
    void SetText(const QString& text);
    void FillSelection(const QString& text);

    // 0 hides the column; its cells keep their contents.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // A column's alignment holds for each of its cells, header included, that has none of its
    // own.
    GridAlignment ColAlignment(int col) const;
    void SetColAlignment(int col, GridAlignment alignment);
    GridAlignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, GridAlignment alignment);
    // A shaded cell's colour is the reference shade of the grid's palette as it is now.
    QColor CellColour(int row, int col) const;
    void SetCellColour(int row, int col, const QColor& colour);
    // The grey of the reference values, taken from the palette whenever the cell is drawn.
    void SetCellShaded(int row, int col, bool shaded);
    QPixmap CellPicture(int row, int col) const;
    void SetCellPicture(int row, int col, const QPixmap& picture);
    // Marked value cells stand out (bold on a tinted background) with a note as their tool tip.
    // The source says, when a cell is drawn, its note, or an empty text for no mark; MarksChanged
    // draws the cells again after what the marks depend on has changed.
    void SetMarkSource(std::function<QString(int row, int col)> source);
    QString CellMark(int row, int col) const;
    void MarksChanged();
    // Where the cell is shown, relative to the grid's top left, as scrolled now.
    QRect CellGeometry(int row, int col) const;

    // The grid never gets less height than the header row and this many rows below it, in the
    // row height of its font; more rows scroll.
    void SetMinimumRows(int rows);
    // The height of a row in pixels, the header row's as well.
    int RowHeight() const { return rowHeight_; }
    // On, the shown columns share the width that the grid has beyond the sum of theirs, so that
    // no empty band stands right of the last one; ColWidth still tells the width that was set,
    // and no column gets less.
    void SetSpreadColumns(bool on);

    // The editors that answer for the cells when a key asks for a list or a text box; they may
    // go before the grid does.
    void SetKeyEditing(GridKeyEditing* editing);

    // Off suspends drawing and change reports for a bulk update; on shows the result at once.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);

    // What assistive tools call the grid and say of it, and the template of a value cell's name:
    // %1 the label of its row, %2 the header of its column (see GridAccessible.h).
    void SetAccessibleTexts(const QString& name, const QString& description,
                            const QString& cellName);
    QString AccessibleCellFormat() const { return cellFormat_; }

signals:
    // On the release of a press on a cell: the pressed cell is current, the release's cell is
    // the selection end.
    void Click();
    // Always after the Click of the same cell, exactly one of them per double-click.
    void DoubleClick();
    // When the user is about to move the current cell, which is still the cell being left.
    void LeaveCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Cell {
        int row = -1;
        int col = -1;
        bool operator==(const Cell&) const = default;
    };

    void MouseDown(QMouseEvent* event);
    void MouseDrag(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);
    void MouseDoubleClick(QMouseEvent* event);
    bool KeyDown(QKeyEvent* event);
    bool EditKeyDown(QKeyEvent* event);
    // A shown cell outside the fixed row and column.
    bool IsValueCell(Cell cell) const;
    // Whether a key may edit the cell: a value cell that the editors open a text box or a list
    // for.
    bool Editable(Cell cell) const;
    // On focus in: a grid without a current value cell takes its first editable one.
    void EnterGrid();
    void RaiseClick();
    void RaiseDoubleClick(Cell cell);
    std::optional<Cell> KeyTarget(int key, Qt::KeyboardModifiers modifiers, Cell from) const;
    std::optional<Cell> CellAt(QPoint viewportPos) const;
    Cell NearestCellTo(QPoint viewportPos) const;
    int NextShownCol(int col, int step) const;
    bool UserMoveTo(Cell cell);
    void MoveCurrent(Cell cell);
    void ExtendTo(Cell cell);
    void ShapeChanged();
    void ApplyColWidth(int col);
    void ApplyRowHeight();
    void FollowFont();
    void SpreadColumns();
    void ShowSelection();
    void ScrollToCell(Cell cell);
    int ToTwips(int pixels) const;

    GridCells* cells_;
    QTableView* view_;
    std::vector<int> colWidth_;
    int rowHeight_ = 0; // pixels, the header row's too
    int minimumRows_ = 0;
    bool spread_ = false;
    int row_ = 1;
    int col_ = 1;
    int rowEnd_ = 1;
    int colEnd_ = 1;
    bool redraw_ = true;
    bool selectionStale_ = false;
    bool dragging_ = false;
    bool clickPending_ = false;
    // The cell of the last Click that no DoubleClick has answered yet.
    std::optional<Cell> clickedCell_;
    QPointer<GridKeyEditing> keyEditing_;
    QString cellFormat_ = QStringLiteral("%1, %2");
};
