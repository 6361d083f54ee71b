#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QObject>

#include "ui/channel/ChannelGridLayout.h"
#include "ui/channel/ChannelRows.h"

class ChannelEditRouting;
class ChannelListEditor;
class ChannelMultiRowEntry;
class ChannelTextBox;
class GridControl;
class FrameLabels;
class ModuleTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class WindowInterface;
struct ModuleRecord;

// The controls of the editor row and the text box that floats over a cell, all on the page
// (Frame) that holds the grid.
struct ChannelEditorWidgets {
    QWidget* Frame = nullptr;
    QLabel* lblCaption = nullptr;
    QComboBox* cmbGain = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QLineEdit* txtOperate = nullptr;
};

// The window-level editing state of the channel grid.
struct ChannelEditState {
    int EditRow = 0; // the row of the cell last clicked or double-clicked
    int EditCol = 0; // its column
    // True while the program itself fills the list or commits a cut-off choice: list changes
    // store nothing and the cut-off text box computes nothing then.
    bool EditorBusy = false;
};

// MSHGridOperate, the channel grid: its layout for the record's model, its cells, the reference
// ranges, and its editors. Every committed edit ends in Committed, which keeps record, cells and
// frame preview in agreement.
class ChannelGrid : public QObject {
    Q_OBJECT
public:
    ChannelGrid(GridControl& grid, ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                QObject* parent = nullptr);
    ~ChannelGrid() override;

    // Wires the editors; until then the grid only shows.
    void AttachEditors(const ChannelEditorWidgets& widgets);

    // ShowChnGrid: rebuilds the grid from the current record. The list and the text box are
    // hidden and emptied, whatever they held.
    void Show();
    // The reference ranges of channel rows firstRow .. lastRow from their gains.
    void CalcChnRange(int firstRow, int lastRow);
    // The unit, gauge factor and sensitivity cells of the rows from their measured object.
    void ShowChnSensor(int firstRow, int lastRow);
    // Chooses the gain of a channel from its wanted range and shows it.
    void ChangeChnGain(int channel);

    // After a committed edit of channel rows firstRow .. lastRow: their ranges are recomputed,
    // their cells show the record and the frame preview is rebuilt.
    void Committed(int firstRow, int lastRow);
    // After a range typed into one row's range cell: the gain chosen from it shows, and the cell
    // keeps the text typed, as MaxRange keeps the value, until the next CalcChnRange of the row.
    void RangeTyped(int row, const QString& typed);
    // After the list editor corrected a stored value beyond its list: the row's cells and the
    // preview show the correction.
    void Corrected(int row);
    // The cells of one channel row from the record, as a build writes them.
    void ShowRow(int row);
    // The channel rows of the grid as it is now: the rows an edit may touch.
    int ChannelRows() const;
    // The rows of the selection (current row to row end), cut to the channel rows.
    std::optional<RowSpan> SelectedChannelRows() const;

    ChannelEditState& State() { return state_; }
    const ChannelEditState& State() const { return state_; }
    GridControl& Grid() { return grid_; }
    ModuleTable& Table() { return table_; }
    ModuleRecord& Record();
    int Language() const;
    WindowInterface& Window() { return window_; }
    const TickPictures& Ticks() const { return ticks_; }
    // The automatic-balance selection of the current module.
    int32_t& BalanceMask();

    ChannelListEditor* ListEditor() { return list_.get(); }
    ChannelTextBox* TextBox() { return textBox_.get(); }
    ChannelMultiRowEntry* MultiRow() { return multiRow_.get(); }

signals:
    // The caption of the page that holds the grid, for the record's model.
    void CaptionChanged(const QString& caption);

private:
    GridControl& grid_;
    ModuleTable& table_;
    FrameLabels& labels_;
    WindowInterface& window_;
    TickPictures ticks_;
    ChannelEditState state_;
    std::unique_ptr<ChannelListEditor> list_;
    std::unique_ptr<ChannelTextBox> textBox_;
    std::unique_ptr<ChannelMultiRowEntry> multiRow_;
    std::unique_ptr<ChannelEditRouting> routing_;
};
