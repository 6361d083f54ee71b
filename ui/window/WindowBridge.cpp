#include "ui/window/WindowBridge.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <utility>

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "protocol/ControlTable.h"
#include "protocol/Core.h"
#include "protocol/Frame.h"
#include "ui/pages/ChannelPage.h"
#include "ui/pages/FrameLabels.h"
#include "ui/pages/FrameTextView.h"
#include "ui/pages/InfoPanel.h"
#include "ui/pages/NoOperatePage.h"
#include "ui/pages/PortComboBox.h"
#include "ui/texts/PortListTexts.h"
#include "ui/texts/WindowTexts.h"
#include "ui/window/FocusReturn.h"
#include "ui/window/MessageBoxLook.h"
#include "ui/window/ModuleTabStrip.h"
#include "ui/window/WindowParts.h"

namespace {

constexpr int kChannelsPerGroup = 4;

// The detail of a problem's box: the cause first, then where the exchange went.
QString DetailOf(const ProblemReport& problem) {
    if (problem.Detail.isEmpty() || problem.Where.isEmpty())
        return problem.Detail + problem.Where;
    return problem.Detail + QStringLiteral("\n\n") + problem.Where;
}

// What an entry of the box shows, to tell whether a new list changes anything.
struct ShownEntry {
    QString Text;
    int Number = 0;
    bool Enabled = true;
    bool operator==(const ShownEntry&) const = default;
};

QList<ShownEntry> ShownEntries(const QComboBox* box) {
    QList<ShownEntry> shown;
    const auto* model = qobject_cast<const QStandardItemModel*>(box->model());
    for (int i = 0; i < box->count(); ++i)
        shown.append(
            {box->itemText(i), box->itemData(i).toInt(), !model || model->item(i)->isEnabled()});
    return shown;
}

// A device named by the user that is not there now is listed as a port that has gone is: greyed,
// with the note beside its name, so that no one picks it believing it is plugged in. The gone
// chosen port comes with its note already.
void AddListedPort(QComboBox* box, PortEntry entry, UiLanguage language) {
    const QString note = PortListTexts::NotConnected.In(language);
    if (!entry.Present && !entry.Name.endsWith(note))
        entry.Name += note;
    PortComboBox::AddPort(box, entry, !entry.Present);
}

} // namespace

WindowBridge::WindowBridge(WindowParts& window, Core& core, FrameLabels& labels)
    : window_(window), core_(core), labels_(labels) {}

void WindowBridge::FindControls() {
    for (const ControlEntry& entry : Controls()) {
        const QString name = QString::fromLatin1(entry.ObjectName);
        if (QAction* action = window_.Widget().findChild<QAction*>(name))
            actions_.insert(int(entry.Id), action);
        else if (QWidget* widget = window_.Widget().findChild<QWidget*>(name))
            controls_.insert(int(entry.Id), widget);
        else
            qFatal("The window has no control named %s", entry.ObjectName);
    }
    labels_.FindLabels(window_.Widget());
}

void WindowBridge::Subscribe() {
    ExchangeEngine& engine = core_.Engine();
    // Direct connections: the window changes in the order the core sets.
    QObject::connect(&engine, &ExchangeEngine::BusyChanged, &window_.Widget(), [this](bool locked) {
        ++figures_.Calls;
        ApplyBusyLock(locked);
    });
    QObject::connect(&engine, &ExchangeEngine::ControlsChanged, &window_.Widget(),
                     [this](const ControlStates& states) {
                         ++figures_.Calls;
                         ApplyControls(states);
                     });
    QObject::connect(&engine, &ExchangeEngine::Problem, &window_.Widget(),
                     [this](const ProblemReport& problem) {
                         ++figures_.Calls;
                         PresentProblem(problem);
                     });
    QObject::connect(&engine, &ExchangeEngine::RequestPrepared, &window_.Widget(),
                     [this](const QByteArray& request) {
                         ++figures_.Calls;
                         RequestPrepared(request);
                     });
    QObject::connect(&engine, &ExchangeEngine::Frame, &window_.Widget(),
                     [this](const FrameEvent& event) {
                         ++figures_.Calls;
                         FrameArrived(event);
                     });
    QObject::connect(&engine, &ExchangeEngine::RecordChanged, &window_.Widget(),
                     [this](int slot, RecordPart part) {
                         ++figures_.Calls;
                         RecordChanged(slot, part);
                     });
    QObject::connect(&core_.Runner(), &BatchRunner::Finished, &window_.Widget(),
                     [this] { ShowChangedViews(); });
}

