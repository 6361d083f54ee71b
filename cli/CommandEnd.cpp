#include "cli/CommandEnd.h"

#include "protocol/Core.h"

CommandEnd::CommandEnd(Core& core, std::function<void()> ended, QObject* parent)
    : QObject(parent), core_(core), ended_(std::move(ended)) {
    BatchRunner& runner = core.Runner();
    ExchangeEngine& engine = core.Engine();
    // Queued: the end is looked at once the engine's and the runner's own handling of it has
    // unwound, as WaitForCommand does.
    connect(&runner, &BatchRunner::Finished, this, &CommandEnd::Look, Qt::QueuedConnection);
    connect(&engine, &ExchangeEngine::ExchangeEnded, this, &CommandEnd::Look, Qt::QueuedConnection);
    connect(&engine, &ExchangeEngine::CommandReleased, this, &CommandEnd::Look,
            Qt::QueuedConnection);
    connect(&engine, &ExchangeEngine::AbortRequested, this, &CommandEnd::Look,
            Qt::QueuedConnection);
    // A command that ended at once (refused, or its port did not open) is told of as well.
    QMetaObject::invokeMethod(this, &CommandEnd::Look, Qt::QueuedConnection);
}

void CommandEnd::Look() {
    BatchRunner& runner = core_.Runner();
    ExchangeEngine& engine = core_.Engine();
    const bool done = engine.Aborted() || (!runner.Running() && !engine.ExchangeInFlight() &&
                                           !engine.ProblemOpen() && !engine.CommandHeld());
    if (!done || !ended_)
        return;
    disconnect();
    // The call may destroy this object.
    const auto ended = std::exchange(ended_, {});
    ended();
}
