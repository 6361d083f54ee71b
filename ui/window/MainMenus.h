#pragma once

#include <array>

#include "model/UiLanguage.h"
#include <QObject>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;
class QToolBar;

// The menus and the tool bar of the main window: the entry points of the commands. Each entry
// only signals; the window decides what it runs.
class MainMenus : public QObject {
    Q_OBJECT
public:
    explicit MainMenus(QMainWindow& window);

    void ApplyTexts(UiLanguage language);
    // Offers a view's show-and-hide entry under View, with its key (MenuKeys).
    void AddView(QAction* toggle, const QKeySequence& shortcut);

    QMenu* MnuFile;
    QAction* MnuFile_Open;
    QAction* MnuFile_Save;
    QAction* MnuFile_SaveAs;
    QMenu* MnuFile_Recent;
    QAction* MnuFile_Exit;
    // Takes back, and does again, the edits of the grids and the information page.
    QMenu* MnuEdit;
    QAction* MnuEdit_Undo;
    QAction* MnuEdit_Redo;
    QMenu* MnuOperate;
    QAction* MnuOperate_Search;
    QAction* MnuOperate_Send;
    QAction* MnuOperate_Read;
    QAction* MnuOperate_Balance;
    QAction* MnuOperate_Beckon;
    // The views that can be shown or hidden (the frame log's dock).
    QMenu* MnuView;
    QMenu* MnuHelp;
    QAction* MnuHelp_Content;
    QAction* MnuHelp_About;

    QToolBar* Toolbar1;
    // Buttons 1..7 by index; 3 and 6 are separators. Index 0 is unused.
    std::array<QAction*, 8> ToolbarButtons{};

signals:
    void ToolbarButtonClicked(int index);
};