void WindowBridge::ApplyBusyLock(bool locked) {
    for (const ControlEntry& control : Controls()) {
        if (control.InBusyLock)
            SetEnabled(control.Id, !locked);
    }
}

void WindowBridge::ApplyControls(const ControlStates& states) {
    for (const ControlState& state : states) {
        if (state.Enabled)
            deferred_.Enable(state.Id);
        else
            SetEnabled(state.Id, false);
    }
}

void WindowBridge::PresentProblem(const ProblemReport& problem) {
    // The report is shown once the exchange has unwound; the hold's end closes it.
    QMetaObject::invokeMethod(
        &window_.Widget(),
        [this, problem, hold = ExchangeEngine::ProblemHold(core_.Engine())]() mutable {
            const ExchangeEngine::ProblemHold shown = std::move(hold);
            if (core_.Engine().Aborted())
                return;
            ShowBox(problem.Text, problem.Title, problem.Buttons, MessageIconFor(problem.Buttons),
                    DetailOf(problem));
        },
        Qt::QueuedConnection);
}

void WindowBridge::RequestPrepared(const QByteArray& request) {
    // The group's tab shows the labels the request's text goes to.
    if (request.size() > 5) {
        const RecordPart part = RecordPart::OfBlock(uint8_t(request[5]));
        if (part.PartKind == RecordPart::Kind::ChannelGroup &&
            uint8_t(request[4]) != FrameCode::Balance)
            window_.Channels().ShowGroupTab(part.Group + 1);
        else if (part.PartKind == RecordPart::Kind::NoOperateGroup)
            window_.NoOperate().ShowGroupTab(part.Group + 1);
    }
    const LabelTexts texts = RequestTexts(request, labels_.Shown());
    QHash<int, QString>& kept = requestTexts_[core_.Engine().TargetSlot()];
    for (const LabelText& text : texts)
        kept.insert(int(text.Label), text.Text);
    labels_.Apply(texts);
}

void WindowBridge::FrameArrived(const FrameEvent& event) {
    if (event.Direction != FrameDirection::Received || event.Verdict != FrameVerdict::Accepted)
        return;
    const LabelTexts texts = AnswerTexts(core_.Engine().Target(), event, labels_.Shown());
    QHash<int, QString>& kept = answerTexts_[core_.Engine().TargetSlot()];
    for (const LabelText& text : texts)
        kept.insert(int(text.Label), text.Text);
    labels_.Apply(texts);
}

