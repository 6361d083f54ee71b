/*
 * Turns the engine's signals into changes of the main window and gives the core calls for
 * messages, tabs, progress and redraws. FindControls must run before signals arrive, as it fills
 * the tables that SetEnabled and SetVisible use; Subscribe then makes the connections. Changes to
 * the current record are noted in due_ and drawn at once or, during a batch, when it finishes.
 * While controls are locked, the bridge remembers which one had the keyboard focus and returns it
 * afterwards.
 */
#include "ui/WindowBridge.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <utility>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ControlTable.h"
#include "protocol/Core.h"
#include "protocol/Frame.h"
#include "ui/ChannelPage.h"
#include "ui/FrameLabels.h"
#include "ui/FrameTextView.h"
#include "ui/InfoPanel.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxLook.h"
#include "ui/ModuleTabStrip.h"
#include "ui/NoOperatePage.h"
#include "ui/WindowTexts.h"

namespace {

constexpr int kChannelsPerGroup = 4;

} // namespace

WindowBridge::WindowBridge(MainWindow& window, Core& core, FrameLabels& labels)
    : window_(window), core_(core), labels_(labels) {}

// Actions are tried first, then widgets, by object name through the whole window. qFatal ends the
// program, so a renamed or forgotten control shows up at start-up and not as a call without
// effect.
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
    labels_.FindLabels(window_);
}

// The lambdas hold this bridge, but the context object is the window, so the connections do not
// end with the bridge: it must live as long as the engine can emit. Call this once, or each signal
// is handled twice.
void WindowBridge::Subscribe() {
    ExchangeEngine& engine = core_.Engine();
    // Direct connections: the window changes in the order the core sets.
    QObject::connect(&engine, &ExchangeEngine::BusyChanged, &window_,
                     [this](bool locked) { ApplyBusyLock(locked); });
    QObject::connect(&engine, &ExchangeEngine::ControlsChanged, &window_,
                     [this](const ControlStates& states) { ApplyControls(states); });
    QObject::connect(&engine, &ExchangeEngine::Problem, &window_,
                     [this](const ProblemReport& problem) { PresentProblem(problem); });
    QObject::connect(&engine, &ExchangeEngine::RequestPrepared, &window_,
                     [this](const QByteArray& request) { RequestPrepared(request); });
    QObject::connect(&engine, &ExchangeEngine::Frame, &window_,
                     [this](const FrameEvent& event) { FrameArrived(event); });
    QObject::connect(&engine, &ExchangeEngine::RecordChanged, &window_,
                     [this](int slot, RecordPart part) { RecordChanged(slot, part); });
    QObject::connect(&core_.Runner(), &BatchRunner::Finished, &window_,
                     [this] { ShowChangedViews(); });
}

// Unlocking enables each control in the lock, whatever its state was before. A control that has to
// stay disabled needs an ApplyControls afterwards.
void WindowBridge::ApplyBusyLock(bool locked) {
    for (const ControlEntry& control : Controls()) {
        if (control.InBusyLock)
            SetEnabled(control.Id, !locked);
    }
}

void WindowBridge::ApplyControls(const ControlStates& states) {
    for (const ControlState& state : states)
        SetEnabled(state.Id, state.Enabled);
}

void WindowBridge::PresentProblem(const ProblemReport& problem) {
    ExchangeEngine& engine = core_.Engine();
    // The engine is held first and the box is queued, so the signal handler returns before the
    // modal box starts its own event loop. The report is copied into the lambda because the
    // reference may be gone by the time it runs.
    engine.HoldProblem();
    QMetaObject::invokeMethod(
        &window_,
        [this, problem] {
            ExchangeEngine& engine = core_.Engine();
            // The engine may have been aborted between queueing and now; then no box appears and
            // ProblemClosed is not called.
            if (engine.Aborted())
                return;
            ShowBox(problem.Text, problem.Title, problem.Buttons, MessageIconFor(problem.Buttons),
                    problem.Detail);
            engine.ProblemClosed();
        },
        Qt::QueuedConnection);
}

void WindowBridge::RequestPrepared(const QByteArray& request) {
    // The group's tab shows the labels the request's text goes to.
    if (request.size() > 5) {
        // Bytes 4 and 5 are read, hence the test for at least six bytes. Byte 5 names the block
        // and byte 4 is compared with the function code, so a balance request leaves the tab
        // alone. Groups count from 0 and tabs from 1: group 0 selects tab 1.
        const RecordPart part = RecordPart::OfBlock(uint8_t(request[5]));
        if (part.PartKind == RecordPart::Kind::ChannelGroup &&
            uint8_t(request[4]) != FrameCode::Balance)
            window_.Channels().Frame4->SelectTab(part.Group + 1);
        else if (part.PartKind == RecordPart::Kind::NoOperateGroup)
            window_.NoOperate().Frame5->SelectTab(part.Group + 1);
    }
    labels_.Apply(RequestTexts(request, labels_.Shown()));
}

void WindowBridge::FrameArrived(const FrameEvent& event) {
    // Frames that were sent, and answers that were not accepted, change neither the panel nor the
    // labels.
    if (event.Direction != FrameDirection::Received || event.Verdict != FrameVerdict::Accepted)
        return;
    // A beckon may have brought a different module: the panel shows it whole.
    if (event.Code == FrameCode::Beckon)
        FillInfoPanel();
    labels_.Apply(AnswerTexts(core_.Engine().Target(), event, labels_.Shown()));
}

