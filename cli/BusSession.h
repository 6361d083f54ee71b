#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "cli/CommandEnd.h"
#include "cli/ConsoleWindow.h"
#include "cli/FrameLog.h"
#include "cli/PortChoice.h"
#include "cli/ProgressLine.h"
#include "protocol/Core.h"

// How one command on the bus (a read, a send, a search) came out: the first exchange that
// failed, with its request and what came back.
struct BusResult {
    ExchangeEnd End = ExchangeEnd::Accepted; // Accepted when every exchange succeeded
    uint8_t Code = 0;                        // the failed exchange's request
    uint8_t Block = 0;
    uint8_t Card = 0;
    int16_t Port = 0;
    QString Verdict; // of its answer (VerdictText); empty when none was read
    ProblemReport Problem;

    bool Failed() const { return End != ExchangeEnd::Accepted; }
};

// What every bus command of the command line shares: the core on the machine's serial ports
// (with TARVEX_PORTS and the --port device), the window that keeps the messages, the frame log
// and the progress line. The commands run the core's own commands on it, one after another.
class BusSession {
public:
    // The window's messages are kept (the commands say in their own words what failed), or
    // printed as the window would show them.
    explicit BusSession(ConsoleWindow::Messages messages = ConsoleWindow::Messages::Keep);
    ~BusSession();

    BusSession(const BusSession&) = delete;
    BusSession& operator=(const BusSession&) = delete;

    Core& Bus() { return core_; }
    ModuleTable& Table() { return core_.Table(); }
    ConsoleWindow& Window() { return window_; }

    // --log; false, with the reason, when the file cannot be written.
    bool OpenLog(const QString& path, QString& error);
    // --port: the port the commands use; a search then probes that port alone.
    std::optional<ChosenPort> ChoosePort(const QString& value, QString& error);
    // The port that ChoosePort chose; nothing before.
    const std::optional<ChosenPort>& PortChosen() const { return chosen_; }
    // The progress line's label from now on (when stderr is a terminal).
    void SetProgressLabel(std::function<QString()> label);

    // Starts a command of the core and runs the event loop until it has ended.
    BusResult Run(const std::function<void()>& start);
    // Starts a command of the core and returns; `ended` is called with its result once it has
    // ended. The sessions of several ports run their commands side by side this way.
    void Start(const std::function<void()>& start, std::function<void(const BusResult&)> ended);
    // The blocks whose write the module has answered since the command started last.
    const QList<int>& BlocksWritten() const { return blocksWritten_; }
    // --retries: a failed exchange goes out again up to this many times.
    void SetRetries(int retries);
    // For a command over several ports, which shows one line of its own for all of them.
    void DropProgressLine() { progress_.reset(); }

    // The device of a port number, as the lines name it.
    QString PortName(int16_t number);
    // The failure in one line: "card 5 on /dev/ttyUSB0: no answer to read block 3 (time-out)".
    QString Describe(const BusResult& result);
    // Wipes the progress line before something else is written to stderr.
    void ClearProgress();

private:
    QList<PortEntry> ListedPorts(PortRegistry& ports) const;
    void TakeFrame(const FrameEvent& event);
    void TakeEnd();
    void Reset();

    QString onlyDevice_;
    std::optional<ChosenPort> chosen_;
    Core core_;
    ConsoleWindow window_;
    FrameLog log_;
    std::unique_ptr<ProgressLine> progress_;
    BusResult result_;
    FrameEvent lastSent_;
    QString lastVerdict_;
    QList<int> blocksWritten_;
    std::unique_ptr<CommandEnd> pending_;
};