void WindowBridge::RecordChanged(int slot, RecordPart part) {
    ModuleTable& table = core_.Table();
    if (slot != table.CurrentModule)
        return;
    switch (part.PartKind) {
    case RecordPart::Kind::Whole:
        ShowWholeRecord();
        return;
    case RecordPart::Kind::Information:
        if (ModelForCode(table.Current().TypeCode))
            SetChannelGroupTabs((ChannelsInUse(table.Current()) + kChannelsPerGroup - 1) /
                                kChannelsPerGroup);
        // The panel shows what the module answered (a beckon may even have brought another
        // module); a batch that goes on to read the rest shows it with the whole record, or
        // when it has stopped.
        due_.Information = true;
        break;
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
    const auto due = std::exchange(due_, {});
    if (due.Information)
        FillInfoPanel();
    if (due.NoOperate)
        ShowNoOperateGrid();
    if (due.Channels)
        ShowChnGrid();
    if (due.Calibration)
        ShowCalibrationGrid();
}

void WindowBridge::SetEnabled(ControlId control, bool enabled) {
    deferred_.Drop(control);
    SetEnabledNow(control, enabled);
}

void WindowBridge::SetEnabledNow(ControlId control, bool enabled) {
    ++figures_.Enables;
    if (QWidget* widget = controls_.value(int(control))) {
        const QWidget* focusBefore = window_.Widget().focusWidget();
        if (!enabled)
            KeepFocusBefore(widget);
        widget->setEnabled(enabled);
        if (enabled)
            GiveFocusBack();
        else if (window_.Widget().focusWidget() != focusBefore)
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
    QWidget* focus = window_.Widget().focusWidget();
    if (!focus || (focus != disabled && !disabled->isAncestorOf(focus)))
        return;
    // Focus that Qt lent out while the lock closes belongs to the control kept before.
    if (!keptFocus_ || focus != lentFocus_)
        keptFocus_ = focus;
}

void WindowBridge::NoteFocusLent() {
    if (keptFocus_)
        lentFocus_ = window_.Widget().focusWidget();
}

void WindowBridge::GiveFocusBack() {
    if (!keptFocus_ || !keptFocus_->isEnabled())
        return;
    if (window_.Widget().focusWidget() == lentFocus_ && keptFocus_->isVisible())
        keptFocus_->setFocus(Qt::OtherFocusReason);
    keptFocus_ = nullptr;
    lentFocus_ = nullptr;
}

MessageAnswer WindowBridge::ShowMessage(const QString& text, const QString& title,
                                        MessageButtons buttons) {
    return ShowBox(text, title, buttons, MessageIconFor(buttons));
}

MessageAnswer WindowBridge::ShowDetailedMessage(const QString& text, const QString& title,
                                                const QString& detail, MessageButtons buttons) {
    return ShowBox(text, title, buttons, MessageIconFor(buttons), detail);
}

void WindowBridge::ShowInformation(const QString& text, const QString& title) {
    ShowBox(text, title, MessageButtons::Ok, QMessageBox::Information);
}

MessageAnswer WindowBridge::ShowBox(const QString& text, const QString& title,
                                    MessageButtons buttons, QMessageBox::Icon icon,
                                    const QString& detail) {
    QMessageBox box(&window_.Widget());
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
    WidenForTitle(box);
    KeepDefaultButton(box);
    const FocusReturn focusBack;
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void WindowBridge::ShowStatus(const QString& text) {
    window_.Widget().statusBar()->showMessage(text, 10000);
}

void WindowBridge::ShowPortList(const QStringList& names, const QList<int>& numbers) {
    QComboBox* box = window_.PortBox();
    // The descriptions come with the entries that the commands listed.
    QHash<int, PortEntry> listed;
    for (const PortEntry& entry : core_.Commands().PortEntries())
        listed.insert(entry.Number, entry);
    const UiLanguage language = core_.Table().Language;
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const int number = i < numbers.size() ? numbers.at(i) : 0;
            const PortEntry entry = listed.value(number);
            AddListedPort(box,
                          {names.at(i), int16_t(number), QString(), entry.Description,
                           !listed.contains(number) || entry.Present},
                          language);
        }
        box->setCurrentIndex(names.isEmpty() ? -1 : 0);
        if (!names.isEmpty())
            box->setEditText(PortComboBox::NameAt(box, 0));
    }
    // The selection of the first entry stores its port, as a user's selection would.
    if (!names.isEmpty())
        window_.PortSelected(0);
}

void WindowBridge::RefreshPortList(const QList<PortEntry>& entries) {
    QComboBox* box = window_.PortBox();
    // The list is not pulled from under the person choosing in it; the next look catches up.
    if (box->view()->isVisible())
        return;
    const UiLanguage language = core_.Table().Language;
    const int chosen = core_.Table().Current().ComPort;
    QList<PortEntry> wanted = entries;
    bool chosenListed = false;
    for (const PortEntry& entry : entries)
        chosenListed = chosenListed || entry.Number == chosen;
    // The chosen port that has gone stays chosen, marked, so that no command goes to another
    // port unasked; it is chosen again as it was once the system lists it again.
    const int shownChosen = box->findData(chosen);
    const QString note = PortListTexts::NotConnected.In(language);
    QString chosenName = shownChosen >= 0 ? PortComboBox::NameAt(box, shownChosen) : QString();
    const bool wasGone = chosenName.endsWith(note);
    if (wasGone)
        chosenName.chop(note.size());
    const bool gone = !chosenListed && shownChosen >= 0;
    if (gone)
        wanted.append({chosenName + note, int16_t(chosen), QString(), QString()});
    if (gone)
        wanted.last().Present = false;
    QComboBox probe;
    for (const PortEntry& entry : wanted)
        AddListedPort(&probe, entry, language);
    if (ShownEntries(&probe) == ShownEntries(box))
        return;
    const bool wasEmpty = box->count() == 0;
    const QString shownText = box->currentText();
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const PortEntry& entry : wanted)
            AddListedPort(box, entry, language);
        const int index = box->findData(chosen);
        box->setCurrentIndex(index);
        // A port that the list never held (one from a file) keeps showing as it did.
        box->setEditText(index >= 0 ? PortComboBox::NameAt(box, index) : shownText);
        box->setToolTip(index >= 0 ? box->itemData(index, Qt::ToolTipRole).toString() : QString());
    }
    // The first port of a machine that had none is chosen as the start-up would have chosen it.
    if (wasEmpty && box->count() > 0 && box->currentIndex() < 0) {
        {
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(0);
            box->setEditText(PortComboBox::NameAt(box, 0));
        }
        window_.PortSelected(0);
    }
    if (gone && !wasGone)
        ShowStatus(PortListTexts::PortGone(language, chosenName));
    else
        ShowStatus(PortListTexts::PortsChanged(language, int(entries.size())));
}

