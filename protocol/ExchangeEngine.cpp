#include "protocol/ExchangeEngine.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "model/MessageTexts.h"
#include "model/ModuleTable.h"
#include "protocol/AnswerComplete.h"
#include "protocol/AnswerMatch.h"
#include "protocol/EngineLog.h"
#include "protocol/ExchangeDiagnostics.h"
#include "protocol/ExchangeWhere.h"
#include "protocol/PortOpenDetail.h"
#include "protocol/PortWriteDetail.h"
#include "serial/SerialLink.h"

namespace {

constexpr int kBalanceThreshold = kBalanceFrameBytes;
constexpr int kDataThreshold = kDataFrameBytes;

FrameVerdict VerdictOfForeign(ForeignKind kind) {
    switch (kind) {
    case ForeignKind::OtherCard:
        return FrameVerdict::IgnoredCard;
    case ForeignKind::OtherRequest:
        return FrameVerdict::IgnoredRequest;
    case ForeignKind::OtherBlock:
    case ForeignKind::None:
        break;
    }
    return FrameVerdict::IgnoredBlock;
}

// How an exchange ended, in the words of the diagnostic log.
const char* EndName(ExchangeEnd end) {
    switch (end) {
    case ExchangeEnd::InFlight:
        return "in flight";
    case ExchangeEnd::Accepted:
        return "accepted";
    case ExchangeEnd::Rejected:
        return "rejected";
    case ExchangeEnd::TimedOut:
        return "timed out";
    case ExchangeEnd::PortNotOpened:
        return "port not opened";
    case ExchangeEnd::LinkFailed:
        return "link failed";
    case ExchangeEnd::CommandFailed:
        return "command failed";
    case ExchangeEnd::Aborted:
        return "aborted";
    }
    return "?";
}

} // namespace

ExchangeEngine::ReleaseHold::ReleaseHold(ExchangeEngine& engine) : engine_(engine) {
    engine_.releaseAllowed_ = false;
}

ExchangeEngine::ReleaseHold::~ReleaseHold() {
    engine_.releaseAllowed_ = true;
    engine_.SetCommandsEnabled(true);
}

ExchangeEngine::CommandHold::CommandHold(ExchangeEngine& engine) : engine_(engine) {
    ++engine_.commandDepth_;
}

ExchangeEngine::CommandHold::~CommandHold() {
    if (--engine_.commandDepth_ == 0)
        emit engine_.CommandReleased();
}

ExchangeEngine::ListHold::ListHold(ExchangeEngine& engine) : engine_(engine) {
    ++engine_.listDepth_;
}

ExchangeEngine::ListHold::~ListHold() {
    --engine_.listDepth_;
}

ExchangeEngine::ProblemHold::ProblemHold(ExchangeEngine& engine) : engine_(&engine) {
    engine_->problemHeld_ = true;
}

ExchangeEngine::ProblemHold::ProblemHold(ProblemHold&& other) noexcept
    : engine_(std::exchange(other.engine_, nullptr)) {}

ExchangeEngine::ProblemHold::~ProblemHold() {
    if (engine_)
        engine_->ProblemClosed();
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
    restTimer_.setTimerType(Qt::PreciseTimer);
    restTimer_.setSingleShot(true);
    connect(&restTimer_, &QTimer::timeout, this, &ExchangeEngine::EndWithoutAnswer);
    link_.SetWriteFailureNotice([this] { WriteFailedLater(); });
    clock_.start();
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
    link_.SetArrivalNotice({});
    link_.SetWriteFailureNotice({});
    if (link_.IsOpen() || openPending_)
        link_.ClosePort();
}

void ExchangeEngine::SetLineRate(bool on) {
    if (on == lineRate_)
        return;
    lineRate_ = on;
    if (on)
        link_.SetArrivalNotice([this] { AnswerArrived(); });
    else
        link_.SetArrivalNotice({});
}

