/*
 * Shows the calibration values of the current record and writes two kinds of edit back to it. A
 * click asks for one value for the selected rows of a column; a double-click opens a floating box
 * over one cell, and leaving that box stores its value. Both go through the CalibrationColumns
 * rules, then rewrite the cell from the record and emit PreviewDue(). Row 0 and column 0 hold
 * labels, so grid row 1 is Channels[0]. Show() has to run again when the record, its model or the
 * language changes.
 */
#include "ui/parameters/CalibrationGrid.h"

#include <QLineEdit>

#include "model/LeadingNumber.h"
#include "model/ModuleTable.h"
#include "protocol/Frame.h"
#include "ui/grid/FloatingCellEditor.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/ParameterGridShape.h"
#include "ui/grid/SelectedRows.h"
#include "ui/grid/ValueInputBox.h"
#include "ui/parameters/CalibrationColumns.h"
#include "ui/texts/CalibrationGridTexts.h"

namespace {

constexpr const char* kBoxName = "txtCalibration";

} // namespace

CalibrationGrid::CalibrationGrid(GridControl& grid, ModuleTable& table, WindowInterface& /*window*/,
                                 QObject* parent)
    : QObject(parent), grid_(grid), table_(table) {
    connect(&grid_, &GridControl::Click, this, &CalibrationGrid::Clicked);
    connect(&grid_, &GridControl::DoubleClick, this, &CalibrationGrid::DoubleClicked);
}

FloatingCellEditor* CalibrationGrid::Editor() {
    // A failed search is not remembered: editor_ stays null and the next call looks again, so
    // callers must check for null.
    if (editor_)
        return editor_;
    // Climbs from the grid's parent outwards and stops at the first ancestor that has the box
    // anywhere below it.
    for (QWidget* frame = grid_.parentWidget(); frame; frame = frame->parentWidget()) {
        if (auto* box = frame->findChild<QLineEdit*>(QLatin1String(kBoxName))) {
            editor_ = new FloatingCellEditor(*box, grid_, this);
            connect(editor_, &FloatingCellEditor::Left, this, &CalibrationGrid::BoxLeft);
            break;
        }
    }
    return editor_;
}

int CalibrationGrid::Channels() const {
    return ChannelsInUse(table_.Current());
}

void CalibrationGrid::Show() {
    if (FloatingCellEditor* editor = Editor())
        editor->Abandon();
    const ModuleRecord& record = table_.Current();
    const int channels = Channels();
    const int columns = CalibrationGridColumns(record);
    grid_.SetRedraw(false);
    ShapeParameterGrid(grid_, channels, columns);
    for (int col = 1; col < columns; ++col) {
        // The dereference relies on the column count being at most one more than the gains and
        // zeros together.
        const CalibrationColumn column = *CalibrationColumnOf(record, col);
        grid_.SetCellText(0, col, CalibrationHeader(column, table_.Language));
        for (int row = 1; row <= channels; ++row)
            grid_.SetCellText(row, col,
                              CalibrationCellText(record.Channels[size_t(row - 1)], column));
    }
    FitColumnsToHeaders(grid_);
    grid_.SetRedraw(true);
}

void CalibrationGrid::ShowCell(int row, int col) {
    const ModuleRecord& record = table_.Current();
    grid_.SetCellText(
        row, col,
        CalibrationCellText(record.Channels[size_t(row - 1)], *CalibrationColumnOf(record, col)));
}

void CalibrationGrid::Clicked() {
    const std::optional<RowRange> rows = SelectedRowsOfColumn(grid_, Channels());
    const std::optional<CalibrationColumn> column =
        CalibrationColumnOf(table_.Current(), grid_.Col());
    // Clicks in the label column end here, before any question is asked.
    if (!rows || !column)
        return;
    const int language = table_.Language;
    const QString answer = AskValue(
        grid_.window(), CalibrationGridTexts::CalibrationPrompt.In(language),
        CalibrationGridTexts::InputTitle.In(language), CalibrationDefault(grid_.Text()), language);
    const int rowEnd = grid_.RowEnd();
    // A blank answer moves the current cell to the end of the selection, but changes no value and
    // asks for no preview.
    if (answer.trimmed().isEmpty()) {
        grid_.SetRow(rowEnd);
        grid_.SetCol(grid_.ColEnd());
        return;
    }
    // A refused answer stores nothing; the cells keep showing what the record holds.
    const std::optional<int32_t> value = CalibrationEntry(LeadingNumber(answer), *column);
    // An answer of 1.5 in a gain column stores 150 and shows "1.50" in each selected row. An
    // answer of 400 in one of the first four columns is not below 327, so the old values are
    // written out again.
    for (int row = rows->First; row <= rows->Last; ++row) {
        if (value)
            SetCalibrationValue(table_.Current().Channels[size_t(row - 1)], *column, *value);
        ShowCell(row, grid_.Col());
    }
    grid_.SetRow(rowEnd);
    emit PreviewDue();
}

void CalibrationGrid::DoubleClicked() {
    // Remembered here because the grid's current cell may have moved on by the time the box is
    // left.
    editRow_ = grid_.Row();
    editCol_ = grid_.Col();
    FloatingCellEditor* editor = Editor();
    if (!editor || editRow_ < 1 || editRow_ > Channels() ||
        !CalibrationColumnOf(table_.Current(), editCol_))
        return;
    editor->Open(editRow_, editCol_);
}

void CalibrationGrid::BoxLeft() {
    const std::optional<CalibrationColumn> column = CalibrationColumnOf(table_.Current(), editCol_);
    // The grid may have shrunk under the box since it was opened.
    if (!column || editRow_ < 1 || editRow_ > Channels())
        return;
    const QString text = editor_->Box().text();
    // The comparison is of texts, not numbers: an untouched box stores nothing, while "1.5" typed
    // over "1.50" stores 150 again and asks for a preview.
    if (text.trimmed() == grid_.CellText(editRow_, editCol_).trimmed())
        return;
    // A value at or above the column's bound is dropped without a word.
    const std::optional<int32_t> value = CalibrationTyped(LeadingNumber(text), *column);
    if (!value)
        return;
    SetCalibrationValue(table_.Current().Channels[size_t(editRow_ - 1)], *column, *value);
    ShowCell(editRow_, editCol_);
    emit PreviewDue();
}
