#pragma once

#include <cstdint>
#include <functional>

#include <QObject>
#include <QTimer>

#include "protocol/Frame.h"

class ModuleTable;
class SerialLink;
class WindowInterface;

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

    ExchangeEngine(ModuleTable& table, SerialLink& link, WindowInterface& window,
                   QObject* parent = nullptr);

    // Exchange state.
    uint8_t PendingCommand = 0;
    int32_t Operation = 0;
    bool Received = false;
    bool ExchangeFailed = false;
    bool ReleaseAllowed = true;
    bool ShowingResponse = false;

    QTimer tmrNewData;   // 200 ms
    QTimer tmrOver;      // 1000 ms; 250 during a search, 2000 after

    void SetHandler(OperationKind kind, ResponseHandler handler);

    void SetCommandsEnabled(bool enable);
    void EndExchangeWindow();
    void PollTick();
    void TimeoutTick();
    // Waits, yielding to the event loop without spinning, until the exchange has ended.
    // Returns true when it succeeded.
    bool WaitForExchange();

    // True while an exchange is in flight or a composite command runs.
    bool Busy() const;

    // Ends any wait as failed (closing the window while a composite command waits).
    void AbortAll();
    bool Aborted() const { return aborted_; }

    ModuleTable& Table() { return table_; }
    SerialLink& Link() { return link_; }
    WindowInterface& Window() { return window_; }

signals:
    void ExchangeEnded();

private:
    ModuleTable& table_;
    SerialLink& link_;
    WindowInterface& window_;
    bool aborted_ = false;
};
