#include "cli/SearchTally.h"

#include "cli/ExitCode.h"
#include "protocol/Core.h"

SearchTally::SearchTally(Core& core) {
    // By how each exchange ended, not by the verdicts of the frames: a frame that the engine
    // passes over while it waits for the answer is no failure.
    ExchangeEngine& engine = core.Engine();
    QObject::connect(&engine, &ExchangeEngine::ExchangeEnded, &context_, [this, &engine] {
        if (engine.LastEnd() == ExchangeEnd::Rejected)
            ++rejected_;
        else if (engine.LastEnd() == ExchangeEnd::TimedOut)
            ++silent_;
    });
}

int SearchTally::Status(int modulesFound) const {
    if (modulesFound > 0)
        return Exit::Done;
    if (rejected_ > 0)
        return Exit::Rejected;
    if (silent_ > 0)
        return Exit::NoAnswer;
    return Exit::PortNotOpened;
}

QString SearchTally::NothingFound() const {
    if (rejected_ > 0)
        return QStringLiteral("no module found; %1 answers were not taken").arg(rejected_);
    if (silent_ > 0)
        return QStringLiteral("no module answered");
    return QStringLiteral("no port opened");
}
