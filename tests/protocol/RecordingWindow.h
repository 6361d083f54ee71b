#pragma once

#include <functional>
#include <map>

#include <QList>
#include <QString>
#include <QStringList>

#include "protocol/WindowInterface.h"

// A window that remembers what the protocol did to it. Message boxes are answered from
// `Answers` (OK when it runs dry); `OnMessage` lets a test act while a box is "open".
class RecordingWindow : public WindowInterface {
public:
    struct Message {
        QString Text;
        QString Title;
        MessageButtons Buttons;
    };

    std::map<ControlId, bool> Enabled;
    std::map<ControlId, bool> Visible;
    std::map<LabelId, QString> Labels;
    std::map<LabelId, bool> LabelVisible;
    QList<Message> Messages;
    QList<MessageAnswer> Answers;
    std::function<void(const Message&)> OnMessage;
    QStringList Statuses;
    QStringList PortNames;
    QList<int> PortNumbers;
    QStringList ModuleTabs;
    int SelectedModuleTab = 0;
    int TabSelections = 0;
    QList<int> GroupTabs; // every SetChannelGroupTabs
    int OperateTab = 0;
    int NoOperateTab = 0;
    int ProgressMaximum = 0;
    QList<int> ProgressValues;
    int InfoPanelFills = 0;
    int ChnGridShows = 0;
    int NoOperateGridShows = 0;
    int CalibrationGridShows = 0;
    QList<QPair<int, int>> RangeCalculations; // every CalcChnRange
    int Calls = 0;                            // every call, to see that nothing more arrives

    bool IsEnabled(ControlId control) const {
        const auto it = Enabled.find(control);
        return it != Enabled.end() && it->second;
    }
    bool IsVisible(ControlId control) const {
        const auto it = Visible.find(control);
        return it != Visible.end() && it->second;
    }
    QString Label(LabelId label) const {
        const auto it = Labels.find(label);
        return it == Labels.end() ? QString() : it->second;
    }
    QStringList MessageTexts() const {
        QStringList texts;
        for (const Message& m : Messages)
            texts.append(m.Text);
        return texts;
    }

    void SetEnabled(ControlId control, bool enabled) override {
        ++Calls;
        Enabled[control] = enabled;
    }
    void SetVisible(ControlId control, bool visible) override {
        ++Calls;
        Visible[control] = visible;
    }
    bool IsLabelVisible(LabelId label) const override {
        const auto it = LabelVisible.find(label);
        return it == LabelVisible.end() || it->second;
    }
    void SetLabelText(LabelId label, const QString& text) override {
        ++Calls;
        Labels[label] = text;
    }
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override {
        ++Calls;
        Messages.append({text, title, buttons});
        if (OnMessage)
            OnMessage(Messages.last());
        return Answers.isEmpty() ? MessageAnswer::Ok : Answers.takeFirst();
    }
    void ShowStatus(const QString& text) override {
        ++Calls;
        Statuses.append(text);
    }
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override {
        ++Calls;
        PortNames = names;
        PortNumbers = numbers;
    }
    void ClearModuleTabs() override {
        ++Calls;
        ModuleTabs.clear();
    }
    void AddModuleTab(const QString& caption) override {
        ++Calls;
        ModuleTabs.append(caption);
    }
    void SelectModuleTab(int index) override {
        ++Calls;
        SelectedModuleTab = index;
    }
    void ModuleTabSelected() override {
        ++Calls;
        ++TabSelections;
    }
    void SetChannelGroupTabs(int groups) override {
        ++Calls;
        GroupTabs.append(groups);
    }
    void SelectOperateTab(int index) override {
        ++Calls;
        OperateTab = index;
    }
    void SelectNoOperateTab(int index) override {
        ++Calls;
        NoOperateTab = index;
    }
    void SetProgressMaximum(int maximum) override {
        ++Calls;
        ProgressMaximum = maximum;
    }
    void SetProgressValue(int value) override {
        ++Calls;
        ProgressValues.append(value);
    }
    void FillInfoPanel() override {
        ++Calls;
        ++InfoPanelFills;
    }
    void ShowChnGrid() override {
        ++Calls;
        ++ChnGridShows;
    }
    void ShowNoOperateGrid() override {
        ++Calls;
        ++NoOperateGridShows;
    }
    void ShowCalibrationGrid() override {
        ++Calls;
        ++CalibrationGridShows;
    }
    void CalcChnRange(int firstRow, int lastRow) override {
        ++Calls;
        RangeCalculations.append({firstRow, lastRow});
    }
};
