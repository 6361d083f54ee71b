#pragma once

#include <QObject>

class GridControl;
class ModuleCommands;
class ModuleTable;
class WindowInterface;

// MSHGridOperate, the channel grid: its layout for the record's model, its cells, and the reference ranges.
class ChannelGrid : public QObject {
    Q_OBJECT
public:
    ChannelGrid(GridControl& grid, ModuleTable& table, ModuleCommands& commands, WindowInterface& window,
       QObject* parent = nullptr);

    // Rebuilds the grid from the current record.
    void Show();
    // The reference ranges of channel rows firstRow .. lastRow from their gains.
    void CalcChnRange(int firstRow, int lastRow);

private:
    GridControl& grid_;
    ModuleTable& table_;
    ModuleCommands& commands_;
    WindowInterface& window_;
};
