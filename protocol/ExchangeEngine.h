#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "model/LanguageText.h"
#include "protocol/Frame.h"
#include "protocol/NullWindow.h"
#include "protocol/WindowInterface.h"

class ModuleTable;
class SerialLink;

// How the last exchange ended. Link failures (the port) and protocol failures (the answer) are
// kept apart even where the window shows one message for both.
enum class ExchangeEnd {
    InFlight,
    Accepted,
    Rejected,      // protocol: the answer failed the acceptance steps
    TimedOut,      // protocol: no complete answer in time
    PortNotOpened, // link
    LinkFailed,    // link: the port refused the write
    CommandFailed, // the request could not be built from the record
    Aborted,       // the window is closing
};

// What a command says when its port does not open.
struct OpenFailure {
    QString Text;
    QString Title;
};

// One request and its response at a time, on the UI thread: the start steps, the 200 ms poll
// tick that takes the response, the no-response time-out, the busy lock, and the wait by which
// composite commands chain exchanges.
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

    // A response handler: checks the candidate and, when it accepts, stores and shows it.
    using ResponseHandler = std::function<bool(const QByteArray& candidate, uint8_t responseCode)>;

    static constexpr int kPollIntervalMs = 200;
    static constexpr int kFirstTimeoutMs = 1000;
    static constexpr int kSearchTimeoutMs = 250;
    static constexpr int kAfterSearchTimeoutMs = 2000;

    ExchangeEngine(ModuleTable& table, SerialLink& link, WindowInterface& window,
                   QObject* parent = nullptr);
    ~ExchangeEngine() override;

    // Exchange state.
    uint8_t PendingCommand = 0;
    int32_t Operation = 0;
    bool Received = false;
    bool ExchangeFailed = false;
    bool ReleaseAllowed = true;
    bool ShowingResponse = false;

    QTimer tmrNewData; // 200 ms
    QTimer tmrOver;    // 1000 ms; 250 during a search, 2000 after

    void SetHandler(OperationKind kind, ResponseHandler handler);

    void SetCommandsEnabled(bool enable);
    void EndExchangeWindow();
    void PollTick();
    void TimeoutTick();
    // Waits, yielding to the event loop without spinning, until the exchange has ended.
    // Returns true when it succeeded.
    bool WaitForExchange();

    // The start steps up to the frame: busy lock, PendingCommand, TabStrip1 and the page frame
    // disabled, flags cleared. Returns false (the exchange has then ended as failed, silently)
    // after AbortAll.
    bool BeginExchange(uint8_t code, OperationKind operation, ControlId pageFrame);
    // The remaining start steps: show the frame, open the port, write, start both timers.
    // When the port does not open, shows `failure` and ends the exchange as failed; with
    // `restoreWindow` false (the search probe) the window is left as the caller set it.
    // Returns true when the request went out.
    bool SendRequest(const QByteArray& frame, LabelId sendLabel, int16_t port,
                     const OpenFailure& failure, bool restoreWindow = true);
    // The request could not be built: "Error" message with the description, exchange failed.
    void FailCommand(const QString& description, bool restoreWindow = true);

    // True while an exchange is in flight or a command holds the engine (see CommandGuard).
    bool Busy() const;
    bool ExchangeInFlight() const { return inFlight_; }
    ExchangeEnd LastEnd() const { return lastEnd_; }

    // Composite commands hold the engine for their whole run, between their exchanges too.
    void EnterCommand() { ++commandDepth_; }
    void LeaveCommand();
    int CommandDepth() const { return commandDepth_; }

    // Ends any wait as failed (closing the window while a composite command waits). Afterwards
    // no exchange starts and nothing more reaches the window.
    void AbortAll();
    bool Aborted() const { return aborted_; }

    ModuleTable& Table() { return table_; }
    SerialLink& Link() { return link_; }
    WindowInterface& Window() { return *window_; }
    int32_t Language() const;
    QString Text(const LanguageText& text) const { return text.In(Language()); }

signals:
    void ExchangeEnded();

private:
    void Fail(const QString& description, bool restoreWindow, ExchangeEnd end);
    void Finish(ExchangeEnd end);
    void StopTimers();

    ModuleTable& table_;
    SerialLink& link_;
    WindowInterface* window_;
    NullWindow nullWindow_;
    ResponseHandler handlers_[5];
    bool inFlight_ = false;
    int commandDepth_ = 0;
    ExchangeEnd lastEnd_ = ExchangeEnd::Accepted;
    bool aborted_ = false;
};
