/*
 * Stands in for the main window in protocol tests by turning core signals and window calls into
 * plain fields that a test can compare. Attach subscribes to the engine and the batch runner, then
 * registers the object as the core's window, so it has to come before the first command. Control
 * locks, frame texts and record changes arrive as signals, while tabs, progress and message boxes
 * arrive as direct calls. Changes to grid data are first noted in due_ and counted as shown at
 * once when no batch runs, otherwise when the batch finishes.
 */
#pragma once

#include <functional>
#include <map>

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ControlTable.h"
#include "protocol/Core.h"
#include "protocol/FrameTexts.h"
#include "protocol/WindowInterface.h"

// A window that remembers what the core did to it: what it was asked and told, and what it
// would show from the core's signals, applied as the main window applies them (the busy lock,
// the page frames, the frame texts, the views rebuilt once a command has ended). Message boxes
// are answered from `Answers` (OK when it runs dry); `OnMessage` lets a test act while a box
// is "open".
class RecordingWindow : public WindowInterface {
public:
    struct Message {
        QString Text;
        QString Title;
        MessageButtons Buttons;
    };

    // Holds an entry only for controls that a signal or call has touched, so a count of 0 tells
    // "left alone" apart from "disabled".
    std::map<ControlId, bool> Enabled;
    std::map<ControlId, bool> Visible;
    std::map<LabelId, QString> Labels;
    std::map<LabelId, bool> LabelVisible;
    QList<Message> Messages;
    QStringList Details; // the detail of every problem reported, in order
    QStringList Wheres;  // where the exchange of every problem reported went, in order
    QList<QList<PortEntry>> PortRefreshes; // every refreshed port list
    QList<MessageAnswer> Answers;
    std::function<void(const Message&)> OnMessage;
    QStringList Statuses;
    QStringList PortNames;
    QList<int> PortNumbers;
    QStringList ModuleTabs;
    int SelectedModuleTab = 0;
    int TabSelections = 0;
    QList<int> GroupTabs; // every change of the channel group tabs
    int OperateTab = 0;
    int NoOperateTab = 0;
    int ProgressMaximum = 0;
    QList<int> ProgressValues;
    QStringList ProgressTexts;
    int InfoPanelFills = 0;
    int ChnGridShows = 0;
    int NoOperateGridShows = 0;
    int CalibrationGridShows = 0;
    QList<QPair<int, RecordPart>> Changes; // every RecordChanged
    QList<FrameEvent> Frames;              // every frame event
    int Calls = 0;                         // every call and event, to see that nothing more arrives

    // The lambdas capture this and are connected without a context object, so the window must stay
    // alive for as long as the core can emit signals.
    void Attach(Core& core) {
        core_ = &core;
        ExchangeEngine& engine = core.Engine();
        QObject::connect(&engine, &ExchangeEngine::BusyChanged, [this](bool locked) {
            ++Calls;
            for (const ControlEntry& control : Controls()) {
                if (control.InBusyLock)
                    Enabled[control.Id] = !locked;
            }
        });
        QObject::connect(&engine, &ExchangeEngine::ControlsChanged,
                         [this](const ControlStates& states) {
                             ++Calls;
                             for (const ControlState& state : states)
                                 Enabled[state.Id] = state.Enabled;
                         });
        // Calls is not raised here because ShowMessage does it. The detail and place are stored
        // first, so an OnMessage handler already finds them in the lists.
        QObject::connect(&engine, &ExchangeEngine::Problem, [this](const ProblemReport& problem) {
            Details.append(problem.Detail);
            Wheres.append(problem.Where);
            ShowMessage(problem.Text, problem.Title, problem.Buttons);
        });
        QObject::connect(&engine, &ExchangeEngine::RequestPrepared, [this](const QByteArray& f) {
            ++Calls;
            // Byte 5 holds the block and byte 4 the code: in AA AA 03 03 11 00 14 they are 00 and
            // 11. A frame too short to have a byte 5 is looked up as block 0xFF instead of being
            // read past its end.
            const RecordPart part = RecordPart::OfBlock(f.size() > 5 ? uint8_t(f[5]) : 0xFF);
            // Groups count from 0 and tabs from 1, so a request for group 0 brings up tab 1. A
            // channel group request with code 0x14 leaves the operate tab where it was.
            if (part.PartKind == RecordPart::Kind::ChannelGroup && uint8_t(f[4]) != 0x14)
                OperateTab = part.Group + 1;
            else if (part.PartKind == RecordPart::Kind::NoOperateGroup)
                NoOperateTab = part.Group + 1;
            Apply(RequestTexts(f, Shown()));
        });
        QObject::connect(&engine, &ExchangeEngine::Frame, [this](const FrameEvent& event) {
            ++Calls;
            Frames.append(event);
            // Sent and rejected frames stay in Frames for the tests, but only an accepted answer
            // may change the panel count and the label texts.
            if (event.Direction != FrameDirection::Received ||
                event.Verdict != FrameVerdict::Accepted)
                return;
            if (event.Code == 0x10)
                ++InfoPanelFills;
            Apply(AnswerTexts(core_->Engine().Target(), event, Shown()));
        });
        QObject::connect(&engine, &ExchangeEngine::RecordChanged, [this](int slot, RecordPart p) {
            ++Calls;
            Changes.append({slot, p});
            RecordChanged(slot, p);
        });
        // Changes held back during a batch are counted here; without this connection they would
        // wait for the next change made outside a batch.
        QObject::connect(&core.Runner(), &BatchRunner::Finished, [this] { ShowDue(); });
        core.SetWindow(this);
    }

