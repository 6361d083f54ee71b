#include "ui/channel/ChannelTextBox.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "model/ChannelColumns.h"
#include "model/ChannelCutOffChoice.h"
#include "model/LeadingNumber.h"
#include "model/MessageTexts.h"
#include "protocol/WindowInterface.h"
#include "ui/channel/ChannelEditorHost.h"
#include "ui/channel/ChannelKeyFilter.h"
#include "ui/channel/ChannelTypedValues.h"
#include "ui/grid/CellPlacement.h"
#include "ui/grid/GridAccessible.h"
#include "ui/grid/GridControl.h"

ChannelTextBox::ChannelTextBox(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets)
    : QObject(grid.Owner()), grid_(grid), frame_(widgets.Frame), box_(widgets.txtOperate),
      options_(widgets.Option1) {
    new ChannelKeyFilter(*box_, [this] { return TakesDecimalKeys(grid_.State().EditCol); });
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textChanged, this, &ChannelTextBox::TextChanged);
    for (int i = 0; i < 2; ++i)
        connect(options_[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptionClicked(i); });
}

bool ChannelTextBox::IsOpen() const {
    return !box_->isHidden();
}

void ChannelTextBox::PlaceOverCell() {
    const ChannelEditState& state = grid_.State();
    ::PlaceOverCell(*box_, grid_.Grid(), state.EditRow, state.EditCol);
}

void ChannelTextBox::Open() {
    const ChannelEditState& state = grid_.State();
    if (!IsChannelRow(state.EditRow, grid_.ChannelRows()))
        return;
    GridControl& grid = grid_.Grid();
    PlaceOverCell();
    // Setting the text runs the change handling: the offered frequencies, or the limit check.
    box_->setText(grid.CellText(state.EditRow, state.EditCol));
    box_->selectAll();
    // Heard as the cell it stands over.
    box_->setAccessibleName(GridCellName(grid, state.EditRow, state.EditCol));
    box_->show();
    box_->raise();
    box_->setFocus(Qt::OtherFocusReason);
    if (state.EditCol != ChannelColumn::CutOff)
        return;
    choosingCutOff_ = true;
    for (QRadioButton* option : options_)
        option->show();
    const bool second =
        offerValid_ && LeadingNumber(box_->text()) == LeadingNumber(options_[1]->text());
    // Only marks the option; nothing is stored until the box is left or an option clicked.
    options_[second ? 1 : 0]->setChecked(true);
}

// Opened inside the handling of a key, the message box would run its own event loop there and
// take the keys typed after it, the Return meant for the text box among them.
void ChannelTextBox::RefuseLater() {
    if (refusalPending_)
        return;
    refusalPending_ = true;
    QMetaObject::invokeMethod(this, &ChannelTextBox::RefuseTyped, Qt::QueuedConnection);
}

void ChannelTextBox::RefuseTyped() {
    // Corrected or dropped in the meantime: nothing to say.
    if (!refusalPending_)
        return;
    refusalPending_ = false;
    const UiLanguage language = grid_.Language();
    showingMessage_ = true;
    grid_.Window().ShowDetailedMessage(
        MessageTexts::InputDataError.In(language), MessageTexts::TitleModuleSetup.In(language),
        TextBoxAllowedText(grid_.Record(), grid_.State().EditCol, language));
    showingMessage_ = false;
    if (!IsOpen())
        return;
    // Back to the box with the text selected, so that the next key starts the correction.
    box_->setFocus(Qt::OtherFocusReason);
    box_->selectAll();
}

void ChannelTextBox::TextChanged() {
    if (closing_)
        return;
    const ChannelEditState& state = grid_.State();
    const int column = state.EditCol;
    const QString text = box_->text();
    if (column == ChannelColumn::CutOff) {
        if (state.EditorBusy)
            return;
        const CutOffOffer offer =
            CutOffOfferFor(LeadingNumber(text), grid_.Record().FilterType, grid_.Language());
        for (int i = 0; i < 2; ++i)
            options_[size_t(i)]->setText(offer.Captions[size_t(i)]);
        offerValid_ = offer.Valid;
        if (offer.Valid)
            cutOffDivisor_ = offer.Code;
        return;
    }
    if (TextBoxAccepts(grid_.Record(), column, text))
        refusalPending_ = false;
    else
        RefuseLater();
}

