#pragma once

#include "protocol/WindowInterface.h"

// A window that shows nothing. It stands in for the window before one is attached and once the
// window is closing, so that nothing reaches a window that is going away. A question is
// answered with Cancel so that nothing further is sent. Windows without controls (the
// command-line tool's console) build on it and override what they show.
class NullWindow : public WindowInterface {
public:
    void SetVisible(ControlId, bool) override {}
    MessageAnswer ShowMessage(const QString&, const QString&, MessageButtons) override {
        return MessageAnswer::Cancel;
    }
    void ShowStatus(const QString&) override {}
    void ShowPortList(const QStringList&, const QList<int>&) override {}
    void ClearModuleTabs() override {}
    void AddModuleTab(const QString&) override {}
    void SelectModuleTab(int) override {}
    void ModuleTabSelected() override {}
    void SetProgressMaximum(int) override {}
    void SetProgressValue(int) override {}
};
