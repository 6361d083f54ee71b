/*
 * Takes one value for several selected rows of a column and stores it in the channel of each.
 * Every entry point stops when only one row is selected; otherwise it asks the user, reads the
 * selected rows, stores the value and reports the changed rows through Committed. Whole numbers
 * and reference values share the input box and the refusal message, while the cut-off has its own
 * dialog and spreads to whole cut-off groups. A cancelled or refused entry leaves the record as it
 * was.
 */
#include "ui/channel/ChannelMultiRowEntry.h"

#include <QLabel>

#include "dialogs/FrequencyDialog.h"
#include "model/ChannelCutOffChoice.h"
#include "model/LeadingNumber.h"
#include "model/MessageTexts.h"
#include "model/NumberFormat.h"
#include "protocol/WindowInterface.h"
#include "ui/channel/ChannelEditorHost.h"
#include "ui/channel/ChannelKeyFilter.h"
#include "ui/channel/ChannelListEditor.h"
#include "ui/channel/ChannelTextBox.h"
#include "ui/channel/ChannelTypedValues.h"
#include "ui/grid/GridControl.h"
#include "ui/grid/ValueInputBox.h"
#include "ui/texts/ChannelGridTexts.h"

namespace {

constexpr int kFrequencyDecimals = 5;

} // namespace

ChannelMultiRowEntry::ChannelMultiRowEntry(ChannelEditorHost& grid,
                                           const ChannelEditorWidgets& widgets)
    : QObject(grid.Owner()), grid_(grid), frame_(widgets.Frame), caption_(widgets.lblCaption) {}

bool ChannelMultiRowEntry::SeveralRows() const {
    // The selection may run up or down from the current row, so the two ends are compared for
    // difference, not for order.
    return grid_.Grid().Row() != grid_.Grid().RowEnd();
}

void ChannelMultiRowEntry::PrepareEditorRow(bool referenceCaption) {
    grid_.TextBox()->HideOptions();
    grid_.ListEditor()->Hide();
    const LanguageText& caption = referenceCaption ? ChannelGridTexts::EditorReferenceSetup
                                                   : ChannelGridTexts::EditorChannelSetup;
    caption_->setText(caption.In(grid_.Language()));
}

QString ChannelMultiRowEntry::AskInputBox(const QString& defaultAnswer) {
    const UiLanguage language = grid_.Language();
    return AskValue(frame_, ChannelGridTexts::InputPrompt.In(language),
                    ChannelGridTexts::InputTitle.In(language), defaultAnswer, language)
        .trimmed();
}

void ChannelMultiRowEntry::CollapseSelection() {
    GridControl& grid = grid_.Grid();
    grid.SetRowEnd(grid.Row());
    grid.SetColEnd(grid.Col());
}

void ChannelMultiRowEntry::Refuse(int column) {
    const UiLanguage language = grid_.Language();
    grid_.Window().ShowDetailedMessage(MessageTexts::InputDataError.In(language),
                                       MessageTexts::TitleModuleSetup.In(language),
                                       TextBoxAllowedText(grid_.Record(), column, language));
    CollapseSelection();
}

void ChannelMultiRowEntry::WholeNumbers() {
    // Done before the row check, so that a click on a single row also hides the cut-off options
    // and the list and sets the caption.
    PrepareEditorRow(false);
    if (!SeveralRows())
        return;
    GridControl& grid = grid_.Grid();
    const int column = grid.Col();
    // A cell that holds no whole number offers 0 as the default answer.
    const QString answer = AskInputBox(QString::number(WholeNumberOf(grid.Text()).value_or(0)));
    ModuleRecord& record = grid_.Record();
    const std::optional<RowSpan> rows = grid_.SelectedChannelRows();
    // Cancelling the input box and clearing it both arrive as an empty answer, so neither can
    // store a value.
    if (answer.isEmpty() || !rows) {
        CollapseSelection();
        return;
    }
    // Too large a value becomes the limit; one below the range, or no number, is refused.
    const std::optional<int32_t> typed = InputBoxWholeNumber(record, column, answer);
    if (!typed) {
        Refuse(column);
        return;
    }
    for (int r = rows->First; r <= rows->Last; ++r)
        StoreWholeNumber(record, column, r - 1, *typed);
    // `rows` is a copy taken earlier, so shrinking the selection here does not shorten the span
    // reported to Committed.
    grid.SetRowEnd(grid.Row());
    grid_.Committed(rows->First, rows->Last);
}

void ChannelMultiRowEntry::ReferenceValues() {
    PrepareEditorRow(true);
    if (!SeveralRows())
        return;
    GridControl& grid = grid_.Grid();
    const int column = grid.Col();
    const QString answer = AskInputBox(NumberFormat::General(LeadingNumber(grid.Text())));
    const std::optional<RowSpan> rows = grid_.SelectedChannelRows();
    if (answer.isEmpty() || !rows) {
        CollapseSelection();
        return;
    }
    // Parsed once before the loop, so a refused answer cannot leave some rows changed and others
    // not.
    const std::optional<float> typed = InputBoxReferenceValue(answer);
    if (!typed) {
        Refuse(column);
        return;
    }
    ModuleRecord& record = grid_.Record();
    for (int r = rows->First; r <= rows->Last; ++r)
        StoreReferenceValue(record, column, r - 1, *typed);
    grid.SetRowEnd(grid.Row());
    // The ranges shown are those of the gains just chosen.
    grid_.Committed(rows->First, rows->Last);
}

void ChannelMultiRowEntry::CutOff() {
    if (!SeveralRows())
        return;
    GridControl& grid = grid_.Grid();
    ModuleRecord& record = grid_.Record();
    // The dialog starts from the cell's frequency, or from the filter's top one when the cell
    // shows more than the filter can give.
    QString start = grid.Text();
    const double top = TopFrequency(record.FilterType);
    // With a top frequency of 1000, a cell that reads 2500 opens the dialog at 1000, while one
    // that reads 300 keeps its own text.
    if (LeadingNumber(start) > top)
        start = NumberFormat::Fixed(top, kFrequencyDecimals);
    FrequencyDialog dialog(start, record.FilterType, grid_.Language(), DecimalNumberKeys, frame_);
    if (dialog.exec() != QDialog::Accepted) {
        grid.SetRowEnd(grid.Row());
        return;
    }
    const std::optional<int> cutOff = dialog.ChosenCutOff();
    const std::optional<RowSpan> selected = grid_.SelectedChannelRows();
    // An accepted dialog may still hold no cut-off, and the selection may hold no channel row;
    // either way nothing is stored.
    if (!cutOff || !selected)
        return;
    // Widening can pass the last row of the grid, so the span is cut again afterwards. If groups
    // were four channels and the grid had 6 channel rows, a selection of rows 5 to 6 would widen
    // to 5 to 8 and be cut back to 5 to 6.
    const RowSpan group = WidenRowsToCutOffGroups(record, *selected);
    const std::optional<RowSpan> rows =
        ChannelRowSpan(group.First, group.Last, grid_.ChannelRows());
    if (!rows)
        return;
    for (int r = rows->First; r <= rows->Last; ++r)
        record.Channels[size_t(r - 1)].CutOff = *cutOff;
    grid_.Committed(rows->First, rows->Last);
}
