#pragma once

#include <array>

#include "model/UiLanguage.h"
#include <QGroupBox>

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

    QLabel* lblCaption;
    QComboBox* cmbGain;
    std::array<QRadioButton*, 2> Option1{};
    GridControl* MSHGridOperate;
    GridControl* MSHGridCalibration;
    QLineEdit* txtOperate;     // floats over a cell while a value is typed
    QLineEdit* txtCalibration; // the same for the calibration grid
    QPushButton* cmdShow;
    FrameTextView* Frame4;
    std::array<QPushButton*, 2> cmdSend{};
    std::array<QPushButton*, 2> cmdReceive{};
    QPushButton* cmdFrame1Receive;
    // Between the grids and the frame texts; its place is remembered.
    QSplitter* Splitter;

    ChannelGrid* OperateGrid;
    ParameterGrid* CalibrationValues;

private:
    UiLanguage language_ = UiLanguage::Chinese; // of the texts that change after start-up
};