    // A control without an entry reads as disabled, so a false result does not prove that the core
    // disabled it.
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
    // The parts changed, in order, whatever the slot.
    QList<RecordPart> ChangedParts() const {
        QList<RecordPart> parts;
        for (const auto& change : Changes)
            parts.append(change.second);
        return parts;
    }

    // The information preview as the window rebuilds it after an edit: not while an answer is
    // being shown.
    void ShowInfoPreview() {
        // While a response is being shown the label keeps its text, so an edit cannot overwrite
        // the answer on display.
        if (!core_->Engine().ShowingResponse())
            Labels[LabelId::lblModuleString] = InfoFrameText(core_->Table().Current(), 0x12);
    }

    void SetEnabled(ControlId control, bool enabled) {
        ++Calls;
        Enabled[control] = enabled;
    }
    void SetVisible(ControlId control, bool visible) override {
        ++Calls;
        Visible[control] = visible;
    }
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override {
        ++Calls;
        Messages.append({text, title, buttons});
        // The handler runs after the message is recorded and before an answer is taken, so it can
        // still append the answer for this very box.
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
    void RefreshPortList(const QList<PortEntry>& entries) override {
        ++Calls;
        PortRefreshes.append(entries);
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
    void SetProgressMaximum(int maximum) override {
        ++Calls;
        ProgressMaximum = maximum;
    }
    void SetProgressValue(int value) override {
        ++Calls;
        ProgressValues.append(value);
    }
    void SetProgressText(const QString& text) override {
        ++Calls;
        ProgressTexts.append(text);
    }

private:
    // A label without an entry counts as visible, the opposite of IsVisible for controls; a test
    // hides one by storing false in LabelVisible. The map is read when the returned function is
    // called, not when it is made.
    LabelShown Shown() const {
        return [this](LabelId label) {
            const auto it = LabelVisible.find(label);
            return it == LabelVisible.end() || it->second;
        };
    }
    // Labels that the list does not mention keep their earlier text.
    void Apply(const LabelTexts& texts) {
        for (const LabelText& text : texts)
            Labels[text.Label] = text.Text;
    }
    void RecordChanged(int slot, RecordPart part) {
        const ModuleTable& table = core_->Table();
        // A change to another slot is still in Changes, since the signal handler appends it before
        // calling this, but it refreshes nothing on view.
        if (slot != table.CurrentModule)
            return;
        switch (part.PartKind) {
        case RecordPart::Kind::Whole:
            // A whole-record change refreshes all views at once, even during a batch. Clearing the
            // pending flags first keeps the end of the batch from counting the same views again.
            due_ = {};
            ++InfoPanelFills;
            ++NoOperateGridShows;
            ++CalibrationGridShows;
            ++ChnGridShows;
            return;
        case RecordPart::Kind::Information:
            // Rounds up to groups of four channels: 8 channels give (8 + 3) / 4 = 2 tabs and 6
            // also give 2. A type code without a known model adds no entry.
            if (ModelForCode(table.Current().TypeCode))
                GroupTabs.append((ChannelsInUse(table.Current()) + 3) / 4);
            return;
        case RecordPart::Kind::ChannelGroup:
            due_.Channels = true;
            break;
        case RecordPart::Kind::NoOperateGroup:
            due_.NoOperate = true;
            break;
        case RecordPart::Kind::CalibrationGroup:
            due_.Calibration = true;
            break;
        }
        // During a batch the flags only gather; ShowDue then runs on the runner's Finished signal.
        if (!core_->Runner().Running())
            ShowDue();
    }
    void ShowDue() {
        // Each flag adds 0 or 1, so four calibration groups read in one batch raise
        // CalibrationGridShows by one, not four.
        NoOperateGridShows += due_.NoOperate;
        ChnGridShows += due_.Channels;
        CalibrationGridShows += due_.Calibration;
        // Resetting the flags makes a further call without new changes add nothing.
        due_ = {};
    }

    Core* core_ = nullptr;
    struct {
        bool Channels = false;
        bool NoOperate = false;
        bool Calibration = false;
    } due_;
};
