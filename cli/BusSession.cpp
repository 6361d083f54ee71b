#include "cli/BusSession.h"

#include "cli/PortChoice.h"
#include "protocol/CoreWait.h"
#include "protocol/Frame.h"
#include "protocol/FrameLogLine.h"

BusSession::BusSession(ConsoleWindow::Messages messages)
    : core_([this](PortRegistry& ports) { return ListedPorts(ports); }), window_(core_, messages),
      log_(core_, [this](int16_t port) { return PortName(port); }) {
    ModuleTable& table = core_.Table();
    table.InitialiseModules();
    table.Language = UiLanguage::English; // the tool speaks English whatever the locale
    QObject::connect(&core_, &Core::Frame, [this](const FrameEvent& event) { TakeFrame(event); });
    QObject::connect(&core_.Engine(), &ExchangeEngine::ExchangeEnded, [this] { TakeEnd(); });
    progress_ = std::make_unique<ProgressLine>(core_, nullptr);
    AddSavedNetworkPorts(core_.Ports());
}

BusSession::~BusSession() = default;

QList<PortEntry> BusSession::ListedPorts(PortRegistry& ports) const {
    const QList<PortEntry> all = ports.ListSerialPorts();
    if (onlyDevice_.isEmpty())
        return all;
    QList<PortEntry> only;
    for (const PortEntry& entry : all) {
        if (entry.Device == onlyDevice_)
            only.append(entry);
    }
    return only;
}

bool BusSession::OpenLog(const QString& path, QString& error) {
    if (!log_.Open(path, error))
        return false;
    // Frame lines and a line rewritten in place do not share a terminal well.
    if (log_.ToStandardError())
        progress_.reset();
    return true;
}

std::optional<ChosenPort> BusSession::ChoosePort(const QString& value, QString& error) {
    std::optional<ChosenPort> port = ::ChoosePort(core_.Ports(), value, error);
    if (port) {
        onlyDevice_ = port->Device;
        chosen_ = port;
    }
    return port;
}

void BusSession::SetProgressLabel(std::function<QString()> label) {
    if (progress_)
        progress_->SetLabel(std::move(label));
}

void BusSession::ClearProgress() {
    if (progress_)
        progress_->Clear();
}

void BusSession::Reset() {
    result_ = BusResult{};
    lastSent_ = FrameEvent{};
    lastVerdict_.clear();
    blocksWritten_.clear();
}

void BusSession::SetRetries(int retries) {
    core_.Runner().SetRetries(retries);
}

void BusSession::Start(const std::function<void()>& start,
                       std::function<void(const BusResult&)> ended) {
    Reset();
    // The watcher of the command before may be the caller, inside its own call: it goes once
    // that has unwound.
    if (pending_)
        pending_.release()->deleteLater();
    pending_ = std::make_unique<CommandEnd>(core_, [this, ended = std::move(ended)] {
        ClearProgress();
        const BusResult result = result_; // the call may start the next command
        ended(result);
    });
    start();
}

BusResult BusSession::Run(const std::function<void()>& start) {
    Reset();
    start();
    WaitForCommand(core_);
    ClearProgress();
    return result_;
}

void BusSession::TakeFrame(const FrameEvent& event) {
    if (event.Direction == FrameDirection::Sent) {
        lastSent_ = event;
        lastVerdict_.clear();
        return;
    }
    lastVerdict_ = VerdictText(event.Verdict);
    if (event.Verdict == FrameVerdict::Accepted && event.Code == FrameCode::Write &&
        !blocksWritten_.contains(event.Block))
        blocksWritten_.append(event.Block);
}

void BusSession::TakeEnd() {
    const ExchangeEnd end = core_.Engine().LastEnd();
    // A search's silent card numbers are how it finds nothing there, not failures; a failed
    // try that goes out again is not the exchange's end.
    if (end == ExchangeEnd::Accepted || result_.Failed() || core_.Table().Searching ||
        core_.Runner().RetryPending())
        return;
    result_.End = end;
    const QList<ProblemReport>& problems = window_.Problems();
    if (!problems.isEmpty())
        result_.Problem = problems.last();
    // A link failure's request went out in part at most, and maybe not as a frame of the log.
    const bool wentOut = end != ExchangeEnd::PortNotOpened && end != ExchangeEnd::CommandFailed &&
                         end != ExchangeEnd::LinkFailed;
    if (wentOut) {
        result_.Code = lastSent_.Code;
        result_.Block = lastSent_.Block;
        result_.Card = lastSent_.Card;
        result_.Port = lastSent_.Port;
        result_.Verdict = lastVerdict_;
        return;
    }
    // Nothing went out: the request is known from the report and the record it was for.
    const ModuleRecord& target = core_.Engine().Target();
    result_.Code = result_.Problem.Code;
    result_.Block = result_.Problem.Block;
    result_.Card = uint8_t(target.CardNumber);
    result_.Port = result_.Problem.Port != 0 ? result_.Problem.Port : target.ComPort;
}

QString BusSession::PortName(int16_t number) {
    return core_.PortDevice(number);
}

QString BusSession::Describe(const BusResult& result) {
    const QString port = PortName(result.Port);
    if (result.End == ExchangeEnd::PortNotOpened) {
        if (!result.Problem.Detail.isEmpty())
            return result.Problem.Detail;
        return QStringLiteral("%1 did not open").arg(port);
    }
    const QString where = QStringLiteral("card %1 on %2").arg(result.Card).arg(port);
    const QString request = FrameCommandText(result.Code, result.Block);
    switch (result.End) {
    case ExchangeEnd::TimedOut: {
        const QString line =
            QStringLiteral("%1: no answer to %2 (%3)")
                .arg(where, request,
                     result.Verdict.isEmpty() ? QStringLiteral("time-out") : result.Verdict);
        // A network port whose connection dropped says why.
        return result.Problem.Detail.isEmpty()
                   ? line
                   : line + QStringLiteral("; ") + result.Problem.Detail;
    }
    case ExchangeEnd::Rejected:
        return QStringLiteral("%1: the answer to %2 was not taken (%3)")
            .arg(where, request, result.Verdict);
    case ExchangeEnd::LinkFailed:
        // The device and the system's reason follow, as for a port that did not open.
        if (!result.Problem.Detail.isEmpty())
            return QStringLiteral("%1: %2 %3")
                .arg(where, result.Problem.Text, result.Problem.Detail);
        return QStringLiteral("%1: %2").arg(where, result.Problem.Text);
    default:
        return QStringLiteral("%1: %2").arg(where, result.Problem.Text);
    }
}
