#pragma once

#include <cstdint>

#include <QTimer>

#include "protocol/ExchangeEngine.h"

// The exchange state that only tests and diagnostics read (ExchangeEngine::Diagnostics): the
// flags an exchange keeps from its start to its end, and the two timers. A view, not a copy:
// each call reads the engine as it is now.
class ExchangeDiagnostics {
public:
    explicit ExchangeDiagnostics(const ExchangeEngine& engine) : engine_(engine) {}

    uint8_t PendingCommand() const { return engine_.pendingCommand_; }
    int32_t Operation() const { return engine_.operation_; }
    bool Received() const { return engine_.received_; }
    bool ReleaseAllowed() const { return engine_.releaseAllowed_; }
    // The busy lock is closed: BusyChanged said true last.
    bool CommandsLocked() const { return engine_.locked_; }
    // The poll tick and the no-response time-out.
    const QTimer& tmrNewData() const { return engine_.tmrNewData_; }
    const QTimer& tmrOver() const { return engine_.tmrOver_; }

private:
    const ExchangeEngine& engine_;
};
