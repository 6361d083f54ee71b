#pragma once

#include <array>

#include "model/UiLanguage.h"
#include <QGroupBox>

class FrameLabels;
class ModuleTable;
class ParameterGrid;
class WindowInterface;
class FrameTextView;
class QLineEdit;
class QPushButton;
class QSplitter;
class GridControl;

// Frame2, the non-operate page: the non-operate value grid, its frame texts and commands.
class NoOperatePage : public QGroupBox {
    Q_OBJECT
public:
    NoOperatePage(ModuleTable& table, FrameLabels& labels, WindowInterface& window,
                  QWidget* parent = nullptr);

    // The texts of the language when it is not Chinese, which the page starts in.
    void ApplyTexts(UiLanguage language);

    // Rebuilds the non-operate grid from the current record, and with it the window's calibration
    // grid.
    void ShowNoOperateGrid();

    GridControl* MSHGridNoOperate;
    QLineEdit* txtEdit; // floats over a cell while a value is typed
    FrameTextView* Frame5;
    std::array<QPushButton*, 2> cmdNoOperateSend{};
    std::array<QPushButton*, 2> cmdNoOperateReceive{};
    QPushButton* cmdFrame2Receive;
    QPushButton* cmdFrame2Send;
    // Between the grid and the frame texts; its place is remembered.
    QSplitter* Splitter;

    ParameterGrid* NoOperateValues;
};
