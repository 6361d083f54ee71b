#pragma once

#include <QObject>

class ChannelEditorHost;
class QComboBox;
class QLabel;
struct ChannelEditorWidgets;

// cmbGain, the list editor of the channel grid: filled for the grid's current column with the
// values the module's option code allows, and committed into the selected channel rows.
class ChannelListEditor : public QObject {
    Q_OBJECT
public:
    ChannelListEditor(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets);

    // SetupChnEditor: fills and shows the list for the grid's current column and selects the
    // stored value of the channel of EditRow, or for a value beyond the list the item it is
    // corrected to; it stores nothing.
    void SetupChnEditor();
    // NextChnOption: moves the list to its next item (the last wraps to the first) and commits.
    void NextChnOption();
    // Opens the list's drop-down, with the keyboard in it, when the list is shown for the grid's
    // current cell; a pick there is a pick like any other, and Escape picks nothing.
    void DropDown();
    void Hide();
    // Hides the list and takes its items away: after a rebuild of the grid no pick can reach a
    // channel through it.
    void Empty();

    // The list was filled for the grid's current cell under the option code the record has now.
    // Only then may a pick be stored: a list left from another column or module would store its
    // position into a field it does not describe, one left from another row into a channel the
    // user did not choose.
    bool FilledForCurrentCell() const;

private:
    void Picked(int position);
    void Commit(int position);

    ChannelEditorHost& grid_;
    QLabel* caption_;
    QComboBox* list_;
    int filledRow_ = -1;
    int filledColumn_ = -1;
    int filledCode_ = -1;
};
