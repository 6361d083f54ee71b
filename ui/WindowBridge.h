#pragma once

#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include "protocol/WindowInterface.h"

class MainWindow;
class ModuleTable;
class QAction;
class QLabel;
class QWidget;

// The protocol's view of the main window: every control that the protocol names is found once
// by its objectName (from the control table) and changed here; panels and grids are the pages'
// own business and are passed on to them.
class WindowBridge : public WindowInterface {
public:
    WindowBridge(MainWindow& window, ModuleTable& table);

    // Looks up the named controls; runs once the window's widgets exist.
    void FindControls();

    void SetEnabled(ControlId control, bool enabled) override;
    void SetVisible(ControlId control, bool visible) override;
    bool IsLabelVisible(LabelId label) const override;
    void SetLabelText(LabelId label, const QString& text) override;
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowInformation(const QString& text, const QString& title) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;
    void ClearModuleTabs() override;
    void AddModuleTab(const QString& caption) override;
    void SelectModuleTab(int index) override;
    void ModuleTabSelected() override;
    void SetChannelGroupTabs(int groups) override;
    void SelectOperateTab(int index) override;
    void SelectNoOperateTab(int index) override;
    void SetProgressMaximum(int maximum) override;
    void SetProgressValue(int value) override;
    void FillInfoPanel() override;
    void ShowChnGrid() override;
    void ShowNoOperateGrid() override;
    void ShowCalibrationGrid() override;
    void CalcChnRange(int firstRow, int lastRow) override;

private:
    MessageAnswer ShowBox(const QString& text, const QString& title, MessageButtons buttons,
                          QMessageBox::Icon icon);

    // The busy lock greys out the control that the user worked with, and Qt hands its focus to
    // the next control that takes it; when the lock lets go, the focus goes back, unless the
    // user has put it somewhere else meanwhile.
    void KeepFocusBefore(QWidget* disabled);
    // Qt moved the focus away from a control that the lock greyed out.
    void NoteFocusLent();
    void GiveFocusBack();

    MainWindow& window_;
    ModuleTable& table_;
    QHash<int, QWidget*> controls_;
    QHash<int, QAction*> actions_;
    QHash<int, QLabel*> labels_;
    QPointer<QWidget> keptFocus_;
    QPointer<QWidget> lentFocus_; // where Qt put the focus meanwhile
};
