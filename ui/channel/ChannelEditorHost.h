#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "model/UiLanguage.h"
#include "ui/channel/ChannelRows.h"

class ChannelListEditor;
class ChannelMultiRowEntry;
class ChannelTextBox;
class GridControl;
class QComboBox;
class QLabel;
class QObject;
class QLineEdit;
class QRadioButton;
class QWidget;
class WindowInterface;
struct ModuleRecord;
struct TickPictures;

// The controls of the editor row and the text box that floats over a cell, all on the page
// (Frame) that holds the grid.
struct ChannelEditorWidgets {
    QWidget* Frame = nullptr;
    QLabel* lblCaption = nullptr;
    QComboBox* cmbGain = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QLineEdit* txtOperate = nullptr;
};

// The window-level editing state of the channel grid.
struct ChannelEditState {
    int EditRow = 0; // the row of the cell last clicked or double-clicked
    int EditCol = 0; // its column
    // True while the program itself fills the list or commits a cut-off choice: list changes
    // store nothing and the cut-off text box computes nothing then.
    bool EditorBusy = false;
};

// What the channel grid's editors (the list, the text box, the entry for several rows, the
// routing of clicks) work on: the grid, its record and the commits that keep record, cells and
// preview in agreement. The grid provides it, so the editors reach each other through it
// without knowing the grid itself.
class ChannelEditorHost {
public:
    virtual ~ChannelEditorHost() = default;

    // After a committed edit of channel rows firstRow .. lastRow: their ranges are recomputed,
    // their cells show the record and the frame preview is rebuilt.
    virtual void Committed(int firstRow, int lastRow) = 0;
    // After a range typed into one row's range cell: the gain chosen from it shows, and the cell
    // keeps the text typed, as MaxRange keeps the value, until the next CalcChnRange of the row.
    virtual void RangeTyped(int row, const QString& typed) = 0;
    // The cells of one channel row from the record, as a build writes them.
    virtual void ShowRow(int row) = 0;
    // The channel rows of the grid as it is now: the rows an edit may touch.
    virtual int ChannelRows() const = 0;
    // The rows of the selection (current row to row end), cut to the channel rows.
    virtual std::optional<RowSpan> SelectedChannelRows() const = 0;

    virtual ChannelEditState& State() = 0;
    virtual GridControl& Grid() = 0;
    virtual ModuleRecord& Record() = 0;
    virtual UiLanguage Language() const = 0;
    virtual WindowInterface& Window() = 0;
    virtual const TickPictures& Ticks() const = 0;
    // The automatic-balance selection of the current module.
    virtual int32_t& BalanceMask() = 0;

    // The object the editors belong to.
    virtual QObject* Owner() = 0;
    virtual ChannelListEditor* ListEditor() = 0;
    virtual ChannelTextBox* TextBox() = 0;
    virtual ChannelMultiRowEntry* MultiRow() = 0;
};
