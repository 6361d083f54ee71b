#include "ui/WindowBridge.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "model/ModuleTable.h"
#include "protocol/ControlTable.h"
#include "ui/ChannelPage.h"
#include "ui/FrameTextView.h"
#include "ui/InfoPanel.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxLook.h"
#include "ui/ModuleTabStrip.h"
#include "ui/NoOperatePage.h"
#include "ui/WindowTexts.h"

WindowBridge::WindowBridge(MainWindow& window, ModuleTable& table)
    : window_(window), table_(table) {}

void WindowBridge::FindControls() {
    for (const ControlEntry& entry : Controls()) {
        const QString name = QString::fromLatin1(entry.ObjectName);
        if (QAction* action = window_.findChild<QAction*>(name))
            actions_.insert(int(entry.Id), action);
        else if (QWidget* widget = window_.findChild<QWidget*>(name))
            controls_.insert(int(entry.Id), widget);
        else
            qFatal("The window has no control named %s", entry.ObjectName);
    }
    for (const LabelEntry& entry : Labels()) {
        QLabel* label = window_.findChild<QLabel*>(QString::fromLatin1(entry.ObjectName));
        if (!label)
            qFatal("The window has no label named %s", entry.ObjectName);
        labels_.insert(int(entry.Id), label);
    }
}

void WindowBridge::SetEnabled(ControlId control, bool enabled) {
    if (QWidget* widget = controls_.value(int(control))) {
        const QWidget* focusBefore = window_.focusWidget();
        if (!enabled)
            KeepFocusBefore(widget);
        widget->setEnabled(enabled);
        if (enabled)
            GiveFocusBack();
        else if (window_.focusWidget() != focusBefore)
            NoteFocusLent();
    } else if (QAction* action = actions_.value(int(control)))
        action->setEnabled(enabled);
}

void WindowBridge::SetVisible(ControlId control, bool visible) {
    if (QWidget* widget = controls_.value(int(control)))
        widget->setVisible(visible);
    else if (QAction* action = actions_.value(int(control)))
        action->setVisible(visible);
}

void WindowBridge::KeepFocusBefore(QWidget* disabled) {
    // The window's own focus widget: it stays the same while a message box has the keyboard.
    QWidget* focus = window_.focusWidget();
    if (!focus || (focus != disabled && !disabled->isAncestorOf(focus)))
        return;
    // Focus that Qt lent out while the lock closes belongs to the control kept before.
    if (!keptFocus_ || focus != lentFocus_)
        keptFocus_ = focus;
}

void WindowBridge::NoteFocusLent() {
    if (keptFocus_)
        lentFocus_ = window_.focusWidget();
}

void WindowBridge::GiveFocusBack() {
    if (!keptFocus_ || !keptFocus_->isEnabled())
        return;
    if (window_.focusWidget() == lentFocus_ && keptFocus_->isVisible())
        keptFocus_->setFocus(Qt::OtherFocusReason);
    keptFocus_ = nullptr;
    lentFocus_ = nullptr;
}

bool WindowBridge::IsLabelVisible(LabelId label) const {
    const QLabel* widget = labels_.value(int(label));
    return widget && !widget->isHidden();
}

void WindowBridge::SetLabelText(LabelId label, const QString& text) {
    if (QLabel* widget = labels_.value(int(label)))
        widget->setText(text);
}

MessageAnswer WindowBridge::ShowMessage(const QString& text, const QString& title,
                                        MessageButtons buttons) {
    return ShowBox(text, title, buttons, MessageIconFor(buttons));
}

void WindowBridge::ShowInformation(const QString& text, const QString& title) {
    ShowBox(text, title, MessageButtons::Ok, QMessageBox::Information);
}

MessageAnswer WindowBridge::ShowBox(const QString& text, const QString& title,
                                    MessageButtons buttons, QMessageBox::Icon icon) {
    QMessageBox box(&window_);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon);
    QPushButton* ok =
        box.addButton(WindowTexts::ButtonOk.In(table_.Language), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel) {
        QPushButton* cancel =
            box.addButton(WindowTexts::ButtonCancel.In(table_.Language), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    WidenForTitle(box);
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void WindowBridge::ShowStatus(const QString& text) {
    window_.statusBar()->showMessage(text, 10000);
}

void WindowBridge::ShowPortList(const QStringList& names, const QList<int>& numbers) {
    QComboBox* box = window_.PortBox();
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (qsizetype i = 0; i < names.size(); ++i)
            box->addItem(names.at(i), i < numbers.size() ? numbers.at(i) : 0);
        box->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
    // The selection of the first entry stores its port, as a user's selection would.
    if (!names.isEmpty())
        window_.PortSelected(0);
}

void WindowBridge::ClearModuleTabs() {
    window_.ModuleTabs().Clear();
}

void WindowBridge::AddModuleTab(const QString& caption) {
    window_.ModuleTabs().Add(caption);
}

void WindowBridge::SelectModuleTab(int index) {
    window_.ModuleTabs().Select(index);
}

void WindowBridge::ModuleTabSelected() {
    window_.ModuleTabSelected();
}

void WindowBridge::SetChannelGroupTabs(int groups) {
    window_.Channels().Frame4->SetGroupTabs(groups);
    window_.NoOperate().Frame5->SetGroupTabs(groups);
}

void WindowBridge::SelectOperateTab(int index) {
    window_.Channels().Frame4->SelectTab(index);
}

void WindowBridge::SelectNoOperateTab(int index) {
    window_.NoOperate().Frame5->SelectTab(index);
}

void WindowBridge::SetProgressMaximum(int maximum) {
    window_.Progress()->setMaximum(maximum);
}

void WindowBridge::SetProgressValue(int value) {
    window_.Progress()->setValue(value);
}

void WindowBridge::FillInfoPanel() {
    window_.Info().FillInfoPanel();
}

void WindowBridge::ShowChnGrid() {
    window_.Channels().ShowChnGrid();
}

void WindowBridge::ShowNoOperateGrid() {
    window_.NoOperate().ShowNoOperateGrid();
    // Wherever the non-operate grid is rebuilt whole the record may be another one: the
    // calibration grid follows, or it would show another module's values while its edits are
    // stored by this model's layout.
    window_.Channels().ShowCalibrationGrid();
}

void WindowBridge::ShowCalibrationGrid() {
    window_.Channels().ShowCalibrationGrid();
}

void WindowBridge::CalcChnRange(int firstRow, int lastRow) {
    window_.Channels().CalcChnRange(firstRow, lastRow);
}
