#include "protocol/ExchangeEngine.h"

#include <QEventLoop>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "serial/SerialLink.h"

namespace {

// The controls of the busy lock, in the order the window lists them.
constexpr ControlId kBusyLock[] = {
    ControlId::cmdBeckon,
    ControlId::cmdFrame1Receive,
    ControlId::cmdFrame1Send,
    ControlId::cmdFrame2Receive,
    ControlId::cmdFrame2Send,
    ControlId::cmdFrame3Receive,
    ControlId::cmdFrame3Send,
    ControlId::cmdModuleInfoReceive,
    ControlId::cmdModuleInfoSend,
    ControlId::cmdNoOperateReceive_0,
    ControlId::cmdNoOperateReceive_1,
    ControlId::cmdNoOperateSend_0,
    ControlId::cmdNoOperateSend_1,
    ControlId::cmdReceive_0,
    ControlId::cmdReceive_1,
    ControlId::cmdSend_0,
    ControlId::cmdSend_1,
    ControlId::cmdBalance,
    ControlId::lblModule_11,
    ControlId::cmbModuleIndex,
};

constexpr int kBalanceThreshold = kBalanceFrameBytes;
constexpr int kDataThreshold = kDataFrameBytes;

} // namespace

ExchangeEngine::ExchangeEngine(ModuleTable& table, SerialLink& link, WindowInterface& window,
                               QObject* parent)
    : QObject(parent), table_(table), link_(link), window_(&window) {
    // Precise timers keep the 200 ms poll ahead of the 250 ms search time-out; coarse ones may
    // drift by 5 % and let the time-out win on a module that answered in time.
    tmrNewData.setTimerType(Qt::PreciseTimer);
    tmrOver.setTimerType(Qt::PreciseTimer);
    tmrNewData.setInterval(kPollIntervalMs);
    tmrOver.setInterval(kFirstTimeoutMs);
    connect(&tmrNewData, &QTimer::timeout, this, &ExchangeEngine::PollTick);
    connect(&tmrOver, &QTimer::timeout, this, &ExchangeEngine::TimeoutTick);
}

ExchangeEngine::~ExchangeEngine() {
    StopTimers();
    if (link_.IsOpen())
        link_.ClosePort();
}

void ExchangeEngine::SetHandler(OperationKind kind, ResponseHandler handler) {
    const int i = static_cast<int>(kind);
    if (i >= 1 && i <= 4)
        handlers_[i] = std::move(handler);
}

int32_t ExchangeEngine::Language() const {
    return table_.Language;
}

void ExchangeEngine::SetCommandsEnabled(bool enable) {
    const bool effective = enable && ReleaseAllowed && !table_.Searching;
    for (ControlId control : kBusyLock)
        Window().SetEnabled(control, effective);
}

void ExchangeEngine::EndExchangeWindow() {
    SetCommandsEnabled(true);
    Window().SetEnabled(ControlId::TabStrip1, true);
    Window().SetEnabled(ControlId::Frame1, !table_.Searching);
    Window().SetEnabled(ControlId::Frame2, true);
    Window().SetEnabled(ControlId::Frame3, false);
}

bool ExchangeEngine::BeginExchange(uint8_t code, OperationKind operation, ControlId pageFrame) {
    if (aborted_) {
        Received = true;
        ExchangeFailed = true;
        lastEnd_ = ExchangeEnd::Aborted;
        return false;
    }
    inFlight_ = true;
    lastEnd_ = ExchangeEnd::InFlight;
    SetCommandsEnabled(false);
    PendingCommand = code;
    Window().SetEnabled(ControlId::TabStrip1, false);
    Window().SetEnabled(pageFrame, false);
    Received = false;
    ExchangeFailed = false;
    Operation = operation;
    return true;
}

bool ExchangeEngine::SendRequest(const QByteArray& frame, LabelId sendLabel, int16_t port,
                                 const OpenFailure& failure, bool restoreWindow) {
    if (aborted_) {
        Finish(ExchangeEnd::Aborted);
        return false;
    }
    Window().SetLabelText(sendLabel, FrameText(frame));
    if (!link_.OpenPort(port)) {
        Window().ShowMessage(failure.Text, failure.Title, MessageButtons::Ok);
        if (restoreWindow)
            EndExchangeWindow();
        Finish(ExchangeEnd::PortNotOpened);
        return false;
    }
    if (!link_.WritePort(frame)) {
        // The device went away between the open and the write.
        link_.ClosePort();
        Fail(Text(MessageTexts::WriteFailed), restoreWindow, ExchangeEnd::LinkFailed);
        return false;
    }
    tmrNewData.start();
    tmrOver.start();
    return true;
}