void WindowBridge::ClearModuleTabs() {
    // The slots are filled anew by the search that rebuilds the tabs: the texts kept for them
    // belonged to the modules found before.
    answerTexts_.clear();
    requestTexts_.clear();
    window_.ModuleTabs().Clear();
}

void WindowBridge::AddModuleTab(const QString& caption) {
    window_.ModuleTabs().Add(caption);
}

void WindowBridge::SelectModuleTab(int index) {
    window_.ModuleTabs().Select(index);
}

void WindowBridge::ModuleTabSelected() {
    window_.ShowSelectedModule();
}

void WindowBridge::SetChannelGroupTabs(int groups) {
    window_.Channels().SetGroupTabs(groups);
    window_.NoOperate().SetGroupTabs(groups);
}

void WindowBridge::SetProgressMaximum(int maximum) {
    window_.Progress()->setMaximum(maximum);
}

void WindowBridge::SetProgressValue(int value) {
    window_.Progress()->setValue(value);
}

void WindowBridge::SetProgressText(const QString& text) {
    QProgressBar* bar = window_.Progress();
    // A long port name (a device path) would wrap the text over two clipped lines: its middle
    // gives way, the card and the count stay, and the whole text is the bar's tool tip.
    const QFontMetrics metrics = bar->fontMetrics();
    const QString shown = metrics.elidedText(
        text, Qt::ElideMiddle, std::max(0, bar->width() - 2 * metrics.averageCharWidth()));
    // The bar draws its format in place of the per cent figure it draws by default; a '%' of
    // the text (a port's name may hold one) stands for itself, not for one of the bar's values.
    bar->setFormat(QString(shown).replace(QLatin1Char('%'), QStringLiteral("%%")));
    bar->setToolTip(text);
    bar->setTextVisible(!text.isEmpty());
}

