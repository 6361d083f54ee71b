#pragma once

#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include "protocol/CoreEvents.h"
#include "protocol/WindowInterface.h"
#include "ui/window/DeferredEnables.h"

class Core;
class FrameLabels;
class WindowParts;
class QAction;
class QWidget;

// The window's side of the core: what the core asks and tells directly (WindowInterface), and
// the window routines that run on the core's signals: the busy lock, the page frames of each
// exchange, the messages of a failed exchange, the frame texts and the views of the record.
class WindowBridge : public WindowInterface {
public:
    WindowBridge(WindowParts& window, Core& core, FrameLabels& labels);

    // Looks up the named controls; runs once the window's widgets exist.
    void FindControls();
    // Follows the core's signals; runs once the pages exist.
    void Subscribe();

    void SetEnabled(ControlId control, bool enabled);
    // Gives the enables held back from the end of the last exchange now.
    void SettleControls() { deferred_.Settle(); }
    void SetVisible(ControlId control, bool visible) override;
    MessageAnswer ShowMessage(const QString& text, const QString& title,
                              MessageButtons buttons) override;
    void ShowInformation(const QString& text, const QString& title) override;
    void ShowStatus(const QString& text) override;
    MessageAnswer ShowDetailedMessage(const QString& text, const QString& title,
                                      const QString& detail, MessageButtons buttons) override;
    void ShowPortList(const QStringList& names, const QList<int>& numbers) override;
    void RefreshPortList(const QList<PortEntry>& entries) override;
    void ClearModuleTabs() override;
    void AddModuleTab(const QString& caption) override;
    void SelectModuleTab(int index) override;
    void ModuleTabSelected() override;
    void SetProgressMaximum(int maximum) override;
    void SetProgressValue(int value) override;
    void SetProgressText(const QString& text) override;

    // The window routines of the pages.
    void FillInfoPanel();
    void ShowChnGrid();
    void ShowNoOperateGrid();
    void ShowCalibrationGrid();
    void CalcChnRange(int firstRow, int lastRow);
    void SetChannelGroupTabs(int groups);
    // Every view of the current record: the record has changed as a whole (a read of
    // everything, a file opened): the panel, the grids, the group tabs and buttons and the
    // module tab's caption.
    void ShowWholeRecord();
    // The panel and the grids alone, as the start-up shows them.
    void ShowRecordViews();
    // Another module chosen: every view as for a whole record, and the frame texts of that
    // module: the previews from its record, the answers only as far as they came from it.
    void ShowSelectedModule();

    // What the core made the window do, for the window's own figures: the calls and events
    // that reached it, the controls it enabled or disabled, and each view's rebuilds.
    struct Figures {
        int Calls = 0;
        int Enables = 0;
        int InfoPanel = 0;
        int ChannelGrid = 0;
        int NoOperateGrid = 0;
        int CalibrationGrid = 0;
    };
    const Figures& Counts() const { return figures_; }

private:
    MessageAnswer ShowBox(const QString& text, const QString& title, MessageButtons buttons,
                          QMessageBox::Icon icon, const QString& detail = {});

    void ApplyBusyLock(bool locked);
    // Disables at once; enables once the events queued now have run (see DeferredEnables).
    void ApplyControls(const ControlStates& states);
    void SetEnabledNow(ControlId control, bool enabled);
    // The message of a failed exchange, shown once the core's handling has unwound; the
    // exchange ends when it is closed.
    void PresentProblem(const ProblemReport& problem);
    void RequestPrepared(const QByteArray& request);
    void FrameArrived(const FrameEvent& event);
    // A part of a record has been stored: its view follows once the command has ended.
    void RecordChanged(int slot, RecordPart part);
    void ShowChangedViews();
    // The group tabs, the buttons of the second group and the module tab's caption follow the
    // current record's model.
    void FollowModel();

    // The busy lock greys out the control that the user worked with, and Qt hands its focus to
    // the next control that takes it; when the lock lets go, the focus goes back, unless the
    // user has put it somewhere else meanwhile.
    void KeepFocusBefore(QWidget* disabled);
    // Qt moved the focus away from a control that the lock greyed out.
    void NoteFocusLent();
    void GiveFocusBack();

    WindowParts& window_;
    Core& core_;
    FrameLabels& labels_;
    QHash<int, QWidget*> controls_;
    QHash<int, QAction*> actions_;
    QPointer<QWidget> keptFocus_;
    QPointer<QWidget> lentFocus_; // where Qt put the focus meanwhile
    struct {
        bool Information = false;
        bool Channels = false;
        bool NoOperate = false;
        bool Calibration = false;
    } due_;
    Figures figures_;
    DeferredEnables deferred_{[this](ControlId control) { SetEnabledNow(control, true); }};
    // The answer and request texts each slot's last exchanges left, to show again when it is
    // chosen.
    QHash<int, QHash<int, QString>> answerTexts_;
    QHash<int, QHash<int, QString>> requestTexts_;
};
