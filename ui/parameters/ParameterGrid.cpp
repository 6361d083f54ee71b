/*
 * Runs the editing of a parameter grid, leaving the meaning of columns to the ParameterColumns
 * object it owns. Clicks lead through an input box to Entry and may fill several rows;
 * double-clicks open the floating box, whose text goes through Typed and is stored on leaving.
 * Values reach the record through Store, and the cells are then redrawn from the record. The
 * current record is fetched anew from the table at each step, and its model can change the layout,
 * so remembered cell positions are checked again before use.
 */
#include "ui/parameters/ParameterGrid.h"

#include <QLineEdit>

#include "model/InputRules.h"
#include "model/LeadingNumber.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/WindowInterface.h"
#include "ui/grid/DigitKeyEventFilter.h"
#include "ui/grid/FloatingCellEditor.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/ParameterGridShape.h"
#include "ui/grid/SelectedRows.h"
#include "ui/grid/ValueInputBox.h"
#include "ui/texts/CalibrationGridTexts.h"

ParameterGrid::ParameterGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                             std::unique_ptr<ParameterColumns> columns, QObject* parent)
    : GridKeyEditing(parent), grid_(grid), table_(table), window_(window),
      columns_(std::move(columns)) {
    // Registers this object as the one the grid asks, through OpensTextBoxWith and OpensList, what
    // its keys may open.
    grid_.SetKeyEditing(this);
    connect(&grid_, &GridControl::Click, this, &ParameterGrid::Clicked);
    connect(&grid_, &GridControl::DoubleClick, this, &ParameterGrid::DoubleClicked);
}

ParameterGrid::~ParameterGrid() = default;

void ParameterGrid::SetEditorBox(QLineEdit& box) {
    editor_ = new FloatingCellEditor(box, grid_, this);
    // Columns that refuse only on leaving get neither the digit filter nor BoxEdited, so their box
    // can hold text that is not yet a valid number.
    if (columns_->RefusesWhileTyping()) {
        box.installEventFilter(new DigitKeyEventFilter(&box));
        connect(&box, &QLineEdit::textEdited, this, &ParameterGrid::BoxEdited);
    }
    connect(editor_, &FloatingCellEditor::Left, this, &ParameterGrid::BoxLeft);
}

int ParameterGrid::Channels() const {
    return ChannelsInUse(table_.Current());
}

void ParameterGrid::Show() {
    // An open box has to go before the grid changes shape, or leaving it later could store its
    // text in a different record.
    if (editor_)
        editor_->Abandon();
    const ModuleRecord& record = table_.Current();
    const int channels = Channels();
    // Asked for on each rebuild because the count may differ between models; it includes the label
    // column, so values fill 1 to columns - 1.
    const int columns = columns_->Columns(record);
    grid_.SetRedraw(false);
    ShapeParameterGrid(grid_, channels, columns);
    for (int col = 1; col < columns; ++col) {
        grid_.SetCellText(0, col, columns_->Header(record, col, table_.Language));
        for (int row = 1; row <= channels; ++row)
            grid_.SetCellText(row, col, columns_->CellText(record, row - 1, col));
    }
    FitColumnsToHeaders(grid_);
    grid_.SetRedraw(true);
    if (columns_->PreviewOnShow())
        emit PreviewDue();
}

void ParameterGrid::ShowCell(int row, int col) {
    grid_.SetCellText(row, col, columns_->CellText(table_.Current(), row - 1, col));
}

