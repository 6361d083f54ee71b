#pragma once

#include <QObject>

class ChannelGrid;
class QComboBox;
class QLabel;
struct ChannelEditorWidgets;

// cmbGain, the list editor of the channel grid: filled for the grid's current column with the
// values the module's option code allows, and committed into the selected channel rows.
class ChannelListEditor : public QObject {
    Q_OBJECT
public:
    ChannelListEditor(ChannelGrid& grid, const ChannelEditorWidgets& widgets);

    // SetupChnEditor: fills and shows the list for the grid's current column and selects the
    // stored value of the channel of EditRow, correcting a value beyond the list.
    void SetupChnEditor();
    // NextChnOption: moves the list to its next item (the last wraps to the first) and commits.
    void NextChnOption();
    void Hide();

    // The list was filled for the grid's current column under the option code the record has
    // now. Only then may a pick be stored: a list left from another column or module would
    // store its position into a field it does not describe.
    bool FilledForCurrentColumn() const;

private:
    void Picked(int position);
    void Commit(int position);

    ChannelGrid& grid_;
    QLabel* caption_;
    QComboBox* list_;
    int filledColumn_ = -1;
    int filledCode_ = -1;
};