// A change in a slot that is not on show needs no drawing. A whole record is drawn at once, even
// within a batch, whereas the group parts only mark their grid as due.
void WindowBridge::RecordChanged(int slot, RecordPart part) {
    ModuleTable& table = core_.Table();
    if (slot != table.CurrentModule)
        return;
    switch (part.PartKind) {
    case RecordPart::Kind::Whole:
        ShowWholeRecord();
        return;
    case RecordPart::Kind::Information:
        // Rounds up to full groups of four: 8 channels give (8 + 3) / 4 = 2 tabs, and 10 give 13 /
        // 4 = 3. With an unknown type code the tabs stay as they are.
        if (ModelForCode(table.Current().TypeCode))
            SetChannelGroupTabs((ChannelsInUse(table.Current()) + kChannelsPerGroup - 1) /
                                kChannelsPerGroup);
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
    // Within a batch the views are rebuilt once, when it has ended.
    if (!core_.Runner().Running())
        ShowChangedViews();
}

void WindowBridge::ShowChangedViews() {
    // Takes the marks and clears them before drawing, so a change noted during the redraw is kept
    // for the next call.
    const auto due = std::exchange(due_, {});
    if (due.NoOperate)
        ShowNoOperateGrid();
    if (due.Channels)
        ShowChnGrid();
    if (due.Calibration)
        ShowCalibrationGrid();
}

// Qt moves the focus on when the focused widget is disabled, so it is noted before and compared
// after. Example: A has the focus and is disabled, Qt lends it to B; B is disabled too and C gets
// it. A stays the kept control and C becomes the lent one, so enabling A moves the focus from C
// back to A.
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
    // Disabling a container also disables what it holds, so focus inside the disabled widget
    // counts as well as focus on it.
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
    // While the kept control is still disabled, directly or through a parent, the note stays for a
    // later call.
    if (!keptFocus_ || !keptFocus_->isEnabled())
        return;
    // If the focus is no longer where Qt had put it, it was moved on purpose and stays there.
    if (window_.focusWidget() == lentFocus_ && keptFocus_->isVisible())
        keptFocus_->setFocus(Qt::OtherFocusReason);
    // Both are cleared even when the focus was not returned, so an old note cannot affect the next
    // lock.
    keptFocus_ = nullptr;
    lentFocus_ = nullptr;
}

MessageAnswer WindowBridge::ShowMessage(const QString& text, const QString& title,
                                        MessageButtons buttons) {
    return ShowBox(text, title, buttons, MessageIconFor(buttons));
}

void WindowBridge::ShowInformation(const QString& text, const QString& title) {
    ShowBox(text, title, MessageButtons::Ok, QMessageBox::Information);
}

// Blocks until answered, with events still handled. Escape answers Cancel if there is such a
// button, otherwise Ok. The detail section appears only for a non-empty detail.
MessageAnswer WindowBridge::ShowBox(const QString& text, const QString& title,
                                    MessageButtons buttons, QMessageBox::Icon icon,
                                    const QString& detail) {
    QMessageBox box(&window_);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title);
    box.setText(text);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.setIcon(icon);
    QPushButton* ok =
        box.addButton(WindowTexts::ButtonOk.In(core_.Table().Language), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    if (buttons == MessageButtons::OkCancel) {
        QPushButton* cancel = box.addButton(WindowTexts::ButtonCancel.In(core_.Table().Language),
                                            QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    // Runs after the title, text and buttons are set, since these determine the size the box would
    // take by itself.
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
        // Stops the box from reporting selections while it is being refilled; the scope ends
        // before the explicit PortSelected call.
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

void WindowBridge::SetProgressMaximum(int maximum) {
    window_.Progress()->setMaximum(maximum);
}

void WindowBridge::SetProgressValue(int value) {
    window_.Progress()->setValue(value);
}

// The rebuilds_ counters count redraws requested through the bridge; a redraw called directly on a
// page is not included.
void WindowBridge::FillInfoPanel() {
    ++rebuilds_.InfoPanel;
    window_.Info().FillInfoPanel();
}

void WindowBridge::ShowChnGrid() {
    ++rebuilds_.ChannelGrid;
    window_.Channels().ShowChnGrid();
}

void WindowBridge::ShowNoOperateGrid() {
    ++rebuilds_.NoOperateGrid;
    window_.NoOperate().ShowNoOperateGrid();
}

void WindowBridge::ShowCalibrationGrid() {
    ++rebuilds_.CalibrationGrid;
    window_.Channels().ShowCalibrationGrid();
}

void WindowBridge::CalcChnRange(int firstRow, int lastRow) {
    window_.Channels().CalcChnRange(firstRow, lastRow);
}

void WindowBridge::ShowWholeRecord() {
    // Everything is drawn below, so earlier marks are dropped; otherwise the end of a batch would
    // rebuild the same grids again.
    due_ = {};
    FillInfoPanel();
    ShowNoOperateGrid();
    // The calibration grid follows wherever the non-operate grid is rebuilt whole, or it would
    // show another module's values while its edits are stored by this model's layout.
    ShowCalibrationGrid();
    ShowChnGrid();
}
