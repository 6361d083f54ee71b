/*
 * Connects a grid control to the non-operate values of the current record. A click asks for one
 * value and stores it in the selected rows of a column; a double-click opens the floating box over
 * one cell, whose text is checked on each edit and stored when the box is left. Both paths write
 * the record first, then redraw the cell from it, then emit PreviewDue. Grid rows and columns
 * count from 1 beside the labels, channels from 0, hence the `row - 1` throughout.
 */
#include "ui/parameters/NoOperateGrid.h"

#include <QLineEdit>

#include "model/LeadingNumber.h"
#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/Frame.h"
#include "protocol/WindowInterface.h"
#include "ui/grid/DigitKeyEventFilter.h"
#include "ui/grid/FloatingCellEditor.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/ParameterGridShape.h"
#include "ui/grid/SelectedRows.h"
#include "ui/grid/ValueInputBox.h"
#include "ui/parameters/NoOperateColumns.h"
#include "ui/texts/CalibrationGridTexts.h"

NoOperateGrid::NoOperateGrid(GridControl& grid, ModuleTable& table, WindowInterface& window,
                             QObject* parent)
    : QObject(parent), grid_(grid), table_(table), window_(window) {
    connect(&grid_, &GridControl::Click, this, &NoOperateGrid::Clicked);
    connect(&grid_, &GridControl::DoubleClick, this, &NoOperateGrid::DoubleClicked);
}

// Call this once: a second call with the same box would connect textEdited again, and BoxEdited
// would then run twice for each edit.
void NoOperateGrid::SetEditorBox(QLineEdit& box) {
    editor_ = new FloatingCellEditor(box, grid_, this);
    box.installEventFilter(new DigitKeyEventFilter(&box));
    // textEdited fires for the user's changes only, not for setText, so text put into the box by
    // code is not checked.
    connect(&box, &QLineEdit::textEdited, this, &NoOperateGrid::BoxEdited);
    connect(editor_, &FloatingCellEditor::Left, this, &NoOperateGrid::BoxLeft);
}

int NoOperateGrid::Channels() const {
    return ChannelsInUse(table_.Current());
}

void NoOperateGrid::Show() {
    // Comes before the cells are rebuilt, so that an open box cannot store its text into the new
    // contents.
    if (editor_)
        editor_->Abandon();
    const ModuleRecord& record = table_.Current();
    const int channels = Channels();
    // Redraw stays off until the shape, texts and column widths are all set, so the half-built
    // grid is not painted.
    grid_.SetRedraw(false);
    ShapeParameterGrid(grid_, channels, kNoOperateGridColumns);
    for (int col = 1; col < kNoOperateGridColumns; ++col) {
        // The loop runs from 1 to 8, where the lookup always has a value.
        const NoOperateColumn column = *NoOperateColumnOf(col);
        grid_.SetCellText(0, col, NoOperateHeader(column, table_.Language));
        for (int row = 1; row <= channels; ++row)
            grid_.SetCellText(row, col,
                              NoOperateCellText(record.Channels[size_t(row - 1)], column));
    }
    FitColumnsToHeaders(grid_);
    grid_.SetRedraw(true);
    emit PreviewDue();
}

void NoOperateGrid::ShowCell(int row, int col) {
    grid_.SetCellText(
        row, col,
        NoOperateCellText(table_.Current().Channels[size_t(row - 1)], *NoOperateColumnOf(col)));
}

void NoOperateGrid::Clicked() {
    const std::optional<RowRange> rows = SelectedRowsOfColumn(grid_, Channels());
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(grid_.Col());
    // Clicks that give no row range, or that fall outside the value columns, end here without a
    // question.
    if (!rows || !column)
        return;
    const int language = table_.Language;
    const QString answer = AskValue(
        grid_.window(), CalibrationGridTexts::NoOperatePrompt.In(language),
        CalibrationGridTexts::InputTitle.In(language), NoOperateDefault(grid_.Text()), language);
    const int rowEnd = grid_.RowEnd();
    // A blank answer counts as a cancel: the current cell moves to the end of the selection, and
    // neither the record nor the preview is touched.
    if (answer.trimmed().isEmpty()) {
        grid_.SetRow(rowEnd);
        grid_.SetCol(grid_.ColEnd());
        return;
    }
    // A refused answer stores nothing; the cells keep showing what the record holds.
    const std::optional<int32_t> value = NoOperateEntry(LeadingNumber(answer), *column);
    for (int row = rows->First; row <= rows->Last; ++row) {
        if (value)
            SetNoOperateValue(table_.Current().Channels[size_t(row - 1)], *column, *value);
        // Runs for a refused answer too, so each selected cell is rewritten from the record either
        // way.
        ShowCell(row, grid_.Col());
    }
    grid_.SetRow(rowEnd);
    emit PreviewDue();
}

void NoOperateGrid::DoubleClicked() {
    editRow_ = grid_.Row();
    editCol_ = grid_.Col();
    if (!editor_ || editRow_ < 1 || editRow_ > Channels() || !NoOperateColumnOf(editCol_))
        return;
    editor_->Open(editRow_, editCol_);
}

void NoOperateGrid::BoxEdited(const QString& text) {
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(editCol_);
    // An accepted text is not stored yet; that waits for BoxLeft.
    if (!column || NoOperateTyped(LeadingNumber(text), *column))
        return;
    const int language = table_.Language;
    window_.ShowMessage(MessageTexts::InputDataError.In(language),
                        MessageTexts::TitleModuleSetup.In(language), MessageButtons::Ok);
    // With the whole text selected, the next key replaces the refused entry.
    editor_->Box().selectAll();
}

void NoOperateGrid::BoxLeft() {
    const std::optional<NoOperateColumn> column = NoOperateColumnOf(editCol_);
    // The grid may have shrunk under the box since it was opened.
    if (!column || editRow_ < 1 || editRow_ > Channels())
        return;
    const QString text = editor_->Box().text();
    // Unchanged text, apart from blanks at its ends, is no edit: nothing is stored and no preview
    // is asked for.
    if (text.trimmed() == grid_.CellText(editRow_, editCol_).trimmed())
        return;
    if (const std::optional<int32_t> value = NoOperateTyped(LeadingNumber(text), *column))
        SetNoOperateValue(table_.Current().Channels[size_t(editRow_ - 1)], *column, *value);
    // After a refused value this puts the stored number back: 300 left in a zero column is dropped
    // and the old value shows again.
    ShowCell(editRow_, editCol_);
    emit PreviewDue();
}
