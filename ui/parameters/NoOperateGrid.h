#pragma once

#include <QObject>

class FloatingCellEditor;
class GridControl;
class ModuleTable;
class QLineEdit;
class WindowInterface;

// MSHGridNoOperate, the non-operate adjustment values of the current record: its rebuild, the
// input box for several rows of one column, and the typed entry in txtEdit over one cell. Every
// edit writes the record at once, shows the stored value in the cell and refreshes the
// non-operate frame preview.
class NoOperateGrid : public QObject {
    Q_OBJECT
public:
    NoOperateGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                  QObject* parent = nullptr);

    // The text box that floats over a cell; without one, a double-click edits nothing.
    void SetEditorBox(QLineEdit& box);

    // ShowNoOperateGrid: rebuilds the grid from the current record and refreshes the preview.
    // A box still open is closed without storing: its cell may belong to another record now.
    void Show();

signals:
    // The frame preview no longer shows what a send would write.
    void PreviewDue();

private:
    void Clicked();
    void DoubleClicked();
    void BoxEdited(const QString& text);
    void BoxLeft();
    void ShowCell(int row, int col);
    int Channels() const;

    GridControl& grid_;
    ModuleTable& table_;
    WindowInterface& window_;
    FloatingCellEditor* editor_ = nullptr;
    // The cell that the box edits, set by the double-click.
    int editRow_ = 0;
    int editCol_ = 0;
};
