#pragma once

#include <QEventLoop>

#include "protocol/BatchRunner.h"
#include "protocol/ExchangeEngine.h"
#include "protocol/ModuleCommands.h"

// A program without a window of its own runs the event loop until the composite command it
// started has run to its end.
inline void RunUntilCommandEnds(ModuleCommands& commands) {
    BatchRunner& runner = commands.Runner();
    if (!runner.Running())
        return;
    QEventLoop loop;
    QObject::connect(&runner, &BatchRunner::Finished, &loop, &QEventLoop::quit);
    loop.exec();
}