void ExchangeEngine::FailCommand(const QString& description, bool restoreWindow) {
    Fail(description, restoreWindow, ExchangeEnd::CommandFailed);
}

void ExchangeEngine::Fail(const QString& description, bool restoreWindow, ExchangeEnd end) {
    if (!aborted_) {
        Window().ShowMessage(description, QString::fromUtf8(MessageTexts::TitleError),
                             MessageButtons::Ok);
        if (restoreWindow)
            EndExchangeWindow();
    }
    Finish(aborted_ ? ExchangeEnd::Aborted : end);
}

void ExchangeEngine::PollTick() {
    ShowingResponse = true;
    const int32_t waiting = link_.BytesWaiting();
    const int threshold = PendingCommand == FrameCode::Balance ? kBalanceThreshold : kDataThreshold;
    if (waiting < threshold) {
        ShowingResponse = false;
        return;
    }
    StopTimers();
    const QByteArray bytes = link_.ReadWaiting(threshold);
    const QByteArray candidate = LocateFrame(bytes);
    link_.ClosePort();

    const auto responseCode = static_cast<uint8_t>(PendingCommand + FrameCode::ResponseOffset);
    const ResponseHandler& handler =
        Operation >= 1 && Operation <= 4 ? handlers_[Operation] : handlers_[0];
    const bool accepted = handler && handler(candidate, responseCode);
    if (accepted) {
        Received = true;
    } else {
        Window().ShowMessage(Text(MessageTexts::ReturnDataFail),
                             Text(MessageTexts::TitleModuleSetup), MessageButtons::Ok);
        ExchangeFailed = true;
    }
    EndExchangeWindow();
    ShowingResponse = false;
    Finish(accepted ? ExchangeEnd::Accepted : ExchangeEnd::Rejected);
}

void ExchangeEngine::TimeoutTick() {
    StopTimers();
    Received = true;
    ExchangeFailed = true;
    ReleaseAllowed = true;
    SetCommandsEnabled(true);
    link_.ClosePort();
    Window().SetEnabled(ControlId::TabStrip1, true);
    Window().SetEnabled(ControlId::Frame1, !table_.Searching);
    Window().SetEnabled(ControlId::Frame2, true);
    Window().SetEnabled(ControlId::Frame3, false);
    if (!table_.Searching)
        Window().ShowMessage(Text(MessageTexts::NoRespond), Text(MessageTexts::TitleModuleSetup),
                             MessageButtons::Ok);
    Finish(ExchangeEnd::TimedOut);
}

bool ExchangeEngine::WaitForExchange() {
    // A rejected answer leaves Received false, so the failure flag ends the wait as well. With
    // nothing in flight there is nothing to wait for.
    while (inFlight_ && !Received && !ExchangeFailed && !aborted_) {
        QEventLoop loop;
        connect(this, &ExchangeEngine::ExchangeEnded, &loop, &QEventLoop::quit);
        // Nothing can end the exchange between the test above and exec(): both run on this
        // thread, and the end only comes from a timer or AbortAll handled inside exec().
        // Once the application quits, exec() returns at once without running the timers, so
        // the exchange could never end: the wait ends as when the window closes.
        if (loop.exec() < 0)
            AbortAll();
    }
    return !ExchangeFailed && !aborted_;
}

bool ExchangeEngine::Busy() const {
    return inFlight_ || commandDepth_ > 0 || table_.Searching;
}

void ExchangeEngine::LeaveCommand() {
    if (commandDepth_ > 0)
        --commandDepth_;
}

void ExchangeEngine::AbortAll() {
    if (aborted_)
        return;
    aborted_ = true;
    window_ = &nullWindow_;
    StopTimers();
    link_.ClosePort();
    ReleaseAllowed = true;
    ShowingResponse = false;
    if (inFlight_ || !Received) {
        Received = true;
        ExchangeFailed = true;
    }
    Finish(ExchangeEnd::Aborted);
}

void ExchangeEngine::StopTimers() {
    tmrNewData.stop();
    tmrOver.stop();
}

void ExchangeEngine::Finish(ExchangeEnd end) {
    Received = Received || end != ExchangeEnd::Rejected;
    if (end != ExchangeEnd::Accepted)
        ExchangeFailed = true;
    inFlight_ = false;
    lastEnd_ = end;
    emit ExchangeEnded();
}
