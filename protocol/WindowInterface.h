#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "serial/PortList.h"

// The controls of the main window that the protocol commands change. Names follow the window's
// objectNames; array members carry their index in the name.
enum class ControlId {
    // the busy lock, in its order
    cmdBeckon,
    cmdFrame1Receive,
    cmdFrame1Send,
    cmdFrame2Receive,
    cmdFrame2Send,
    cmdFrame3Receive,
    cmdFrame3Send,
    cmdModuleInfoReceive,
    cmdModuleInfoSend,
    cmdNoOperateReceive_0,
    cmdNoOperateReceive_1,
    cmdNoOperateSend_0,
    cmdNoOperateSend_1,
    cmdReceive_0,
    cmdReceive_1,
    cmdSend_0,
    cmdSend_1,
    cmdBalance,
    lblModule_11,
    cmbModuleIndex,
    // frames, tab strips and others
    TabStrip1,
    Frame1,
    Frame2,
    Frame3,
    Frame6,
    ProgressBarModule,
    MnuOperate_Balance,
    MnuOperate_Read,
    MnuOperate_Send,
};

// The frame text labels.
enum class LabelId {
    lblModuleString,
    lblModuleReturnString,
    lblModuleOperateString_0,
    lblModuleOperateString_1,
    lblModuleOperateString_2,
    lblModuleOperateString_3,
    lblModuleOperateReturnString_0,
    lblModuleOperateReturnString_1,
    lblModuleOperateReturnString_2,
    lblModuleOperateReturnString_3,
    lblModuleNoOperateString_0,
    lblModuleNoOperateString_1,
    lblModuleNoOperateString_2,
    lblModuleNoOperateString_3,
    lblModuleNoOperateReturnString_0,
    lblModuleNoOperateReturnString_1,
    lblModuleNoOperateReturnString_2,
    lblModuleNoOperateReturnString_3,
};

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// What the core must ask or tell a person directly: a question before a command goes on, the
// search's result, a status note, the port list, and the search's tabs, progress and the
// controls it changes. Everything else the window learns from the core's signals (busy lock,
// frames, record changes, problems). The main window implements it; tests implement it with a
// recorder; the command-line tool with a console.
class WindowInterface {
public:
    virtual ~WindowInterface() = default;

    // The controls the search shows or hides (its progress bar, cmdBalance); what it enables
    // comes as the engine's ControlsChanged.
    virtual void SetVisible(ControlId control, bool visible) = 0;

    // A modal message box; returns the button pressed. With OK / Cancel it is a question whose
    // answer decides whether the command goes on.
    virtual MessageAnswer ShowMessage(const QString& text, const QString& title,
                                      MessageButtons buttons) = 0;
    MessageAnswer Ask(const QString& text, const QString& title) {
        return ShowMessage(text, title, MessageButtons::OkCancel);
    }
    // A message that reports an outcome rather than a failure (the search's result), with an OK
    // button. Windows without a look of their own show it as any other message.
    virtual void ShowInformation(const QString& text, const QString& title) {
        ShowMessage(text, title, MessageButtons::Ok);
    }
    // A short note in the status bar (a refused command, for example).
    virtual void ShowStatus(const QString& text) = 0;

    // The serial port list cmbComPort: replaced wholesale; the first entry (if any) is selected.
    virtual void ShowPortList(const QStringList& names, const QList<int>& numbers) = 0;
    // The port list listed again while the program runs (a port plugged in or pulled out): the
    // entries are replaced, and the port of the current record stays chosen. Windows without a
    // port list ignore it.
    virtual void RefreshPortList(const QList<PortEntry>& entries) { Q_UNUSED(entries); }
    // A message with more for the person to act on beside its text (the allowed range of a
    // refused value, the file and the reason of a failed save); `detail` empty: none. Windows
    // without a place for it show the text alone.
    virtual MessageAnswer ShowDetailedMessage(const QString& text, const QString& title,
                                              const QString& detail,
                                              MessageButtons buttons = MessageButtons::Ok) {
        Q_UNUSED(detail);
        return ShowMessage(text, title, buttons);
    }

    // The module tab strip TabStripCom.
    virtual void ClearModuleTabs() = 0;
    virtual void AddModuleTab(const QString& caption) = 0;
    virtual void SelectModuleTab(int index) = 0; // 1-based, as the tab strip counts
    // Runs the module tab strip's selection handling for the selected tab.
    virtual void ModuleTabSelected() = 0;

    // The progress bar of the search.
    virtual void SetProgressMaximum(int maximum) = 0;
    virtual void SetProgressValue(int value) = 0;
    // What the search's progress bar says beside its value (empty: nothing). Windows without a
    // bar of their own ignore it.
    virtual void SetProgressText(const QString& text) { Q_UNUSED(text); }
};
