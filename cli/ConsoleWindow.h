#pragma once

#include <QList>
#include <QStringList>

#include "protocol/WindowInterface.h"

// The window as the command-line tool has it: the messages the window would show in a box go
// to stderr as "Title: text", a question is answered with Cancel (nothing runs unasked), and
// the port list is kept so that the found modules can be named by port.
class ConsoleWindow : public WindowInterface {
public:
    void SetEnabled(ControlId, bool) override {}
    void SetVisible(ControlId, bool) override {}
    bool IsLabelVisible(LabelId) const override { return false; }
    void SetLabelText(LabelId, const QString&) override {}
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowStatus(const QString& text) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;
    void ClearModuleTabs() override {}
    void AddModuleTab(const QString&) override {}
    void SelectModuleTab(int) override {}
    void ModuleTabSelected() override {}
    void SetChannelGroupTabs(int) override {}
    void SelectOperateTab(int) override {}
    void SelectNoOperateTab(int) override {}
    void SetProgressMaximum(int) override {}
    void SetProgressValue(int) override {}
    void FillInfoPanel() override {}
    void ShowChnGrid() override {}
    void ShowNoOperateGrid() override {}
    void ShowCalibrationGrid() override {}

    // The name of the port list entry with this number; the number itself when none.
    QString PortName(int number) const;
    bool HasPorts() const { return !portNumbers_.isEmpty(); }

private:
    QStringList portNames_;
    QList<int> portNumbers_;
};