void ExchangeEngine::AnswerArrived() {
    // Between ticks the same look as the poll tick's, so that a complete answer is taken now.
    if (lineRate_ && tmrNewData_.isActive() && !aborted_)
        PollTick();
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

int ExchangeEngine::TargetSlot() const {
    return targetSlot_ >= 0 && targetSlot_ < kModuleSlots ? targetSlot_ : table_.CurrentModule;
}

ModuleRecord& ExchangeEngine::Target() {
    return table_.Modules[size_t(std::clamp(TargetSlot(), 0, kModuleSlots - 1))];
}

UiLanguage ExchangeEngine::Language() const {
    return table_.Language;
}

void ExchangeEngine::SetCommandsEnabled(bool enable) {
    const bool locked = !(enable && releaseAllowed_ && !table_.Searching);
    if (locked == locked_ || aborted_)
        return;
    locked_ = locked;
    emit BusyChanged(locked);
}

void ExchangeEngine::EndExchangeWindow() {
    SetCommandsEnabled(true);
    if (aborted_)
        return;
    // The information page comes back as the channel page does, once a search has found a
    // module: greyed until the next search, its fields could not be edited after a read, nor its
    // own read repeated. Its buttons stay under the busy lock. The channel and non-operate pages
    // stay greyed while a search runs: its answers overwrite the records they show, edits with
    // them.
    const bool found = !table_.Searching && table_.ModuleCount > 0;
    emit ControlsChanged({{ControlId::TabStrip1, true},
                          {ControlId::Frame1, !table_.Searching},
                          {ControlId::Frame2, !table_.Searching},
                          {ControlId::Frame3, found}});
}

void ExchangeEngine::ChangeControls(const ControlStates& states) {
    if (!aborted_)
        emit ControlsChanged(states);
}

bool ExchangeEngine::BeginExchange(uint8_t code, OperationKind operation, ControlId pageFrame) {
    if (aborted_) {
        received_ = true;
        exchangeFailed_ = true;
        lastEnd_ = ExchangeEnd::Aborted;
        return false;
    }
    inFlight_ = true;
    ++exchangeNumber_;
    openPending_ = false;
    lastEnd_ = ExchangeEnd::InFlight;
    SetCommandsEnabled(false);
    pendingCommand_ = code;
    requestPort_ = 0;
    requestBlock_ = 0;
    requestCard_ = 0;
    request_.clear();
    answerBytes_.clear();
    emit ControlsChanged({{ControlId::TabStrip1, false}, {pageFrame, false}});
    received_ = false;
    exchangeFailed_ = false;
    operation_ = operation;
    return true;
}

bool ExchangeEngine::SendRequest(const QByteArray& frame, bool showText, int16_t port,
                                 const OpenFailure& failure, bool restoreWindow) {
    if (aborted_) {
        Finish(ExchangeEnd::Aborted);
        return false;
    }
    requestPort_ = port;
    restoreWindow_ = restoreWindow;
    request_ = frame;
    requestCard_ = frame.size() > 3 ? uint8_t(frame[3]) : 0;
    requestBlock_ = frame.size() > 5 ? uint8_t(frame[5]) : 0;
    qCDebug(lcEngine).noquote() << "request to port" << port << "card" << requestCard_ << "code"
                                << Qt::hex << int(pendingCommand_) << "block" << Qt::dec
                                << requestBlock_ << ":" << frame.toHex(' ');
    if (showText)
        emit RequestPrepared(frame);
    // A link that opens on its own thread answers later, from the event loop; the request goes
    // out then, and only if this exchange is still the one in flight.
    const uint64_t exchange = exchangeNumber_;
    openPending_ = true;
    opening_ = true;
    sentAtOnce_.reset();
    link_.OpenPortThen(port, this, [this, exchange, frame, failure, restoreWindow](bool opened) {
        if (exchange != exchangeNumber_ || aborted_ || !inFlight_)
            return;
        openPending_ = false;
        const bool sent = SendOnOpenPort(opened, frame, failure, restoreWindow);
        if (opening_)
            sentAtOnce_ = sent;
    });
    opening_ = false;
    return std::exchange(sentAtOnce_, std::nullopt).value_or(true);
}

bool ExchangeEngine::SendOnOpenPort(bool opened, const QByteArray& frame,
                                    const OpenFailure& failure, bool restoreWindow) {
    if (!opened) {
        const PortOpenError error = link_.LastOpenError();
        // The port was there and opened: it is the link that failed, not the open.
        if (error.What == PortOpenError::Kind::SettingRefused) {
            FailLink(Text(MessageTexts::PortSettingRefused), PortOpenDetail(error, Language()),
                     false, restoreWindow);
            return false;
        }
        ProblemReport problem = ProblemOf(failure.Text, failure.Title);
        problem.Detail = PortOpenDetail(error, Language());
        // The detail names the device; the card was never reached.
        problem.Where.clear();
        ReportProblem(problem, [this, restoreWindow] {
            if (restoreWindow)
                EndExchangeWindow();
            Finish(ExchangeEnd::PortNotOpened);
        });
        return false;
    }
    if (!link_.WritePort(frame)) {
        // The device went away between the open and the write, or took the request in part or
        // not at all: a module answers no part of a request.
        const PortWriteError error = link_.LastWriteError();
        link_.ClosePort();
        FailWrite(error, restoreWindow);
        return false;
    }
    EmitFrame(FrameDirection::Sent, frame, FrameVerdict::Sent);
    tmrNewData_.start();
    tmrOver_.start();
    return true;
}

void ExchangeEngine::WriteFailedLater() {
    // Only the exchange that awaits its answer has written; nothing else writes while it runs.
    if (aborted_ || !inFlight_ || !tmrNewData_.isActive())
        return;
    StopTimers();
    answerBytes_.clear();
    const PortWriteError error = link_.LastWriteError();
    link_.ClosePort();
    FailWrite(error, restoreWindow_);
}

void ExchangeEngine::FailWrite(const PortWriteError& error, bool restoreWindow) {
    const LanguageText& text = error.What == PortWriteError::Kind::CutShort
                                   ? MessageTexts::WriteCutShort
                                   : MessageTexts::WriteFailed;
    FailLink(Text(text), PortWriteDetail(error, Language()), true, restoreWindow);
}

void ExchangeEngine::FailLink(const QString& text, const QString& detail, bool sayWhere,
                              bool restoreWindow) {
    if (aborted_) {
        Finish(ExchangeEnd::Aborted);
        return;
    }
    ProblemReport problem = ProblemOf(text, QString::fromUtf8(MessageTexts::TitleError));
    problem.Detail = detail;
    // A port that refused its settings was never written to: the detail names the device, and
    // the card was never reached.
    if (!sayWhere)
        problem.Where.clear();
    ReportProblem(problem, [this, restoreWindow] {
        if (restoreWindow)
            EndExchangeWindow();
        Finish(ExchangeEnd::LinkFailed);
    });
}

void ExchangeEngine::FailCommand(const QString& description, bool restoreWindow) {
    Fail(description, restoreWindow, ExchangeEnd::CommandFailed);
}

void ExchangeEngine::Fail(const QString& description, bool restoreWindow, ExchangeEnd end) {
    if (aborted_) {
        Finish(ExchangeEnd::Aborted);
        return;
    }
    ReportProblem(ProblemOf(description, QString::fromUtf8(MessageTexts::TitleError)),
                  [this, restoreWindow, end] {
                      if (restoreWindow)
                          EndExchangeWindow();
                      Finish(end);
                  });
}

ProblemReport ExchangeEngine::ProblemOf(const QString& text, const QString& title) {
    ProblemReport problem;
    problem.Title = title;
    problem.Text = text;
    problem.Code = pendingCommand_;
    problem.Block = requestBlock_;
    problem.Port = requestPort_;
    // Without a request the failure is the record's: it names where the request was meant to go.
    const bool framed = !request_.isEmpty();
    const ModuleRecord& target = Target();
    problem.Where = ExchangeWhere({PortName(framed ? requestPort_ : target.ComPort),
                                   framed ? int(requestCard_) : int(target.CardNumber), framed,
                                   pendingCommand_, requestBlock_},
                                  Language());
    return problem;
}

QString ExchangeEngine::PortName(int16_t port) const {
    const QString name = portNames_ ? portNames_(port) : QString();
    return name.isEmpty() ? QStringLiteral("COM%1").arg(port) : name;
}

void ExchangeEngine::ReportProblem(const ProblemReport& problem, std::function<void()> then) {
    afterProblem_ = then ? std::move(then) : [] {};
    problemHeld_ = false;
    emit Problem(problem);
    if (!problemHeld_)
        ProblemClosed();
}

void ExchangeEngine::ProblemClosed() {
    problemHeld_ = false;
    if (const auto then = std::exchange(afterProblem_, {}))
        then();
}

void ExchangeEngine::EmitReceived(const QByteArray& bytes, FrameVerdict verdict) {
    EmitFrame(FrameDirection::Received, bytes, verdict);
}

void ExchangeEngine::EmitFrame(FrameDirection direction, const QByteArray& bytes,
                               FrameVerdict verdict) {
    FrameEvent event;
    event.MonotonicMs = clock_.elapsed();
    event.WallClock = QDateTime::currentDateTime();
    event.Port = requestPort_;
    event.Direction = direction;
    event.Bytes = bytes;
    // Received bytes may share the buffer the port read them into, tens of kilobytes for a
    // frame of a few dozen bytes, and a log that keeps the frame would keep all of it.
    if (event.Bytes.capacity() > event.Bytes.size())
        event.Bytes = QByteArray(bytes.constData(), bytes.size());
    event.Code = pendingCommand_;
    event.Block = requestBlock_;
    event.Card = requestCard_;
    event.Verdict = verdict;
    emit Frame(event);
}

BlockRule ExchangeEngine::RuleOfOperation() const {
    switch (operation_) {
    case ChannelParameters:
        return BlockRule::ChannelParameters;
    case NoOperateCalibration:
        return BlockRule::NoOperateCalibration;
    case BridgeBalance:
        return BlockRule::Balance;
    default:
        return BlockRule::ModuleInformation;
    }
}

void ExchangeEngine::TakeArrivedBytes() {
    if (link_.BytesWaiting() > 0)
        answerBytes_ += link_.ReadWaiting(0);
}

bool ExchangeEngine::PassOverForeignAnswers(QByteArray& candidate) {
    const int awaited = pendingCommand_ == FrameCode::Balance ? kBalanceThreshold : kDataThreshold;
    const auto responseCode = static_cast<uint8_t>(pendingCommand_ + FrameCode::ResponseOffset);
    // Answers that belong to other exchanges (a late one, another card's, another request's) are
    // passed over; this exchange's answer may still follow them before the time-out.
    for (;;) {
        if (!AnswerComplete(answerBytes_, awaited))
            return false;
        candidate = LocateFrame(answerBytes_);
        const ForeignAnswer foreign =
            ForeignAnswerOf(candidate, request_, responseCode, RuleOfOperation());
        if (foreign.Kind == ForeignKind::None)
            return true;
        EmitReceived(candidate.left(foreign.Length), VerdictOfForeign(foreign.Kind));
        answerBytes_ = candidate.mid(foreign.Length);
    }
}

void ExchangeEngine::PollTick() {
    showingResponse_ = true;
    // What has come is read at once: whether the answer is in depends on where its frame starts.
    TakeArrivedBytes();
    const auto responseCode = static_cast<uint8_t>(pendingCommand_ + FrameCode::ResponseOffset);
    QByteArray candidate;
    if (!PassOverForeignAnswers(candidate)) {
        showingResponse_ = false;
        return;
    }
    StopTimers();
    const QByteArray bytes = std::exchange(answerBytes_, {});
    link_.ClosePort();

    const ResponseHandler& handler =
        operation_ >= 1 && operation_ <= 4 ? handlers_[operation_] : handlers_[0];
    const FrameVerdict verdict =
        handler ? handler(candidate, responseCode) : VerdictOf(Rejection::BadCode);
    EmitReceived(bytes, verdict);
    if (verdict == FrameVerdict::Accepted) {
        received_ = true;
        EndExchangeWindow();
        showingResponse_ = false;
        Finish(ExchangeEnd::Accepted);
        return;
    }
    exchangeFailed_ = true;
    // The message is shown once this tick has unwound; the answer counts as being shown, and
    // the exchange ends, when it is closed.
    ReportProblem(
        ProblemOf(Text(MessageTexts::ReturnDataFail), Text(MessageTexts::TitleModuleSetup)),
        [this] {
            EndExchangeWindow();
            showingResponse_ = false;
            Finish(ExchangeEnd::Rejected);
        });
}

void ExchangeEngine::TimeoutTick() {
    if (AwaitRestOfAnswer())
        return;
    EndWithoutAnswer();
}

bool ExchangeEngine::AwaitRestOfAnswer() {
    // The search's short time-out is what a card without a module costs. A module that has begun
    // to answer by then is slow to turn round, not absent: it gets the time-out of an exchange
    // outside the search, counted from the request, and the poll ticks go on taking its answer.
    if (!table_.Searching || aborted_ || !tmrOver_.isActive())
        return false;
    const int restMs = timing_.AfterSearchTimeoutMs - tmrOver_.interval();
    if (restMs <= 0)
        return false;
    TakeArrivedBytes();
    QByteArray candidate;
    if (!PassOverForeignAnswers(candidate) && !AnswerBegun(answerBytes_, request_))
        return false;
    tmrOver_.stop();
    restTimer_.start(restMs);
    return true;
}

void ExchangeEngine::EndWithoutAnswer() {
    qCDebug(lcEngine) << "time-out: no complete answer";
    StopTimers();
    received_ = true;
    exchangeFailed_ = true;
    // A time-out gives the buttons back at once, also inside a composite command.
    releaseAllowed_ = true;
    // What came, if anything, goes to the frame log with the time-out.
    const QByteArray partial = std::exchange(answerBytes_, {}) + link_.ReadWaiting(0);
    // A network port whose connection dropped says why; the close forgets it.
    const PortOpenError lost = link_.LostError();
    link_.ClosePort();
    EmitReceived(partial, FrameVerdict::TimedOut);
    EndExchangeWindow();
    if (table_.Searching) {
        Finish(ExchangeEnd::TimedOut);
        return;
    }
    ProblemReport problem =
        ProblemOf(Text(MessageTexts::NoRespond), Text(MessageTexts::TitleModuleSetup));
    if (lost.What != PortOpenError::Kind::None)
        problem.Detail = PortOpenDetail(lost, Language());
    ReportProblem(problem, [this] { Finish(ExchangeEnd::TimedOut); });
}

ExchangeDiagnostics ExchangeEngine::Diagnostics() const {
    return ExchangeDiagnostics(*this);
}

bool ExchangeEngine::Busy() const {
    return inFlight_ || ProblemOpen() || commandDepth_ > 0 || listDepth_ > 0 || table_.Searching;
}

void ExchangeEngine::AbortAll() {
    if (aborted_)
        return;
    aborted_ = true;
    window_ = &nullWindow_;
    openPending_ = false;
    StopTimers();
    link_.ClosePort();
    releaseAllowed_ = true;
    showingResponse_ = false;
    // A report still open ends with the exchange it belongs to.
    afterProblem_ = {};
    problemHeld_ = false;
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
    restTimer_.stop();
}

void ExchangeEngine::Finish(ExchangeEnd end) {
    received_ = received_ || end != ExchangeEnd::Rejected;
    if (end != ExchangeEnd::Accepted)
        exchangeFailed_ = true;
    inFlight_ = false;
    lastEnd_ = end;
    qCDebug(lcEngine) << "exchange ended:" << EndName(end);
    emit ExchangeEnded();
}
