#include "ui/channel/ChannelListEditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "model/TypeCatalogue.h"
#include "ui/channel/ChannelEditorHost.h"
#include "ui/channel/ChannelListChoices.h"
#include "ui/grid/CellPlacement.h"
#include "ui/grid/GridControl.h"
#include "ui/texts/ChannelGridTexts.h"

ChannelListEditor::ChannelListEditor(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets)
    : QObject(grid.Owner()), grid_(grid), caption_(widgets.lblCaption), list_(widgets.cmbGain) {
    // Every pick counts, also of the item already shown: it applies that value to all the
    // selected rows. Moves made by the program raise nothing here.
    connect(list_, &QComboBox::activated, this, &ChannelListEditor::Picked);
}

void ChannelListEditor::SetupChnEditor() {
    const UiLanguage language = grid_.Language();
    caption_->setText(ChannelGridTexts::EditorChannelSetup.In(language));
    const int column = grid_.Grid().Col();
    const ModuleRecord& record = grid_.Record();
    const std::optional<ChannelListChoice> choice = ChannelListFor(record, column, language);
    if (!choice) {
        Hide();
        return;
    }
    const QSignalBlocker block(list_);
    list_->clear();
    for (int i = 0; i < choice->Items.size(); ++i)
        list_->addItem(choice->Items.at(i), i);
    list_->show();
    const int row = grid_.State().EditRow;
    filledRow_ = row;
    filledColumn_ = column;
    filledCode_ = choice->OptionCode;

    if (IsChannelRow(row, grid_.ChannelRows())) {
        // A stored value beyond the list shows as the item it is corrected to, and stays in the
        // record until that item is picked: a click that opens the list changes no setting,
        // and the 4 mA source of a corrected excitation would reach the module with the next
        // send.
        const ListPosition stored =
            StoredListPosition(record, column, row - 1, int(choice->Items.size()));
        list_->setCurrentIndex(stored.Position);
    } else {
        list_->setCurrentIndex(-1);
    }
    caption_->setText(choice->Caption.In(language));
}

void ChannelListEditor::NextChnOption() {
    if (!FilledForCurrentCell() || list_->count() == 0)
        return;
    const int next = list_->currentIndex() < list_->count() - 1 ? list_->currentIndex() + 1 : 0;
    {
        const QSignalBlocker block(list_);
        list_->setCurrentIndex(next);
    }
    Picked(next);
}

void ChannelListEditor::DropDown() {
    if (list_->isHidden() || !FilledForCurrentCell())
        return;
    list_->showPopup();
    // Opened from the grid's keyboard, the list belongs to the cell; under the editor row it
    // would open above the grid's corner, away from what it changes.
    if (QWidget* popup = list_->view()->window(); popup && popup != list_->window())
        PlacePopupOverCell(*popup, grid_.Grid(), grid_.Grid().Row(), grid_.Grid().Col());
}

void ChannelListEditor::Hide() {
    list_->hide();
    filledRow_ = -1;
    filledColumn_ = -1;
    filledCode_ = -1;
}

void ChannelListEditor::Empty() {
    Hide();
    const QSignalBlocker block(list_);
    list_->clear();
}

bool ChannelListEditor::FilledForCurrentCell() const {
    const int column = grid_.Grid().Col();
    if (column != filledColumn_ || grid_.Grid().Row() != filledRow_)
        return false;
    const std::optional<ChannelListChoice> choice =
        ChannelListFor(grid_.Record(), column, grid_.Language());
    return choice && choice->OptionCode == filledCode_ && choice->Items.size() == list_->count();
}

void ChannelListEditor::Picked(int position) {
    if (grid_.State().EditorBusy || position < 0)
        return;
    if (!IsListColumn(grid_.Grid().Col()) || !FilledForCurrentCell())
        return;
    Commit(position);
}

void ChannelListEditor::Commit(int position) {
    GridControl& grid = grid_.Grid();
    ModuleRecord& record = grid_.Record();
    const int column = grid.Col();
    if (HasModuleWideSettings(record) && grid_.ChannelRows() >= 1) {
        // Every setting of this model applies to all its channels.
        grid.SetRow(1);
        grid.SetRowEnd(grid_.ChannelRows());
    }
    const std::optional<RowSpan> rows = grid_.SelectedChannelRows();
    if (!rows)
        return;
    const RowSpan reached = CommitListChoice(record, column, *rows, position);
    // The list stands for the rows it set, whose first is current now (row 1 where every
    // channel was set).
    filledRow_ = grid.Row();
    grid_.Committed(reached.First, reached.Last);
}
