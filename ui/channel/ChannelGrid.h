#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QObject>

#include "model/UiLanguage.h"
#include "ui/channel/ChannelEditorHost.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/channel/ChannelRows.h"

class ChannelEditRouting;
class ChannelListEditor;
class ChannelMultiRowEntry;
class ChannelTextBox;
class GridControl;
class ModuleTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class WindowInterface;
struct ModuleRecord;

// MSHGridOperate, the channel grid: its layout for the record's model, its cells, the reference
// ranges, and its editors. Every committed edit ends in Committed, which keeps record, cells and
// frame preview in agreement.
class ChannelGrid : public QObject, public ChannelEditorHost {
    Q_OBJECT
public:
    ChannelGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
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
    void Committed(int firstRow, int lastRow) override;
    // After a range typed into one row's range cell: the gain chosen from it shows, and the cell
    // keeps the text typed, as MaxRange keeps the value, until the next CalcChnRange of the row.
    void RangeTyped(int row, const QString& typed) override;
    // The cells of one channel row from the record, as a build writes them.
    void ShowRow(int row) override;
    // The channel rows of the grid as it is now: the rows an edit may touch.
    int ChannelRows() const override;
    // The rows of the selection (current row to row end), cut to the channel rows.
    std::optional<RowSpan> SelectedChannelRows() const override;

    ChannelEditState& State() override { return state_; }
    const ChannelEditState& State() const { return state_; }
    GridControl& Grid() override { return grid_; }
    ModuleTable& Table() { return table_; }
    ModuleRecord& Record() override;
    UiLanguage Language() const override;
    WindowInterface& Window() override { return window_; }
    const TickPictures& Ticks() const override { return ticks_; }
    // The automatic-balance selection of the current module.
    int32_t& BalanceMask() override;

    QObject* Owner() override { return this; }
    ChannelListEditor* ListEditor() override { return list_.get(); }
    ChannelTextBox* TextBox() override { return textBox_.get(); }
    ChannelMultiRowEntry* MultiRow() override { return multiRow_.get(); }

signals:
    // The frame preview no longer shows what a send would write.
    void PreviewDue();
    // An edit of the user's has changed the record (a rebuild is no edit).
    void Edited();
    // The caption of the page that holds the grid, for the record's model.
    void CaptionChanged(const QString& caption);

private:
    GridControl& grid_;
    ModuleTable& table_;
    WindowInterface& window_;
    TickPictures ticks_;
    ChannelEditState state_;
    std::unique_ptr<ChannelListEditor> list_;
    std::unique_ptr<ChannelTextBox> textBox_;
    std::unique_ptr<ChannelMultiRowEntry> multiRow_;
    std::unique_ptr<ChannelEditRouting> routing_;
};
