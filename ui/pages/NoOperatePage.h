#pragma once

#include <array>

#include <QByteArray>
#include <QGroupBox>

#include "model/UiLanguage.h"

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

    // One group tab per group of four channels, and the tab of group `tab` (1-based) selected
    // with its frame texts in sight.
    void SetGroupTabs(int groups);
    void ShowGroupTab(int tab);
    // The send and receive commands of the second group, for a module that has one.
    void ShowSecondGroupCommands(bool shown);

    // Where the splitter between the grid and the frame texts stands, to remember.
    QByteArray SplitterState() const;
    void RestoreSplitterState(const QByteArray& state);

    // The grid, for what marks its cells and shares the window's height among the grids.
    GridControl& Grid() { return *grid_; }

signals:
    // The user asked for a command of the page: a read or a send of the whole table, or a send
    // or receive of group `group` (0-based).
    void ReadRequested();
    void SendRequested();
    void SendGroupRequested(int group);
    void ReceiveGroupRequested(int group);
    // An edit of the user's in the grid has changed the record.
    void Edited();

private:
    GridControl* grid_;
    QLineEdit* cellEditor_; // floats over a cell while a value is typed
    FrameTextView* groupTexts_;
    std::array<QPushButton*, 2> sendButtons_{};
    std::array<QPushButton*, 2> receiveButtons_{};
    QPushButton* readPageButton_;
    QPushButton* sendPageButton_;
    // Between the grid and the frame texts; its place is remembered.
    QSplitter* splitter_;

    ParameterGrid* values_;
};