bool ChannelTextBox::Unchanged() const {
    const ChannelEditState& state = grid_.State();
    return box_->text().trimmed() == grid_.Grid().CellText(state.EditRow, state.EditCol).trimmed();
}

void ChannelTextBox::Leave() {
    if (closing_ || !IsOpen())
        return;
    const ChannelEditState& state = grid_.State();
    const int column = state.EditCol;
    if (column == ChannelColumn::CutOff) {
        // Reading the shown frequency back would give a neighbouring divisor: an unchanged box
        // keeps the stored one.
        if (Unchanged())
            Close();
        else
            OptionClicked(0);
        return;
    }
    const int row = state.EditRow;
    if (!Unchanged() && IsChannelRow(row, grid_.ChannelRows())) {
        ModuleRecord& record = grid_.Record();
        const QString text = box_->text();
        if (TextBoxAccepts(record, column, text)) {
            if (IsReferenceValueColumn(column))
                StoreReferenceValue(record, column, row - 1, *ReferenceValueOf(text));
            else
                StoreWholeNumber(record, column, row - 1, *WholeNumberOf(text));
            // The range wanted chooses the gain; recalculating it from that gain would replace
            // what was typed with what the gain covers.
            if (column == ChannelColumn::MaxRange)
                grid_.RangeTyped(row, text);
            else
                grid_.Committed(row, row);
        } else {
            grid_.ShowRow(row);
        }
    }
    Close();
}

void ChannelTextBox::OptionClicked(int option) {
    if (!choosingCutOff_ || grid_.State().EditCol != ChannelColumn::CutOff)
        return;
    ChannelEditState& state = grid_.State();
    state.EditorBusy = true;
    SetChnCutOff(option);
    Close();
    state.EditorBusy = false;
}

void ChannelTextBox::SetChnCutOff(int option) {
    const int row = grid_.State().EditRow;
    if (!IsChannelRow(row, grid_.ChannelRows()))
        return;
    // The options show a limit text instead of frequencies: there is nothing to store, and the
    // cell keeps showing the stored cut-off.
    if (!offerValid_) {
        grid_.ShowRow(row);
        return;
    }
    ModuleRecord& record = grid_.Record();
    const int cutOff = CutOffForOption(cutOffDivisor_, option, record.FilterType);
    const RowSpan group = WidenRowsToCutOffGroups(record, {row, row});
    const std::optional<RowSpan> rows =
        ChannelRowSpan(group.First, group.Last, grid_.ChannelRows());
    if (!rows)
        return;
    for (int r = rows->First; r <= rows->Last; ++r)
        record.Channels[size_t(r - 1)].CutOff = cutOff;
    grid_.Committed(rows->First, rows->Last);
}

void ChannelTextBox::LeaveCell() {
    if (IsOpen() && grid_.State().EditCol == ChannelColumn::CutOff &&
        grid_.Grid().Col() == ChannelColumn::CutOff) {
        if (!Unchanged()) {
            ChannelEditState& state = grid_.State();
            state.EditorBusy = true;
            SetChnCutOff(options_[1]->isChecked() ? 1 : 0);
            state.EditorBusy = false;
        }
        Close();
    }
    HideOptions();
}

void ChannelTextBox::HideOptions() {
    choosingCutOff_ = false;
    for (QRadioButton* option : options_)
        option->hide();
}

void ChannelTextBox::Abandon() {
    refusalPending_ = false;
    Close();
    HideOptions();
}

void ChannelTextBox::Empty() {
    Abandon();
    const QSignalBlocker block(box_);
    box_->clear();
    for (QRadioButton* option : options_)
        option->setText(QString());
    offerValid_ = false;
}

void ChannelTextBox::Close() {
    if (!IsOpen())
        return;
    closing_ = true;
    const bool hadFocus = box_->hasFocus();
    box_->hide();
    if (hadFocus)
        grid_.Grid().setFocus(Qt::OtherFocusReason);
    closing_ = false;
}

bool ChannelTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Leave();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Abandon();
            return true;
        }
        // The two offered frequencies are picked from the keyboard as with the pointer: Up
        // clicks the upper one, Down the lower one.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && choosingCutOff_) {
            QRadioButton* option = options_[key == Qt::Key_Up ? 0 : 1];
            if (!option->isHidden())
                option->click();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus for a moment is no leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!showingMessage_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            Leave();
    }
    return QObject::eventFilter(watched, event);
}
