#pragma once

#include <QObject>

class FloatingCellEditor;
class GridControl;
class ModuleTable;
class WindowInterface;

// MSHGridCalibration, the calibration values of the current record in the layout of its model:
// its rebuild, the input box for several rows of one column, and the typed entry in
// txtCalibration over one cell. Every edit writes the record at once, shows the stored value in
// the cell and refreshes the non-operate frame preview.
class CalibrationGrid : public QObject {
    Q_OBJECT
public:
    // Takes the window as the other grid controllers do; its edits show no message, so it keeps
    // none of it.
    CalibrationGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                    QObject* parent = nullptr);

    // ShowCalibrationGrid: rebuilds the grid from the current record. A box still open is closed
    // without storing: its cell may belong to another record, or another layout, now.
    void Show();

signals:
    // The frame preview no longer shows what a send would write.
    void PreviewDue();

private:
    void Clicked();
    void DoubleClicked();
    void BoxLeft();
    void ShowCell(int row, int col);
    int Channels() const;
    // txtCalibration, found on the page beside the grid the first time it is needed (the page
    // makes it after the grid's controller).
    FloatingCellEditor* Editor();

    GridControl& grid_;
    ModuleTable& table_;
    FloatingCellEditor* editor_ = nullptr;
    // The cell that the box edits, set by the double-click.
    int editRow_ = 0;
    int editCol_ = 0;
};
