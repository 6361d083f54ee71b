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
// only signals; the window decides what it runs. A tool bar button is its menu entry under
// another face.
class MainMenus : public QObject {
    Q_OBJECT
public:
    explicit MainMenus(QMainWindow& window);

    void ApplyTexts(UiLanguage language);
    // Offers a view's show-and-hide entry under View, with its key (MenuKeys).
    void AddView(QAction* toggle, const QKeySequence& shortcut);

    // The menus that other pieces of the window add their entries to, and where in the file
    // menu they go: before its closing separator and Exit.
    QMenu& FileMenu() { return *fileMenu_; }
    QAction* FileMenuEnd() { return fileEnd_; }
    QMenu& RecentMenu() { return *recentMenu_; }
    QMenu& OperateMenu() { return *operateMenu_; }
    // Undo and Redo, which the edits not yet sent drive.
    QAction* UndoEntry() { return undoEntry_; }
    QAction* RedoEntry() { return redoEntry_; }

    // The entries that act on a module greyed out, as before a search has found one; the tool
    // bar's read and send follow them.
    void DisableModuleEntries();

signals:
    // The user chose an entry, or the tool bar's button for it.
    void OpenRequested();
    void SaveRequested();
    void SaveAsRequested();
    void ExitRequested();
    void SearchRequested();
    void SendAllRequested();
    void ReadAllRequested();
    void BalanceRequested();
    void HelpRequested();
    void AboutRequested();

private:
    QMenu* fileMenu_;
    QAction* openEntry_;
    QAction* saveEntry_;
    QAction* saveAsEntry_;
    QMenu* recentMenu_;
    QAction* fileEnd_; // the separator before Exit
    QAction* exitEntry_;
    // Takes back, and does again, the edits of the grids and the information page.
    QMenu* editMenu_;
    QAction* undoEntry_;
    QAction* redoEntry_;
    QMenu* operateMenu_;
    QAction* searchEntry_;
    QAction* sendAllEntry_;
    QAction* readAllEntry_;
    QAction* balanceEntry_;
    QAction* beckonEntry_;
    // The views that can be shown or hidden (the frame log's dock).
    QMenu* viewMenu_;
    QMenu* helpMenu_;
    QAction* contentsEntry_;
    QAction* aboutEntry_;

    QToolBar* toolBar_;
    // Buttons 1..7 by index; 3 and 6 are separators. Index 0 is unused.
    std::array<QAction*, 8> toolButtons_{};
};
