#pragma once

#include <memory>

#include "ui/grid/GridKeyEditing.h"
#include "ui/parameters/ParameterColumns.h"

class FloatingCellEditor;
class GridControl;
class ModuleTable;
class QLineEdit;
class WindowInterface;

// A grid of parameter values of the current record, one row per channel (MSHGridNoOperate,
// MSHGridCalibration): its rebuild, the input box for several rows of one column, and the typed
// entry in a text box over one cell. What the columns hold comes from its ParameterColumns.
// Every edit writes the record at once, shows the stored value in the cell and asks for the
// frame preview. It tells the grid which cells its keys may open the text box on; these grids
// have no list.
class ParameterGrid : public GridKeyEditing {
    Q_OBJECT
public:
    ParameterGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                  std::unique_ptr<ParameterColumns> columns, QObject* parent = nullptr);
    ~ParameterGrid() override;

    // The text box that floats over a cell (txtEdit, txtCalibration); without one, a
    // double-click edits nothing.
    void SetEditorBox(QLineEdit& box);

    // ShowNoOperateGrid, ShowCalibrationGrid: rebuilds the grid from the current record. A box
    // still open is closed without storing: its cell may belong to another record, or another
    // layout, now.
    void Show();

    bool OpensTextBoxWith(int row, int col, QChar typed) override;
    bool OpensList(int, int) override { return false; }
    void DropDownList() override {}

signals:
    // The frame preview no longer shows what a send would write.
    void PreviewDue();
    // An edit of the user's has changed the record (a rebuild is no edit).
    void Edited();

private:
    void Clicked();
    void DoubleClicked();
    void BoxEdited(const QString& text);
    void BoxLeft();
    // "Input data error.", with what the column takes.
    void Refuse(int col);
    void ShowCell(int row, int col);
    int Channels() const;

    GridControl& grid_;
    ModuleTable& table_;
    WindowInterface& window_;
    std::unique_ptr<ParameterColumns> columns_;
    FloatingCellEditor* editor_ = nullptr;
    // The cell that the box edits, set by the double-click.
    int editRow_ = 0;
    int editCol_ = 0;
};
