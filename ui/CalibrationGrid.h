#pragma once

#include <QObject>

class GridControl;
class ModuleCommands;
class ModuleTable;
class WindowInterface;

// MSHGridCalibration, the calibration values of the current record.
class CalibrationGrid : public QObject {
    Q_OBJECT
public:
    CalibrationGrid(GridControl& grid, ModuleTable& table, ModuleCommands& commands, WindowInterface& window,
       QObject* parent = nullptr);

    // Rebuilds the grid from the current record.
    void Show();

private:
    GridControl& grid_;
    ModuleTable& table_;
    ModuleCommands& commands_;
    WindowInterface& window_;
};
