#include "ui/window/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "ui/texts/AccessibleTexts.h"
#include "ui/texts/FileCommandTexts.h"
#include "ui/texts/UnsentTexts.h"
#include "ui/texts/WindowTexts.h"
#include "ui/window/FrameLogTexts.h"
#include "ui/window/MenuKeys.h"

namespace {

QAction* AddEntry(QMenu* menu, const char* name, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// A user of the platform presses its key for the command (Ctrl+Q to quit on most desktops of
// Linux, Ctrl+Shift+S to save under another name); the program's own key stays first.
QAction* AddEntry(QMenu* menu, const char* name, const QKeySequence& shortcut,
                  QKeySequence::StandardKey platform) {
    QAction* action = AddEntry(menu, name);
    action->setShortcuts(WithPlatformKeys(shortcut, QKeySequence::keyBindings(platform)));
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

} // namespace

MainMenus::MainMenus(QMainWindow& window) : QObject(&window) {
    QMenuBar* bar = window.menuBar();
    fileMenu_ = bar->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("MnuFile"));
    openEntry_ = AddEntry(fileMenu_, "MnuFile_Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    saveEntry_ = AddEntry(fileMenu_, "MnuFile_Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsEntry_ = AddEntry(fileMenu_, "MnuFile_SaveAs", QKeySequence(Qt::CTRL | Qt::Key_A),
                            QKeySequence::SaveAs);
    recentMenu_ = fileMenu_->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("MnuFile_Recent"));
    fileEnd_ = AddSeparator(fileMenu_, "MnuFile_S1");
    exitEntry_ =
        AddEntry(fileMenu_, "MnuFile_Exit", QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence::Quit);

    editMenu_ = bar->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("MnuEdit"));
    // The platform's keys alone: Ctrl+Z, and Ctrl+Shift+Z or whatever else it binds to redo.
    undoEntry_ = AddEntry(editMenu_, "MnuEdit_Undo");
    undoEntry_->setShortcuts(QKeySequence::Undo);
    redoEntry_ = AddEntry(editMenu_, "MnuEdit_Redo");
    redoEntry_->setShortcuts(QKeySequence::Redo);

    operateMenu_ = bar->addMenu(QString());
    operateMenu_->setObjectName(QStringLiteral("MnuOperate"));
    searchEntry_ = AddEntry(operateMenu_, "MnuOperate_Search", MenuKeys::Search);
    AddSeparator(operateMenu_, "MnuOperate_S1");
    sendAllEntry_ = AddEntry(operateMenu_, "MnuOperate_Send", QKeySequence(Qt::CTRL | Qt::Key_T));
    readAllEntry_ = AddEntry(operateMenu_, "MnuOperate_Read", QKeySequence(Qt::CTRL | Qt::Key_R));
    AddSeparator(operateMenu_, "MnuOperate_S2");
    balanceEntry_ = AddEntry(operateMenu_, "MnuOperate_Balance", MenuKeys::Balance);
    // The beckon entry has no action of its own; it is kept but not offered.
    beckonEntry_ = AddEntry(operateMenu_, "MnuOperate_Beckon");
    beckonEntry_->setVisible(false);

    viewMenu_ = bar->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("MnuView"));

    helpMenu_ = bar->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("MnuHelp"));
    contentsEntry_ = AddEntry(helpMenu_, "MnuHelp_Content", QKeySequence(Qt::Key_F1));
    AddSeparator(helpMenu_, "MnuHelp_S1");
    aboutEntry_ = AddEntry(helpMenu_, "MnuHelp_About");

    // Each entry tells that it was chosen; the window decides what runs.
    connect(openEntry_, &QAction::triggered, this, &MainMenus::OpenRequested);
    connect(saveEntry_, &QAction::triggered, this, &MainMenus::SaveRequested);
    connect(saveAsEntry_, &QAction::triggered, this, &MainMenus::SaveAsRequested);
    connect(exitEntry_, &QAction::triggered, this, &MainMenus::ExitRequested);
    connect(searchEntry_, &QAction::triggered, this, &MainMenus::SearchRequested);
    connect(sendAllEntry_, &QAction::triggered, this, &MainMenus::SendAllRequested);
    connect(readAllEntry_, &QAction::triggered, this, &MainMenus::ReadAllRequested);
    connect(balanceEntry_, &QAction::triggered, this, &MainMenus::BalanceRequested);
    connect(contentsEntry_, &QAction::triggered, this, &MainMenus::HelpRequested);
    connect(aboutEntry_, &QAction::triggered, this, &MainMenus::AboutRequested);

    toolBar_ = window.addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("Toolbar1"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    // The bar's design height of 480 twips: 20-pixel images with the bar's own padding.
    toolBar_->setIconSize(QSize(20, 20));
    QStyle* style = window.style();
    struct Button {
        QStyle::StandardPixmap Icon;
        const LanguageText* ToolTip; // nullptr: a separator
        // The menu entry that the button triggers: trigger() does nothing while the entry is
        // disabled, so the button cannot run what the menu refuses. None for Help, which opens
        // the contents whatever the menu's state.
        QAction* Entry;
    };
    const Button buttons[8] = {
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_DialogOpenButton, &WindowTexts::ToolTipOpen, openEntry_},
        {QStyle::SP_DialogSaveButton, &WindowTexts::ToolTipSave, saveEntry_},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_ArrowDown, &WindowTexts::ToolTipRead, readAllEntry_},
        {QStyle::SP_ArrowUp, &WindowTexts::ToolTipSend, sendAllEntry_},
        {QStyle::SP_CustomBase, nullptr, nullptr},
        {QStyle::SP_MessageBoxQuestion, &WindowTexts::ToolTipHelp, nullptr},
    };
    for (int i = 1; i <= 7; ++i) {
        QAction* action = nullptr;
        if (buttons[i].ToolTip) {
            action = toolBar_->addAction(style->standardIcon(buttons[i].Icon), QString());
            action->setToolTip(buttons[i].ToolTip->In(UiLanguage::Chinese));
            if (QAction* entry = buttons[i].Entry)
                connect(action, &QAction::triggered, entry, &QAction::trigger);
            else
                connect(action, &QAction::triggered, this, &MainMenus::HelpRequested);
        } else {
            action = toolBar_->addSeparator();
        }
        action->setObjectName(QStringLiteral("Toolbar1_Button_%1").arg(i));
        toolButtons_[size_t(i)] = action;
    }
    // Read and send of the tool bar are the menu's entries under another face: while the menu
    // refuses them (before a search has found a module) the buttons are greyed out too.
    const auto follow = [](QAction* entry, QAction* button) {
        button->setEnabled(entry->isEnabled());
        connect(entry, &QAction::enabledChanged, button, &QAction::setEnabled);
    };
    follow(readAllEntry_, toolButtons_[4]);
    follow(sendAllEntry_, toolButtons_[5]);
}

