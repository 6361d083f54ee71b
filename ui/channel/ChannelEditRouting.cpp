/*
 * Decides what a click, double-click or key on the channel grid edits, and hands the work to the
 * list, the text box or the entry for several rows, all reached through the host. Click and
 * DoubleClick note the cell in the shared ChannelEditState, then choose by column, record and
 * filter type; the key queries run the same column tests and change nothing. Only the
 * automatic-balance tick is edited here, straight in the mask. The handlers use the host's editors
 * unchecked, so those must exist before the grid's signals arrive.
 */
#include "ui/channel/ChannelEditRouting.h"

#include <QLabel>

#include "model/ChannelColumns.h"
#include "model/TypeCatalogue.h"
#include "ui/channel/ChannelEditorHost.h"
#include "ui/channel/ChannelGridLayout.h"
#include "ui/channel/ChannelKeyFilter.h"
#include "ui/channel/ChannelListChoices.h"
#include "ui/channel/ChannelListEditor.h"
#include "ui/channel/ChannelMultiRowEntry.h"
#include "ui/channel/ChannelTextBox.h"
#include "ui/channel/ChannelTypedValues.h"
#include "ui/grid/GridControl.h"
#include "ui/texts/ChannelGridTexts.h"

namespace {

constexpr int kListCutOffFilter = 2;
constexpr int kMaskBits = 32;

// For these filter types a click on the cut-off goes to the entry for several rows. A type that is
// neither here nor the list filter gets no editor from a click, but a double-click still opens the
// text box.
bool IsDivisorFilter(int filterType) {
    return filterType == 1 || filterType == 3 || filterType == 4;
}

// Opened by a double-click: the text box.
bool IsTypedColumn(int column) {
    return column == ChannelColumn::CutOff || IsWholeNumberColumn(column) ||
           IsReferenceValueColumn(column);
}

} // namespace

ChannelEditRouting::ChannelEditRouting(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets)
    : GridKeyEditing(grid.Owner()), grid_(grid), caption_(widgets.lblCaption) {
    GridControl& control = grid_.Grid();
    control.SetKeyEditing(this);
    connect(&control, &GridControl::Click, this, &ChannelEditRouting::Click);
    connect(&control, &GridControl::DoubleClick, this, &ChannelEditRouting::DoubleClick);
    connect(&control, &GridControl::LeaveCell, this, &ChannelEditRouting::LeaveCell);
}

// A type of 0 in the record closes the matching column. Columns without a case, such as the
// integral and the reference columns, are never closed here.
bool ChannelEditRouting::Gated(int column) const {
    const ModuleRecord& record = grid_.Record();
    switch (column) {
    case ChannelColumn::Excitation:
        return record.ExcitationType == 0;
    case ChannelColumn::Balance:
        return record.BalanceType == 0;
    case ChannelColumn::Coupling:
        return record.ACType == 0;
    case ChannelColumn::Gain:
        return record.GainType == 0;
    case ChannelColumn::CutOff:
        return record.FilterType == 0;
    case ChannelColumn::Hold:
        return record.HoldType == 0;
    case ChannelColumn::ZeroAdjust:
        return record.ZeroType == 0;
    case ChannelColumn::GainAdjust:
        return record.AdjustType == 0;
    default:
        return false;
    }
}

// Relies on the column order: everything from BridgeType on counts as a reference column.
// AutoBalance lies before it, so its tick still answers a click on any model.
bool ChannelEditRouting::ClickIgnored(int column) const {
    return Gated(column) || (column >= ChannelColumn::BridgeType &&
                             !CapabilitiesOf(grid_.Record()).ClickEditsReferenceColumns);
}

bool ChannelEditRouting::CutOffIsList() const {
    return grid_.Record().FilterType == kListCutOffFilter;
}

// Typing follows the double-click rule: it tests Gated, not ClickIgnored, so a reference value can
// be typed even where a single click does nothing.
bool ChannelEditRouting::OpensTextBoxWith(int row, int col, QChar typed) {
    if (!IsChannelRow(row, grid_.ChannelRows()) || Gated(col) || !IsTypedColumn(col) ||
        (col == ChannelColumn::CutOff && CutOffIsList()))
        return false;
    // The box opens with the cell's text, all of it selected; the character must pass the
    // box's key filter as it would typed there.
    const QString text = grid_.Grid().CellText(row, col);
    return ChannelKeyPasses(typed.unicode(), TakesDecimalKeys(col), text, int(text.size()),
                            int(text.size()));
}

