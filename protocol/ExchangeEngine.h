#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "model/LanguageText.h"
#include "model/UiLanguage.h"
#include "protocol/CoreEvents.h"
#include "protocol/ExchangeTiming.h"
#include "protocol/Frame.h"
#include "protocol/NullWindow.h"
#include "protocol/WindowInterface.h"

class ExchangeDiagnostics;
class ModuleTable;
struct ModuleRecord;
class SerialLink;
struct PortWriteError;

// How the last exchange ended. Link failures (the port) and protocol failures (the answer) are
// kept apart even where the window shows one message for both.
enum class ExchangeEnd {
    InFlight,
    Accepted,
    Rejected,      // protocol: the answer failed the acceptance steps
    TimedOut,      // protocol: no complete answer in time
    PortNotOpened, // link
    LinkFailed,    // link: the port refused a line setting or the write, or cut the write short
    CommandFailed, // the request could not be built from the record
    Aborted,       // the window is closing
};

// What a command says when its port does not open.
struct OpenFailure {
    QString Text;
    QString Title;
};

// One request and its response at a time, on the UI thread: the start steps, the poll tick that
// takes the response, the no-response time-out, the busy lock and the window updates at the end
// of every exchange. It never waits: composite commands are step lists that a BatchRunner
// advances on ExchangeEnded.
class ExchangeEngine : public QObject {
    Q_OBJECT
public:
    // Kinds of awaited response (Operation).
    enum OperationKind : int32_t {
        ChannelParameters = 1,
        NoOperateCalibration = 2,
        ModuleInformation = 3,
        BridgeBalance = 4,
    };

    // A response handler: checks the candidate and, when it accepts, stores it and says which
    // part of the record changed (RecordChanged). Returns Accepted or why it refused.
    using ResponseHandler =
        std::function<FrameVerdict(const QByteArray& candidate, uint8_t responseCode)>;

    // --- Holds: each keeps the engine in one state for as long as it lives.

    // Keeps the end of each exchange from re-enabling the command buttons for as long as it
    // lives; its end gives them back. A time-out inside still gives them back at once.
    class ReleaseHold {
    public:
        explicit ReleaseHold(ExchangeEngine& engine);
        ~ReleaseHold();
        ReleaseHold(const ReleaseHold&) = delete;
        ReleaseHold& operator=(const ReleaseHold&) = delete;

    private:
        ExchangeEngine& engine_;
    };

    // A command that does something before its steps start (the search listing the ports)
    // holds the engine meanwhile: Busy and CommandHeld. The last one's end tells
    // CommandReleased.
    class CommandHold {
    public:
        explicit CommandHold(ExchangeEngine& engine);
        ~CommandHold();
        CommandHold(const CommandHold&) = delete;
        CommandHold& operator=(const CommandHold&) = delete;

    private:
        ExchangeEngine& engine_;
    };

    // The runner holds the engine for the whole of a step list: Busy.
    class ListHold {
    public:
        explicit ListHold(ExchangeEngine& engine);
        ~ListHold();
        ListHold(const ListHold&) = delete;
        ListHold& operator=(const ListHold&) = delete;

    private:
        ExchangeEngine& engine_;
    };

    // Taken by a subscriber of Problem from its slot: the report stays open (ProblemOpen), to
    // be shown later, and the hold's end closes it, which lets the exchange end. It moves, so
    // that it can go with the report to where it is shown.
    class ProblemHold {
    public:
        explicit ProblemHold(ExchangeEngine& engine);
        ~ProblemHold();
        ProblemHold(ProblemHold&& other) noexcept;
        ProblemHold& operator=(ProblemHold&&) = delete;
        ProblemHold(const ProblemHold&) = delete;
        ProblemHold& operator=(const ProblemHold&) = delete;

    private:
        ExchangeEngine* engine_;
    };

    // --- Making one, and what it works with.

    // Without a window: nothing is asked or shown until SetWindow.
    ExchangeEngine(ModuleTable& table, SerialLink& link, ExchangeTiming timing = {},
                   QObject* parent = nullptr);
    ExchangeEngine(ModuleTable& table, SerialLink& link, WindowInterface& window,
                   ExchangeTiming timing = {}, QObject* parent = nullptr);
    ~ExchangeEngine() override;

