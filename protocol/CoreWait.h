#pragma once

#include <QEventLoop>
#include <QObject>

#include "protocol/BatchRunner.h"
#include "protocol/Core.h"
#include "protocol/ExchangeEngine.h"

// For programs and tests that drive the core from outside an event loop of their own (the
// command-line tool, the test rigs): these run the loop until the exchange in flight, or the
// command's whole step list, has ended. The window never waits: it follows the signals.

// True when the exchange succeeded.
inline bool WaitForExchange(ExchangeEngine& engine) {
    if ((engine.ExchangeInFlight() || engine.ProblemOpen()) && !engine.Aborted()) {
        QEventLoop loop;
        QObject::connect(&engine, &ExchangeEngine::ExchangeEnded, &loop, &QEventLoop::quit);
        QObject::connect(&engine, &ExchangeEngine::AbortRequested, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !engine.ExchangeFailed() && !engine.Aborted();
}

// Until the command that was started last has run to its end (or was stopped). A search holds
// the engine while the ports are listed, before its steps start.
inline void WaitForCommand(BatchRunner& runner, ExchangeEngine& engine) {
    const auto done = [&] {
        return !runner.Running() && !engine.ExchangeInFlight() && !engine.ProblemOpen() &&
               !engine.CommandHeld();
    };
    if (done())
        return;
    QEventLoop loop;
    const auto look = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(&runner, &BatchRunner::Finished, &loop, look, Qt::QueuedConnection);
    QObject::connect(&engine, &ExchangeEngine::ExchangeEnded, &loop, look, Qt::QueuedConnection);
    QObject::connect(&engine, &ExchangeEngine::CommandReleased, &loop, look, Qt::QueuedConnection);
    QObject::connect(&engine, &ExchangeEngine::AbortRequested, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    loop.exec();
}

inline void WaitForCommand(Core& core) {
    WaitForCommand(core.Runner(), core.Engine());
}
