#pragma once

#include "ui/grid/GridKeyEditing.h"

class ChannelEditorHost;
class QLabel;
struct ChannelEditorWidgets;

// What a click, a double-click and leaving a cell of the channel grid lead to: the list editor,
// the automatic-balance ticks, the text box over the cell or the entry for several rows. It also
// tells the grid which cells its keys may open a list or a text box on.
class ChannelEditRouting : public GridKeyEditing {
    Q_OBJECT
public:
    ChannelEditRouting(ChannelEditorHost& grid, const ChannelEditorWidgets& widgets);

    bool OpensTextBoxWith(int row, int col, QChar typed) override;
    bool OpensList(int row, int col) override;
    void DropDownList() override;

    void Click();
    void DoubleClick();
    void LeaveCell();
    // Adds the channel of a row to the automatic balance, or takes it out.
    void ToggleTick(int row);

private:
    // A column whose setting the module cannot program takes no edit.
    bool Gated(int column) const;
    // A click on the column edits nothing: gated, or a reference column of a model that takes
    // those values by double-click only.
    bool ClickIgnored(int column) const;
    // The cut-off is picked from a list rather than typed.
    bool CutOffIsList() const;
    void OpenList();

    ChannelEditorHost& grid_;
    QLabel* caption_;
};