void MainMenus::DisableModuleEntries() {
    readAllEntry_->setEnabled(false);
    sendAllEntry_->setEnabled(false);
    balanceEntry_->setEnabled(false);
}

void MainMenus::AddView(QAction* toggle, const QKeySequence& shortcut) {
    toggle->setShortcut(shortcut);
    viewMenu_->addAction(toggle);
}

void MainMenus::ApplyTexts(UiLanguage language) {
    // By button index 1..7 less one; the separators have none.
    const LanguageText* tips[7] = {&WindowTexts::ToolTipOpen, &WindowTexts::ToolTipSave, nullptr,
                                   &WindowTexts::ToolTipRead, &WindowTexts::ToolTipSend, nullptr,
                                   &WindowTexts::ToolTipHelp};
    // The buttons show a picture alone: assistive tools are told their names, and their tool
    // tips as what they do.
    const LanguageText* names[7] = {&AccessibleTexts::ToolOpen, &AccessibleTexts::ToolSave, nullptr,
                                    &AccessibleTexts::ToolRead, &AccessibleTexts::ToolSend, nullptr,
                                    &AccessibleTexts::ToolHelp};
    const LanguageText* descriptions[7] = {tips[0],
                                           tips[1],
                                           nullptr,
                                           tips[3],
                                           tips[4],
                                           nullptr,
                                           &AccessibleTexts::ToolHelpDescription};
    const QList<QAction*> actions = toolBar_->actions();
    for (int i = 0; i < qMin(7, int(actions.size())); ++i) {
        if (!tips[i])
            continue;
        actions[i]->setToolTip(tips[i]->In(language));
        if (QWidget* button = toolBar_->widgetForAction(actions[i])) {
            button->setAccessibleName(names[i]->In(language));
            button->setAccessibleDescription(descriptions[i]->In(language));
        }
    }
    fileMenu_->setTitle(WindowTexts::MnuFile.In(language));
    openEntry_->setText(WindowTexts::MnuFile_Open.In(language));
    saveEntry_->setText(WindowTexts::MnuFile_Save.In(language));
    saveAsEntry_->setText(WindowTexts::MnuFile_SaveAs.In(language));
    exitEntry_->setText(WindowTexts::MnuFile_Exit.In(language));
    recentMenu_->setTitle(FileCommandTexts::MnuFile_Recent.In(language));
    editMenu_->setTitle(UnsentTexts::MnuEdit.In(language));
    undoEntry_->setText(UnsentTexts::MnuEdit_Undo.In(language));
    redoEntry_->setText(UnsentTexts::MnuEdit_Redo.In(language));
    operateMenu_->setTitle(WindowTexts::MnuOperate.In(language));
    searchEntry_->setText(WindowTexts::MnuOperate_Search.In(language));
    sendAllEntry_->setText(WindowTexts::MnuOperate_Send.In(language));
    readAllEntry_->setText(WindowTexts::MnuOperate_Read.In(language));
    balanceEntry_->setText(WindowTexts::MnuOperate_Balance.In(language));
    beckonEntry_->setText(WindowTexts::MnuOperate_Beckon.In(language));
    viewMenu_->setTitle(FrameLogTexts::MnuView.In(language));
    helpMenu_->setTitle(WindowTexts::MnuHelp.In(language));
    contentsEntry_->setText(WindowTexts::MnuHelp_Content.In(language));
    aboutEntry_->setText(WindowTexts::MnuHelp_About.In(language));
}
