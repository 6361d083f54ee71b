#pragma once

#include "protocol/WindowInterface.h"

// A window that shows nothing. It stands in for the window before one is attached and once the
// window is closing, so that nothing reaches a window that is going away. A question is
// answered with Cancel so that nothing further is sent. Labels count as visible, as in a window
// just built. Windows without controls (the command-line tool's console) build on it and
// override what they show.
class NullWindow : public WindowInterface {
public:
    void SetEnabled(ControlId, bool) override {}
    void SetVisible(ControlId, bool) override {}
    bool IsLabelVisible(LabelId) const override { return true; }
    void SetLabelText(LabelId, const QString&) override {}
    MessageAnswer ShowMessage(const QString&, const QString&, MessageButtons) override {
        return MessageAnswer::Cancel;
    }
    void ShowStatus(const QString&) override {}
    void ShowPortList(const QStringList&, const QList<int>&) override {}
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
    void CalcChnRange(int, int) override {}
};
