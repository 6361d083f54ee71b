/*
 * Keeps the channel grid's cells in step with the current module record and gives the editors
 * their shared access to both. Show rebuilds everything and drops open edits; a finished edit
 * comes back through Committed or RangeTyped, which rewrite the rows and then emit PreviewDue and
 * Edited. Rows count from 1 below the header, channels from 0, and row limits come from
 * ChannelRows.
 */
#include "ui/channel/ChannelGrid.h"

#include <algorithm>

#include "model/ChannelColumns.h"
#include "model/GainReference.h"
#include "model/ModuleTable.h"
#include "protocol/Frame.h"
#include "ui/channel/ChannelEditRouting.h"
#include "ui/channel/ChannelListEditor.h"
#include "ui/channel/ChannelMultiRowEntry.h"
#include "ui/channel/ChannelTextBox.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/TickBoxPictures.h"

namespace {

void ShowCells(GridControl& grid, const GridCellTexts& cells) {
    for (const GridCellText& cell : cells)
        grid.SetCellText(cell.Row, cell.Column, cell.Text);
}

} // namespace

ChannelGrid::ChannelGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                         QObject* parent)
    : QObject(parent), grid_(grid), table_(table),
      window_(window), ticks_{TickedBoxPicture(), EmptyBoxPicture()} {}

// Defined here because the unique_ptr members need the complete editor types, which the header
// only declares.
ChannelGrid::~ChannelGrid() = default;

void ChannelGrid::AttachEditors(const ChannelEditorWidgets& widgets) {
    list_ = std::make_unique<ChannelListEditor>(*this, widgets);
    textBox_ = std::make_unique<ChannelTextBox>(*this, widgets);
    multiRow_ = std::make_unique<ChannelMultiRowEntry>(*this, widgets);
    // Comes last: its constructor connects the grid's signals, and their handlers use the three
    // editors above without a null test.
    routing_ = std::make_unique<ChannelEditRouting>(*this, widgets);
}

ModuleRecord& ChannelGrid::Record() {
    return table_.Current();
}

UiLanguage ChannelGrid::Language() const {
    return table_.Language;
}

int32_t& ChannelGrid::BalanceMask() {
    return table_.BalanceMask[size_t(std::clamp(table_.CurrentModule, 0, kModuleSlots - 1))];
}

void ChannelGrid::Show() {
    // The cells under the open editors are about to change: what they hold belongs to the grid
    // as it was, so it is dropped, not stored, and nothing is left in them to commit later.
    if (textBox_)
        textBox_->Empty();
    if (list_)
        list_->Empty();
    const ModuleRecord& record = table_.Current();
    BuildChannelGrid(grid_, record, BalanceMask(), table_.Language, ticks_);
    emit CaptionChanged(ChannelFrameCaption(record, table_.Language));
    emit PreviewDue();
}

void ChannelGrid::CalcChnRange(int firstRow, int lastRow) {
    // The :: picks the free function, which this method's own name would hide. With 8 channel
    // rows, a lastRow of 20 becomes 8.
    ShowCells(grid_, ::CalcChnRange(table_.Current(), firstRow, std::min(lastRow, ChannelRows())));
}

void ChannelGrid::ShowChnSensor(int firstRow, int lastRow) {
    ShowCells(grid_, ::ShowChnSensor(table_.Current(), firstRow, std::min(lastRow, ChannelRows())));
}

void ChannelGrid::ChangeChnGain(int channel) {
    if (!IsChannelRow(channel + 1, ChannelRows()))
        return;
    ShowCells(grid_, ::ChangeChnGain(table_.Current(), channel));
}

void ChannelGrid::ShowRow(int row) {
    if (IsChannelRow(row, ChannelRows()))
        ShowChannelRow(grid_, table_.Current(), row, table_.Language);
}

void ChannelGrid::Committed(int firstRow, int lastRow) {
    if (const std::optional<RowSpan> rows = ChannelRowSpan(firstRow, lastRow, ChannelRows())) {
        grid_.SetRedraw(false);
        // The ranges come first, so that ShowRow has the last word and the cells end up with the
        // record's texts.
        CalcChnRange(rows->First, rows->Last);
        for (int row = rows->First; row <= rows->Last; ++row)
            ShowRow(row);
        grid_.SetRedraw(true);
    }
    emit PreviewDue();
    emit Edited();
}

void ChannelGrid::RangeTyped(int row, const QString& typed) {
    if (!IsChannelRow(row, ChannelRows()))
        return;
    ShowRow(row);
    // Must follow ShowRow, which writes the range cell from the record and would replace the typed
    // text.
    grid_.SetCellText(row, ChannelColumn::MaxRange, typed);
    emit PreviewDue();
    emit Edited();
}

int ChannelGrid::ChannelRows() const {
    // The record can change before the grid is rebuilt, so the smaller count holds: 9 grid rows
    // and 16 channels give 8, 9 rows and 4 channels give 4.
    return std::min(grid_.Rows() - 1, ChannelsInUse(table_.Current()));
}

std::optional<RowSpan> ChannelGrid::SelectedChannelRows() const {
    return ChannelRowSpan(grid_.Row(), grid_.RowEnd(), ChannelRows());
}
