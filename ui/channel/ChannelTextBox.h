#pragma once

#include <array>

#include <QObject>

class ChannelEditorHost;
class QLineEdit;
class QRadioButton;
class QWidget;
struct ChannelEditorWidgets;

// txtOperate over one cell of the channel grid, for the values that are typed: balance,
// adjustments, reference values and, with the two offered frequencies in Option1(0..1), the
// cut-off. Leaving the box (or Enter) stores an accepted value; Escape drops it. While a cut-off
// is typed, Up and Down click the upper or the lower frequency offered.
class ChannelTextBox : public QObject {
    Q_OBJECT
public:
    ChannelTextBox(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets);

    // Opens the box over the cell of EditRow and EditCol, with the cell's text selected.
    void Open();
    bool IsOpen() const;
    // The grid's leave-cell: an open cut-off box commits the selected frequency.
    void LeaveCell();
    // Hides the two frequency options; a click on them commits nothing any more.
    void HideOptions();
    // Closes the box and the options without storing anything.
    void Abandon();
    // Abandon(), and the box and the options lose their texts: after a rebuild of the grid
    // nothing typed or offered for the grid as it was can be committed.
    void Empty();
    // SetChnCutOff: stores frequency option 0 or 1 as the cut-off of the channel of EditRow (and
    // of its cut-off group).
    void SetChnCutOff(int option);

    // The divisor of the last valid frequency typed; option 0 stores it.
    int CutOffDivisor() const { return cutOffDivisor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextChanged();
    void Leave();
    void OptionClicked(int option);
    void Close();
    void PlaceOverCell();
    bool Unchanged() const;
    void RefuseLater();
    void RefuseTyped();

    ChannelEditorHost& grid_;
    QWidget* frame_;
    QLineEdit* box_;
    std::array<QRadioButton*, 2> options_;
    bool closing_ = false;
    bool showingMessage_ = false;
    // A refused text waits for its message until the key that made it has been handled.
    bool refusalPending_ = false;
    // The options belong to the cut-off edit still going on.
    bool choosingCutOff_ = false;
    // The options show frequencies (not a limit text) for the text typed.
    bool offerValid_ = false;
    int cutOffDivisor_ = 0;
};
