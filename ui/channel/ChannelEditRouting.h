#pragma once

#include <QObject>

class ChannelEditorHost;
class QLabel;
struct ChannelEditorWidgets;

// What a click, a double-click and leaving a cell of the channel grid lead to: the list editor,
// the automatic-balance ticks, the text box over the cell or the entry for several rows.
class ChannelEditRouting : public QObject {
    Q_OBJECT
public:
    ChannelEditRouting(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets);

    void Click();
    void DoubleClick();
    void LeaveCell();
    // Adds the channel of a row to the automatic balance, or takes it out.
    void ToggleTick(int row);

private:
    // A column whose setting the module cannot program takes no edit.
    bool Gated(int column) const;
    void OpenList();

    ChannelEditorHost& grid_;
    QLabel* caption_;
};