void WindowBridge::FillInfoPanel() {
    ++figures_.InfoPanel;
    window_.Info().FillInfoPanel();
}

void WindowBridge::ShowChnGrid() {
    ++figures_.ChannelGrid;
    window_.Channels().ShowChnGrid();
}

void WindowBridge::ShowNoOperateGrid() {
    ++figures_.NoOperateGrid;
    window_.NoOperate().ShowNoOperateGrid();
}

void WindowBridge::ShowCalibrationGrid() {
    ++figures_.CalibrationGrid;
    window_.Channels().ShowCalibrationGrid();
}

void WindowBridge::CalcChnRange(int firstRow, int lastRow) {
    window_.Channels().CalcChnRange(firstRow, lastRow);
}

void WindowBridge::ShowRecordViews() {
    due_ = {};
    FillInfoPanel();
    ShowNoOperateGrid();
    // The calibration grid follows wherever the non-operate grid is rebuilt whole, or it would
    // show another module's values while its edits are stored by this model's layout.
    ShowCalibrationGrid();
    ShowChnGrid();
}

void WindowBridge::ShowWholeRecord() {
    ShowRecordViews();
    FollowModel();
}

void WindowBridge::ShowSelectedModule() {
    ShowWholeRecord();
    // The previews cover the first two groups; the other groups' labels show the last requests
    // that went to this module, never another module's.
    const QHash<int, QString> requests = requestTexts_.value(core_.Table().CurrentModule);
    LabelTexts sent;
    for (const LabelId label :
         {LabelId::lblModuleOperateString_2, LabelId::lblModuleOperateString_3,
          LabelId::lblModuleNoOperateString_2, LabelId::lblModuleNoOperateString_3})
        sent.push_back({label, requests.value(int(label))});
    labels_.Apply(sent);
    labels_.ShowInfoPreview();
    labels_.ShowChannelPreview();
    labels_.ShowNoOperatePreview();
    // An answer text of another module would pass for this one's.
    const QHash<int, QString> kept = answerTexts_.value(core_.Table().CurrentModule);
    LabelTexts answers;
    for (const LabelId label :
         {LabelId::lblModuleReturnString, LabelId::lblModuleOperateReturnString_0,
          LabelId::lblModuleOperateReturnString_1, LabelId::lblModuleOperateReturnString_2,
          LabelId::lblModuleOperateReturnString_3, LabelId::lblModuleNoOperateReturnString_0,
          LabelId::lblModuleNoOperateReturnString_1, LabelId::lblModuleNoOperateReturnString_2,
          LabelId::lblModuleNoOperateReturnString_3})
        answers.push_back({label, kept.value(int(label))});
    labels_.Apply(answers);
    // The first group's texts are in sight, whichever group the other module showed.
    window_.Channels().ShowGroupTab(1);
    window_.NoOperate().ShowGroupTab(1);
}

void WindowBridge::FollowModel() {
    const ModuleTable& table = core_.Table();
    const ModuleRecord& record = table.Current();
    const int channels = ChannelsInUse(record);
    SetChannelGroupTabs((channels + kChannelsPerGroup - 1) / kChannelsPerGroup);
    const bool secondGroup = channels > kChannelsPerGroup;
    window_.Channels().ShowSecondGroupCommands(secondGroup);
    window_.NoOperate().ShowSecondGroupCommands(secondGroup);
    // A module tab names its module's model; a file or a read may have brought another one.
    ModuleTabStrip& tabs = window_.ModuleTabs();
    const int slot = table.CurrentModule;
    if (slot < tabs.count() && slot < table.ModuleCount)
        tabs.setTabText(slot, QString::number(slot + 1) + QLatin1Char(' ') +
                                  TextFieldToString(record.ModelName));
}
