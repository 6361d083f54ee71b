#include "protocol/ExchangeEngine.h"

#include <QCoreApplication>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/ControlTable.h"
#include "serial/SerialLink.h"

namespace {

constexpr int kBalanceThreshold = kBalanceFrameBytes;
constexpr int kDataThreshold = kDataFrameBytes;

} // namespace

ExchangeEngine::ReleaseHold::ReleaseHold(ExchangeEngine& engine) : engine_(engine) {
    engine_.releaseAllowed_ = false;
}

ExchangeEngine::ReleaseHold::~ReleaseHold() {
    engine_.releaseAllowed_ = true;
    engine_.SetCommandsEnabled(true);
}

ExchangeEngine::ExchangeEngine(ModuleTable& table, SerialLink& link, ExchangeTiming timing,
                               QObject* parent)
    : QObject(parent), table_(table), link_(link), window_(&nullWindow_), timing_(timing) {
    // Precise timers keep the 200 ms poll ahead of the 250 ms search time-out; coarse ones may
    // drift by 5 % and let the time-out win on a module that answered in time.
    tmrNewData_.setTimerType(Qt::PreciseTimer);
    tmrOver_.setTimerType(Qt::PreciseTimer);
    tmrNewData_.setInterval(timing_.PollMs);
    tmrOver_.setInterval(timing_.FirstTimeoutMs);
    connect(&tmrNewData_, &QTimer::timeout, this, &ExchangeEngine::PollTick);
    connect(&tmrOver_, &QTimer::timeout, this, &ExchangeEngine::TimeoutTick);
    // Once the application leaves its event loop no timer will end the exchange in flight: it
    // ends now, and the port is closed.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ExchangeEngine::AbortAll);
}

ExchangeEngine::ExchangeEngine(ModuleTable& table, SerialLink& link, WindowInterface& window,
                               ExchangeTiming timing, QObject* parent)
    : ExchangeEngine(table, link, timing, parent) {
    window_ = &window;
}

ExchangeEngine::~ExchangeEngine() {
    StopTimers();
    if (link_.IsOpen())
        link_.ClosePort();
}

void ExchangeEngine::SetWindow(WindowInterface* window) {
    window_ = window ? window : &nullWindow_;
}

void ExchangeEngine::UseSearchTimeout() {
    tmrOver_.setInterval(timing_.SearchTimeoutMs);
}

void ExchangeEngine::UseAfterSearchTimeout() {
    tmrOver_.setInterval(timing_.AfterSearchTimeoutMs);
}

void ExchangeEngine::ResetReleaseState() {
    releaseAllowed_ = true;
    showingResponse_ = false;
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
    const bool effective = enable && releaseAllowed_ && !table_.Searching;
    for (const ControlEntry& control : Controls()) {
        if (control.InBusyLock)
            Window().SetEnabled(control.Id, effective);
    }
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
        received_ = true;
        exchangeFailed_ = true;
        lastEnd_ = ExchangeEnd::Aborted;
        return false;
    }
    inFlight_ = true;
    lastEnd_ = ExchangeEnd::InFlight;
    SetCommandsEnabled(false);
    pendingCommand_ = code;
    Window().SetEnabled(ControlId::TabStrip1, false);
    Window().SetEnabled(pageFrame, false);
    received_ = false;
    exchangeFailed_ = false;
    operation_ = operation;
    return true;
}

bool ExchangeEngine::SendRequest(const QByteArray& frame, std::optional<LabelId> sendLabel,
                                 int16_t port, const OpenFailure& failure, bool restoreWindow) {
    if (aborted_) {
        Finish(ExchangeEnd::Aborted);
        return false;
    }
    if (sendLabel)
        Window().SetLabelText(*sendLabel, FrameText(frame));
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
    tmrNewData_.start();
    tmrOver_.start();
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
    showingResponse_ = true;
    const int32_t waiting = link_.BytesWaiting();
    const int threshold =
        pendingCommand_ == FrameCode::Balance ? kBalanceThreshold : kDataThreshold;
    if (waiting < threshold) {
        showingResponse_ = false;
        return;
    }
    StopTimers();
    const QByteArray bytes = link_.ReadWaiting(threshold);
    const QByteArray candidate = LocateFrame(bytes);
    link_.ClosePort();

    const auto responseCode = static_cast<uint8_t>(pendingCommand_ + FrameCode::ResponseOffset);
    const ResponseHandler& handler =
        operation_ >= 1 && operation_ <= 4 ? handlers_[operation_] : handlers_[0];
    const bool accepted = handler && handler(candidate, responseCode);
    if (accepted) {
        received_ = true;
    } else {
        Window().ShowMessage(Text(MessageTexts::ReturnDataFail),
                             Text(MessageTexts::TitleModuleSetup), MessageButtons::Ok);
        exchangeFailed_ = true;
    }
    EndExchangeWindow();
    showingResponse_ = false;
    Finish(accepted ? ExchangeEnd::Accepted : ExchangeEnd::Rejected);
}

void ExchangeEngine::TimeoutTick() {
    StopTimers();
    received_ = true;
    exchangeFailed_ = true;
    // A time-out gives the buttons back at once, also inside a composite command.
    releaseAllowed_ = true;
    link_.ClosePort();
    EndExchangeWindow();
    if (!table_.Searching)
        Window().ShowMessage(Text(MessageTexts::NoRespond), Text(MessageTexts::TitleModuleSetup),
                             MessageButtons::Ok);
    Finish(ExchangeEnd::TimedOut);
}

bool ExchangeEngine::Busy() const {
    return inFlight_ || commandDepth_ > 0 || listDepth_ > 0 || table_.Searching;
}

void ExchangeEngine::LeaveCommand() {
    if (commandDepth_ > 0)
        --commandDepth_;
}

void ExchangeEngine::LeaveList() {
    if (listDepth_ > 0)
        --listDepth_;
}

void ExchangeEngine::AbortAll() {
    if (aborted_)
        return;
    aborted_ = true;
    window_ = &nullWindow_;
    StopTimers();
    link_.ClosePort();
    releaseAllowed_ = true;
    showingResponse_ = false;
    emit AbortRequested();
    if (inFlight_ || !received_) {
        received_ = true;
        exchangeFailed_ = true;
    }
    Finish(ExchangeEnd::Aborted);
}

void ExchangeEngine::StopTimers() {
    tmrNewData_.stop();
    tmrOver_.stop();
}

void ExchangeEngine::Finish(ExchangeEnd end) {
    received_ = received_ || end != ExchangeEnd::Rejected;
    if (end != ExchangeEnd::Accepted)
        exchangeFailed_ = true;
    inFlight_ = false;
    lastEnd_ = end;
    emit ExchangeEnded();
}