void ParameterGrid::Clicked() {
    const std::optional<RowRange> rows = SelectedRowsOfColumn(grid_, Channels());
    const int col = grid_.Col();
    // The column test also guards the later calls to Default, Entry and Store, which may rely on a
    // value column.
    if (!rows || !columns_->IsValueColumn(table_.Current(), col))
        return;
    const UiLanguage language = table_.Language;
    const QString answer = AskValue(grid_.window(), columns_->Prompt(language),
                                    CalibrationGridTexts::InputTitle.In(language),
                                    columns_->Default(grid_.Text()), language);
    const int rowEnd = grid_.RowEnd();
    // Blank means cancelled: the current cell moves to the end of the selection, with no message
    // and no signal.
    if (answer.trimmed().isEmpty()) {
        grid_.SetRow(rowEnd);
        grid_.SetCol(grid_.ColEnd());
        return;
    }
    // A refused answer, and one that starts with no number, stores nothing; the cells keep
    // showing what the record holds.
    const std::optional<double> number = LeadingNumberOf(answer);
    // The answer is converted once and the same value goes into each selected row, so a selection
    // is either filled completely or left as it was.
    const std::optional<int32_t> value =
        number ? columns_->Entry(table_.Current(), col, *number) : std::nullopt;
    for (int row = rows->First; row <= rows->Last; ++row) {
        if (value)
            columns_->Store(table_.Current(), row - 1, col, *value);
        ShowCell(row, col);
    }
    grid_.SetRow(rowEnd);
    // Shown once, after the loop, however many rows were selected.
    if (!value)
        Refuse(col);
    emit PreviewDue();
    emit Edited();
}

// Both entry paths report here. The range text depends on the current record, so it is looked up
// when the message is shown, not when the value was refused.
void ParameterGrid::Refuse(int col) {
    const UiLanguage language = table_.Language;
    window_.ShowDetailedMessage(MessageTexts::InputDataError.In(language),
                                MessageTexts::TitleModuleSetup.In(language),
                                columns_->AllowedText(table_.Current(), col, language));
}

void ParameterGrid::DoubleClicked() {
    editRow_ = grid_.Row();
    editCol_ = grid_.Col();
    // Row 0 holds the headers and column 0 the channel labels; neither can be edited, nor can rows
    // beyond the channels in use.
    if (!editor_ || editRow_ < 1 || editRow_ > Channels() ||
        !columns_->IsValueColumn(table_.Current(), editCol_))
        return;
    editor_->Open(editRow_, editCol_);
}

bool ParameterGrid::OpensTextBoxWith(int row, int col, QChar typed) {
    // The same conditions as for a double-click, so keys and mouse open the box on the same cells.
    if (!editor_ || row < 1 || row > Channels() || !columns_->IsValueColumn(table_.Current(), col))
        return false;
    // The box that says so while typing takes digits only; the other takes any key.
    return !columns_->RefusesWhileTyping() || DigitKeyFilter(typed.unicode()) != kKeyRefused;
}

void ParameterGrid::BoxEdited(const QString& text) {
    if (!columns_->IsValueColumn(table_.Current(), editCol_) ||
        columns_->Typed(table_.Current(), editCol_, LeadingNumber(text)))
        return;
    Refuse(editCol_);
    // Selecting everything lets the next key overwrite the refused text.
    editor_->Box().selectAll();
}

void ParameterGrid::BoxLeft() {
    // The grid may have shrunk under the box since it was opened, or taken another layout.
    if (!columns_->IsValueColumn(table_.Current(), editCol_) || editRow_ < 1 ||
        editRow_ > Channels())
        return;
    const QString text = editor_->Box().text();
    // Opening and leaving the box without a change must not count as an edit, so this returns
    // before anything is stored or signalled.
    if (text.trimmed() == grid_.CellText(editRow_, editCol_).trimmed())
        return;
    const std::optional<int32_t> value =
        columns_->Typed(table_.Current(), editCol_, LeadingNumber(text));
    // A refused value is dropped; where the box said so while typing, the cell shows again
    // what the record holds, else it says so now. Left by a key, the message waits until the
    // key has been handled: its own event loop would take the keys typed after it.
    if (!value && !columns_->RefusesWhileTyping()) {
        // `col` is copied because editCol_ may name another cell by the time the queued call runs.
        // With `this` as context, Qt drops the call if the grid object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, col = editCol_] { Refuse(col); }, Qt::QueuedConnection);
        return;
    }
    if (value)
        columns_->Store(table_.Current(), editRow_ - 1, editCol_, *value);
    // Reached with a stored value, or with a refused one that was already reported while typing;
    // in the second case this brings back the record's value.
    ShowCell(editRow_, editCol_);
    emit PreviewDue();
    emit Edited();
}
