#pragma once

#include <array>

#include <QByteArray>
#include <QGroupBox>

#include "model/UiLanguage.h"

class ParameterGrid;
class ChannelGrid;
class FrameLabels;
class ModuleTable;
class WindowInterface;
class FrameTextView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class GridControl;

// Frame1, the channel parameter page: the editor row, the channel grid and the calibration grid
// in one place, the frame texts of the channel groups and the group commands.
class ChannelPage : public QGroupBox {
    Q_OBJECT
public:
    ChannelPage(ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                QWidget* parent = nullptr);

    void ApplyTexts(UiLanguage language);
    // Shows the calibration grid instead of the channel grid, or back.
    void ToggleCalibrationGrid();

    // ShowChnGrid: the channel grid rebuilt from the current record, with the page's caption.
    void ShowChnGrid();
    // The calibration grid rebuilt from the current record.
    void ShowCalibrationGrid();
    // The reference ranges of channel rows firstRow .. lastRow from their gains.
    void CalcChnRange(int firstRow, int lastRow);
    // The channel grid's values gone, as before any module is known.
    void ClearGridValues();

    // One group tab per group of four channels, and the tab of group `tab` (1-based) selected
    // with its frame texts in sight.
    void SetGroupTabs(int groups);
    void ShowGroupTab(int tab);
    // The send and receive commands of the second group, for a module that has one.
    void ShowSecondGroupCommands(bool shown);

    // Where the splitter between the grids and the frame texts stands, to remember.
    QByteArray SplitterState() const;
    void RestoreSplitterState(const QByteArray& state);

    // The grids, for what marks their cells and shares the window's height among them.
    GridControl& Grid() { return *grid_; }
    GridControl& CalibrationGrid() { return *calibrationGrid_; }

signals:
    // The user asked for a command of the page: a read of every channel group, or a send or
    // receive of group `group` (0-based).
    void ReadRequested();
    void SendGroupRequested(int group);
    void ReceiveGroupRequested(int group);
    // An edit of the user's in either grid has changed the record.
    void Edited();

private:
    // The editor row: the caption of the setting being chosen, its list and its two options.
    QLabel* editorCaption_;
    QComboBox* choiceList_;
    std::array<QRadioButton*, 2> editorOptions_{};
    GridControl* grid_;
    GridControl* calibrationGrid_;
    QLineEdit* cellEditor_;            // floats over a cell while a value is typed
    QLineEdit* calibrationCellEditor_; // the same for the calibration grid
    QPushButton* calibrationToggle_;
    FrameTextView* groupTexts_;
    std::array<QPushButton*, 2> sendButtons_{};
    std::array<QPushButton*, 2> receiveButtons_{};
    QPushButton* readPageButton_;
    // Between the grids and the frame texts; its place is remembered.
    QSplitter* splitter_;

    ChannelGrid* channelValues_;
    ParameterGrid* calibrationValues_;

    UiLanguage language_ = UiLanguage::Chinese; // of the texts that change after start-up
};