bool ChannelEditRouting::OpensList(int row, int col) {
    if (!IsChannelRow(row, grid_.ChannelRows()) || ClickIgnored(col))
        return false;
    // The cut-off column is a list for one filter type and typed text for others, so the record
    // answers for it, not the column number.
    return col == ChannelColumn::CutOff ? CutOffIsList() : IsListColumn(col);
}

void ChannelEditRouting::DropDownList() {
    grid_.ListEditor()->DropDown();
}

void ChannelEditRouting::OpenList() {
    ChannelEditState& state = grid_.State();
    // Filling the list must not count as the user's choice, so the flag stays up until the setup
    // has returned.
    state.EditorBusy = true;
    grid_.TextBox()->HideOptions();
    grid_.ListEditor()->SetupChnEditor();
    state.EditorBusy = false;
}

void ChannelEditRouting::Click() {
    GridControl& grid = grid_.Grid();
    const int row = grid.Row();
    const int column = grid.Col();
    // A block over several columns is no edit of several channels: the clicked cell alone.
    if (grid.ColEnd() != column) {
        // With column 5 clicked and a block reaching column 7, both ends return to the clicked
        // cell. A block within one column keeps its rows for the entry for several rows.
        grid.SetColEnd(column);
        grid.SetRowEnd(row);
    }
    if (ClickIgnored(column))
        return;
    const ModuleRecord& record = grid_.Record();
    ChannelEditState& state = grid_.State();
    // Set only after the test above, so an ignored click leaves the edit cell as it was.
    state.EditRow = row;
    state.EditCol = column;

    if (column == ChannelColumn::AutoBalance) {
        ToggleTick(row);
    } else if (column == ChannelColumn::CutOff) {
        caption_->setText(ChannelGridTexts::EditorFrequency.In(grid_.Language()));
        grid_.TextBox()->HideOptions();
        grid_.ListEditor()->Hide();
        if (CutOffIsList())
            OpenList();
        else if (IsDivisorFilter(record.FilterType))
            grid_.MultiRow()->CutOff();
    } else if (IsListColumn(column)) {
        OpenList();
    } else if (IsWholeNumberColumn(column)) {
        grid_.MultiRow()->WholeNumbers();
    } else if (IsReferenceValueColumn(column)) {
        grid_.MultiRow()->ReferenceValues();
    }
}

void ChannelEditRouting::DoubleClick() {
    GridControl& grid = grid_.Grid();
    const int column = grid.Col();
    ChannelEditState& state = grid_.State();
    state.EditRow = grid.Row();
    state.EditCol = column;
    // No model test here: a double-click edits the reference values of every model.
    if (Gated(column))
        return;
    if (column == ChannelColumn::CutOff && CutOffIsList()) {
        grid_.ListEditor()->NextChnOption();
        return;
    }
    if (IsTypedColumn(column)) {
        grid_.TextBox()->Open();
        return;
    }
    if (IsListColumn(column))
        grid_.ListEditor()->NextChnOption();
}

void ChannelEditRouting::LeaveCell() {
    grid_.TextBox()->LeaveCell();
}

void ChannelEditRouting::ToggleTick(int row) {
    // Row 0 is the header and would shift by -1; a row above 32 has no bit in the mask.
    if (!IsChannelRow(row, grid_.ChannelRows()) || row > kMaskBits)
        return;
    int32_t& mask = grid_.BalanceMask();
    const uint32_t bit = 1u << (row - 1);
    // Read before the flip, so it holds the new state. Row 3 has bit 4: a mask of 1 becomes 5 and
    // the row is ticked; the next call brings back 1. The unsigned type lets row 32 use the top
    // bit.
    const bool ticked = !(uint32_t(mask) & bit);
    mask = int32_t(uint32_t(mask) ^ bit);
    const TickPictures& ticks = grid_.Ticks();
    grid_.Grid().SetCellPicture(row, ChannelColumn::AutoBalance,
                                ticked ? ticks.Ticked : ticks.Empty);
}