    // The window the engine and the commands change; nullptr for none.
    void SetWindow(WindowInterface* window);
    WindowInterface& Window() { return *window_; }
    // How the messages name a port number (the port list's name for it).
    void SetPortNames(std::function<QString(int16_t)> names) { portNames_ = std::move(names); }
    QString PortName(int16_t port) const;
    ModuleTable& Table() { return table_; }
    const ModuleTable& Table() const { return table_; }
    SerialLink& Link() { return link_; }
    UiLanguage Language() const;
    QString Text(const LanguageText& text) const { return text.In(Language()); }
    const ExchangeTiming& Timing() const { return timing_; }

    // Line rate: an answer is taken as soon as it is complete (the link tells when bytes come)
    // instead of at the next poll tick; the ticks, the time-outs and everything else stay.
    // Off by default: the protocol's timing.
    void SetLineRate(bool on);
    bool LineRate() const { return lineRate_; }

    // --- The module that the exchanges act on: slot `slot`, or the current one (-1), until the
    // next command says another.

    void SetTargetSlot(int slot) { targetSlot_ = slot; }
    int TargetSlot() const;
    ModuleRecord& Target();

    // --- May a command start now, and how did the last exchange end?

    // The one answer to "may a command start now?": false while an exchange is in flight (its
    // problem report still open included), a step list runs, a search runs or a command holds
    // the engine.
    bool Busy() const;
    bool ExchangeInFlight() const { return inFlight_; }
    bool CommandHeld() const { return commandDepth_ > 0; }
    bool ProblemOpen() const { return bool(afterProblem_) || problemHeld_; }
    ExchangeEnd LastEnd() const { return lastEnd_; }
    // True when the last exchange ended in success.
    bool LastSucceeded() const { return lastEnd_ == ExchangeEnd::Accepted; }
    bool ExchangeFailed() const { return exchangeFailed_; }
    // An answer is being taken, or its rejection is being shown.
    bool ShowingResponse() const { return showingResponse_; }

    // --- Running an exchange: for the exchange classes (protocol/), which start it and take
    // its answer.

    void SetHandler(OperationKind kind, ResponseHandler handler);
    // The start steps up to the frame: busy lock, PendingCommand, TabStrip1 and the page frame
    // disabled, flags cleared. Returns false (the exchange has then ended as failed, silently)
    // after AbortAll. The exchange is addressed to the module of `slot`.
    bool BeginExchange(uint8_t code, OperationKind operation, ControlId pageFrame);
    // The remaining start steps: show the frame, open the port, write, start both timers.
    // When the port does not open, shows `failure` and ends the exchange as failed; with
    // `restoreWindow` false (the search probe) the window is left as the caller set it.
    // Returns true when the request went out, or will once the port has opened (a link that
    // opens on a thread of its own tells later); false when it did not.
    // `showText` false: the request's text is shown nowhere (RequestPrepared is not emitted).
    // A failure is reported (Problem) and the exchange ends once the report is closed.
    bool SendRequest(const QByteArray& frame, bool showText, int16_t port,
                     const OpenFailure& failure, bool restoreWindow = true);
    // The request could not be built: "Error" message with the description, exchange failed.
    void FailCommand(const QString& description, bool restoreWindow = true);
    // Answer handlers and file commands say what they stored.
    void NoteRecordChanged(int slot, RecordPart part) { emit RecordChanged(slot, part); }

    // --- Around the exchanges: what the commands and the search change.

    // The time-out of the phases of a search.
    void UseSearchTimeout();
    void UseAfterSearchTimeout();
    // Start-up and Open: no hold, no response being shown.
    void ResetReleaseState();
    // Other controls a command changes (the search's frames and menu entries), told the same
    // way as an exchange's own.
    void ChangeControls(const ControlStates& states);
    // Tells what went wrong: the subscribers of Problem see it at once; `then` runs when it has
    // been closed, at once unless a subscriber holds it (ProblemHold) to show it later.
    void ReportProblem(const ProblemReport& problem, std::function<void()> then = {});

    // --- Stopping: ends the exchange in flight as failed and stops everything (closing the
    // window, the application quitting). Afterwards no exchange starts and nothing more
    // reaches the window.

    void AbortAll();
    bool Aborted() const { return aborted_; }

    // --- The timers' ticks: the engine's own timers call them; a test may tick by hand.

    void PollTick();
    void TimeoutTick();

    // --- The exchange state that only tests and diagnostics read.

