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

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

MainMenus::MainMenus(QMainWindow& window) : QObject(&window) {
    QMenuBar* bar = window.menuBar();
    MnuFile = bar->addMenu(QString());
    MnuFile->setObjectName(QStringLiteral("MnuFile"));
    MnuFile_Open = AddEntry(MnuFile, "MnuFile_Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    MnuFile_Save = AddEntry(MnuFile, "MnuFile_Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    MnuFile_SaveAs = AddEntry(MnuFile, "MnuFile_SaveAs", QKeySequence(Qt::CTRL | Qt::Key_A),
                              QKeySequence::SaveAs);
    MnuFile_Recent = MnuFile->addMenu(QString());
    MnuFile_Recent->setObjectName(QStringLiteral("MnuFile_Recent"));
    AddSeparator(MnuFile, "MnuFile_S1");
    MnuFile_Exit =
        AddEntry(MnuFile, "MnuFile_Exit", QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence::Quit);

    MnuEdit = bar->addMenu(QString());
    MnuEdit->setObjectName(QStringLiteral("MnuEdit"));
    // The platform's keys alone: Ctrl+Z, and Ctrl+Shift+Z or whatever else it binds to redo.
    MnuEdit_Undo = AddEntry(MnuEdit, "MnuEdit_Undo");
    MnuEdit_Undo->setShortcuts(QKeySequence::Undo);
    MnuEdit_Redo = AddEntry(MnuEdit, "MnuEdit_Redo");
    MnuEdit_Redo->setShortcuts(QKeySequence::Redo);

    MnuOperate = bar->addMenu(QString());
    MnuOperate->setObjectName(QStringLiteral("MnuOperate"));
    MnuOperate_Search = AddEntry(MnuOperate, "MnuOperate_Search", MenuKeys::Search);
    AddSeparator(MnuOperate, "MnuOperate_S1");
    MnuOperate_Send = AddEntry(MnuOperate, "MnuOperate_Send", QKeySequence(Qt::CTRL | Qt::Key_T));
    MnuOperate_Read = AddEntry(MnuOperate, "MnuOperate_Read", QKeySequence(Qt::CTRL | Qt::Key_R));
    AddSeparator(MnuOperate, "MnuOperate_S2");
    MnuOperate_Balance = AddEntry(MnuOperate, "MnuOperate_Balance", MenuKeys::Balance);
    // The beckon entry has no action of its own; it is kept but not offered.
    MnuOperate_Beckon = AddEntry(MnuOperate, "MnuOperate_Beckon");
    MnuOperate_Beckon->setVisible(false);

    MnuView = bar->addMenu(QString());
    MnuView->setObjectName(QStringLiteral("MnuView"));

    MnuHelp = bar->addMenu(QString());
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuHelp_Content = AddEntry(MnuHelp, "MnuHelp_Content", QKeySequence(Qt::Key_F1));
    AddSeparator(MnuHelp, "MnuHelp_S1");
    MnuHelp_About = AddEntry(MnuHelp, "MnuHelp_About");

    Toolbar1 = window.addToolBar(QString());
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // The bar's design height of 480 twips: 20-pixel images with the bar's own padding.
    Toolbar1->setIconSize(QSize(20, 20));
    QStyle* style = window.style();
    struct Button {
        QStyle::StandardPixmap Icon;
        const LanguageText* ToolTip; // nullptr: a separator
    };
    const Button buttons[8] = {
        {QStyle::SP_CustomBase, nullptr},
        {QStyle::SP_DialogOpenButton, &WindowTexts::ToolTipOpen},
        {QStyle::SP_DialogSaveButton, &WindowTexts::ToolTipSave},
        {QStyle::SP_CustomBase, nullptr},
        {QStyle::SP_ArrowDown, &WindowTexts::ToolTipRead},
        {QStyle::SP_ArrowUp, &WindowTexts::ToolTipSend},
        {QStyle::SP_CustomBase, nullptr},
        {QStyle::SP_MessageBoxQuestion, &WindowTexts::ToolTipHelp},
    };
    for (int i = 1; i <= 7; ++i) {
        QAction* action = nullptr;
        if (buttons[i].ToolTip) {
            action = Toolbar1->addAction(style->standardIcon(buttons[i].Icon), QString());
            action->setToolTip(buttons[i].ToolTip->In(UiLanguage::Chinese));
            connect(action, &QAction::triggered, this, [this, i] { emit ToolbarButtonClicked(i); });
        } else {
            action = Toolbar1->addSeparator();
        }
        action->setObjectName(QStringLiteral("Toolbar1_Button_%1").arg(i));
        ToolbarButtons[size_t(i)] = action;
    }
    // Read and send of the tool bar are the menu's entries under another face: while the menu
    // refuses them (before a search has found a module) the buttons are greyed out too.
    const auto follow = [](QAction* entry, QAction* button) {
        button->setEnabled(entry->isEnabled());
        connect(entry, &QAction::enabledChanged, button, &QAction::setEnabled);
    };
    follow(MnuOperate_Read, ToolbarButtons[4]);
    follow(MnuOperate_Send, ToolbarButtons[5]);
}

void MainMenus::AddView(QAction* toggle, const QKeySequence& shortcut) {
    toggle->setShortcut(shortcut);
    MnuView->addAction(toggle);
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
    const QList<QAction*> actions = Toolbar1->actions();
    for (int i = 0; i < qMin(7, int(actions.size())); ++i) {
        if (!tips[i])
            continue;
        actions[i]->setToolTip(tips[i]->In(language));
        if (QWidget* button = Toolbar1->widgetForAction(actions[i])) {
            button->setAccessibleName(names[i]->In(language));
            button->setAccessibleDescription(descriptions[i]->In(language));
        }
    }
    MnuFile->setTitle(WindowTexts::MnuFile.In(language));
    MnuFile_Open->setText(WindowTexts::MnuFile_Open.In(language));
    MnuFile_Save->setText(WindowTexts::MnuFile_Save.In(language));
    MnuFile_SaveAs->setText(WindowTexts::MnuFile_SaveAs.In(language));
    MnuFile_Exit->setText(WindowTexts::MnuFile_Exit.In(language));
    MnuFile_Recent->setTitle(FileCommandTexts::MnuFile_Recent.In(language));
    MnuEdit->setTitle(UnsentTexts::MnuEdit.In(language));
    MnuEdit_Undo->setText(UnsentTexts::MnuEdit_Undo.In(language));
    MnuEdit_Redo->setText(UnsentTexts::MnuEdit_Redo.In(language));
    MnuOperate->setTitle(WindowTexts::MnuOperate.In(language));
    MnuOperate_Search->setText(WindowTexts::MnuOperate_Search.In(language));
    MnuOperate_Send->setText(WindowTexts::MnuOperate_Send.In(language));
    MnuOperate_Read->setText(WindowTexts::MnuOperate_Read.In(language));
    MnuOperate_Balance->setText(WindowTexts::MnuOperate_Balance.In(language));
    MnuOperate_Beckon->setText(WindowTexts::MnuOperate_Beckon.In(language));
    MnuView->setTitle(FrameLogTexts::MnuView.In(language));
    MnuHelp->setTitle(WindowTexts::MnuHelp.In(language));
    MnuHelp_Content->setText(WindowTexts::MnuHelp_Content.In(language));
    MnuHelp_About->setText(WindowTexts::MnuHelp_About.In(language));
}
