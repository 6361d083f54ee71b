#pragma once

#include <QEventLoop>
#include <QObject>

#include "protocol/BatchRunner.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"

// The tests drive the program from outside its event loop: these run the loop until the
// exchange in flight, or the command's whole step list, has ended.

// True when the exchange succeeded.
inline bool WaitForExchange(ExchangeEngine& engine) {
    if (engine.ExchangeInFlight() && !engine.Aborted()) {
        QEventLoop loop;
        QObject::connect(&engine, &ExchangeEngine::ExchangeEnded, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !engine.ExchangeFailed() && !engine.Aborted();
}

// Until the command that was started last has run to its end (or was stopped).
inline void WaitForCommand(ModuleCommands& commands, ExchangeEngine& engine) {
    BatchRunner& runner = commands.Runner();
    const auto done = [&] { return !runner.Running() && !engine.ExchangeInFlight(); };
    if (done())
        return;
    QEventLoop loop;
    const auto look = [&] {
        if (done())
            loop.quit();
    };
    QObject::connect(&runner, &BatchRunner::Finished, &loop, look);
    QObject::connect(&engine, &ExchangeEngine::ExchangeEnded, &loop, look, Qt::QueuedConnection);
    QObject::connect(&engine, &ExchangeEngine::AbortRequested, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    loop.exec();
}