    ExchangeDiagnostics Diagnostics() const;

signals:
    void ExchangeEnded();
    void AbortRequested();
    // The last command that held the engine has let it go.
    void CommandReleased();
    // The busy lock closed (true) or opened (false): the controls of the control table marked
    // as in it follow.
    void BusyChanged(bool locked);
    // The page controls that an exchange's start and end change.
    void ControlsChanged(const ControlStates& states);
    // A request about to go out, for its frame text (also when its port then does not open).
    void RequestPrepared(const QByteArray& frame);
    // Every frame written and every answer read (or a time-out), with its exact bytes.
    void Frame(const FrameEvent& event);
    void RecordChanged(int slot, RecordPart part);
    void Problem(const ProblemReport& problem);

private:
    friend class ExchangeDiagnostics;

    // The busy lock: BusyChanged tells when it closes or opens.
    void SetCommandsEnabled(bool enable);
    // The window side of every end, the time-out's too: the busy lock released (unless a hold
    // keeps it) and the page frames restored (ControlsChanged); the information page only once
    // a search has found a module.
    void EndExchangeWindow();
    // The report the window has shown has been closed: the exchange goes on to its end.
    void ProblemClosed();
    // The start steps after the open: the write and the timers, or the open's failure.
    bool SendOnOpenPort(bool opened, const QByteArray& frame, const OpenFailure& failure,
                        bool restoreWindow);
    void AnswerArrived();
    // Reads whatever the port has received into the answer's bytes.
    void TakeArrivedBytes();
    // Passes over the whole answers of other exchanges at the front of what has been read; true
    // once this exchange's own answer, or what stands in its place, is in (`candidate`).
    bool PassOverForeignAnswers(QByteArray& candidate);
    // At the search's time-out: true when part of an answer is in, and the exchange then waits
    // for the rest (restTimer_) instead of ending.
    bool AwaitRestOfAnswer();
    // The end of an exchange that got no complete answer in time.
    void EndWithoutAnswer();
    void Fail(const QString& description, bool restoreWindow, ExchangeEnd end);
    // A write that the link's own thread found failed after WritePort had taken it.
    void WriteFailedLater();
    void FailWrite(const PortWriteError& error, bool restoreWindow);
    // The link failed the exchange: its message under "Error", the device and the system's
    // reason in the detail; with `sayWhere` also the card and request it was for.
    void FailLink(const QString& text, const QString& detail, bool sayWhere, bool restoreWindow);
    void EmitReceived(const QByteArray& bytes, FrameVerdict verdict);
    void EmitFrame(FrameDirection direction, const QByteArray& bytes, FrameVerdict verdict);
    BlockRule RuleOfOperation() const;
    ProblemReport ProblemOf(const QString& text, const QString& title);
    void Finish(ExchangeEnd end);
    void StopTimers();

    ModuleTable& table_;
    SerialLink& link_;
    NullWindow nullWindow_;
    WindowInterface* window_;
    std::function<QString(int16_t)> portNames_;
    ExchangeTiming timing_;

    uint8_t pendingCommand_ = 0;
    int32_t operation_ = 0;
    bool received_ = false;
    bool exchangeFailed_ = false;
    bool releaseAllowed_ = true;
    bool showingResponse_ = false;
    QTimer tmrNewData_;
    QTimer tmrOver_;
    // A search probe's answer that has begun by the search's time-out: the rest of the normal
    // exchange time-out.
    QTimer restTimer_;

    ResponseHandler handlers_[5];
    bool inFlight_ = false;
    uint64_t exchangeNumber_ = 0;    // counts the exchanges begun, for an open that answers late
    bool openPending_ = false;       // the port's open has been asked for and not yet answered
    bool opening_ = false;           // inside the link's OpenPortThen
    std::optional<bool> sentAtOnce_; // what an open that answered inside it led to
    bool lineRate_ = false;
    int commandDepth_ = 0;
    int listDepth_ = 0;
    ExchangeEnd lastEnd_ = ExchangeEnd::Accepted;
    bool aborted_ = false;
    bool locked_ = false;
    int targetSlot_ = -1;
    bool problemHeld_ = false;
    std::function<void()> afterProblem_;
    // The request in flight, for the frame events and the problem reports.
    int16_t requestPort_ = 0;
    bool restoreWindow_ = true;
    uint8_t requestBlock_ = 0;
    uint8_t requestCard_ = 0;
    QByteArray request_;
    // What the poll has read of the answer so far, past any frame that was passed over.
    QByteArray answerBytes_;
    QElapsedTimer clock_;
};
